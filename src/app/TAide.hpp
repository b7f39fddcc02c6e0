#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace ryx::app {

/// The property of a window that names its help topic (an anchor of the help text): F1 in the
/// window, or in anything inside it, opens that topic.
inline constexpr const char* kRubriqueAide = "rubriqueAide";

/// The program's help: a contents list, a keyword search and the text, over the French help
/// text that ships inside the program.
class TAide : public QDialog {
  Q_OBJECT
 public:
  explicit TAide(QWidget* parent = nullptr);

  /// "&Index": the contents.
  void Sommaire();
  /// "&Rechercher...": the keyword search, opened on `motCle`.
  void Rechercher(const QString& motCle);
  /// "&Utiliser l'aide": how to use the help.
  void UtiliserAide();
  /// The topic of a menu's help number (3 "&Fichier" to 10 "&Aide").
  void Sujet(int numero);
  /// The topic of a window, by its anchor; the contents when there is no such topic.
  void MontreRubrique(const QString& ancre);
  /// The anchor of the topic shown, as the contents list has it.
  QString rubriqueCourante() const;
  QTabWidget* onglets() const { return onglets_; }
  QListWidget* sommaire() const { return sommaire_; }

  struct Rubrique {
    QString ancre;
    QString titre;
    QString texte;  // plain text, for the search
  };
  const QList<Rubrique>& rubriques() const { return rubriques_; }
  /// The topics whose title or text holds the keyword, letter case and accents aside.
  QList<int> Trouve(const QString& motCle) const;
  QTextBrowser* navigateur() const { return texte_; }
  QLineEdit* champRecherche() const { return motCle_; }
  QListWidget* resultats() const { return resultats_; }

 private:
  void Montre(const QString& ancre);
  /// Shows the window, over the modal window that is open if there is one.
  void Affiche();
  void MetAJourRecherche();

  QList<Rubrique> rubriques_;
  QTabWidget* onglets_;
  QListWidget* sommaire_;
  QLineEdit* motCle_;
  QListWidget* resultats_;
  QTextBrowser* texte_;
  QTextBrowser* guide_;
};

}  // namespace ryx::app

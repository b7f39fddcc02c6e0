#pragma once

#include <QLineEdit>
#include <QString>
#include <cstdint>

namespace ryx::ui {

/// The message of a date field left with an incomplete date (an impossible one is told why).
inline const QString kRefusDate =
    QStringLiteral("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications");

/// What a date field does, beyond its mask.
struct OptionsDate {
  /// What a field left wholly blank becomes.
  enum class Vide {
    Accepte,     // stays blank
    Aujourdhui,  // today's date
    Refuse,      // refused like an incomplete date
  };
  Vide vide = Vide::Accepte;
  /// Shown when the field is left incomplete (or blank when refused); the focus stays in the
  /// field. A whole date that does not exist is told as such instead.
  QString messageRefus = kRefusDate;
  /// The earliest year accepted: dates below 1900 end the program's tables.
  int anneeMin = 1900;
};

/// The program's date field: a masked field "99/99/0000" showing blanks as "_". A date is typed
/// with or without slashes: "04/10/2008" and "04102008" both give 04/10/2008, and a slash typed
/// after one digit completes it ("4/10/2008" gives 04/10/2008); a slash never skips a part nor
/// loses what was typed. Leaving the field checks the date: an incomplete or impossible date is
/// refused with a message and the focus stays, a blank field follows `OptionsDate::vide`, and a
/// typed date is never silently changed into another one. Escape gives back the text the field
/// had when it got the focus.
class ChampDate : public QLineEdit {
  Q_OBJECT
 public:
  explicit ChampDate(QWidget* parent = nullptr, OptionsDate options = {});

  const OptionsDate& options() const { return options_; }
  void setOptions(const OptionsDate& o) { options_ = o; }

  /// The ten characters as shown, a blank read back as a space ("05/03/1999", "  /  /    ").
  QString texte() const;
  /// Shows ten characters given as `texte` returns them (anything else shows as far as it fits).
  void setTexte(const QString& dix);
  /// True when nothing is typed.
  bool estVide() const;
  /// The date as yyyymmdd when the field holds a whole date, 0 otherwise.
  std::int32_t date() const;
  /// Shows a yyyymmdd date; 0 empties the field.
  void setDate(std::int32_t yyyymmdd);
  /// Empties the field: "__/__/____".
  void Vide();

  /// The check made when the field is left: completes a one-digit day or month, puts today's
  /// date in a blank field when asked, and refuses what is not a date (message, focus kept).
  /// True when the field may be left.
  bool Valide();

  /// What a text of ten characters gives: the date completed ("4 /10/2008" → "04/10/2008"),
  /// or why it is refused. Blank means nothing typed at all.
  struct Analyse {
    enum class Etat { Vide, Date, Refus };
    /// Why a text is refused: some digits missing, a day the calendar has not, a year too early.
    enum class Raison { Incomplete, Inexistante, TropAncienne };
    Etat etat = Etat::Vide;
    Raison raison = Raison::Incomplete;
    QString texte;
    std::int32_t date = 0;
  };
  static Analyse Analyser(const QString& dix, int anneeMin);

  /// What the field is called in its window: the text of the label that names it ("&Date du
  /// tirage :" gives "Date du tirage"), empty when none does.
  QString nom() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  bool Barre();
  void PlaceCurseur();
  void Refuse(const QString& message);
  QString MessageRefus(const Analyse& a) const;

  OptionsDate options_;
  QString texteEntree_;
  bool refusEnAttente_ = false;
  QString messageEnAttente_;
  bool retenu_ = false;
};

}  // namespace ryx::ui

#pragma once

#include "core/Formule.hpp"
#include "core/stats/HasardOuPas.hpp"
#include "stats/TFenetreStat.hpp"

class QGroupBox;
class QLabel;

namespace ryx::stats {

/// "Hasard ou pas ?": whether the history shown is consistent with pure chance, in plain French.
/// The verdict at the top, then the figures behind it: the numbers' outputs, the N° Chance's
/// (5/49), the longest delay and the numbers beyond chance. "Aide" opens its help topic, as F1
/// does.
class THasardOuPas : public TFenetreStat {
  Q_OBJECT
 public:
  explicit THasardOuPas(QWidget* parent = nullptr);

  /// Fills the window from the core's examination of the table; its height follows what is shown.
  void Init(const HasardOuPas& h);
  /// The same under the game `r`: its second pool named ("Sorties des étoiles"), each era of the
  /// pool's range tested on a line of its own when the game had several.
  void Init(const HasardOuPas& h, const Regles& r);

  QPushButton* boutonAide() const { return boutonAide_; }
  /// A value as shown, by its name: "verdict", "khiDeuxNumeros", "ddlNumeros", "pNumeros",
  /// "khiDeuxChance", "ddlChance", "pChance", "eresChance", "numeroRetard", "retard", "pRetard",
  /// "explicationRetard", "anormaux".
  QLabel* valeur(const char* nom) const;
  /// The section of the second pool, shown under every game but 6/49.
  QGroupBox* sectionChance() const { return sectionChance_; }

 private:
  QWidget* contenu_;
  QPushButton* boutonAide_;
  QGroupBox* sectionChance_;
  QList<QGroupBox*> sections_;
  void Ajuste();
};

/// A figure in French: decimal comma, thousands separated by a no-break space ("1 234,56").
QString Decimal(double x, int decimales);

}  // namespace ryx::stats

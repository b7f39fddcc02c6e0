#include "stats/TGroupes.hpp"

#include "ui/GrilleTextes.hpp"

namespace ryx::stats {

namespace {
constexpr int kLignes = static_cast<int>(std::size(kColonneGroupes));
}

TGroupes::TGroupes(QWidget* parent)
    : TFenetreGrille(parent, QStringLiteral("Groupes"), 330, 287, 231, {kLignes, 5, 2, 1, 65, 25}) {
  // The fixed texts never change.
  for (int r = 0; r < kLignes; ++r) cellules().Ecrit(r, 0, QString::fromUtf8(kColonneGroupes[r]));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) cellules().Ecrit(r, c + 1, QString::fromUtf8(kEntetesGroupes[r][c]));
}

void TGroupes::Init(const Groupes& g) {
  for (int r = 0; r < 7; ++r) Remplit(r, g.lignes[static_cast<std::size_t>(r)]);
  Remplit(7, g.total);
}

void TGroupes::Remplit(int index, const std::array<int, 4>& comptes) {
  for (int c = 0; c < 4; ++c) cellules().Ecrit(index + 2, c + 1, comptes[static_cast<std::size_t>(c)]);
}

}  // namespace ryx::stats

// The budget file: any bytes read as the journal's lines, every month readable within its 128
// rows, and what is saved reads back the same.
#include <cstdint>
#include <string>

#include "FuzzCommun.hpp"
#include "core/budget/Journal.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx;
  budget::Journal j;
  j.LitTexte(std::string_view(reinterpret_cast<const char*>(data), size));
  // Read a month named by the input's first bytes, and a month the fixtures use.
  const int annee = size >= 2 ? 1990 + data[0] % 40 : 1999;
  const int mois = size >= 2 ? 1 + data[1] % 12 : 3;
  for (auto [a, m] : {std::pair{annee, mois}, std::pair{1999, 3}}) {
    j.ChoisitMois(m);
    j.Annee = a;
    j.LitMois();
    fuzz::Exige(j.NbLignes >= 0 && j.NbLignes <= budget::kLignesMois, "au plus 128 lignes par mois");
    for (const auto& ligne : j.lignesMois)
      for (const auto& cellule : ligne)
        fuzz::Exige(cellule.size() <= 4 * budget::kLongueurCellule, "une cellule est coupée à 251 caractères");
    (void)j.Total();
  }
  const std::string texte = j.Texte();
  budget::Journal relu;
  relu.LitTexte(texte);
  fuzz::Exige(relu.Texte() == texte, "ce qui est sauvé se relit pareil");
  return 0;
}

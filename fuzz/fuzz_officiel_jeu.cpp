// The reader of the operator's EuroMillions and EuroDreams histories: whatever the bytes, the rows
// it gives hold, each draw's balls within its era's pools.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "FuzzCommun.hpp"
#include "core/draws/Champ.hpp"
#include "core/draws/FichierOfficielJeu.hpp"

// The same bytes are tried as a file of each formula in turn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx;
  using namespace ryx::draws;
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  std::vector<LigneOfficielleJeu> lignes;
  // One vector serves both passes, so an empty vector after a refusal also shows that no
  // EuroMillions rows remain in it.
  for (Formule f : {Formule::EuroMillions, Formule::EuroDreams}) {
    if (!LitFichierOfficielJeu(f, csv, lignes)) {
      fuzz::Exige(lignes.empty(), "un fichier refusé ne donne aucun tirage");
      continue;
    }
    fuzz::Exige(std::ranges::is_sorted(lignes, {}, &LigneOfficielleJeu::date),
                "les tirages du plus ancien au plus récent");
    for (const LigneOfficielleJeu& l : lignes) {
      fuzz::Exige(l.date >= 19000101 && l.date <= 99991231, "une date lue");
      if (l.boules) {
        // The balls go into seven ints, the rest left at zero, the form ControleBoules takes.
        std::array<int, 7> n{};
        std::ranges::copy(*l.boules, n.begin());
        // The rules are those of the formula at the draw's own date, so each draw is checked
        // against its era's pools.
        fuzz::Exige(ControleBoules(ReglesDe(f), l.date, n) == FauteBoules::Aucune, "des boules de l'ère du tirage");
      }
      fuzz::Exige(l.rapports.rangs <= Rapports::kRangsMax, "au plus treize rangs");
      // Every amount is at least -1, the only negative value allowed.
      for (const Rang& r : l.rapports.rang) fuzz::Exige(r.centimes >= -1, "un montant ou -1");
    }
  }
  return 0;
}

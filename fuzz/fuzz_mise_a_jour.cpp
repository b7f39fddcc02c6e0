// The check of a downloaded archive and its import (the update of the draws), under the 5/49
// Loto: whatever the bytes, a refused archive changes nothing, and the player's import kind stays.
#include <string_view>

#include "FuzzImport.hpp"
#include "core/draws/MiseAJour.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx;
  using namespace ryx::draws;
  using ryx::fuzz::Exige;
  static Loto loto;
  loto.formule = Formule::Loto549;
  fuzz::TroisTirages(loto, 20191104, 2, {1, 2, 3, 4, 5, 0, 7}, 1);
  static Tirages avant{};
  avant = loto.tirages;
  const ResultatMiseAJour r =
      ImporteArchive(loto, std::string_view(reinterpret_cast<const char*>(data), size), kSansAujourdhui);
  fuzz::TableSaine(loto.tirages, loto.DernierTirage);
  Exige(!r.message.empty(), "la mise à jour dit toujours ce qu'elle a fait");
  Exige(loto.FiltreImport == 1, "le type d'import choisi par le joueur ne change pas");
  Exige(!r.annule, "rien n'est annulé sans téléchargement");
  if (!r.ok) {
    Exige(loto.tirages == avant && !loto.TiragesModifies && loto.DernierTirage == 2,
          "une archive refusée ne change rien");
    Exige(r.import.ajoutes == 0, "une archive refusée n'ajoute rien");
    return 0;
  }
  Exige(NombreTirages(loto.tirages) == 3 + r.import.ajoutes, "les tirages ajoutés sont comptés");
  Exige(loto.TiragesModifies == (r.import.ajoutes > 0), "la table est marquée changée quand un tirage arrive");
  return 0;
}

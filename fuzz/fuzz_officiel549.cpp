// The reader of the operator's 5/49 history: whatever the bytes, the rows it gives hold.
#include <algorithm>
#include <bitset>
#include <string_view>
#include <vector>

#include "FuzzCommun.hpp"
#include "core/draws/FichierOfficiel549.hpp"

// Each input is read as text by LitFichierOfficiel549, and every property of the rows is checked
// through Exige with its message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx::draws;
  using ryx::fuzz::Exige;
  std::vector<LigneOfficielle549> lignes;
  const EtatOfficiel549 etat =
      LitFichierOfficiel549(std::string_view(reinterpret_cast<const char*>(data), size), lignes);
  // The vector starts empty, so any row left after a refusal is output from a file that should
  // have given none.
  if (etat != EtatOfficiel549::Ok) {
    Exige(lignes.empty(), "un fichier refusé ne donne aucun tirage");
    return 0;
  }
  Exige(std::ranges::is_sorted(lignes, {}, &LigneOfficielle549::date), "les tirages du plus ancien au plus récent");
  for (const LigneOfficielle549& l : lignes) {
    // The date is a number in the form yyyymmdd, so these bounds accept the years 1900 to 9999.
    Exige(l.date >= 19000101 && l.date <= 99991231, "une date lue");
    Exige(l.chance <= 10, "un N° Chance de 1 à 10");
    // A row may lack its numbers; when it has them, its N° Chance must be nonzero.
    Exige(!l.numeros || l.chance != 0, "des numéros avec un N° Chance");
    if (l.numeros) {
      // Fifty bits so that index 49 fits; bit 0 stays unused, and a repeated number finds its bit
      // already set.
      std::bitset<50> vus;
      for (const std::uint8_t n : *l.numeros) {
        Exige(n >= 1 && n <= 49 && !vus.test(n), "cinq numéros distincts de 1 à 49");
        vus.set(n);
      }
    }
    Exige(l.rapports.rangs <= kRangs549, "au plus neuf rangs");
    for (std::size_t r = 0; r < l.rapports.rang.size(); ++r) {
      const Rang& rang = l.rapports.rang[r];
      Exige(rang.centimes >= -1, "un montant ou -1");
      // Slots past the file's rank count must still equal a default Rang.
      Exige(r < l.rapports.rangs || rang == Rang{}, "rien au-delà des rangs du fichier");
    }
  }
  return 0;
}

// The draws files of EuroMillions and EuroDreams: any bytes load into a table within its bounds or
// are refused with a reason and an empty table, and what is saved reads back the same.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCommun.hpp"
#include "core/draws/TiragesJeu.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx;
  static Tirages table{};
  static std::vector<draws::Rapports> rapports;
  const std::string octets(reinterpret_cast<const char*>(data), size);
  for (Formule f : {Formule::EuroMillions, Formule::EuroDreams}) {
    const draws::FormatTirages format = draws::FormatDe(f);
    const draws::LectureTirages lu = draws::LitTiragesJeu(f, table, rapports, octets);
    if (!lu.refus.empty()) {
      fuzz::Exige(NombreTirages(table) == 0 && lu.enregistrements == 0, "un fichier refusé ne donne aucun tirage");
      continue;
    }
    fuzz::Exige(lu.enregistrements >= 0 && lu.enregistrements <= static_cast<int>(kMaxTirages),
                "au plus 8000 enregistrements lus");
    for (const draws::Rapports& r : rapports) fuzz::Exige(r.rangs <= format.rangs, "les rangs du jeu au plus");
    const std::string sauve = draws::OctetsTiragesJeu(f, table, rapports);
    fuzz::Exige(sauve.size() == format.entete + static_cast<std::size_t>(NombreTirages(table)) * format.taille,
                "l'en-tête, puis un enregistrement par tirage");
    static Tirages relu{};
    static std::vector<draws::Rapports> relus;
    fuzz::Exige(draws::LitTiragesJeu(f, relu, relus, sauve).refus.empty(), "ce qui est sauvé se relit");
    fuzz::Exige(draws::OctetsTiragesJeu(f, relu, relus) == sauve, "ce qui est sauvé se relit pareil");
  }
  return 0;
}

// What the three import targets check: a refused file leaves the table as it was, an accepted
// one only appends valid draws in date order, and the table never passes its bound.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "FuzzCommun.hpp"
#include "core/draws/Importer.hpp"

namespace ryx::fuzz {

/// Puts three draws in the table of `loto`, `pas` days apart from `premiere` (within a month), so
/// that the order and duplicate rules are in play; the table unchanged, the import kind `filtre`.
inline void TroisTirages(Loto& loto, std::int32_t premiere, int pas, const std::array<std::uint8_t, 7>& n,
                         std::int32_t filtre) {
  loto.tirages = Tirages{};
  for (int i = 0; i < 3; ++i) {
    loto.tirages[static_cast<std::size_t>(i)].date = premiere + i * pas;
    loto.tirages[static_cast<std::size_t>(i)].n = n;
  }
  loto.DernierTirage = 2;
  loto.TiragesModifies = false;
  loto.FiltreImport = filtre;
}

/// One input of an import fuzz target, of kind `type`.
inline int FuzzImport(draws::TypeImport type, const std::uint8_t* data, std::size_t size) {
  using namespace ryx::draws;
  static Loto loto;
  TroisTirages(loto, 19990101, 1, {1, 2, 3, 4, 5, 6, 7}, 0);
  static Tirages avant{};
  avant = loto.tirages;
  const ResultatImport r = ImporteOctets(loto, type, std::string_view(reinterpret_cast<const char*>(data), size));
  TableSaine(loto.tirages, loto.DernierTirage);
  if (!r.lu) {
    Exige(loto.tirages == avant, "un fichier refusé ne change rien");
    Exige(loto.FiltreImport == 0 && !loto.TiragesModifies, "un fichier refusé ne change rien");
    return 0;
  }
  for (std::size_t i = 0; i < 3; ++i) Exige(loto.tirages[i] == avant[i], "l'import ne fait qu'ajouter");
  Exige(NombreTirages(loto.tirages) == 3 + r.ajoutes, "les tirages ajoutés sont comptés");
  Exige(loto.TiragesModifies == (r.ajoutes > 0), "la table est marquée changée quand un tirage arrive");
  for (int i = 3; i < NombreTirages(loto.tirages); ++i) {
    const TTirage& t = loto.tirages[static_cast<std::size_t>(i)];
    for (auto n : t.n) Exige(NumeroValide(n, loto.regles()), "chaque numéro importé va de 1 à 49");
    Exige(t.date >= loto.tirages[static_cast<std::size_t>(i) - 1].date, "les dates ne reculent pas");
  }
  return 0;
}

}  // namespace ryx::fuzz

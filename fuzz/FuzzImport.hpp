// What the three import targets check: a refused file leaves the table as it was, an accepted
// one adds valid draws (after the last under the program's own lines, at their place under the
// operator's files) and keeps the table in date order, and the table never passes its bound.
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
  const int n = NombreTirages(loto.tirages);
  Exige(n == 3 + r.ajoutes, "les tirages ajoutés sont comptés");
  Exige(loto.TiragesModifies == (r.ajoutes > 0), "la table est marquée changée quand un tirage arrive");
  if (type == TypeImport::Csv && !r.reconnu) {
    // The program's own lines only append.
    for (std::size_t i = 0; i < 3; ++i) Exige(loto.tirages[i] == avant[i], "l'import ne fait qu'ajouter");
  } else {
    // The operator's files put each draw at its place: the table's draws stay, in their order.
    std::size_t gardes = 0;
    for (int i = 0; i < n && gardes < 3; ++i)
      if (loto.tirages[static_cast<std::size_t>(i)] == avant[gardes]) ++gardes;
    Exige(gardes == 3, "l'import garde chaque tirage de la table");
  }
  for (int i = 0; i < n; ++i) {
    const TTirage& t = loto.tirages[static_cast<std::size_t>(i)];
    for (auto b : t.n) Exige(NumeroValide(b, loto.regles()), "chaque numéro importé va de 1 à 49");
    if (i > 0) Exige(t.date >= loto.tirages[static_cast<std::size_t>(i) - 1].date, "les dates ne reculent pas");
  }
  return 0;
}

}  // namespace ryx::fuzz

#pragma once

// Helpers shared by the import, export and print tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/draws/Tirages.hpp"
#include "core/fichiers/Fichiers.hpp"

namespace essai {

inline ryx::TTirage Tirage(std::int32_t date, std::array<std::uint8_t, 7> n) {
  ryx::TTirage t;
  t.date = date;
  t.n = n;
  return t;
}

/// The dates of the draws of a table, in table order.
inline std::vector<std::int32_t> Dates(const ryx::Tirages& table) {
  std::vector<std::int32_t> d;
  for (int i = 0; i < ryx::NombreTirages(table); ++i) d.push_back(table[static_cast<std::size_t>(i)].date);
  return d;
}

/// Writes `contenu` to `nom` in `dir` and returns its path.
inline std::filesystem::path Fichier(const std::filesystem::path& dir, const std::string& nom,
                                     const std::string& contenu) {
  const auto chemin = dir / nom;
  const ryx::Resultat ecrit = ryx::EcritFichier(chemin, contenu);
  EXPECT_TRUE(ecrit) << ecrit.raison();
  return chemin;
}

}  // namespace essai

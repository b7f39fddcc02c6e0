// The budget benchmarks' journal: 50 years of months of 128 lines each (600 months, about
// 12 MB once written), every line the same.
#pragma once

#include <string>

#include "core/budget/Journal.hpp"

namespace ryx::bench {

inline budget::Journal JournalPlein(const std::string& quatrieme) {
  budget::Journal j;
  const auto fixe = [](std::string_view s) { return static_cast<int>(s.size()) * 7; };
  for (int annee = 1977; annee < 2027; ++annee)
    for (int mois = 1; mois <= 12; ++mois) {
      j.Annee = annee;
      j.Mois = mois;
      j.LitMois();
      for (int r = 0; r < budget::kLignesMois; ++r)
        j.Entre({"05/03/1999", "Grille du samedi soir", "12.5", quatrieme}, fixe);
      j.EcritMois();
    }
  return j;
}

}  // namespace ryx::bench

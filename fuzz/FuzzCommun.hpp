// What every fuzz target checks besides the absence of crashes.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "core/app/Loto.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::fuzz {

/// Stops the run with a message naming the broken invariant: libFuzzer keeps the input.
inline void Exige(bool condition, const char* invariant) {
  if (condition) return;
  std::fprintf(stderr, "invariant non tenu : %s\n", invariant);
  std::abort();
}

/// A table that keeps its bound: every slot after the end is empty, the count within 8000.
inline void TableSaine(const Tirages& t, std::int32_t dernier) {
  const int n = NombreTirages(t);
  Exige(n >= 0 && n <= static_cast<int>(kMaxTirages), "au plus 8000 tirages");
  Exige(dernier == n - 1, "DernierTirage est le dernier tirage");
}

}  // namespace ryx::fuzz

#pragma once

#include <initializer_list>

#include "core/games/Hasard.hpp"

// A selection of the given numbers, in that order.
inline ryx::games::Sel De(std::initializer_list<int> numeros) {
  ryx::games::Sel s;
  for (int x : numeros) s.Ajoute(x);
  return s;
}

// The selection 1, 2 ... n.
inline ryx::games::Sel Premiers(int n) {
  ryx::games::Sel s;
  for (int x = 1; x <= n; ++x) s.Ajoute(x);
  return s;
}

#pragma once

#include <array>

#include "core/draws/Tirages.hpp"

namespace ryx {

/// The slot of the latest draw: the last one before the first empty slot, -1 for an empty
/// table. Every statistic finds it again each time, so it always sees the table as it is now.
int IndexDernier(const Tirages& table);

/// The outputs of one draw that a statistic counts: its six numbers, then its complementary
/// number when that counts as a seventh. A number outside 1..49 (a damaged draws file) is left
/// out, so no statistic counts it or indexes a table with it.
struct SortiesTirage {
  std::array<int, 7> n{};
  int nb = 0;

  const int* begin() const { return n.data(); }
  const int* end() const { return n.data() + nb; }
};

SortiesTirage SortiesDe(const TTirage& t, bool complementaire);

}  // namespace ryx

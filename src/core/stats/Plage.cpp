/*
 * Finds the latest draw's slot from the table's count of draws.
 */
#include "core/stats/Plage.hpp"

namespace ryx::stats {

int IndexDernier(const Tirages& table) {
  return NombreTirages(table) - 1;
}

}  // namespace ryx::stats

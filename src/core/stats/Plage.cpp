#include "core/stats/Plage.hpp"

namespace ryx {

int IndexDernier(const Tirages& table) {
  return NombreTirages(table) - 1;
}

}  // namespace ryx

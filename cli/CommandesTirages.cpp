// Commands on the draw table.
#include <ostream>

#include "Cli.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::cli {
namespace {

// Writes each draw of the table to ctx.out, one LigneTirage line per draw in the current formula,
// and returns 0; any argument is a usage error.
int Tirages(Contexte& ctx, const Arguments& args) {
  if (!args.empty()) throw ErreurUsage("tirages ne prend pas d'argument");
  const int n = NombreTirages(ctx.loto.tirages);
  for (int i = 0; i < n; ++i)
    ctx.out << LigneTirage(ctx.loto.tirages[static_cast<std::size_t>(i)], ctx.loto.formule) << '\n';
  return 0;
}

// Registered with an empty usage text, so the help list shows the name alone.
const EnregistreCommande tirages{{"tirages", "", Tirages}};

}  // namespace
}  // namespace ryx::cli

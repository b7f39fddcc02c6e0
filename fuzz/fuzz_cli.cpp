// The command line of ryxloto-cli: any arguments are either refused as a usage error or a
// command error, or run; never a crash. Only the commands that read are run here (a fuzzer must
// not write files where its input says), on a small table of draws.
#include <cstdint>
#include <set>
#include <sstream>
#include <string>

#include "Cli.hpp"
#include "FuzzCommun.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx;
  using namespace ryx::cli;
  // The arguments are the input cut at its zero bytes.
  Arguments args(1);
  for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  static const std::set<std::string> lecteurs = {"tirages",    "numero",    "dizaines", "septaines", "finales",
                                                 "portrait",   "ecarts",    "groupes",  "periodes",  "retards",
                                                 "deviations", "selection", "budget",   "jeu",       "garantie"};
  static Loto loto;
  loto = Loto{};
  for (int i = 0; i < 70; ++i) {
    auto& t = loto.tirages[static_cast<std::size_t>(i)];
    t.date = 19990101 + i;
    t.n = {static_cast<std::uint8_t>(1 + i % 43), 44, 45, 46, 47, 48, 49};
  }
  loto.DernierTirage = 69;
  try {
    const OptionsGlobales o = AnalyseOptions(args);
    if (o.aide) return 0;
    fuzz::Exige(o.commande < args.size(), "la commande est dans les arguments");
    if (!lecteurs.count(args[o.commande])) return 0;
    if (o.complementaire) loto.Complementaire = *o.complementaire;
    if (o.periode) loto.Periode = *o.periode;
    for (const Commande& c : Commandes()) {
      if (c.nom != args[o.commande]) continue;
      std::ostringstream out, err;
      Contexte ctx{loto, o.repertoire, out, err, loto.reglages()};
      c.executer(ctx, Arguments(args.begin() + static_cast<long>(o.commande) + 1, args.end()));
    }
  } catch (const ErreurUsage&) {
  } catch (const ErreurCommande&) {
  }
  fuzz::TableSaine(loto.tirages, loto.DernierTirage);
  return 0;
}

// ryx_designs: computes, at length, the covers C(v, 6, 3) and C(v, 5, 3) that the program ships for the reduced
// shuffle with guarantee 3, and writes them as src/core/games/DesignsGarantie3.inc and
// DesignsGarantie3Cinq.inc (see
// docs/garantie3.md). Each command is a line of the table below, from which the usage is written.
#include <cstdio>
#include <exception>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Arguments.hpp"
#include "Commandes.hpp"
#include "Kirkman.hpp"
#include "Orbites.hpp"
#include "core/games/Couverture.hpp"

using namespace ryx::designs;

namespace {

// One line of a command's option table: Lit matches words against nom exactly, and an empty valeur
// makes the option a switch that takes no following word.
struct Option {
  std::string nom;          // with its dashes
  std::string valeur;       // what follows it; empty for a switch
  std::string description;  // with the default
};

// A command as the dispatcher and the usage see it: the words of arguments give, through Bornes,
// how many positional words are accepted, and what execute returns becomes the exit status.
struct Commande {
  std::string nom;
  std::string arguments;  // the words in brackets may be left out
  std::string description;
  std::vector<Option> options;
  int (*execute)(const Arguments&);
};

// Uses the stream's default notation (six significant digits), so the help shows the values the
// settings structs really start with.
std::string Nombre(double x) {
  std::ostringstream s;
  s << x;
  return s.str();
}

// Builds the table afresh on each call, with the defaults in the help text read from
// default-constructed settings, so they follow any change to those structs.
std::vector<Commande> Commandes() {
  const ReglagesOrbites o;
  const std::vector<Option> orbites = {
      {"--methode", "recuit|tabou", "simulated annealing (default) or tabu search"},
      {"--t0", "X", "annealing: the temperature at the start (default " + Nombre(o.t0) + ")"},
      {"--tmin", "X", "annealing: the temperature at the end of a fall (default " + Nombre(o.tmin) + ")"},
      {"--reprise", "X", "annealing: the temperature after a fall (default: --t0)"},
      {"--longueur", "X", "annealing: the moves of one fall (default " + Nombre(o.longueur) + ")"},
      {"--bruit", "N", "tabu search: random moves, per thousand (default " + Nombre(double(o.bruit)) + ")"},
      {"--trace", "", "progress on stderr"},
      {"--k", "N", "points per block: 6 (default) or 5; DIR holds covers of that k only"},
      {"--ratio", "X", "cyclic orbits: start from X times the Schönheim bound when smaller (default 2)"}};
  const ReglagesKirkman k;
  const std::vector<Option> kirkman = {
      {"--tk", "X", "the lowest temperature of the annealing (default " + Nombre(k.tk) + ")"},
      {"--trace", "", "progress on stderr"}};
  const ryx::games::ParametresRecherche p;
  const Option points = {"--k", "N", "points per block: 6 (default) or 5; DIR holds covers of that k only"};
  const Option cycles = {"--cycles", "C", "the group acts alike on C copies of Z_N (default 1)"};
  // multiplicatives accepts every orbit option plus --cycles, which the other orbit commands
  // reject as unknown.
  auto multiplicatives = orbites;
  multiplicatives.push_back(cycles);
  return {
      {"calcule",
       "DIR VMIN VMAX SECONDES [GRAINE]",
       "local search from the best cover known to DIR or shipped",
       {{"--bruit", "N", "percent of random walk steps (default " + std::to_string(p.bruit) + ")"},
        {"--tabou", "N", "a point taken out stays out 2 + blocks / N steps (default " + std::to_string(p.tabou) + ")"},
        points},
       Calcule},
      {"construit",
       "DIR",
       "S(3,6,22), S(3,6,26) (k = 6) or S(3,5,26) (k = 5), then every v from a cover of v + 1",
       {points},
       Construit},
      {"produit", "DIR VMIN [VMAX]", "v = a + b from Kirkman triple systems on the two parts (a, b <= 27)", kirkman,
       Produits},
      {"kirkman", "N", "prints the Kirkman triple system of N points, checked", kirkman, VerifieKirkman},
      {"genere", "DIR FICHIER", "writes the .inc of the best covers, each checked", {points}, Genere},
      {"orbites", "DIR VMIN VMAX SECONDES [GRAINE [D]]",
       "covers made of orbits of Z_D (of Z_(v-f), f = 0 .. 3, without D); D = 1: on the blocks", orbites,
       OrbitesCycliques},
      {"affines", "DIR V Q M SECONDES [GRAINE]", "covers made of orbits of x -> ax + b on GF(Q), a of order dividing M",
       orbites, OrbitesAffines},
      {"multiplicatives", "DIR V N M SECONDES [GRAINE]",
       "covers made of orbits of x -> m^j x + c on Z_N (M prime to N), the other points fixed", multiplicatives,
       OrbitesMultiplicatives},
      {"pli",
       "V N M",
       "writes (LP format, on stdout) the integer program of the covers made of orbits of that group",
       {points, cycles},
       EcritPli},
      {"solution",
       "DIR V N M FICHIER",
       "reads the solver's answer to pli (CBC's solu file) and keeps the cover",
       {points, cycles},
       LitSolution},
      {"etend",
       "DIR PAS VMAX [VMIN]",
       "v from v-1 or v-2 and a covering of the pairs (PAS steps a size)",
       {points},
       Etends},
      {"cnf",
       "V B",
       "writes for a SAT solver (DIMACS, on stdout) whether B blocks of k points on V <= 16 points hold every t-set",
       {{"--k", "N", "points per block (default 6)"},
        {"--t", "N", "points held together (default 3)"},
        {"--degre", "D", "each point in at most D blocks (default: no limit)"}},
       Cnf},
      {"table",
       "[DIR]",
       "our sizes against the best known (k = 6) or the Schönheim bound, as in docs/garantie3.md",
       {points},
       Table}};
}

// Goes to stdout for --help and to stderr after a wrong or missing command name.
void Usage(std::FILE* f, const std::vector<Commande>& commandes) {
  std::fprintf(f,
               "usage: ryx_designs COMMAND ARGUMENTS [OPTIONS]\n"
               "DIR holds one file vNN.txt per v: one block a line, six points 0 .. v-1 (five with --k 5).\n"
               "A command only ever writes there a complete cover smaller than the one it holds.\n");
  for (const auto& c : commandes) {
    std::fprintf(f, "\n  %s %s\n      %s\n", c.nom.c_str(), c.arguments.c_str(), c.description.c_str());
    for (const auto& o : c.options) {
      // A switch shows its name alone, a valued option its name and placeholder, e.g. "--t0 X",
      // padded to 24 columns.
      const std::string mot = o.nom + (o.valeur.empty() ? "" : " " + o.valeur);
      std::fprintf(f, "      %-24s %s\n", mot.c_str(), o.description.c_str());
    }
  }
}

// The words of the arguments: those in brackets may be left out.
std::pair<std::size_t, std::size_t> Bornes(const std::string& arguments) {
  // Each word is a possible argument; only those not opening with '[' are required (>> never
  // yields an empty word, so mot[0] exists). "DIR VMIN VMAX SECONDES [GRAINE [D]]" gives 4 and 6,
  // "[DIR]" gives 0 and 1.
  std::istringstream in(arguments);
  std::size_t min = 0, max = 0;
  for (std::string mot; in >> mot; ++max)
    if (mot[0] != '[') ++min;
  return {min, max};
}

// The arguments of command c, or an error message.
std::string Lit(const Commande& c, const std::vector<std::string>& mots, std::vector<std::string>& positions,
                std::map<std::string, std::string>& options) {
  for (std::size_t i = 0; i < mots.size(); ++i) {
    // Only a leading "--" marks an option, so a word such as "-3" is positional.
    if (mots[i].rfind("--", 0) != 0) {
      positions.push_back(mots[i]);
      continue;
    }
    const Option* o = nullptr;
    for (const auto& x : c.options)
      if (x.nom == mots[i]) o = &x;
    if (!o) return "unknown option " + mots[i];
    // A switch is stored with an empty value; Present only tests that the key exists.
    if (o->valeur.empty()) {
      options[o->nom] = "";
    } else if (i + 1 < mots.size()) {
      // The next word is the value whatever it is, even one starting with "--"; a repeated option
      // keeps its last value.
      options[o->nom] = mots[++i];
    } else {
      return o->nom + " wants a value";
    }
  }
  // --methode is the only value checked here; numbers are checked only when the command converts
  // them.
  if (const auto m = options.find("--methode"); m != options.end() && m->second != "recuit" && m->second != "tabou")
    return "--methode wants recuit or tabou";
  const auto [min, max] = Bornes(c.arguments);
  // Counted once all options are removed, so options may stand anywhere among the positional
  // words.
  if (positions.size() < min || positions.size() > max) return "wants " + c.arguments;
  return "";
}

}  // namespace

// Exits with 2 for the errors found here; otherwise with what the command returns.
int main(int argc, char** argv) {
  const auto commandes = Commandes();
  const std::vector<std::string> mots(argv + 1, argv + argc);
  // Help is recognised only as the first word; after a command name "-h" is positional and
  // "--help" an unknown option.
  if (!mots.empty() && (mots[0] == "--help" || mots[0] == "-h")) {
    Usage(stdout, commandes);
    return 0;
  }
  // Exact name match on the first word; with no match, or no word at all, the loop ends and the
  // usage goes to stderr.
  for (const auto& c : commandes) {
    if (mots.empty() || mots[0] != c.nom) continue;
    std::vector<std::string> positions;
    std::map<std::string, std::string> options;
    // Errors from Lit stop before the command runs, so execute only sees known options and a word
    // count within Bornes.
    const std::string erreur = Lit(c, {mots.begin() + 1, mots.end()}, positions, options);
    if (!erreur.empty()) {
      std::fprintf(stderr, "ryx_designs %s: %s\n", c.nom.c_str(), erreur.c_str());
      return 2;
    }
    try {
      return c.execute(Arguments(std::move(positions), std::move(options)));
    } catch (const std::logic_error&) {  // from std::stoi and the like
      std::fprintf(stderr, "ryx_designs %s: a number is wrong in %s\n", c.nom.c_str(), c.arguments.c_str());
      return 2;
    }
  }
  Usage(stderr, commandes);
  return 2;
}

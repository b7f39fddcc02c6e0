// The statistics, one command each: the same figures as the windows, as ";"-separated lines.
#include <cstdio>
#include <ostream>
#include <string_view>

#include "Cli.hpp"
#include "core/stats/Chance.hpp"
#include "core/stats/Deviations.hpp"
#include "core/stats/Ecarts.hpp"
#include "core/stats/Groupes.hpp"
#include "core/stats/HasardOuPas.hpp"
#include "core/stats/Numeros.hpp"
#include "core/stats/Periodes.hpp"
#include "core/stats/Portrait.hpp"
#include "core/stats/Presences.hpp"
#include "core/stats/Retards.hpp"

namespace ryx::cli {
namespace {

void SansArgument(const Arguments& args, const char* commande) {
  // Shared by the commands that take no argument. Any argument at all is a usage error.
  if (!args.empty()) throw ErreurUsage(std::string(commande) + " ne prend pas d'argument");
}

int NumeroArgument(const Contexte& ctx, const Arguments& args, const char* commande) {
  // The bound is the current game's numerosMax. Under a game whose maximum is 49, "50" is refused
  // with the full usage message followed by the text given.
  const int max = ctx.loto.regles().numerosMax;
  const std::string attend = std::string(commande) + " attend un numéro de 1 à " + std::to_string(max);
  if (args.size() != 1) throw ErreurUsage(attend);
  const long long n = EntierArgument(args[0], "le numéro");
  if (n < 1 || n > max) throw ErreurUsage(attend + " : " + args[0]);
  return static_cast<int>(n);
}

/// ";v" for each value, for the end of a line.
template <class Valeurs>
void Suite(std::ostream& out, const Valeurs& valeurs) {
  // Works on any range whose elements convert to int, writing a ';' before each one.
  for (int v : valeurs) out << ';' << v;
}

/// A line `n;count` for each number of the game's pool.
void Comptes(const Contexte& ctx, const stats::ComptesNumeros& comptes) {
  // Numbers run from 1 to numerosMax. Index 0 of the counts is never printed.
  for (int n = 1; n <= ctx.loto.regles().numerosMax; ++n) ctx.out << n << ';' << comptes[n] << '\n';
}

int Numero(Contexte& ctx, const Arguments& args) {
  SansArgument(args, "numero");
  Comptes(ctx, stats::Numero(ctx.loto.tirages, ctx.loto.reglages()));
  return 0;
}

// Returns 0 so the three presence commands can hand its result back as their exit status.
int Presences(std::ostream& out, const stats::Presences& p) {
  for (const auto& l : p.lignes) out << l.libelle << ';' << l.presence << ';' << l.absence << ';' << l.depuis << '\n';
  return 0;
}

int Dizaines(Contexte& ctx, const Arguments& args) {
  SansArgument(args, "dizaines");
  return Presences(ctx.out, stats::Dizaine(ctx.loto.tirages, ctx.loto.reglages()));
}

int Septaines(Contexte& ctx, const Arguments& args) {
  SansArgument(args, "septaines");
  return Presences(ctx.out, stats::Septaine(ctx.loto.tirages, ctx.loto.reglages()));
}

int Finales(Contexte& ctx, const Arguments& args) {
  SansArgument(args, "finales");
  return Presences(ctx.out, stats::Finale(ctx.loto.tirages, ctx.loto.reglages()));
}

int PortraitN(Contexte& ctx, const Arguments& args) {
  const stats::Portrait p =
      stats::PNumero(ctx.loto.tirages, ctx.loto.reglages(), NumeroArgument(ctx, args, "portrait"));
  // Prints one "key;value" line for each figure of the portrait, then the values on a single line.
  ctx.out << "sorties;" << p.sorties << "\nabsences;" << p.absences() << "\necart;" << p.ecart << "\ntheoriques;"
          << stats::Theoriques(p.tirages, p.numeros, p.numerosMax) << "\nserie;" << p.plusLongueSerie << "\nabsence;"
          << p.plusLongueAbsence << "\ntotal;" << p.tirages << "\nau;" << p.date << "\nvaleurs";
  Suite(ctx.out, p.valeurs);
  ctx.out << '\n';
  return 0;
}

int Deviations(Contexte& ctx, const Arguments& args) {
  const stats::Deviation d =
      stats::VNumero(ctx.loto.tirages, ctx.loto.reglages(), NumeroArgument(ctx, args, "deviations"));
  // The step is derived from the largest absolute deviation, and is printed before the values.
  ctx.out << "pas;" << stats::Pas(stats::MaxAbsolu(d.valeurs)) << "\nvaleurs";
  Suite(ctx.out, d.valeurs);
  ctx.out << '\n';
  return 0;
}

int Ecarts(Contexte& ctx, const Arguments& args) {
  SansArgument(args, "ecarts");
  const stats::Ecarts e = stats::Ecart(ctx.loto.tirages, ctx.loto.regles());
  ctx.out << "caption;" << e.caption << '\n';
  for (std::size_t r = 0; r < e.lignes.size(); ++r) {
    // Each line starts with its row index. Only the numbers above 0 follow, so a row holding none
    // prints just the index and ';'.
    ctx.out << r << ';';
    const char* separateur = "";
    for (int n : e.lignes[r])
      if (n > 0) ctx.out << separateur << n, separateur = ";";
    ctx.out << '\n';
  }
  return 0;
}

int Groupes(Contexte& ctx, const Arguments& args) {
  SansArgument(args, "groupes");
  const stats::Groupes g = stats::Groupe(ctx.loto.tirages, ctx.loto.regles());
  // The rows run from 0 to g.numeros inclusive, which makes g.numeros + 1 lines before the Total
  // line.
  for (int r = 0; r <= g.numeros; ++r) {
    ctx.out << stats::LigneGroupe(g.numeros, r);
    Suite(ctx.out, g.lignes[static_cast<std::size_t>(r)]);
    ctx.out << '\n';
  }
  ctx.out << "Total";
  Suite(ctx.out, g.total);
  ctx.out << '\n';
  return 0;
}

int Periodes(Contexte& ctx, const Arguments& args) {
  SansArgument(args, "periodes");
  const stats::Periodes p = stats::Sorties(ctx.loto.tirages, ctx.loto.reglages());
  // When the period is too long, the command fails with the statistics' own message instead of
  // printing counts.
  if (p.tropLongue) throw ErreurCommande(stats::kPeriodeTropLongue);
  ctx.out << "caption;" << p.caption << '\n';
  Comptes(ctx, p.compte);
  return 0;
}

int Retards(Contexte& ctx, const Arguments& args) {
  SansArgument(args, "retards");
  const stats::Retards r = stats::Retardataires(ctx.loto.tirages, ctx.loto.reglages());
  // Each entry is paired, by its index, with the label at the same place in kLibellesRetards.
  for (std::size_t l = 0; l < r.size(); ++l)
    ctx.out << stats::kLibellesRetards[l] << ';' << r[l].element << ';' << r[l].retard << '\n';
  return 0;
}

/// The command that shows the game's second pool, and the name of its test in `hasard`: none
/// for 6/49, whose complementary number comes from the numbers' drum.
const char* CommandeSecond(Formule f) {
  // Each Formule is covered; the return after the switch only handles a value outside the
  // enumerators.
  switch (f) {
    case Formule::Loto649:
      return nullptr;
    case Formule::Loto549:
      return "chance";
    case Formule::EuroMillions:
      return "etoiles";
    case Formule::EuroDreams:
      return "dream";
  }
  return nullptr;
}

/// Refuses `commande` under a game whose second pool it does not show, naming the game that has
/// that pool (`ce`, "de numéro chance") and how to choose it.
void SecondDuJeu(const Contexte& ctx, const char* commande, Formule jeu, const char* ce) {
  // The command is refused when the current game has no second pool, or when that pool belongs to
  // another command. For instance, "etoiles" under 5/49 finds "chance", and the error points to
  // --formule with EuroMillions' name.
  const char* attendue = CommandeSecond(ctx.loto.formule);
  if (attendue == nullptr || std::string_view(attendue) != commande)
    throw ErreurCommande(LeJeuEnTete(ctx.loto.formule) + " n'a pas " + ce + " : choisissez --formule " +
                         std::string(ReglesDe(jeu).nom));
}

int ChanceCmd(Contexte& ctx, const Arguments& args) {
  SansArgument(args, "chance");
  SecondDuJeu(ctx, "chance", Formule::Loto549, "de numéro chance");
  const stats::Chances c = stats::Chance(ctx.loto.tirages);
  // Values start at 1; index 0 of sorties is skipped.
  for (std::size_t v = 1; v < c.sorties.size(); ++v) ctx.out << v << ';' << c.sorties[v] << ';' << c.depuis[v] << '\n';
  return 0;
}

/// `v;sorties;depuis` for each value of the second pool over its current era.
int Seconds(Contexte& ctx, const Arguments& args, const char* commande, Formule jeu, const char* ce) {
  SansArgument(args, commande);
  SecondDuJeu(ctx, commande, jeu, ce);
  const stats::Seconds s = stats::Second(ctx.loto.tirages, ctx.loto.regles());
  // Values run from 1 to s.max, the size of the current game's second pool.
  for (int v = 1; v <= s.max; ++v)
    ctx.out << v << ';' << s.sorties[static_cast<std::size_t>(v)] << ';' << s.ecart[static_cast<std::size_t>(v)]
            << '\n';
  return 0;
}

int EtoilesCmd(Contexte& ctx, const Arguments& args) {
  return Seconds(ctx, args, "etoiles", Formule::EuroMillions, "d'étoiles");
}

int DreamCmd(Contexte& ctx, const Arguments& args) {
  return Seconds(ctx, args, "dream", Formule::EuroDreams, "de numéro dream");
}

/// A number with a decimal point, for other programs to read.
std::string Decimal(double v, int decimales) {
  char texte[64];
  // The precision goes in through the '*' of the format. snprintf stops at the buffer's size and
  // always ends the text with a null.
  std::snprintf(texte, sizeof texte, "%.*f", decimales, v);
  return texte;
}

int HasardCmd(Contexte& ctx, const Arguments& args) {
  SansArgument(args, "hasard");
  const stats::HasardOuPas h = stats::Examine(ctx.loto.tirages, ctx.loto.reglages());
  // Each test prints one line: its name, the statistic, the degrees of freedom and p, with four
  // decimals.
  const auto test = [&](const char* nom, const stats::TestKhiDeux& t) {
    ctx.out << nom << ';' << Decimal(t.statistique, 4) << ';' << t.ddl << ';' << Decimal(t.p, 4) << '\n';
  };
  test("frequences", h.frequences);
  // The second-pool test is printed only when Examine gives one. Its line takes the name of that
  // pool's command, as in "etoiles".
  if (h.chance) test(CommandeSecond(ctx.loto.formule), *h.chance);
  ctx.out << "retard;" << h.numeroRetard << ';' << h.retard << ';' << Decimal(h.pRetard, 4) << '\n';
  ctx.out << "verdict;" << h.verdict << '\n';
  return 0;
}

// None of the statistics commands writes, so none of them takes the folder's lock.
const EnregistreCommande numero{{"numero", "", Numero}};
const EnregistreCommande hasard{{"hasard", "", HasardCmd}};
const EnregistreCommande chance{{"chance", "", ChanceCmd}};
const EnregistreCommande etoiles{{"etoiles", "", EtoilesCmd}};
const EnregistreCommande dream{{"dream", "", DreamCmd}};
const EnregistreCommande dizaines{{"dizaines", "", Dizaines}};
const EnregistreCommande septaines{{"septaines", "", Septaines}};
const EnregistreCommande finales{{"finales", "", Finales}};
const EnregistreCommande portrait{{"portrait", "N", PortraitN}};
const EnregistreCommande deviations{{"deviations", "N", Deviations}};
const EnregistreCommande ecarts{{"ecarts", "", Ecarts}};
const EnregistreCommande groupes{{"groupes", "", Groupes}};
const EnregistreCommande periodes{{"periodes", "", Periodes}};
const EnregistreCommande retards{{"retards", "", Retards}};

}  // namespace
}  // namespace ryx::cli

// The games: the computed selection, the grid builders (the reduced shuffle among them), reading
// a game file, its guarantee 3 and its winning grids.
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <ostream>

#include "Cli.hpp"
#include "core/Argent.hpp"
#include "core/games/Construction.hpp"
#include "core/games/EtatJeu.hpp"
#include "core/games/Flash.hpp"
#include "core/games/Gagnants.hpp"
#include "core/games/Generer.hpp"
#include "core/games/ListesGagnants.hpp"
#include "core/games/Reduit.hpp"
#include "core/games/Selection.hpp"
#include "core/games/SurHistorique.hpp"

namespace ryx::cli {
namespace {

/// The options the builders share, read from the command line.
struct Options {
  std::optional<std::int32_t> date;
  std::optional<int> grilles;
  // Up to three favourites. Slots not given stay 0.
  std::array<int, 3> favoris{};
  std::optional<games::Sel> selection;
  std::optional<std::uint32_t> graine;
  std::string jeu;
  bool avecSelection = false;
  // Kept as a long long here, and checked against the table only in Gagnants.
  std::optional<long long> tirage;
  bool historique = false;
  int chance = 0;  // 5/49: the N° Chance of every grid; 0 spreads them over 1 to 10
};

/// "a,b,c": numbers of the game's pool (0 allowed where `zero` is set), as many as `maximum`.
std::vector<int> Liste(const std::string& texte, const std::string& option, bool zero, std::size_t maximum,
                       const Regles& regles) {
  std::vector<int> nombres;
  std::size_t debut = 0;
  // The test is <= rather than <, so an empty last piece, as in "1,2,", is still parsed and
  // EntierArgument refuses it. For "3,17": fin = 1 gives 3 and debut = 2; then find returns npos,
  // fin becomes 4, 17 is read and debut = 5 ends the loop. An empty text fails on its first piece.
  while (debut <= texte.size()) {
    const std::size_t fin = std::min(texte.find(',', debut), texte.size());
    const long long n = EntierArgument(texte.substr(debut, fin - debut), option);
    // Each number is range-checked as it is read. The count is checked only after the whole list
    // has been parsed.
    if (n < (zero ? 0 : 1) || n > regles.numerosMax)
      throw ErreurUsage(option + " attend des numéros de 1 à " + std::to_string(regles.numerosMax) + " : " + texte);
    nombres.push_back(static_cast<int>(n));
    debut = fin + 1;
  }
  if (nombres.size() > maximum) throw ErreurUsage(option + " : trop de numéros : " + texte);
  return nombres;
}

Options LitOptions(const Arguments& args, const std::string& commande, const Regles& regles) {
  // Under a game without grids, every command that reads these options fails here, before any
  // argument is looked at.
  if (!regles.grilles) throw ErreurCommande(SansGrilles(regles));
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--date") {
      o.date = DateArgument(ValeurOption(args, i), "--date");
    } else if (a == "--grilles") {
      const std::string v = ValeurOption(args, i);
      const long long n = EntierArgument(v, "--grilles");
      // The bound comes from kMaxGrilles.
      if (n < 1 || n > static_cast<long long>(games::kMaxGrilles))
        throw ErreurUsage("--grilles attend un nombre de 1 à 8000 : " + v);
      o.grilles = static_cast<int>(n);
    } else if (a == "--favoris") {
      const auto f = Liste(ValeurOption(args, i), "--favoris", true, 3, regles);
      // Only as many slots as the list holds are overwritten. A second --favoris with fewer
      // numbers therefore keeps the later slots of the first one.
      std::copy(f.begin(), f.end(), o.favoris.begin());
    } else if (a == "--selection") {
      const std::string v = ValeurOption(args, i);
      games::Sel s;
      // Up to 49 numbers. A false from Ajoute is reported as a repeated number.
      for (int n : Liste(v, "--selection", false, 49, regles))
        if (!s.Ajoute(n)) throw ErreurUsage("--selection : le numéro " + std::to_string(n) + " est répété");
      o.selection = s;
    } else if (a == "--graine") {
      const std::string v = ValeurOption(args, i);
      const long long g = EntierArgument(v, "--graine");
      // The bound is the largest uint32_t, so the cast below loses nothing.
      if (g < 0 || g > 0xFFFFFFFFLL) throw ErreurUsage("--graine attend un nombre de 0 à 4294967295 : " + v);
      o.graine = static_cast<std::uint32_t>(g);
    } else if (a == "--jeu") {
      o.jeu = ValeurOption(args, i);
    } else if (a == "--avec-selection") {
      o.avecSelection = true;
    } else if (a == "--tirage") {
      o.tirage = EntierArgument(ValeurOption(args, i), "--tirage");
    } else if (a == "--historique") {
      o.historique = true;
    } else if (a == "--chance") {
      const std::string v = ValeurOption(args, i);
      // Checked before the value is parsed, so under a game whose chanceMax is 0, any value gets
      // this message.
      if (regles.chanceMax == 0) throw ErreurUsage("--chance : le Loto 6/49 n'a pas de N° Chance (--formule 5/49)");
      const long long c = EntierArgument(v, "--chance");
      if (c < 1 || c > regles.chanceMax) throw ErreurUsage("--chance attend un N° Chance de 1 à 10 : " + v);
      o.chance = static_cast<int>(c);
    } else {
      // Any word not listed above is refused, including a stray positional argument.
      throw ErreurUsage(commande + " : argument inconnu : " + a);
    }
  }
  return o;
}

/// The builders' common needs: a date and a game file.
void Exige(const Options& o, const std::string& commande, bool grilles) {
  // generer and flash need --grilles, while brassage and reduit pass 0 grids to the builder.
  if (!o.date || o.jeu.empty() || (grilles && !o.grilles))
    throw ErreurUsage(commande + (grilles ? " attend --date, --grilles et --jeu" : " attend --date et --jeu"));
}

games::Sel Selection(Contexte& ctx, const Options& o) {
  // A --selection given on the command line wins. Otherwise the selection is computed from the
  // draws and settings, as the selection command prints it.
  return o.selection ? *o.selection : games::Selection(ctx.loto.tirages, ctx.loto.reglages());
}

/// The generator's state: the seed given, or the time of day as the program seeds it.
void Amorce(Contexte& ctx, const Options& o) {
  // A given seed makes the build repeatable: the state is set directly, and Amorce from the time
  // of day is skipped.
  if (o.graine) {
    ctx.loto.hasard.etat = *o.graine;
    return;
  }
  const auto maintenant = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(maintenant);
  std::tm local{};
  localtime_r(&t, &local);
  // The milliseconds within the current second, 0 to 999.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant.time_since_epoch()).count() % 1000;
  ctx.loto.hasard.Amorce(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));
}

/// The grids of the current game, one a line.
void EcritGrilles(Contexte& ctx) {
  // Only the grids counted by NombreGrilles are printed.
  const int n = games::NombreGrilles(ctx.loto.Jeu);
  for (int i = 0; i < n; ++i)
    ctx.out << games::LigneGrille(ctx.loto.Jeu[static_cast<std::size_t>(i)], ctx.loto.formule) << '\n';
}

/// Writes the game built into its file (through the safe save) and prints its grids.
void Termine(Contexte& ctx, const std::string& fichier) {
  // The game is named after the target file and marked as changed before SauveJeu is asked to
  // write it in the current formula.
  ctx.loto.NomJeu = fichier;
  ctx.loto.JeuModifie = true;
  const Sauvegarde s = ctx.loto.SauveJeu(ctx.loto.formule);
  if (!s.ok()) throw ErreurCommande("Le jeu n'a pas pu être enregistré dans " + fichier + " : " + s.raison + ".");
  EcritGrilles(ctx);
}

int SelectionCmd(Contexte& ctx, const Arguments& args) {
  if (!args.empty()) throw ErreurUsage("selection ne prend pas d'argument");
  // The numbers are joined by ';'. A selection of 4, 9 and 31 prints "4;9;31".
  const games::Sel s = games::Selection(ctx.loto.tirages, ctx.loto.reglages());
  for (int i = 0; i < s.NbSel; ++i) ctx.out << (i ? ";" : "") << s.n[static_cast<std::size_t>(i)];
  ctx.out << '\n';
  return 0;
}

/// A build as the builders' one sequence runs it: the seed given or the time of day, then the
/// game written into its file and its grids printed. A refusal, or a generation that fell short,
/// is an error that writes nothing: the game file stays as it was. Any other message goes to the
/// error output.
void Construit(Contexte& ctx, const Options& o, const games::Commande& commande) {
  // The selection is computed before games::Construit gets the game.
  const games::Sel sel = Selection(ctx, o);
  // games::Construit receives two callbacks: one empties the loaded game with Raz and always
  // agrees, the other seeds the generator. When each runs is left to Construit.
  const games::Construction r = games::Construit(
      commande, ctx.loto.Jeu, sel, ctx.loto.hasard,
      [&] {
        ctx.loto.Raz();
        return true;
      },
      [&] { Amorce(ctx, o); }, ctx.loto.regles());
  // Termine runs only after both checks pass, so a refused or short build never writes the game
  // file.
  if (r.etat == games::Construction::Etat::Refusee) throw ErreurCommande(r.message);
  if (r.incomplete)
    throw ErreurCommande(r.message + "\nRien n'a été écrit : le fichier " + o.jeu + " reste tel qu'il était.");
  Termine(ctx, o.jeu);
  // Any other message from the build is printed after the grids.
  if (!r.message.empty()) ctx.err << r.message << '\n';
}

int Generer(Contexte& ctx, const Arguments& args) {
  const Options o = LitOptions(args, "generer", ctx.loto.regles());
  Exige(o, "generer", true);
  // The fields are, in order: builder, date, grid count, favourites, with-selection and chance.
  // Only generation passes favourites, and only flash passes --avec-selection.
  Construit(ctx, o, {games::Commande::Constructeur::Generation, *o.date, *o.grilles, o.favoris, false, o.chance});
  return 0;
}

int Brassage(Contexte& ctx, const Arguments& args) {
  const Options o = LitOptions(args, "brassage", ctx.loto.regles());
  Exige(o, "brassage", false);
  Construit(ctx, o, {games::Commande::Constructeur::Brassage, *o.date, 0, {}, false, o.chance});
  return 0;
}

int Flash(Contexte& ctx, const Arguments& args) {
  const Options o = LitOptions(args, "flash", ctx.loto.regles());
  Exige(o, "flash", true);
  Construit(ctx, o, {games::Commande::Constructeur::Flash, *o.date, *o.grilles, {}, o.avecSelection, o.chance});
  return 0;
}

int Reduit(Contexte& ctx, const Arguments& args) {
  const Options o = LitOptions(args, "reduit", ctx.loto.regles());
  Exige(o, "reduit", false);
  Construit(ctx, o, {games::Commande::Constructeur::BrassageReduit, *o.date, 0, {}, false, o.chance});
  return 0;
}

int Garantie(Contexte& ctx, const Arguments& args) {
  // The file must come first: an empty first argument, or one starting with '-', is refused. The
  // rest is read by LitOptions before the game is loaded, so a bad option fails without reading
  // the file; options other than --selection are accepted and not used.
  if (args.empty() || args[0].empty() || args[0][0] == '-') throw ErreurUsage("garantie attend un fichier jeu");
  const Options o = LitOptions(Arguments(args.begin() + 1, args.end()), "garantie", ctx.loto.regles());
  ChargeJeu(ctx, args[0]);
  // Prints, on one line, what TrousJeu reports for the loaded game against the selection.
  ctx.out << games::TrousJeu(ctx.loto.Jeu, Selection(ctx, o)) << '\n';
  return 0;
}

int Jeu(Contexte& ctx, const Arguments& args) {
  if (args.size() != 1) throw ErreurUsage("jeu attend un fichier jeu");
  ChargeJeu(ctx, args[0]);
  EcritGrilles(ctx);
  return 0;
}

int Gagnants(Contexte& ctx, const Arguments& args) {
  const Options o = LitOptions(args, "gagnants", ctx.loto.regles());
  // has_value() == historique holds when both options or neither are given, so exactly one of them
  // is required.
  if (o.jeu.empty() || o.tirage.has_value() == o.historique)
    throw ErreurUsage("gagnants attend --jeu et soit --tirage I, soit --historique");
  ChargeJeu(ctx, o.jeu);
  if (o.historique) {
    // Runs over the whole draws table, with the stored prize payouts.
    const games::Historique h =
        games::SurHistorique(ctx.loto.Jeu, ctx.loto.tirages, ctx.loto.formule, &ctx.loto.rapports);
    const auto lignes = games::LignesHistorique(ctx.loto.formule);
    for (std::size_t r = 0; r < lignes.size(); ++r) ctx.out << lignes[r] << ';' << h.comptes[r] << '\n';
    ctx.out << "tirages;" << h.tirages << '\n';
    // The money lines are printed only for games whose rules carry a table of gains.
    if (ctx.loto.regles().tableDesGains)
      ctx.out << "mises;" << TexteCentimes(h.misesCentimes) << "\ngains;" << TexteCentimes(h.gainsCentimes)
              << "\nsans_montant;" << h.sansMontant << '\n';
    return 0;
  }
  const long long i = *o.tirage;
  // The draw is an index into the table, counted from 0 and bounded by NombreTirages.
  if (i < 0 || i >= NombreTirages(ctx.loto.tirages))
    throw ErreurCommande("Il n'y a pas de tirage " + std::to_string(i) + " dans la table des tirages.");
  const TTirage& t = ctx.loto.tirages[static_cast<std::size_t>(i)];
  const games::EnteteGagnants e = games::Entete(t, ctx.loto.formule, nullptr);
  const auto lignes = games::Gagnants(ctx.loto.Jeu, t, ctx.loto.formule);
  // Rows go from 1 to lignes.size() as CelluleGagnants takes them. Each printed line holds
  // kColonnesGagnants cells joined by ';'.
  for (int r = 1; r <= static_cast<int>(lignes.size()); ++r) {
    for (int c = 0; c < games::kColonnesGagnants; ++c)
      ctx.out << (c ? ";" : "") << games::CelluleGagnants(e, lignes, r, c);
    ctx.out << '\n';
  }
  return 0;
}

const EnregistreCommande selection{{"selection", "", SelectionCmd}};
// The builders are registered as writing commands. selection, garantie, jeu and gagnants only
// read.
const EnregistreCommande generer{
    {"generer",
     "--date yyyymmdd --grilles N [--favoris a,b,c] [--selection ...] [--graine S] [--chance C] --jeu FICHIER", Generer,
     true}};
const EnregistreCommande brassage{
    {"brassage", "--date yyyymmdd [--selection ...] [--graine S] [--chance C] --jeu FICHIER", Brassage, true}};
const EnregistreCommande flash{
    {"flash",
     "--date yyyymmdd --grilles N [--avec-selection] [--selection ...] [--graine S] [--chance C] --jeu FICHIER", Flash,
     true}};
const EnregistreCommande reduit{
    {"reduit", "--date yyyymmdd [--selection ...] [--graine S] [--chance C] --jeu FICHIER", Reduit, true}};
const EnregistreCommande garantie{{"garantie", "FICHIER [--selection ...]", Garantie}};
const EnregistreCommande jeu{{"jeu", "FICHIER", Jeu}};
const EnregistreCommande gagnants{{"gagnants", "--jeu FICHIER (--tirage I | --historique)", Gagnants}};

}  // namespace

// Defined outside the anonymous namespace so that other command files can call it. A missing or
// refused file becomes an ErreurCommande; on success, any warning from the reading goes to the
// error output.
void ChargeJeu(Contexte& ctx, const std::string& fichier) {
  const games::LectureJeu l = ctx.loto.ChargeJeu(fichier, ctx.loto.formule);
  if (l.etat == games::LectureJeu::Etat::Absent) throw ErreurCommande("Le fichier " + fichier + " n'existe pas.");
  if (l.etat == games::LectureJeu::Etat::Refuse) throw ErreurCommande(l.message);
  if (!l.message.empty()) ctx.err << l.message << '\n';
}

}  // namespace ryx::cli

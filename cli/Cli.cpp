/*
 * Holds the command registry, which each command file fills through a static EnregistreCommande,
 * and the parsing the commands share. AnalyseOptions reads the global options up to the first word
 * it does not know, and that word is taken as the command's name. ValeurOption, DateArgument and
 * EntierArgument turn single arguments into values or throw ErreurUsage. RetientArguments keeps
 * main's argv for commands that hand it on, and Aujourdhui gives the local date that no imported
 * draw may pass.
 */
#include "Cli.hpp"

#include <charconv>
#include <ctime>

#include "core/draws/TTirage.hpp"

namespace ryx::cli {

namespace {
// The registry is a function-local static, so it exists before the first EnregistreCommande in any
// other file pushes into it, whatever order those files are initialised in.
std::vector<Commande>& Registre() {
  static std::vector<Commande> commandes;
  return commandes;
}
}  // namespace

// Runs during static initialisation. Commands appear in Commandes() in the order their
// registrations ran, and a repeated name is added again rather than refused.
EnregistreCommande::EnregistreCommande(Commande c) {
  Registre().push_back(std::move(c));
}

const std::vector<Commande>& Commandes() {
  return Registre();
}

OptionsGlobales AnalyseOptions(const Arguments& args) {
  OptionsGlobales o;
  // i is declared outside the loop so that, after the break on an unknown word, it still points at
  // the command's name.
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // For example, with args {"-C", "data", "numero"} this gives repertoire "data", and the loop
    // breaks at i = 2, so commande is 2.
    if (a == "-C") {
      o.repertoire = ValeurOption(args, i);
      if (o.repertoire.empty()) throw ErreurUsage("-C attend un répertoire");
    } else if (a == "--complementaire") {
      const std::string v = ValeurOption(args, i);
      if (v != "O" && v != "N") throw ErreurUsage("--complementaire attend O ou N");
      o.complementaire = (v == "O");
    } else if (a == "--formule") {
      const std::string v = ValeurOption(args, i);
      o.formule = FormuleNommee(v);
      if (!o.formule) throw ErreurUsage("--formule attend 6/49, 5/49, euromillions ou eurodreams : " + v);
    } else if (a == "--periode") {
      const std::string v = ValeurOption(args, i);
      const auto p = ConvertitEntier(v);
      if (!p) throw ErreurUsage("--periode attend un nombre entier : " + v);
      // The latest draws the statistics look at: one at least. The settings file may hold any
      // length (a short one is read as 49), and one longer than the table takes it whole.
      if (*p < 1) throw ErreurUsage("--periode attend un nombre de tirages, 1 au moins : " + v);
      o.periode = *p;
    } else if (a == "--version") {
      // --version and --aide return at once without asking for a command, and whatever follows
      // them is left unread.
      o.version = true;
      return o;
    } else if (a == "-h" || a == "--help" || a == "--aide") {
      o.aide = true;
      return o;
    } else {
      // The first word that is not a known option ends the options. Whether it names a real
      // command is checked by the caller.
      break;
    }
  }
  // Reached when the arguments are empty, or end right after the options.
  if (i >= args.size()) throw ErreurUsage("aucune commande");
  o.commande = i;
  return o;
}

Reglages Contexte::ReglagesAEcrire() const {
  // Starts from the loaded settings, so changes made by the command are kept. It then puts back
  // the file's Complementaire and Periode, so a --complementaire or --periode given for this run
  // is not saved.
  Reglages r = loto.reglages();
  r.Complementaire = reglagesFichier.Complementaire;
  r.Periode = reglagesFichier.Periode;
  return r;
}

namespace {
// Null until RetientArguments is called, and ArgumentsProgramme returns it as it stands.
char** argvProgramme = nullptr;
}
void RetientArguments(char** argv) {
  argvProgramme = argv;
}
char** ArgumentsProgramme() {
  return argvProgramme;
}

std::string ValeurOption(const Arguments& args, std::size_t& i) {
  // With args {"--periode"} and i = 0, the test 1 >= 1 holds and this throws. With {"--periode",
  // "30"} it returns "30" and leaves i at 1, so the caller's ++i steps past the value.
  if (i + 1 >= args.size()) throw ErreurUsage("l'option " + args[i] + " attend une valeur");
  return args[++i];
}

std::int32_t DateArgument(const std::string& texte, const std::string& option) {
  // A date below 1900 marks an empty slot of the draw table: no command takes one.
  const bool chiffres = texte.size() == 8 && texte.find_first_not_of("0123456789") == std::string::npos;
  // Only exactly eight digits reach stoll, so it can neither throw nor overflow. Any other text
  // becomes 0, which falls below 1900 and gives the same usage error as an impossible date.
  const long long date = chiffres ? std::stoll(texte) : 0;
  if (!DateValide(date)) throw ErreurUsage(option + " attend une date yyyymmdd : " + texte);
  return static_cast<std::int32_t>(date);
}

std::int32_t Aujourdhui() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts years from 1900 and tm_mon counts months from 0, hence the +1900 and +1.
  // localtime_r fills the caller's struct rather than a shared one.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

long long EntierArgument(const std::string& texte, const std::string& quoi) {
  long long v = 0;
  // from_chars takes a leading minus but no plus sign or spaces. fin must reach the end, so "12x"
  // is refused, and a value out of range sets ec, which is refused too.
  const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  if (texte.empty() || ec != std::errc() || fin != texte.data() + texte.size())
    throw ErreurUsage(quoi + " doit être un nombre entier : " + texte);
  return v;
}

}  // namespace ryx::cli

#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/Loto.hpp"

namespace ryx::cli {

/// What a command works on: the program's directory, its draws and settings as read at start.
struct Contexte {
  Loto& loto;
  std::filesystem::path repertoire;
  std::ostream& out;
  std::ostream& err;
  /// The settings as the file holds them: --complementaire and --periode are for this command
  /// only, and never reach the file.
  Reglages reglagesFichier;

  /// The settings to write back: those of the file, with what the command itself changed.
  Reglages ReglagesAEcrire() const;
};

/// A malformed command line: the usage is printed and the exit status is 2.
struct ErreurUsage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A command that cannot be done: its French message goes to standard error, exit status 1.
struct ErreurCommande : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Arguments = std::vector<std::string>;

struct Commande {
  std::string nom;
  std::string usage;  // the arguments, as shown in the usage text
  int (*executer)(Contexte&, const Arguments&);
  /// The command writes a file: it holds the data folder's lock from before it reads the data
  /// until it ends, so that two copies of the program never undo each other's work.
  bool ecrit = false;
};

/// Each command file registers its commands with a static `EnregistreCommande`.
struct EnregistreCommande {
  explicit EnregistreCommande(Commande c);
};
const std::vector<Commande>& Commandes();

/// The options before the command: -C DIR, --complementaire O|N, --periode P, --aide.
struct OptionsGlobales {
  std::filesystem::path repertoire = ".";
  std::optional<bool> complementaire;
  std::optional<Formule> formule;
  std::optional<std::int32_t> periode;
  bool aide = false;
  bool version = false;
  /// Where the command's name stands in the arguments.
  std::size_t commande = 0;
};
/// Reads the options before the command; ErreurUsage when they are malformed or no command follows.
OptionsGlobales AnalyseOptions(const Arguments& args);

/// The arguments of the program as `main` received them, for a command that hands them on.
void RetientArguments(char** argv);
char** ArgumentsProgramme();

/// The printing commands, as the usage shows them.
inline constexpr const char* kUsageImprimer =
    "tirages --du yyyymmdd --au yyyymmdd --pdf FICHIER | jeu FICHIER --pdf FICHIER | budget yyyymm --pdf FICHIER | "
    "notes --pdf FICHIER";

/// Reads the value of option `nom` at `i` (moving past it), or throws ErreurUsage.
std::string ValeurOption(const Arguments& args, std::size_t& i);
/// Makes the game file `fichier` the current game of `ctx`, or throws ErreurCommande saying why
/// it cannot (no such file, not a game); what the reading has to say goes to standard error.
void ChargeJeu(Contexte& ctx, const std::string& fichier);

/// An integer argument, or ErreurUsage naming `quoi`.
long long EntierArgument(const std::string& texte, const std::string& quoi);

/// The budget file of the directory, read as the program reads it, on the month `yyyymm`
/// (ErreurUsage for a malformed month, ErreurCommande for an unreadable file).
budget::Journal JournalDuMois(Contexte& ctx, const std::string& yyyymm);

/// A date argument yyyymmdd of option `option`: eight digits making a day of the calendar from
/// 1900 on, or ErreurUsage.
std::int32_t DateArgument(const std::string& texte, const std::string& option);

/// Today on this machine, in local time, as yyyymmdd: no draw imported may come after it.
std::int32_t Aujourdhui();

}  // namespace ryx::cli

#pragma once

#include <filesystem>
#include <iosfwd>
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
};

/// Each command file registers its commands with a static `EnregistreCommande`.
struct EnregistreCommande {
  explicit EnregistreCommande(Commande c);
};
const std::vector<Commande>& Commandes();

/// Reads the value of option `nom` at `i` (moving past it), or throws ErreurUsage.
std::string ValeurOption(const Arguments& args, std::size_t& i);
/// Makes the game file `fichier` the current game of `ctx`, or throws ErreurCommande saying why
/// it cannot (no such file, not a game); what the reading has to say goes to standard error.
void ChargeJeu(Contexte& ctx, const std::string& fichier);

/// An integer argument, or ErreurUsage naming `quoi`.
long long EntierArgument(const std::string& texte, const std::string& quoi);

}  // namespace ryx::cli

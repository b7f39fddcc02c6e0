#include "Cli.hpp"

#include <charconv>

namespace ryx::cli {

namespace {
std::vector<Commande>& Registre() {
  static std::vector<Commande> commandes;
  return commandes;
}
}  // namespace

EnregistreCommande::EnregistreCommande(Commande c) { Registre().push_back(std::move(c)); }

const std::vector<Commande>& Commandes() { return Registre(); }

Reglages Contexte::ReglagesAEcrire() const {
  Reglages r = loto.reglages();
  r.Complementaire = reglagesFichier.Complementaire;
  r.Periode = reglagesFichier.Periode;
  return r;
}

namespace {
char** argvProgramme = nullptr;
}
void RetientArguments(char** argv) { argvProgramme = argv; }
char** ArgumentsProgramme() { return argvProgramme; }

std::string ValeurOption(const Arguments& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw ErreurUsage("l'option " + args[i] + " attend une valeur");
  return args[++i];
}

long long EntierArgument(const std::string& texte, const std::string& quoi) {
  long long v = 0;
  const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  if (texte.empty() || ec != std::errc() || fin != texte.data() + texte.size())
    throw ErreurUsage(quoi + " doit être un nombre entier : " + texte);
  return v;
}

}  // namespace ryx::cli

// ryxloto-cli: the program's core without windows, for scripts and checks.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <new>

#include "Cli.hpp"
#include "core/app/Reglages.hpp"
#include "core/app/Version.hpp"
#include "core/draws/TiragesJeu.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/fichiers/Verrou.hpp"

using namespace ryx;
using namespace ryx::cli;

namespace {

void Usage(std::ostream& os) {
  os << "usage : ryxloto-cli [-C DIR] [--formule 6/49|5/49|euromillions|eurodreams] [--complementaire O|N] [--periode "
        "P] COMMANDE "
        "[ARGUMENTS]\n"
        "commandes :\n";
  auto commandes = Commandes();
  std::sort(commandes.begin(), commandes.end(), [](const Commande& a, const Commande& b) { return a.nom < b.nom; });
  for (const auto& c : commandes) os << "  " << c.nom << (c.usage.empty() ? "" : " ") << c.usage << "\n";
}

int Lance(const Arguments& args) {
  const OptionsGlobales o = AnalyseOptions(args);
  if (o.aide) {
    Usage(std::cout);
    return 0;
  }
  if (o.version) {
    std::cout << "ryxloto-cli " << kVersionComplete << "\n";
    return 0;
  }
  const std::filesystem::path& repertoire = o.repertoire;
  const auto& complementaire = o.complementaire;
  const auto& periode = o.periode;
  const std::size_t i = o.commande;
  const std::string nom = args[i];
  const auto& commandes = Commandes();
  const auto it = std::find_if(commandes.begin(), commandes.end(), [&](const Commande& c) { return c.nom == nom; });
  if (it == commandes.end()) throw ErreurUsage("commande inconnue : " + nom);

  std::error_code ec;
  const auto genre = std::filesystem::status(repertoire, ec).type();
  if (genre == std::filesystem::file_type::not_found)
    throw ErreurCommande("Le répertoire " + repertoire.string() + " n'existe pas");
  if (genre != std::filesystem::file_type::directory)
    throw ErreurCommande(repertoire.string() + " n'est pas un répertoire" +
                         (ec && genre == std::filesystem::file_type::none ? " (" + TexteErreurSysteme(ec.value()) + ")"
                                                                          : std::string()));
  // A command that writes holds the folder from before it reads the data until it ends: a
  // second one waits a moment, then gives up without writing anything.
  VerrouDossier verrou;
  if (it->ecrit) {
    verrou = VerrouDossier::Prend(repertoire, std::chrono::seconds(2));
    if (verrou.etat() == VerrouDossier::Etat::Occupe)
      throw ErreurCommande(std::string(kDonneesOccupees) + " : rien n'a été écrit.");
    // Without the lock, another copy could undo this command's saves, or this one its own.
    if (!verrou.Pris()) throw ErreurCommande(verrou.Raison() + " : rien n'a été écrit.");
  }
  // A file that exists but cannot be read ends the command before anything is done: taking it
  // as empty would let a command write over the player's data.
  Loto loto;
  // The formula asked for, or the one the program last showed.
  loto.formule = o.formule.value_or(Loto::FormuleRetenue(repertoire));
  if (complementaire && !loto.regles().complementaire)
    throw ErreurUsage("--complementaire ne s'applique qu'au Loto 6/49 : " + LeJeu(loto.formule) +
                      " n'a pas de numéro complémentaire");
  const Resultat tirages = loto.Charge(repertoire);
  if (loto.gardeTirages.Protege()) throw ErreurCommande(tirages.raison());
  if (!tirages) std::cerr << tirages.raison() << "\n";
  const Resultat reglages = loto.ChargeIni(repertoire);
  if (loto.gardeReglages.Protege()) throw ErreurCommande(reglages.raison());
  const Reglages lus = loto.reglages();
  if (complementaire) loto.Complementaire = *complementaire;
  if (periode) loto.Periode = *periode;

  Contexte ctx{loto, repertoire, std::cout, std::cerr, lus};
  return it->executer(ctx, Arguments(args.begin() + static_cast<long>(i) + 1, args.end()));
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  RetientArguments(argv);
  const Arguments args(argv + 1, argv + argc);
  try {
    const int statut = Lance(args);
    std::cout.flush();
    return statut;
  } catch (const ErreurUsage& e) {
    std::cerr << "ryxloto-cli : " << e.what() << "\n";
    Usage(std::cerr);
    return 2;
  } catch (const ErreurCommande& e) {
    std::cerr << e.what() << "\n";
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << "Mémoire insuffisante\n";
    return 1;
  } catch (const std::filesystem::filesystem_error& e) {
    std::cerr << "Erreur d'accès au fichier " << e.path1().string() << " : " << TexteErreurSysteme(e.code().value())
              << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "Erreur : " << e.what() << "\n";
    return 1;
  }
}

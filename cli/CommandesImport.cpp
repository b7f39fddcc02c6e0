// Import and export of draws.
#include <ostream>

#include "Cli.hpp"
#include "core/draws/Exporter.hpp"
#include "core/draws/Historique.hpp"
#include "core/draws/Importer.hpp"
#include "core/draws/TiragesJeu.hpp"

namespace ryx::cli {
namespace {

using namespace ryx::draws;

TypeImport TypeOption(const std::string& v) {
  // Maps the value of --type. Any other word is a usage error that names the three accepted.
  if (v == "csv") return TypeImport::Csv;
  if (v == "fdj") return TypeImport::Fdj;
  if (v == "officiel") return TypeImport::Officiel;
  throw ErreurUsage("--type attend csv, fdj ou officiel : " + v);
}

// The operator's former fixed-width history file is that of the 6/49 Loto only.
bool AncienFormat(Formule f) {
  // The switch covers every Formule, and the return after it only handles a value outside the
  // enumerators.
  switch (f) {
    case Formule::Loto649:
      return true;
    case Formule::Loto549:
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      return false;
  }
  return false;
}

int Importe(Contexte& ctx, const Arguments& args) {
  std::optional<TypeImport> type;
  std::string fichier;
  // --type may stand before or after the file. The first non-empty other argument is the file; a
  // second file, or an empty argument, falls to the "un seul fichier" error.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--type") {
      type = TypeOption(ValeurOption(args, i));
    } else if (fichier.empty() && !args[i].empty()) {
      fichier = args[i];
    } else {
      throw ErreurUsage("importer attend un seul fichier");
    }
  }
  if (fichier.empty()) throw ErreurUsage("importer attend un fichier");
  // The fdj type is refused before anything is read whenever the current game is not the 6/49
  // Loto.
  if (type == TypeImport::Fdj && !AncienFormat(ctx.loto.formule))
    throw ErreurUsage("--type fdj est l'ancien fichier du Loto 6/49 : sous " + LeJeu(ctx.loto.formule) +
                      ", --type attend csv ou officiel");

  Loto& loto = ctx.loto;
  // Without --type, the kind of file comes from the import filter kept in the settings. Aujourdhui
  // bounds the dates that may be imported.
  const ResultatImport r = Importer(loto, type.value_or(TypeDepuisFiltre(loto.FiltreImport)), fichier, Aujourdhui());
  if (!r.lu) throw ErreurCommande(r.message);
  // Each file's outcome is said for what it is: the draws may be saved and the settings not.
  const Sauvegarde tirages = loto.SauveTirages(ctx.repertoire);
  // When the draws cannot be saved, the command fails and says that nothing was imported, even
  // though the import has filled the table in memory.
  if (!tirages.ok())
    throw ErreurCommande(tirages.fichier + " n'a pas pu être enregistré : " + tirages.raison +
                         " ; aucun tirage n'a été importé.");
  // What the reading had to say is printed only once the draws are safely saved.
  if (!r.message.empty()) ctx.err << r.message << '\n';
  ctx.out << TiragesImportes(r.ajoutes) << '\n';
  // A fresh Loto carries only the settings to write, so the file gets its own Complementaire and
  // Periode back rather than this run's options. gardeReglages is copied over from the loaded
  // Loto.
  Loto aEcrire;
  aEcrire.reglages() = ctx.ReglagesAEcrire();
  aEcrire.gardeReglages = loto.gardeReglages;
  const Sauvegarde reglages = aEcrire.SauveReglages(ctx.repertoire);
  if (!reglages.ok()) {
    ctx.err << reglages.fichier << " n'a pas pu être enregistré : " << reglages.raison << "\n";
    // At this point the draws are saved but the settings are not. The command returns status 1
    // without an exception, since the import itself stands.
    return 1;
  }
  return 0;
}

int Exporte(Contexte& ctx, const Arguments& args) {
  // Takes exactly one non-empty argument, the target file.
  if (args.size() != 1 || args[0].empty()) throw ErreurUsage("exporter attend un fichier");
  // Exports the whole draws table in the current game's format. A failed write becomes an
  // ErreurCommande carrying its reason.
  const ResultatExport r = Exporter(ctx.loto.tirages, args[0], ctx.loto.formule);
  if (!r.ecriture) throw ErreurCommande(r.ecriture.raison());
  ctx.out << r.exportes << " tirages exportés\n";
  return 0;
}

int Historique(Contexte& ctx, const Arguments& args) {
  if (!args.empty()) throw ErreurUsage("historique ne prend pas d'argument");
  Loto& loto = ctx.loto;
  // The history fills in the draws a table lacks; it never replaces a draws file that gave none
  // (empty or damaged), whose bytes may still be the player's.
  if (NombreTirages(loto.tirages) == 0 && FichierTiragesPresent(ctx.repertoire, loto.formule))
    throw ErreurCommande("Le dossier " + ctx.repertoire.string() + " a déjà un fichier de tirages " +
                         DuJeu(loto.formule) + " : l'historique officiel ne le remplace pas.");
  // Loads the official history into the table, bounded by today's date, and saves it the way an
  // import is saved.
  const ResultatImport r = ChargeHistorique(loto, Aujourdhui());
  if (!r.lu) throw ErreurCommande(r.message);
  const Sauvegarde tirages = loto.SauveTirages(ctx.repertoire);
  if (!tirages.ok()) throw ErreurCommande(tirages.fichier + " n'a pas pu être enregistré : " + tirages.raison);
  if (!r.message.empty()) ctx.err << r.message << '\n';
  ctx.out << TiragesImportes(r.ajoutes) << '\n';
  return 0;
}

// The true in the last field marks these as writing commands, which hold the data folder's lock
// while they run. exporter is marked this way too.
const EnregistreCommande historique{{"historique", "", Historique, true}};
const EnregistreCommande importer{{"importer", "FICHIER [--type csv|fdj|officiel]", Importe, true}};
const EnregistreCommande exporter{{"exporter", "FICHIER", Exporte, true}};

}  // namespace
}  // namespace ryx::cli

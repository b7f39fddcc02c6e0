// The update of the draws from the operator's archive on the web.
#include <ostream>

#include "Cli.hpp"
#include "core/draws/Importer.hpp"
#include "core/draws/MiseAJour.hpp"

namespace ryx::cli {
namespace {

using namespace ryx::draws;

int MetAJourTirages(Contexte& ctx, const Arguments& args) {
  std::string source;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--source") throw ErreurUsage("maj ne prend que --source URL : " + args[i]);
    source = ValeurOption(args, i);
    if (!AdresseValide(source)) throw ErreurUsage("--source attend une adresse http:// ou https:// : " + source);
  }
  Loto& loto = ctx.loto;
  if (source.empty()) source = AdresseMiseAJour(ctx.repertoire, loto.formule);
  const ResultatMiseAJour r = MetAJour(loto, source, {}, Aujourdhui());
  if (!r.ok) throw ErreurCommande(r.message);
  // Saved as an import is: through the safe write, under the folder's lock the command holds.
  const Sauvegarde tirages = loto.SauveTirages(ctx.repertoire);
  if (!tirages.ok())
    throw ErreurCommande(tirages.fichier + " n'a pas pu être enregistré : " + tirages.raison +
                         " ; aucun tirage n'a été importé.");
  if (!r.import.message.empty()) ctx.err << r.import.message << '\n';
  ctx.out << TiragesImportes(r.import.ajoutes) << '\n';
  ctx.out << "dernier;";
  if (const std::int32_t dernier = DateDernierTirage(loto)) ctx.out << dernier;
  ctx.out << '\n';
  return 0;
}

const EnregistreCommande maj{{"maj", "[--source URL]", MetAJourTirages, true}};

}  // namespace
}  // namespace ryx::cli

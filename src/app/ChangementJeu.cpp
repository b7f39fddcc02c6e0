#include "app/ChangementJeu.hpp"

#include <vector>

#include "app/TLoto.hpp"

namespace ryx::app {

ChangementJeu ChangeJeu(TLoto& loto, Formule f, const QString& dossier) {
  Loto& l = loto.loto();
  // The game belongs to the formula shown: a changed one is asked about as when a new game
  // replaces it; then it waits, with the selection, until this formula is shown again.
  if (!loto.MetDeCote()) return {};
  std::vector<Sauvegarde> sauvegardes;
  const Resultat lu = l.ChangeFormule(f, dossier.toStdString(), sauvegardes);
  loto.Reprend();  // the game and the selection of the formula now shown, if it had any
  if (l.formule == f) sauvegardes.push_back(l.SauveFormule(dossier.toStdString()));
  ChangementJeu c{.fait = true, .lu = static_cast<bool>(lu), .avis = {}};
  for (const std::string& m : MessagesSauvegarde(sauvegardes)) c.avis << QString::fromStdString(m);
  if (!lu) c.avis << QString::fromStdString(lu.raison());
  return c;
}

}  // namespace ryx::app

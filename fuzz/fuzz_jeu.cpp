// The game file of each formula: any bytes are refused or read into at most 8000 grids of six
// different numbers 1 to 49 (five and a N° Chance 1 to 10 for a 5/49 game); a refused file leaves
// the current game as it was, and what is saved reads back the same.
#include <cstdint>
#include <string>

#include "FuzzCommun.hpp"
#include "core/games/EtatJeu.hpp"

namespace {

using namespace ryx;
using namespace ryx::games;

void Essaie(std::string_view octets, Formule f) {
  static EtatJeu etat;
  const Regles& regles = ReglesDe(f);
  etat.Raz();
  PoseGrille(etat.Jeu[0], 19990612, {3, 19, 22, 33, 41, 45});
  const std::string avant = OctetsJeu(etat.Jeu, f);
  const LectureJeu l = LitOctetsJeu(octets, octets.size(), "essai", f);
  if (l.etat != LectureJeu::Etat::Lu) {
    fuzz::Exige(OctetsJeu(etat.Jeu, f) == avant, "un fichier refusé laisse le jeu tel qu'il était");
    return;
  }
  fuzz::Exige(l.grilles.size() <= kMaxGrilles && l.lus <= static_cast<int>(kMaxGrilles), "au plus 8000 grilles");
  for (const auto& g : l.grilles) {
    std::uint64_t vus = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(regles.numeros); ++i) {
      const auto n = g.n[i];
      fuzz::Exige(n >= 1 && n <= 49, "chaque numéro va de 1 à 49");
      fuzz::Exige(!(vus & (std::uint64_t{1} << n)), "aucun numéro deux fois dans une grille");
      vus |= std::uint64_t{1} << n;
    }
    if (f == Formule::Loto549)
      fuzz::Exige(g.n[5] == 0 && g.chance >= 1 && g.chance <= 10, "cinq numéros et un N° Chance de 1 à 10");
    else
      fuzz::Exige(g.chance == 0, "pas de N° Chance au Loto 6/49");
  }
  etat.Adopte(l, "essai");
  fuzz::Exige(NombreGrilles(etat.Jeu) == static_cast<int>(l.grilles.size()), "le jeu tient les grilles lues");
  const std::string sauve = OctetsJeu(etat.Jeu, f);
  const LectureJeu relu = LitOctetsJeu(sauve, sauve.size(), "essai", f);
  fuzz::Exige(relu.etat == LectureJeu::Etat::Lu && relu.grilles.size() == l.grilles.size(),
              "ce qui est sauvé se relit pareil");
  for (std::size_t i = 0; i < l.grilles.size(); ++i)
    fuzz::Exige(relu.grilles[i] == l.grilles[i], "ce qui est sauvé se relit pareil");
  // What one formula saves, the other refuses.
  if (!l.grilles.empty())
    fuzz::Exige(
        LitOctetsJeu(sauve, sauve.size(), "essai", f == Formule::Loto649 ? Formule::Loto549 : Formule::Loto649).etat ==
            LectureJeu::Etat::Refuse,
        "un jeu d'une formule est refusé par l'autre");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  Essaie(octets, Formule::Loto649);
  Essaie(octets, Formule::Loto549);
  return 0;
}

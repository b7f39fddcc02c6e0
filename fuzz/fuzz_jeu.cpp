// The game file: any bytes are refused or read into at most 8000 grids of six different
// numbers 1 to 49; a refused file leaves the current game as it was, and what is saved reads
// back the same.
#include <cstdint>
#include <string>

#include "FuzzCommun.hpp"
#include "core/games/EtatJeu.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ryx;
  using namespace ryx::games;
  static EtatJeu etat;
  etat.Raz();
  PoseGrille(etat.Jeu[0], 19990612, {3, 19, 22, 33, 41, 45});
  const std::string avant = OctetsJeu(etat.Jeu);
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const LectureJeu l = LitOctetsJeu(octets, size, "essai.jeu");
  if (l.etat != LectureJeu::Etat::Lu) {
    fuzz::Exige(OctetsJeu(etat.Jeu) == avant, "un fichier refusé laisse le jeu tel qu'il était");
    return 0;
  }
  fuzz::Exige(l.grilles.size() <= kMaxGrilles && l.lus <= static_cast<int>(kMaxGrilles), "au plus 8000 grilles");
  for (const auto& g : l.grilles) {
    std::uint64_t vus = 0;
    for (auto n : g.n) {
      fuzz::Exige(n >= 1 && n <= 49, "chaque numéro va de 1 à 49");
      fuzz::Exige(!(vus & (std::uint64_t{1} << n)), "aucun numéro deux fois dans une grille");
      vus |= std::uint64_t{1} << n;
    }
  }
  etat.Adopte(l, "essai.jeu");
  fuzz::Exige(NombreGrilles(etat.Jeu) == static_cast<int>(l.grilles.size()), "le jeu tient les grilles lues");
  const std::string sauve = OctetsJeu(etat.Jeu);
  const LectureJeu relu = LitOctetsJeu(sauve, sauve.size(), "essai.jeu");
  fuzz::Exige(relu.etat == LectureJeu::Etat::Lu && relu.grilles.size() == l.grilles.size(),
              "ce qui est sauvé se relit pareil");
  for (std::size_t i = 0; i < l.grilles.size(); ++i)
    fuzz::Exige(relu.grilles[i] == l.grilles[i], "ce qui est sauvé se relit pareil");
  return 0;
}

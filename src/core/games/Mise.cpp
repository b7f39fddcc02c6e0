#include "core/games/Mise.hpp"

#include "core/draws/TTirage.hpp"
#include "core/games/Gagnants.hpp"

namespace ryx::games {

std::string Mise::Description() const {
  return "Mise Loto du " + DateTexte(date);
}

std::optional<Mise> MiseDuJeu(const TableJeu& jeu, Formule f) {
  const int grilles = NombreGrilles(jeu);
  if (f != Formule::Loto549 || grilles == 0) return std::nullopt;
  Mise m;
  m.date = jeu[0].date;
  m.grilles = grilles;
  m.prix = PrixGrille(m.date);
  m.centimes = static_cast<long long>(grilles) * m.prix;
  return m;
}

}  // namespace ryx::games

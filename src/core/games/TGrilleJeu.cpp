/*
 * Moves grids between table slots and 12-byte file records, and builds the file's bytes, the
 * printed lines and the number masks. In a record, bytes 0..3 hold the date little-endian, bytes
 * 4..9 the six numbers and bytes 10..11 the reserved pair. Under 5/49, byte 9 carries the N°
 * Chance instead. EcritGrille and LitGrille undo each other for the same formula. NombreGrilles,
 * OctetsJeu and the game's readers rely on the grids running from slot 0 to the first free slot.
 */
#include "core/games/TGrilleJeu.hpp"

#include <bit>

#include "core/draws/Tirages.hpp"

namespace ryx::games {

void EcritGrille(const TGrilleJeu& g, unsigned char* octets, Formule f) {
  const auto d = static_cast<std::uint32_t>(g.date);
  for (std::size_t i = 0; i < 4; ++i) octets[i] = static_cast<unsigned char>((d >> (8 * i)) & 0xFF);
  for (std::size_t i = 0; i < g.n.size(); ++i) octets[4 + i] = g.n[i];
  // A 5/49 grid's sixth number is 0, so it is overwritten here by the N° Chance; with chance 7,
  // byte 9 becomes 7.
  if (ReglesDe(f).chanceMax > 0) octets[9] = g.chance;
  octets[10] = g.reserve[0];
  octets[11] = g.reserve[1];
}

TGrilleJeu LitGrille(const unsigned char* octets, Formule f) {
  TGrilleJeu g;
  std::uint32_t d = 0;
  // The date is rebuilt byte by byte, lowest first, so 20170306 reads back as written on any
  // machine.
  for (std::size_t i = 0; i < 4; ++i) d |= static_cast<std::uint32_t>(octets[i]) << (8 * i);
  g.date = static_cast<std::int32_t>(d);
  for (std::size_t i = 0; i < g.n.size(); ++i) g.n[i] = octets[4 + i];
  if (ReglesDe(f).chanceMax > 0) {
    // Byte 9 is moved from the sixth number to the chance, and the sixth place is set back to 0,
    // as a 5/49 grid keeps it.
    g.chance = g.n[5];
    g.n[5] = 0;
  }
  g.reserve = {octets[10], octets[11]};
  return g;
}

int NombreGrilles(const TableJeu& jeu) {
  int n = 0;
  while (n < static_cast<int>(jeu.size()) && !jeu[static_cast<std::size_t>(n)].vide()) ++n;
  return n;
}

void VideJeu(TableJeu& jeu) {
  for (auto& g : jeu) g = TGrilleJeu{};
}

std::string OctetsJeu(const TableJeu& jeu, Formule f) {
  const auto n = static_cast<std::size_t>(NombreGrilles(jeu));
  // The header is written only under a formula with an N° Chance; it is exactly one record long,
  // so the records stay aligned to 12 bytes.
  const std::size_t entete = ReglesDe(f).chanceMax > 0 ? kEnteteJeu549.size() : 0;
  std::string octets(entete + n * kTailleGrille, '\0');
  octets.replace(0, entete, kEnteteJeu549.substr(0, entete));
  auto* p = reinterpret_cast<unsigned char*>(octets.data() + entete);
  for (std::size_t i = 0; i < n; ++i) EcritGrille(jeu[i], p + i * kTailleGrille, f);
  return octets;
}

std::string LigneGrille(const TGrilleJeu& g, Formule f) {
  const auto numeros = static_cast<std::size_t>(ReglesDe(f).numeros);
  std::string s = std::to_string(g.date);
  // Only the formula's count of numbers is printed, so a 5/49 grid's empty sixth place is left
  // out.
  for (std::size_t i = 0; i < numeros; ++i) s += ';' + std::to_string(g.n[i]);
  if (ReglesDe(f).chanceMax > 0) s += ';' + std::to_string(g.chance);
  return s;
}

void PoseGrille(TGrilleJeu& slot, std::int32_t date, const Grille& g) {
  slot.date = date;
  for (std::size_t i = 0; i < 6; ++i) slot.n[i] = static_cast<std::uint8_t>(g[i]);
  slot.reserve = {};
  slot.chance = 0;
}

std::uint64_t Masque(const TGrilleJeu& g) {
  std::uint64_t m = 0;
  for (auto v : g.n) m |= std::uint64_t{v != 0} << v;  // a 5/49 grid's empty sixth place is no number
  return m;
}

Grille GrilleDuMasque(std::uint64_t masque) {
  Grille g{};
  // Each step takes the lowest set bit and then clears it; bits 3, 10 and 41 give {3, 10, 41, 0,
  // 0, 0}. A seventh bit or more is ignored.
  for (std::size_t i = 0; i < g.size() && masque != 0; ++i) {
    g[i] = std::countr_zero(masque);
    masque &= masque - 1;
  }
  return g;
}

std::string ResumeJeu(int grilles) {
  if (grilles == 0) return "Aucune grille";
  return Milliers(grilles, kEspaceInsecable) + (grilles == 1 ? " grille" : " grilles");
}

}  // namespace ryx::games

/*
 * Wraps `LitDonnees` and `SauveDonnees` so that a data file is either read whole or refused as too
 * big. A save is also refused before any write when its reader could not take the content back at
 * the next start.
 */
#include "core/fichiers/DonneesEntieres.hpp"

namespace ryx {

namespace {

// "4 Ko", "64 Mo": a limit as the player reads it.
std::string TexteTaille(std::size_t octets) {
  constexpr std::size_t kKo = 1024, kMo = kKo * kKo;
  // Only exact multiples take a unit: 4096 gives "4 Ko", and 1536 gives "1536 octets".
  if (octets >= kMo && octets % kMo == 0) return std::to_string(octets / kMo) + " Mo";
  if (octets >= kKo && octets % kKo == 0) return std::to_string(octets / kKo) + " Ko";
  return std::to_string(octets) + " octets";
}

}  // namespace

Lecture LitDonneesEntieres(const std::filesystem::path& chemin, std::size_t maximum) {
  Lecture l = LitDonnees(chemin, maximum);
  // `LitDonnees` keeps at most `maximum` bytes but reports the whole size, so a larger `taille`
  // means the content was cut.
  if (l.lu() && l.taille > maximum) RefuseTropGros(l);
  return l;
}

void RefuseTropGros(Lecture& lecture) {
  lecture.etat = Lecture::Etat::Illisible;
  lecture.contenu = std::string();  // its memory goes at once
  lecture.erreur = kTropGros;
}

Sauvegarde SauveDonneesEntieres(const std::filesystem::path& chemin, std::string_view contenu,
                                const GardeFichier& garde, std::size_t maximum, bool relisible) {
  // A protected file still goes through `SauveDonnees`, so its outcome reports the guard (Protege
  // or unchanged) rather than the size.
  if (garde.Protege() || (relisible && contenu.size() <= maximum)) return SauveDonnees(chemin, contenu, garde);
  return Sauvegarde{chemin.filename().string(), Sauvegarde::Etat::Echec,
                    "il dépasserait " + TexteTaille(maximum) +
                        ", la taille que le programme peut relire, et l'ancien fichier est gardé tel quel"};
}

}  // namespace ryx

/*
 * Reads game files into a LectureJeu and makes them the current game. LitJeu handles the path
 * (missing, the data file, unreadable), then LitOctetsJeu checks the 5/49 header against the
 * formula, checks the length and validates each 12-byte record up to the first free slot. EtatJeu
 * holds the table: ChargeJeu reads a file and calls Adopte only on Lu, so a refused file leaves
 * the current game as it was; SauveJeu writes only a modified, named game and clears JeuModifie
 * only when the write succeeds. Messages to the player are in French.
 */
#include "core/games/EtatJeu.hpp"

#include <algorithm>
#include <system_error>

#include "core/app/Loto.hpp"

namespace ryx::games {

namespace {

/// A grid that the editor would accept: six numbers 1..49 (five and a N° Chance 1..10 under
/// 5/49), no two equal.
bool GrilleValide(const TGrilleJeu& g, const Regles& r) {
  // Bit v marks number v as seen; the range test runs before the shift, so the shift stays below
  // 64. Example: 7 then 7 finds bit 7 already set and refuses the grid.
  std::uint64_t vus = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(r.numeros); ++i) {
    const auto v = g.n[i];
    if (v < 1 || v > 49) return false;
    const std::uint64_t bit = std::uint64_t{1} << v;
    if (vus & bit) return false;
    vus |= bit;
  }
  // Under 6/49 chanceMax is 0 and the chance byte is not checked.
  return r.chanceMax == 0 || (g.chance >= 1 && g.chance <= r.chanceMax);
}

/// "Le fichier a.loto est un jeu du Loto 5/49 : choisissez le Loto 5/49 pour l'ouvrir."
std::string JeuAutreFormule(const std::string& nom, Formule autre) {
  const std::string_view loto = ReglesDe(autre).loto;
  return "Le fichier " + nom + " est un jeu du " + std::string(loto) + " : choisissez le " + std::string(loto) +
         " pour l'ouvrir.";
}

LectureJeu Refus(std::string message) {
  LectureJeu r;
  r.etat = LectureJeu::Etat::Refuse;
  r.message = std::move(message);
  return r;
}

}  // namespace

LectureJeu LitJeu(const std::filesystem::path& chemin, Formule f) {
  if (chemin.empty()) return {};
  const Lecture l = LitDonnees(chemin, kEnteteJeu549.size() + kMaxGrilles * kTailleGrille);
  const std::string nom = chemin.filename().string();
  // The absence test comes before the data-file test, so a missing file is Absent rather than
  // Refuse.
  if (l.absent()) return {};
  // The draws file holds 12-byte records too: read as a game, it would be written over by the
  // draws at close, or would take the game's grids in place of the draws.
  if (EstFichierDonnees(chemin))
    return Refus("Le fichier " + nom + " est un fichier de données de Ryx Loto, pas un fichier jeu.");
  if (l.illisible()) return Refus("Le fichier " + nom + " n'a pas pu être lu (" + l.erreur + ").");
  return LitOctetsJeu(l.contenu, l.taille, nom, f);
}

LectureJeu LitOctetsJeu(std::string_view octets, std::uintmax_t taille, const std::string& nom, Formule f) {
  const bool jeu549 = octets.starts_with(kEnteteJeu549);
  switch (f) {
    case Formule::Loto649:
      // Under 6/49 a file that starts with the 5/49 header is refused as a 5/49 game.
      if (jeu549) return Refus(JeuAutreFormule(nom, Formule::Loto549));
      break;
    case Formule::Loto549:
      // Under 5/49 an empty file has no header and is read as an empty game.
      if (taille == 0) break;
      if (!jeu549) {
        // A headerless file that reads as a valid 6/49 game is named as such; that second call
        // does not recurse again, since only the 5/49 case calls back.
        if (LitOctetsJeu(octets, taille, nom, Formule::Loto649).etat == LectureJeu::Etat::Lu)
          return Refus(JeuAutreFormule(nom, Formule::Loto649));
        return Refus("Le fichier " + nom + " n'est pas un fichier jeu du Loto 5/49.");
      }
      // Both the bytes and the total size lose the header, so the length test and the record
      // counts below concern records only.
      octets.remove_prefix(kEnteteJeu549.size());
      taille -= kEnteteJeu549.size();
      break;
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      return Refus("Ryx Loto ne construit pas encore de jeu de l'" + std::string(ReglesDe(f).loto) + " : le fichier " +
                   nom + " n'est pas ouvert.");
  }
  const Regles& regles = ReglesDe(f);
  if (taille % kTailleGrille != 0)
    return Refus("Le fichier " + nom + " n'est pas un fichier jeu : sa longueur n'est pas un multiple de 12 octets.");
  LectureJeu r;
  r.etat = LectureJeu::Etat::Lu;
  // Only bytes actually present count, and at most kMaxGrilles records.
  r.lus = static_cast<int>(std::min<std::size_t>(octets.size(), kMaxGrilles * kTailleGrille) / kTailleGrille);
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  for (int i = 0; i < r.lus; ++i) {
    const TGrilleJeu g = LitGrille(p + static_cast<std::size_t>(i) * kTailleGrille, f);
    // Records after the first free slot are not validated.
    if (g.vide()) break;  // the game ends at its first free slot
    if (!GrilleValide(g, regles))
      return Refus("Le fichier " + nom + " n'est pas un fichier jeu valide : la grille " + std::to_string(i + 1) +
                   (regles.chanceMax > 0 ? " a un numéro hors de 1 à 49, deux numéros identiques ou un N° Chance "
                                           "hors de 1 à 10."
                                         : " a un numéro hors de 1 à 49 ou deux numéros identiques."));
    r.grilles.push_back(g);
  }
  // lus counts every record in the loop's range, free slots included, so this is the records past
  // 8000. Example: 8005 records give lus 8000 and ignores 5; 3 grids, a free slot and 2 more
  // records give lus 6, three grids and ignores 0.
  r.ignores = taille / kTailleGrille - static_cast<std::uintmax_t>(r.lus);
  if (r.ignores > 0)
    r.message = "Le fichier " + nom + " contient plus de 8 000 grilles : les 8 000 premières sont gardées, " +
                std::to_string(r.ignores) + " grilles sont laissées de côté.";
  return r;
}

std::string NomJeuChoisi(const std::string& choisi, Formule f) {
  return AvecExtension(choisi, ReglesDe(f).extensionJeu);
}

void EtatJeu::Raz() {
  VideJeu(Jeu);
  JeuModifie = false;
  NomJeu.clear();
}

void EtatJeu::Adopte(const LectureJeu& lecture, const std::string& nom) {
  VideJeu(Jeu);
  std::copy(lecture.grilles.begin(), lecture.grilles.end(), Jeu.begin());
  // DernierJeu follows the records read (lus), not the number of grids kept.
  DernierJeu = lecture.lus - 1;
  JeuModifie = false;
  NomJeu = nom;
}

LectureJeu EtatJeu::ChargeJeu(const std::string& nom, Formule f) {
  LectureJeu lecture = LitJeu(nom, f);
  if (lecture.etat == LectureJeu::Etat::Lu) Adopte(lecture, nom);
  return lecture;
}

Sauvegarde EtatJeu::SauveJeu(Formule f) {
  const std::string fichier = std::filesystem::path(NomJeu).filename().string();
  if (!JeuModifie || NomJeu.empty()) return Sauvegarde{fichier, Sauvegarde::Etat::Inchange, {}};
  // Writing a game over the draws file is refused before any write.
  if (EstFichierDonnees(NomJeu))
    return Sauvegarde{fichier, Sauvegarde::Etat::Echec, "c'est un fichier de données de Ryx Loto"};
  Sauvegarde s = SauveDonnees(NomJeu, OctetsJeu(Jeu, f), GardeFichier{});
  // A failed write keeps JeuModifie set, so the changes can still be saved later.
  if (s.etat == Sauvegarde::Etat::Ecrit) JeuModifie = false;
  return s;
}

}  // namespace ryx::games

#include "core/app/Loto.hpp"

#include "core/fichiers/DonneesEntieres.hpp"

namespace ryx {

namespace {

std::string Illisible(const std::string& fichier, const Lecture& l) {
  return "Le fichier " + fichier + " n'a pas pu être lu (" + l.erreur +
         ") : il ne sera pas modifié à la fermeture du programme.";
}

}  // namespace

Resultat Loto::Charge(const std::filesystem::path& repertoire) {
  const auto chemin = FichierDonnees(repertoire, kFichierTirages);
  const Lecture l = LitDonnees(chemin, kMaxTirages * kTailleTirage);
  gardeTirages.Note(l);
  if (l.illisible()) return Resultat::Echec(Illisible(chemin.filename().string(), l));
  if (!l.lu()) return {};
  DernierTirage = LitTirages(tirages, l.contenu) - 1;
  TiragesModifies = false;
  tiragesIgnores =
      l.taille > kMaxTirages * kTailleTirage ? (l.taille - kMaxTirages * kTailleTirage) / kTailleTirage : 0;
  if (tiragesIgnores == 0) return {};
  return Resultat::Echec("Le fichier " + chemin.filename().string() +
                         " contient plus de 8000 tirages : les 8000 premiers sont gardés, " +
                         std::to_string(tiragesIgnores) + " tirages sont laissés de côté.");
}

Sauvegarde Loto::SauveTirages(const std::filesystem::path& repertoire) {
  const auto chemin = FichierDonnees(repertoire, kFichierTirages);
  if (!TiragesModifies) return Sauvegarde{chemin.filename().string(), Sauvegarde::Etat::Inchange, {}};
  Sauvegarde s = SauveDonnees(chemin, OctetsTirages(tirages), gardeTirages);
  if (s.etat == Sauvegarde::Etat::Ecrit) TiragesModifies = false;
  return s;
}

void Loto::RazTirages() {
  VideTirages(tirages);
  TiragesModifies = true;
}

Resultat Loto::ChargeIni(const std::filesystem::path& repertoire) {
  const auto chemin = FichierDonnees(repertoire, kFichierReglages);
  const Lecture l = LitDonneesEntieres(chemin, kTailleMaxReglages);
  gardeReglages.Note(l);
  reglages() = LitReglages(l.lu() ? l.contenu : std::string());
  return l.illisible() ? Resultat::Echec(Illisible(chemin.filename().string(), l)) : Resultat();
}

Sauvegarde Loto::SauveReglages(const std::filesystem::path& repertoire) const {
  return SauveDonneesEntieres(FichierDonnees(repertoire, kFichierReglages), TexteReglages(*this), gardeReglages,
                              kTailleMaxReglages);
}

void Loto::LectureSeule() {
  for (GardeFichier* garde : {&gardeTirages, &gardeReglages, &blocNotes.garde, &journal.garde}) garde->LectureSeule();
}

std::vector<Sauvegarde> Loto::SauveTout(const std::filesystem::path& repertoire) {
  std::vector<Sauvegarde> resultats;
  resultats.push_back(blocNotes.Sauve(repertoire));
  resultats.push_back(SauveReglages(repertoire));
  resultats.push_back(SauveTirages(repertoire));
  resultats.push_back(journal.Sauve(repertoire, kFichierBudget));
  return resultats;
}

std::vector<std::string> MessagesSauvegarde(const std::vector<Sauvegarde>& resultats) {
  std::vector<std::string> lignes;
  for (const auto& s : resultats) {
    if (s.etat == Sauvegarde::Etat::Echec)
      lignes.push_back(s.fichier + " n'a pas pu être enregistré : " + s.raison + ".");
    else if (s.etat == Sauvegarde::Etat::Protege)
      lignes.push_back(s.fichier + " n'a pas été enregistré : " + s.raison + ".");
  }
  return lignes;
}

}  // namespace ryx

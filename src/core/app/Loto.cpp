/*
 * Loads and saves a formula's draws, settings and remembered formula in the data folder, each file
 * behind a guard noted when it is read. Charge and ChargeIni fill the state; SauveTirages and
 * SauveFormule skip files with nothing new. ChangeFormule saves the formula shown before it resets
 * the table and loads the next, and SauveTout fixes the order of the writes at close.
 */
#include "core/app/Loto.hpp"

#include <algorithm>
#include <cstdint>

#include "core/draws/Tirages549.hpp"
#include "core/draws/TiragesJeu.hpp"
#include "core/fichiers/DonneesEntieres.hpp"

namespace ryx {

namespace {

std::string Illisible(const std::string& fichier, const Lecture& l) {
  return "Le fichier " + fichier + " n'a pas pu être lu (" + l.erreur +
         ") : il ne sera pas modifié à la fermeture du programme.";
}

}  // namespace

Resultat Loto::Charge(const std::filesystem::path& repertoire) {
  const draws::FormatTirages format = draws::FormatDe(formule);
  // A full table's worth of bytes, the header plus one record per slot; l.taille can exceed it,
  // which counts the draws left out below.
  const std::size_t maximum = format.entete + kMaxTirages * format.taille;
  const auto chemin = FichierDonnees(repertoire, regles().fichierTirages);
  const Lecture l = LitDonnees(chemin, maximum);
  gardeTirages.Note(l);
  if (l.illisible()) return Resultat::Echec(Illisible(chemin.filename().string(), l));
  if (!l.lu()) return {};
  int records = 0;
  switch (formule) {
    case Formule::Loto649:
      records = LitTirages(tirages, l.contenu);
      break;
    case Formule::Loto549:
      records = draws::LitTirages549(tirages, rapports, l.contenu);
      break;
    case Formule::EuroMillions:
    case Formule::EuroDreams: {
      const draws::LectureTirages lu = draws::LitTiragesJeu(formule, tirages, rapports, l.contenu);
      if (!lu.refus.empty()) {
        // A file of an unknown layout is never written over: a later program may know it.
        gardeTirages.Endommage(lu.refus + " et il est laissé tel quel");
        return Resultat::Echec("Le fichier " + chemin.filename().string() + " n'est pas lu : " + lu.refus +
                               ". Il ne sera pas modifié.");
      }
      records = lu.enregistrements;
      break;
    }
  }
  // DernierTirage is the index of the last record read, so a file with no record gives -1.
  DernierTirage = records - 1;
  TiragesModifies = false;
  // Only whole records past the limit count: a file 3.5 records longer than the maximum leaves out
  // 3.
  tiragesIgnores = l.taille > maximum ? (l.taille - maximum) / format.taille : 0;
  // A record without a date ends the table; one before good draws hides them, and a save of the
  // table would drop them for good.
  const int lus = NombreTirages(tirages);
  // Draw lus + 1 is the dateless one: with four dated draws before it, the message names draw n° 5
  // and says that only the first 4 are read.
  if (const int caches = TiragesCaches(tirages, records); caches > 0) {
    const std::string pourquoi = "le tirage n° " + Milliers(lus + 1) + " n'a pas de date et " + Milliers(caches) +
                                 (caches == 1 ? " tirage le suit" : " tirages le suivent");
    gardeTirages.Endommage("il est endommagé (" + pourquoi + ") et il est laissé tel quel");
    const std::string lu = lus == 0   ? "Aucun tirage n'est lu"
                           : lus == 1 ? "Seul le premier tirage est lu"
                                      : "Seuls les " + Milliers(lus) + " premiers tirages sont lus";
    return Resultat::Echec("Le fichier " + chemin.filename().string() + " est endommagé : " + pourquoi + ". " + lu +
                           ", et le fichier ne sera pas modifié.");
  }
  if (tiragesIgnores == 0) return {};
  return Resultat::Echec("Le fichier " + chemin.filename().string() +
                         " contient plus de 8 000 tirages : les 8 000 premiers sont gardés, " +
                         Milliers(static_cast<int>(std::min<std::uintmax_t>(tiragesIgnores, INT32_MAX))) +
                         (tiragesIgnores == 1 ? " tirage est laissé de côté." : " tirages sont laissés de côté."));
}

Sauvegarde Loto::SauveTirages(const std::filesystem::path& repertoire) {
  const auto chemin = FichierDonnees(repertoire, regles().fichierTirages);
  if (!TiragesModifies) return Sauvegarde{chemin.filename().string(), Sauvegarde::Etat::Inchange, {}};
  std::string octets;
  switch (formule) {
    case Formule::Loto649:
      octets = OctetsTirages(tirages);
      break;
    case Formule::Loto549:
      octets = draws::OctetsTirages549(tirages, rapports);
      break;
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      octets = draws::OctetsTiragesJeu(formule, tirages, rapports);
      break;
  }
  Sauvegarde s = SauveDonnees(chemin, octets, gardeTirages);
  // Only an actual write clears the flag, so after a failed or refused save the table still counts
  // as changed and a later save tries again.
  if (s.etat == Sauvegarde::Etat::Ecrit) TiragesModifies = false;
  return s;
}

void Loto::RazTirages() {
  VideTirages(tirages);
  // Every slot gets an empty prize table again, keeping one entry per table slot.
  rapports.assign(kMaxTirages, draws::Rapports{});
  TiragesModifies = true;
}

Resultat Loto::ChargeIni(const std::filesystem::path& repertoire) {
  const auto chemin = FichierDonnees(repertoire, regles().fichierReglages);
  const Lecture l = LitDonneesEntieres(chemin, kTailleMaxReglages);
  gardeReglages.Note(l);
  // The assignment replaces the settings wholesale, so the formula shown is kept aside and
  // restored; a file not read parses as empty text, which gives the defaults.
  const Formule f = formule;
  reglages() = LitReglages(l.lu() ? l.contenu : std::string());
  formule = f;
  return l.illisible() ? Resultat::Echec(Illisible(chemin.filename().string(), l)) : Resultat();
}

Formule Loto::FormuleRetenue(const std::filesystem::path& repertoire) {
  const Lecture l = LitDonneesEntieres(FichierDonnees(repertoire, kFichierFormule), 64);
  std::string_view texte = l.lu() ? std::string_view(l.contenu) : std::string_view();
  // Only the first line counts, and at most 64 bytes are read; an unknown name falls back to 6/49.
  texte = texte.substr(0, texte.find_first_of("\r\n"));
  return FormuleNommee(texte).value_or(Formule::Loto649);
}

Sauvegarde Loto::SauveFormule(const std::filesystem::path& repertoire) {
  const auto chemin = FichierDonnees(repertoire, kFichierFormule);
  const std::string texte = std::string(regles().nom) + "\r\n";
  const Lecture l = LitDonneesEntieres(chemin, 64);
  // Nothing is written when no file exists and 6/49 is shown, or when the file already holds this
  // name and line end.
  if ((l.absent() && formule == Formule::Loto649) || (l.lu() && l.contenu == texte))
    return Sauvegarde{chemin.filename().string(), Sauvegarde::Etat::Inchange, {}};
  // The guard is noted only for an unreadable file, which then stays as it is.
  if (l.illisible()) gardeFormule.Note(l);
  return SauveDonnees(chemin, texte, gardeFormule);
}

Resultat Loto::ChangeFormule(Formule f, const std::filesystem::path& repertoire, std::vector<Sauvegarde>& sauvegardes) {
  // Both saves are recorded, but only the outcome of the draws decides whether the switch goes on.
  sauvegardes.push_back(SauveReglages(repertoire));
  sauvegardes.push_back(SauveTirages(repertoire));
  // Draws that could not be saved are not dropped: the formula shown stays, with them.
  if (!sauvegardes.back().ok())
    return Resultat::Echec(LeJeuEnTete(formule) + " reste affiché : ses tirages n'ont pas pu être enregistrés.");
  formule = f;
  VideTirages(tirages);
  rapports.assign(kMaxTirages, draws::Rapports{});
  // The table is emptied here because Charge leaves it as it is when the new formula has no draws
  // file.
  DernierTirage = -1;
  TiragesModifies = false;
  tiragesIgnores = 0;
  const Resultat reglages = ChargeIni(repertoire);
  const Resultat tirages = Charge(repertoire);
  if (reglages && tirages) return {};
  // The two reasons are joined by a line break only when both failed; with one failure, the other
  // reason is empty and adds nothing.
  return Resultat::Echec(reglages.raison() + (reglages || tirages ? "" : "\n") + tirages.raison());
}

Sauvegarde Loto::SauveReglages(const std::filesystem::path& repertoire) const {
  return SauveDonneesEntieres(FichierDonnees(repertoire, regles().fichierReglages), TexteReglages(*this), gardeReglages,
                              kTailleMaxReglages);
}

void Loto::LectureSeule() {
  for (GardeFichier* garde : {&gardeTirages, &gardeReglages, &gardeFormule, &blocNotes.garde, &journal.garde})
    garde->LectureSeule();
}

std::vector<Sauvegarde> Loto::SauveTout(const std::filesystem::path& repertoire) {
  std::vector<Sauvegarde> resultats;
  resultats.push_back(blocNotes.Sauve(repertoire));
  resultats.push_back(SauveReglages(repertoire));
  resultats.push_back(SauveTirages(repertoire));
  resultats.push_back(journal.Sauve(repertoire, kFichierBudget));
  resultats.push_back(SauveFormule(repertoire));
  return resultats;
}

std::vector<Sauvegarde> Loto::SauveFinDeSession(const std::filesystem::path& repertoire) {
  std::vector<Sauvegarde> resultats = SauveTout(repertoire);
  if (JeuModifie && games::NombreGrilles(Jeu) > 0) {
    // The name is joined directly, not looked up by case, and a fresh guard is used; it turns
    // read-only only when the draws guard is, which LectureSeule sets together with every other
    // guard.
    const auto chemin = repertoire / (std::string(kJeuFinDeSeance) + regles().extensionJeu);
    GardeFichier garde;
    if (gardeTirages.EnLectureSeule()) garde.LectureSeule();
    resultats.push_back(SauveDonnees(chemin, OctetsJeu(Jeu, formule), garde));
  }
  return resultats;
}

std::vector<std::string> MessagesSauvegarde(const std::vector<Sauvegarde>& resultats) {
  std::vector<std::string> lignes;
  for (const auto& s : resultats) {
    // Unchanged and written files give no line; a failure and a refused write get different
    // wording.
    if (s.etat == Sauvegarde::Etat::Echec)
      lignes.push_back(s.fichier + " n'a pas pu être enregistré : " + s.raison + ".");
    else if (s.etat == Sauvegarde::Etat::Protege)
      lignes.push_back(s.fichier + " n'a pas été enregistré : " + s.raison + ".");
  }
  return lignes;
}

}  // namespace ryx

/*
 * Builds each game's shipped operator files into the program and imports them into a game's draws.
 * `FichiersHistorique` gives the embedded texts of a game in a fixed order, and `ChargeHistorique`
 * runs each through the official import while adding up the counts. `Resume` loads them into a
 * fresh game to give the count and date span that `QuestionHistorique` quotes. A line-per-game
 * refusal file in the data folder records the games whose history the player declined, so
 * `ProposeHistorique` stops offering them.
 */
#include "core/draws/Historique.hpp"

#include <algorithm>
#include <memory>

#include "core/draws/Champ.hpp"
#include "core/draws/TiragesJeu.hpp"
#include "core/fichiers/DonneesEntieres.hpp"
#include "core/fichiers/Fichiers.hpp"

// The operator's files, built into the program as they are (RYX_HISTORIQUE is the folder of
// resources/historique): each between a start and an end symbol of the read-only data.
#define RYX_FICHIER_LIVRE(symbole, fichier)                                                                \
  asm(".section .rodata\n.balign 16\n" #symbole ":\n.incbin \"" RYX_HISTORIQUE "/" fichier "\"\n" #symbole \
      "_fin:\n.byte 0\n.previous\n");                                                                      \
  extern "C" const char symbole[];                                                                         \
  extern "C" const char symbole##_fin[];

// Each use defines two symbols, NAME and NAME_fin. Their names are the ones `FichiersHistorique`
// pairs up below.
RYX_FICHIER_LIVRE(ryx_historique_649, "fdj-loto-197605.csv")
RYX_FICHIER_LIVRE(ryx_historique_549_2008, "fdj-nouveau-loto-200810.csv")
RYX_FICHIER_LIVRE(ryx_historique_549_2017, "fdj-loto-201703.csv")
RYX_FICHIER_LIVRE(ryx_historique_549_201902, "fdj-loto-201902.csv")
RYX_FICHIER_LIVRE(ryx_historique_549_2019, "fdj-loto-201911.csv")
RYX_FICHIER_LIVRE(ryx_historique_549_2026, "fdj-loto-201911-2026.csv")
RYX_FICHIER_LIVRE(ryx_historique_em_2004, "fdj-euromillions-200402.csv")
RYX_FICHIER_LIVRE(ryx_historique_em_2011, "fdj-euromillions-201105.csv")
RYX_FICHIER_LIVRE(ryx_historique_em_2014, "fdj-euromillions-201402.csv")
RYX_FICHIER_LIVRE(ryx_historique_em_2016, "fdj-euromillions-201609.csv")
RYX_FICHIER_LIVRE(ryx_historique_em_2019, "fdj-euromillions-201902.csv")
RYX_FICHIER_LIVRE(ryx_historique_em_2020, "fdj-euromillions-202002.csv")
RYX_FICHIER_LIVRE(ryx_historique_ed_2023, "fdj-eurodreams-202311.csv")

namespace ryx::draws {

namespace {

// The end symbol sits before the added zero byte, so the view holds exactly the file's bytes and
// not that terminator.
std::string_view Entre(const char* debut, const char* fin) {
  return {debut, static_cast<std::size_t>(fin - debut)};
}

}  // namespace

// Files are returned in the order listed, and `ChargeHistorique` imports them in that order.
std::vector<std::string_view> FichiersHistorique(Formule f) {
  switch (f) {
    case Formule::Loto649:
      return {Entre(ryx_historique_649, ryx_historique_649_fin)};
    case Formule::Loto549:
      return {Entre(ryx_historique_549_2008, ryx_historique_549_2008_fin),
              Entre(ryx_historique_549_2017, ryx_historique_549_2017_fin),
              Entre(ryx_historique_549_201902, ryx_historique_549_201902_fin),
              Entre(ryx_historique_549_2019, ryx_historique_549_2019_fin),
              Entre(ryx_historique_549_2026, ryx_historique_549_2026_fin)};
    case Formule::EuroMillions:
      return {Entre(ryx_historique_em_2004, ryx_historique_em_2004_fin),
              Entre(ryx_historique_em_2011, ryx_historique_em_2011_fin),
              Entre(ryx_historique_em_2014, ryx_historique_em_2014_fin),
              Entre(ryx_historique_em_2016, ryx_historique_em_2016_fin),
              Entre(ryx_historique_em_2019, ryx_historique_em_2019_fin),
              Entre(ryx_historique_em_2020, ryx_historique_em_2020_fin)};
    case Formule::EuroDreams:
      return {Entre(ryx_historique_ed_2023, ryx_historique_ed_2023_fin)};
  }
  return {};  // not reached: every game is named above
}

// A file that does not read ends the loop, and the result becomes that file's result alone,
// dropping the counts of the files before it. Otherwise counts add up, and `dernierTirage` is the
// last file's.
ResultatImport ChargeHistorique(Loto& loto, std::int32_t aujourdhui) {
  // The history is no import of the player's: the kind of file the import dialog opens on stays.
  const std::int32_t filtre = loto.FiltreImport;
  ResultatImport total;
  for (std::string_view octets : FichiersHistorique(loto.formule)) {
    const ResultatImport r = ImporteOctets(loto, TypeImport::Officiel, octets, aujourdhui);
    if (!r.lu) {
      total = r;
      break;
    }
    total.lu = true;
    total.ajoutes += r.ajoutes;
    total.rejetes += r.rejetes;
    total.datesInexistantes += r.datesInexistantes;
    total.datesFutures += r.datesFutures;
    total.modifie = total.modifie || r.modifie;
    total.dernierTirage = r.dernierTirage;
  }
  // `FiltreImport` is restored even when a file failed.
  loto.FiltreImport = filtre;
  return total;
}

// The game is built apart, so the summary leaves no game the player has open changed.
ResumeHistorique Resume(Formule f) {
  auto loto = std::make_unique<Loto>();
  loto->formule = f;
  ChargeHistorique(*loto);
  ResumeHistorique r;
  r.tirages = NombreTirages(loto->tirages);
  if (r.tirages > 0) {
    r.premier = loto->tirages[0].date;
    // Draws sit in date order here, so with three draws `premier` is `tirages[0]` and `dernier` is
    // `tirages[2]`.
    r.dernier = loto->tirages[static_cast<std::size_t>(r.tirages - 1)].date;
  }
  return r;
}

// The counts and dates come from a full load through `Resume`, so each call imports the whole
// shipped history once.
std::string QuestionHistorique(Formule f) {
  const ResumeHistorique r = Resume(f);
  std::string q = "Charger l'historique officiel " + DuJeu(f) + " (" + Milliers(r.tirages) + " tirages, du " +
                  DateTexte(r.premier) + " au " + DateTexte(r.dernier) + ") ?";
  // A game still drawn goes on after its shipped history.
  if (ReglesDe(f).derniereDate == 0)
    q += "\n\nL'historique livré s'arrête au " + DateTexte(r.dernier) +
         " : les tirages suivants viennent de la Française des jeux par Tirages > Mettre à jour les tirages.";
  return q;
}

// French takes the singular for 0 and 1, so 0 gives "0 tirage chargé". With no draw, the date
// after "jusqu'au" is empty.
std::string MessageHistorique(const Loto& loto, const ResultatImport& r) {
  if (!r.lu) return r.message;
  const int n = NombreTirages(loto.tirages);
  const std::string dernier = n > 0 ? DateTexte(loto.tirages[static_cast<std::size_t>(n - 1)].date) : std::string();
  return Milliers(r.ajoutes) + (r.ajoutes <= 1 ? " tirage chargé" : " tirages chargés") + ", jusqu'au " + dernier + ".";
}

// Only whether the draws file is absent counts; its content is not used here.
bool FichierTiragesPresent(const std::filesystem::path& repertoire, Formule f) {
  return !LitDonnees(FichierDonnees(repertoire, ReglesDe(f).fichierTirages), 0).absent();
}

namespace {

// The refusal file is read with the limit 256. An unreadable or missing file counts as an empty
// list.
std::string Refuses(const std::filesystem::path& repertoire) {
  const Lecture l = LitDonneesEntieres(FichierDonnees(repertoire, kFichierHistoriqueRefuse), 256);
  return l.lu() ? l.contenu : std::string();
}

// A name matches only as a whole line once blanks are trimmed, so "Loto" does not match a line
// "Loto 5/49".
bool Contient(std::string_view texte, std::string_view nom) {
  LecteurLignes lecteur(texte);
  std::string_view ligne;
  while (lecteur.Suivante(ligne))
    if (Rogne(ligne) == nom) return true;
  return false;
}

}  // namespace

// The offer needs both conditions: no draws file for the game yet, and the game not in the refusal
// list.
bool ProposeHistorique(const std::filesystem::path& repertoire, Formule f) {
  return !FichierTiragesPresent(repertoire, f) && !Contient(Refuses(repertoire), ReglesDe(f).nom);
}

// A game already listed is not written again, and the default `Resultat` comes back. Otherwise its
// name goes at the end with CR LF, matching the line reading of `Contient`.
Resultat RefuseHistorique(const std::filesystem::path& repertoire, Formule f) {
  std::string texte = Refuses(repertoire);
  if (Contient(texte, ReglesDe(f).nom)) return {};
  texte += std::string(ReglesDe(f).nom) + "\r\n";
  return EcritFichier(FichierDonnees(repertoire, kFichierHistoriqueRefuse), texte);
}

}  // namespace ryx::draws

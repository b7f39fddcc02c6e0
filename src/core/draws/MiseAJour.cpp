#include "core/draws/MiseAJour.hpp"

#include <algorithm>
#include <vector>

#include "core/draws/Champ.hpp"
#include "core/draws/FichierOfficiel.hpp"
#include "core/draws/FichierOfficielJeu.hpp"
#include "core/draws/TTirage.hpp"
#include "core/draws/Tirages.hpp"
#include "core/fichiers/Fichiers.hpp"

namespace ryx::draws {

namespace fs = std::filesystem;

static_assert(kTailleImportMax == 16u << 20, "kArchiveTropGrosse names the import limit");

namespace {

/// The addresses file is a few lines; a larger one is not the program's.
constexpr std::size_t kTailleMaxSources = 64u << 10;

char Minuscule(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool CommencePar(std::string_view texte, std::string_view debut) {
  return texte.size() >= debut.size() && std::equal(debut.begin(), debut.end(), texte.begin(),
                                                    [](char a, char b) { return Minuscule(a) == Minuscule(b); });
}

// One line of the addresses file: the game's name and its address, trimmed.
struct LigneSource {
  std::string_view nom, adresse;
};

std::optional<LigneSource> LitLigneSource(std::string_view ligne) {
  const std::size_t egal = ligne.find('=');
  if (egal == std::string_view::npos) return std::nullopt;
  return LigneSource{Rogne(ligne.substr(0, egal)), Rogne(ligne.substr(egal + 1))};
}

// The lines of the addresses file, CR LF or LF alike; nothing when the file is missing or
// cannot be read.
std::optional<std::string> LitSources(const fs::path& repertoire, bool& illisible) {
  const Lecture l = LitDonnees(FichierDonnees(repertoire, kFichierSources), kTailleMaxSources);
  illisible = l.illisible() || (l.lu() && l.taille > kTailleMaxSources);
  if (!l.lu() || illisible) return std::nullopt;
  return l.contenu;
}

// Whether a game has no more draws to fetch: the 6/49 ended in 2008.
bool PlusTire(const Regles& r) {
  return r.derniereDate != 0 || r.archive.empty();
}

// The first line of a text, without its line end.
std::string_view PremiereLigne(std::string_view texte) {
  LecteurLignes lecteur(texte);
  std::string_view ligne;
  lecteur.Suivante(ligne);
  return ligne;
}

// Whether bytes that are not a zip look like a web page (a portal, a "moved" page, an error page
// served with status 200).
bool PageWeb(std::string_view octets) {
  std::string debut;
  for (char c : octets.substr(0, 1024)) debut.push_back(Minuscule(c));
  for (const char* balise : {"<!doctype html", "<html", "<head", "<body", "<title"})
    if (debut.find(balise) != std::string::npos) return true;
  return false;
}

// The columns a reader of the game needs, in the order it looks for them: the date, then each
// ball of the game's current era.
std::vector<std::string> ColonnesNecessaires(const Regles& r) {
  std::vector<std::string> colonnes{"date_de_tirage"};
  const Ere& ere = EreCourante(r);
  for (const Boules* pool : {&ere.numeros, &ere.second})
    for (int i = 0; i < pool->tires; ++i) colonnes.push_back(ColonneFdj(*pool, i));
  return colonnes;
}

ResultatMiseAJour Refus(const Loto& loto, std::string message) {
  ResultatMiseAJour r;
  r.import.dernierTirage = loto.DernierTirage;
  r.message = std::move(message);
  return r;
}

// Why the csv of an archive cannot be the history of game `f`; nothing when it can.
std::optional<std::string> RefusEntete(Formule f, std::string_view csv) {
  const std::string_view entete = PremiereLigne(csv);
  const auto jeu = JeuDeLEntete(entete);
  if (jeu && *jeu != f)
    return "Cette archive est celle " + DuJeu(*jeu) + " : ce n'est pas un fichier " + DuJeu(f) + ".";
  const std::vector<std::string_view> noms = NomsColonnes(entete);
  const std::vector<std::string> colonnes = ColonnesNecessaires(ReglesDe(f));
  const auto absente =
      std::ranges::find_if(colonnes, [&](const std::string& c) { return Colonne(noms, c) == kColonneAbsente; });
  if (absente == colonnes.end()) return std::nullopt;
  // A header that names none of the game's columns is no history of the operator at all.
  if (!jeu && std::ranges::all_of(colonnes, [&](const std::string& c) { return Colonne(noms, c) == kColonneAbsente; }))
    return kArchivePasFdj;
  return "Le fichier de la FDJ a changé de forme : colonne " + *absente + " introuvable";
}

}  // namespace

std::int32_t DateDernierTirage(const Loto& loto) {
  std::int32_t dernier = 0;
  for (int i = 0; i < NombreTirages(loto.tirages); ++i)
    dernier = std::max(dernier, loto.tirages[static_cast<std::size_t>(i)].date);
  return dernier;
}

bool AdresseValide(std::string_view adresse) {
  std::size_t debut = 0;
  if (CommencePar(adresse, "http://"))
    debut = 7;
  else if (CommencePar(adresse, "https://"))
    debut = 8;
  else
    return false;
  return adresse.size() > debut && std::ranges::none_of(adresse, [](char c) {
           const auto u = static_cast<unsigned char>(c);
           return u <= 0x20 || u == 0x7F;
         });
}

std::string AdresseMiseAJour(const fs::path& repertoire, Formule f) {
  const Regles& r = ReglesDe(f);
  if (PlusTire(r)) return {};
  std::string adresse(r.archive);
  bool illisible = false;
  const auto sources = LitSources(repertoire, illisible);
  if (!sources) return adresse;
  LecteurLignes lecteur(*sources);
  std::string_view ligne;
  // The last valid line of the game wins.
  while (lecteur.Suivante(ligne))
    if (const auto l = LitLigneSource(ligne); l && l->nom == r.nom && AdresseValide(l->adresse))
      adresse = std::string(l->adresse);
  return adresse;
}

Resultat EcritAdresseMiseAJour(const fs::path& repertoire, Formule f, const std::string& tapee) {
  const Regles& r = ReglesDe(f);
  const std::string adresse(Rogne(tapee));  // as the player typed or pasted it
  if (PlusTire(r) && !adresse.empty())
    return Resultat::Echec(LeJeuEnTete(f) + " n'est plus tiré : il n'a pas d'adresse de mise à jour.");
  if (!adresse.empty() && !AdresseValide(adresse))
    return Resultat::Echec("L'adresse doit commencer par http:// ou https:// : « " + adresse + " ».");
  bool illisible = false;
  const auto sources = LitSources(repertoire, illisible);
  const fs::path chemin = FichierDonnees(repertoire, kFichierSources);
  if (illisible) return Resultat::Echec(chemin.filename().string() + " ne se lit pas : il n'est pas remplacé.");
  // The other games' lines stay as they are; the game's own default needs no line.
  std::string contenu;
  if (sources) {
    LecteurLignes lecteur(*sources);
    std::string_view ligne;
    while (lecteur.Suivante(ligne)) {
      const auto l = LitLigneSource(ligne);
      if ((l && l->nom == r.nom) || Rogne(ligne).empty()) continue;
      contenu.append(ligne).append("\r\n");
    }
  }
  if (!adresse.empty() && adresse != r.archive) contenu += std::string(r.nom) + "=" + adresse + "\r\n";
  if (!sources && contenu.empty()) return {};  // nothing to keep, and no file to change
  return EcritFichier(chemin, contenu);
}

ResultatMiseAJour ImporteArchive(Loto& loto, std::string_view octets, std::int32_t aujourdhui) {
  if (!EstZip(octets)) return Refus(loto, PageWeb(octets) ? kPageWeb : kPasArchiveZip);
  const auto nombreCsv = NombreCsvDuZip(octets);
  if (!nombreCsv) return Refus(loto, kArchiveIllisible);
  if (*nombreCsv == 0) return Refus(loto, kArchiveSansCsv);
  if (*nombreCsv > 1) return Refus(loto, kArchivePlusieursCsv);
  std::string csv;
  switch (CsvDuZip(octets, csv)) {
    case EtatZip::Ok:
      break;
    case EtatZip::Illisible:
      return Refus(loto, kArchiveIllisible);
    case EtatZip::SansCsv:
      return Refus(loto, kArchiveSansCsv);
    case EtatZip::TropGros:
      return Refus(loto, kArchiveTropGrosse);
  }
  if (auto refus = RefusEntete(loto.formule, csv)) return Refus(loto, std::move(*refus));

  // On a copy: the table changes only once the whole import went through.
  Loto copie = loto;
  ResultatMiseAJour r;
  r.import = ImporteOctets(copie, TypeImport::Officiel, csv, aujourdhui);
  if (!r.import.lu) return Refus(loto, r.import.message);
  copie.FiltreImport = loto.FiltreImport;  // the import dialog's kind is the player's own
  loto = std::move(copie);
  r.ok = true;
  r.message = MessageMiseAJour(loto, r.import);
  if (!r.import.message.empty()) r.message += "\n" + r.import.message;
  return r;
}

ResultatMiseAJour MetAJour(Loto& loto, const std::string& adresse, const reseau::Progression& progression,
                           std::int32_t aujourdhui) {
  const Regles& regles = loto.regles();
  if (adresse.empty()) {
    if (regles.derniereDate != 0)
      return Refus(loto, LeJeuEnTete(loto.formule) + " n'est plus tiré depuis le " + DateTexte(regles.derniereDate) +
                             " : tous ses tirages sont connus, il n'y a rien à mettre à jour.");
    return Refus(loto, "Aucune adresse de mise à jour n'est donnée pour " + LeJeu(loto.formule) + ".");
  }
  const reseau::Telechargement t = reseau::Telecharge(adresse, progression);
  if (t.annule) {
    ResultatMiseAJour r = Refus(loto, kMiseAJourAnnulee);
    r.annule = true;
    return r;
  }
  if (!t.ok) return Refus(loto, t.erreur);
  return ImporteArchive(loto, t.octets, aujourdhui);
}

std::string MessageMiseAJour(const Loto& loto, const ResultatImport& r) {
  const std::int32_t dernier = DateDernierTirage(loto);
  if (r.ajoutes == 0)
    return dernier == 0 ? "Déjà à jour (aucun tirage)" : "Déjà à jour (dernier tirage le " + DateTexte(dernier) + ")";
  const std::string fin = dernier == 0 ? std::string() : ", dernier le " + DateTexte(dernier);
  if (r.ajoutes == 1) return "1 nouveau tirage" + fin;
  return Milliers(r.ajoutes) + " nouveaux tirages" + fin;
}

}  // namespace ryx::draws

#include "core/draws/Importer.hpp"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "core/app/Reglages.hpp"
#include "core/draws/Champ.hpp"
#include "core/draws/FichierOfficiel.hpp"
#include "core/draws/FichierOfficiel549.hpp"
#include "core/draws/FichierOfficielJeu.hpp"
#include "core/draws/TiragesJeu.hpp"
#include "core/fichiers/Fichiers.hpp"

namespace ryx::draws {

namespace fs = std::filesystem;

namespace {

// A line dropped for its date: counted with the others dropped, and with those of its reason.
bool RefuseDate(ResultatImport& r, int& lignes, std::int32_t& premiere, std::int32_t date) {
  if (lignes++ == 0) premiere = date;
  ++r.rejetes;
  return true;
}

// Appends draws after the last one held, under the rules every kind shares: nothing older
// than the last draw, at most the formula's draws a date (two under 6/49, one under 5/49),
// good numbers, no slot past the table. A file holding what the table holds already (the same
// history imported again) adds only what comes after: a draw is known by its date and its
// place that date, the first or the second draw, so the lines of the table's last date that
// the table has already are skipped.
class Ajouteur {
 public:
  Ajouteur(Tirages& table, ResultatImport& r, std::int32_t aujourdhui, int parDate = 2,
           std::vector<Rapports>* rapports = nullptr)
      : table_(table), r_(r), aujourdhui_(aujourdhui), parDate_(parDate), rapports_(rapports) {
    r_.dernierTirage = NombreTirages(table) - 1;
    if (r_.dernierTirage < 0) return;
    derniereDate_ = Slot(r_.dernierTirage).date;
    for (std::int32_t i = r_.dernierTirage; i >= 0 && Slot(i).date == derniereDate_; --i) ++tenus_;
  }

  /// False when the table is full and the import must end.
  bool Ajoute(std::int32_t date, const std::optional<Numeros7>& numeros, const Rapports& rapports = {}) {
    std::int32_t& d = r_.dernierTirage;
    if (d >= 0 && date < Slot(d).date) return true;
    // The lines of that date count in file order, bad ones too: the first stands for the
    // table's first draw that date, the second for its second.
    if (date == derniereDate_ && lus_++ < tenus_) return true;
    if (DejaTenus(date)) return true;
    if (!DateValide(date)) return Refuse(r_.datesInexistantes, r_.premiereInexistante, date);
    if (date > aujourdhui_) return Refuse(r_.datesFutures, r_.premiereFuture, date);
    if (!numeros) {
      ++r_.rejetes;
      return true;
    }
    if (d + 1 >= static_cast<std::int32_t>(table_.size())) {
      r_.plein = true;
      return false;
    }
    ++d;
    Slot(d).date = date;
    Slot(d).n = *numeros;
    if (rapports_) (*rapports_)[static_cast<std::size_t>(d)] = rapports;
    ++r_.ajoutes;
    return true;
  }

 private:
  TTirage& Slot(std::int32_t i) { return table_[static_cast<std::size_t>(i)]; }

  bool Refuse(int& lignes, std::int32_t& premiere, std::int32_t date) { return RefuseDate(r_, lignes, premiere, date); }

  // The table's last draws already hold every draw of that date the formula has.
  bool DejaTenus(std::int32_t date) {
    int tenus = 0;
    for (std::int32_t i = r_.dernierTirage; i >= 0 && tenus < parDate_ && Slot(i).date == date; --i) ++tenus;
    return tenus >= parDate_;
  }

  Tirages& table_;
  ResultatImport& r_;
  std::int32_t aujourdhui_;
  int parDate_;
  std::vector<Rapports>* rapports_;
  std::int32_t derniereDate_ = 0;  // the table's last date before the import (0: an empty table)
  int tenus_ = 0;                  // the draws the table held that date
  int lus_ = 0;                    // the file's lines of that date read so far
};

// The draws of an operator's history: each draw the table lacks goes in at its place in date
// order, whatever the order of the file and of the imports. A draw is known by its date and its
// place that date (the first or the second draw of a 6/49 date): the file's lines of a date count
// in file order, bad ones too, and the first ones stand for the draws the table holds that date.
class Inserteur {
 public:
  Inserteur(Loto& loto, ResultatImport& r, std::int32_t aujourdhui)
      : loto_(loto), r_(r), aujourdhui_(aujourdhui), n_(NombreTirages(loto.tirages)) {
    for (int i = 0; i < n_; ++i) ++tenus_[loto.tirages[static_cast<std::size_t>(i)].date];
    r_.dernierTirage = n_ - 1;
  }

  /// False when the table is full and the import must end.
  bool Ajoute(std::int32_t date, const std::optional<Numeros7>& boules, const Rapports& rapports = {}) {
    int& tenus = tenus_[date];
    if (lus_[date]++ < tenus || tenus >= loto_.regles().tiragesParDate) return true;
    if (!DateValide(date)) return Refuse(r_.datesInexistantes, r_.premiereInexistante, date);
    if (date > aujourdhui_) return Refuse(r_.datesFutures, r_.premiereFuture, date);
    if (!boules || date < loto_.regles().premiereDate) {
      ++r_.rejetes;
      return true;
    }
    if (n_ >= static_cast<int>(loto_.tirages.size())) {
      r_.plein = true;
      return false;
    }
    TTirage& t = loto_.tirages[static_cast<std::size_t>(n_)];
    t.date = date;
    t.n = *boules;
    t.reserve = 0;
    loto_.rapports[static_cast<std::size_t>(n_)] = rapports;
    ++n_;
    ++tenus;
    ++r_.ajoutes;
    return true;
  }

  /// Puts the table back in date order, the draws added after those the table held that date;
  /// a table that got nothing stays as it is.
  void Range() {
    if (r_.ajoutes == 0) return;
    std::vector<std::pair<TTirage, Rapports>> tirages;
    tirages.reserve(static_cast<std::size_t>(n_));
    for (std::size_t i = 0; i < static_cast<std::size_t>(n_); ++i)
      tirages.emplace_back(loto_.tirages[i], loto_.rapports[i]);
    std::ranges::stable_sort(tirages, {}, [](const auto& p) { return p.first.date; });
    for (std::size_t i = 0; i < tirages.size(); ++i) std::tie(loto_.tirages[i], loto_.rapports[i]) = tirages[i];
    r_.dernierTirage = n_ - 1;
  }

 private:
  bool Refuse(int& lignes, std::int32_t& premiere, std::int32_t date) { return RefuseDate(r_, lignes, premiere, date); }

  Loto& loto_;
  ResultatImport& r_;
  std::int32_t aujourdhui_;
  int n_;
  std::map<std::int32_t, int> tenus_;  // the table's draws of each date
  std::map<std::int32_t, int> lus_;    // the file's lines of each date read so far
};

// Kinds 1 and 2: every line (after the header of kind 2) is a draw line: the date and seven
// numbers under 6/49, the date, five numbers and the N° Chance under 5/49 (whose draws start on
// its first date).
template <class Ajout>
void ImporteLignes(Ajout& ajouteur, LecteurLignes& lecteur, TypeImport type, Formule f) {
  std::string_view ligne;
  std::string tampon;
  while (lecteur.Suivante(ligne)) {
    std::string_view reste = ligne;
    if (type == TypeImport::Fdj) {
      // The first eight characters go, then the two after the date.
      if (ligne.size() < 9) continue;
      const std::string_view t = Rogne(ligne.substr(8, kLongueurLigneMax));
      tampon.assign(t.substr(0, 8));
      if (t.size() > 10) tampon.append(t.substr(10));
      reste = tampon;
    }
    const auto date = ConvertitEntier(Champ(reste));
    if (!date) continue;
    if (*date < 1900) return;  // the end of the draws
    std::array<std::string_view, 7> champs;
    for (auto& c : champs) c = Champ(reste);
    std::optional<Numeros7> numeros;
    switch (f) {
      case Formule::Loto649:
        numeros = NumerosTirage(champs);
        break;
      case Formule::Loto549:
        if (*date >= ReglesDe(f).premiereDate)
          numeros = NumerosTirage549({champs[0], champs[1], champs[2], champs[3], champs[4], champs[5]});
        break;
      case Formule::EuroMillions:
      case Formule::EuroDreams:
        return;  // their own lines have a reader of their own
    }
    if (!ajouteur.Ajoute(*date, numeros)) return;
  }
}

ResultatImport Refus(const Loto& loto, std::string message) {
  ResultatImport r;
  r.dernierTirage = NombreTirages(loto.tirages) - 1;
  r.message = std::move(message);
  return r;
}

// Reads an import file whole; the reason it cannot be, or nothing. Only a plain file is read (a
// device or a pipe would never end), and no more of it than an import takes.
std::optional<std::string> LitImport(const fs::path& fichier, std::string& contenu) {
  Lecture l = LitDonnees(fichier, kTailleImportMax);
  if (l.absent()) return "Le fichier " + fichier.string() + " n'existe pas.";
  if (l.illisible()) return std::string(kErreurLecture) + " : " + l.erreur;
  if (l.taille > kTailleImportMax) return kFichierTropGros;
  contenu = std::move(l.contenu);
  return std::nullopt;
}

// The csv of a kind-3 file, taken out of its zip when it is one; nullptr or why it cannot be.
const char* CsvOfficiel(std::string_view octets, std::string& csv, std::string_view& texte) {
  texte = octets;
  if (!EstZip(octets)) return nullptr;
  switch (CsvDuZip(octets, csv)) {
    case EtatZip::Ok:
      texte = csv;
      return nullptr;
    case EtatZip::SansCsv:
      return kZipSansCsv;
    case EtatZip::TropGros:
      return kFichierTropGros;
    case EtatZip::Illisible:
      break;
  }
  return kErreurLecture;
}

}  // namespace

TypeImport TypeDepuisFiltre(std::int32_t filtre) {
  return (filtre >= 1 && filtre <= 3) ? static_cast<TypeImport>(filtre) : TypeImport::Csv;
}

std::string MessageLignesRejetees(int lignes, Formule f) {
  const bool une = lignes == 1;
  const std::string debut = une ? "1 ligne ignorée : " : Milliers(lignes) + " lignes ignorées : ";
  const Regles& r = ReglesDe(f);
  switch (f) {
    case Formule::Loto549:
      if (une)
        return "1 ligne ignorée : un de ses cinq numéros manque, sort de 1 à 49 ou se répète, ou son numéro chance "
               "manque ou sort de 1 à 10.";
      return debut + "un de leurs cinq numéros manque, sort de 1 à 49 ou se répète, ou leur numéro chance manque " +
             "ou sort de 1 à 10.";
    case Formule::Loto649:
      return debut + (une ? "un de ses" : "un de leurs") + " sept numéros manque, sort de 1 à 49 ou se répète.";
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      return debut + (une ? "un de ses numéros" : "un de leurs numéros") +
             " manque, sort des bornes de son tirage ou se répète, ou " + (une ? "sa" : "leur") +
             " date précède le premier tirage " + DuJeu(f) + " (" + DateTexte(r.premiereDate) + ").";
  }
  return debut;  // not reached: every game is named above
}

std::string MessageDatesRejetees(int lignes, DateRefusee pourquoi, std::int32_t premiere) {
  const char* const raison = pourquoi == DateRefusee::Future ? "vient après aujourd'hui" : "n'existe pas";
  if (lignes == 1) return "1 ligne ignorée : sa date, " + DateLue(premiere) + ", " + raison + ".";
  return Milliers(lignes) + " lignes ignorées : leur date " + raison + " (la première : " + DateLue(premiere) + ").";
}

TypeImport TypeLu(TypeImport choisi, std::string_view octets) {
  if (choisi == TypeImport::Officiel) return choisi;
  if (EstZip(octets)) return TypeImport::Officiel;
  LecteurLignes lecteur(octets);
  std::string_view entete;
  lecteur.Suivante(entete);
  // An old-format file keeps its own kind, even if its header were to name the same columns.
  if (choisi == TypeImport::Fdj && entete.find("BOULE") != std::string_view::npos) return choisi;
  return EnteteOfficielle(entete) == EtatOfficiel::PasFdj ? choisi : TypeImport::Officiel;
}

std::string TiragesImportes(int n) {
  return Milliers(n) + (n <= 1 ? " tirage importé." : " tirages importés.");
}

std::string MessageImport(const ResultatImport& r) {
  if (!r.lu) return r.message;
  std::string m;
  if (r.ajoutes == 0)
    m = r.dernierTirage < 0
            ? "Aucun tirage importé : le fichier n'en contient aucun."
            : "Aucun tirage importé : le fichier n'a aucun tirage plus récent que le dernier de la table.";
  else
    m = TiragesImportes(r.ajoutes);
  if (!r.message.empty()) m += "\n" + r.message;
  return m;
}

namespace {

// The Loto of a file of the program's own lines, told by its first draw line: eight fields
// (the date and seven numbers) are a 6/49 draw; seven fields whose last is a N° Chance and whose
// date is one of today's Loto, a 5/49 draw. Nothing for any other line.
std::optional<Formule> FormuleDesLignes(std::string_view texte) {
  LecteurLignes lecteur(texte);
  std::string_view ligne;
  while (lecteur.Suivante(ligne)) {
    std::vector<std::string_view> champs;
    for (std::string_view reste = ligne; !reste.empty() || champs.empty();) champs.push_back(Champ(reste));
    while (!champs.empty() && champs.back().empty()) champs.pop_back();
    const auto date = champs.empty() ? std::nullopt : ConvertitEntier(champs[0]);
    if (!date) continue;
    if (champs.size() == 8) return Formule::Loto649;
    const auto chance = champs.size() == 7 ? ConvertitEntier(champs[6]) : std::nullopt;
    if (chance && *chance >= 1 && *chance <= ReglesDe(Formule::Loto549).chanceMax &&
        *date >= ReglesDe(Formule::Loto549).premiereDate)
      return Formule::Loto549;
    return std::nullopt;
  }
  return std::nullopt;
}

// The end of an import that read its file: the table's last draw and whether it changed, and
// what the player is told beyond the count.
ResultatImport& Conclut(Loto& loto, ResultatImport& r) {
  loto.DernierTirage = r.dernierTirage;
  r.modifie = r.ajoutes > 0;
  if (r.modifie) loto.TiragesModifies = true;
  if (r.reconnu) r.message = kOfficielReconnu;
  if (r.plein) r.message += (r.message.empty() ? "" : "\n") + std::string(kTablePleine);
  auto ajoute = [&r](const std::string& ligne) { r.message += (r.message.empty() ? "" : "\n") + ligne; };
  if (const int numeros = r.rejetes - r.datesInexistantes - r.datesFutures; numeros > 0)
    ajoute(MessageLignesRejetees(numeros, loto.formule));
  if (r.datesInexistantes > 0)
    ajoute(MessageDatesRejetees(r.datesInexistantes, DateRefusee::Inexistante, r.premiereInexistante));
  if (r.datesFutures > 0) ajoute(MessageDatesRejetees(r.datesFutures, DateRefusee::Future, r.premiereFuture));
  return r;
}

// The refusal of a history of the other Loto, which the window offers to show.
ResultatImport RefusAutreFormule(const Loto& loto, Formule autre, std::string message) {
  ResultatImport r = Refus(loto, std::move(message));
  r.autreFormule = autre;
  return r;
}

// The draws of an operator's 5/49 history, oldest first, each with its prize table.
void ImporteOfficiel549(Inserteur& inserteur, std::string_view texte) {
  std::vector<LigneOfficielle549> lignes;
  LitFichierOfficiel549(texte, lignes);
  for (const LigneOfficielle549& l : lignes) {
    std::optional<Numeros7> numeros;
    if (l.numeros) {
      numeros = Numeros7{};
      std::copy(l.numeros->begin(), l.numeros->end(), numeros->begin());
      (*numeros)[kPlaceChance] = l.chance;
    }
    if (!inserteur.Ajoute(l.date, numeros, l.rapports)) return;
  }
}

// The 5/49 import: the program's own lines (date, five numbers, N° Chance) or the operator's
// history files of this formula; a 6/49 history is refused, naming its formula.
ResultatImport Importe549(Loto& loto, TypeImport choisi, std::string_view octets, std::int32_t aujourdhui) {
  const Regles& regles = loto.regles();
  const TypeImport type = TypeLu(choisi == TypeImport::Fdj ? TypeImport::Csv : choisi, octets);
  std::string csv;
  std::string_view texte = octets;
  if (type == TypeImport::Officiel) {
    if (const char* m = CsvOfficiel(octets, csv, texte)) return Refus(loto, m);
  }
  LecteurLignes lecteur(texte);
  std::string_view entete;
  LecteurLignes premiere(texte);
  premiere.Suivante(entete);
  const EtatOfficiel549 etat = EnteteOfficielle549(entete);
  if (etat == EtatOfficiel549::Loto649 || entete.find("BOULE") != std::string_view::npos ||
      (type == TypeImport::Csv && FormuleDesLignes(texte) == Formule::Loto649))
    return RefusAutreFormule(loto, Formule::Loto649, kFichierLoto649);
  if (type == TypeImport::Officiel && etat != EtatOfficiel549::Ok) return Refus(loto, kPasFichierFdj);

  ResultatImport r;
  r.lu = true;
  r.reconnu = type != choisi;
  loto.FiltreImport = static_cast<std::int32_t>(type);
  if (type == TypeImport::Officiel) {
    Inserteur inserteur(loto, r, aujourdhui);
    ImporteOfficiel549(inserteur, texte);
    inserteur.Range();
  } else {
    Ajouteur ajouteur(loto.tirages, r, aujourdhui, regles.tiragesParDate, &loto.rapports);
    ImporteLignes(ajouteur, lecteur, TypeImport::Csv, Formule::Loto549);
  }
  return Conclut(loto, r);
}

// The text of a file: its csv when it is a zip (or why it cannot be read), the bytes otherwise.
const char* TexteDuFichier(std::string_view octets, std::string& csv, std::string_view& texte) {
  if (!EstZip(octets)) {
    texte = octets;
    return nullptr;
  }
  return CsvOfficiel(octets, csv, texte);
}

std::string_view PremiereLigne(std::string_view texte) {
  LecteurLignes lecteur(texte);
  std::string_view ligne;
  lecteur.Suivante(ligne);
  return ligne;
}

// The refusal of a file of game `jeu` under another game, naming both.
ResultatImport RefusAutreJeu(const Loto& loto, Formule jeu) {
  return RefusAutreFormule(
      loto, jeu, "Ce fichier est celui " + DuJeu(jeu) + " : ce n'est pas un fichier " + DuJeu(loto.formule) + ".");
}

// The refusal of an operator's history of a game of `jeux`, naming its game; nothing otherwise.
std::optional<ResultatImport> RefusHistoriqueDe(const Loto& loto, std::string_view octets,
                                                std::initializer_list<Formule> jeux) {
  std::string csv;
  std::string_view texte;
  if (TexteDuFichier(octets, csv, texte)) return std::nullopt;
  const auto jeu = JeuDeLEntete(PremiereLigne(texte));
  if (!jeu || std::ranges::find(jeux, *jeu) == jeux.end()) return std::nullopt;
  return RefusAutreJeu(loto, *jeu);
}

// The import of EuroMillions and EuroDreams: the program's own lines (the date, then the balls in
// the order drawn) or the operator's history files of the game; a file of another game is
// refused, naming its game.
ResultatImport ImporteJeu(Loto& loto, TypeImport choisi, std::string_view octets, std::int32_t aujourdhui) {
  const Formule f = loto.formule;
  std::string csv;
  std::string_view texte;
  if (const char* m = TexteDuFichier(octets, csv, texte)) return Refus(loto, m);
  const std::string_view entete = PremiereLigne(texte);
  const auto jeu = JeuDeLEntete(entete);
  const TypeImport type =
      choisi == TypeImport::Officiel || EstZip(octets) || jeu ? TypeImport::Officiel : TypeImport::Csv;
  if (jeu && *jeu != f) return RefusAutreJeu(loto, *jeu);
  if (entete.find("BOULE") != std::string_view::npos) return RefusAutreJeu(loto, Formule::Loto649);
  if (const auto lignes = type == TypeImport::Csv ? FormuleDesLignes(texte) : std::nullopt) {
    switch (*lignes) {
      case Formule::Loto549:
        return RefusAutreJeu(loto, *lignes);
      case Formule::Loto649:  // eight fields, as a EuroMillions line: read as this game's lines
      case Formule::EuroMillions:
      case Formule::EuroDreams:
        break;
    }
  }
  if (type == TypeImport::Officiel && !jeu) return Refus(loto, kPasFichierFdj);

  ResultatImport r;
  r.lu = true;
  r.reconnu = type != choisi;
  loto.FiltreImport = static_cast<std::int32_t>(type);
  Inserteur inserteur(loto, r, aujourdhui);
  if (type == TypeImport::Officiel) {
    std::vector<LigneOfficielleJeu> lignes;
    LitFichierOfficielJeu(f, texte, lignes);
    for (const LigneOfficielleJeu& l : lignes)
      if (!inserteur.Ajoute(l.date, l.boules, l.rapports)) break;
  } else {
    LecteurLignes lecteur(texte);
    std::string_view ligne;
    std::vector<std::string_view> champs;
    while (lecteur.Suivante(ligne)) {
      Decoupe(ligne, champs);
      const auto date = champs.empty() ? std::nullopt : ConvertitEntier(Rogne(champs[0]));
      if (!date) continue;
      const std::span<const std::string_view> boules = std::span(champs).subspan(1);
      const auto numeros = DateValide(*date) ? BoulesTirage(loto.regles(), *date, boules) : std::nullopt;
      if (!inserteur.Ajoute(*date, numeros, Rapports{})) break;
    }
  }
  inserteur.Range();
  return Conclut(loto, r);
}

// The 6/49 import: the program's own lines, the operator's former fixed-width file and its
// current history file; a 5/49 history is refused, naming its formula.
ResultatImport Importe649(Loto& loto, TypeImport choisi, std::string_view octets, std::int32_t aujourdhui) {
  const TypeImport type = TypeLu(choisi, octets);
  if (type == TypeImport::Csv && FormuleDesLignes(octets) == Formule::Loto549)
    return RefusAutreFormule(loto, Formule::Loto549, kLignes549);
  std::string csv;
  std::string_view texte = octets;
  std::vector<LigneOfficielle> officielles;
  if (type == TypeImport::Officiel) {
    if (const char* m = CsvOfficiel(octets, csv, texte)) return Refus(loto, m);
    switch (LitFichierOfficiel(texte, officielles)) {
      case EtatOfficiel::Ok:
        break;
      case EtatOfficiel::PasFdj:
        return Refus(loto, kPasFichierFdj);
      case EtatOfficiel::NouveauLoto:
        return RefusAutreFormule(loto, Formule::Loto549, kNouveauLoto);
    }
  }
  LecteurLignes lecteur(texte);
  if (type == TypeImport::Fdj) {
    std::string_view entete;
    if (!lecteur.Suivante(entete) || entete.find("BOULE") == std::string_view::npos) return Refus(loto, kPasFichierFdj);
  }

  ResultatImport r;
  r.lu = true;
  r.reconnu = type != choisi;
  loto.FiltreImport = static_cast<std::int32_t>(type);
  if (type == TypeImport::Csv) {
    Ajouteur ajouteur(loto.tirages, r, aujourdhui);
    ImporteLignes(ajouteur, lecteur, type, Formule::Loto649);
  } else {
    // The operator's files, former and current: every draw the table lacks, whatever its date.
    Inserteur inserteur(loto, r, aujourdhui);
    if (type == TypeImport::Officiel) {
      for (const auto& l : officielles)
        if (!inserteur.Ajoute(l.date, l.numeros)) break;
    } else {
      ImporteLignes(inserteur, lecteur, type, Formule::Loto649);
    }
    inserteur.Range();
  }

  return Conclut(loto, r);
}

}  // namespace

ResultatImport ImporteOctets(Loto& loto, TypeImport choisi, std::string_view octets, std::int32_t aujourdhui) {
  // One reader per game; the Lotos' name the other Loto's files themselves.
  switch (loto.formule) {
    case Formule::Loto549:
      if (auto refus = RefusHistoriqueDe(loto, octets, {Formule::EuroMillions, Formule::EuroDreams})) return *refus;
      return Importe549(loto, choisi, octets, aujourdhui);
    case Formule::Loto649:
      if (auto refus = RefusHistoriqueDe(loto, octets, {Formule::EuroMillions, Formule::EuroDreams})) return *refus;
      return Importe649(loto, choisi, octets, aujourdhui);
    case Formule::EuroMillions:
    case Formule::EuroDreams:
      return ImporteJeu(loto, choisi, octets, aujourdhui);
  }
  return Refus(loto, kPasFichierFdj);  // not reached: every game is named above
}

bool EstFichierDuProgramme(const fs::path& fichier) {
  if (EstFichierDonnees(fichier)) return true;
  return EstFichierJeu(fichier);
}

ResultatImport Importer(Loto& loto, TypeImport type, const fs::path& fichier, std::int32_t aujourdhui) {
  if (EstFichierDuProgramme(fichier)) return Refus(loto, kFichierDuProgramme);
  std::string contenu;
  if (auto m = LitImport(fichier, contenu)) return Refus(loto, std::move(*m));
  return ImporteOctets(loto, type, contenu, aujourdhui);
}

}  // namespace ryx::draws

/*
 * Keeps the budget file as its raw list of lines and one month of it as a grid. `LitMois` copies
 * the lines that carry the month key into the grid, and `EcritMois` replaces them with the grid's
 * rows. `Change` always writes the month before reading another one. `Entre` edits the grid, or it
 * sends a line dated in another month through `AjouteAuMois`, which lends the list to a second
 * journal. `Charge` and `Sauve` move the list to and from disk under `garde`, and `Sauve` writes
 * the grid back first.
 */
#include "core/budget/Journal.hpp"

#include <algorithm>
#include <cmath>

#include "core/draws/Champ.hpp"
#include "core/fichiers/Cp1252.hpp"
#include "core/fichiers/DonneesEntieres.hpp"

namespace ryx::budget {

namespace {

constexpr std::array<std::string_view, 12> kNomsMois = {"Janvier",   "Février", "Mars",     "Avril",
                                                        "Mai",       "Juin",    "Juillet",  "Août",
                                                        "Septembre", "Octobre", "Novembre", "Décembre"};

bool Chiffre(char c) {
  return c >= '0' && c <= '9';
}

// A month line of the month `cle`: its row and column, when both are well formed.
bool LigneDuMois(std::string_view ligne, std::string_view cle, int& rang, int& colonne) {
  // The key is six characters because years run from 1000 to 9999. For example, "199903" followed
  // by "012" and "3" is row 12, column 3. A row of 128 or more, or a column of 4 or more, is
  // rejected.
  if (ligne.size() < 10 || ligne.substr(0, 6) != cle) return false;
  if (!Chiffre(ligne[6]) || !Chiffre(ligne[7]) || !Chiffre(ligne[8]) || !Chiffre(ligne[9])) return false;
  rang = (ligne[6] - '0') * 100 + (ligne[7] - '0') * 10 + (ligne[8] - '0');
  colonne = ligne[9] - '0';
  return rang < kLignesMois && colonne < kColonnes;
}

// Pads to three digits, so 7 gives "007"; it is only called with rows below 128.
std::string Rang(int r) {
  std::string s = std::to_string(r);
  return std::string(3 - s.size(), '0') + s;
}

// A cell holds one line of text: a line end typed or pasted would cut the file's line.
std::string UneLigne(std::string s) {
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return s;
}

}  // namespace

bool TexteRelisible(std::string_view contenu, std::size_t maximum) {
  // Each line is counted as its text plus 2 bytes for CR LF, whatever line end it had. With a
  // maximum of 24, a third line is refused even if it is empty.
  const std::size_t lignesMax = maximum / kOctetsLigneMois;
  std::size_t lignes = 0, octets = 0;
  draws::LecteurLignes lecteur(contenu);
  for (std::string_view l; lecteur.Suivante(l);) {
    octets += l.size() + 2;
    if (++lignes > lignesMax || octets > maximum) return false;
  }
  return true;
}

std::string_view NomMois(int mois) {
  return mois >= 1 && mois <= 12 ? kNomsMois[static_cast<std::size_t>(mois - 1)] : std::string_view();
}

// Only the month is padded, so 1999 and 3 give "199903".
std::string CleMois(int annee, int mois) {
  return std::to_string(annee) + (mois < 10 ? "0" : "") + std::to_string(mois);
}

std::string NomFichierBudget(std::string_view nom) {
  // "Loto.ini" gives "Loto.bgt"; a name without a dot keeps all of it.
  return std::string(nom.substr(0, nom.find('.'))) + ".bgt";
}

void Journal::LitMois() {
  const std::string cle = CleMois(Annee, Mois);
  if (!NomMois(Mois).empty()) nomMois = NomMois(Mois);
  lignesMois = LignesMois{};
  int rang = 0, colonne = 0;
  for (const std::string& l : Lignes) {
    if (!LigneDuMois(l, cle, rang, colonne)) continue;
    // The cell text runs from character 10, up to 251 characters. When a cell appears twice, the
    // later line wins.
    const std::string_view texte = std::string_view(l).substr(10, kLongueurCellule);
    lignesMois[static_cast<std::size_t>(rang)][static_cast<std::size_t>(colonne)] = DepuisCp1252(texte);
  }
  // Reading discards any correction under way and any pending change.
  CompteLignes();
  MoisModifie = false;
  Edition = false;
  lu = true;
}

void Journal::EcritMois() {
  if (!MoisModifie) return;
  const std::string cle = CleMois(Annee, Mois);
  int rang = 0, colonne = 0;
  // Removes exactly the lines that `LitMois` would read; malformed ones stay. The new lines go at
  // the end of the list.
  std::erase_if(Lignes, [&](const std::string& l) { return LigneDuMois(l, cle, rang, colonne); });
  const int n = LignesUtiles();
  // Every cell is written, empty ones included, so each useful row gives four lines.
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < kColonnes; ++c)
      Lignes.push_back(cle + Rang(r) + char('0' + c) +
                       VersCp1252(lignesMois[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
}

void Journal::CompteLignes() {
  NbLignes = 0;
  while (NbLignes < kLignesMois && !lignesMois[static_cast<std::size_t>(NbLignes)][0].empty()) ++NbLignes;
}

int Journal::LignesUtiles() const {
  int n = kLignesMois;
  // Scans upward from the bottom and stops at the first row with any filled cell. If `NbLignes` is
  // 3 and row 10 holds only a description, the result is 11.
  while (n > NbLignes) {
    const Ligne& l = lignesMois[static_cast<std::size_t>(n - 1)];
    if (std::any_of(l.begin(), l.end(), [](const std::string& c) { return !c.empty(); })) break;
    --n;
  }
  return n;
}

Totaux Journal::Total() const {
  Totaux t;
  // Sums all 128 rows, not only the useful ones; only the first bad cell's message is kept.
  auto ajoute = [&t](const std::string& cellule, long long& somme) {
    const std::string_view texte = SansEspaces(cellule);
    if (texte.empty()) return;
    if (const auto v = LitCentimes(texte)) {
      somme += *v;
    } else if (t.erreur.empty()) {
      t.erreur = MessageMontant(texte);
    }
  };
  for (const Ligne& l : lignesMois) {
    ajoute(l[2], t.depenses);
    ajoute(l[3], t.recettes);
  }
  return t;
}

void Journal::Tri() {
  // Compares the first two characters of the date as text, ignoring month and year. Only the first
  // `NbLignes` rows are swapped.
  auto jour = [this](int r) { return std::string_view(lignesMois[static_cast<std::size_t>(r)][0]).substr(0, 2); };
  for (int i = 0; i <= NbLignes - 2; ++i)
    for (int j = i + 1; j <= NbLignes - 1; ++j)
      if (jour(i) > jour(j))
        std::swap(lignesMois[static_cast<std::size_t>(i)], lignesMois[static_cast<std::size_t>(j)]);
}

Journal::Entree Journal::Entre(const Saisie& s, const Mesure& mesure) {
  auto refuse = [](std::string m) { return Entree{Entree::Etat::Refusee, std::move(m)}; };
  if (s.depense.empty() && s.recette.empty()) return {Entree::Etat::SansMontant, {}};
  Ligne l{UneLigne(s.date), UneLigne(s.description), {}, {}};
  std::vector<std::string> avis;
  for (int c = 2; c <= 3; ++c) {
    const std::string& texte = c == 2 ? s.depense : s.recette;
    if (texte.empty()) continue;
    const auto m = LitSaisie(texte);
    if (!m) return refuse(MessageMontant(SansEspaces(texte)));
    if (!LitCentimes(m->montant)) return refuse("Le montant " + texte + " est trop grand.");
    if (m->arrondi) avis.push_back(std::string(SansEspaces(texte)) + " arrondi à " + m->montant);
    l[static_cast<std::size_t>(c)] = Rset(m->montant, kLargeurMontant, mesure);
  }
  // A correction counts only while `LigneEditee` still points at a counted line.
  const bool corrige = Edition && LigneEditee >= 0 && LigneEditee < NbLignes;
  // A month of 0 means the date did not parse, so the line stays in the displayed month.
  if (const auto [annee, mois] = MoisDeLaDate(l[0]); mois != 0 && (annee != Annee || mois != Mois)) {
    // A line dated in another month goes to that month, never lost and never in the wrong one.
    std::string refus;
    if (!AjouteAuMois(l, annee, mois, refus)) return refuse(refus);
    // The corrected line is deleted only after the other month has accepted the new one, so a
    // refusal changes nothing.
    if (corrige) Supprime(LigneEditee);
    avis.push_back("La ligne du " + l[0] + " est enregistrée en " + std::string(NomMois(mois)) + " " +
                   std::to_string(annee) + ".");
  } else {
    if (!corrige && NbLignes >= kLignesMois) return refuse("Ce mois a déjà 128 lignes : la ligne n'est pas ajoutée.");
    // A corrected row is replaced in place; `Tri` then moves it to its day.
    lignesMois[static_cast<std::size_t>(corrige ? LigneEditee : NbLignes)] = l;
    CompteLignes();
    Tri();
    MoisModifie = true;
  }
  // Reached only on success; a refusal returns earlier and leaves the correction under way.
  Edition = false;
  Entree entree;
  // Notices are joined by line ends, and the state stays `Entree`.
  for (const std::string& a : avis) entree.message += (entree.message.empty() ? "" : "\n") + a;
  return entree;
}

Journal::Entree Journal::Ajoute(const Saisie& s, const Mesure& mesure) {
  if (!lu) LitMois();
  return Entre(s, mesure);
}

std::pair<int, int> MoisDeLaDate(std::string_view date) {
  // The day digits are not checked, only the slashes, the month digits and the year digits.
  if (date.size() < 10 || date[2] != '/' || date[5] != '/') return {0, 0};
  for (const std::size_t i :
       {std::size_t{3}, std::size_t{4}, std::size_t{6}, std::size_t{7}, std::size_t{8}, std::size_t{9}})
    if (!Chiffre(date[i])) return {0, 0};
  const int mois = (date[3] - '0') * 10 + (date[4] - '0');
  int annee = 0;
  for (std::size_t i = 6; i < 10; ++i) annee = annee * 10 + (date[i] - '0');
  if (mois < 1 || mois > 12 || annee < kPremiereAnnee || annee > kDerniereAnnee) return {0, 0};
  return {annee, mois};
}

bool Journal::AjouteAuMois(const Ligne& l, int annee, int mois, std::string& refus) {
  // The other month is read, given the line and written back through a journal of its own;
  // the displayed month's lines in the list are not touched.
  Journal autre;
  // The list is moved in rather than copied, and swapped back in both branches. The other journal
  // removes and appends only the lines of its own key.
  autre.Lignes.swap(Lignes);
  autre.Annee = annee;
  autre.Mois = mois;
  autre.LitMois();
  const bool place = autre.NbLignes < kLignesMois;
  if (place) {
    autre.lignesMois[static_cast<std::size_t>(autre.NbLignes)] = l;
    autre.CompteLignes();
    autre.Tri();
    autre.MoisModifie = true;
    autre.EcritMois();
  } else {
    refus = std::string(NomMois(mois)) + " " + std::to_string(annee) + " a déjà 128 lignes : la ligne du " + l[0] +
            " n'est pas ajoutée.";
  }
  Lignes.swap(autre.Lignes);
  return place;
}

Ligne Journal::Corrige(int ligne) {
  // Set even for a row out of range, where a new line starts.
  MoisModifie = true;
  if (ligne < 0 || ligne >= NbLignes) {
    Edition = false;
    return {};
  }
  Edition = true;
  LigneEditee = ligne;
  return lignesMois[static_cast<std::size_t>(ligne)];
}

void Journal::Supprime(int ligne) {
  if (ligne >= 0 && ligne < NbLignes) {
    // Each row takes the one below it; the last row is cleared when nothing lies below.
    for (int r = ligne; r < NbLignes; ++r)
      lignesMois[static_cast<std::size_t>(r)] =
          r + 1 < kLignesMois ? lignesMois[static_cast<std::size_t>(r + 1)] : Ligne{};
  }
  CompteLignes();
  MoisModifie = true;
  // A correction under way would land on a line that moved.
  Edition = false;
}

void Journal::Change(int annee, int mois) {
  // Only the year is checked here: `MoisSuivant` and `MoisPrecedent` keep the month within 1 to
  // 12, and `ChoisitMois` checks it. December 9999 followed by the next month asks for year 10000,
  // so the month stays.
  if (annee < kPremiereAnnee || annee > kDerniereAnnee) return;
  // Must run before `Annee` and `Mois` change, because the key is built from them.
  EcritMois();
  Annee = annee;
  Mois = mois;
  LitMois();
}

void Journal::MoisSuivant() {
  Mois == 12 ? Change(Annee + 1, 1) : Change(Annee, Mois + 1);
}

void Journal::MoisPrecedent() {
  Mois == 1 ? Change(Annee - 1, 12) : Change(Annee, Mois - 1);
}

void Journal::ChoisitMois(int mois) {
  if (mois >= 1 && mois <= 12) Change(Annee, mois);
}

std::string Journal::Texte() const {
  std::string s;
  for (const std::string& l : Lignes) {
    s += l;
    s += "\r\n";
  }
  return s;
}

void Journal::LitTexte(std::string_view contenu) {
  std::string_view l;
  std::size_t n = 0;
  // A first pass counts the lines so that the vector is sized exactly once.
  for (draws::LecteurLignes compte(contenu); compte.Suivante(l);) ++n;
  std::vector<std::string> lignes;
  lignes.reserve(n);  // a list of millions of lines gets no room to spare
  for (draws::LecteurLignes lecteur(contenu); lecteur.Suivante(l);) lignes.emplace_back(l);
  Lignes = std::move(lignes);
}

Resultat Journal::Charge(const std::filesystem::path& repertoire, std::string_view nom) {
  const auto chemin = FichierDonnees(repertoire, NomFichierBudget(nom));
  Lecture l = LitDonneesEntieres(chemin, kTailleMaxBudget);
  // The size refusal is applied to the reading before `garde` notes it, so the guard sees it as a
  // file not to overwrite.
  if (l.lu() && !TexteRelisible(l.contenu)) RefuseTropGros(l);
  garde.Note(l);
  if (l.illisible())
    return Resultat::Echec("Le fichier " + chemin.filename().string() + " n'a pas pu être lu (" + l.erreur +
                           ") : il ne sera pas modifié à la fermeture du programme.");
  // A missing file keeps the current lines.
  if (l.lu()) LitTexte(l.contenu);
  return {};
}

std::string Journal::RefusModification() const {
  if (!garde.Protege()) return {};
  return "Le journal du budget ne peut pas être modifié : " + garde.Raison() + ".";
}

Sauvegarde Journal::Sauve(const std::filesystem::path& repertoire, std::string_view nom) {
  // The displayed month goes back into the list before the text is built.
  EcritMois();
  const std::string texte = Texte();
  // Whether the text passes `TexteRelisible` is handed on with it, so that the save can refuse it.
  return SauveDonneesEntieres(FichierDonnees(repertoire, NomFichierBudget(nom)), texte, garde, kTailleMaxBudget,
                              TexteRelisible(texte));
}

}  // namespace ryx::budget

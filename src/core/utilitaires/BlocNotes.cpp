#include "core/utilitaires/BlocNotes.hpp"

#include <algorithm>

#include "core/app/Loto.hpp"
#include "core/fichiers/Cp1252.hpp"
#include "core/fichiers/DonneesEntieres.hpp"

namespace ryx::utilitaires {

namespace {

// The start of the next UTF-8 character after `i`.
std::size_t Suivant(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// The start of the UTF-8 character that byte `i` belongs to.
std::size_t Debut(std::string_view s, std::size_t i) {
  while (i > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

// The longest start of `reste`, in whole characters, whose width fits `largeur` (0 when not even
// the first character fits). A text is never narrower than its start, so that length is
// searched for rather than walked to: from `essai`, by steps that double until one length fits
// and a longer one does not, then by halving the gap. The printed lines of a text are about as
// long as each other, so from the length of the one before a few measures find the next: the
// characters of a line of megabytes are measured a few times each, not once per character of
// their printed line.
std::size_t LongueurQuiTient(Canvas& c, std::string_view reste, int largeur, std::size_t essai) {
  if (reste.empty()) return 0;
  const auto tient = [&](std::size_t n) { return c.textWidth(reste.substr(0, n)) <= largeur; };
  std::size_t oui = 0, non = reste.size() + 1;  // a length that fits, one that does not
  std::size_t n = Debut(reste, std::min(essai, reste.size()));
  if (n == 0) n = Suivant(reste, 0);
  if (tient(n)) {
    oui = n;
    for (std::size_t pas = 1; oui < reste.size(); pas *= 2) {
      n = std::max(Suivant(reste, oui), Debut(reste, std::min(oui + pas, reste.size())));
      if (!tient(n)) {
        non = n;
        break;
      }
      oui = n;
    }
  } else {
    non = n;
    for (std::size_t pas = 1; non > pas; pas *= 2) {
      n = Debut(reste, non - pas);
      if (n == 0) break;
      if (tient(n)) {
        oui = n;
        break;
      }
      non = n;
    }
  }
  for (;;) {
    n = Debut(reste, oui + (non - oui) / 2);
    if (n <= oui) n = Suivant(reste, oui);
    if (n >= non) return oui;
    if (tient(n)) {
      oui = n;
    } else {
      non = n;
    }
  }
}

// The start of `reste` printed on one line: the longest that fits `largeur`, cut after a space
// when there is one, and at least one character so that the printing always moves on. `essai`
// is the length that fitted the line before; it becomes this one's.
std::size_t Coupe(Canvas& c, std::string_view reste, int largeur, std::size_t& essai) {
  std::size_t tient = LongueurQuiTient(c, reste, largeur, essai);
  if (tient == reste.size()) return tient;
  if (tient == 0) tient = Suivant(reste, 0);
  essai = tient;
  if (reste[tient] == ' ') return tient + 1;  // the line breaks on a space: the whole word fits
  const std::size_t espace = reste.substr(0, tient).find_last_of(' ');
  if (espace != std::string_view::npos && espace > 0) return espace + 1;
  return tient;
}

}  // namespace

Resultat BlocNotes::Charge(const std::filesystem::path& repertoire) {
  const auto chemin = FichierDonnees(repertoire, kFichierBlocNotes);
  Lecture l = LitDonnees(chemin, kTailleMaxBlocNotes);
  if (l.lu() && l.taille > kTailleMaxBlocNotes) {
    // Cut short, it would lose its end at the next save.
    l.etat = Lecture::Etat::Illisible;
    l.erreur = "il dépasse " + std::to_string(kTailleMaxBlocNotes / (1024 * 1024)) + " Mo";
  }
  garde.Note(l);
  erreurLecture.clear();
  if (l.illisible()) {
    erreurLecture = "Le fichier " + chemin.filename().string() + " n'a pas pu être lu (" + l.erreur + ")";
    return Resultat::Echec(erreurLecture + " : le bloc-notes ne le modifiera pas à la fermeture du programme.");
  }
  if (!l.lu()) return {};
  texte = TexteDepuisFichier(l.contenu);
  modifie = false;
  return {};
}

Sauvegarde BlocNotes::Sauve(const std::filesystem::path& repertoire) {
  const auto chemin = FichierDonnees(repertoire, kFichierBlocNotes);
  if (!modifie) return Sauvegarde{chemin.filename().string(), Sauvegarde::Etat::Inchange, {}};
  // Never more than the notepad reads back at the next start.
  Sauvegarde s = SauveDonneesEntieres(chemin, FichierDepuisTexte(texte), garde, kTailleMaxBlocNotes);
  if (s.etat == Sauvegarde::Etat::Ecrit) modifie = false;
  return s;
}

std::vector<std::string> Lignes(std::string_view texte) {
  std::vector<std::string> lignes;
  if (texte.empty()) return lignes;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = texte.find('\n', debut);
    lignes.emplace_back(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
  return lignes;
}

std::string TexteDepuisFichier(std::string_view octets) {
  std::string t;
  t.reserve(octets.size());
  for (std::size_t i = 0; i < octets.size(); ++i) {
    if (octets[i] == '\r') {
      if (i + 1 < octets.size() && octets[i + 1] == '\n') ++i;
      t += '\n';
    } else {
      t += octets[i];
    }
  }
  // The line end of the last line ends it; it starts no new line.
  if (!t.empty() && t.back() == '\n') t.pop_back();
  return DepuisCp1252(t);
}

std::string FichierDepuisTexte(std::string_view texte) {
  if (texte.empty()) return {};
  // A line end is the same byte in both sets: convert once, then end each line with CR LF.
  const std::string cp = VersCp1252(texte);
  std::string octets;
  octets.reserve(cp.size() + cp.size() / 16 + 2);
  for (char c : cp) {
    if (c == '\n') octets += '\r';
    octets += c;
  }
  octets += "\r\n";
  return octets;
}

std::string CaracteresPerdus(std::string_view texte) {
  std::string perdus;
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t fin = Suivant(texte, i);
    const std::string_view car = texte.substr(i, fin - i);
    const std::string cp = VersCp1252(car);
    if (cp == "?" && car != "?" && perdus.find(car) == std::string::npos) perdus += car;
    i = fin;
  }
  return perdus;
}

int Imprimer(Canvas& c, std::string_view texte, std::string_view police, int points) {
  c.setFont(police, points, false);
  const int largeur = c.pageWidth();
  const int bas = c.pageHeight();
  int pages = 1, y = 0;
  std::size_t essai = 256;  // bytes: about a printed line, until one is measured
  for (const std::string& ligne : Lignes(texte)) {
    std::string_view reste = ligne;
    do {
      const std::size_t n = Coupe(c, reste, largeur, essai);
      std::string_view morceau = reste.substr(0, n);
      if (n < reste.size())
        while (!morceau.empty() && morceau.back() == ' ') morceau.remove_suffix(1);
      const int h = c.textHeight(morceau.empty() ? std::string_view("X") : morceau);
      if (y > 0 && y + h > bas) {
        c.newPage();
        ++pages;
        y = 0;
      }
      if (!morceau.empty()) c.text(0, y, morceau);
      y += h;
      reste.remove_prefix(n);
    } while (!reste.empty());
  }
  return pages;
}

}  // namespace ryx::utilitaires

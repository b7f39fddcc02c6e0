#include "core/tools/BlocNotes.hpp"

#include "core/app/Cp1252.hpp"
#include "core/app/Loto.hpp"

namespace ryx::tools {

namespace {

// The start of the next UTF-8 character after `i`.
std::size_t Suivant(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// The longest start of `reste` that fits `largeur`, cut after a space when there is one, and at
// least one character so that the printing always moves on.
std::size_t Coupe(Canvas& c, std::string_view reste, int largeur) {
  // A short line is measured whole; a very long one only as far as the page reaches.
  if (reste.size() < 4096 && c.textWidth(reste) <= largeur) return reste.size();
  std::size_t tient = Suivant(reste, 0);
  for (std::size_t i = tient; i < reste.size(); i = Suivant(reste, i)) {
    if (c.textWidth(reste.substr(0, Suivant(reste, i))) > largeur) break;
    tient = Suivant(reste, i);
  }
  if (reste[tient] == ' ') return tient + 1;  // the line breaks on a space: the whole word fits
  const std::size_t espace = reste.substr(0, tient).find_last_of(' ');
  if (espace != std::string_view::npos && espace > 0) return espace + 1;
  return tient;
}

}  // namespace

std::string BlocNotes::Charge(const std::filesystem::path& repertoire) {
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
    return erreurLecture + " : le bloc-notes ne le modifiera pas à la fermeture du programme.";
  }
  if (!l.lu()) return {};
  texte = TexteDepuisFichier(l.contenu);
  modifie = false;
  return {};
}

Sauvegarde BlocNotes::Sauve(const std::filesystem::path& repertoire) {
  const auto chemin = FichierDonnees(repertoire, kFichierBlocNotes);
  if (!modifie) return Sauvegarde{chemin.filename().string(), Sauvegarde::Etat::Inchange, {}};
  Sauvegarde s = SauveDonnees(chemin, FichierDepuisTexte(texte), garde);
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
  for (const std::string& ligne : Lignes(texte)) {
    std::string_view reste = ligne;
    do {
      const std::size_t n = Coupe(c, reste, largeur);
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

}  // namespace ryx::tools

#include "core/utilitaires/Horloge.hpp"

#include <cerrno>
#include <cstdio>

#include "core/fichiers/Fichiers.hpp"
#include "core/utilitaires/Calendrier.hpp"

namespace ryx::utilitaires {

namespace {

// The number written in `texte` from `debut` over `longueur` digits, or -1.
int Nombre(const std::string& texte, std::size_t debut, std::size_t longueur) {
  if (texte.size() < debut + longueur) return -1;
  int n = 0;
  for (std::size_t i = debut; i < debut + longueur; ++i) {
    if (texte[i] < '0' || texte[i] > '9') return -1;
    n = n * 10 + (texte[i] - '0');
  }
  return n;
}

void Ecrit(std::string& texte, std::size_t debut, std::size_t longueur, int n) {
  char chiffres[8];
  std::snprintf(chiffres, sizeof chiffres, "%0*d", static_cast<int>(longueur), n);
  texte.replace(debut, longueur, chiffres);
}

struct Bornes {
  bool date;
  std::size_t debut, longueur;
  int min, max;
};

Bornes BornesDe(Champ c) {
  switch (c) {
    case Champ::Hr:
      return {false, 0, 2, 0, 24};
    case Champ::Mn:
      return {false, 3, 2, 0, 59};
    case Champ::Jo:
      return {true, 0, 2, 0, 31};
    case Champ::Mo:
      return {true, 3, 2, 0, 12};
    default:
      return {true, 6, 4, 1900, 2099};
  }
}

class Machine : public HeureSysteme {
 public:
  std::string Regle(std::time_t instant) override {
    const timespec ts{instant, 0};
    if (::clock_settime(CLOCK_REALTIME, &ts) == 0) return {};
    return TexteErreurSysteme(errno);
  }
};

}  // namespace

void Pas(std::string& heure, std::string& date, Champ champ, int sens) {
  if (champ == Champ::Aucun) return;
  const Bornes b = BornesDe(champ);
  std::string& texte = b.date ? date : heure;
  int n = Nombre(texte, b.debut, b.longueur);
  if (n < 0) return;
  if (champ == Champ::An && n < 100) n += 1900;
  n += sens > 0 ? 1 : -1;
  if (n > b.max) n = b.max;
  if (n < b.min) n = b.min;
  Ecrit(texte, b.debut, b.longueur, n);
}

InstantLocal LitInstant(const std::string& heure, const std::string& date) {
  const int h = Nombre(heure, 0, 2), mn = Nombre(heure, 3, 2), s = Nombre(heure, 6, 2);
  const int j = Nombre(date, 0, 2), mo = Nombre(date, 3, 2), a = Nombre(date, 6, 4);
  InstantLocal r;
  if (h < 0 || h > 23 || mn < 0 || mn > 59 || s < 0 || s > 59) {
    r.erreur = "L'heure " + heure + " n'existe pas : l'horloge n'a pas été réglée.";
    return r;
  }
  if (a < 1900 || mo < 1 || mo > 12 || j < 1 || j > JoursDuMois(a, mo)) {
    r.erreur = "La date " + date + " n'existe pas : l'horloge n'a pas été réglée.";
    return r;
  }
  std::tm t{};
  t.tm_year = a - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = j;
  t.tm_hour = h;
  t.tm_min = mn;
  t.tm_sec = s;
  t.tm_isdst = -1;  // the time zone's own rule says whether summer time applies
  errno = 0;
  r.instant = std::mktime(&t);
  if (r.instant == static_cast<std::time_t>(-1) && errno != 0)
    r.erreur = "La date " + date + " ne peut pas être donnée à l'horloge du système.";
  return r;
}

std::unique_ptr<HeureSysteme> HeureMachine() {
  return std::make_unique<Machine>();
}

Resultat RegleHeureSysteme(HeureSysteme& systeme, const std::string& heure, const std::string& date) {
  const InstantLocal i = LitInstant(heure, date);
  if (!i.erreur.empty()) return Resultat::Echec(i.erreur);
  const std::string refus = systeme.Regle(i.instant);
  if (refus.empty()) return {};
  return Resultat::Echec("Le système a refusé de régler l'horloge (" + refus + ").");
}

}  // namespace ryx::utilitaires

#include "core/Formule.hpp"

#include <array>

#include "core/utilitaires/Calendrier.hpp"

namespace ryx {

namespace {

constexpr std::array<Regles, 2> kRegles{{
    {Formule::Loto649,
     "6/49",
     "Loto 6/49 (1976-2008)",
     6,
     true,
     0,
     2,
     19760519,
     20081004,
     "Tirages.trg",
     "RyxLoto.ini",
     ".jeu",
     {123, 183, 2, 4},
     "Loto 6/49",
     0,
     0,
     0,
     0,
     false},
    {Formule::Loto549,
     "5/49",
     "Loto 5/49 + N° Chance (depuis 2008)",
     5,
     false,
     10,
     1,
     20081006,
     0,
     "Loto549.trg",
     "Loto549.ini",
     ".loto",
     {100, 156, 1, 3},
     "Loto 5/49",
     (1u << 1) | (1u << 3) | (1u << 6),  // Monday, Wednesday and Saturday
     200,
     220,
     20170306,  // the ranks and the price of 06/03/2017
     true},
}};

}  // namespace

const Regles& ReglesDe(Formule f) {
  return kRegles[f == Formule::Loto649 ? 0 : 1];
}

std::optional<Formule> FormuleNommee(std::string_view nom) {
  for (const Regles& r : kRegles)
    if (r.nom == nom) return r.formule;
  return std::nullopt;
}

std::string ChanceHorsBornes(const Regles& r) {
  return "Le N° Chance va de 1 à " + std::to_string(r.chanceMax) + ".";
}

std::int32_t ProchainTirage(const Regles& r, std::int32_t aujourdhui) {
  if (r.joursTirage == 0) return aujourdhui;
  utilitaires::Jour j{aujourdhui / 10000, aujourdhui / 100 % 100, aujourdhui % 100};
  for (int i = 0; i < 7 && !(r.joursTirage >> utilitaires::JourSemaine(j) & 1u); ++i) {
    if (++j.jour > utilitaires::JoursDuMois(j.annee, j.mois)) {
      j.jour = 1;
      if (++j.mois > 12) {
        j.mois = 1;
        ++j.annee;
      }
    }
  }
  return j.annee * 10000 + j.mois * 100 + j.jour;
}

std::string NumeroHorsBornes() {
  return "Le numéro va de 1 à 49.";
}

int NumerosComptes(const Regles& r, bool complementaire) {
  return r.numeros + (r.complementaire && complementaire ? 1 : 0);
}

}  // namespace ryx

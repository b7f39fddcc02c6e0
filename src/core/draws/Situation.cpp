/*
 * Builds the main window's summary of one game: its title, the last draw with its sorted balls,
 * the next draw or the end date, and how many draws are probably missing. SituationDuJeu takes the
 * table's last filled slot as the latest draw. It reads that draw's balls through the era in force
 * on its date, and passes that same date to TiragesManquants to count the draw days between it and
 * today.
 */
#include "core/draws/Situation.hpp"

#include <algorithm>
#include <vector>

#include "core/utilitaires/Calendrier.hpp"

namespace ryx::draws {

namespace {

// The balls of pool `b` in draw `t`, smallest first, as the operator shows them.
std::string Boules(const TTirage& t, const ryx::Boules& b) {
  // Pool `b` occupies `b.tires` consecutive slots of `t.n` from `b.place`; sorting gives e.g. 31,
  // 3, 12 → "3 - 12 - 31".
  std::vector<int> n;
  for (int i = 0; i < b.tires; ++i) n.push_back(t.n[b.place + static_cast<std::size_t>(i)]);
  std::sort(n.begin(), n.end());
  std::string texte;
  for (int v : n) texte += (texte.empty() ? "" : " - ") + std::to_string(v);
  return texte;
}

}  // namespace

int TiragesManquants(const Regles& r, std::int32_t dernier, std::int32_t aujourdhui) {
  // A `dernier` below 1900 is the date of an empty slot, and a nonzero `derniereDate` means the
  // game ended, so neither can have missing draws.
  if (r.derniereDate != 0 || r.joursTirage == 0 || dernier < 1900) return 0;
  int manquants = 0;
  // Counts from the day after the last draw up to, but not including, today: a draw day between
  // them adds one, while tonight's draw is never counted. A day counts when its `JourSemaine` bit
  // is set in `joursTirage`.
  for (utilitaires::Jour j = utilitaires::JourSuivant(utilitaires::JourDe(dernier));
       utilitaires::Yyyymmdd(j) < aujourdhui; j = utilitaires::JourSuivant(j))
    if (r.joursTirage >> utilitaires::JourSemaine(j) & 1u) ++manquants;
  return manquants;
}

std::string JourEtDate(std::int32_t date) {
  // `kJoursLongs` is indexed by the same weekday number that `JourSemaine` returns.
  const int jour = utilitaires::JourSemaine(utilitaires::JourDe(date));
  return std::string(utilitaires::kJoursLongs[static_cast<std::size_t>(jour)]) + " " + DateTexte(date);
}

Situation SituationDuJeu(Formule f, const Tirages& table, std::int32_t aujourdhui) {
  const Regles& r = ReglesDe(f);
  Situation s;
  s.titre = std::string(r.loto);
  const int nombre = NombreTirages(table);
  if (nombre == 0) {
    s.dernier = "Aucun tirage : Tirages > Charger l'historique officiel";
  } else {
    // The table is oldest first, so the slot just before the first empty one holds the latest
    // draw.
    const TTirage& t = table[static_cast<std::size_t>(nombre - 1)];
    s.dernier = "Dernier tirage : " + JourEtDate(t.date);
    // The era of the draw's own date, not the current one, so an old draw's pools are read from
    // the slots they used then.
    const Ere& ere = EreDu(r, t.date);
    s.numeros = Boules(t, ere.numeros);
    // A pool drawing no balls leaves `second` empty, so that line is not shown.
    if (ere.second.tires > 0) s.second = std::string(ere.second.nom) + " : " + Boules(t, ere.second);
  }
  if (r.derniereDate != 0) {
    s.prochain = LeJeuEnTete(f) + " n'est plus tiré depuis le " + DateTexte(r.derniereDate) + ".";
  } else if (r.joursTirage != 0) {
    const std::int32_t prochain = ProchainTirage(r, aujourdhui);
    // `(ce soir)` is added only when the next draw day is today itself.
    s.prochain = "Prochain tirage : " + JourEtDate(prochain) + (prochain == aujourdhui ? " (ce soir)" : "");
  }
  // Guarded on `nombre`, since an empty table has no slot `nombre - 1` to read.
  const int manquants =
      nombre == 0 ? 0 : TiragesManquants(r, table[static_cast<std::size_t>(nombre - 1)].date, aujourdhui);
  if (manquants > 0)
    s.manquants = Milliers(manquants, kEspaceInsecable) +
                  (manquants == 1 ? " tirage manque probablement" : " tirages manquent probablement") +
                  " : Tirages > Mettre à jour les tirages";
  return s;
}

}  // namespace ryx::draws

/*
 * Cuts and checks the fields of draw lines. `Rogne` trims, `Champ` takes one ";" field at a time
 * from a line, and `LecteurLignes` hands out the lines of a whole text. The numbers are checked in
 * two ways: `LitNumeros` uses one game's fixed rules for 6/49 and 5/49 lines, and `ControleBoules`
 * uses the pools of the era a date falls in. `RefusBoules` turns that check into French, and
 * `BoulesTirage` applies it to the fields of an export line. Every view returned points into the
 * caller's text, which must outlive it.
 */
#include "core/draws/Champ.hpp"

#include <bitset>

#include "core/Formule.hpp"
#include "core/app/Reglages.hpp"
#include "core/draws/TTirage.hpp"

namespace ryx::draws {

namespace {
// Compares as unsigned char, so the bytes of a UTF-8 letter (128 and up) are never taken for
// blanks.
bool Blanc(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}
}  // namespace

std::string_view Rogne(std::string_view texte) {
  while (!texte.empty() && Blanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && Blanc(texte.back())) texte.remove_suffix(1);
  return texte;
}

// Example: "12 ; 34;5" returns "12" and leaves " 34;5" in `ligne`; a rest longer than
// kLongueurLigneMax is cut to that length.
std::string_view Champ(std::string_view& ligne) {
  const std::size_t p = ligne.find(';');
  if (p == std::string_view::npos) {
    const std::string_view champ = Rogne(ligne);
    ligne = {};
    return champ;
  }
  const std::string_view champ = Rogne(ligne.substr(0, p));
  ligne = ligne.substr(p + 1, kLongueurLigneMax);
  return champ;
}

// The || stops at the first failure, so the bitset is only tested for a number NumeroValide
// accepted. `numeros` must have at least as many places as `champs`; places written before a
// refusal keep their values.
bool LitNumeros(std::span<const std::string_view> champs, std::span<std::uint8_t> numeros, const Regles& r) {
  std::bitset<kMaxNumero + 1> vus;
  for (std::size_t i = 0; i < champs.size(); ++i) {
    const auto v = ConvertitEntier(Rogne(champs[i]));
    if (!v || !NumeroValide(*v, r) || vus.test(static_cast<std::size_t>(*v))) return false;
    vus.set(static_cast<std::size_t>(*v));
    numeros[i] = static_cast<std::uint8_t>(*v);
  }
  return true;
}

std::optional<Numeros7> NumerosTirage(const std::array<std::string_view, 7>& champs) {
  Numeros7 n{};
  // The numbers are checked against the 6/49 rules whatever game the caller edits.
  if (!LitNumeros(champs, n, ReglesDe(Formule::Loto649))) return std::nullopt;
  return n;
}

std::optional<Numeros7> NumerosTirage549(const std::array<std::string_view, 6>& champs) {
  Numeros7 n{};
  // Only places 0 to 4 are filled by the numbers; place 5 keeps the 0 of `n{}`.
  if (!LitNumeros(std::span(champs).first(5), std::span(n).first(5), ReglesDe(Formule::Loto549))) return std::nullopt;
  const auto chance = ConvertitEntier(Rogne(champs[5]));
  if (!chance || *chance < 1 || *chance > ReglesDe(Formule::Loto549).chanceMax) return std::nullopt;
  n[kPlaceChance] = static_cast<std::uint8_t>(*chance);
  return n;
}

FauteBoules ControleBoules(const Regles& r, std::int32_t date, const std::array<int, 7>& boules) {
  const Ere& ere = EreDu(r, date);
  std::bitset<kNumeroMaxJeux + 1> numeros;
  // The main pool always marks the shared set. A second pool marks it too when it is drawn from
  // the same urn, so a repeat across the two pools counts as Identiques; otherwise it gets its own
  // empty set. The range is tested before the bitset, so a ball outside 1..max never indexes it.
  for (const Boules* pool : {&ere.numeros, &ere.second}) {
    std::bitset<kNumeroMaxJeux + 1> second;
    std::bitset<kNumeroMaxJeux + 1>& vus = pool == &ere.numeros || pool->memeUrne ? numeros : second;
    // Only the places a pool uses are read; the others may hold anything.
    for (std::size_t i = pool->place; i < pool->place + static_cast<std::size_t>(pool->tires); ++i) {
      const int b = boules[i];
      if (b < 1 || b > pool->max)
        return pool == &ere.numeros || pool->memeUrne ? FauteBoules::NumeroHorsBornes : FauteBoules::SecondHorsBornes;
      if (vus.test(static_cast<std::size_t>(b))) return FauteBoules::Identiques;
      vus.set(static_cast<std::size_t>(b));
    }
  }
  return FauteBoules::Aucune;
}

std::optional<std::string> RefusBoules(const Regles& r, std::int32_t date, const std::array<int, 7>& boules) {
  switch (ControleBoules(r, date, boules)) {
    case FauteBoules::Aucune:
      return std::nullopt;
    case FauteBoules::NumeroHorsBornes:
      return NumeroHorsBornes(r);
    // The range is that of the era of `date`, not the game's latest.
    case FauteBoules::SecondHorsBornes: {
      const Boules& second = EreDu(r, date).second;
      return "« " + std::string(second.nom) + " » : de 1 à " + std::to_string(second.max) + " pour un tirage du " +
             DateTexte(date) + ".";
    }
    case FauteBoules::Identiques:
      return std::string(kNombresIdentiques);
  }
  return std::nullopt;  // not reached: every fault is named above
}

// Fields are consumed in export order across both pools (counter c), but each value lands at its
// pool's place. A place no pool uses stays 0 in the result. A missing or non-numeric field refuses
// the whole line before any range check.
std::optional<Numeros7> BoulesTirage(const Regles& r, std::int32_t date, std::span<const std::string_view> champs) {
  const Ere& ere = EreDu(r, date);
  std::array<int, 7> boules{};
  std::size_t c = 0;
  for (const Boules* pool : {&ere.numeros, &ere.second})
    for (std::size_t i = pool->place; i < pool->place + static_cast<std::size_t>(pool->tires); ++i, ++c) {
      const auto v = c < champs.size() ? ConvertitEntier(Rogne(champs[c])) : std::nullopt;
      if (!v) return std::nullopt;
      boules[i] = *v;
    }
  if (ControleBoules(r, date, boules) != FauteBoules::Aucune) return std::nullopt;
  Numeros7 n{};
  for (std::size_t i = 0; i < n.size(); ++i) n[i] = static_cast<std::uint8_t>(boules[i]);
  return n;
}

// Example: "a\n\rb" gives "a", then an empty line (the CR after the LF ends one of its own), then
// "b". "a\n" gives only "a", and an empty text gives no line.
bool LecteurLignes::Suivante(std::string_view& ligne) {
  if (pos_ >= texte_.size()) return false;
  std::size_t fin = pos_;
  while (fin < texte_.size() && texte_[fin] != '\r' && texte_[fin] != '\n') ++fin;
  ligne = texte_.substr(pos_, fin - pos_);
  pos_ = fin;
  if (pos_ < texte_.size() && texte_[pos_] == '\r') ++pos_;  // CR, or the CR of CR LF
  if (pos_ < texte_.size() && texte_[pos_] == '\n') ++pos_;  // LF, or the LF of CR LF
  return true;
}

}  // namespace ryx::draws

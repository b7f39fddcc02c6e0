/*
 * Converts between a game's draws file and the in-memory draw table with one prize table per slot.
 * `FormatDe` gives each game's header size, record size, rank count and header code, and both the
 * read path (`LitTiragesJeu`, then `LitEnregistrements`) and the write path (`OctetsTiragesJeu`,
 * then `OctetsEnregistrements`) take their layout from it, so a change there changes both. `Ecrit`
 * and `Lit` do the little-endian byte order of every number. `TitresBoules` and `PlacesBoules`
 * give the headings and draw places of the balls.
 */
#include "core/draws/TiragesJeu.hpp"

#include <algorithm>
#include <type_traits>

namespace ryx::draws {

namespace {

// Writes the least significant byte first. The cast to unsigned makes the shifts defined for
// negative values: for example, -1 cents as `int64_t` becomes eight 0xFF bytes.
template <class T>
void Ecrit(unsigned char* p, T v) {
  auto u = static_cast<std::make_unsigned_t<T>>(v);
  for (std::size_t i = 0; i < sizeof(T); ++i, u >>= 8) p[i] = static_cast<unsigned char>(u & 0xFF);
}

template <class T>
T Lit(const unsigned char* p) {
  std::make_unsigned_t<T> u = 0;
  // Walks from the last byte down, shifting left each time, so `p[0]` ends as the low byte: the
  // bytes 01 00 00 00 read as 1.
  for (std::size_t i = sizeof(T); i-- > 0;) u = static_cast<std::make_unsigned_t<T>>(u << 8 | p[i]);
  return static_cast<T>(u);
}

constexpr std::size_t kTailleEntete = 16;
// The first rank starts after the draw record and 4 more bytes: the rank count byte and three zero
// bytes.
constexpr std::size_t kDebutRapports = kTailleTirage + 4;

}  // namespace

std::vector<std::string> TitresBoules(Formule f) {
  const Ere& ere = EreCourante(ReglesDe(f));
  std::vector<std::string> titres;
  // The main balls are named N1 to Nn, where n comes from the current era. Only the game-specific
  // extra balls are added by the switch.
  for (int i = 1; i <= ere.numeros.tires; ++i) titres.push_back("N" + std::to_string(i));
  switch (f) {
    case Formule::Loto649:
      titres.push_back("N7");
      break;
    case Formule::Loto549:
      titres.push_back("Chance");
      break;
    case Formule::EuroMillions:
      titres.insert(titres.end(), {"E1", "E2"});
      break;
    case Formule::EuroDreams:
      titres.push_back("Dream");
      break;
  }
  return titres;
}

std::vector<std::size_t> PlacesBoules(Formule f) {
  const Ere& ere = EreCourante(ReglesDe(f));
  std::vector<std::size_t> places;
  // The main pool's places come first, then the second pool's. Each pool takes consecutive places
  // from its `place`, matching the order of `TitresBoules`.
  for (const Boules* pool : {&ere.numeros, &ere.second})
    for (int i = 0; i < pool->tires; ++i) places.push_back(pool->place + static_cast<std::size_t>(i));
  return places;
}

FormatTirages FormatDe(Formule f) {
  switch (f) {
    case Formule::Loto649:
      // A 6/49 record is a bare draw record: no header, no prize table, code 0.
      return {0, kTailleTirage, 0, 0};
    case Formule::Loto549:
      return {0, TailleAvecRapports(kRangs549), kRangs549, 0};
    case Formule::EuroMillions:
      // With 13 ranks, a record is `kTailleTirage` + 4 + 12 × 13 = `kTailleTirage` + 160 bytes.
      return {kTailleEntete, TailleAvecRapports(13), 13, 3};
    case Formule::EuroDreams:
      return {kTailleEntete, TailleAvecRapports(6), 6, 4};
  }
  return {};  // not reached: every game is named above
}

int LitEnregistrements(Tirages& table, std::vector<Rapports>& rapports, std::string_view octets, int rangs) {
  // The table is emptied and `rapports` is sized to it before reading. This way a short file
  // leaves every later slot empty, with a default prize table.
  VideTirages(table);
  rapports.assign(table.size(), Rapports{});
  const std::size_t taille = TailleAvecRapports(rangs);
  // A trailing partial record is ignored, and records past the table's capacity are dropped. For
  // example, 2.5 records' worth of bytes reads 2.
  const std::size_t records = std::min(octets.size() / taille, table.size());
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  for (std::size_t i = 0; i < records; ++i, p += taille) {
    table[i] = LitTirage(p);
    Rapports& r = rapports[i];
    // The stored rank count is capped at `rangs`, so a bad byte cannot claim more ranks than the
    // record holds.
    r.rangs = std::min<std::uint8_t>(p[kTailleTirage], static_cast<std::uint8_t>(rangs));
    for (std::size_t k = 0; k < static_cast<std::size_t>(rangs); ++k) {
      const unsigned char* q = p + kDebutRapports + 12 * k;
      // Each rank takes 12 bytes: the winners on 4, then the cents on 8.
      r.rang[k] = {Lit<std::uint32_t>(q), Lit<std::int64_t>(q + 4)};
    }
  }
  return static_cast<int>(records);
}

std::string OctetsEnregistrements(const Tirages& table, const std::vector<Rapports>& rapports, int rangs) {
  const auto n = static_cast<std::size_t>(NombreTirages(table));
  const std::size_t taille = TailleAvecRapports(rangs);
  // The buffer is zero-filled, so the three bytes after the rank count, which are never written,
  // stay zero.
  std::string octets(n * taille, '\0');
  auto* p = reinterpret_cast<unsigned char*>(octets.data());
  for (std::size_t i = 0; i < n; ++i, p += taille) {
    EcritTirage(table[i], p);
    // `rapports` may be shorter than the table. A slot without a prize table is written with an
    // empty one.
    const Rapports r = i < rapports.size() ? rapports[i] : Rapports{};
    p[kTailleTirage] = std::min<std::uint8_t>(r.rangs, static_cast<std::uint8_t>(rangs));
    for (std::size_t k = 0; k < static_cast<std::size_t>(rangs); ++k) {
      unsigned char* q = p + kDebutRapports + 12 * k;
      Ecrit(q, r.rang[k].gagnants);
      Ecrit(q + 4, r.rang[k].centimes);
    }
  }
  return octets;
}

LectureTirages LitTiragesJeu(Formule f, Tirages& table, std::vector<Rapports>& rapports, std::string_view octets) {
  const FormatTirages format = FormatDe(f);
  LectureTirages l;
  VideTirages(table);
  rapports.assign(table.size(), Rapports{});
  // Empty input gives an empty table and no refusal.
  if (octets.empty()) return l;
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  if (octets.size() < format.entete || octets.substr(0, kMagieTirages.size()) != kMagieTirages) {
    l.refus = "ce n'est pas un fichier de tirages " + DuJeu(f);
    return l;
  }
  // The version sits at byte 8 and the game code at byte 12. Each is checked in turn, and the
  // first mismatch gives the refusal.
  if (const auto version = Lit<std::uint32_t>(p + 8); version != kVersionTirages) {
    l.refus = "il est d'une version (" + std::to_string(version) + ") que ce programme ne connaît pas";
    return l;
  }
  if (Lit<std::uint32_t>(p + 12) != format.code) {
    l.refus = "c'est un fichier de tirages d'un autre jeu que " + LeJeu(f);
    return l;
  }
  // Only the bytes after the header are passed on, so record offsets start at 0.
  l.enregistrements = LitEnregistrements(table, rapports, octets.substr(format.entete), format.rangs);
  return l;
}

std::string OctetsTiragesJeu(Formule f, const Tirages& table, const std::vector<Rapports>& rapports) {
  const FormatTirages format = FormatDe(f);
  std::string octets(format.entete, '\0');
  // The header is laid out as the magic at byte 0, the version at 8 and the code at 12. Everything
  // else up to `format.entete` is zero.
  octets.replace(0, kMagieTirages.size(), kMagieTirages);
  Ecrit(reinterpret_cast<unsigned char*>(octets.data()) + 8, kVersionTirages);
  Ecrit(reinterpret_cast<unsigned char*>(octets.data()) + 12, format.code);
  return octets + OctetsEnregistrements(table, rapports, format.rangs);
}

}  // namespace ryx::draws

#pragma once

#include <array>

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx::stats {

/// The element that has waited longest in one category, and for how many draws.
struct Retard {
  int element = 0;  // a number, a ten 0..4 (0..5 when 50 stands alone) or a final digit 0..9
  int retard = 0;   // 0 when it came out in the latest draw
};

/// The seven lines of the late-numbers window, top to bottom.
enum LigneRetard {
  kRetardNumero,
  kRetardDizaine,
  kRetardFinale,
  kRetardDizaineDouble,
  kRetardFinaleDouble,
  kRetardDizaineTriple,
  kRetardFinaleTriple,
  kLignesRetards
};
inline constexpr const char* kLibellesRetards[kLignesRetards] = {
    "Numéro", "Dizaine", "Finale", "Dizaine double", "Finale double", "Dizaine triple", "Finale triple"};

using Retards = std::array<Retard, kLignesRetards>;

/// Walks back from the latest draw down to the oldest one, over the game's pool. Numbers, tens
/// and finals follow `Complementaire`; a ten or final counts as double (triple) only in a draw
/// with exactly two (three) of its numbers in it, the complementary number and the second pool
/// never taking part. Among equal
/// lateness the smallest element wins; with nothing late, element 0 and lateness 0.
Retards Retardataires(const Tirages& table, const Reglages& reglages);

}  // namespace ryx::stats

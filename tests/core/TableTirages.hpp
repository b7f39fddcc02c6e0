#pragma once

#include <array>
#include <memory>

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"

// A draw table for the statistics tests, built oldest draw first, one day apart.
class TableTirages {
 public:
  using Numeros = std::array<int, 7>;  // N1..N6, then the complementary number

  TableTirages() : table_(std::make_unique<ryx::Tirages>()) {}

  TableTirages& Ajoute(const Numeros& n, int fois = 1) {
    for (int f = 0; f < fois; ++f) {
      ryx::TTirage& t = (*table_)[static_cast<std::size_t>(taille_)];
      t.date = 19900101 + taille_;
      for (std::size_t i = 0; i < n.size(); ++i) t.n[i] = static_cast<std::uint8_t>(n[i]);
      ++taille_;
    }
    return *this;
  }
  // Dates the latest draw.
  TableTirages& Date(int date) {
    (*table_)[static_cast<std::size_t>(taille_ - 1)].date = date;
    return *this;
  }

  const ryx::Tirages& table() const { return *table_; }
  operator const ryx::Tirages&() const { return *table_; }
  int taille() const { return taille_; }

 private:
  std::unique_ptr<ryx::Tirages> table_;
  int taille_ = 0;
};

// A draw that none of the tests' numbers below 40 belong to.
inline constexpr TableTirages::Numeros kAutres{43, 44, 45, 46, 47, 48, 49};

// The settings the statistics read.
inline ryx::Reglages Avec(bool complementaire, int periode = ryx::kPeriodeDefaut) {
  ryx::Reglages r;
  r.Complementaire = complementaire;
  r.Periode = periode;
  return r;
}

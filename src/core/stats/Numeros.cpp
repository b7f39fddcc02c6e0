/*
 * Counts each number's outputs over the whole table, then fills and reorders the numbers window's
 * slots: Init sets nombre before TriA or TriN sort slots 1..nombre, both swapping number and count
 * together so each slot keeps its pair, and Place turns a slot's rank into its column and row.
 */
#include "core/stats/Numeros.hpp"

#include <algorithm>
#include <utility>

#include "core/stats/Plage.hpp"

namespace ryx::stats {

ComptesNumeros Numero(const Tirages& table, const Reglages& reglages) {
  ComptesNumeros comptes{};
  const int dernier = IndexDernier(table), parTirage = Comptes(reglages), max = NumerosMax(reglages);
  for (int i = 0; i <= dernier; ++i)
    for (int n : SortiesDe(table[static_cast<std::size_t>(i)], parTirage, max)) ++comptes[n];
  return comptes;
}

void CasesNumeros::Init(const ComptesNumeros& comptes, int numeros) {
  nombre = std::clamp(numeros, 0, kNumeroMaxJeux);
  for (int k = 1; k <= nombre; ++k) {
    numero[k] = k;
    compte[k] = comptes[k];
  }
  parFrequence = false;
}

namespace {

template <class Avant>
void TriEchange(CasesNumeros& c, Avant avant) {
  for (int i = 1; i < c.nombre; ++i)
    for (int j = i + 1; j <= c.nombre; ++j)
      if (avant(j, i)) {
        std::swap(c.numero[i], c.numero[j]);
        std::swap(c.compte[i], c.compte[j]);
      }
}

}  // namespace

void CasesNumeros::TriA() {
  TriEchange(*this, [this](int j, int i) { return compte[j] > compte[i]; });
  parFrequence = true;
}

void CasesNumeros::TriN() {
  TriEchange(*this, [this](int j, int i) { return numero[i] > numero[j]; });
  parFrequence = false;
}

PlaceCase Place(int k, bool parFrequence) {
  // In frequency order slot 1 goes to column 0, row 0; in number order, number 10 goes to column
  // 1, row 0.
  const int rang = parFrequence ? k - 1 : k;
  return {rang / 10, rang % 10};
}

}  // namespace ryx::stats

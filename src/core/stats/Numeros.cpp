#include "core/stats/Numeros.hpp"

#include <utility>

#include "core/stats/Plage.hpp"

namespace ryx::stats {

ComptesNumeros Numero(const Tirages& table, const Reglages& reglages) {
  ComptesNumeros comptes{};
  const int dernier = IndexDernier(table);
  for (int i = 0; i <= dernier; ++i)
    for (int n : SortiesDe(table[static_cast<std::size_t>(i)], Comptes(reglages))) ++comptes[n];
  return comptes;
}

void CasesNumeros::Init(const ComptesNumeros& comptes) {
  for (int k = 1; k <= kMaxNumero; ++k) {
    numero[k] = k;
    compte[k] = comptes[k];
  }
  parFrequence = false;
}

namespace {

template <class Avant>
void TriEchange(CasesNumeros& c, Avant avant) {
  for (int i = 1; i < kMaxNumero; ++i)
    for (int j = i + 1; j <= kMaxNumero; ++j)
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
  const int rang = parFrequence ? k - 1 : k;
  return {rang / 10, rang % 10};
}

}  // namespace ryx::stats

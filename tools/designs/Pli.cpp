/*
 * Turns the cover problem into a 0-1 program: each orbit of k-point blocks is a binary variable
 * weighted by its size, with one constraint per triple orbit. The constructor fills the tables
 * that Ecrit writes in LP format and that Blocs uses to read a solver's values back into blocks.
 */
#include "Pli.hpp"

#include <algorithm>
#include <bit>
#include <sstream>
#include <string>
#include <unordered_set>

namespace ryx::designs {

namespace {

std::uint64_t Image(const Permutation& p, std::uint64_t masque) {
  std::uint64_t r = 0;
  for (; masque; masque &= masque - 1) r |= std::uint64_t{1} << p[static_cast<std::size_t>(std::countr_zero(masque))];
  return r;
}

// The next mask with as many bits (Gosper).
std::uint64_t Suivant(std::uint64_t x) {
  const std::uint64_t c = x & -x, r = x + c;
  return (((r ^ x) >> 2) / c) | r;
}

}  // namespace

std::vector<std::uint64_t> ProgrammeOrbites::Orbite(std::uint64_t masque) const {
  std::vector<std::uint64_t> o;
  o.reserve(groupe_.size());
  for (const auto& p : groupe_) o.push_back(Image(p, masque));
  std::sort(o.begin(), o.end());
  o.erase(std::unique(o.begin(), o.end()), o.end());
  return o;
}

ProgrammeOrbites::ProgrammeOrbites(int v, const std::vector<Permutation>& groupe, int k)
    : v_(v), k_(k), groupe_(groupe) {
  const std::uint64_t fin = std::uint64_t{1} << v;
  const auto triples = NumeroteTriples(v, groupe);
  const auto& triple = triples.numero;
  nbTriples_ = triples.representants.size();
  std::unordered_set<std::uint64_t> vus;
  // Masks run through every k-subset in increasing order, and a mask seen in an earlier orbit is
  // skipped, so each orbit is listed once with its smallest mask as representative.
  for (std::uint64_t m = (std::uint64_t{1} << k) - 1; m < fin; m = Suivant(m)) {
    if (vus.count(m)) continue;
    const auto o = Orbite(m);
    vus.insert(o.begin(), o.end());
    representants_.push_back(m);
    tailles_.push_back(o.size());
    std::vector<int> pts;
    for (std::uint64_t x = m; x; x &= x - 1) pts.push_back(std::countr_zero(x));
    // The distinct orbit numbers of the representative's triples, which give the constraints its
    // variable appears in.
    std::vector<int> c;
    for (std::size_t a = 0; a < pts.size(); ++a)
      for (std::size_t b = a + 1; b < pts.size(); ++b)
        for (std::size_t d = b + 1; d < pts.size(); ++d)
          c.push_back(triple[static_cast<std::size_t>((pts[a] * v + pts[b]) * v + pts[d])]);
    std::sort(c.begin(), c.end());
    c.erase(std::unique(c.begin(), c.end()), c.end());
    couvertes_.push_back(std::move(c));
  }
}

void ProgrammeOrbites::Ecrit(std::ostream& out) const {
  // lignes[t] lists the block orbits that cover triple orbit t, one constraint line each.
  std::vector<std::vector<std::size_t>> lignes(nbTriples_);
  for (std::size_t i = 0; i < couvertes_.size(); ++i)
    for (int t : couvertes_[i]) lignes[static_cast<std::size_t>(t)].push_back(i);
  out << "Minimize\n obj:";
  // The objective counts blocks: each chosen orbit adds its size.
  for (std::size_t i = 0; i < tailles_.size(); ++i) out << (i ? "\n  + " : " ") << tailles_[i] << " y" << i;
  out << "\nSubject To\n";
  for (std::size_t t = 0; t < lignes.size(); ++t) {
    out << " t" << t << ":";
    for (std::size_t j = 0; j < lignes[t].size(); ++j) out << (j ? "\n  + y" : " y") << lignes[t][j];
    out << " >= 1\n";
  }
  out << "Binary\n";
  for (std::size_t i = 0; i < tailles_.size(); ++i) out << " y" << i << '\n';
  out << "End\n";
}

std::vector<Bloc> ProgrammeOrbites::Blocs(std::istream& solution) const {
  std::vector<Bloc> d;
  for (std::string ligne; std::getline(solution, ligne);) {
    std::istringstream in(ligne);
    std::string index, nom;
    double valeur = 0;
    // Lines that are not "index name value" with a name y<i> and a value of at least 0.5 are
    // skipped, so headers and unchosen variables drop out; 0.5 accepts a near-1 value of a binary.
    if (!(in >> index >> nom >> valeur) || nom.size() < 2 || nom[0] != 'y' || valeur < 0.5) continue;
    const auto i = std::stoul(nom.substr(1));
    if (i >= representants_.size()) continue;
    for (auto m : Orbite(representants_[i])) {
      Bloc b;
      b.fill(kHorsBloc);
      std::size_t n = 0;
      // Bits are read from the lowest, so points come ascending and places past k keep kHorsBloc.
      for (; m; m &= m - 1) b[n++] = static_cast<std::uint8_t>(std::countr_zero(m));
      d.push_back(b);
    }
  }
  std::sort(d.begin(), d.end());
  d.erase(std::unique(d.begin(), d.end()), d.end());
  return d;
}

}  // namespace ryx::designs

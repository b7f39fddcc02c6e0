#include "core/app/Reglages.hpp"

#include <charconv>

namespace ryx {

namespace {

// Reads a text file line by line and integer by integer, the way the settings file has always
// been read: an integer read skips blanks and line ends before its digits, then the rest of
// its line is dropped.
class LecteurTexte {
 public:
  explicit LecteurTexte(std::string_view t) : texte_(t) {}

  std::string Ligne() {
    const std::size_t debut = pos_;
    while (pos_ < texte_.size() && texte_[pos_] != '\r' && texte_[pos_] != '\n') ++pos_;
    std::string ligne(texte_.substr(debut, pos_ - debut));
    FinDeLigne();
    return ligne;
  }

  std::int32_t Entier() {
    while (pos_ < texte_.size() && static_cast<unsigned char>(texte_[pos_]) <= ' ') ++pos_;
    const std::size_t debut = pos_;
    while (pos_ < texte_.size() && static_cast<unsigned char>(texte_[pos_]) > ' ') ++pos_;
    const auto valeur = ConvertitEntier(texte_.substr(debut, pos_ - debut));
    Ligne();  // the rest of the line is not read
    return valeur.value_or(0);
  }

 private:
  void FinDeLigne() {
    if (pos_ < texte_.size() && texte_[pos_] == '\r') ++pos_;
    if (pos_ < texte_.size() && texte_[pos_] == '\n') ++pos_;
  }

  std::string_view texte_;
  std::size_t pos_ = 0;
};

}  // namespace

Reglages LitReglages(std::string_view texte) {
  LecteurTexte lecteur(texte);
  Reglages r;
  const std::string ligne1 = lecteur.Ligne();
  r.Periode = lecteur.Entier();
  r.FiltreImport = lecteur.Entier();
  r.TexteReserve = lecteur.Ligne();
  r.Complementaire = (ligne1 == "O");
  if (r.Periode < kPeriodeMinimale) r.Periode = kPeriodeDefaut;
  return r;
}

std::string TexteReglages(const Reglages& r) {
  std::string t;
  t += r.Complementaire ? "O" : "N";
  t += "\r\n" + std::to_string(r.Periode) + "\r\n";
  t += std::to_string(r.FiltreImport) + "\r\n";
  t += r.TexteReserve + "\r\n";
  return t;
}

std::optional<std::int32_t> ConvertitEntier(std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size() && texte[i] == ' ') ++i;
  texte.remove_prefix(i);
  bool negatif = false;
  if (!texte.empty() && (texte[0] == '+' || texte[0] == '-')) {
    negatif = texte[0] == '-';
    texte.remove_prefix(1);
  }
  if (texte.empty() || texte[0] < '0' || texte[0] > '9') return std::nullopt;
  std::int64_t valeur = 0;
  const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (ec != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
  if (negatif) valeur = -valeur;
  if (valeur < INT32_MIN || valeur > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(valeur);
}

}  // namespace ryx

#include "core/draws/Champ.hpp"

namespace ryx {

namespace {
bool Blanc(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string_view Rogne(std::string_view texte) {
  while (!texte.empty() && Blanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && Blanc(texte.back())) texte.remove_suffix(1);
  return texte;
}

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

bool LecteurLignes::Suivante(std::string_view& ligne) {
  if (pos_ >= texte_.size()) return false;
  std::size_t fin = texte_.find_first_of("\r\n", pos_);
  if (fin == std::string_view::npos) fin = texte_.size();
  ligne = texte_.substr(pos_, fin - pos_);
  pos_ = fin;
  if (pos_ < texte_.size() && texte_[pos_] == '\r') ++pos_;  // CR, or the CR of CR LF
  if (pos_ < texte_.size() && texte_[pos_] == '\n') ++pos_;  // LF, or the LF of CR LF
  return true;
}

}  // namespace ryx

#include "core/app/Loto.hpp"

#include "core/app/Fichiers.hpp"

namespace ryx {

void Loto::Charge(const std::filesystem::path& repertoire) {
  const auto contenu = LitFichier(FichierDonnees(repertoire, kFichierTirages));
  if (!contenu) return;
  DernierTirage = LitTirages(tirages, *contenu) - 1;
  TiragesModifies = false;
}

bool Loto::Sauve(const std::filesystem::path& repertoire, std::string* erreur) {
  if (!TiragesModifies) return true;
  if (!EcritFichier(FichierDonnees(repertoire, kFichierTirages), OctetsTirages(tirages), erreur)) return false;
  TiragesModifies = false;
  return true;
}

void Loto::RazTirages() {
  VideTirages(tirages);
  TiragesModifies = true;
}

void Loto::ChargeIni(const std::filesystem::path& repertoire) {
  reglages() = LitReglages(LitFichier(FichierDonnees(repertoire, kFichierReglages)).value_or(""));
}

bool Loto::SauveIni(const std::filesystem::path& repertoire, std::string* erreur) const {
  return EcritFichier(FichierDonnees(repertoire, kFichierReglages), TexteReglages(*this), erreur);
}

}  // namespace ryx

/*
 * A folder is new only when no game's draws file exists and the formula file is surely absent.
 */
#include "core/app/Depart.hpp"

#include <system_error>

#include "core/draws/Historique.hpp"
#include "core/fichiers/Fichiers.hpp"

namespace ryx {

bool DossierNeuf(const std::filesystem::path& repertoire) {
  for (Formule f : kFormules)
    if (draws::FichierTiragesPresent(repertoire, f)) return false;
  std::error_code e;
  // An error while checking counts as not new.
  return !std::filesystem::exists(FichierDonnees(repertoire, kFichierFormule), e) && !e;
}

}  // namespace ryx

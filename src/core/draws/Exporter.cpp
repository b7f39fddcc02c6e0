/*
 * Builds the draw export text from the table, writes it to a file, and words the outcome for the
 * player: `Exporter` gives a `ResultatExport` that `MessageExport` turns into one sentence.
 */
#include "core/draws/Exporter.hpp"

#include "core/fichiers/Fichiers.hpp"

namespace ryx::draws {

std::string TexteExport(const Tirages& table, Formule f) {
  const int n = NombreTirages(table);
  std::string texte;
  // About 32 bytes a line is only a reserve; longer lines still append.
  texte.reserve(static_cast<std::size_t>(n) * 32);
  for (int i = 0; i < n; ++i) {
    texte += LigneTirage(table[static_cast<std::size_t>(i)], f);
    texte += "\r\n";
  }
  return texte;
}

std::string MessageExport(const ResultatExport& r, const std::string& chemin) {
  // On failure the reason alone is the message, with no count.
  if (!r.ecriture) return r.ecriture.raison();
  const std::string combien = r.exportes == 0   ? "Aucun tirage exporté"
                              : r.exportes == 1 ? "1 tirage exporté"
                                                : Milliers(r.exportes) + " tirages exportés";
  return combien + " dans le fichier " + chemin;
}

ResultatExport Exporter(const Tirages& table, const std::filesystem::path& fichier, Formule f) {
  ResultatExport r;
  const Resultat ecrit =
      fichier.empty() ? Resultat::Echec(kErreurEcriture) : EcritDocument(fichier, TexteExport(table, f));
  if (!ecrit) {
    r.ecriture =
        Resultat::Echec(fichier.empty() ? ecrit.raison() : std::string(kErreurEcriture) + " : " + ecrit.raison());
    return r;
  }
  // The count is set only after a successful write, so a failure reports 0 draws.
  r.exportes = NombreTirages(table);
  return r;
}

}  // namespace ryx::draws

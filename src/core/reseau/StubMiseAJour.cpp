// Temporary stand-in for the download and the check of the operator's archive, so that the
// windows build and run before those land: no network at all, and an archive read as the
// operator's current history file is read by the import. Dropped when the real ones come.
#include <fstream>
#include <sstream>

#include "core/draws/MiseAJour.hpp"
#include "core/fichiers/Fichiers.hpp"

namespace ryx::reseau {

// Every argument is ignored: only the error message is set, and every other field keeps its
// default, so no bytes come back.
Telechargement Telecharge(const std::string&, const Progression&, std::chrono::seconds, std::size_t) {
  Telechargement t;
  t.erreur = "Le téléchargement n'est pas disponible dans cette version.";
  return t;
}

}  // namespace ryx::reseau

namespace ryx::draws {

namespace {

// Reads the whole sources file as raw bytes; when the file cannot be opened, the text is empty.
std::string LitSources(const std::filesystem::path& repertoire) {
  std::ifstream f(FichierDonnees(repertoire, kFichierSources), std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

}  // namespace

std::string AdresseMiseAJour(const std::filesystem::path& repertoire, Formule f) {
  const Regles& r = ReglesDe(f);
  // A formula with a nonzero derniereDate gets no address at all, whatever the sources file says.
  if (r.derniereDate != 0) return {};
  std::istringstream lignes(LitSources(repertoire));
  const std::string debut = std::string(r.nom) + "=";
  for (std::string l; std::getline(lignes, l);) {
    // A trailing carriage return is dropped, so that lines written as CRLF by
    // EcritAdresseMiseAJour still match "nom=".
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // The first "nom=" line that has a value wins; a line with no value after the equals sign is
    // skipped, and with no match the formula's archive address is used.
    if (l.starts_with(debut) && l.size() > debut.size()) return l.substr(debut.size());
  }
  return std::string(r.archive);
}

Resultat EcritAdresseMiseAJour(const std::filesystem::path& repertoire, Formule f, const std::string& adresse) {
  std::istringstream lignes(LitSources(repertoire));
  const std::string debut = std::string(ReglesDe(f).nom) + "=";
  std::string texte;
  for (std::string l; std::getline(lignes, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // Empty lines and every line of this formula are dropped, while other formulas' lines are kept
    // in order; the new entry goes last.
    if (!l.empty() && !l.starts_with(debut)) texte += l + "\r\n";
  }
  // An empty address leaves no line for the formula, so AdresseMiseAJour falls back to the archive
  // address.
  if (!adresse.empty()) texte += debut + adresse + "\r\n";
  return EcritFichier(FichierDonnees(repertoire, kFichierSources), texte);
}

ResultatMiseAJour ImporteArchive(Loto& loto, std::string_view octets, std::int32_t aujourdhui) {
  ResultatMiseAJour r;
  r.import = ImporteOctets(loto, TypeImport::Officiel, octets, aujourdhui);
  // Success is whether the import could read the bytes; its message is used as it stands on
  // failure.
  r.ok = r.import.lu;
  r.message = r.ok ? MessageMiseAJour(loto, r.import) : r.import.message;
  return r;
}

ResultatMiseAJour MetAJour(Loto& loto, const std::string& adresse, const reseau::Progression& progression,
                           std::int32_t aujourdhui) {
  const reseau::Telechargement t = reseau::Telecharge(adresse, progression);
  // On a failed download, the import part stays empty and the annule flag and error are passed on.
  if (!t.ok) return {.ok = false, .annule = t.annule, .import = {}, .message = t.erreur};
  return ImporteArchive(loto, t.octets, aujourdhui);
}

std::string MessageMiseAJour(const Loto& loto, const ResultatImport& r) {
  const int n = NombreTirages(loto.tirages);
  // With an empty draw table, the date text is empty.
  const std::string dernier = n > 0 ? DateTexte(loto.tirages[static_cast<std::size_t>(n - 1)].date) : "";
  if (r.ajoutes == 0) return "Déjà à jour (dernier tirage le " + dernier + ")";
  return std::to_string(r.ajoutes) + (r.ajoutes == 1 ? " nouveau tirage" : " nouveaux tirages") + ", dernier le " +
         dernier;
}

}  // namespace ryx::draws

#include "core/draws/Importer.hpp"

#include <optional>
#include <system_error>
#include <vector>

#include "core/app/Fichiers.hpp"
#include "core/app/Reglages.hpp"
#include "core/draws/Champ.hpp"
#include "core/draws/FichierOfficiel.hpp"

namespace ryx::draws {

namespace fs = std::filesystem;

namespace {

// Appends draws after the last one held, under the rules every kind shares: nothing older
// than the last draw, at most two draws a date, seven good numbers, no slot past the table.
class Ajouteur {
 public:
  Ajouteur(Tirages& table, ResultatImport& r) : table_(table), r_(r) { r_.dernierTirage = NombreTirages(table) - 1; }

  /// False when the table is full and the import must end.
  bool Ajoute(std::int32_t date, const std::optional<Numeros7>& numeros) {
    std::int32_t& d = r_.dernierTirage;
    if (d >= 0 && date < Slot(d).date) return true;
    if (d >= 1 && date == Slot(d).date && date == Slot(d - 1).date) return true;
    if (!numeros) {
      ++r_.rejetes;
      return true;
    }
    if (d + 1 >= static_cast<std::int32_t>(table_.size())) {
      r_.plein = true;
      return false;
    }
    ++d;
    Slot(d).date = date;
    Slot(d).n = *numeros;
    ++r_.ajoutes;
    return true;
  }

 private:
  TTirage& Slot(std::int32_t i) { return table_[static_cast<std::size_t>(i)]; }

  Tirages& table_;
  ResultatImport& r_;
};

// Kinds 1 and 2: every line (after the header of kind 2) is a draw line.
void ImporteLignes(Ajouteur& ajouteur, LecteurLignes& lecteur, TypeImport type) {
  std::string_view ligne;
  std::string tampon;
  while (lecteur.Suivante(ligne)) {
    std::string_view reste = ligne;
    if (type == TypeImport::Fdj) {
      // The first eight characters go, then the two after the date.
      if (ligne.size() < 9) continue;
      const std::string_view t = Rogne(ligne.substr(8, kLongueurLigneMax));
      tampon.assign(t.substr(0, 8));
      if (t.size() > 10) tampon.append(t.substr(10));
      reste = tampon;
    }
    const auto date = ConvertitEntier(Champ(reste));
    if (!date) continue;
    if (*date < 1900) return;  // the end of the draws
    std::array<std::string_view, 7> champs;
    for (auto& c : champs) c = Champ(reste);
    if (!ajouteur.Ajoute(*date, NumerosTirage(champs))) return;
  }
}

ResultatImport Refus(const Loto& loto, const char* message) {
  ResultatImport r;
  r.dernierTirage = NombreTirages(loto.tirages) - 1;
  r.message = message;
  return r;
}

// Reads an import file whole; nullptr, or the reason it cannot be read.
const char* LitImport(const fs::path& fichier, std::string& contenu) {
  std::error_code ec;
  // Only a plain file: a device or a pipe would never end.
  if (!fs::is_regular_file(fichier, ec)) return kErreurLecture;
  const auto taille = fs::file_size(fichier, ec);
  if (ec) return kErreurLecture;
  if (taille > kTailleImportMax) return kFichierTropGros;
  auto lu = LitFichier(fichier);
  if (!lu || lu->size() > kTailleImportMax) return lu ? kFichierTropGros : kErreurLecture;
  contenu = std::move(*lu);
  return nullptr;
}

// The csv of a kind-3 file, taken out of its zip when it is one; nullptr or why it cannot be.
const char* CsvOfficiel(std::string_view octets, std::string& csv, std::string_view& texte) {
  texte = octets;
  if (!EstZip(octets)) return nullptr;
  switch (CsvDuZip(octets, csv)) {
    case EtatZip::Ok:
      texte = csv;
      return nullptr;
    case EtatZip::SansCsv:
      return kZipSansCsv;
    case EtatZip::TropGros:
      return kFichierTropGros;
    case EtatZip::Illisible:
      break;
  }
  return kErreurLecture;
}

}  // namespace

TypeImport TypeDepuisFiltre(std::int32_t filtre) {
  return (filtre >= 1 && filtre <= 3) ? static_cast<TypeImport>(filtre) : TypeImport::Csv;
}

std::string MessageLignesRejetees(int lignes) {
  if (lignes == 1) return "1 ligne ignorée : un de ses sept numéros manque, sort de 1 à 49 ou se répète";
  return std::to_string(lignes) + " lignes ignorées : un de leurs sept numéros manque, sort de 1 à 49 ou se répète";
}

TypeImport TypeLu(TypeImport choisi, std::string_view octets) {
  if (choisi == TypeImport::Officiel) return choisi;
  if (EstZip(octets)) return TypeImport::Officiel;
  LecteurLignes lecteur(octets);
  std::string_view entete;
  lecteur.Suivante(entete);
  // An old-format file keeps its own kind, even if its header were to name the same columns.
  if (choisi == TypeImport::Fdj && entete.find("BOULE") != std::string_view::npos) return choisi;
  return EnteteOfficielle(entete) == EtatOfficiel::PasFdj ? choisi : TypeImport::Officiel;
}

std::string MessageImport(const ResultatImport& r) {
  if (!r.lu) return r.message;
  std::string m;
  if (r.ajoutes == 0)
    m = r.dernierTirage < 0
            ? "Aucun tirage importé : le fichier n'en contient aucun"
            : "Aucun tirage importé : le fichier n'a aucun tirage plus récent que le dernier de la table";
  else
    m = Milliers(r.ajoutes) + (r.ajoutes == 1 ? " tirage importé" : " tirages importés");
  if (!r.message.empty()) m += "\n" + r.message;
  return m;
}

ResultatImport ImporteOctets(Loto& loto, TypeImport choisi, std::string_view octets) {
  const TypeImport type = TypeLu(choisi, octets);
  std::string csv;
  std::string_view texte = octets;
  std::vector<LigneOfficielle> officielles;
  if (type == TypeImport::Officiel) {
    if (const char* m = CsvOfficiel(octets, csv, texte)) return Refus(loto, m);
    switch (LitFichierOfficiel(texte, officielles)) {
      case EtatOfficiel::Ok:
        break;
      case EtatOfficiel::PasFdj:
        return Refus(loto, kPasFichierFdj);
      case EtatOfficiel::NouveauLoto:
        return Refus(loto, kNouveauLoto);
    }
  }
  LecteurLignes lecteur(texte);
  if (type == TypeImport::Fdj) {
    std::string_view entete;
    if (!lecteur.Suivante(entete) || entete.find("BOULE") == std::string_view::npos) return Refus(loto, kPasFichierFdj);
  }

  ResultatImport r;
  r.lu = true;
  r.reconnu = type != choisi;
  loto.FiltreImport = static_cast<std::int32_t>(type);
  Ajouteur ajouteur(loto.tirages, r);
  if (type == TypeImport::Officiel) {
    for (const auto& l : officielles)
      if (!ajouteur.Ajoute(l.date, l.numeros)) break;
  } else {
    ImporteLignes(ajouteur, lecteur, type);
  }

  loto.DernierTirage = r.dernierTirage;
  r.modifie = r.ajoutes > 0;
  if (r.modifie) loto.TiragesModifies = true;
  if (r.reconnu) r.message = kOfficielReconnu;
  if (r.plein) r.message += (r.message.empty() ? "" : "\n") + std::string(kTablePleine);
  if (r.rejetes > 0) r.message += (r.message.empty() ? "" : "\n") + MessageLignesRejetees(r.rejetes);
  return r;
}

bool EstFichierDuProgramme(const fs::path& fichier) {
  if (EstFichierDonnees(fichier)) return true;
  std::string nom = fichier.filename().string();
  for (char& c : nom)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return nom.size() > 4 && nom.compare(nom.size() - 4, 4, ".jeu") == 0;
}

ResultatImport Importer(Loto& loto, TypeImport type, const fs::path& fichier) {
  if (EstFichierDuProgramme(fichier)) return Refus(loto, kFichierDuProgramme);
  std::string contenu;
  if (const char* m = LitImport(fichier, contenu)) return Refus(loto, m);
  return ImporteOctets(loto, type, contenu);
}

}  // namespace ryx::draws

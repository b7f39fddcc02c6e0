#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Resultat.hpp"
#include "core/canvas.hpp"
#include "core/fichiers/Fichiers.hpp"

namespace ryx::utilitaires {

/// The largest notepad file the program reads. A larger one is left alone, never cut short.
inline constexpr std::size_t kTailleMaxBlocNotes = 8 * 1024 * 1024;

/// The font of the notepad, on screen and on paper.
inline constexpr const char* kPoliceBlocNotes = "DejaVu Sans";
inline constexpr int kPointsBlocNotes = 11;

/// The notepad's text, kept in "RyxLoto.nte" in Windows-1252 with CR LF line ends.
struct BlocNotes {
  /// The text in UTF-8, its lines separated by "\n".
  std::string texte;
  /// Set by every change of the user; only a changed notepad is written at close.
  bool modifie = false;
  /// A file that could not be read at start is left alone at close.
  GardeFichier garde;
  /// "Le fichier RyxLoto.nte n'a pas pu être lu (...)" when it could not; empty otherwise.
  std::string erreurLecture;

  /// Reads the notepad of `repertoire` (any spelling of the name). A missing file leaves the
  /// text as it is. Fails with what the player must be told.
  Resultat Charge(const std::filesystem::path& repertoire);
  /// Writes the text when it was changed, and clears the flag once it is written. A text over
  /// the notepad's limit once written is not (Echec): it could not be read back.
  Sauvegarde Sauve(const std::filesystem::path& repertoire);
};

/// The lines of a text: "a\nb" gives two, "" none, and a last empty line is kept ("a\n" gives
/// "a" and "").
std::vector<std::string> Lignes(std::string_view texte);

/// File bytes (Windows-1252, any line end: CR LF, LF or CR) to the notepad's text, and back
/// (each line ended by CR LF).
std::string TexteDepuisFichier(std::string_view octets);
std::string FichierDepuisTexte(std::string_view texte);

/// The characters of the text that Windows-1252 lacks ("☺", "α"): they would be written "?".
std::string CaracteresPerdus(std::string_view texte);

/// Prints the text on a print job already begun: one printed line a line, from the top of the
/// page down, a line longer than the page wrapped between words, a new page when one is full.
/// Returns the pages drawn.
int Imprimer(Canvas& c, std::string_view texte, std::string_view police = kPoliceBlocNotes,
             int points = kPointsBlocNotes);

}  // namespace ryx::utilitaires

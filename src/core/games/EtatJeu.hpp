#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/fichiers/Fichiers.hpp"
#include "core/games/TGrilleJeu.hpp"

namespace ryx::games {

/// What reading a game file gave, before it becomes the current game.
struct LectureJeu {
  enum class Etat { Absent, Lu, Refuse };
  Etat etat = Etat::Absent;
  /// The grids of the file, at most 8000, up to its first free slot or its end.
  std::vector<TGrilleJeu> grilles;
  /// The records read (DernierJeu is this minus one).
  int lus = 0;
  /// Records of a file longer than the table that were left out.
  std::uintmax_t ignores = 0;
  /// Why the file is refused, or what the player must know of a load that went through
  /// (records left out); in French, empty when there is nothing to say.
  std::string message;
};

/// Reads a game file of the formula `f`. A missing file (or an empty name) is `Absent`; a file
/// that cannot be read, whose length is not a whole number of 12-byte records (after its header
/// under 5/49), that holds a grid with a number outside 1..49 or twice the same number (or,
/// under 5/49, a N° Chance outside 1..10), or that is a game of the other formula, is `Refuse`.
/// A file of more than 8000 records gives its first 8000 and says so.
LectureJeu LitJeu(const std::filesystem::path& chemin, Formule f);
/// The same on the first bytes of a file of `taille` bytes named `nom` (for the messages).
LectureJeu LitOctetsJeu(std::string_view octets, std::uintmax_t taille, const std::string& nom, Formule f);

/// "Enregistrer sous": the path chosen in the dialog, with the formula's extension (".jeu",
/// ".loto") added when its file name has no extension (a dot in a folder name does not count).
std::string NomJeuChoisi(const std::string& choisi, Formule f);

/// The current game: the 8000-slot table, the name of its file and whether it has changes.
struct EtatJeu {
  TableJeu Jeu{};
  /// Full path of the game file; empty while the game was never saved or loaded.
  std::string NomJeu;
  bool JeuModifie = false;
  /// Index of the last grid read by the last load; -1 for an empty file.
  int DernierJeu = -1;

  /// An empty game: every slot cleared, no name, no changes.
  void Raz();
  /// Makes a file read by `LitJeu` the current game under `nom` (which must have been `Lu`).
  void Adopte(const LectureJeu& lecture, const std::string& nom);
  /// Reads the game file `nom` and, when it is a game, makes it the current one (without any
  /// question: the windows ask whether to save the current game between the two steps).
  /// Returns what the reading gave; the current game is untouched unless it is `Lu`.
  LectureJeu ChargeJeu(const std::string& nom, Formule f);
  /// Writes the game, of the formula `f`, into `NomJeu` when it has changes: a temporary file
  /// renamed over the old one, so a failed save leaves the old file whole and `JeuModifie` set.
  /// Nothing happens (`Inchange`) for a game without changes or without a name.
  Sauvegarde SauveJeu(Formule f);
};

}  // namespace ryx::games

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Resultat.hpp"
#include "core/app/Reglages.hpp"
#include "core/budget/Journal.hpp"
#include "core/draws/Rapports.hpp"
#include "core/draws/Tirages.hpp"
#include "core/fichiers/Fichiers.hpp"
#include "core/games/EtatJeu.hpp"
#include "core/games/Hasard.hpp"
#include "core/utilitaires/BlocNotes.hpp"

namespace ryx {

/// The most a settings file can hold: four short lines. A larger file is not read, and is left
/// alone at close.
inline constexpr std::size_t kTailleMaxReglages = 4096;

/// The game file a session that ended keeps a changed game in, in the data folder.
inline constexpr const char* kJeuFinDeSeance = "Jeu de fin de séance";

/// What the program knows: the draw table, the settings, the current game, the selection and
/// the random generator. The windows own one and work on it.
struct Loto : Reglages, games::EtatJeu {
  Tirages tirages{};
  std::int32_t DernierTirage = -1;
  bool TiragesModifies = false;
  /// Draws of a file longer than the table that were left out (its first 8000 are kept).
  std::uintmax_t tiragesIgnores = 0;

  /// The prize table of each slot's draw, under the games that have one (empty ones under 6/49).
  std::vector<draws::Rapports> rapports = std::vector<draws::Rapports>(kMaxTirages);

  /// A data file that could not be read at start is left alone at close.
  GardeFichier gardeTirages;
  GardeFichier gardeReglages;
  GardeFichier gardeFormule;

  /// The notepad, loaded at start and written at close when changed.
  utilitaires::BlocNotes blocNotes;
  /// The budget journal, the whole of RyxLoto.bgt (loaded with `journal.Charge`).
  budget::Journal journal;
  /// The numbers the grids are drawn from (empty at start, never saved).
  games::Sel sel;
  /// The one random generator; each builder seeds it (`Amorce`) from the time it is given.
  games::Hasard hasard;

  /// The formula shown: the one the settings are of (`formule`), and what it is.
  const Regles& regles() const { return ReglesDe(formule); }

  /// Loads the draws of `repertoire`, those of the formula shown (Tirages.trg for 6/49,
  /// Loto549.trg with the prize tables for 5/49, EuroMillions.trg and EuroDreams.trg with theirs,
  /// after their header). A missing file leaves the table as it is; a file that cannot be read,
  /// or whose header is not the game's or of a version this program knows, leaves it too and is
  /// guarded. Fails with what the player must be
  /// told (the file could not be read, draws were left out).
  Resultat Charge(const std::filesystem::path& repertoire);

  /// Empties the table and marks it changed, so that the empty table replaces the file.
  void RazTirages();

  /// Reads the formula's settings file (RyxLoto.ini for 6/49, Loto549.ini for 5/49, in the same
  /// form); a missing file gives the values of an empty one, an unreadable
  /// one gives them too and is guarded. Fails with what the player must be told.
  Resultat ChargeIni(const std::filesystem::path& repertoire);

  /// The saves of the draws (only when the table was changed; the old file is left whole when
  /// it cannot be replaced) and of the settings, each with its outcome.
  Sauvegarde SauveTirages(const std::filesystem::path& repertoire);
  Sauvegarde SauveReglages(const std::filesystem::path& repertoire) const;

  /// The formula the program showed last (RyxLoto.formule), 6/49 when none is said.
  static Formule FormuleRetenue(const std::filesystem::path& repertoire);
  /// Remembers the formula shown for the next start. The file is written only once the player
  /// has chosen another formula than 6/49: a folder of the 6/49 program alone gets no new file.
  Sauvegarde SauveFormule(const std::filesystem::path& repertoire);

  /// Shows formula `f`: the draws and settings of the formula shown are saved (their outcomes
  /// are returned), then those of `f` are loaded, from an empty table. Fails with what the
  /// player must be told of the files read; when the draws shown could not be saved, nothing
  /// else happens (the formula shown stays, with its draws).
  Resultat ChangeFormule(Formule f, const std::filesystem::path& repertoire, std::vector<Sauvegarde>& sauvegardes);

  /// Another copy of the program holds the data folder: nothing is written at close, and
  /// `SauveTout` says which files had changes that stay unsaved.
  void LectureSeule();

  /// Everything the program writes at close, in its order, each file with its outcome.
  std::vector<Sauvegarde> SauveTout(const std::filesystem::path& repertoire);

  /// What the end of the desktop session (or a signal that ends the program) saves, when nobody
  /// is there to answer a question: everything `SauveTout` saves, then a changed game with grids
  /// into `kJeuFinDeSeance` (with the formula's extension) in `repertoire`, never over the
  /// player's own game file, which the player did not choose to replace.
  std::vector<Sauvegarde> SauveFinDeSession(const std::filesystem::path& repertoire);

  Reglages& reglages() { return *this; }
  const Reglages& reglages() const { return *this; }
};

/// The French lines telling the player which files were not written and why; empty when all
/// went well.
std::vector<std::string> MessagesSauvegarde(const std::vector<Sauvegarde>& resultats);

}  // namespace ryx

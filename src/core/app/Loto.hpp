#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/app/Reglages.hpp"
#include "core/draws/Tirages.hpp"

namespace ryx {

inline constexpr const char* kFichierTirages = "Tirages.trg";
inline constexpr const char* kFichierReglages = "RyxLoto.ini";
inline constexpr const char* kFichierBlocNotes = "RyxLoto.nte";
inline constexpr const char* kFichierBudget = "RyxLoto.bgt";

/// What the program knows: the draw table and the settings (the games, the selection and the
/// random generator join it as they are built). The windows own one and work on it.
struct Loto : Reglages {
  Tirages tirages{};
  std::int32_t DernierTirage = -1;
  bool TiragesModifies = false;

  /// Loads the draws of `repertoire`. A missing file leaves the table as it is.
  void Charge(const std::filesystem::path& repertoire);

  /// Writes the draws file when the table was changed. False, with the reason in `erreur`,
  /// when it could not be written; the old file is then left whole.
  bool Sauve(const std::filesystem::path& repertoire, std::string* erreur = nullptr);

  /// Empties the table and marks it changed, so that the empty table replaces the file.
  void RazTirages();

  /// Reads the settings file; a missing file gives the values of an empty one.
  void ChargeIni(const std::filesystem::path& repertoire);

  /// Writes the settings file. False, with the reason in `erreur`, when it could not be written.
  bool SauveIni(const std::filesystem::path& repertoire, std::string* erreur = nullptr) const;

  Reglages& reglages() { return *this; }
  const Reglages& reglages() const { return *this; }
};

}  // namespace ryx

// "imprimer": the printing commands need Qt's painter. So that every other command starts
// without loading any Qt library, ryxloto-cli hands them to ryxloto-imprimer, installed beside
// it, which runs the same commands with Qt's printing.
#ifndef RYX_CLI_QT
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>

#include "Cli.hpp"
#include "core/fichiers/Fichiers.hpp"

namespace ryx::cli {
namespace {

constexpr const char* kImprimeur = "ryxloto-imprimer";

// Where ryxloto-imprimer is: beside this program's own file, as the system names it; when the
// system cannot name it, where the installation put it. Never in the current folder, where
// anybody may have left a program of that name.
std::filesystem::path Imprimeur() {
  std::error_code ec;
  const auto moi = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && moi.is_absolute()) return moi.parent_path() / kImprimeur;
#ifdef RYX_DOSSIER_INSTALLE
  return std::filesystem::path(RYX_DOSSIER_INSTALLE) / kImprimeur;
#else
  return {};
#endif
}

int Relaie(Contexte& ctx, const Arguments&) {
  const auto imprimeur = Imprimeur();
  if (imprimeur.empty())
    throw ErreurCommande("L'impression n'est pas disponible : le programme " + std::string(kImprimeur) +
                         " est introuvable.");
  ctx.out.flush();
  ctx.err.flush();
  char** argv = ArgumentsProgramme();
  argv[0] = const_cast<char*>(imprimeur.c_str());
  ::execv(imprimeur.c_str(), argv);
  throw ErreurCommande("L'impression n'est pas disponible : " + imprimeur.string() + " (" + TexteErreurSysteme(errno) +
                       ")");
}

const EnregistreCommande imprimer{{"imprimer", kUsageImprimer, Relaie}};

}  // namespace
}  // namespace ryx::cli
#endif

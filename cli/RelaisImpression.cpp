// "imprimer": the printing commands need Qt's painter. So that every other command starts
// without loading any Qt library, ryxloto-cli hands them to ryxloto-imprimer, installed beside
// it, which runs the same commands with Qt's printing.
#ifndef RYX_CLI_QT
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>

#include "Cli.hpp"
#include "core/app/Fichiers.hpp"

namespace ryx::cli {
namespace {

int Relaie(Contexte& ctx, const Arguments&) {
  std::error_code ec;
  const auto moi = std::filesystem::read_symlink("/proc/self/exe", ec);
  const auto imprimeur = (ec ? std::filesystem::path(".") : moi.parent_path()) / "ryxloto-imprimer";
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

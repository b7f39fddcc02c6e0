// The budget journal, read-only: the lines and totals of one month.
#include <ostream>

#include "Cli.hpp"
#include "core/Argent.hpp"

namespace ryx::cli {

budget::Journal JournalDuMois(Contexte& ctx, const std::string& yyyymm) {
  const bool chiffres = yyyymm.size() == 6 && yyyymm.find_first_not_of("0123456789") == std::string::npos;
  const int annee = chiffres ? std::stoi(yyyymm.substr(0, 4)) : 0;
  const int mois = chiffres ? std::stoi(yyyymm.substr(4)) : 0;
  if (annee < budget::kPremiereAnnee || mois < 1 || mois > 12)
    throw ErreurUsage("le mois attendu est yyyymm : " + yyyymm);
  budget::Journal j;
  // Read as the program reads it at start; the command-line tool never writes it.
  if (const Resultat lu = j.Charge(ctx.repertoire, kFichierBudget); !lu) throw ErreurCommande(lu.raison());
  j.Annee = annee;
  j.Mois = mois;
  j.LitMois();
  return j;
}

namespace {

// A field holding ";" or '"' goes between double quotes, its quotes doubled.
std::string Champ(std::string_view texte) {
  if (texte.find_first_of(";\"") == std::string_view::npos) return std::string(texte);
  std::string s = "\"";
  for (char c : texte) s += c == '"' ? std::string("\"\"") : std::string(1, c);
  return s + "\"";
}

int Budget(Contexte& ctx, const Arguments& args) {
  if (args.size() != 1) throw ErreurUsage("budget attend un mois yyyymm");
  const budget::Journal j = JournalDuMois(ctx, args[0]);
  const budget::Totaux t = j.Total();
  if (!t.erreur.empty()) throw ErreurCommande(t.erreur);
  for (int r = 0; r < j.LignesUtiles(); ++r) {
    const budget::Ligne& l = j.lignesMois[static_cast<std::size_t>(r)];
    ctx.out << Champ(l[0]) << ';' << Champ(l[1]) << ';' << Champ(budget::SansEspaces(l[2])) << ';'
            << Champ(budget::SansEspaces(l[3])) << '\n';
  }
  ctx.out << "Totaux;" << TexteCentimes(t.depenses) << ';' << TexteCentimes(t.recettes) << '\n';
  return 0;
}

const EnregistreCommande budget{{"budget", "yyyymm", Budget}};

}  // namespace
}  // namespace ryx::cli

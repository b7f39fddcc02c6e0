#include "core/draws/FichierOfficielJeu.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/app/Reglages.hpp"
#include "core/draws/FichierOfficiel.hpp"
#include "core/draws/FichierOfficiel549.hpp"
#include "core/draws/TTirage.hpp"
#include "core/draws/TiragesJeu.hpp"

namespace ryx::draws {

namespace {

bool Present(std::size_t c) {
  return c != kColonneAbsente;
}

// The columns the reader takes, by their index in the header: the main pool's balls, then the
// second pool's, in the order drawn; the ranks "rapport_du_rang3" in the first files,
// "rapport_du_rang3_Euro_Millions" later (those of the options, Étoile+, are other ranks). The
// winners are those of Europe, France included.
ColonnesNommees ColonnesJeu(Formule f, std::string_view entete) {
  std::vector<std::string> boules;
  const Ere& ere = EreCourante(ReglesDe(f));
  for (const Boules* pool : {&ere.numeros, &ere.second})
    for (int i = 0; i < pool->tires; ++i) boules.push_back(ColonneFdj(*pool, i));
  return ColonnesNommees::Lit(NomsColonnes(entete), boules, FormatDe(f).rangs, [](const std::string& rang) {
    std::vector<NomsRang> noms;
    for (const char* suffixe : {"", "_Euro_Millions", "_Euro_Dreams"})
      noms.push_back({"nombre_de_gagnant_au_rang" + rang + suffixe + "_en_europe", "rapport_du_rang" + rang + suffixe});
    return noms;
  });
}

}  // namespace

std::optional<Formule> JeuDeLEntete(std::string_view entete) {
  // A game's file holds the columns of its last main ball and of its second pool's first ball.
  const std::vector<std::string_view> noms = NomsColonnes(entete);
  for (Formule f : kFormules) {
    const Ere& ere = EreCourante(ReglesDe(f));
    if (Present(Colonne(noms, ColonneFdj(ere.numeros, ere.numeros.tires - 1))) &&
        Present(Colonne(noms, ColonneFdj(ere.second, 0))))
      return f;
  }
  return std::nullopt;
}

std::optional<std::int32_t> DateOfficielleJeu(std::string_view texte) {
  if (const auto d = DateOfficielle(texte)) return d;
  // "23/09/16": the operator once wrote the year in two digits.
  const std::string_view t = Rogne(texte);
  if (t.size() < 6 || t[t.size() - 3] != '/') return std::nullopt;
  const auto annee = ConvertitEntier(t.substr(t.size() - 2));
  if (!annee || t.substr(t.size() - 2).find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return DateOfficielle(std::string(t.substr(0, t.size() - 2)) + std::to_string(2000 + *annee));
}

bool LitFichierOfficielJeu(Formule f, std::string_view csv, std::vector<LigneOfficielleJeu>& lignes) {
  lignes.clear();
  LignesOfficielles fichier(csv);
  if (JeuDeLEntete(fichier.Entete()) != f) return false;
  const ColonnesNommees col = ColonnesJeu(f, fichier.Entete());
  if (!col.complet) return false;

  const Regles& regles = ReglesDe(f);
  std::vector<std::string_view> champs, boules(col.boules.size());
  std::string_view ligne;
  LecteurLignes lecteur(csv);
  lecteur.Suivante(ligne);  // the header
  while (lecteur.Suivante(ligne)) {
    Decoupe(ligne, champs, col.derniere);
    const auto date = DateOfficielleJeu(ChampOuVide(champs, col.date));
    if (!date) continue;
    LigneOfficielleJeu l;
    l.date = *date;
    for (std::size_t k = 0; k < boules.size(); ++k) boules[k] = ChampOuVide(champs, col.boules[k]);
    if (DateValide(*date)) l.boules = BoulesTirage(regles, *date, boules);
    l.rapports.rangs = col.rangs;
    for (std::size_t k = 0; k < col.rangs; ++k) {
      const auto gagnants = GagnantsOfficiels(ChampOuVide(champs, col.gagnants[k]));
      if (!gagnants) continue;
      l.rapports.rang[k] = {*gagnants, CentimesSouples(ChampOuVide(champs, col.rapports[k])).value_or(-1)};
    }
    lignes.push_back(l);
  }
  // The operator writes the newest draw first, mostly: the rows are put in date order.
  std::ranges::stable_sort(lignes, {}, &LigneOfficielleJeu::date);
  return true;
}

}  // namespace ryx::draws

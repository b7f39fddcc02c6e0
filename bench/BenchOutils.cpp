// The notepad at its largest: reading and writing the 8 MB the program accepts, and printing a
// long text, each well under the 50 ms a command may take.
#include <benchmark/benchmark.h>

#include <string>

#include "commun/RecordingCanvas.hpp"
#include "core/utilitaires/BlocNotes.hpp"

namespace {

// Lines of French text in Windows-1252, CR LF, up to `taille` bytes.
std::string Fichier(std::size_t taille) {
  const std::string ligne = "Num\xE9ros \xE0 jouer samedi : 3, 19, 22, 33, 41, 45 \x80 et d\xE9j\xE0 not\xE9s\r\n";
  std::string f;
  while (f.size() + ligne.size() <= taille) f += ligne;
  return f;
}

void BM_BlocNotesLecture8Mo(benchmark::State& state) {
  const std::string octets = Fichier(ryx::utilitaires::kTailleMaxBlocNotes);
  for (auto _ : state) benchmark::DoNotOptimize(ryx::utilitaires::TexteDepuisFichier(octets));
}
BENCHMARK(BM_BlocNotesLecture8Mo)->Unit(benchmark::kMillisecond);

void BM_BlocNotesEcriture8Mo(benchmark::State& state) {
  const std::string texte = ryx::utilitaires::TexteDepuisFichier(Fichier(ryx::utilitaires::kTailleMaxBlocNotes));
  for (auto _ : state) benchmark::DoNotOptimize(ryx::utilitaires::FichierDepuisTexte(texte));
}
BENCHMARK(BM_BlocNotesEcriture8Mo)->Unit(benchmark::kMillisecond);

// Prints `texte` on an A4 page at 600 dpi, every character 60 units wide.
void Imprime(benchmark::State& state, const std::string& texte) {
  for (auto _ : state) {
    ryx::RecordingCanvas c(4800, 6814, 203, 288);
    c.largeurCaractere = 60;
    c.hauteurTexte = 100;
    benchmark::DoNotOptimize(ryx::utilitaires::Imprimer(c, texte));
  }
}

// About 3000 lines, some wider than the page.
void BM_BlocNotesImpression(benchmark::State& state) {
  std::string texte = ryx::utilitaires::TexteDepuisFichier(Fichier(200 * 1024));
  texte += "\n" + std::string(2000, 'x') + " " + std::string(300, 'y');
  Imprime(state, texte);
}
BENCHMARK(BM_BlocNotesImpression)->Unit(benchmark::kMillisecond);

// The largest notepad as one line of words: every printed line of it is found in a few measures.
void BM_BlocNotesImpressionUneLigne8Mo(benchmark::State& state) {
  std::string texte;
  for (int i = 0; texte.size() < ryx::utilitaires::kTailleMaxBlocNotes; ++i)
    texte += "tirage " + std::to_string(i) + " ";
  Imprime(state, texte);
}
BENCHMARK(BM_BlocNotesImpressionUneLigne8Mo)->Unit(benchmark::kMillisecond);

}  // namespace

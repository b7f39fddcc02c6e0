// Importing the operator's 6/49 history (4 858 draws) into an empty table, from its csv bytes,
// from its zip and from the file on disk.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>

#include "commun/LitFichier.hpp"
#include "core/app/Loto.hpp"
#include "core/draws/Importer.hpp"
#include "core/fichiers/Fichiers.hpp"

namespace {

// Path of the fixture that Csv() reads and BM_ImportOfficielFichier imports straight from disk;
// the benchmarks expect 4858 draws from it.
const std::filesystem::path kLoto = std::filesystem::path(RYX_TEST_DATA) / "fdj-loto-197605.csv";

const std::string& Csv() {
  // Read once, on the first call. A missing file gives an empty string, and Importe then marks the
  // run skipped because nothing is added.
  static const std::string csv = ryx::LitFichier(kLoto).value_or("");
  return csv;
}

// The csv zipped as the operator ships it, in memory.
const std::string& Zip() {
  // Built once: the archive is written to a temporary file, read back as bytes, and the file is
  // removed, so the benchmark times only the import of the bytes.
  static const std::string zip = [] {
    const auto chemin = std::filesystem::temp_directory_path() / "ryxloto-bench-loto.zip";
    int erreur = 0;
    zip_t* z = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    // With a free flag of 0 the library does not own the buffer. It points at Csv()'s static
    // string, which outlives zip_close, where the entry is written.
    zip_file_add(z, "loto.csv", zip_source_buffer(z, Csv().data(), Csv().size(), 0), ZIP_FL_OVERWRITE);
    zip_close(z);
    std::string octets = ryx::LitFichier(chemin).value_or("");
    std::filesystem::remove(chemin);
    return octets;
  }();
  return zip;
}

void Importe(benchmark::State& state, std::string_view octets) {
  ryx::Loto loto;
  for (auto _ : state) {
    // Emptied on each pass so every import starts from an empty table and ajoutes can be checked
    // against the full 4858.
    ryx::VideTirages(loto.tirages);
    const auto r = ryx::draws::ImporteOctets(loto, ryx::draws::TypeImport::Officiel, octets);
    if (r.ajoutes != 4858) state.SkipWithError("the history did not import whole");
    benchmark::DoNotOptimize(loto.tirages.data());
  }
}

void BM_ImportOfficielCsv(benchmark::State& state) {
  Importe(state, Csv());
}
BENCHMARK(BM_ImportOfficielCsv)->Unit(benchmark::kMillisecond);

void BM_ImportOfficielZip(benchmark::State& state) {
  Importe(state, Zip());
}
BENCHMARK(BM_ImportOfficielZip)->Unit(benchmark::kMillisecond);

void BM_ImportOfficielFichier(benchmark::State& state) {
  ryx::Loto loto;
  for (auto _ : state) {
    ryx::VideTirages(loto.tirages);
    benchmark::DoNotOptimize(ryx::draws::Importer(loto, ryx::draws::TypeImport::Officiel, kLoto).ajoutes);
  }
}
BENCHMARK(BM_ImportOfficielFichier)->Unit(benchmark::kMillisecond);

// The same draws as the export file (kind 1), 8000 lines, into an empty table.
void BM_ImportCsv8000(benchmark::State& state) {
  std::string texte;
  for (int i = 0; i < 8000; ++i)
    texte += std::to_string(19760519 + i / 2 / 28 * 100 + i / 2 % 28) + ";3;19;22;33;41;45;7\r\n";
  ryx::Loto loto;
  for (auto _ : state) {
    ryx::VideTirages(loto.tirages);
    benchmark::DoNotOptimize(ryx::draws::ImporteOctets(loto, ryx::draws::TypeImport::Csv, texte).ajoutes);
  }
}
BENCHMARK(BM_ImportCsv8000)->Unit(benchmark::kMillisecond);

}  // namespace

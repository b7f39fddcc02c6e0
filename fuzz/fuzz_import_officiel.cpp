// Import of the operator's current file, .csv or .zip (kind 3).
#include "FuzzImport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return ryx::fuzz::FuzzImport(ryx::draws::TypeImport::Officiel, data, size);
}

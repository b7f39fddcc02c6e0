// Import of the ";" file (kind 1).
#include "FuzzImport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return ryx::fuzz::FuzzImport(ryx::draws::TypeImport::Csv, data, size);
}

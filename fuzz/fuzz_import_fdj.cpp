// Import of the operator's former file (kind 2).
#include "FuzzImport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return ryx::fuzz::FuzzImport(ryx::draws::TypeImport::Fdj, data, size);
}

/*
 * Creates the fake services at construction and replaces them on demand, freeing the earlier ones.
 */
#include "support/GuiTestBase.hpp"

namespace ryx::test {

GuiTestBase::GuiTestBase() {
  InstalleServices();
}

FakeServices& GuiTestBase::InstalleServices() {
  services_ = std::make_unique<FakeServices>();
  return *services_;
}

}  // namespace ryx::test

#pragma once

#include <QObject>
#include <memory>

#include "support/FakeServices.hpp"

namespace ryx::test {

/// The base of every window test class: the fake services (message boxes, file dialogs, clock,
/// printer) are installed once, when the test class is made, and reached through `services_`.
/// A test that wants them fresh (no text kept, no answer queued, the clock back at its instant)
/// installs new ones with `InstalleServices`.
class GuiTestBase : public QObject {
  Q_OBJECT
 public:
  GuiTestBase();

 protected:
  /// New fakes in place of those installed; the windows use them from then on.
  FakeServices& InstalleServices();

  std::unique_ptr<FakeServices> services_;
};

}  // namespace ryx::test

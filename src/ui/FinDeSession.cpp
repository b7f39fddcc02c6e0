/*
 * Calls one save callback when the session manager asks for data, or when SIGTERM, SIGHUP or
 * SIGINT arrives; a socket pair carries each signal from its handler to the event loop, which
 * saves and exits.
 */
#include "ui/FinDeSession.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>

namespace ryx::ui {

namespace {

// The signal handler may only write a byte: the event loop reads it and does the rest.
int tube[2] = {-1, -1};

void Signal(int numero) {
  // The number is cut to one byte; only its arrival matters, its value is never used.
  const unsigned char octet = static_cast<unsigned char>(numero);
  [[maybe_unused]] const auto n = ::write(tube[0], &octet, 1);
}

}  // namespace

void InstalleFinDeSession(std::function<void()> sauve) {
  auto* app = qApp;
  QObject::connect(
      app, &QGuiApplication::commitDataRequest, app, [sauve](QSessionManager&) { sauve(); }, Qt::DirectConnection);
  // If the pair cannot be made, only the session-manager save is installed.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tube) != 0) return;
  ::fcntl(tube[0], F_SETFL, O_NONBLOCK);
  auto* notif = new QSocketNotifier(tube[1], QSocketNotifier::Read, app);
  QObject::connect(notif, &QSocketNotifier::activated, app, [sauve, notif] {
    unsigned char octet = 0;
    [[maybe_unused]] const auto n = ::read(tube[1], &octet, 1);
    notif->setEnabled(false);  // one end is enough
    sauve();
    QCoreApplication::exit(0);
  });
  struct sigaction sa {};
  sa.sa_handler = Signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(s, &sa, nullptr);
}

}  // namespace ryx::ui

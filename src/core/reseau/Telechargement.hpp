#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace ryx::reseau {

/// What a download reports while it runs: the bytes received and those announced (0 while the
/// server has not said). Returning false cancels the download. Called on the downloading thread.
using Progression = std::function<bool(std::int64_t recus, std::int64_t attendus)>;

/// The largest answer taken: the operator's archives are under 1 MB.
inline constexpr std::size_t kTailleMaxTelechargement = 20u << 20;
/// How long a download may wait for the server before it gives up.
inline constexpr std::chrono::seconds kDelaiTelechargement{30};

struct Telechargement {
  bool ok = false;      // the whole answer came, with an HTTP status 2xx
  bool annule = false;  // the player cancelled it (Progression returned false)
  long codeHttp = 0;    // the last HTTP status, 0 when none came
  std::string octets;   // the answer's body when ok
  std::string erreur;   // when not ok: in French, the cause ("Délai dépassé…", "Erreur HTTP 404…")
};

/// Downloads `url` (http or https only, redirects followed to http or https, at most
/// `tailleMax` bytes, giving up after `delai` without progress). Thread-safe: it touches no
/// shared state, so a window runs it on a worker thread.
Telechargement Telecharge(const std::string& url, const Progression& progression = {},
                          std::chrono::seconds delai = kDelaiTelechargement,
                          std::size_t tailleMax = kTailleMaxTelechargement);

}  // namespace ryx::reseau

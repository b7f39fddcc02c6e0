/*
 * Fetches one http or https address into memory with libcurl and turns each failure into a French
 * sentence for the player. Telecharge rejects any other scheme through RefusAdresse, then sets up
 * one easy handle whose callbacks, Recoit and Avance, share a Transfert with it: the body builds
 * up there, capped at the size limit, and the caller's Progression can cancel. After
 * curl_easy_perform, the flags the callbacks set are checked before libcurl's code, so a
 * cancellation or an oversize answer is reported as such and not as libcurl's write or callback
 * error. Erreur maps the remaining codes to messages naming the host.
 */
#include "core/reseau/Telechargement.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <optional>

#include "core/app/Version.hpp"

namespace ryx::reseau {

namespace {

/// Redirects followed at most: the operator's address moves once, from http to https.
constexpr long kRedirectionsMax = 5;
/// A download as a whole gives up after this many times its delay without progress.
constexpr long kFoisDelaiTotal = 10;

// curl_global_init must run once, before any handle is made; call_once has the first Telecharge on
// any thread do it while the others wait.
void InitialiseCurl() {
  static std::once_flag fait;
  std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct FermeCurl {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct FermeUrl {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// What the callbacks share with the download.
struct Transfert {
  std::string octets;
  // Bytes still accepted in all; Recoit keeps octets.size() at most this, so the subtraction there
  // never wraps.
  std::size_t tailleMax = 0;
  const Progression* progression = nullptr;
  // Set by the callbacks so that Telecharge can tell its own stops from libcurl's failures.
  bool tropGros = false;
  bool annule = false;
};

std::size_t Recoit(char* donnees, std::size_t, std::size_t n, void* u) {
  auto* t = static_cast<Transfert*>(u);
  // The announced size may lie or be missing: what arrives counts.
  if (n > t->tailleMax - t->octets.size()) {
    // Example: with 1000 bytes of room left, a 16384-byte chunk is refused whole, so the body
    // never exceeds tailleMax; Telecharge then replaces libcurl's write error with the size
    // message.
    t->tropGros = true;
    return 0;  // anything but n ends the transfer
  }
  t->octets.append(donnees, n);
  return n;
}

int Avance(void* u, curl_off_t attendus, curl_off_t recus, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfert*>(u);
  // libcurl passes the announced total before the received count, hence the swapped call; the
  // pointed std::function may be empty (the default argument), so it is tested first, and
  // returning 1 makes libcurl stop with CURLE_ABORTED_BY_CALLBACK.
  if (t->progression && *t->progression && !(*t->progression)(recus, attendus)) {
    t->annule = true;
    return 1;
  }
  return 0;
}

// The host of an address, for the messages; the address itself when it has none.
std::string Hote(const std::string& url) {
  // The CURLU handle is freed by FermeUrl on every return; on any parse failure the whole address
  // stands in for the host.
  std::unique_ptr<CURLU, FermeUrl> u(curl_url());
  char* hote = nullptr;
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(u.get(), CURLUPART_HOST, &hote, 0) != CURLUE_OK || !hote)
    return url;
  std::string h = hote;
  // curl_url_get allocates the part, so it is copied into the std::string before curl_free.
  curl_free(hote);
  return h;
}

// Why the program does not download from an address: not one, or neither http nor https.
std::optional<std::string> RefusAdresse(const std::string& url) {
  // Any failure to parse the address or to read its scheme gives the invalid-address message.
  std::unique_ptr<CURLU, FermeUrl> u(curl_url());
  char* schema = nullptr;
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(u.get(), CURLUPART_SCHEME, &schema, 0) != CURLUE_OK || !schema)
    return "L'adresse « " + url + " » n'est pas valide.";
  const std::string s = schema;
  curl_free(schema);
  if (s == "http" || s == "https") return std::nullopt;
  return "Seules les adresses http:// et https:// sont acceptées : « " + url + " » n'en est pas une.";
}

std::string Taille(std::size_t octets) {
  // Whole mebibytes only: 20 << 20 = 20971520 gives "20 Mo", while 1500000 gives "1500000 octets".
  if (octets >= (1u << 20) && octets % (1u << 20) == 0) return std::to_string(octets >> 20) + " Mo";
  return std::to_string(octets) + " octets";
}

std::string Secondes(long s) {
  return std::to_string(s) + (s > 1 ? " secondes" : " seconde");
}

// The player's words for what went wrong.
std::string Erreur(CURLcode code, const std::string& url, const Transfert& t, std::chrono::seconds delai,
                   bool delaiTotalPasse) {
  const std::string hote = Hote(url);
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:  // the address was checked: a redirect led elsewhere
      return "Le serveur « " + hote + " » renvoie vers une adresse qui n'est ni http:// ni https://.";
    case CURLE_URL_MALFORMAT:
      return "L'adresse « " + url + " » n'est pas valide.";
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "Le nom du serveur mandataire (proxy) est introuvable : vérifiez la connexion à Internet.";
    case CURLE_COULDNT_RESOLVE_HOST:
      return "Le nom du serveur « " + hote +
             " » est introuvable : pas de connexion à Internet, ou l'adresse est "
             "fausse.";
    case CURLE_COULDNT_CONNECT:
      return "Connexion impossible au serveur « " + hote + " » : pas de réseau, ou le serveur refuse la connexion.";
    case CURLE_OPERATION_TIMEDOUT:
      // Telecharge passes true when the elapsed time reached delai × kFoisDelaiTotal; otherwise
      // the timeout came from the connect or low-speed limits, both equal to delai.
      if (delaiTotalPasse)
        return "Délai dépassé : le téléchargement depuis « " + hote + " » a duré plus de " +
               Secondes(static_cast<long>(delai.count()) * kFoisDelaiTotal) + ".";
      return "Délai dépassé : le serveur « " + hote + " » n'a rien envoyé pendant " +
             Secondes(static_cast<long>(delai.count())) + ".";
    case CURLE_TOO_MANY_REDIRECTS:
      return "Le serveur « " + hote + " » renvoie d'adresse en adresse (plus de " + std::to_string(kRedirectionsMax) +
             " redirections).";
    case CURLE_FILESIZE_EXCEEDED:
      return "La réponse du serveur dépasse la taille permise (" + Taille(t.tailleMax) +
             ") : ce n'est pas l'archive des tirages.";
    case CURLE_ABORTED_BY_CALLBACK:
      return "Téléchargement annulé.";
    case CURLE_PEER_FAILED_VERIFICATION:
      return "La connexion sécurisée (TLS) avec « " + hote + " » a échoué : son certificat n'est pas reconnu.";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
      return "La connexion sécurisée (TLS) avec « " + hote + " » a échoué.";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
      return "La connexion avec le serveur « " + hote + " » a été coupée avant la fin du téléchargement.";
    case CURLE_WEIRD_SERVER_REPLY:
      return "Le serveur « " + hote + " » a envoyé une réponse illisible.";
    case CURLE_OUT_OF_MEMORY:
      return "Mémoire insuffisante pour le téléchargement.";
    default:
      break;
  }
  // Codes without a sentence of their own, CURLE_FAILED_INIT among them, show libcurl's numeric
  // code.
  return "Le téléchargement depuis « " + hote + " » a échoué (erreur " + std::to_string(static_cast<int>(code)) +
         " de libcurl).";
}

}  // namespace

Telechargement Telecharge(const std::string& url, const Progression& progression, std::chrono::seconds delai,
                          std::size_t tailleMax) {
  InitialiseCurl();
  Telechargement r;
  // Checking the scheme before making a handle gives the player a French message; the protocol
  // options below still restrict the first request and every redirect.
  if (auto refus = RefusAdresse(url)) {
    r.erreur = std::move(*refus);
    return r;
  }
  std::unique_ptr<CURL, FermeCurl> curl(curl_easy_init());
  if (!curl) {
    // An empty Transfert is enough here: the default branch of Erreur reads only the code and the
    // host.
    r.erreur = Erreur(CURLE_FAILED_INIT, url, {}, delai, false);
    return r;
  }
  // A delay of 0 would leave the libcurl limits set from it at their defaults or turn them off, so
  // it is raised to one second.
  if (delai.count() < 1) delai = std::chrono::seconds{1};
  Transfert t;
  t.tailleMax = tailleMax;
  t.progression = &progression;
  const std::string agent = std::string("RyxLoto/") + kVersion;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, kRedirectionsMax);
  // A status of 400 or more then ends the transfer as CURLE_HTTP_RETURNED_ERROR.
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // a worker thread never gets a signal
  curl_easy_setopt(c, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");  // what the server may compress, curl inflates
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(delai.count()));
  // Under 1 byte per second for delai seconds counts as no progress: with the default 30 s a
  // stalled transfer stops after 30 s, and the whole download after 300 s.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(delai.count()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(delai.count()) * kFoisDelaiTotal);
  // Lets libcurl refuse an answer whose announced size is too large; Recoit still counts what
  // actually arrives.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(tailleMax));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Recoit);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Avance);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
  // Without this, libcurl never calls Avance.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

  const CURLcode code = curl_easy_perform(c);
  // Read even after a failure so the result carries the last status; it stays 0 when no response
  // came.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.codeHttp);
  if (t.annule) {
    r.annule = true;
    r.erreur = Erreur(CURLE_ABORTED_BY_CALLBACK, url, t, delai, false);
    return r;
  }
  if (t.tropGros) {
    r.erreur = Erreur(CURLE_FILESIZE_EXCEEDED, url, t, delai, false);
    return r;
  }
  // Statuses of 400 and above arrive as CURLE_HTTP_RETURNED_ERROR; a success whose status lies
  // outside 200..299, such as a 1xx or a 3xx with nothing to follow, is refused too.
  if (code == CURLE_HTTP_RETURNED_ERROR || (code == CURLE_OK && (r.codeHttp < 200 || r.codeHttp > 299))) {
    r.erreur = "Le serveur a répondu par l'erreur HTTP " + std::to_string(r.codeHttp) + ".";
    return r;
  }
  if (code != CURLE_OK) {
    curl_off_t duree = 0;  // in microseconds
    curl_easy_getinfo(c, CURLINFO_TOTAL_TIME_T, &duree);
    // Example: with delai 30 s the overall limit is 300 s, 300000000 µs; a timeout at or past it
    // is the total limit, an earlier one the connect or low-speed limit.
    const bool total = duree >= static_cast<curl_off_t>(delai.count()) * kFoisDelaiTotal * 1000000;
    r.erreur = Erreur(code, url, t, delai, total);
    return r;
  }
  r.ok = true;
  // The body is handed over only on success; every failure returns an empty octets.
  r.octets = std::move(t.octets);
  return r;
}

}  // namespace ryx::reseau

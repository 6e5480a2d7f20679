#pragma once
// The HTTP client of the program, on Qt Network: the system's proxy, the
// user agent "ZUL", redirects only to the same server, error statuses as
// failures. A transfer runs in a local event loop that paints
// but takes no user input, so a second click cannot start a second run.

#include <memory>
#include <string>

#include "update/http.h"

class QNetworkAccessManager;

namespace zul {

// Whether a redirect from `van` to `naar` (absolute, or relative to `van`)
// stays on the same server: the same host and port, or from http to https
// on that host. Another server could hand out files the maker never
// published.
bool MagDoorverwijzen(const std::string& van, const std::string& naar);

class QtHttpClient : public HttpClient {
  public:
    QtHttpClient();
    ~QtHttpClient() override;
    HttpAntwoord Haal(const HttpVerzoek& verzoek) override;

  private:
    std::unique_ptr<QNetworkAccessManager> net_;
};

} // namespace zul

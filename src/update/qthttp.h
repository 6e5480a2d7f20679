#pragma once
// The HTTP client of the program, on Qt Network: the system's proxy, the
// user agent "ZUL", redirects only to addresses at least as safe, error
// statuses as failures. A transfer runs in a local event loop that paints
// but takes no user input, so a second click cannot start a second run.

#include <memory>

#include "update/http.h"

class QNetworkAccessManager;

namespace zul {

class QtHttpClient : public HttpClient {
  public:
    QtHttpClient();
    ~QtHttpClient() override;
    HttpAntwoord Haal(const HttpVerzoek& verzoek) override;

  private:
    std::unique_ptr<QNetworkAccessManager> net_;
};

} // namespace zul

#pragma once
// The port through which the online update fetches files from the web:
// one address at a time, its blocks handed over as they arrive, with a
// size limit and a time limit, so that a wrong or hostile server can
// neither fill the disk nor hang the window.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zul {

enum class HttpUitkomst {
    Gelukt,         // the whole answer was received
    Gestopt,        // the receiver asked to stop; not a failure
    GeenVerbinding, // no connection, or the address gave no answer
    StatusFout,     // the server answered with an error status
    TeGroot,        // the answer is larger than the limit
    Verlopen,       // the server sent too little for longer than allowed
    Verbroken,      // the connection was closed before the answer was whole
    Doorverwezen,   // the server sent the request to another server
    Afgewezen,      // the receiver could not take a block (a write failed)
};

// What must arrive within each wait time, unless the answer ends first.
inline constexpr std::int64_t kVoortgangBytes = 1024;

struct HttpVerzoek {
    std::string adres;
    // Larger answers are refused, by their announced length or by the
    // bytes that came in.
    std::int64_t limiet = 1024 * 1024;
    // The transfer is given up when within this many milliseconds no
    // answer begins, or less than `kVoortgangBytes` arrive and the answer
    // does not end: a server sending a byte now and then would otherwise
    // hold the window for ever.
    int wachttijdMs = 30000;
    // The largest block handed to `ontvang` at once.
    std::int64_t blokGrootte = 64 * 1024;
    // Takes each block as it arrives. Return true to go on, false when the
    // block was refused; `stop` set means enough was read.
    std::function<bool(std::string_view blok, bool& stop)> ontvang;
    // Bytes received so far and the announced total (-1: unknown).
    std::function<void(std::int64_t ontvangen, std::int64_t totaal)> voortgang;
};

struct HttpAntwoord {
    HttpUitkomst uitkomst = HttpUitkomst::GeenVerbinding;
    int status = 0; // the HTTP status, 0 when none came
    std::int64_t ontvangen = 0;
    std::string fout; // the transport's own description of a failure
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    // Runs the transfer to its end; the caller's window keeps being
    // painted meanwhile, but takes no input.
    virtual HttpAntwoord Haal(const HttpVerzoek& verzoek) = 0;
};

// The answer into a new file at `pad` (created or emptied before the first
// byte is asked for). False with `fout` set when the file cannot be
// created; the transfer is then not started.
struct BestandsDownload {
    bool bestandGemaakt = false;
    std::string fout; // why the file could not be made or written
    HttpAntwoord antwoord;
};
BestandsDownload HaalNaarBestand(HttpClient& client, HttpVerzoek verzoek, const std::string& pad);

// What went wrong, in a Dutch sentence for the user; `wat` names the file
// ("het controlebestand", or a file name, which keeps its case).
std::string HttpFoutTekst(const HttpAntwoord& antwoord, std::string_view wat, std::int64_t limiet);

} // namespace zul

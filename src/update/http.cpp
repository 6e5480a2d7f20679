/*
 * Streams a web answer into a file and puts the outcome of a transfer into words. HaalNaarBestand
 * opens the file, lets the client pass each block to a writer, and afterwards combines write
 * errors with the result of the transfer. HttpFoutTekst needs only the resulting HttpAntwoord, the
 * name of the file and the limit that applied.
 */
#include "update/http.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace zul {

// The request is taken by value, because its ontvang is replaced by the writer below; one set by
// the caller is not used.
BestandsDownload HaalNaarBestand(HttpClient& client, HttpVerzoek verzoek, const std::string& pad) {
    BestandsDownload d;
    struct Sluit {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    // The holder closes the file if the function is left early. The normal path takes it back with
    // release and closes it by hand, because only then can the result of fclose be seen.
    std::unique_ptr<std::FILE, Sluit> f(std::fopen(pad.c_str(), "wb"));
    if (!f) {
        d.fout = std::strerror(errno);
        return d;
    }
    // Stays true when the transfer fails later, so the caller knows that a possibly incomplete
    // file is left at pad.
    d.bestandGemaakt = true;
    verzoek.ontvang = [&](std::string_view blok, bool&) {
        if (std::fwrite(blok.data(), 1, blok.size(), f.get()) != blok.size()) {
            d.fout = std::strerror(errno);
            return false;
        }
        return true;
    };
    d.antwoord = client.Haal(verzoek);
    if (d.antwoord.uitkomst == HttpUitkomst::Afgewezen) {
        // The client knows only that a block was refused; the reason is the write error kept in
        // d.fout.
        d.antwoord.fout = d.fout;
    }
    // A full disk may show only when the last buffer is written.
    if (std::fclose(f.release()) != 0 && d.fout.empty()) {
        d.fout = std::strerror(errno);
        // A transfer that had already failed keeps its own outcome.
        if (d.antwoord.uitkomst == HttpUitkomst::Gelukt) {
            d.antwoord.uitkomst = HttpUitkomst::Afgewezen;
        }
    }
    return d;
}

namespace {

// Whole megabytes are shortened: 2097152 becomes 2 MB, while 1572864 stays 1572864 bytes.
std::string Grootte(std::int64_t bytes) {
    constexpr std::int64_t kMB = 1024 * 1024;
    if (bytes >= kMB && bytes % kMB == 0) {
        return std::to_string(bytes / kMB) + " MB";
    }
    return std::to_string(bytes) + " bytes";
}

} // namespace

std::string HttpFoutTekst(const HttpAntwoord& antwoord, std::string_view wat, std::int64_t limiet) {
    const std::string naam(wat);
    // The name may begin a sentence.
    std::string zinBegin = naam;
    // A description gets a capital, so het controlebestand becomes Het controlebestand; a name
    // with a dot is taken for a file name and stays as it is.
    if (!zinBegin.empty() && zinBegin[0] >= 'a' && zinBegin[0] <= 'z' &&
        zinBegin.find('.') == std::string::npos) {
        zinBegin[0] = static_cast<char>(zinBegin[0] - 'a' + 'A');
    }
    switch (antwoord.uitkomst) {
    case HttpUitkomst::Gelukt:
    // Neither outcome is a failure, so the text is empty.
    case HttpUitkomst::Gestopt: return {};
    case HttpUitkomst::GeenVerbinding:
        return "Er kan geen verbinding worden gemaakt met de updateserver om " + naam +
               " op te halen" + (antwoord.fout.empty() ? "" : " (" + antwoord.fout + ")") + ".";
    case HttpUitkomst::StatusFout:
        return "De updateserver gaf foutcode " + std::to_string(antwoord.status) +
               " bij het ophalen van " + naam + ".";
    case HttpUitkomst::TeGroot:
        return zinBegin + " is groter dan " + Grootte(limiet) + " en wordt daarom niet opgehaald.";
    case HttpUitkomst::Verlopen:
        return "De updateserver reageert niet meer; het ophalen van " + naam + " is afgebroken.";
    case HttpUitkomst::Verbroken:
        return "De verbinding met de updateserver werd verbroken voordat " + naam +
               " helemaal binnen was" + (antwoord.fout.empty() ? "" : " (" + antwoord.fout + ")") +
               ".";
    case HttpUitkomst::Doorverwezen:
        return "De updateserver verwijst voor " + naam +
               " naar een andere server; die wordt niet gebruikt.";
    case HttpUitkomst::Afgewezen:
        return zinBegin + " kan niet worden opgeslagen" +
               (antwoord.fout.empty() ? "" : " (" + antwoord.fout + ")") + ".";
    }
    return {};
}

} // namespace zul

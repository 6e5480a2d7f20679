/*
 * Builds the mail with the results as a list of names and values and turns such a list into
 * arguments for xdg-email. UitslagenMailVerzoek fills the list; XdgEmailArgumenten reads it back
 * through MailWaarde and MailBijlagen, so the names have to be spelled the same on both sides.
 */
#include "io/mail.h"

namespace zul {

std::string MailWaarde(const MailVerzoek& verzoek, std::string_view naam) {
    for (const auto& [n, waarde] : verzoek) {
        if (n == naam) {
            return waarde;
        }
    }
    return {};
}

std::vector<std::string> MailBijlagen(const MailVerzoek& verzoek) {
    std::vector<std::string> bijlagen;
    // The numbering must have no gaps: with attachment0 and attachment2 only the first is found.
    // The loop ends because an absent name also gives an empty text.
    for (int i = 0;; ++i) {
        std::string pad = MailWaarde(verzoek, "attachment" + std::to_string(i));
        if (pad.empty()) {
            return bijlagen;
        }
        bijlagen.push_back(std::move(pad));
    }
}

MailVerzoek UitslagenMailVerzoek(const TWedstrijd& w, const std::string& bestandsNaam,
                                 const std::string& adres) {
    // The texts are taken as stored: a one-day meet leaves a blank after
    // its date, and an open meet names its club twice in the body.
    const std::string onderwerp =
        "Uitslagen van " + std::string(w.Naam.view()) + " - " + std::string(w.Vereniging.view());
    std::string tekst = w.IsStandaardCompetitie()
                            ? "Uitslagen competitie poule: " + std::string(w.Poulenummer.view())
                            : onderwerp;
    tekst += " - " + std::string(w.Datum.view()) + " " + std::string(w.DatumTot.view());
    tekst += " - " + std::string(w.Plaats.view());
    tekst += " - " + std::string(w.Vereniging.view());
    // An empty bestandsNaam still makes an attachment0 pair, which MailBijlagen then takes as the
    // end of the list.
    return {{"to", adres}, {"subject", onderwerp}, {"body", tekst}, {"attachment0", bestandsNaam}};
}

std::vector<std::string> XdgEmailArgumenten(const MailVerzoek& verzoek) {
    std::vector<std::string> args{"--utf8"};
    if (const std::string s = MailWaarde(verzoek, "subject"); !s.empty()) {
        // Option and text are separate elements, so blanks in the text need no quoting here.
        args.insert(args.end(), {"--subject", s});
    }
    if (const std::string b = MailWaarde(verzoek, "body"); !b.empty()) {
        args.insert(args.end(), {"--body", b});
    }
    for (const std::string& pad : MailBijlagen(verzoek)) {
        args.insert(args.end(), {"--attach", pad});
    }
    if (const std::string aan = MailWaarde(verzoek, "to"); !aan.empty()) {
        args.push_back(aan);
    }
    return args;
}

} // namespace zul

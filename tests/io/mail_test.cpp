// The results mail made from the meet data, and its xdg-email arguments.

#include <gtest/gtest.h>

#include "io/mail.h"

namespace zul {
namespace {

// WedstrijdType and CompetitieKeuze together choose the body text; an empty datumTot makes a meet
// of one day.
TWedstrijd Meet(std::uint8_t type, std::uint8_t keuze, std::string_view datumTot) {
    TWedstrijd w;
    w.Naam = "Pinksterspelen";
    w.Vereniging = "AV Snelvoet";
    w.Plaats = "Zwolle";
    w.Datum = "05-06-2026";
    w.DatumTot = datumTot;
    w.Poulenummer = "B3";
    w.WedstrijdType = type;
    w.CompetitieKeuze = keuze;
    return w;
}

TEST(Mail, RequestOfTheMeet) {
    // The body joins both dates with a space, so a one-day meet shows two spaces before the dash.
    // Type 1 with choice 3 is described by its poule, with choice 7 by its name like the open
    // meet. The subject uses the name in each row.
    const struct {
        const char* naam;
        TWedstrijd w;
        std::string bestand;
        std::string body;
    } gevallen[] = {
        {"open, een dag", Meet(2, 0, ""), "/m/pinkster.zul",
         "Uitslagen van Pinksterspelen - AV Snelvoet - 05-06-2026  - Zwolle - AV Snelvoet"},
        {"open, twee dagen", Meet(2, 0, "06-06-2026"), "/m/pinkster.zul",
         "Uitslagen van Pinksterspelen - AV Snelvoet - 05-06-2026 06-06-2026 - Zwolle - AV "
         "Snelvoet"},
        {"standaardcompetitie", Meet(1, 3, ""), "/m/c.zul",
         "Uitslagen competitie poule: B3 - 05-06-2026  - Zwolle - AV Snelvoet"},
        {"eigen competitie", Meet(1, 7, ""), "/m/c.zul",
         "Uitslagen van Pinksterspelen - AV Snelvoet - 05-06-2026  - Zwolle - AV Snelvoet"},
        {"nooit opgeslagen", Meet(2, 0, ""), "",
         "Uitslagen van Pinksterspelen - AV Snelvoet - 05-06-2026  - Zwolle - AV Snelvoet"},
    };
    for (const auto& g : gevallen) {
        const MailVerzoek v = UitslagenMailVerzoek(g.w, g.bestand, "uitslag@bond.nl");
        EXPECT_EQ(MailWaarde(v, "to"), "uitslag@bond.nl") << g.naam;
        EXPECT_EQ(MailWaarde(v, "subject"), "Uitslagen van Pinksterspelen - AV Snelvoet") << g.naam;
        EXPECT_EQ(MailWaarde(v, "body"), g.body) << g.naam;
        EXPECT_EQ(MailWaarde(v, "attachment0"), g.bestand) << g.naam;
        std::vector<std::string> args{"--utf8", "--subject", MailWaarde(v, "subject"), "--body",
                                      g.body};
        // Without a file the flag goes as well as the value; a lone --attach would take the
        // address behind it as its file.
        if (!g.bestand.empty()) {
            args.insert(args.end(), {"--attach", g.bestand});
        }
        args.push_back("uitslag@bond.nl");
        EXPECT_EQ(XdgEmailArgumenten(v), args) << g.naam;
    }
}

// attachment1 is missing, so the search ends there and attachment2 is not reached. The empty
// recipient adds no argument, and the absent subject and body add no flags.
TEST(Mail, AttachmentsStopAtTheFirstGapAndEmptyPartsAreLeftOut) {
    const MailVerzoek v = {{"attachment0", "/a.zul"}, {"attachment2", "/c.zul"}, {"to", ""}};
    EXPECT_EQ(MailBijlagen(v), std::vector<std::string>{"/a.zul"});
    EXPECT_EQ(XdgEmailArgumenten(v), (std::vector<std::string>{"--utf8", "--attach", "/a.zul"}));
    EXPECT_EQ(MailBijlagen({}), std::vector<std::string>{});
}

} // namespace
} // namespace zul

/*
 * Checks how heats and lanes are assigned to a whole meet and written back to the entries. The
 * fixture builds categories, participants, events and entries directly in p.Wedstrijd. The storing
 * tests take the row path: VulSamengevoegdeUitslagen fills p.Uitslagen and returns the sources,
 * the test sets heat and lane per row, and SlaSerieIndelingOp writes them to the entries behind
 * those sources. The other tests run DeelAllesIn over the meet with a seeded generator and, in
 * most cases, a step callback that can stop it. They check which entries got a place, which kept
 * heat and lane 0, and what became of the selection in p.
 */
#include "events/allesindelen.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

// Gives a generator of numbers from 0 to n - 1, so n must be at least 1. The engine sits behind a
// shared_ptr so that copies of the callable draw from one common sequence, and so that the const
// call operator can still advance it.
Willekeurig Gezaaid(unsigned zaad) {
    auto gen = std::make_shared<std::mt19937>(zaad);
    return [gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*gen); };
}

class AllesIndelenTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    // gebruiker has to be declared first: members are constructed in declaration order and p is
    // given a reference to it.
    Programma p{gebruiker};

    void SetUp() override { p.NieuweWedstrijd(); }

    // The category starts with one nameless team, which Deelnemers needs at index 0. The returned
    // reference stays valid when more categories are added, because the vector moves the
    // unique_ptrs and not the categories they own.
    TCategorie& Categorie(const char* naam) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        c.Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        return c;
    }
    // Participants first..last of the category's team 0.
    static void Deelnemers(TCategorie& c, std::int32_t eerste, std::int32_t laatste) {
        // Both bounds are included, so 1, 3 adds three participants. Even start numbers go to one
        // club and odd ones to the other.
        for (std::int32_t s = eerste; s <= laatste; ++s) {
            auto d = std::make_unique<TDeelnemer>(s);
            d->Achternaam = "Atleet" + std::to_string(s);
            d->Vereniging = s % 2 == 0 ? "AV Snel" : "Phanos";
            c.Ploegen[0]->Deelnemers.push_back(std::move(d));
        }
    }
    // The order of the calls fixes the index of the event within its category, which is the value
    // HuidigOnderdeel has to hold to select it.
    static TOnderdeel& Onderdeel(TCategorie& c, const char* naam, std::uint8_t type) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        c.Onderdelen.back()->TypeOnderdeel = type;
        return *c.Onderdelen.back();
    }
    // Enters start numbers without heat or lane. The entries do not refer to the participants, so
    // the range has to match an earlier Deelnemers call by number. ploegNummer tells relay teams
    // apart.
    static void SchrijfIn(TOnderdeel& o, std::int32_t eerste, std::int32_t laatste,
                          std::int32_t ploegNummer = 0) {
        for (std::int32_t s = eerste; s <= laatste; ++s) {
            o.Prestaties.push_back(std::make_unique<TPrestatie>(s));
            o.Prestaties.back()->PloegNummer = ploegNummer;
        }
    }
    // An event without entries counts as not assigned, so a fixture that forgot its entries cannot
    // pass.
    static bool AllesIngedeeld(const TOnderdeel& o) {
        for (const auto& pr : o.Prestaties) {
            if (pr->Baan <= 0 || pr->Serie == 0) {
                return false;
            }
        }
        return !o.Prestaties.empty();
    }
    // This is not the opposite of AllesIngedeeld: an event that is partly assigned fails both, and
    // an empty event passes here.
    static bool NietsIngedeeld(const TOnderdeel& o) {
        for (const auto& pr : o.Prestaties) {
            if (pr->Baan != 0 || pr->Serie != 0) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(AllesIndelenTest, StoringPutsEveryRowIntoItsOwnEntry) {
    TCategorie& jongens = Categorie("Jongens D");
    TCategorie& meisjes = Categorie("Meisjes D");
    Deelnemers(jongens, 1, 3);
    Deelnemers(meisjes, 11, 12);
    TOnderdeel& sprintJ = Onderdeel(jongens, "100m", Type::Sprint);
    TOnderdeel& sprintM = Onderdeel(meisjes, "100m", Type::Sprint);
    TOnderdeel& ver = Onderdeel(jongens, "Verspringen", Type::Springen);
    SchrijfIn(sprintJ, 1, 3);
    SchrijfIn(sprintM, 11, 12);
    SchrijfIn(ver, 1, 2);
    // Both sprints name category 0, event 0 as the one they are merged into. For sprintJ that is
    // itself, which makes it the head of the group.
    sprintJ.SamenvoegenCategorie = sprintM.SamenvoegenCategorie = 0;
    sprintJ.SamenvoegenOnderdeel = sprintM.SamenvoegenOnderdeel = 0;

    // rijen is what goes into the working list and verwacht what the entries must hold afterwards.
    // A start number that is only in rijen, such as 99, has to show up in overgeslagen.
    struct Geval {
        const char* naam;
        TOnderdeel* onderdeel;
        std::map<std::int32_t, std::pair<int, int>> rijen; // start number -> heat, lane
        std::map<std::int32_t, std::pair<int, int>> verwacht;
        int overgeslagen;
    };
    const std::vector<Geval> gevallen{
        {"merged sprint goes back per category",
         &sprintJ,
         {{1, {1, 3}}, {12, {1, 4}}, {2, {2, 5}}, {11, {2, 6}}, {3, {2, 7}}},
         {{1, {1, 3}}, {2, {2, 5}}, {3, {2, 7}}, {11, {2, 6}}, {12, {1, 4}}},
         0},
        {"field event stores heat 1 whatever the row holds",
         &ver,
         {{1, {4, 2}}, {2, {7, 1}}},
         {{1, {1, 2}}, {2, {1, 1}}},
         0},
        {"a row nobody holds is skipped", &ver, {{1, {1, 1}}, {99, {1, 2}}}, {{1, {1, 1}}}, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        p.HuidigeCategorie = 0;
        // The long jump was the second event added to the boys, so its index is 1; the sprint is
        // 0.
        p.HuidigOnderdeel = g.onderdeel == &ver ? 1 : 0;
        const auto bronnen = VulSamengevoegdeUitslagen(p, *g.onderdeel);
        // The filled list is replaced by rows with nothing but start number, heat and lane.
        // SlaSerieIndelingOp therefore has to find the entries from the start number and bronnen.
        p.Uitslagen.clear();
        for (const auto& [s, sb] : g.rijen) {
            THUitslagen rij(s);
            rij.Serie = static_cast<std::uint8_t>(sb.first);
            rij.Baan = sb.second;
            p.Uitslagen.push_back(rij);
        }
        const SerieOpslag uit = SlaSerieIndelingOp(p, bronnen);
        EXPECT_EQ(uit.Overgeslagen, g.overgeslagen);
        EXPECT_EQ(uit.Opgeslagen, static_cast<int>(g.verwacht.size()));
        for (const auto& [s, sb] : g.verwacht) {
            // Numbers 11 and 12 are entered in sprintM alone, so a merged row must be looked up
            // there and not in the event the list was filled from.
            TOnderdeel& eigen = s > 10 ? sprintM : *g.onderdeel;
            const TPrestatie* pr = eigen.Prestatie(eigen.ZoekPrestatie(s));
            ASSERT_NE(pr, nullptr) << s;
            EXPECT_EQ(pr->Serie, sb.first) << s;
            EXPECT_EQ(pr->Baan, sb.second) << s;
        }
    }
}

TEST_F(AllesIndelenTest, RelayRowGivesEveryTeamMemberTheHeatAndLane) {
    TCategorie& c = Categorie("Jongens D");
    Deelnemers(c, 1, 8);
    TOnderdeel& estafette = Onderdeel(c, "4x100m", Type::Estafette);
    estafette.EstafettePloegen = {Tekst<30>("Ploeg A"), Tekst<30>("Ploeg B")};
    SchrijfIn(estafette, 1, 4, 0);
    SchrijfIn(estafette, 5, 8, 1);
    p.HuidigeCategorie = 0;
    p.HuidigOnderdeel = 0;
    const auto bronnen = VulSamengevoegdeUitslagen(p, estafette);
    ASSERT_EQ(p.Uitslagen.size(), 2u);
    p.Uitslagen[0].Serie = 1;
    p.Uitslagen[0].Baan = 6;
    p.Uitslagen[1].Serie = 2;
    p.Uitslagen[1].Baan = 3;
    // The count is in rows, not entries: two teams are stored although eight entries change.
    EXPECT_EQ(SlaSerieIndelingOp(p, bronnen).Opgeslagen, 2);
    for (const auto& pr : estafette.Prestaties) {
        const bool a = pr->Startnummer <= 4;
        EXPECT_EQ(pr->Serie, a ? 1 : 2) << pr->Startnummer;
        EXPECT_EQ(pr->Baan, a ? 6 : 3) << pr->Startnummer;
    }
}

// The pointers refer to events owned by p.Wedstrijd. They stay valid while events are added, but
// not after the meet or its categories are replaced.
class AllesIndelenMeet : public AllesIndelenTest {
  protected:
    TOnderdeel* sprint = nullptr;
    TOnderdeel* leeg = nullptr;
    TOnderdeel* finale = nullptr;
    TOnderdeel* meerkamp = nullptr;
    TOnderdeel* kogel = nullptr;

    // Two categories: a sprint with a finale round, an event without
    // entries and a combined event; a shot put in the second.
    void SetUp() override {
        AllesIndelenTest::SetUp();
        TCategorie& a = Categorie("Jongens D");
        TCategorie& b = Categorie("Meisjes D");
        Deelnemers(a, 1, 20);
        Deelnemers(b, 31, 40);
        sprint = &Onderdeel(a, "100m", Type::Sprint);
        sprint->Finale = 1;
        SchrijfIn(*sprint, 1, 20);
        sprint->Onderdelen.push_back(std::make_unique<TOnderdeel>("100m finale"));
        finale = sprint->Onderdelen.back().get();
        finale->TypeOnderdeel = Type::Sprint;
        SchrijfIn(*finale, 1, 8);
        leeg = &Onderdeel(a, "800m", Type::LoopTijd);
        meerkamp = &Onderdeel(a, "Driekamp", Type::Meerkamp);
        meerkamp->IsMeerkamp = 1;
        for (auto [naam, type] : {std::pair{"60m", Type::Sprint},
                                  {"Verspringen", Type::Springen},
                                  {"Kogelstoten", Type::Werpen}}) {
            meerkamp->Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
            meerkamp->Onderdelen.back()->TypeOnderdeel = type;
            meerkamp->Onderdelen.back()->IsMeerkamp = 1;
            SchrijfIn(*meerkamp->Onderdelen.back(), 1, 10);
        }
        // The same ten athletes are entered in the combined event itself and in each part. Heats
        // belong to the parts, so these entries must keep heat and lane 0.
        SchrijfIn(*meerkamp, 1, 10);
        kogel = &Onderdeel(b, "Kogelstoten", Type::Werpen);
        SchrijfIn(*kogel, 31, 40);
        // The selection and PaginaWijziging get recognisable values here, so that a test can see
        // the first restored and the second reset to 0 after the run.
        p.HuidigeCategorie = 1;
        p.HuidigOnderdeel = 0;
        p.HuidigSubOnderdeel = -1;
        p.PaginaWijziging = 6;
    }
};

TEST_F(AllesIndelenMeet, AssignsFirstRoundsAndPartsOfEveryCategory) {
    std::vector<std::string> gedaan;
    const auto uit = DeelAllesIn(p, false, Gezaaid(3), [&](const IndelenStap& s) {
        gedaan.push_back(s.Categorie + "/" + s.Onderdeel + " " + std::to_string(s.Nummer) + "/" +
                         std::to_string(s.Aantal));
        return true;
    });
    // The 800m has no entries, so it is neither reported nor counted: the total is 3, not 4. A
    // combined event is one step, whatever its number of parts.
    EXPECT_EQ(gedaan, (std::vector<std::string>{"Jongens D/100m 1/3", "Jongens D/Driekamp 2/3",
                                                "Meisjes D/Kogelstoten 3/3"}));
    EXPECT_EQ(uit.Ingedeeld, 3);
    EXPECT_FALSE(uit.Afgebroken);
    EXPECT_TRUE(AllesIngedeeld(*sprint));
    EXPECT_TRUE(AllesIngedeeld(*kogel));
    for (const auto& deel : meerkamp->Onderdelen) {
        EXPECT_TRUE(AllesIngedeeld(*deel)) << deel->Naam.str();
    }
    // A finale is filled from the results of the round before it, so its eight entries must not
    // get a place here.
    EXPECT_TRUE(NietsIngedeeld(*finale));
    EXPECT_TRUE(NietsIngedeeld(*meerkamp));
    // 20 sprinters over 8 lanes: three heats, every lane once per heat.
    std::set<std::pair<int, int>> plekken;
    for (const auto& pr : sprint->Prestaties) {
        // emplace reports false for a pair already in the set, so two sprinters in the same heat
        // and lane fail here.
        EXPECT_TRUE(plekken.emplace(pr->Serie, pr->Baan).second) << pr->Startnummer;
        EXPECT_LE(pr->Serie, 3);
    }
    EXPECT_EQ(p.HuidigeCategorie, 1);
    EXPECT_EQ(p.HuidigOnderdeel, 0);
    EXPECT_EQ(p.HuidigSubOnderdeel, -1);
    EXPECT_EQ(p.PaginaWijziging, 0);
    EXPECT_EQ(p.Gewijzigd, 1);
}

// The callback is asked before its event is assigned. Step 1 returns true and the sprint is done;
// step 2 returns false, so the combined event it announces is already left alone.
TEST_F(AllesIndelenMeet, StopLeavesTheEventsNotReachedUntouched) {
    const auto uit =
        DeelAllesIn(p, false, Gezaaid(5), [](const IndelenStap& s) { return s.Nummer < 2; });
    EXPECT_TRUE(uit.Afgebroken);
    EXPECT_EQ(uit.Ingedeeld, 1);
    EXPECT_TRUE(AllesIngedeeld(*sprint));
    for (const auto& deel : meerkamp->Onderdelen) {
        EXPECT_TRUE(NietsIngedeeld(*deel)) << deel->Naam.str();
    }
    EXPECT_TRUE(NietsIngedeeld(*kogel));
}

TEST_F(AllesIndelenMeet, AnEventWhoseSeedCannotBeReadIsLeftWhole) {
    // The shot put of the combined event holds a seed in no notation: the
    // whole combined event stays as it was, the others are assigned.
    meerkamp->Onderdelen[2]->Prestaties[4]->BestePrestatie = "12,5m";
    // The unreadable seed is in the third part, so places for the first two parts must not remain
    // either. Entries that were given no seed at all do not make an event fail.
    const auto uit = DeelAllesIn(p, true, Gezaaid(9));
    EXPECT_EQ(uit.Mislukt, 1);
    EXPECT_EQ(uit.Ingedeeld, 2);
    for (const auto& deel : meerkamp->Onderdelen) {
        EXPECT_TRUE(NietsIngedeeld(*deel)) << deel->Naam.str();
    }
    EXPECT_TRUE(AllesIngedeeld(*sprint));
    EXPECT_TRUE(AllesIngedeeld(*kogel));
    EXPECT_EQ(gebruiker.aantal(MeldingOnleesbarePrestatie("12,5m")), 1);
}

TEST_F(AllesIndelenTest, MergedEventsAreAssignedTogetherOnce) {
    TCategorie& a = Categorie("Jongens D");
    TCategorie& b = Categorie("Meisjes D");
    Deelnemers(a, 1, 5);
    Deelnemers(b, 11, 15);
    TOnderdeel& oa = Onderdeel(a, "100m", Type::Sprint);
    TOnderdeel& ob = Onderdeel(b, "100m", Type::Sprint);
    SchrijfIn(oa, 1, 5);
    SchrijfIn(ob, 11, 15);
    oa.SamenvoegenCategorie = ob.SamenvoegenCategorie = 0;
    oa.SamenvoegenOnderdeel = ob.SamenvoegenOnderdeel = 0;
    int stappen = 0;
    // The condition holds at each step, so the callback counts without stopping the run. Two
    // merged events must give one step.
    DeelAllesIn(p, false, Gezaaid(1), [&](const IndelenStap&) { return ++stappen > 0; });
    EXPECT_EQ(stappen, 1);
    // Ten athletes over 8 lanes in two heats: no two share heat and lane.
    std::set<std::pair<int, int>> plekken;
    for (const TOnderdeel* o : {&oa, &ob}) {
        EXPECT_TRUE(AllesIngedeeld(*o));
        for (const auto& pr : o->Prestaties) {
            EXPECT_TRUE(plekken.emplace(pr->Serie, pr->Baan).second) << pr->Startnummer;
        }
    }
    // Five entries from each event: ten distinct places show that the heats were divided over the
    // group and not per event.
    EXPECT_EQ(plekken.size(), 10u);
}

} // namespace
} // namespace zul

/*
 * Exercises the repairs that run on a meet after it has been read. The helpers build a TWedstrijd
 * in memory with chosen defects, a scripted user stands in for the message boxes, and the tests
 * then compare the entry lists, the counts in the returned report and the texts shown. An answer
 * has to be queued with antwoord before the repair runs, since the question is asked during that
 * call. Two tests go through a file instead, so that LeesWedstrijd starts the repair itself and
 * the effect on the stored bytes can be checked.
 */
#include "io/herstel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "basis/binair.h"
#include "io/meetbestand.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

namespace fs = std::filesystem;
using test::ScriptedGebruiker;

// Appends an entry and returns a reference to it, so a caller can set another field in the same
// statement. The entry lives on the heap behind a unique_ptr, so the reference stays valid when
// the list grows. The default of -1 points is also what the repair gives an entry it adds itself.
TPrestatie& Schrijf(TOnderdeel& o, std::int32_t startnummer, std::int32_t punten = -1) {
    o.Prestaties.push_back(std::make_unique<TPrestatie>(startnummer));
    o.Prestaties.back()->Punten = punten;
    return *o.Prestaties.back();
}

std::vector<std::int32_t> Startnummers(const TOnderdeel& o) {
    std::vector<std::int32_t> r;
    for (const auto& p : o.Prestaties) {
        r.push_back(p->Startnummer);
    }
    return r;
}

TCategorie& Categorie(TWedstrijd& w, std::string_view naam, std::vector<std::int32_t> nummers,
                      std::string_view deelnemerCategorie = {}) {
    auto c = std::make_unique<TCategorie>(naam);
    // The category is not in the meet yet, so AantalCategorieen() here equals the index it will
    // get: 0 for the first, 1 for the second. The unique_ptr keeps the team in place when c is
    // moved into the meet below.
    auto& ploeg = *c->Ploegen.emplace_back(std::make_unique<TPloeg>("", w.AantalCategorieen()));
    for (std::int32_t s : nummers) {
        auto d = std::make_unique<TDeelnemer>(s);
        d->Categorie = deelnemerCategorie.empty() ? naam : deelnemerCategorie;
        d->PloegNummer = "0";
        ploeg.Deelnemers.push_back(std::move(d));
    }
    w.Categorieen.push_back(std::move(c));
    return *w.Categorieen.back();
}

// A combined event with the given parts; every list is filled as given.
TOnderdeel& Meerkamp(TCategorie& c, std::vector<std::int32_t> hoofd,
                     std::vector<std::vector<std::int32_t>> delen) {
    auto m = std::make_unique<TOnderdeel>("Vijfkamp");
    m->IsMeerkamp = 1;
    m->TypeOnderdeel = Type::Meerkamp;
    for (std::int32_t s : hoofd) {
        Schrijf(*m, s).PloegNummer = 0;
    }
    int nummer = 0;
    for (const auto& deel : delen) {
        // The pre-increment makes the parts count from 1, so the first is "Deel 1" and its points
        // start at 100. Number 4 gets 104 in part 1 and 204 in part 2, which lets a total show
        // which parts were added up and for whom.
        auto d = std::make_unique<TOnderdeel>("Deel " + std::to_string(++nummer));
        d->IsMeerkamp = 1;
        for (std::int32_t s : deel) {
            Schrijf(*d, s, 100 * nummer + s);
        }
        m->Onderdelen.push_back(std::move(d));
    }
    c.Onderdelen.push_back(std::move(m));
    return *c.Onderdelen.back();
}

// The user is declared before the program because the program is constructed with a reference to
// it. Members are built in this order and destroyed in reverse, so the user outlives the program.
struct Herstelling : ::testing::Test {
    ScriptedGebruiker g;
    Programma p{g};
    TWedstrijd& w() { return *p.Wedstrijd; }
};

// ---- repair 1 ----

struct OnbekendeInschrijvingen : Herstelling {
    void SetUp() override {
        Categorie(w(), "Jongens", {1});
        Categorie(w(), "Meisjes", {3});
        // Participant 2 sits in the boys' team but carries category "x", the mark that lets an
        // entry stand in another category's event. Participant 1 has the same team without the
        // mark. The event below belongs to the girls, so 1 and 2 differ in nothing but this mark.
        auto& x = *w().Categorieen[0]->Ploegen[0]->Deelnemers.emplace_back(
            std::make_unique<TDeelnemer>(2));
        x.Categorie = "x";
        auto o = std::make_unique<TOnderdeel>("1000m");
        o->TypeSeries = Ronde::Finale;
        o->Finale = 1;
        for (std::int32_t s : {1, 2, 3}) {
            Schrijf(*o, s);
        }
        auto finale = std::make_unique<TOnderdeel>("1000m");
        // The round holds a stranger as well, so the repair has to descend into the nested lists
        // and not stop at the main event.
        Schrijf(*finale, 999);
        Schrijf(*finale, 3);
        o->Onderdelen.push_back(std::move(finale));
        w().Categorieen[1]->Onderdelen.push_back(std::move(o));
    }
    TOnderdeel& Onderdeel() { return *w().Categorieen[1]->Onderdelen[0]; }
};

TEST_F(OnbekendeInschrijvingen, JaVerwijdertOnbekendeEnVerkeerdGeplaatste) {
    g.antwoord(Antwoord::Ja);
    const auto verslag = HerstelNaLezen(p, {"hulp@voorbeeld.nl", false});
    // 1 is held in another category and not marked "x"; 999 is nobody's;
    // 2 is marked "x" and may compete anywhere.
    EXPECT_EQ(Startnummers(Onderdeel()), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(Startnummers(*Onderdeel().Onderdelen[0]), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(verslag.FoutieveInschrijvingen, 2);
    EXPECT_EQ(verslag.Verwijderd, 2);
    // One question and one closing notice cover both removals, although they were made in two
    // different lists. The size is asserted first because the checks below index into the
    // messages.
    ASSERT_EQ(g.berichten().size(), 2u);
    EXPECT_TRUE(g.berichten()[0].isVraag);
    EXPECT_EQ(g.berichten()[0].tekst,
              "ZUL heeft fouten gevonden in het deelnemersbestand, wilt u dat deze automatisch "
              "worden hersteld? Denkt u dat u onterecht deze melding krijgt, stuur dan een "
              "mailtje naar hulp@voorbeeld.nl o.v.v. \"Error 2846\" en kies dan optie \"nee\"");
    EXPECT_EQ(g.berichten()[1].tekst, kVerwijderdHersteld);
    EXPECT_EQ(g.berichten()[1].soort, Soort::Informatie);
}

TEST_F(OnbekendeInschrijvingen, NeeLaatAllesStaanEnDeRestLoopt) {
    // This adds a second defect that needs no permission: a combined event whose single part lacks
    // entry 1. Refusing the removal must not end the whole run, so this entry is still added and
    // its notice comes last.
    Meerkamp(*w().Categorieen[0], {1}, {{}});
    g.antwoord(Antwoord::Nee);
    const auto verslag = HerstelNaLezen(p, {kSupportAdres, false});
    EXPECT_EQ(Startnummers(Onderdeel()), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(verslag.Verwijderd, 0);
    EXPECT_EQ(verslag.Toegevoegd, 1);
    EXPECT_EQ(g.teksten().back(), kToegevoegdHersteld);
    // The one scripted answer has been consumed, which proves that the question was really asked
    // and that the lists were not left alone for some other reason.
    EXPECT_TRUE(g.alleAntwoordenGebruikt());
}

TEST_F(Herstelling, OnbekendStartnummerGeeftEenVraagEnEenMelding) {
    TCategorie& c = Categorie(w(), "Senioren", {1, 2});
    auto o = std::make_unique<TOnderdeel>("Kogel");
    Schrijf(*o, 1);
    // The unknown number stands between two valid ones, so its removal must neither skip the entry
    // after it nor disturb the order: 1, 999, 2 becomes 1, 2.
    Schrijf(*o, 999);
    Schrijf(*o, 2);
    c.Onderdelen.push_back(std::move(o));
    g.antwoord(Antwoord::Ja);
    HerstelNaLezen(p, {kSupportAdres, false});
    EXPECT_EQ(Startnummers(*c.Onderdelen[0]), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(g.aantal(kVerwijderdHersteld), 1);
    EXPECT_EQ(g.berichten().size(), 2u);
}

// ---- repair 2 ----

TEST_F(Herstelling, MeerkampDeelInVerkeerdeVolgordeWordtHersteldEnOpgeslagen) {
    // The process id in the directory name keeps test processes that run at the same time out of
    // each other's files.
    const fs::path map = fs::temp_directory_path() / ("zul-herstel-" + std::to_string(getpid()));
    fs::create_directories(map);
    const std::string pad = (map / "meerkamp.zul").string();

    TCategorie& c = Categorie(w(), "Meisjes Junioren B", {4, 5, 6});
    Meerkamp(c, {4, 5, 6}, {{4, 5, 6}, {4, 6, 5}});
    // Rounds of an ordinary event are left in their own order.
    auto o = std::make_unique<TOnderdeel>("100m");
    o->TypeSeries = Ronde::Finale;
    o->Finale = 1;
    for (std::int32_t s : {4, 5, 6}) {
        Schrijf(*o, s);
    }
    auto finale = std::make_unique<TOnderdeel>("100m");
    for (std::int32_t s : {6, 4, 5}) {
        Schrijf(*finale, s);
    }
    o->Onderdelen.push_back(std::move(finale));
    c.Onderdelen.push_back(std::move(o));
    // The meet is written with its defect still in it, because nothing has repaired p. The wrong
    // order is first met when q reads the file below.
    ASSERT_TRUE(SchrijfBestandVeilig(pad, WedstrijdBytes(p)));

    ScriptedGebruiker g2;
    Programma q(g2);
    const auto r = LeesWedstrijd(q, pad);
    ASSERT_TRUE(r.Gelezen());
    EXPECT_EQ(g2.teksten(), std::vector<std::string>{std::string(kMeerkampVolgordeHersteld) +
                                                     "  Meisjes Junioren B"});
    EXPECT_EQ(r.Herstel.MeerkampCategorieen, std::vector<std::string>{"Meisjes Junioren B"});
    const TCategorie& gelezen = *q.Wedstrijd->Categorieen[0];
    const TOnderdeel& m = *gelezen.Onderdelen[0];
    EXPECT_EQ(Startnummers(*m.Onderdelen[1]), (std::vector<std::int32_t>{4, 5, 6}));
    // Totals: part 1 gives 100 + s, part 2 gives 200 + s.
    for (std::size_t i = 0; i < 3; ++i) {
        const TPrestatie& e = *m.Prestaties[i];
        // Number 5 shows the sum: 105 in part 1 and 205 in part 2 make 310. Its part 2 points were
        // stored at the third position, so adding up by position before the reordering would have
        // given 105 + 206 = 311.
        EXPECT_EQ(e.Punten, 300 + 2 * e.Startnummer);
        EXPECT_EQ(e.Serie, 1);
        EXPECT_EQ(e.Baan, static_cast<std::int32_t>(i) + 1);
    }
    EXPECT_EQ(Startnummers(*gelezen.Onderdelen[1]->Onderdelen[0]),
              (std::vector<std::int32_t>{6, 4, 5}));

    // The repaired meet was saved: reading again finds nothing.
    g2.wis();
    ASSERT_TRUE(LeesWedstrijd(q, pad).Gelezen());
    EXPECT_TRUE(g2.berichten().empty());
    fs::remove_all(map);
}

TEST_F(Herstelling, BestandVanEenNieuwereVersieWordtNietOvergeschreven) {
    const fs::path map = fs::temp_directory_path() / ("zul-nieuwer-" + std::to_string(getpid()));
    fs::create_directories(map);
    const std::string pad = (map / "nieuwer.zul").string();
    TCategorie& c = Categorie(w(), "Meisjes Junioren B", {4, 5, 6});
    Meerkamp(c, {4, 5, 6}, {{4, 5, 6}, {4, 6, 5}});
    std::string bytes = WedstrijdBytes(p);
    BinaireSchrijver versie;
    versie.SchrijfReal(kHuidigeVersie + 1);
    // The version is an eight-byte real at offset 11. Replacing eight bytes by eight leaves every
    // later field at its place, so the file differs from a current one in its version alone.
    bytes.replace(11, 8, versie.Data());
    ASSERT_TRUE(SchrijfBestandVeilig(pad, bytes));

    ScriptedGebruiker g2;
    Programma q(g2);
    const auto r = LeesWedstrijd(q, pad);
    ASSERT_TRUE(r.Gelezen());
    // The parts are put in order in the program, but the file stays the
    // newer program's own until the user saves.
    EXPECT_EQ(r.Herstel.MeerkampCategorieen, std::vector<std::string>{"Meisjes Junioren B"});
    EXPECT_EQ(LeesBestand(pad).Inhoud, bytes);
    EXPECT_FALSE(fs::exists(pad + ".bak"));
    fs::remove_all(map);
}

TEST_F(Herstelling, GroteMeerkampInVerkeerdeVolgordeBlijftLineair) {
    // Recomputing the totals after the parts were reordered builds its
    // lookups once per event; once per entry took minutes at this size.
    constexpr std::int32_t kAantal = 20000;
    std::vector<std::int32_t> nummers;
    for (std::int32_t s = 1; s <= kAantal; ++s) {
        nummers.push_back(s);
    }
    TCategorie& c = Categorie(w(), "Mannen Senioren", nummers);
    // A full reversal puts every entry of part 2 in the wrong place, apart from a possible middle
    // one, so the reordering has real work to do over the whole list.
    std::vector<std::int32_t> omgekeerd(nummers.rbegin(), nummers.rend());
    TOnderdeel& m = Meerkamp(c, nummers, {nummers, omgekeerd});

    const auto begin = std::chrono::steady_clock::now();
    HerstelNaLezen(p, {kSupportAdres, false});
    const auto duur = std::chrono::steady_clock::now() - begin;
    EXPECT_EQ(g.teksten(), std::vector<std::string>{std::string(kMeerkampVolgordeHersteld) +
                                                    "  Mannen Senioren"});
    EXPECT_EQ(Startnummers(*m.Onderdelen[1]), nummers);
    EXPECT_EQ(m.Prestaties.front()->Punten, 300 + 2 * 1);
    EXPECT_EQ(m.Prestaties.back()->Punten, 300 + 2 * kAantal);
    // The limit is wide on purpose: it has to tell linear work from quadratic work on slow
    // machines too, not measure speed. The clock runs around the repair alone, so building the
    // 20000 entries does not count.
    EXPECT_LT(std::chrono::duration<double>(duur).count(), 10.0);
}

TEST_F(Herstelling, MeerkampDeelMetVreemdeEnOntbrekendeInschrijvingen) {
    // Part 1 holds 9, whom the main event lacks, and misses 5; part 2 is
    // out of order and misses 6. Order first, then the missing records at
    // the main entry's position: the lists end parallel, the stranger
    // last, and no out-of-step error is shown on the way.
    TCategorie& c = Categorie(w(), "Mannen", {4, 5, 6, 9});
    TOnderdeel& m = Meerkamp(c, {4, 5, 6}, {{9, 6, 4}, {5, 4}});
    const auto verslag = HerstelNaLezen(p, {kSupportAdres, false});
    EXPECT_EQ(Startnummers(*m.Onderdelen[0]), (std::vector<std::int32_t>{4, 5, 6, 9}));
    EXPECT_EQ(Startnummers(*m.Onderdelen[1]), (std::vector<std::int32_t>{4, 5, 6}));
    EXPECT_EQ(verslag.Toegevoegd, 2);
    EXPECT_EQ(g.teksten(),
              (std::vector<std::string>{std::string(kMeerkampVolgordeHersteld) + "  Mannen",
                                        kToegevoegdHersteld}));
    EXPECT_EQ(m.Prestaties[0]->Punten, 104 + 204);
    // Number 6 has 106 points from part 1 and a newly added entry in part 2. The -1 of that new
    // entry must not be summed, or the total would be 105.
    EXPECT_EQ(m.Prestaties[2]->Punten, 106);
}

// ---- repair 3 ----

// Two club teams whose participants and entries carry wrong team numbers.
void BouwCompetitie(TWedstrijd& w) {
    w.WedstrijdType = 1;
    TCategorie& c = Categorie(w, "Junioren A", {});
    // The shared helper always makes one nameless team. It is dropped here so that the two club
    // teams take positions 0 and 1, the numbers the repair is expected to write.
    c.Ploegen.clear();
    for (int i = 0; i < 2; ++i) {
        auto& ploeg = *c.Ploegen.emplace_back(std::make_unique<TPloeg>("AV", i));
        ploeg.BeginPunten = 10;
        auto d = std::make_unique<TDeelnemer>(20 + i);
        d->PloegNummer = "5";
        ploeg.Deelnemers.push_back(std::move(d));
    }
    auto o = std::make_unique<TOnderdeel>("Speer");
    Schrijf(*o, 20, 8).PloegNummer = 1; // belongs to team 0
    Schrijf(*o, 21, 6).PloegNummer = 1;
    auto ronde = std::make_unique<TOnderdeel>("Speer");
    Schrijf(*ronde, 21, 3).PloegNummer = 0; // belongs to team 1
    o->Onderdelen.push_back(std::move(ronde));
    c.Onderdelen.push_back(std::move(o));
}

TEST_F(Herstelling, OudCompetitieBestandKrijgtJuistePloegnummersEnPunten) {
    BouwCompetitie(w());
    p.BestandVersie = 23.0;
    const auto verslag = HerstelNaLezen(p, {kSupportAdres, false});
    const TCategorie& c = *w().Categorieen[0];
    EXPECT_EQ(c.Ploegen[0]->Deelnemers[0]->PloegNummer, "0");
    EXPECT_EQ(c.Ploegen[1]->Deelnemers[0]->PloegNummer, "1");
    EXPECT_EQ(c.Onderdelen[0]->Prestaties[0]->PloegNummer, 0);
    EXPECT_EQ(c.Onderdelen[0]->Onderdelen[0]->Prestaties[0]->PloegNummer, 1);
    // The four are both participants, who had "5", the entry of 20 in the main event and the entry
    // of 21 in the round. The main entry of 21 already had the right team 1 and is not counted.
    EXPECT_EQ(verslag.PloegNummersHersteld, 4);
    // Main events only count: 10 + 8 and 10 + 6.
    EXPECT_EQ(c.Ploegen[0]->Punten, 18);
    EXPECT_EQ(c.Ploegen[1]->Punten, 16);
    EXPECT_EQ(g.teksten(), std::vector<std::string>{kCompetitieHersteld});
    EXPECT_EQ(p.HuidigeCategorie, -1);
}

TEST(Herstel, PloegnummersAlleenInOudeCompetitieBestanden) {
    // Each pair breaks one condition of the repair: version 24.0 is too new for a competition, and
    // 23.0 is old enough but the meet is of type 2. The planted wrong team number 1 on the first
    // entry must therefore survive in both runs.
    for (const auto& [versie, type] : {std::pair{24.0, 1}, std::pair{23.0, 2}}) {
        ScriptedGebruiker g;
        Programma p(g);
        BouwCompetitie(*p.Wedstrijd);
        p.Wedstrijd->WedstrijdType = static_cast<std::uint8_t>(type);
        p.BestandVersie = versie;
        HerstelVerslag verslag;
        HerstelCompetitiePloegNummers(p, {kSupportAdres, false}, verslag);
        EXPECT_EQ(p.Wedstrijd->Categorieen[0]->Onderdelen[0]->Prestaties[0]->PloegNummer, 1);
        EXPECT_EQ(verslag.PloegNummersHersteld, 0);
        EXPECT_TRUE(g.berichten().empty());
    }
}

// ---- repair 4 ----

TEST_F(Herstelling, OntbrekendeDeelPrestatiesOpHunPlaatsInElkDeel) {
    TCategorie& c = Categorie(w(), "Jongens", {1, 2, 3});
    // Part 1 is complete; part 2 misses 2, part 3 misses 3: each part is
    // checked, not only up to the first one holding the record.
    TOnderdeel& m = Meerkamp(c, {1, 2, 3}, {{1, 2, 3}, {1, 3}, {1, 2}});
    // An unusual team number on the main entry of 2 makes visible where the added part entry gets
    // its team from: it is taken over from the main entry, while points and result start out
    // empty.
    m.Prestaties[1]->PloegNummer = 7;
    const auto verslag = HerstelNaLezen(p, {kSupportAdres, false});
    for (const auto& deel : m.Onderdelen) {
        EXPECT_EQ(Startnummers(*deel), (std::vector<std::int32_t>{1, 2, 3}));
    }
    const TPrestatie& nieuw = *m.Onderdelen[1]->Prestaties[1];
    EXPECT_EQ(nieuw.PloegNummer, 7);
    EXPECT_EQ(nieuw.Punten, -1);
    EXPECT_EQ(nieuw.Prestatie, "");
    EXPECT_EQ(verslag.Toegevoegd, 2);
    // No message about the order appears here. A part such as 1, 3 misses an entry but still
    // follows the main event's sequence, so it counts as being in order.
    EXPECT_EQ(g.teksten(), std::vector<std::string>{kToegevoegdHersteld});
}

TEST_F(Herstelling, GaveWedstrijdGeeftGeenEnkeleMelding) {
    TCategorie& c = Categorie(w(), "Jongens", {1, 2, 3});
    // The main event is deliberately not sorted by number. The parts are measured against its
    // order, so 3, 1, 2 everywhere is correct and must not be turned into 1, 2, 3.
    Meerkamp(c, {3, 1, 2}, {{3, 1, 2}, {3, 1, 2}});
    const auto verslag = HerstelNaLezen(p);
    EXPECT_FALSE(verslag.IetsGevonden());
    EXPECT_TRUE(g.berichten().empty());
}

} // namespace
} // namespace zul

/*
 * Fills a Programma in memory, with no file read. VulFotofinishWedstrijd appends one category to
 * the existing p.Wedstrijd, then its team, its athletes and its events, in that order. The small
 * helpers each push a heap object into its owner's list and return a reference for further setup.
 * Entries refer to athletes by start number alone, so the numbers must match by hand.
 */
#pragma once
// A small open meet for the photo-finish files, built in code: one
// category with a 100m in two heats and a final, a relay of two teams, a
// long jump (not timed) and an 800m without heats yet.

#include <cstdint>
#include <memory>
#include <string>

#include "events/rondes.h"
#include "model/programma.h"

namespace zul::test {

// Needs c.Ploegen[0], so the default team must be added first. The reference stays valid after the
// move because only the pointer moves, not the athlete.
inline TDeelnemer& FfDeelnemer(TCategorie& c, std::int32_t nummer, const char* voor,
                               const char* tussen, const char* achter, const char* club) {
    auto d = std::make_unique<TDeelnemer>(nummer);
    d->Voornaam = voor;
    d->Tussenvoegsels = tussen;
    d->Achternaam = achter;
    d->Vereniging = club;
    d->Categorie = c.Naam;
    d->PloegNummer = "0";
    TDeelnemer& r = *d;
    c.Ploegen[0]->Deelnemers.push_back(std::move(d));
    return r;
}

// The cast keeps 8 bits, so a heat above 255 would wrap. An entry without a relay team keeps -1.
inline TPrestatie& FfInschrijving(TOnderdeel& o, std::int32_t nummer, int serie, int baan,
                                  std::int32_t ploeg = -1) {
    o.Prestaties.push_back(std::make_unique<TPrestatie>(nummer));
    TPrestatie& pr = *o.Prestaties.back();
    pr.Serie = static_cast<std::uint8_t>(serie);
    pr.Baan = baan;
    pr.PloegNummer = ploeg;
    return pr;
}

inline TOnderdeel& FfOnderdeel(TCategorie& c, const char* naam, std::uint8_t type,
                               std::uint8_t grootheid, const char* tijd) {
    c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
    TOnderdeel& o = *c.Onderdelen.back();
    o.TypeOnderdeel = type;
    o.Prestatiegrootheid = grootheid;
    o.Tijdstippen[0] = tijd;
    return o;
}

// Start numbers 3, 7, 12, 15; the club of 15 holds quotes and a comma.
inline void VulFotofinishWedstrijd(Programma& p) {
    TWedstrijd& w = *p.Wedstrijd;
    w.Categorieen.push_back(std::make_unique<TCategorie>("Jongens C"));
    TCategorie& c = *w.Categorieen.back();
    c.VoegStandaardPloegToe(0);
    FfDeelnemer(c, 12, "Jan", "de", "Vries", "AV Snel");
    FfDeelnemer(c, 15, "Piet", "", "Smit", "AV \"De Haas\", Ede");
    FfDeelnemer(c, 3, "Kees", "", "Mol", "AV Snel");
    FfDeelnemer(c, 7, "Ali", "", "Bakkal", "AV Vlug");

    TOnderdeel& sprint = FfOnderdeel(c, "100m", Type::Sprint, 2, "11.00");
    sprint.Finale = 1;
    sprint.TypeSeries = 1;
    VoegRondeToe(sprint, Ronde::Finale);
    // The final is a nested event with its own time and entries, reachable as Onderdelen[0] only
    // once the round has been added.
    sprint.Onderdelen[0]->Tijdstippen[0] = "15.30";
    FfInschrijving(sprint, 12, 1, 3);
    FfInschrijving(sprint, 15, 1, 4);
    FfInschrijving(sprint, 3, 2, 2);
    FfInschrijving(sprint, 7, 2, 5);
    FfInschrijving(*sprint.Onderdelen[0], 12, 1, 4);
    FfInschrijving(*sprint.Onderdelen[0], 3, 1, 5);

    TOnderdeel& ver = FfOnderdeel(c, "Verspringen", Type::Springen, 11, "10.00");
    FfInschrijving(ver, 12, 1, 1);

    TOnderdeel& estafette = FfOnderdeel(c, "4x100m", Type::Estafette, 2, "12.00");
    estafette.EstafettePloegen = {Tekst<30>("Snel 1"), Tekst<30>("Vlug, Hard")};
    // Runners of one team share heat, lane and team index: 12 and 3 both get lane 3 and team 0,
    // "Snel 1".
    FfInschrijving(estafette, 12, 1, 3, 0);
    FfInschrijving(estafette, 3, 1, 3, 0);
    FfInschrijving(estafette, 15, 1, 4, 1);
    FfInschrijving(estafette, 7, 1, 4, 1);

    TOnderdeel& achthonderd = FfOnderdeel(c, "800m", Type::LoopTijd, 5, "13.00");
    // Heat 0 and lane 0 mark an entry not yet placed.
    FfInschrijving(achthonderd, 15, 0, 0);
}

} // namespace zul::test

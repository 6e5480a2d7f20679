/*
 * Turns the records of a meet into bytes and back, with a reader and a writer for each record that
 * must handle the fields in the same order, because the stream holds no names or tags. The readers
 * take the file version and branch on its rounded value; the writers know one layout, the one the
 * readers expect at the newest version. An event is read as its record first and then its
 * sections, since in older versions fields of the record decide which sections follow. Sub-events
 * go through the same record and section readers, with a flag that stops the nesting at one level.
 * A new field therefore needs a place in the writer, a version test in the reader and a higher
 * version number in the file header.
 */
#include "io/records.h"

#include <cmath>

#include "notation/prestatie.h"

namespace zul {

namespace {

// Smallest sizes of the records, used to check counts against the rest of
// the data. They are lower bounds over every version.
constexpr std::size_t kMinSubOnderdeel = kMinOnderdeelRecord + 4;
// Used for reserving space in LeesPrestaties; the number of records read still follows the count
// in the file.
constexpr std::size_t kMinPrestatie = 68;
// Unlike the lower bounds above, this must be the exact item size: SlaHoogtesOver multiplies it by
// the count, so 3 heights move the reader 15 bytes on. A wrong size would misalign every field
// after it.
constexpr std::size_t kHoogteGrootte = 5;

// A value other than 1 counts as absent, and then LeesSubOnderdelen does not read a count either.
bool IsSubOnderdeelVlag(std::int32_t vlag) { return vlag == 1; }

} // namespace

// The version is stored as a real, so it is rounded before it is compared: 30.9999 becomes 31 and
// passes a test for 31, which plain truncation would fail.
int AfgerondeVersie(double versie) {
    // NaN has to be caught first, because it fails both comparisons below and would reach the
    // cast. The 0 it gives lies below the version thresholds in the readers.
    if (std::isnan(versie)) {
        return 0;
    }
    // Converting a double outside the range of int is undefined behaviour, so large values and the
    // infinities are clamped before the cast.
    if (versie > 1.0e6) {
        return 1000000;
    }
    if (versie < -1.0e6) {
        return -1000000;
    }
    return static_cast<int>(std::nearbyint(versie));
}

// ---- meet record ----

void LeesWedstrijdRecord(BinaireLezer& lezer, double versie, TWedstrijd& w) {
    const int v = AfgerondeVersie(versie);
    // Both dates share this capacity. The test uses the rounded version, so 7.6 counts as 8 and
    // gets 10.
    const std::size_t datumCapaciteit = v < 8 ? 8 : 10;
    lezer.Lees(w.Naam);
    w.Datum = lezer.LeesTekst(datumCapaciteit);
    w.DatumTot = lezer.LeesTekst(datumCapaciteit);
    lezer.Lees(w.Plaats);
    lezer.Lees(w.Vereniging);
    // Older files have no bytes for this field. Reading it regardless would shift everything after
    // it, so it is skipped and keeps the value the meet already had.
    if (v >= 23) {
        lezer.Lees(w.Poulenummer);
    }
    w.Tijdwaarneming = lezer.LeesByte();
    w.Finales = lezer.LeesByte();
    w.Finales2 = lezer.LeesByte();
    w.Windmeting = lezer.LeesByte();
    w.WedstrijdType = lezer.LeesByte();
    w.CompetitieKeuze = lezer.LeesByte();
    w.Locatie = lezer.LeesByte();
    lezer.Lees(w.ReserveTekst);
    w.ReserveGetal1 = lezer.LeesInt32();
    w.ReserveGetal2 = lezer.LeesInt32();
    w.AantalRondLanen = lezer.LeesByte();
    w.AantalSprintLanen = lezer.LeesByte();
    // The lengths of the two reserve arrays in the model decide how many bytes are taken here, so
    // resizing either one changes the file format.
    for (auto& b : w.ReserveBytes1) {
        b = lezer.LeesByte();
    }
    for (auto& b : w.ReserveBytes2) {
        b = lezer.LeesByte();
    }
}

// Takes no version: Poulenummer is written unconditionally, which is correct only under a header
// that announces version 23 or later. SchrijfKop writes kHuidigeVersie for that reason.
void SchrijfWedstrijdRecord(BinaireSchrijver& s, const TWedstrijd& w) {
    s.Schrijf(w.Naam);
    s.Schrijf(w.Datum);
    s.Schrijf(w.DatumTot);
    s.Schrijf(w.Plaats);
    s.Schrijf(w.Vereniging);
    s.Schrijf(w.Poulenummer);
    s.SchrijfByte(w.Tijdwaarneming);
    s.SchrijfByte(w.Finales);
    s.SchrijfByte(w.Finales2);
    s.SchrijfByte(w.Windmeting);
    s.SchrijfByte(w.WedstrijdType);
    s.SchrijfByte(w.CompetitieKeuze);
    s.SchrijfByte(w.Locatie);
    s.Schrijf(w.ReserveTekst);
    // The two reserved numbers are always written as 0, whatever was read.
    s.SchrijfInt32(0);
    s.SchrijfInt32(0);
    s.SchrijfByte(w.AantalRondLanen);
    s.SchrijfByte(w.AantalSprintLanen);
    for (auto b : w.ReserveBytes1) {
        s.SchrijfByte(b);
    }
    for (auto b : w.ReserveBytes2) {
        s.SchrijfByte(b);
    }
}

// ---- category ----

std::unique_ptr<TCategorie> LeesCategorie(BinaireLezer& lezer, double versie) {
    auto c = std::make_unique<TCategorie>();
    lezer.Lees(c->Naam);
    lezer.Lees(c->LeeftijdVan);
    lezer.Lees(c->LeeftijdTot);
    c->VanDitJaar = lezer.LeesByte();
    c->TotDitJaar = lezer.LeesByte();
    c->ZelfAangemaakt = lezer.LeesByte();
    c->Gesplitst = lezer.LeesByte();
    c->Geslacht = lezer.LeesByte();
    c->WavaCorrectie = lezer.LeesByte();
    lezer.Lees(c->GelijkAanCategorie);
    c->MaxAantalOnderdelen = lezer.LeesByte();
    c->MaxAantalEstafettes = lezer.LeesByte();
    // Runs once the record is complete and does not get the reader, so a rename changes the model
    // but not the position in the file.
    HernoemOudeCategorie(*c, versie);
    return c;
}

// Covers the record alone. SchrijfCategorieBlok writes the events and teams behind it, each list
// with its own count.
void SchrijfCategorie(BinaireSchrijver& s, const TCategorie& c) {
    s.Schrijf(c.Naam);
    s.Schrijf(c.LeeftijdVan);
    s.Schrijf(c.LeeftijdTot);
    s.SchrijfByte(c.VanDitJaar);
    s.SchrijfByte(c.TotDitJaar);
    s.SchrijfByte(c.ZelfAangemaakt);
    s.SchrijfByte(c.Gesplitst);
    s.SchrijfByte(c.Geslacht);
    s.SchrijfByte(c.WavaCorrectie);
    s.Schrijf(c.GelijkAanCategorie);
    s.SchrijfByte(c.MaxAantalOnderdelen);
    s.SchrijfByte(c.MaxAantalEstafettes);
}

// ---- event record ----

namespace {

void LeesTijdstippen(BinaireLezer& lezer, int v, TOnderdeel& o) {
    if (v >= 29) {
        o.Tijdstippen = lezer.LeesTekstLijst<10>();
        return;
    }
    // Before version 29 there was a single time, stored as a real. It becomes a list of one text,
    // so the rest of the program sees a list for every version; an infinite or NaN value is turned
    // into 0 before it is formatted.
    const double tijd = lezer.LeesReal();
    o.Tijdstippen = {Tekst<10>(TweeDecimalen(std::isfinite(tijd) ? tijd : 0.0))};
}

void LeesEstafettePloegen(BinaireLezer& lezer, int v, TOnderdeel& o) {
    // Before version 18 the file has no flag and the event type decides, so TypeOnderdeel must
    // have been read by now.
    bool aanwezig = o.TypeOnderdeel == Type::Estafette;
    if (v >= 18) {
        // From version 18 the flag replaces the type test altogether: a relay event with flag 0
        // has no list to read.
        aanwezig = lezer.LeesInt32() == 1;
    }
    if (aanwezig) {
        o.EstafettePloegen = lezer.LeesTekstLijst<30>();
    }
}

// Heights are never written; a count of them is skipped with its items.
void SlaHoogtesOver(BinaireLezer& lezer) {
    const std::size_t n = lezer.LeesAantal();
    lezer.SlaOver(n * kHoogteGrootte);
}

} // namespace

// Reads one event record without its sections. The parent `hoofd` is null for a main event; for a
// sub-event it must already have its own record read, because Standaard may be copied from it.
// When the data runs out halfway, the exception discards this partial event before it reaches a
// list.
std::unique_ptr<TOnderdeel> LeesOnderdeelRecord(BinaireLezer& lezer, double versie,
                                                const TOnderdeel* hoofd) {
    const int v = AfgerondeVersie(versie);
    auto o = std::make_unique<TOnderdeel>();
    lezer.Lees(o->Naam);
    o->Tijdwaarneming = lezer.LeesByte();
    lezer.Lees(o->Reserve1);
    o->UitslagenType = lezer.LeesByte();
    o->Windmeting = lezer.LeesByte();
    o->Finale = lezer.LeesByte();
    o->AantalAtletenInFinale = lezer.LeesByte();
    lezer.Lees(o->Reserve2);
    if (v >= 30) {
        o->SamenvoegenCategorie = lezer.LeesInt32();
        o->SamenvoegenOnderdeel = lezer.LeesInt32();
        o->SamenvoegenSubOnderdeel = lezer.LeesInt32();
    } else {
        // The same value LeesOnderdelen sets when it wipes these fields. The writer stores it
        // explicitly, so after a save it is read from the file.
        o->SamenvoegenCategorie = -1;
        o->SamenvoegenOnderdeel = -1;
        o->SamenvoegenSubOnderdeel = -1;
    }
    o->TypeOnderdeel = lezer.LeesByte();
    o->Baan1Gebruiken = lezer.LeesByte();
    o->Baan2Gebruiken = lezer.LeesByte();
    o->TypeSeries = lezer.LeesByte();
    o->OvergangsRegels = lezer.LeesByte();
    o->MaxAantalDPS = lezer.LeesByte();
    // The byte is present in these versions too, so it is read to keep the position right and its
    // value is then dropped.
    if (v < 19) {
        o->MaxAantalDPS = 0;
    }
    o->BaanKeuze = lezer.LeesByte();
    lezer.Lees(o->Locatie);
    if (v >= 25) {
        o->AantalGroepen = lezer.LeesInt32();
    } else {
        // Before version 25 this was a one-byte yes or no instead of a 32-bit number: 0 means one
        // group, anything else two.
        o->AantalGroepen = lezer.LeesByte() != 0 ? 2 : 1;
    }
    o->HeeftPuntentelling = lezer.LeesByte();
    // Without this byte the field keeps the default of a new event. LeesPuntentellingSectie relies
    // on it for main events in files before version 18.
    if (v >= 17) {
        o->PuntentellingOpgeslagen = lezer.LeesByte();
    }
    o->AantalPogingen = lezer.LeesByte();
    o->AantalPogingenFinale = lezer.LeesByte();
    o->AantalPogingenPerHoogte = lezer.LeesByte();
    lezer.Lees(o->Aanvangshoogte);
    lezer.Lees(o->Vervolghoogten);
    lezer.Lees(o->KwalificatieEis);
    if (v >= 26) {
        o->AantalFinales = lezer.LeesByte();
    }
    lezer.Lees(o->GewichtMateriaal);
    lezer.Lees(o->HordenHoogte);
    lezer.Lees(o->NederlandsRecord);
    LeesTijdstippen(lezer, v, *o);
    o->Dag = lezer.LeesByte();
    o->LeeftijdsFactorGebruikt = lezer.LeesByte();
    o->Prestatiegrootheid = lezer.LeesByte();
    o->EstafetteAantalPerPloeg = lezer.LeesByte();
    o->TellendAantalDeelnemers = lezer.LeesByte();
    if (v >= 17) {
        o->MaxAantalDeelnemers = lezer.LeesByte();
    }
    o->Reserve3 = lezer.LeesByte();
    LeesEstafettePloegen(lezer, v, *o);
    SlaHoogtesOver(lezer);
    o->IsMeerkamp = lezer.LeesByte();
    if (v >= 17) {
        o->Reserve4 = lezer.LeesByte();
    }
    o->Reserve5 = lezer.LeesByte();
    o->Standaard = lezer.LeesByte();
    // Up to version 21 a sub-event follows its parent. Its own byte has still been read above, so
    // the position is right in either case.
    if (hoofd != nullptr && v <= 21) {
        o->Standaard = hoofd->Standaard;
    }
    return o;
}

// Writes every field that the reader makes depend on the version, in the widths of the newest
// layout, such as AantalGroepen as a 32-bit number.
void SchrijfOnderdeelRecord(BinaireSchrijver& s, const TOnderdeel& o) {
    s.Schrijf(o.Naam);
    s.SchrijfByte(o.Tijdwaarneming);
    s.Schrijf(o.Reserve1);
    s.SchrijfByte(o.UitslagenType);
    s.SchrijfByte(o.Windmeting);
    s.SchrijfByte(o.Finale);
    s.SchrijfByte(o.AantalAtletenInFinale);
    s.Schrijf(o.Reserve2);
    s.SchrijfInt32(o.SamenvoegenCategorie);
    s.SchrijfInt32(o.SamenvoegenOnderdeel);
    s.SchrijfInt32(o.SamenvoegenSubOnderdeel);
    s.SchrijfByte(o.TypeOnderdeel);
    s.SchrijfByte(o.Baan1Gebruiken);
    s.SchrijfByte(o.Baan2Gebruiken);
    s.SchrijfByte(o.TypeSeries);
    s.SchrijfByte(o.OvergangsRegels);
    s.SchrijfByte(o.MaxAantalDPS);
    s.SchrijfByte(o.BaanKeuze);
    s.Schrijf(o.Locatie);
    s.SchrijfInt32(o.AantalGroepen);
    s.SchrijfByte(o.HeeftPuntentelling);
    s.SchrijfByte(o.PuntentellingOpgeslagen);
    s.SchrijfByte(o.AantalPogingen);
    s.SchrijfByte(o.AantalPogingenFinale);
    s.SchrijfByte(o.AantalPogingenPerHoogte);
    s.Schrijf(o.Aanvangshoogte);
    s.Schrijf(o.Vervolghoogten);
    s.Schrijf(o.KwalificatieEis);
    s.SchrijfByte(o.AantalFinales);
    s.Schrijf(o.GewichtMateriaal);
    s.Schrijf(o.HordenHoogte);
    s.Schrijf(o.NederlandsRecord);
    s.SchrijfTekstLijst(o.Tijdstippen);
    s.SchrijfByte(o.Dag);
    s.SchrijfByte(o.LeeftijdsFactorGebruikt);
    s.SchrijfByte(o.Prestatiegrootheid);
    s.SchrijfByte(o.EstafetteAantalPerPloeg);
    s.SchrijfByte(o.TellendAantalDeelnemers);
    s.SchrijfByte(o.MaxAantalDeelnemers);
    s.SchrijfByte(o.Reserve3);
    // The flag is derived from the type, not from the list: team names held by another type of
    // event are not written, and a relay event without teams gets flag 1 and an empty list.
    if (o.TypeOnderdeel == Type::Estafette) {
        s.SchrijfInt32(1);
        s.SchrijfTekstLijst(o.EstafettePloegen);
    } else {
        s.SchrijfInt32(0);
    }
    // The zero count has to be there, because LeesOnderdeelRecord reads one in every version and
    // would otherwise take the bytes that follow for it.
    s.SchrijfAantal(0); // heights are not stored
    s.SchrijfByte(o.IsMeerkamp);
    s.SchrijfByte(o.Reserve4);
    s.SchrijfByte(o.Reserve5);
    s.SchrijfByte(o.Standaard);
}

// ---- sub-events and whole events ----

bool HeeftSubOnderdeelSectie(const TOnderdeel& o) { return o.IsMeerkamp == 1 || o.TypeSeries > 0; }

void LeesSubOnderdelen(BinaireLezer& lezer, double versie, TOnderdeel& hoofd,
                       LeesTelling* telling) {
    const int v = AfgerondeVersie(versie);
    // From version 18 a flag tells whether the section exists. Before that it is inferred from
    // IsMeerkamp and TypeSeries of the main event, so its record must be read first.
    const bool aanwezig =
        v >= 18 ? IsSubOnderdeelVlag(lezer.LeesInt32()) : HeeftSubOnderdeelSectie(hoofd);
    if (!aanwezig) {
        return;
    }
    const std::size_t n = lezer.LeesAantal();
    // Reserves no more than the remaining data could hold, so a damaged count cannot claim a huge
    // block of memory. The loop still runs to n and ends with LeesFout when the data runs out.
    hoofd.Onderdelen.reserve(lezer.Reserveerbaar(n, kMinSubOnderdeel));
    for (std::size_t i = 0; i < n; ++i) {
        // The sub-event joins the list before its sections are read, so that after damage in those
        // sections it stays in the meet with what was read.
        hoofd.Onderdelen.push_back(LeesOnderdeelRecord(lezer, versie, &hoofd));
        LeesOnderdeelSecties(lezer, versie, *hoofd.Onderdelen.back(), true, telling);
    }
}

void SchrijfSubOnderdelen(BinaireSchrijver& s, const TOnderdeel& hoofd) {
    // Must use the same rule that the reader applies to old files. Sub-events of an event that
    // fails it are left out of the file.
    if (!HeeftSubOnderdeelSectie(hoofd)) {
        s.SchrijfInt32(0);
        return;
    }
    s.SchrijfInt32(1);
    s.SchrijfAantal(hoofd.Onderdelen.size());
    for (const auto& sub : hoofd.Onderdelen) {
        SchrijfOnderdeelRecord(s, *sub);
        // No sub-event flag is written at this level, matching LeesOnderdeelSecties, which does
        // not look for one when isSubOnderdeel is true.
        SchrijfPrestaties(s, *sub);
        SchrijfPuntentellingSectie(s, *sub);
    }
}

// Leaves the event's own performances and points scheme unread; the caller must read them next.
// The event is local until it returns, so damage among the sub-events loses it whole, whereas
// LeesOnderdelen adds the event to its category first and keeps it.
std::unique_ptr<TOnderdeel> LeesOnderdeel(BinaireLezer& lezer, double versie,
                                          LeesTelling* telling) {
    auto o = LeesOnderdeelRecord(lezer, versie, nullptr);
    LeesSubOnderdelen(lezer, versie, *o, telling);
    return o;
}

void SchrijfOnderdeel(BinaireSchrijver& s, const TOnderdeel& o) {
    SchrijfOnderdeelRecord(s, o);
    SchrijfSubOnderdelen(s, o);
}

void LeesOnderdeelSecties(BinaireLezer& lezer, double versie, TOnderdeel& o, bool isSubOnderdeel,
                          LeesTelling* telling) {
    // Sub-events of a combined event carry IsMeerkamp 1 themselves, as SchrijfCategorieBlok sets
    // it, so their own fields cannot tell that no nested section follows. The caller has to say
    // so.
    if (!isSubOnderdeel) {
        LeesSubOnderdelen(lezer, versie, o, telling);
    }
    LeesPrestaties(lezer, versie, o, telling);
    LeesPuntentellingSectie(lezer, versie, o, isSubOnderdeel);
}

// The order must mirror LeesOnderdeelRecord followed by LeesOnderdeelSecties: the main event's own
// performances come after all its sub-events.
void SchrijfOnderdeelBlok(BinaireSchrijver& s, const TOnderdeel& o) {
    SchrijfOnderdeel(s, o);
    SchrijfPrestaties(s, o);
    SchrijfPuntentellingSectie(s, o);
}

// ---- performances ----

std::unique_ptr<TPrestatie> LeesPrestatie(BinaireLezer& lezer, double versie) {
    const int v = AfgerondeVersie(versie);
    auto p = std::make_unique<TPrestatie>();
    p->Startnummer = lezer.LeesInt32();
    lezer.Lees(p->Prestatie);
    lezer.Lees(p->ReserveTekst);
    p->ReserveByte = lezer.LeesByte();
    p->Serie = lezer.LeesByte();
    p->Baan = lezer.LeesInt32();
    lezer.Lees(p->BestePrestatie);
    lezer.Lees(p->Wind);
    p->Kwalificatie = lezer.LeesByte();
    p->Plaatsing = lezer.LeesInt32();
    p->Punten = lezer.LeesInt32();
    p->PloegNummer = lezer.LeesInt32();
    p->EstafettePositie = lezer.LeesByte();
    p->EstafettePloeg = lezer.LeesByte();
    p->Groep = lezer.LeesByte();
    // Group numbers start at 1, so a stored 0 is raised to 1 and the next save writes 1.
    if (p->Groep == 0) {
        p->Groep = 1;
    }
    // Files before version 17 lack this byte; their performances all count for the points.
    p->TeltVoorPunten = v >= 17 ? lezer.LeesByte() : std::uint8_t{1};
    // This list makes the record variable in length, which is why kMinPrestatie can only be a
    // lower bound.
    p->Pogingen = lezer.LeesTekstLijst<10>();
    return p;
}

void SchrijfPrestatie(BinaireSchrijver& s, const TPrestatie& p) {
    s.SchrijfInt32(p.Startnummer);
    s.Schrijf(p.Prestatie);
    s.Schrijf(p.ReserveTekst);
    s.SchrijfByte(p.ReserveByte);
    s.SchrijfByte(p.Serie);
    s.SchrijfInt32(p.Baan);
    s.Schrijf(p.BestePrestatie);
    s.Schrijf(p.Wind);
    s.SchrijfByte(p.Kwalificatie);
    s.SchrijfInt32(p.Plaatsing);
    s.SchrijfInt32(p.Punten);
    s.SchrijfInt32(p.PloegNummer);
    s.SchrijfByte(p.EstafettePositie);
    s.SchrijfByte(p.EstafettePloeg);
    s.SchrijfByte(p.Groep);
    s.SchrijfByte(p.TeltVoorPunten);
    s.SchrijfTekstLijst(p.Pogingen);
}

void LeesPrestaties(BinaireLezer& lezer, double versie, TOnderdeel& o, LeesTelling* telling) {
    const std::size_t n = lezer.LeesAantal();
    // Records are appended, so the space for those already in the list is added.
    o.Prestaties.reserve(o.Prestaties.size() + lezer.Reserveerbaar(n, kMinPrestatie));
    // Duplicates are dropped also from a list that damage cuts short.
    auto laatDubbeleWeg = [&] {
        const int weg = VerwijderDubbeleStartnummers(o.Prestaties);
        // Without a tally the duplicates are still removed, just not counted.
        if (telling != nullptr) {
            telling->DubbelePrestaties += weg;
        }
    };
    try {
        for (std::size_t i = 0; i < n; ++i) {
            o.Prestaties.push_back(LeesPrestatie(lezer, versie));
        }
    } catch (const LeesFout&) {
        // If the 41st of 100 records is damaged, the 40 before it stay and are cleared of
        // duplicates here. The error then goes on, so that LeesMeet reports the file as damaged.
        laatDubbeleWeg();
        throw;
    }
    laatDubbeleWeg();
}

void SchrijfPrestaties(BinaireSchrijver& s, const TOnderdeel& o) {
    s.SchrijfAantal(o.Prestaties.size());
    for (const auto& p : o.Prestaties) {
        SchrijfPrestatie(s, *p);
    }
}

// ---- points scheme ----

namespace {

// The sixteen number texts in file order; T is TPuntentelling or its const.
template <typename T, typename F> void VoorElkPuntenVeld(T& t, F&& f) {
    // Reader and writer both walk the fields through this function, so their order cannot drift
    // apart. Moving a line here changes the file format for both.
    f(t.PuntenMax);
    f(t.PuntenMin);
    f(t.AtleetVan);
    f(t.PuntenVan);
    f(t.AtleetTot);
    f(t.PuntenTot);
    f(t.Atleet1);
    f(t.Punten1);
    f(t.Atleet2);
    f(t.Punten2);
    f(t.Atleet3);
    f(t.Punten3);
    for (auto& reserve : t.Reserve) {
        f(reserve);
    }
}

} // namespace

std::unique_ptr<TPuntentelling> LeesPuntentelling(BinaireLezer& lezer, double /*versie*/) {
    auto t = std::make_unique<TPuntentelling>();
    lezer.Lees(t->Formule);
    // Taking the field by non-const reference means that a field of another capacity does not
    // compile here, instead of being read at the wrong width.
    VoorElkPuntenVeld(*t, [&](Tekst<6>& veld) { lezer.Lees(veld); });
    t->ReserveByte = lezer.LeesByte();
    return t;
}

void SchrijfPuntentelling(BinaireSchrijver& s, const TPuntentelling& t) {
    s.Schrijf(t.Formule);
    VoorElkPuntenVeld(t, [&](const Tekst<6>& veld) { s.Schrijf(veld); });
    s.SchrijfByte(t.ReserveByte);
}

void LeesPuntentellingSectie(BinaireLezer& lezer, double versie, TOnderdeel& o,
                             bool isSubOnderdeel) {
    const int v = AfgerondeVersie(versie);
    bool aanwezig = false;
    // There are three cases: from version 18 a flag decides for every event, before that
    // PuntentellingOpgeslagen decides for a main event, and an older sub-event has no scheme in
    // the file. A version 17 sub-event with PuntentellingOpgeslagen 1 thus reads nothing here.
    if (v >= 18) {
        aanwezig = lezer.LeesInt32() == 1;
    } else if (!isSubOnderdeel) {
        aanwezig = o.PuntentellingOpgeslagen == 1;
    }
    if (aanwezig) {
        // Keeps the list at one scheme, the front one, which is also the one the writer stores.
        o.Puntentellingen.clear();
        o.Puntentellingen.push_back(LeesPuntentelling(lezer, versie));
    }
}

void SchrijfPuntentellingSectie(BinaireSchrijver& s, const TOnderdeel& o) {
    if (o.PuntentellingOpgeslagen != 1) {
        s.SchrijfInt32(0);
        return;
    }
    s.SchrijfInt32(1);
    // The flag just written promises a scheme, so a default one is written when the list is empty,
    // as for a version 17 sub-event with PuntentellingOpgeslagen 1. Without it the reader would
    // take the next record for a scheme.
    if (o.Puntentellingen.empty()) {
        SchrijfPuntentelling(s, TPuntentelling{});
    } else {
        SchrijfPuntentelling(s, *o.Puntentellingen.front());
    }
}

// ---- team and participant ----

std::unique_ptr<TPloeg> LeesPloeg(BinaireLezer& lezer, double versie) {
    const int v = AfgerondeVersie(versie);
    // The constructor arguments are placeholders; the name and number are read over them below.
    auto p = std::make_unique<TPloeg>("", 0);
    lezer.Lees(p->Naam);
    p->Reserve1 = lezer.LeesByte();
    p->Reserve2 = lezer.LeesByte();
    p->Nummer = lezer.LeesInt32();
    p->Punten = lezer.LeesInt32();
    // Teams grew twice: files of version 28 to 30 hold the draw order but no starting points, and
    // older ones hold neither. A missing field keeps the value the constructor gave it.
    if (v >= 28) {
        p->Lootvolgorde = lezer.LeesInt32();
    }
    if (v >= 31) {
        p->BeginPunten = lezer.LeesInt32();
    }
    return p;
}

// The participants are not included; SchrijfCategorieBlok writes their count and records directly
// after each team.
void SchrijfPloeg(BinaireSchrijver& s, const TPloeg& p) {
    s.Schrijf(p.Naam);
    s.SchrijfByte(p.Reserve1);
    s.SchrijfByte(p.Reserve2);
    s.SchrijfInt32(p.Nummer);
    s.SchrijfInt32(p.Punten);
    s.SchrijfInt32(p.Lootvolgorde);
    s.SchrijfInt32(p.BeginPunten);
}

// The layout is the same for every version and fixed in size. LeesPloegen reserves space with
// kDeelnemerGrootte, so that constant has to follow any change to these fields.
std::unique_ptr<TDeelnemer> LeesDeelnemer(BinaireLezer& lezer, double /*versie*/) {
    auto d = std::make_unique<TDeelnemer>();
    d->Startnummer = lezer.LeesInt32();
    lezer.Lees(d->Voornaam);
    lezer.Lees(d->Tussenvoegsels);
    lezer.Lees(d->Achternaam);
    d->Licentienummer = lezer.LeesInt32();
    lezer.Lees(d->Geboortedatum);
    d->Geslacht = lezer.LeesByte();
    d->ReserveGetal = lezer.LeesInt32();
    lezer.Lees(d->Vereniging);
    lezer.Lees(d->Categorie);
    // In a meet load this text is replaced: LeesPloegen sets it to the position of the team in its
    // category, \"0\" for the first.
    lezer.Lees(d->PloegNummer);
    d->AantalOnderdelen = lezer.LeesByte();
    d->AantalEstafettes = lezer.LeesByte();
    d->ReserveByte = lezer.LeesByte();
    return d;
}

// Must match LeesDeelnemer field for field. There is no length or marker between participants, so
// one field too many or too few would shift all that follow.
void SchrijfDeelnemer(BinaireSchrijver& s, const TDeelnemer& d) {
    s.SchrijfInt32(d.Startnummer);
    s.Schrijf(d.Voornaam);
    s.Schrijf(d.Tussenvoegsels);
    s.Schrijf(d.Achternaam);
    s.SchrijfInt32(d.Licentienummer);
    s.Schrijf(d.Geboortedatum);
    s.SchrijfByte(d.Geslacht);
    s.SchrijfInt32(d.ReserveGetal);
    s.Schrijf(d.Vereniging);
    s.Schrijf(d.Categorie);
    s.Schrijf(d.PloegNummer);
    s.SchrijfByte(d.AantalOnderdelen);
    s.SchrijfByte(d.AantalEstafettes);
    s.SchrijfByte(d.ReserveByte);
}

} // namespace zul

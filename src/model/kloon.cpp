/*
 * Builds independent copies of events, teams and categories, which own their children through
 * unique_ptr and so cannot be copied by plain assignment. A category copies its events and teams
 * through the other two overloads, and an event copies its rounds or parts by calling itself.
 * Records without an overload here go through their own copy constructor. Numbers that point
 * elsewhere, such as the merge indices, are taken over as they are.
 */
#include "model/kloon.h"

namespace zul {
namespace {

// Gives each element a new object at the same position, so indices into the source list also hold
// for the copy. The elements are dereferenced unchecked, so the list may not contain null
// pointers.
template <typename T>
std::vector<std::unique_ptr<T>> KloonLijst(const std::vector<std::unique_ptr<T>>& bron) {
    std::vector<std::unique_ptr<T>> r;
    r.reserve(bron.size());
    for (const auto& x : bron) {
        r.push_back(std::make_unique<T>(*x));
    }
    return r;
}

} // namespace

// The fields are named one by one: a field added to TOnderdeel must be added here too, or the copy
// silently keeps its default value.
std::unique_ptr<TOnderdeel> Kloon(const TOnderdeel& bron) {
    auto o = std::make_unique<TOnderdeel>(bron.Naam.str());
    // Copy every plain field, then the owned lists one by one.
    TOnderdeel& doel = *o;
    // Recursion copies the whole tree under the event, at whatever depth, and ends at events
    // without children.
    std::vector<std::unique_ptr<TOnderdeel>> subs;
    for (const auto& s : bron.Onderdelen) {
        subs.push_back(Kloon(*s));
    }
    auto prestaties = KloonLijst(bron.Prestaties);
    auto puntentellingen = KloonLijst(bron.Puntentellingen);

    doel.Tijdwaarneming = bron.Tijdwaarneming;
    doel.Reserve1 = bron.Reserve1;
    doel.UitslagenType = bron.UitslagenType;
    doel.Windmeting = bron.Windmeting;
    doel.Finale = bron.Finale;
    doel.AantalAtletenInFinale = bron.AantalAtletenInFinale;
    doel.Reserve2 = bron.Reserve2;
    doel.SamenvoegenCategorie = bron.SamenvoegenCategorie;
    doel.SamenvoegenOnderdeel = bron.SamenvoegenOnderdeel;
    doel.SamenvoegenSubOnderdeel = bron.SamenvoegenSubOnderdeel;
    doel.TypeOnderdeel = bron.TypeOnderdeel;
    doel.Baan1Gebruiken = bron.Baan1Gebruiken;
    doel.Baan2Gebruiken = bron.Baan2Gebruiken;
    doel.TypeSeries = bron.TypeSeries;
    doel.BaanKeuze = bron.BaanKeuze;
    doel.MaxAantalDPS = bron.MaxAantalDPS;
    doel.OvergangsRegels = bron.OvergangsRegels;
    doel.Locatie = bron.Locatie;
    doel.AantalGroepen = bron.AantalGroepen;
    doel.HeeftPuntentelling = bron.HeeftPuntentelling;
    doel.PuntentellingOpgeslagen = bron.PuntentellingOpgeslagen;
    doel.AantalPogingen = bron.AantalPogingen;
    doel.AantalPogingenFinale = bron.AantalPogingenFinale;
    doel.AantalPogingenPerHoogte = bron.AantalPogingenPerHoogte;
    doel.Aanvangshoogte = bron.Aanvangshoogte;
    doel.Vervolghoogten = bron.Vervolghoogten;
    doel.KwalificatieEis = bron.KwalificatieEis;
    doel.GewichtMateriaal = bron.GewichtMateriaal;
    doel.HordenHoogte = bron.HordenHoogte;
    doel.NederlandsRecord = bron.NederlandsRecord;
    doel.Tijdstippen = bron.Tijdstippen;
    doel.Dag = bron.Dag;
    doel.LeeftijdsFactorGebruikt = bron.LeeftijdsFactorGebruikt;
    doel.Prestatiegrootheid = bron.Prestatiegrootheid;
    doel.EstafetteAantalPerPloeg = bron.EstafetteAantalPerPloeg;
    doel.TellendAantalDeelnemers = bron.TellendAantalDeelnemers;
    doel.MaxAantalDeelnemers = bron.MaxAantalDeelnemers;
    doel.Reserve3 = bron.Reserve3;
    doel.IsMeerkamp = bron.IsMeerkamp;
    doel.Reserve4 = bron.Reserve4;
    doel.Reserve5 = bron.Reserve5;
    doel.Standaard = bron.Standaard;
    doel.Hoogtes = bron.Hoogtes;
    doel.AantalFinales = bron.AantalFinales;
    doel.EstafettePloegen = bron.EstafettePloegen;
    // The finished lists are moved in, since their unique_ptr elements have one owner.
    doel.Onderdelen = std::move(subs);
    doel.Prestaties = std::move(prestaties);
    doel.Puntentellingen = std::move(puntentellingen);
    return o;
}

// Name and number go in through the constructor, the rest by assignment; the members are new
// objects, so changing one in the copy leaves the source team alone.
std::unique_ptr<TPloeg> Kloon(const TPloeg& bron) {
    auto p = std::make_unique<TPloeg>(bron.Naam.str(), bron.Nummer);
    p->Reserve1 = bron.Reserve1;
    p->Reserve2 = bron.Reserve2;
    p->Punten = bron.Punten;
    p->Lootvolgorde = bron.Lootvolgorde;
    p->BeginPunten = bron.BeginPunten;
    p->Deelnemers = KloonLijst(bron.Deelnemers);
    return p;
}

// The same rule as for events: a new field of TCategorie has to be added to this list by hand.
std::unique_ptr<TCategorie> Kloon(const TCategorie& bron) {
    auto c = std::make_unique<TCategorie>(bron.Naam.str());
    c->LeeftijdVan = bron.LeeftijdVan;
    c->LeeftijdTot = bron.LeeftijdTot;
    c->VanDitJaar = bron.VanDitJaar;
    c->TotDitJaar = bron.TotDitJaar;
    c->ZelfAangemaakt = bron.ZelfAangemaakt;
    c->Gesplitst = bron.Gesplitst;
    c->Geslacht = bron.Geslacht;
    c->WavaCorrectie = bron.WavaCorrectie;
    c->GelijkAanCategorie = bron.GelijkAanCategorie;
    c->MaxAantalOnderdelen = bron.MaxAantalOnderdelen;
    c->MaxAantalEstafettes = bron.MaxAantalEstafettes;
    for (const auto& o : bron.Onderdelen) {
        c->Onderdelen.push_back(Kloon(*o));
    }
    for (const auto& p : bron.Ploegen) {
        c->Ploegen.push_back(Kloon(*p));
    }
    return c;
}

} // namespace zul

/*
 * Turns the meet tree and the settings into JSON by walking down from the meet. MeetNaarJson
 * starts at the top, each NaarJson overload lists the fields of one record, and the Lijst helpers
 * call back into NaarJson for the records below it. Nothing is changed or kept between calls.
 * JsonTekst is the separate last step that turns a finished tree into text.
 */
#include "json_model.h"

namespace zul::cli {

namespace {

using json = nlohmann::ordered_json;

// For lists of fixed-size texts: each becomes a JSON string, whatever its capacity N.
template <std::size_t N> json Lijst(const std::vector<Tekst<N>>& teksten) {
    // Starting from json::array() makes an empty list print as []; a default json value would
    // print as null.
    json j = json::array();
    for (const auto& t : teksten) {
        j.push_back(t.str());
    }
    return j;
}

// For lists of owned records: overload resolution picks the NaarJson for T, so a new record type
// needs its own overload, declared before this template is used. The pointers are followed without
// a test and must not be null.
template <typename T> json Lijst(const std::vector<std::unique_ptr<T>>& items) {
    json j = json::array();
    for (const auto& item : items) {
        j.push_back(NaarJson(*item));
    }
    return j;
}

} // namespace

// The library reads a braced list as an object only when every element is a pair that starts with
// a string; otherwise the whole list becomes an array. So {{"Naam", "A"}, {"Finales", 2}} gives
// {"Naam": "A", "Finales": 2}. The overloads below rely on the same rule. The categories are left
// out here, and MeetNaarJson adds them next to this record.
json NaarJson(const TWedstrijd& w) {
    return {
        {"Naam", w.Naam.str()},
        {"Datum", w.Datum.str()},
        {"DatumTot", w.DatumTot.str()},
        {"Plaats", w.Plaats.str()},
        {"Vereniging", w.Vereniging.str()},
        {"Poulenummer", w.Poulenummer.str()},
        {"Tijdwaarneming", w.Tijdwaarneming},
        {"Finales", w.Finales},
        {"Finales2", w.Finales2},
        {"Windmeting", w.Windmeting},
        {"WedstrijdType", w.WedstrijdType},
        {"CompetitieKeuze", w.CompetitieKeuze},
        {"Locatie", w.Locatie},
        {"AantalRondLanen", w.AantalRondLanen},
        {"AantalSprintLanen", w.AantalSprintLanen},
    };
}

// Converts a whole branch: the two lists at the end pull in the events and teams with everything
// below them, so the result can be large for one category.
json NaarJson(const TCategorie& c) {
    return {
        {"Naam", c.Naam.str()},
        {"LeeftijdVan", c.LeeftijdVan.str()},
        {"LeeftijdTot", c.LeeftijdTot.str()},
        {"VanDitJaar", c.VanDitJaar},
        {"TotDitJaar", c.TotDitJaar},
        {"ZelfAangemaakt", c.ZelfAangemaakt},
        {"Gesplitst", c.Gesplitst},
        {"Geslacht", c.Geslacht},
        {"WavaCorrectie", c.WavaCorrectie},
        {"GelijkAanCategorie", c.GelijkAanCategorie.str()},
        {"MaxAantalOnderdelen", c.MaxAantalOnderdelen},
        {"MaxAantalEstafettes", c.MaxAantalEstafettes},
        {"Onderdelen", Lijst(c.Onderdelen)},
        {"Ploegen", Lijst(c.Ploegen)},
    };
}

// The lists stand between the plain fields instead of at the end, because the order of the pairs
// is the order of the output. A new field therefore belongs at its place in the record.
json NaarJson(const TOnderdeel& o) {
    return {
        {"Naam", o.Naam.str()},
        {"Tijdwaarneming", o.Tijdwaarneming},
        {"Reserve1", o.Reserve1.str()},
        {"UitslagenType", o.UitslagenType},
        {"Windmeting", o.Windmeting},
        {"Finale", o.Finale},
        {"AantalAtletenInFinale", o.AantalAtletenInFinale},
        {"Reserve2", o.Reserve2.str()},
        {"SamenvoegenCategorie", o.SamenvoegenCategorie},
        {"SamenvoegenOnderdeel", o.SamenvoegenOnderdeel},
        {"SamenvoegenSubOnderdeel", o.SamenvoegenSubOnderdeel},
        {"TypeOnderdeel", o.TypeOnderdeel},
        {"Baan1Gebruiken", o.Baan1Gebruiken},
        {"Baan2Gebruiken", o.Baan2Gebruiken},
        {"TypeSeries", o.TypeSeries},
        {"OvergangsRegels", o.OvergangsRegels},
        {"MaxAantalDPS", o.MaxAantalDPS},
        {"BaanKeuze", o.BaanKeuze},
        {"Locatie", o.Locatie.str()},
        {"AantalGroepen", o.AantalGroepen},
        {"HeeftPuntentelling", o.HeeftPuntentelling},
        {"PuntentellingOpgeslagen", o.PuntentellingOpgeslagen},
        {"AantalPogingen", o.AantalPogingen},
        {"AantalPogingenFinale", o.AantalPogingenFinale},
        {"AantalPogingenPerHoogte", o.AantalPogingenPerHoogte},
        {"Aanvangshoogte", o.Aanvangshoogte.str()},
        {"Vervolghoogten", o.Vervolghoogten.str()},
        {"KwalificatieEis", o.KwalificatieEis.str()},
        {"AantalFinales", o.AantalFinales},
        {"GewichtMateriaal", o.GewichtMateriaal.str()},
        {"HordenHoogte", o.HordenHoogte.str()},
        {"NederlandsRecord", o.NederlandsRecord.str()},
        {"Tijdstippen", Lijst(o.Tijdstippen)},
        {"Dag", o.Dag},
        {"LeeftijdsFactorGebruikt", o.LeeftijdsFactorGebruikt},
        {"Prestatiegrootheid", o.Prestatiegrootheid},
        {"EstafetteAantalPerPloeg", o.EstafetteAantalPerPloeg},
        {"TellendAantalDeelnemers", o.TellendAantalDeelnemers},
        {"MaxAantalDeelnemers", o.MaxAantalDeelnemers},
        {"Reserve3", o.Reserve3},
        {"EstafettePloegen", Lijst(o.EstafettePloegen)},
        {"Hoogtes", Lijst(o.Hoogtes)},
        {"IsMeerkamp", o.IsMeerkamp},
        {"Reserve4", o.Reserve4},
        {"Reserve5", o.Reserve5},
        {"Standaard", o.Standaard},
        {"Onderdelen", Lijst(o.Onderdelen)},
        {"Prestaties", Lijst(o.Prestaties)},
        {"Puntentellingen", Lijst(o.Puntentellingen)},
    };
}

// Athlete and team appear here as numbers only; a reader of the JSON has to look up the names in
// the teams of the category.
json NaarJson(const TPrestatie& p) {
    return {
        {"Startnummer", p.Startnummer},
        {"Prestatie", p.Prestatie.str()},
        {"Serie", p.Serie},
        {"Baan", p.Baan},
        {"BestePrestatie", p.BestePrestatie.str()},
        {"Wind", p.Wind.str()},
        {"Kwalificatie", p.Kwalificatie},
        {"Plaatsing", p.Plaatsing},
        {"Punten", p.Punten},
        {"PloegNummer", p.PloegNummer},
        {"EstafettePositie", p.EstafettePositie},
        {"EstafettePloeg", p.EstafettePloeg},
        {"Groep", p.Groep},
        {"TeltVoorPunten", p.TeltVoorPunten},
        {"Pogingen", Lijst(p.Pogingen)},
    };
}

// The pairs run from left to right and then down, which is also their order in the output. Each
// field goes through str(), so the points come out as strings: 1000 prints as "1000", not as a
// number.
json NaarJson(const TPuntentelling& t) {
    return {
        {"Formule", t.Formule.str()},     {"PuntenMax", t.PuntenMax.str()},
        {"PuntenMin", t.PuntenMin.str()}, {"AtleetVan", t.AtleetVan.str()},
        {"PuntenVan", t.PuntenVan.str()}, {"AtleetTot", t.AtleetTot.str()},
        {"PuntenTot", t.PuntenTot.str()}, {"Atleet1", t.Atleet1.str()},
        {"Punten1", t.Punten1.str()},     {"Atleet2", t.Atleet2.str()},
        {"Punten2", t.Punten2.str()},     {"Atleet3", t.Atleet3.str()},
        {"Punten3", t.Punten3.str()},
    };
}

// The athletes are nested inside their team, so they have no list of their own elsewhere in the
// output.
json NaarJson(const TPloeg& p) {
    return {
        {"Naam", p.Naam.str()},         {"Nummer", p.Nummer},
        {"Punten", p.Punten},           {"Lootvolgorde", p.Lootvolgorde},
        {"BeginPunten", p.BeginPunten}, {"Deelnemers", Lijst(p.Deelnemers)},
    };
}

// PloegNummer is a text in this record, while a team's Nummer is put in without conversion to
// text. Team 3 can thus show as "3" here and as 3 there, which matters when comparing the two.
json NaarJson(const TDeelnemer& d) {
    return {
        {"Startnummer", d.Startnummer},
        {"Voornaam", d.Voornaam.str()},
        {"Tussenvoegsels", d.Tussenvoegsels.str()},
        {"Achternaam", d.Achternaam.str()},
        {"Licentienummer", d.Licentienummer},
        {"Geboortedatum", d.Geboortedatum.str()},
        {"Geslacht", d.Geslacht},
        {"Vereniging", d.Vereniging.str()},
        {"Categorie", d.Categorie.str()},
        {"PloegNummer", d.PloegNummer.str()},
        {"AantalOnderdelen", d.AantalOnderdelen},
        {"AantalEstafettes", d.AantalEstafettes},
    };
}

// The values do not show whether they were read or are still initial values. After a short file
// both kinds stand side by side, and DumpInstellingen reports that on the error stream.
json NaarJson(const TInstellingen& s) {
    return {
        {"AutosaveInterval", s.AutosaveInterval},
        {"BackupBijOpslaan", s.BackupBijOpslaan},
        {"BackupBijAfsluiten", s.BackupBijAfsluiten},
        {"NamenAfkorten", s.NamenAfkorten},
        {"PrintSortering", s.PrintSortering},
        {"PrintMargeHorizontaal", s.PrintMargeHorizontaal},
        {"PrintMargeVerticaal", s.PrintMargeVerticaal},
    };
}

json MeetNaarJson(const Programma& p) {
    json j = json::object();
    j["BestandVersie"] = p.BestandVersie;
    // Without a meet the result holds just BestandVersie, so a load that stopped before creating
    // one can still be printed.
    if (p.Wedstrijd) {
        j["Wedstrijd"] = NaarJson(*p.Wedstrijd);
        j["Categorieen"] = Lijst(p.Wedstrijd->Categorieen);
    }
    return j;
}

// Indents by two spaces and leaves letters outside ASCII as they are: é prints as é, not as an
// escape. A stray byte 0xE9 that is not valid UTF-8 becomes the replacement character U+FFFD,
// where the default handler would throw and lose the whole dump.
std::string JsonTekst(const json& j) {
    return j.dump(2, ' ', false, json::error_handler_t::replace);
}

} // namespace zul::cli

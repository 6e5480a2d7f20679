#include "dump_referentie.h"

#include <algorithm>
#include <ostream>
#include <string_view>

#include "io/referentie.h"
#include "json_model.h"
#include "opdrachten.h"

namespace zul::cli {

namespace {

using json = nlohmann::ordered_json;

// Whether every category of a read has a name a user could have typed:
// bytes of another record read as a category give empty names or control
// characters.
bool NamenZijnLeesbaar(const CategorieLijst& lijst) {
    return std::all_of(lijst.begin(), lijst.end(), [](const auto& c) {
        const std::string_view naam = c->Naam.view();
        return !naam.empty() && std::none_of(naam.begin(), naam.end(), [](char t) {
            return static_cast<unsigned char>(t) < 0x20;
        });
    });
}

// The category catalogue of open meets holds no events; every other
// catalogue does. A file under another name is read the way that works;
// a damaged file of the expected kind (cut short, say) keeps what it read,
// even when its bytes happen to read to the end the other way.
ReferentieUitkomst LeesEenCatalogus(const std::string& pad, CategorieLijst& lijst) {
    const bool alleenCategorieen = KleineBestandsnaam(pad) == kCategorieenBestand;
    ReferentieUitkomst u = LeesCatalogus(pad, !alleenCategorieen, lijst);
    if (u.Status == ReferentieStatus::Beschadigd) {
        CategorieLijst anders;
        const ReferentieUitkomst v = LeesCatalogus(pad, alleenCategorieen, anders);
        if (v.Status == ReferentieStatus::Gelezen && NamenZijnLeesbaar(anders)) {
            lijst = std::move(anders);
            return v;
        }
    }
    return u;
}

json CatalogusJson(const std::string& pad, ReferentieUitkomst& u) {
    CategorieLijst lijst;
    u = LeesEenCatalogus(pad, lijst);
    json categorieen = json::array();
    for (const auto& c : lijst) {
        categorieen.push_back(NaarJson(*c));
    }
    return {{"Versie", u.Versie}, {"Categorieen", categorieen}};
}

json VerenigingenJson(const std::string& pad, ReferentieUitkomst& u) {
    std::vector<THVerenigingen> clubs;
    u = LeesVerenigingenBestand(pad, clubs);
    json lijst = json::array();
    for (const auto& v : clubs) {
        lijst.push_back({{"Code", v.Code.str()}, {"Naam", v.Naam.str()}});
    }
    return {{"Versie", static_cast<int>(u.Versie)}, {"Verenigingen", lijst}};
}

json LedenJson(const std::string& pad, ReferentieUitkomst& u) {
    std::vector<THDeelnemers> leden;
    std::string datum;
    u = LeesLedenlijstBestand(pad, leden, datum);
    json lijst = json::array();
    for (const auto& l : leden) {
        lijst.push_back({{"Licentienummer", l.Licentienummer},
                         {"Voornaam", l.Voornaam.str()},
                         {"Tussenvoegsels", l.Tussenvoegsels.str()},
                         {"Achternaam", l.Achternaam.str()},
                         {"Geboortedatum", l.Geboortedatum.str()},
                         {"Geslacht", l.Geslacht},
                         {"Vereniging", l.Vereniging.str()}});
    }
    return {{"LedenlijstDatum", datum}, {"Ledenlijst", lijst}};
}

} // namespace

bool IsReferentieBestand(const std::string& pad) {
    const std::string extensie = KleineExtensie(pad);
    return extensie == ".zdl" || extensie == ".csv" ||
           (extensie == ".dat" && !IsInstellingenBestand(pad));
}

int DumpReferentie(const std::string& pad, std::ostream& uit, std::ostream& fout) {
    ReferentieUitkomst u;
    const std::string extensie = KleineExtensie(pad);
    const json j = extensie == ".zdl"   ? CatalogusJson(pad, u)
                   : extensie == ".csv" ? VerenigingenJson(pad, u)
                                        : LedenJson(pad, u);
    if (u.Status == ReferentieStatus::Ontbreekt) {
        MeldFout(fout, pad, "het bestand kan niet worden geopend.");
        return kFout;
    }
    switch (u.Status) {
    case ReferentieStatus::Gelezen: uit << JsonTekst(j) << '\n'; return kGoed;
    case ReferentieStatus::Beschadigd:
        uit << JsonTekst(j) << '\n';
        MeldFout(fout, pad, "het bestand is beschadigd: " + u.Fout);
        return kFout;
    case ReferentieStatus::Ontbreekt:
    case ReferentieStatus::OudeVersie:
    case ReferentieStatus::Leeg:
    case ReferentieStatus::NietTeLezen: break;
    }
    MeldFout(fout, pad, u.Fout.empty() ? "het bestand kan niet worden gelezen." : u.Fout + ".");
    return kFout;
}

} // namespace zul::cli

#pragma once
// Small builders for meet trees in model tests: each test makes only the
// categories, events and participants its case needs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/programma.h"

namespace zul::test {

// Appends a category; with `ploegen` unnamed/named teams (an open meet has
// exactly one, numbered with the category's index).
inline TCategorie& MaakTestCategorie(TWedstrijd& w, std::string_view naam, int ploegen = 1) {
    auto c = std::make_unique<TCategorie>(naam);
    for (int i = 0; i < ploegen; ++i) {
        c->Ploegen.push_back(std::make_unique<TPloeg>(
            ploegen == 1 ? std::string() : "Ploeg " + std::to_string(i), w.AantalCategorieen()));
    }
    w.Categorieen.push_back(std::move(c));
    return *w.Categorieen.back();
}

inline TOnderdeel& MaakTestOnderdeel(TCategorie& c, std::string_view naam,
                                     std::uint8_t type = Type::Sprint, std::uint8_t grootheid = 2) {
    auto o = std::make_unique<TOnderdeel>(naam);
    o->TypeOnderdeel = type;
    o->Prestatiegrootheid = grootheid;
    c.Onderdelen.push_back(std::move(o));
    return *c.Onderdelen.back();
}

// A part of a combined event, or a round record, appended to `hoofd`.
inline TOnderdeel& MaakTestSub(TOnderdeel& hoofd, std::string_view naam,
                               std::uint8_t type = Type::Sprint, std::uint8_t grootheid = 2) {
    auto o = std::make_unique<TOnderdeel>(naam);
    o->TypeOnderdeel = type;
    o->Prestatiegrootheid = grootheid;
    o->IsMeerkamp = hoofd.IsMeerkamp;
    hoofd.Onderdelen.push_back(std::move(o));
    return *hoofd.Onderdelen.back();
}

inline TDeelnemer& MaakTestDeelnemer(TCategorie& c, int ploeg, std::int32_t startnummer,
                                     std::string_view achternaam = "Jansen") {
    auto d = std::make_unique<TDeelnemer>(startnummer);
    d->Achternaam = achternaam;
    d->Categorie = c.Naam;
    d->PloegNummer = std::to_string(ploeg);
    TPloeg& p = *c.Ploegen[static_cast<std::size_t>(ploeg)];
    p.Deelnemers.push_back(std::move(d));
    return *p.Deelnemers.back();
}

// Appends an entry directly (no parts), for fixtures that need exact lists.
inline TPrestatie& MaakTestPrestatie(TOnderdeel& o, std::int32_t startnummer,
                                     std::string_view prestatie = "") {
    auto p = std::make_unique<TPrestatie>(startnummer);
    p->Prestatie = prestatie;
    o.Prestaties.push_back(std::move(p));
    return *o.Prestaties.back();
}

inline std::vector<std::string> Namen(const std::vector<std::unique_ptr<TCategorie>>& lijst) {
    std::vector<std::string> r;
    for (const auto& c : lijst) {
        r.push_back(c->Naam);
    }
    return r;
}

inline std::vector<std::string> Namen(const std::vector<std::unique_ptr<TOnderdeel>>& lijst) {
    std::vector<std::string> r;
    for (const auto& o : lijst) {
        r.push_back(o->Naam);
    }
    return r;
}

inline std::vector<std::int32_t> Startnummers(const TOnderdeel& o) {
    std::vector<std::int32_t> r;
    for (const auto& p : o.Prestaties) {
        r.push_back(p->Startnummer);
    }
    return r;
}

} // namespace zul::test

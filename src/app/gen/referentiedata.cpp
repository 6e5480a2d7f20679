/*
 * Reads the source texts of the reference data, checks the names in them against the points tables
 * and writes the reference files. GenereerReferentiebestanden goes through them in order: the
 * shared templates, the catalogues in kCatalogi, the clubs and last the members, who are read with
 * the clubs at hand. What the sample meet needs is kept on the way and returned. The first mistake
 * throws a GenereerFout, which leaves the files written before it in place.
 */
#include "referentiedata.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "events/puntentabellen.h"

namespace zul::gen {

namespace {

namespace fs = std::filesystem;

// Which category names ControleerNamen accepts. A table name is good under each rule; the last two
// rules each add one exception.
enum class Naamregel {
    Tabel,      // every name is a table name
    Competitie, // a table name, or a user-made category standing for one
    Onderdelen, // a table name, or "*" for categories without a list
};

// One catalogue to make: the source it is read from, the file it is written to, the kind the
// source must declare and the rule for its names.
struct Catalogus {
    const char* Bron;
    const char* Bestand;
    BronSoort Soort;
    Naamregel Namen;
};

// Adding a line here is enough to get another file written. Only the first two catalogues are also
// handed to the sample meet; they are recognised by their file name.
constexpr Catalogus kCatalogi[] = {
    {"categorieen.txt", kCategorieenBestand, BronSoort::Categorieen, Naamregel::Tabel},
    {"onderdelen.txt", kOnderdelenBestand, BronSoort::Onderdelen, Naamregel::Onderdelen},
    {"indoorond.txt", kIndoorOnderdelenBestand, BronSoort::Onderdelen, Naamregel::Onderdelen},
    {"vetcomp.txt", "vetcomp.zdl", BronSoort::Competitie, Naamregel::Competitie},
    {"sencompe1.txt", "sencompe1.zdl", BronSoort::Competitie, Naamregel::Competitie},
    {"sencomp2.txt", "sencomp2.zdl", BronSoort::Competitie, Naamregel::Competitie},
    {"juncompa.txt", "juncompa.zdl", BronSoort::Competitie, Naamregel::Competitie},
    {"juncompb.txt", "juncompb.zdl", BronSoort::Competitie, Naamregel::Competitie},
    {"juncompc.txt", "juncompc.zdl", BronSoort::Competitie, Naamregel::Competitie},
};

// Binary, so that the parser gets the bytes as they stand, line endings included, on every
// platform. An empty file gives an empty text and no error.
std::string LeesTekstBestand(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    if (!in) {
        throw GenereerFout(pad.string() + ": niet te lezen");
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parses one source; a mistake names the file and the line.
template <typename F> auto Bron(const fs::path& pad, F&& lees) {
    // Outside the try block, because a file that cannot be read already throws a GenereerFout with
    // its path. Only a BronFout is given the path here; other exceptions pass through unchanged.
    const std::string tekst = LeesTekstBestand(pad);
    try {
        return lees(tekst);
    } catch (const BronFout& fout) {
        throw GenereerFout(pad.string() + ": " + fout.what());
    }
}

// Men's classes carry 1, women's 0, as the automatic category choice and
// the points tables expect.
void ControleerGeslacht(const std::string& bestand, const TCategorie& c) {
    // A user-made category may have any name, so its sex is judged by the table category it stands
    // for.
    const std::string_view naam =
        c.ZelfAangemaakt == 1 ? c.GelijkAanCategorie.view() : c.Naam.view();
    const bool man = naam.starts_with("Jongens") || naam.starts_with("Mannen");
    const bool vrouw = naam.starts_with("Meisjes") || naam.starts_with("Vrouwen");
    // A name with none of the four beginnings, such as "*", passes with any value. "Meisjes Groep
    // 3" with Geslacht 1 is refused.
    if ((man && c.Geslacht != 1) || (vrouw && c.Geslacht != 0)) {
        throw GenereerFout(bestand + ": categorie \"" + c.Naam.str() +
                           "\": Geslacht is 1 voor mannen, 0 voor vrouwen");
    }
}

void ControleerNamen(const std::string& bestand, const CategorieLijst& lijst, Naamregel regel) {
    for (const auto& c : lijst) {
        const std::string& naam = c->Naam.str();
        bool goed = IsTabelCategorie(naam);
        if (!goed && regel == Naamregel::Onderdelen) {
            goed = naam == "*";
        }
        if (!goed && regel == Naamregel::Competitie) {
            goed = c->ZelfAangemaakt == 1 && IsTabelCategorie(c->GelijkAanCategorie.str());
        }
        if (!goed) {
            throw GenereerFout(bestand + ": categorie \"" + naam +
                               "\" heeft geen naam uit de puntentabellen (of geen "
                               "GelijkAanCategorie met ZelfAangemaakt = 1)");
        }
        ControleerGeslacht(bestand, *c);
    }
}

// The write has already been done when this is called; its result comes in as `gelukt` and a
// failure becomes an exception that names the file.
void Schrijf(bool gelukt, const fs::path& pad) {
    if (!gelukt) {
        throw GenereerFout(pad.string() + ": niet te schrijven");
    }
}

} // namespace

// The tables know a name in one of two ways: it has a category set of its own, or it has a group
// number above 0.
bool IsTabelCategorie(std::string_view naam) {
    return CategorieSetVan(naam).has_value() || GroepNummerVan(naam) > 0;
}

Referentiedata GenereerReferentiebestanden(const std::string& bronMap,
                                           const std::string& sysfilesMap) {
    const fs::path bron(bronMap);
    const fs::path doel(sysfilesMap);
    Referentiedata data;
    Sjablonen sjablonen;
    const CatalogusBron gedeeld = Bron(bron / "sjablonen.txt", [&](const std::string& t) {
        return LeesCatalogusBron(t, sjablonen);
    });
    // The shared source may only define templates. A kind declared here would mean that it holds a
    // catalogue, which nothing below would write.
    if (gedeeld.Soort != BronSoort::Geen) {
        throw GenereerFout("sjablonen.txt: alleen sjablonen, zonder soort");
    }
    for (const Catalogus& c : kCatalogi) {
        // Templates of one catalogue source stay with that source.
        Sjablonen eigen = sjablonen.Kopie();
        CatalogusBron catalogus =
            Bron(bron / c.Bron, [&](const std::string& t) { return LeesCatalogusBron(t, eigen); });
        if (catalogus.Soort != c.Soort) {
            throw GenereerFout(std::string(c.Bron) + ": verkeerde soort");
        }
        // Before the write, so a catalogue with a wrong name never replaces the file already
        // there.
        ControleerNamen(c.Bron, catalogus.Categorieen, c.Namen);
        const fs::path pad = doel / c.Bestand;
        Schrijf(SchrijfCatalogus(pad.string(), catalogus.Categorieen, catalogus.MetOnderdelen(),
                                 catalogus.Versie, catalogus.Tag()),
                pad);
        // Compares the text, not the pointers. The move empties `catalogus`, so it has to come
        // after SchrijfCatalogus has used the categories.
        if (c.Bestand == std::string_view(kCategorieenBestand)) {
            data.Categorieen = std::move(catalogus.Categorieen);
        } else if (c.Bestand == std::string_view(kOnderdelenBestand)) {
            data.Onderdelen = std::move(catalogus.Categorieen);
        }
    }

    const VerenigingenBron verenigingen = Bron(bron / "verenigingen.txt", LeesVerenigingenBron);
    const fs::path csv = doel / kVerenigingenBestand;
    Schrijf(SchrijfVerenigingen(csv.string(), verenigingen.Versie, verenigingen.Verenigingen), csv);
    data.Verenigingen = verenigingen.Verenigingen;

    // The members are parsed with a pointer to the clubs, so data.Verenigingen must be filled
    // before this line.
    data.Leden = Bron(bron / "leden.txt",
                      [&](const std::string& t) { return LeesLedenBron(t, &data.Verenigingen); });
    const fs::path leden = doel / kLedenBestand;
    Schrijf(SchrijfLedenlijst(leden.string(), data.Leden.Datum, data.Leden.Leden), leden);
    return data;
}

} // namespace zul::gen

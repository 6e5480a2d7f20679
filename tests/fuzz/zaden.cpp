// Writes the seed corpus of the fuzz targets with the program's own
// writers: zul-fuzz-zaden DIR makes DIR/meet, DIR/instellingen,
// DIR/catalogus, DIR/leden, DIR/zim and DIR/lif.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "../support/fotofinishwedstrijd.h"
#include "io/fotofinish.h"
#include "io/import.h"
#include "io/instellingenbestand.h"
#include "io/meetbestand.h"
#include "io/referentie.h"

namespace {

namespace fs = std::filesystem;
using namespace zul;

// An ofstream does not create folders, so the parent folder is made first. Binary mode keeps CRLF
// and zero bytes as given, and the stream is a temporary, so the file is closed when the statement
// ends.
void Schrijf(const fs::path& pad, const std::string& inhoud) {
    fs::create_directories(pad.parent_path());
    std::ofstream(pad, std::ios::binary) << inhoud;
}

// Start numbers run from eerste to eerste + aantal - 1, so (10, 2) gives 10 and 11. Each athlete
// is entered in all three events, and aantal must be at least 1 because the lines after the loop
// use the first entry.
std::unique_ptr<TCategorie> Categorie(std::string_view naam, std::int32_t eerste, int aantal) {
    auto c = std::make_unique<TCategorie>(naam);
    c->GelijkAanCategorie = "Veteranen";
    auto sprint = std::make_unique<TOnderdeel>("100m");
    sprint->TypeOnderdeel = Type::Sprint;
    sprint->Finale = 1;
    sprint->TypeSeries = Ronde::Finale;
    sprint->Tijdstippen = {"14.30"};
    sprint->Onderdelen.push_back(std::make_unique<TOnderdeel>("100m"));
    auto meerkamp = std::make_unique<TOnderdeel>("Vijfkamp");
    meerkamp->IsMeerkamp = 1;
    meerkamp->PuntentellingOpgeslagen = 1;
    meerkamp->Puntentellingen.push_back(std::make_unique<TPuntentelling>());
    // The parts must exist before the athletes are entered: nothing here enters them in the parts
    // by hand, yet the attempts below are set on an entry of the second part, which SchrijfIn on
    // the combined event has to have made.
    for (const char* deel : {"Kogel", "Hoog"}) {
        meerkamp->Onderdelen.push_back(std::make_unique<TOnderdeel>(deel));
        meerkamp->Onderdelen.back()->IsMeerkamp = 1;
    }
    auto estafette = std::make_unique<TOnderdeel>("4x100m");
    estafette->TypeOnderdeel = Type::Estafette;
    estafette->EstafettePloegen = {"A", "B"};
    auto& ploeg = c->VoegStandaardPloegToe(0);
    for (std::int32_t s = eerste; s < eerste + aantal; ++s) {
        auto d = std::make_unique<TDeelnemer>(s);
        d->Achternaam = "Naam " + std::to_string(s);
        d->PloegNummer = "0";
        ploeg.Deelnemers.push_back(std::move(d));
        sprint->SchrijfIn(s, 0).Prestatie = "12.34";
        meerkamp->SchrijfIn(s, 0);
        estafette->SchrijfIn(s, 0).EstafettePloeg = 1;
    }
    sprint->Onderdelen[0]->SchrijfIn(eerste, 0);
    meerkamp->Onderdelen[1]->Prestaties[0]->Pogingen = {"o", "xo"};
    c->Onderdelen.push_back(std::move(sprint));
    c->Onderdelen.push_back(std::move(meerkamp));
    c->Onderdelen.push_back(std::move(estafette));
    return c;
}

void MeetZaden(const fs::path& map) {
    StilleGebruiker g;
    Programma p(g);
    Schrijf(map / "leeg.zul", WedstrijdBytes(p));
    p.Wedstrijd->Naam = "Zaad";
    p.Wedstrijd->Categorieen.push_back(Categorie("Jongens", 1, 3));
    p.Wedstrijd->Categorieen.push_back(Categorie("Meisjes", 10, 2));
    const std::string klein = WedstrijdBytes(p);
    Schrijf(map / "klein.zul", klein);

    // The same as a competition file of version 31 (same layout).
    std::string v31 = klein;
    // The version is overwritten in place: 8 bytes from offset 11, so the next field starts at 19.
    // The new value must also be 8 bytes long, or the offset below no longer fits.
    BinaireSchrijver versie;
    versie.SchrijfReal(31.0);
    v31.replace(11, 8, versie.Data());
    // The terms are the sizes of the fields that follow the version, and they add up to offset
    // 159. A change to the layout of the file means a change to this sum.
    v31[19 + 31 + 11 + 11 + 31 + 26 + 26 + 4] = 1; // WedstrijdType
    Schrijf(map / "competitie31.zul", v31);

    // Faults for the repairs: an unknown entry, parts out of order and short.
    TCategorie& c = *p.Wedstrijd->Categorieen[0];
    // The category has start numbers 1 to 3, so nobody in it carries 999. The faults are made last
    // because klein and the competition file are built from the whole meet.
    c.Onderdelen[0]->SchrijfIn(999, 0);
    auto& delen = c.Onderdelen[1]->Onderdelen;
    // Swapping needs at least two entries in the first part; the three athletes of this category
    // provide them.
    std::swap(delen[0]->Prestaties[0], delen[0]->Prestaties[1]);
    delen[1]->Prestaties.pop_back();
    Schrijf(map / "fouten.zul", WedstrijdBytes(p));
}

void OverigeZaden(const fs::path& map) {
    TInstellingen s;
    s.PrintMargeHorizontaal = -99;
    SchrijfInstellingen(s, (map / "instellingen" / "v2.dat").string());
    // The length 12 has to be given, since the literal holds zero bytes and would otherwise end
    // after its first byte.
    Schrijf(map / "instellingen" / "v1.dat",
            std::string("\x01\0\0\0\x0f\0\0\0\x01\x00\x01\x02", 12));

    CategorieLijst lijst;
    lijst.push_back(Categorie("Mannen", 1, 1));
    lijst.push_back(Categorie("Vrouwen", 2, 1));
    for (auto& c : lijst) {
        // Clearing the teams takes the athletes with them, while the entries in the events stay,
        // so the catalogues hold start numbers without a participant.
        c->Ploegen.clear();
    }
    Schrijf(map / "catalogus" / "met.zdl", CatalogusBytes(lijst, true, 32.0, kOnderdelenTag));
    Schrijf(map / "catalogus" / "zonder.zdl", CatalogusBytes(lijst, false, 32.0, kCategorieTag));

    THDeelnemers lid;
    lid.Licentienummer = 1234567;
    lid.Voornaam = "Anna";
    lid.Achternaam = "de Vries";
    lid.Geboortedatum = "01-02-1990";
    lid.Geslacht = 0;
    lid.Vereniging = "1234";
    // The same member is written twice, which gives the reader a duplicate licence number.
    Schrijf(map / "leden" / "klein.dat", LedenlijstBytes("01-01-2026", {lid, lid}));
}

void ZimZaden(const fs::path& map) {
    ZimBestand f;
    Schrijf(map / "leeg.zim", ZimBytes(f));
    f.Vereniging = "AV123";
    ZimAtleet a;
    a.Achternaam = "Zoë";
    a.Licentienummer = 1234567;
    a.Geboortedatum = "01-02-2012";
    a.Categorie = "Jongens";
    // The bests stand in the same order as the events, three of each. 100m occurs twice with
    // different bests, 12.3 and 12.1.
    a.Onderdelen = {"100m", "Hoog", "100m"};
    a.BestePrestaties = {"12.3", "1.40", "12.1"};
    f.Atleten = {a, a};
    // The two athletes differ only in category, so one licence number turns up in two categories.
    f.Atleten[1].Categorie = "Meisjes";
    Schrijf(map / "twee.zim", ZimBytes(f));
}

// One result per heat of the start lists the writer gives for the photo-
// finish meet: places in lane order with times of every shape, a tie, a
// result word, and the line ends and quotes of the timing systems.
void LifZaden(const fs::path& map) {
    StilleGebruiker g;
    Programma p(g);
    test::VulFotofinishWedstrijd(p);
    KenFotofinishNummersToe(*p.Wedstrijd);
    const std::string evt = MaakLynxBestanden(p).Evt;
    const char* tijden[] = {"10.831", "1:02.4", "DNS", "1:02:03.45"};
    std::string lif;
    int serie = 0;
    int plaats = 0;
    std::size_t begin = 0;
    // Writes the heat collected so far and does nothing while there is none, as at the first
    // header. Because a heat is only written when the next one starts, the last needs the extra
    // call after the loop.
    auto schrijf = [&] {
        if (!lif.empty()) {
            Schrijf(map / ("serie" + std::to_string(++serie) + ".lif"), lif);
        }
    };
    while (begin < evt.size()) {
        // Relies on CRLF after each line, the last one included; begin then steps over those two
        // bytes.
        const std::size_t einde = evt.find("\r\n", begin);
        const std::string regel = evt.substr(begin, einde - begin);
        begin = einde + 2;
        // A line that starts with a comma is a lane of the current heat; anything else is the
        // header of a new one.
        if (regel.front() != ',') {
            schrijf();
            lif = "; zaad\r\n" + regel + ",+1.3,,\r\n";
            plaats = 0;
            continue;
        }
        const char* tijd = tijden[plaats % 4];
        // The first four lanes get 1, 1, DNS and 4: the second shares first place, and the third
        // has a word for its place as well as its time.
        const std::string p1 =
            tijd[0] == 'D' ? "DNS" : std::to_string(plaats == 1 ? 1 : plaats + 1);
        // No comma is needed after the place, as regel starts with one.
        lif += p1 + regel + "," + tijd + ",0.150\r\n";
        ++plaats;
    }
    schrijf();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "gebruik: zul-fuzz-zaden MAP\n";
        return 2;
    }
    // The root goes to OverigeZaden as it is, because that function fills three folders of its own
    // below it.
    const fs::path map(argv[1]);
    MeetZaden(map / "meet");
    OverigeZaden(map);
    ZimZaden(map / "zim");
    LifZaden(map / "lif");
    return 0;
}

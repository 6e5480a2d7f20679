/*
 * Lays out the sheets on which a jury notes results: a header block with the event's data,
 * followed by a grid per heat. For each event, round or part the shared list p.Uitslagen is filled
 * anew, then sorted by group, heat and lane, and split over pages per group and grids per heat.
 * The list must therefore be filled before a sheet is printed, and not be changed while its rows
 * are being picked. The blocks follow each other down the page through a.PrintY.
 */
#include "output/jurylijst.h"

#include <set>
#include <string>

#include "events/plaatsbepaling.h"
#include "events/series.h"
#include "output/deelnemerslijst.h"
#include "output/koppen.h"

namespace zul::afdruk {

namespace {

// Offsets of the header block's columns from PrintX, mm.
constexpr double kWaarde1 = 26;
constexpr double kLabel2 = 80;
constexpr double kWaarde2 = 115;
// mm kept free at the right of a page; the widest grids of the sheets
// reach to about here.
constexpr double kRechterMarge = 10;
constexpr double kTussenruimte = 2; // mm between a text and the next column

// A bold text of the header block in a box of one line, so that a long
// value is drawn smaller, then shortened, instead of running into the
// next column or off the page.
void KopTekst(Afdruk& a, double x, double breedte, std::string_view tekst) {
    if (tekst.empty()) {
        return;
    }
    TekstItem& t = a.SchrijfTekst(x, a.PrintY, tekst, true);
    t.Breedte = breedte;
    t.Hoogte = a.RegelHoogte();
    t.Verkleinen = true;
}

// Box widths follow from the offsets: 26 - 2 = 24 mm for the first label, 80 - 26 - 2 = 52 for its
// value, 115 - 80 - 2 = 33 for the second label, and the last value runs to the right margin. The
// line is used up even when all four texts are empty.
void KopRegel(Afdruk& a, std::string_view label1, std::string_view waarde1, std::string_view label2,
              std::string_view waarde2) {
    const double x = a.PrintX;
    const double rechts = a.HuidigePagina().Breedte() - kRechterMarge;
    KopTekst(a, x, kWaarde1 - kTussenruimte, label1);
    KopTekst(a, x + kWaarde1, kLabel2 - kWaarde1 - kTussenruimte, waarde1);
    KopTekst(a, x + kLabel2, kWaarde2 - kLabel2 - kTussenruimte, label2);
    KopTekst(a, x + kWaarde2, rechts - (x + kWaarde2), waarde2);
    a.PrintY += a.RegelHoogte();
}

std::string Getal(int n) { return std::to_string(n); }

// The rows of one heat of one group (255: every group), in list order.
std::vector<const THUitslagen*> RijenVan(const UitslagenLijst& lijst, int serie, int groep) {
    // Holds pointers into the list, which go stale when it is sorted or refilled. Heat 0 picks the
    // rows without a heat.
    std::vector<const THUitslagen*> rijen;
    for (const THUitslagen& rij : lijst) {
        if ((groep == 255 || rij.Groep == groep) && rij.Serie == serie) {
            rijen.push_back(&rij);
        }
    }
    return rijen;
}

// The high events are tested first because they need a grid of heights; what is left up to Werpen
// gets a grid of attempts. This depends on the numeric order of the type values, and DrukSeries
// uses the same limit to choose the cells.
PrintRaster JuryRaster(const TWedstrijd& w, const TOnderdeel& o, int type) {
    if (type == Type::HoogPolshoog) {
        return SetHoogGrid(false, o.Aanvangshoogte.view(), o.Vervolghoogten.view());
    }
    if (type <= Type::Werpen) {
        // Competitions and combined events have no final, so their grid is asked for without one.
        const bool finale = !w.IsCompetitie() && o.IsMeerkamp == 0;
        return SetSpringGrid(false, o.AantalPogingen, finale, o.AantalPogingenFinale);
    }
    return SetSprintGrid(false);
}

double BreedteInMm(const PrintRaster& raster) {
    double mm = 0;
    for (const auto& kolom : raster.Kolommen) {
        mm += PixelsNaarMm(kolom.Breedte);
    }
    return mm;
}

// What a grid may take across a portrait page, mm.
double RuimteStaand() {
    // A loose page, made just to ask for the portrait width without touching the document.
    Pagina pagina;
    pagina.Richting = Orientatie::Staand;
    return pagina.Breedte() - kLinks - kRechterMarge;
}

// The order of the cells has to match the columns of the grid from JuryRaster. Cells beyond these
// are left unfilled.
void VulRijen(PrintRaster& raster, const std::vector<const THUitslagen*>& rijen, bool veld) {
    raster.Rijen.reserve(rijen.size());
    for (const THUitslagen* rij : rijen) {
        const int r = raster.NieuweRij();
        if (veld) {
            raster.ZetCel(r, 0, NaamTekst(*rij));
            raster.ZetCel(r, 1, rij->Vereniging.view());
            raster.ZetCel(r, 2, Getal(rij->Startnummer));
        } else {
            raster.ZetCel(r, 0, Getal(rij->Serie));
            raster.ZetCel(r, 1, Getal(rij->Baan));
            raster.ZetCel(r, 2, Getal(rij->Startnummer));
            raster.ZetCel(r, 3, NaamTekst(*rij));
            raster.ZetCel(r, 4, rij->Vereniging.view());
        }
    }
}

// The rows a page holds under a header block, so a grid longer than that
// is split by the grid printer instead of being moved whole.
int RijenOpLegePagina(const Afdruk& a) {
    const double ruimte = a.PaginaHoogte() - a.OnderMarge() - kBoven - 15 - 4;
    // The cast rounds down, so a part of a row does not count: 243 mm of room gives 48 rows.
    return static_cast<int>(ruimte / 5);
}

// One grid per heat of the group in heat order under its own number,
// then the rows without a heat.
void DrukSeries(Afdruk& a, const Programma& p, const TOnderdeel& onderdeel,
                std::string_view categorieNaam, int groep, int aantalGroepen, int type) {
    // Set by SeriePassen before the first pass of the loop, so each header gets the final total.
    int aantalSeries = 0;
    for (const SeriePas& pas : SeriePassen(p.Uitslagen, groep, aantalSeries)) {
        a.PrintGrid = JuryRaster(*p.Wedstrijd, onderdeel, type);
        a.PrintGrid.Lettergrootte = a.PrintLettergrootte;
        VulRijen(a.PrintGrid, RijenVan(p.Uitslagen, pas.Serie, groep), type <= Type::Werpen);
        const int aantal = a.PrintGrid.AantalRijen();
        // A grid that fits an empty page has to fit here whole; a longer one needs room for just 5
        // rows to start. With 48 rows to a page, 20 rows ask for 20 and 60 rows ask for 5.
        const int nodig = aantal <= RijenOpLegePagina(a) ? aantal : 5;
        if (a.PaginaAfbreken(nodig, 4)) {
            a.NieuwePagina();
        }
        printtabelheader(a, categorieNaam, onderdeel.Naam.view(), pas.Serie == 0, groep,
                         aantalGroepen, aantalSeries, pas.Nummer, type);
        a.DrukGrid();
    }
}

} // namespace

// The set orders the heats and drops repeats. The total is the highest heat number and not a count
// of heats, so that numbering with gaps still reads right: heats 1 and 3 plus rows without a heat
// give passes numbered 1, 3 and 4, with a total of 4. No matching rows give no passes and a total
// of 0.
std::vector<SeriePas> SeriePassen(const UitslagenLijst& lijst, int groep, int& aantal) {
    std::set<int> series;
    bool oningedeeld = false;
    for (const THUitslagen& rij : lijst) {
        if (groep != 255 && rij.Groep != groep) {
            continue;
        }
        if (rij.Serie == 0) {
            oningedeeld = true;
        } else {
            series.insert(rij.Serie);
        }
    }
    std::vector<SeriePas> passen;
    passen.reserve(series.size() + 1);
    for (const int serie : series) {
        passen.push_back({serie, serie});
    }
    aantal = series.empty() ? 0 : *series.rbegin();
    if (oningedeeld) {
        ++aantal;
        passen.push_back({0, aantal});
    }
    return passen;
}

void PrintJuryKop(Afdruk& a, const TWedstrijd& w, const TOnderdeel& o,
                  std::string_view categorieNaam, std::string_view record, int aantalGroepen,
                  int groep) {
    std::string categorie(categorieNaam);
    if (aantalGroepen >= 2) {
        categorie += " - Groep " + Getal(groep);
    }
    const bool veld = o.IsVeldOnderdeel();
    KopRegel(a, "Datum:", DatumVanDag(w, o.Dag), "Onderdeel:", o.Naam.view());
    // The first time listed is taken as the start; without times the value stays blank.
    KopRegel(a, "Aanvang:", o.Tijdstippen.empty() ? "" : o.Tijdstippen.front().str(),
             "Wedstrijd:", w.Naam.str() + " / " + w.Vereniging.str());
    KopRegel(a, "Locatie:", o.Locatie.view(), "Categorie:", categorie);
    if (veld) {
        KopRegel(a, "Pogingen:", Getal(o.AantalPogingen),
                 "Kwalificatie:", o.KwalificatieEis.empty() ? "n.v.t." : o.KwalificatieEis.str());
        // With 8 finalists and 3 attempts this reads "8 (3) pogingen".
        const std::string finalisten =
            w.IsCompetitie() || o.IsMeerkamp == 1
                ? std::string("geen finale")
                : Getal(o.AtletenInFinale()) + " (" + Getal(o.AantalPogingenFinale) + ") pogingen";
        // Both stay empty, and nothing is drawn for them, unless it is a throwing event or a high
        // event with a number of attempts per height other than 3.
        std::string label2;
        std::string waarde2;
        if (o.TypeOnderdeel == Type::Werpen) {
            label2 = "Gewicht:";
            waarde2 = o.GewichtMateriaal.str();
        } else if (o.TypeOnderdeel == Type::HoogPolshoog && o.PogingenPerHoogte() != 3) {
            label2 = "Pogingen/hoogte:";
            waarde2 = Getal(o.PogingenPerHoogte());
        }
        KopRegel(a, "Finalisten:", finalisten, label2, waarde2);
    }
    if (o.TypeOnderdeel == Type::HordenSprint || o.TypeOnderdeel == Type::HordenLang) {
        KopRegel(a, "Hoogte:", o.HordenHoogte.view(), "", "");
    }
    KopRegel(a, "", "", "Nederlandsrecord:", record);
    a.PrintY += a.RegelHoogte();
    if (veld) {
        a.SchrijfTekst(a.PrintX, a.PrintY,
                       o.TypeOnderdeel == Type::HoogPolshoog ? kLegendaHoog : kLegendaVeld, true);
        a.PrintY += a.RegelHoogte();
        // The rule runs through the middle of an otherwise blank line, and the step of two lines
        // after it keeps the grid clear of it.
        const double midden = a.PrintY + a.RegelHoogte() / 2;
        a.HuidigePagina().Lijnen.push_back(
            {a.PrintX, midden, a.HuidigePagina().Breedte() - kRechterMarge, midden});
        a.PrintY += 2 * a.RegelHoogte();
    }
}

void PrintJuryLijst(Afdruk& a, Programma& p, TOnderdeel& onderdeel, std::string_view categorieNaam,
                    std::string_view tekst, bool metRondes, bool eerste) {
    const TWedstrijd& w = *p.Wedstrijd;
    // RijenVan keeps the list order, so this sort is what puts the lanes of a heat in sequence.
    SorteerOpGroepSerieEnBaan(p.Uitslagen);
    // The rounds of a running event are laid out as its first round is.
    const TOnderdeel* eersteRonde =
        metRondes && onderdeel.IsLoopOnderdeel() ? onderdeel.SubOnderdeel(0) : nullptr;
    const int type = eersteRonde != nullptr ? eersteRonde->TypeOnderdeel : onderdeel.TypeOnderdeel;
    const int aantalGroepen =
        eersteRonde != nullptr ? eersteRonde->AantalGroepen : onderdeel.AantalGroepen;
    // Has to come before the grid is measured and the header is written, as both read these
    // numbers. The event itself is changed, so the values remain after printing, and the attempts
    // in the final are overwritten too.
    if (onderdeel.AantalPogingen == 0) {
        onderdeel.AantalPogingen = 3;
        onderdeel.AantalPogingenFinale = 3;
    }
    // A grid wider than a portrait page (the sixteen heights, or many
    // attempts with a final) is drawn across a landscape one.
    const Orientatie richting = BreedteInMm(JuryRaster(w, onderdeel, type)) > RuimteStaand()
                                    ? Orientatie::Liggend
                                    : Orientatie::Staand;

    // 255 stands for no split into groups, as in RijenVan and SeriePassen; it gives one sheet with
    // all rows. With 3 groups there are sheets for 1, 2 and 3.
    std::vector<int> groepen;
    if (aantalGroepen < 2) {
        groepen.push_back(255);
    } else {
        for (int g = 1; g <= aantalGroepen; ++g) {
            groepen.push_back(g);
        }
    }
    for (std::size_t i = 0; i < groepen.size(); ++i) {
        const int groep = groepen[i];
        // Just the first group of the first sheet starts a preview. Later groups add pages, with
        // the direction set beforehand because the sheet before may have been turned the other
        // way.
        if (eerste && i == 0) {
            a.NieuwePreview(richting);
        } else {
            a.Richting = richting;
            a.NieuwePagina();
        }
        PrintJuryKop(a, w, onderdeel, categorieNaam, tekst, aantalGroepen, groep);

        DrukSeries(a, p, onderdeel, categorieNaam, groep, aantalGroepen, type);
    }
}

int DrukJuryLijsten(Afdruk& a, Programma& p, const std::vector<OnderdeelPositie>& keuze,
                    const Voortgang& voortgang) {
    // Lives until the function returns, while the loop overwrites the current category, event and
    // part in p.
    const SelectieBewaarder bewaard(p);
    a.document().Paginas.clear();
    int gedrukt = 0;
    const int totaal = static_cast<int>(keuze.size());
    for (int i = 0; i < totaal; ++i) {
        if (voortgang) {
            voortgang(i, totaal);
        }
        const OnderdeelPositie& positie = keuze[static_cast<std::size_t>(i)];
        // Looks up the main event even when the position names a round or part, since the record
        // and the kind of event are read from it.
        TOnderdeel* hoofd = OnderdeelOp(*p.Wedstrijd, {positie.Categorie, positie.Onderdeel, -1});
        if (hoofd == nullptr) {
            continue;
        }
        const std::string categorieNaam =
            p.Wedstrijd->Categorieen[static_cast<std::size_t>(positie.Categorie)]->Naam.str();
        // Rounds and parts show the record of the event they belong to.
        const std::string record = hoofd->NederlandsRecord.str();
        // Tests the sheets printed and not the position in the choice, so when the first chosen
        // event is skipped the next one still starts the preview.
        auto druk = [&](TOnderdeel& o, bool metRondes) {
            PrintJuryLijst(a, p, o, categorieNaam, record, metRondes, gedrukt == 0);
            ++gedrukt;
        };
        p.HuidigeCategorie = positie.Categorie;
        p.HuidigOnderdeel = positie.Onderdeel;
        p.HuidigSubOnderdeel = positie.SubOnderdeel;
        if (positie.SubOnderdeel >= 0) {
            TOnderdeel* sub = hoofd->SubOnderdeel(positie.SubOnderdeel);
            if (sub == nullptr) {
                continue;
            }
            VulSamengevoegdeUitslagen(p, *sub);
            // A single round or part without rows gets no sheet.
            if (!p.Uitslagen.empty()) {
                druk(*sub, false);
            }
        } else if (hoofd->IsMeerkamp == 1) {
            // The parts of a combined event are printed even when their list is empty; such a
            // sheet has a header and no grid. The list is refilled for each part just before it is
            // printed.
            for (int s = 0; s < hoofd->AantalSubOnderdelen(); ++s) {
                TOnderdeel& deel = *hoofd->SubOnderdeel(s);
                p.HuidigSubOnderdeel = s;
                VulUitslagenLijst(p, deel, true, false);
                druk(deel, false);
            }
        } else {
            VulSamengevoegdeUitslagen(p, *hoofd);
            // An event with rounds is printed even without rows; a plain event needs at least one.
            const bool metRondes = hoofd->Finale == 1 && hoofd->AantalSubOnderdelen() > 0;
            if (metRondes || !p.Uitslagen.empty()) {
                druk(*hoofd, metRondes);
            }
        }
    }
    // The loop reports before each event, so its last report is one short of the total; this one
    // completes it, also when events were skipped.
    if (voortgang) {
        voortgang(totaal, totaal);
    }
    return gedrukt;
}

} // namespace zul::afdruk

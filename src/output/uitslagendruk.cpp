#include "output/uitslagendruk.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "events/plaatsbepaling.h"
#include "events/volledigeuitslagen.h"
#include "model/sorteringen.h"
#include "notation/datum.h"
#include "output/deelnemerslijst.h"
#include "output/jurylijst.h"
#include "output/koppen.h"

namespace zul::afdruk {

namespace {

constexpr double kRechterMarge = 20;     // mm kept free at the right edge
constexpr int kMeerkampDeelBreedte = 85; // pixels per part of a combined event
constexpr int kMinDeelBreedte = 70;      // pixels: still holds "12.34(+1.2)"
constexpr int kHoogteBreedte = 50;       // pixels per height or attempt
constexpr int kMinHoogteBreedte = 30;    // pixels: still holds "XXO"
constexpr int kMinPogingBreedte = 40;    // pixels: still holds "12.34"
constexpr int kSmalleKopBreedte = 40;    // pixels: holds "Startnr" as the standard grid has it

std::string Plaats(std::int32_t plaatsing) {
    return plaatsing < 0 ? std::string() : std::to_string(plaatsing);
}

std::string TweeCijfers(std::string_view geboortedatum) {
    const int jaar = JaarTweeCijfers(geboortedatum);
    if (jaar < 0 || jaar > 99) {
        return {};
    }
    return (jaar < 10 ? "0" : "") + std::to_string(jaar);
}

double RasterBreedte(const PrintRaster& raster) {
    double mm = 0;
    for (const auto& kolom : raster.Kolommen) {
        mm += PixelsNaarMm(kolom.Breedte);
    }
    return mm;
}

double RuimteOpPagina(Orientatie richting) {
    Pagina pagina;
    pagina.Richting = richting;
    return pagina.Breedte() - kRechterMarge - kLinks;
}

// A grid wider than a portrait page goes on a landscape one; the pages of
// the run after it are turned back by the caller.
void ZorgVoorBreedte(Afdruk& a, const PrintRaster& raster) {
    if (a.HuidigePagina().Richting == Orientatie::Liggend ||
        RasterBreedte(raster) <= RuimteOpPagina(Orientatie::Staand)) {
        return;
    }
    a.Richting = Orientatie::Liggend;
    a.NieuwePagina();
}

// A table whose header and rows do not fit below what the page holds goes
// to a new page; on an empty page it starts at once. True when a page was
// started.
bool NieuwePaginaAlsNodig(Afdruk& a, int rijen) {
    if (a.PaginaAfbreken(rijen, 12) && !a.HuidigePagina().Leeg()) {
        a.NieuwePagina();
        return true;
    }
    return false;
}

int RuimteInPixels(double mm) { return static_cast<int>(mm * 96.0 / 25.4); }

// A grid with a run of like columns (parts, heights, attempts) between the
// first `vooraan` and the last `achteraan` columns, fitted to `ruimte` mm:
// the run's columns are narrowed from `breedte` down to `minBreedte`
// pixels; where that is not enough the run is spread over grids stacked
// under each other, each repeating the first columns so a row is still
// read by its name, the last one ending with the closing columns.
std::vector<PrintRaster> VerdeelOverBreedte(PrintRaster heel, std::size_t vooraan,
                                            std::size_t achteraan, int breedte, int minBreedte,
                                            double ruimte) {
    const std::size_t kolommen = heel.Kolommen.size();
    if (vooraan + achteraan >= kolommen) {
        return {std::move(heel)};
    }
    const std::size_t reeks = kolommen - vooraan - achteraan;
    int vast = 0;
    for (std::size_t k = 0; k < kolommen; ++k) {
        if (k < vooraan || k >= vooraan + reeks) {
            vast += heel.Kolommen[k].Breedte;
        }
    }
    // Measured as the last grid, which also holds the closing columns.
    const int vrij = std::max(RuimteInPixels(ruimte) - vast, minBreedte);
    const std::size_t perRaster =
        std::max<std::size_t>(1, static_cast<std::size_t>(vrij / minBreedte));
    const std::size_t aantal = (reeks + perRaster - 1) / perRaster;
    const std::size_t grootste = (reeks + aantal - 1) / aantal;
    const int kolomBreedte =
        std::max(minBreedte, std::min(breedte, vrij / static_cast<int>(grootste)));
    for (std::size_t k = vooraan; k < vooraan + reeks; ++k) {
        heel.Kolommen[k].Breedte = kolomBreedte;
    }
    if (aantal == 1) {
        return {std::move(heel)};
    }

    std::vector<PrintRaster> delen;
    delen.reserve(aantal);
    std::size_t begin = vooraan;
    for (std::size_t d = 0; d < aantal; ++d) {
        // The first grids take one column more where the run does not
        // divide evenly.
        const std::size_t stuk = reeks / aantal + (d < reeks % aantal ? 1 : 0);
        const bool laatste = d + 1 == aantal;
        std::vector<std::size_t> neem;
        for (std::size_t k = 0; k < vooraan; ++k) {
            neem.push_back(k);
        }
        for (std::size_t k = begin; k < begin + stuk; ++k) {
            neem.push_back(k);
        }
        if (laatste) {
            for (std::size_t k = vooraan + reeks; k < kolommen; ++k) {
                neem.push_back(k);
            }
        }
        begin += stuk;
        PrintRaster deel = heel;
        deel.Kolommen.clear();
        deel.Rijen.clear();
        for (const std::size_t k : neem) {
            deel.Kolommen.push_back(heel.Kolommen[k]);
        }
        deel.Rijen.reserve(heel.Rijen.size());
        for (const auto& rij : heel.Rijen) {
            std::vector<std::string> cellen;
            cellen.reserve(neem.size());
            for (const std::size_t k : neem) {
                cellen.push_back(k < rij.size() ? rij[k] : std::string());
            }
            deel.Rijen.push_back(std::move(cellen));
        }
        delen.push_back(std::move(deel));
    }
    return delen;
}

// Stacked grids under one table header; a grid that starts a new page
// gets the header again, so that page still says what it lists.
template <typename Kop>
void DrukRasters(Afdruk& a, std::vector<PrintRaster> rasters, const Kop& kop) {
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        a.PrintGrid = std::move(rasters[i]);
        a.PrintGrid.Lettergrootte = a.PrintLettergrootte;
        const bool nieuwePagina = NieuwePaginaAlsNodig(a, a.PrintGrid.AantalRijen());
        if (i == 0 || nieuwePagina) {
            kop();
        }
        a.DrukGrid();
    }
}

// The entries of an event by start number: the last entry of a number, as
// ZoekPrestatie finds it.
std::unordered_map<std::int32_t, int> PrestatieIndex(const TOnderdeel& onderdeel) {
    std::unordered_map<std::int32_t, int> index;
    index.reserve(onderdeel.Prestaties.size());
    for (std::size_t i = 0; i < onderdeel.Prestaties.size(); ++i) {
        index[onderdeel.Prestaties[i]->Startnummer] = static_cast<int>(i);
    }
    return index;
}

// The entry of a part of a combined event: the parts keep their entries
// parallel to the combined event's, so the same position is tried first.
const TPrestatie* DeelPrestatie(const TOnderdeel& deel, int index, std::int32_t startnummer) {
    if (index >= 0 && static_cast<std::size_t>(index) < deel.Prestaties.size() &&
        deel.Prestaties[static_cast<std::size_t>(index)]->Startnummer == startnummer) {
        return deel.Prestaties[static_cast<std::size_t>(index)].get();
    }
    const int gevonden = deel.ZoekPrestatie(startnummer);
    return gevonden < 0 ? nullptr : deel.Prestatie(gevonden);
}

std::string MetWind(const TPrestatie& prestatie) {
    std::string tekst = prestatie.Prestatie.str();
    const std::string_view wind = prestatie.Wind.view();
    if (!wind.empty() && wind != "-99") {
        tekst += "(" + std::string(wind) + ")";
    }
    return tekst;
}

void DrukMeerkampDag(Afdruk& a, Programma& p, const TOnderdeel& meerkamp,
                     std::string_view categorieNaam, int dag,
                     const std::unordered_map<std::int32_t, int>& index) {
    std::vector<const TOnderdeel*> delen;
    for (const auto& deel : meerkamp.Onderdelen) {
        if ((dag == 1) == (deel->Dag <= 1)) {
            delen.push_back(deel.get());
        }
    }
    const bool metGroep = meerkamp.AantalGroepen >= 2;
    PrintRaster raster;
    raster.Kolommen = {
        {"Plaats", 40}, {"Startnr", 40}, {"gebjr", 70}, {"Naam", 160}, {"Vereniging", 100}};
    if (metGroep) {
        raster.Kolommen.push_back({"Grp", 30});
    }
    for (const TOnderdeel* deel : delen) {
        raster.Kolommen.push_back({deel->Naam.str(), kMeerkampDeelBreedte});
    }
    raster.Kolommen.push_back({"Punten", kMeerkampDeelBreedte});
    raster.Lettergrootte = a.PrintLettergrootte;
    raster.RijenBijElkaar = 2;
    raster.Rijen.reserve(2 * p.Uitslagen.size());
    const std::size_t eersteDeel = metGroep ? 6 : 5;
    for (const THUitslagen& rij : p.Uitslagen) {
        std::vector<std::string> boven{Plaats(rij.Plaatsing), std::to_string(rij.Startnummer),
                                       rij.Geboortedatum.str(), NaamTekst(rij),
                                       rij.Vereniging.str()};
        if (metGroep) {
            boven.push_back(std::to_string(rij.Groep));
        }
        std::vector<std::string> onder(eersteDeel);
        const auto gevonden = index.find(rij.Startnummer);
        const int positie = gevonden == index.end() ? -1 : gevonden->second;
        for (const TOnderdeel* deel : delen) {
            const TPrestatie* prestatie = DeelPrestatie(*deel, positie, rij.Startnummer);
            boven.push_back(prestatie ? MetWind(*prestatie) : std::string());
            onder.push_back(prestatie && prestatie->Punten >= 0 ? std::to_string(prestatie->Punten)
                                                                : std::string());
        }
        boven.push_back(std::to_string(std::max(rij.Punten, 0)));
        onder.emplace_back();
        raster.Rijen.push_back(std::move(boven));
        raster.Rijen.push_back(std::move(onder));
    }
    // Many parts on one day (a decathlon's ten) are narrowed, then split
    // over two grids, rather than cut off at the page's edge.
    DrukRasters(a,
                VerdeelOverBreedte(std::move(raster), eersteDeel, 1, kMeerkampDeelBreedte,
                                   kMinDeelBreedte, RuimteOpPagina(Orientatie::Liggend)),
                [&] {
                    printtabelheaderUitslagenMK(a, *p.Wedstrijd, categorieNaam,
                                                meerkamp.Naam.view(), false, dag, 255, 1,
                                                "dag " + std::to_string(dag));
                });
}

// The combined event as a whole, by total points, with the places stored.
void DrukMeerkamp(Afdruk& a, Programma& p, TOnderdeel& meerkamp, std::string_view categorieNaam) {
    if (a.HuidigePagina().Richting != Orientatie::Liggend) {
        a.Richting = Orientatie::Liggend;
        a.NieuwePagina();
    }
    a.Richting = Orientatie::Liggend;
    const auto index = PrestatieIndex(meerkamp);
    SorteerUitslagen(p.Uitslagen, Sortering::OpPunten, meerkamp.TypeOnderdeel);
    for (std::size_t i = 0; i < p.Uitslagen.size(); ++i) {
        THUitslagen& rij = p.Uitslagen[i];
        rij.Plaatsing = i == 0 || rij.Punten < p.Uitslagen[i - 1].Punten
                            ? static_cast<std::int32_t>(i + 1)
                            : p.Uitslagen[i - 1].Plaatsing;
        const auto gevonden = index.find(rij.Startnummer);
        if (gevonden != index.end()) {
            meerkamp.Prestatie(gevonden->second)->Plaatsing = rij.Plaatsing;
        }
    }
    DrukMeerkampDag(a, p, meerkamp, categorieNaam, 1, index);
    const bool tweeDagen = std::any_of(meerkamp.Onderdelen.begin(), meerkamp.Onderdelen.end(),
                                       [](const auto& deel) { return deel->Dag > 1; });
    if (tweeDagen) {
        DrukMeerkampDag(a, p, meerkamp, categorieNaam, 2, index);
    }
}

// The grid of a heat: standard results, or every attempt of a field event
// entered in full (with the winds on a second line where they are kept),
// stacked in parts where the attempts or heights are too many for the
// page's width.
std::vector<PrintRaster> UitslagRaster(const Programma& p, const TOnderdeel& onderdeel,
                                       const std::vector<const THUitslagen*>& rijen, bool punten,
                                       const std::unordered_map<std::int32_t, int>& index,
                                       const std::vector<std::string>& hoogtes) {
    const bool metGroep = onderdeel.AantalGroepen >= 2;
    const bool volledig = onderdeel.UitslagenType == 2 && onderdeel.IsVeldOnderdeel();
    if (!volledig) {
        const bool wind = onderdeel.Windmeting == 1;
        PrintRaster raster = SetSpringUitslagGrid(punten, wind, onderdeel.AantalGroepen);
        raster.Rijen.reserve(rijen.size());
        for (const THUitslagen* rij : rijen) {
            std::vector<std::string> cellen{
                Plaats(rij->Plaatsing),   std::to_string(rij->Startnummer),
                rij->Geboortedatum.str(), NaamTekst(*rij),
                rij->Vereniging.str(),    rij->Prestatie.str()};
            if (metGroep) {
                cellen.push_back(std::to_string(rij->Groep));
            }
            if (wind) {
                cellen.push_back(rij->Wind.str());
            }
            if (punten) {
                cellen.push_back(rij->Punten < 0 ? std::string() : std::to_string(rij->Punten));
            }
            raster.Rijen.push_back(std::move(cellen));
        }
        return {std::move(raster)};
    }

    const bool hoog = onderdeel.TypeOnderdeel == Type::HoogPolshoog;
    const bool windRegel = !hoog && HeeftWindPerPoging(onderdeel);
    int pogingen = static_cast<int>(hoogtes.size());
    if (!hoog) {
        pogingen = AantalPogingKolommen(*p.Wedstrijd, onderdeel);
        if (pogingen <= 0) {
            pogingen = 3;
        }
    }
    PrintRaster raster =
        SetSpringVolledigeUitslagGrid(punten, true, pogingen, onderdeel.AantalGroepen);
    // Place, start number and year are widened to hold their heads, which
    // the narrow columns of the grid would cut to "…".
    for (std::size_t k = 0; k < 3; ++k) {
        raster.Kolommen[k].Breedte = std::max(raster.Kolommen[k].Breedte, kSmalleKopBreedte);
    }
    const std::size_t eerstePoging = metGroep ? 6 : 5;
    if (hoog) {
        // Marks are read under their heights, so the heights head the
        // columns.
        for (std::size_t h = 0; h < hoogtes.size(); ++h) {
            raster.Kolommen[eerstePoging + h].Kop = hoogtes[h];
        }
    }
    raster.RijenBijElkaar = windRegel ? 2 : 1;
    raster.Rijen.reserve(rijen.size() * (windRegel ? 2 : 1));
    for (const THUitslagen* rij : rijen) {
        std::vector<std::string> cellen{Plaats(rij->Plaatsing), std::to_string(rij->Startnummer),
                                        TweeCijfers(rij->Geboortedatum.view()), NaamTekst(*rij),
                                        rij->Vereniging.str()};
        if (metGroep) {
            cellen.push_back(std::to_string(rij->Groep));
        }
        std::vector<std::string> winden(cellen.size());
        const auto gevonden = index.find(rij->Startnummer);
        const TPrestatie* prestatie =
            gevonden == index.end() ? nullptr : onderdeel.Prestatie(gevonden->second);
        if (hoog) {
            const HoogteRij markeringen =
                prestatie ? MarkeringenOnderHoogtes(prestatie->Pogingen, hoogtes)
                          : HoogteRij(hoogtes.size());
            for (std::size_t h = 0; h < hoogtes.size(); ++h) {
                cellen.push_back(h < markeringen.size() ? markeringen[h] : std::string());
            }
        } else {
            const std::vector<Poging> lijst =
                prestatie ? LeesPogingen(prestatie->Pogingen, pogingen, windRegel)
                          : std::vector<Poging>(static_cast<std::size_t>(pogingen));
            for (const Poging& poging : lijst) {
                cellen.push_back(poging.Prestatie);
                winden.push_back(poging.Wind);
            }
        }
        if (punten) {
            cellen.push_back(rij->Punten < 0 ? std::string() : std::to_string(rij->Punten));
            winden.emplace_back();
        }
        cellen.push_back(rij->Prestatie.str());
        winden.push_back(rij->Wind.str());
        raster.Rijen.push_back(std::move(cellen));
        if (windRegel) {
            raster.Rijen.push_back(std::move(winden));
        }
    }
    const std::size_t achteraan = punten ? 2 : 1;
    return VerdeelOverBreedte(std::move(raster), eerstePoging, achteraan, kHoogteBreedte,
                              hoog ? kMinHoogteBreedte : kMinPogingBreedte,
                              RuimteOpPagina(Orientatie::Liggend));
}

// The result list of one event or round: one grid per heat of each group
// pass (a field event has one), under the results header.
void DrukUitslagLijst(Afdruk& a, Programma& p, const TOnderdeel& onderdeel,
                      std::string_view categorieNaam, bool punten) {
    UitslagenLijst& lijst = p.Uitslagen;
    if (lijst.empty()) {
        return;
    }
    const bool veld = onderdeel.IsVeldOnderdeel();
    SorteerUitslagen(lijst, veld ? Sortering::OpUitslag : Sortering::OpSerieEnUitslag,
                     onderdeel.TypeOnderdeel);
    const bool volledig = onderdeel.UitslagenType == 2 && veld;
    std::unordered_map<std::int32_t, int> index;
    std::vector<std::string> hoogtes;
    if (volledig) {
        index = PrestatieIndex(onderdeel);
        if (onderdeel.TypeOnderdeel == Type::HoogPolshoog) {
            hoogtes = HoogtesVanOnderdeel(onderdeel);
        }
    }
    const bool groepen = !veld && onderdeel.AantalGroepen >= 2;
    const int laatsteGroep = groepen ? onderdeel.AantalGroepen : 1;
    std::vector<const THUitslagen*> rijen;
    rijen.reserve(lijst.size());
    for (int g = 1; g <= laatsteGroep; ++g) {
        const int groep = groepen ? g : 255;
        // Every heat in use, then the rows without a heat: a heat emptied
        // between two others leaves no rows out.
        int aantalSeries = 0;
        std::vector<SeriePas> passen;
        if (veld) {
            passen.push_back({-1, 1});
            aantalSeries = 1;
        } else {
            passen = SeriePassen(lijst, groep, aantalSeries);
        }
        for (const SeriePas& pas : passen) {
            rijen.clear();
            for (const THUitslagen& rij : lijst) {
                if ((groep == 255 || rij.Groep == groep) &&
                    (pas.Serie < 0 || rij.Serie == pas.Serie)) {
                    rijen.push_back(&rij);
                }
            }
            if (rijen.empty()) {
                continue;
            }
            std::vector<PrintRaster> rasters =
                UitslagRaster(p, onderdeel, rijen, punten, index, hoogtes);
            for (const PrintRaster& raster : rasters) {
                ZorgVoorBreedte(a, raster);
            }
            DrukRasters(a, std::move(rasters), [&] {
                printtabelheaderUitslagen(a, *p.Wedstrijd, categorieNaam, onderdeel.Naam.view(),
                                          pas.Serie == 0, onderdeel.Dag, groep,
                                          onderdeel.AantalGroepen, aantalSeries, pas.Nummer,
                                          onderdeel.TypeOnderdeel);
            });
        }
    }
}

Orientatie EigenRichting(const TOnderdeel& onderdeel, bool meerkampGeheel) {
    if (meerkampGeheel) {
        return Orientatie::Liggend;
    }
    return onderdeel.TypeOnderdeel != Type::HoogPolshoog && onderdeel.UitslagenType == 1
               ? Orientatie::Staand
               : Orientatie::Liggend;
}

} // namespace

bool UitslagMetPunten(const TWedstrijd& wedstrijd, const TOnderdeel& hoofdOnderdeel) {
    return wedstrijd.IsCompetitie() || hoofdOnderdeel.IsMeerkamp == 1;
}

void PrintUitslagen(Afdruk& a, Programma& p, TOnderdeel& onderdeel, std::string_view categorieNaam,
                    int /*teller*/, bool eerste, bool isMeerkamp, bool punten) {
    const bool meerkampGeheel = isMeerkamp && !onderdeel.Onderdelen.empty();
    if (eerste) {
        a.NieuwePreview(EigenRichting(onderdeel, meerkampGeheel));
    }
    // The run keeps the orientation of its first list; a list that needs
    // the width of a landscape page gets one for itself.
    const Orientatie runRichting = a.Richting;
    if (meerkampGeheel) {
        DrukMeerkamp(a, p, onderdeel, categorieNaam);
    } else if (onderdeel.Finale == 1 && !onderdeel.Onderdelen.empty()) {
        // The event's own entries are its first round; the later rounds
        // follow in their order, each under its own name.
        DrukUitslagLijst(a, p, onderdeel, categorieNaam, punten);
        for (const auto& ronde : onderdeel.Onderdelen) {
            VulUitslagenLijst(p, *ronde, true, false);
            DrukUitslagLijst(a, p, *ronde, categorieNaam, punten);
        }
    } else {
        DrukUitslagLijst(a, p, onderdeel, categorieNaam, punten);
    }
    a.Richting = runRichting;
}

int DrukUitslagen(Afdruk& a, Programma& p, const std::vector<OnderdeelPositie>& keuze,
                  const Voortgang& voortgang) {
    const SelectieBewaarder bewaard(p);
    a.document().Paginas.clear();
    int gedrukt = 0;
    int teller = 0;
    int vorigeCategorie = -1;
    int gedaan = 0;
    for (const OnderdeelPositie& positie : keuze) {
        if (voortgang) {
            voortgang(gedaan, static_cast<int>(keuze.size()));
        }
        ++gedaan;
        TOnderdeel* hoofd = OnderdeelOp(*p.Wedstrijd, {positie.Categorie, positie.Onderdeel, -1});
        TOnderdeel* doel = positie.SubOnderdeel < 0 ? hoofd : OnderdeelOp(*p.Wedstrijd, positie);
        if (hoofd == nullptr || doel == nullptr) {
            continue;
        }
        if (positie.Categorie != vorigeCategorie) {
            vorigeCategorie = positie.Categorie;
            teller = 0;
        }
        p.HuidigeCategorie = positie.Categorie;
        p.HuidigOnderdeel = positie.Onderdeel;
        p.HuidigSubOnderdeel = positie.SubOnderdeel;
        VulUitslagenLijst(p, *doel, true, false);
        const bool isMeerkamp = hoofd->IsMeerkamp == 1;
        bool heeftRijen = !p.Uitslagen.empty();
        if (doel == hoofd && !isMeerkamp && hoofd->Finale == 1) {
            for (const auto& ronde : hoofd->Onderdelen) {
                heeftRijen = heeftRijen || !ronde->Prestaties.empty();
            }
        }
        if (!heeftRijen) {
            continue;
        }
        ++teller;
        const auto& categorie =
            *p.Wedstrijd->Categorieen[static_cast<std::size_t>(positie.Categorie)];
        // Decided per event: a combined event earlier in the run gives a
        // later event no points column.
        const bool punten = UitslagMetPunten(*p.Wedstrijd, *hoofd);
        PrintUitslagen(a, p, *doel, categorie.Naam.view(), teller, gedrukt == 0, isMeerkamp,
                       punten);
        ++gedrukt;
    }
    if (voortgang) {
        voortgang(gedaan, static_cast<int>(keuze.size()));
    }
    return gedrukt;
}

} // namespace zul::afdruk

#pragma once
// Record readers and writers of the meet file, shared with the catalogue
// files. Readers take the format version of the file and handle every
// older layout field by field; writers always write the current version.
// A reader that meets damage throws LeesFout (basis/binair.h).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "basis/binair.h"
#include "model/categorie.h"
#include "model/wedstrijd.h"

namespace zul {

inline constexpr double kHuidigeVersie = 32.0;
inline constexpr int kOudsteVersie = 16;

// Sizes the readers check counts against: a category record is always
// this long, an event record never shorter (its fixed texts alone).
inline constexpr std::size_t kCategorieRecordGrootte = 88;
inline constexpr std::size_t kMinOnderdeelRecord = 383;

// The version as every reader condition compares it: rounded to an
// integer (halves to even), clamped so that any real gives a usable value.
int AfgerondeVersie(double versie);

// What a reader skipped without a message.
struct LeesTelling {
    int DubbelePrestaties = 0;
};

void LeesWedstrijdRecord(BinaireLezer& lezer, double versie, TWedstrijd& wedstrijd);
void SchrijfWedstrijdRecord(BinaireSchrijver& schrijver, const TWedstrijd& wedstrijd);

// One category record, with the renaming of old files.
std::unique_ptr<TCategorie> LeesCategorie(BinaireLezer& lezer, double versie);
void SchrijfCategorie(BinaireSchrijver& schrijver, const TCategorie& categorie);

// One event record only. For a sub-event `hoofd` is its main event (old
// files take its Standaard); nullptr for a main event.
std::unique_ptr<TOnderdeel> LeesOnderdeelRecord(BinaireLezer& lezer, double versie,
                                                const TOnderdeel* hoofd);
void SchrijfOnderdeelRecord(BinaireSchrijver& schrijver, const TOnderdeel& onderdeel);

// Whether the sub-event section of a main event holds sub-events.
bool HeeftSubOnderdeelSectie(const TOnderdeel& onderdeel);

// The sub-event section of a main event, appended to hoofd.Onderdelen one
// sub-event at a time (each with its performance and points-scheme
// sections), so that what was read stays when the data is damaged.
void LeesSubOnderdelen(BinaireLezer& lezer, double versie, TOnderdeel& hoofd,
                       LeesTelling* telling = nullptr);
void SchrijfSubOnderdelen(BinaireSchrijver& schrijver, const TOnderdeel& hoofd);

// An event record and, for a main event, its sub-event section; the main
// event's own performance and points-scheme sections are the caller's.
std::unique_ptr<TOnderdeel> LeesOnderdeel(BinaireLezer& lezer, double versie,
                                          LeesTelling* telling = nullptr);
void SchrijfOnderdeel(BinaireSchrijver& schrijver, const TOnderdeel& onderdeel);

// A main event as the meet file holds it: record, sub-event section,
// performance section, points-scheme section.
void LeesOnderdeelSecties(BinaireLezer& lezer, double versie, TOnderdeel& onderdeel,
                          bool isSubOnderdeel, LeesTelling* telling = nullptr);
void SchrijfOnderdeelBlok(BinaireSchrijver& schrijver, const TOnderdeel& onderdeel);

// Removes every item whose start number an earlier item of the list holds
// and returns how many went. One sort of the numbers instead of a set:
// a large meet reads hundreds of thousands of records.
template <typename T> int VerwijderDubbeleStartnummers(std::vector<std::unique_ptr<T>>& lijst) {
    std::vector<std::pair<std::int32_t, std::size_t>> nummers;
    nummers.reserve(lijst.size());
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        nummers.emplace_back(lijst[i]->Startnummer, i);
    }
    std::sort(nummers.begin(), nummers.end());
    std::vector<bool> weg(lijst.size(), false);
    int aantal = 0;
    for (std::size_t k = 1; k < nummers.size(); ++k) {
        if (nummers[k].first == nummers[k - 1].first) {
            weg[nummers[k].second] = true;
            ++aantal;
        }
    }
    if (aantal > 0) {
        std::size_t blijft = 0;
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            if (!weg[i]) {
                lijst[blijft++] = std::move(lijst[i]);
            }
        }
        lijst.resize(blijft);
    }
    return aantal;
}

std::unique_ptr<TPrestatie> LeesPrestatie(BinaireLezer& lezer, double versie);
void SchrijfPrestatie(BinaireSchrijver& schrijver, const TPrestatie& prestatie);
// The performance section; a record whose start number the event already
// holds is dropped (and counted).
void LeesPrestaties(BinaireLezer& lezer, double versie, TOnderdeel& onderdeel,
                    LeesTelling* telling = nullptr);
void SchrijfPrestaties(BinaireSchrijver& schrijver, const TOnderdeel& onderdeel);

std::unique_ptr<TPuntentelling> LeesPuntentelling(BinaireLezer& lezer, double versie);
void SchrijfPuntentelling(BinaireSchrijver& schrijver, const TPuntentelling& puntentelling);
// The points-scheme section (flag and, when set, the record).
void LeesPuntentellingSectie(BinaireLezer& lezer, double versie, TOnderdeel& onderdeel,
                             bool isSubOnderdeel);
void SchrijfPuntentellingSectie(BinaireSchrijver& schrijver, const TOnderdeel& onderdeel);

std::unique_ptr<TPloeg> LeesPloeg(BinaireLezer& lezer, double versie);
void SchrijfPloeg(BinaireSchrijver& schrijver, const TPloeg& ploeg);

// The participant record; its PloegNummer is set by the caller from the
// team being read.
std::unique_ptr<TDeelnemer> LeesDeelnemer(BinaireLezer& lezer, double versie);
void SchrijfDeelnemer(BinaireSchrijver& schrijver, const TDeelnemer& deelnemer);

} // namespace zul

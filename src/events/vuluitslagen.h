#pragma once
// Building the results working list `Uitslagen` from the entries of an
// event, round or combined-event part, and from the events of other
// categories merged with it.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/programma.h"

namespace zul {

// Where a participant is held: category, team within it, place in the team.
struct DeelnemerPositie {
    int Categorie = -1;
    int Ploeg = -1;
    int Deelnemer = -1;
};
using StartnummerIndex = std::unordered_map<std::int32_t, DeelnemerPositie>;

// Every participant of the meet by start number; when a number occurs twice
// the first in category, team and list order wins, as ZoekDeelnemerPositie
// finds it.
StartnummerIndex BouwStartnummerIndex(const TWedstrijd& wedstrijd);
// The participant at a position of that index.
const TDeelnemer* DeelnemerOp(const TWedstrijd& wedstrijd, const DeelnemerPositie& positie);

// Where an event record sits in the meet: category, main event, and the
// round or part (-1 for the main event itself).
struct OnderdeelPositie {
    int Categorie = -1;
    int Onderdeel = -1;
    int SubOnderdeel = -1;
    bool operator==(const OnderdeelPositie&) const = default;
};
std::optional<OnderdeelPositie> ZoekOnderdeelPositie(const TWedstrijd& wedstrijd,
                                                     const TOnderdeel* onderdeel);
TOnderdeel* OnderdeelOp(const TWedstrijd& wedstrijd, const OnderdeelPositie& positie);

// What the seeds (BestePrestatie) of a built list hold: each entry's seed
// performance in the event's own notation, or the running points total of
// a combined event. Points are better the higher they are, whatever the
// part's kind, so heat assignment needs to know which it has.
enum class SeedSoort { EigenPrestatie, MeerkampPunten };

// Rows of p.Uitslagen from the entries of `onderdeel`, in entry order: one
// per entry, or one per relay team for a relay event. A new list is started
// when `nieuweLijst` is set, else the rows are appended. Entries of start
// numbers nobody has are left out. With `meerkampPuntenAlsSeed` each row's
// BestePrestatie is the running points total of the participant, taken from
// the entry at the same position in the combined main event: `meerkamp`
// when given, else the combined event in the meet that owns `onderdeel`;
// when there is none the entries' own seed performances are kept.
// The current participant selection is the same afterwards. Returns what
// the seeds of the new rows hold.
SeedSoort VulUitslagenLijst(Programma& p, const TOnderdeel& onderdeel, bool nieuweLijst,
                            bool meerkampPuntenAlsSeed, const TOnderdeel* meerkamp = nullptr);
// The same with the start-number index of the meet given, for a caller that
// builds the lists of many events in a row (an export of the whole meet):
// the index is then built once instead of once per event. It must be the
// index of the meet as it is.
SeedSoort VulUitslagenLijst(Programma& p, const TOnderdeel& onderdeel,
                            const StartnummerIndex& index, bool nieuweLijst,
                            bool meerkampPuntenAlsSeed, const TOnderdeel* meerkamp = nullptr);

// The list of the current event of the current category, or of its round
// or part HuidigSubOnderdeel when that is 0 or more. The seed option only
// counts for a part of a combined event. A selection that names nothing
// leaves the list as it was, or empty when a new list was asked for.
// Returns what the seeds hold, for MaakSerieIndeling.
SeedSoort VulHuidigeUitslagen(Programma& p, bool nieuweLijst, bool seedOptie);

// A block of working-list rows and the event their entries belong to:
// rows [Begin, Eind) in the order the list was built.
struct UitslagenBron {
    int Begin = 0;
    int Eind = 0;
    OnderdeelPositie Positie;
};

// When `onderdeel` is merged (SamenvoegenCategorie >= 0), appends the rows
// of every event, round or part of the other categories with the same
// merge triple, in meet order. Returns one block per event appended, empty
// ones included.
std::vector<UitslagenBron> VoegSamengevoegdeToe(Programma& p, const TOnderdeel& onderdeel);

// A new list of `onderdeel` with its merged events appended; the first block
// is the event's own (its position in the meet, or the current selection
// when it is not part of the meet).
std::vector<UitslagenBron> VulSamengevoegdeUitslagen(Programma& p, const TOnderdeel& onderdeel);

// The block that holds row `rij` while the list is in built order; nullptr
// when no block does.
const UitslagenBron* BronVanRij(const std::vector<UitslagenBron>& bronnen, int rij);

// The same question after the rows were reordered (the heats page sorts
// them): the first block whose event holds an entry for the row's start
// number (a relay row carries its first member's), nullptr when none does.
const UitslagenBron* ZoekBronVanRij(const Programma& p, const std::vector<UitslagenBron>& bronnen,
                                    const THUitslagen& rij);

} // namespace zul

#pragma once
// The exchange with a photo-finish timing system through its plain
// comma-separated files: the people (lynx.ppl), the start lists per heat
// (lynx.evt) and the heats in schedule order (lynx.sch) go out; a result
// per heat (*.lif) comes back in and is placed on the entries of that heat.
//
// Event numbers: every running event (relays included) that the timing
// system sees has a number of its own, kept in the event record's reserved
// text `Reserve1` as decimal digits, so that the meet file format does not
// change and the number travels with the meet. An ordinary event carries
// it on its main record and its rounds are numbered 1 (the first round,
// the main record's own entries) and 2.. in the order of its rounds; a
// running part of a combined event carries its own number, with round 1.
// Numbers are handed out when the files are first written, are kept after
// that, and are never given again: the highest number handed out so far is
// kept in the meet's reserved text (`TWedstrijd::ReserveTekst`). A meet
// that is never exported keeps both fields untouched.
//
// Heat numbers are the entries' `Serie`; entries without a heat (0) are not
// sent. Records merged with each other (events, rounds or combined-event
// parts of several categories) run as one race: it goes out once, with
// the entries of all of them, under the lowest number and round of its
// members, so that moving categories keeps it; a result under the number
// of any member is read into it.
//
// Texts: the files are Windows-1252 (what the timing systems read and
// write) with Windows line ends (CRLF, as they write them); the reader
// takes either line end.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/vuluitslagen.h"
#include "model/hulplijsten.h"
#include "model/programma.h"

namespace zul {

// The event number kept in a record; 0 when it has none yet.
int FotofinishNummer(const TOnderdeel& onderdeel);

// Whether the timing system runs this record: a running event or relay,
// not a combined event itself (its running parts are).
bool IsFotofinishOnderdeel(const TOnderdeel& onderdeel);

// Gives every running event (and every running part of a combined event)
// without a number, and every one whose number an earlier record already
// carries (a copied event), a new number. Returns how many were given;
// when that is more than 0 the meet has changed and should be marked so.
int KenFotofinishNummersToe(TWedstrijd& w);

// What to write: everything (-1 for the category), one category (-1 for the
// event), one event with all its rounds (no SubOnderdeel), or one round:
// SubOnderdeel -1 for the first round, 0.. for that item of the rounds.
struct FotofinishSelectie {
    int Categorie = -1;
    int Onderdeel = -1;
    std::optional<int> SubOnderdeel;
};

// The three files as they are written.
struct LynxBestanden {
    std::string Ppl;
    std::string Evt;
    std::string Sch;
};

// The names the three files get in the chosen folder.
inline constexpr const char* kLynxPpl = "lynx.ppl";
inline constexpr const char* kLynxEvt = "lynx.evt";
inline constexpr const char* kLynxSch = "lynx.sch";

// The three files of the selection (the whole meet without one). The meet
// must have its event numbers (KenFotofinishNummersToe); a record without
// one is left out. The selection of `p` is the same afterwards.
LynxBestanden MaakLynxBestanden(Programma& p, const FotofinishSelectie* selectie = nullptr);

// Hands out the missing numbers (marking the meet changed when it did),
// then writes the three files into `map`, each safely (a file is either the
// new one or the old one). False with a Dutch `fout` when a file could not
// be written.
bool SchrijfLynxBestanden(Programma& p, const std::string& map, std::string& fout,
                          const FotofinishSelectie* selectie = nullptr);

// One athlete line of a .lif as read, its texts in the program's own
// encoding (UTF-8).
struct LifAtleet {
    std::string Plaats; // a number, or DNS, DNF, DQ, DSQ, ... as written
    std::string Id;     // as written; the mapping reads the number
    std::string Baan;
    std::string Achternaam;
    std::string Voornaam;
    std::string Vereniging;
    std::string Tijd;
    int Regel = 0; // line number in the file, from 1
};

// A .lif read into its lines. Never throws. `Leesbaar` is false when the
// header line (event, round, heat) cannot be read; the athlete lines are
// then still there but cannot be placed. Lines with too few fields are
// reported in `Meldingen` (Dutch) and left out; comment lines (";") and
// empty lines are skipped.
struct LifUitslag {
    int Onderdeel = 0;
    int Ronde = 0;
    int Serie = 0;
    std::string Naam;
    std::string Wind; // as written
    std::vector<LifAtleet> Atleten;
    std::vector<std::string> Meldingen;
    bool Leesbaar = false;
};

LifUitslag LeesLif(std::string_view bytes);

// One result to store: whose it is, and what. A row of the results working
// list is matched by its start number (a relay team's row carries its
// first runner's) and, for a relay, by its team key as well (the row's
// PloegNummer and Licentienummer, see VulUitslagenLijst).
struct LifRegel {
    bool Estafette = false;
    std::int32_t Startnummer = 0;     // individual: the athlete
    std::int32_t PloegIndex = -1;     // relay: the row's PloegNummer
    std::int32_t EstafettePloeg = -1; // relay: the row's Licentienummer
    std::string Prestatie;            // in the event's notation, or DNS/DNF/DQ
    std::int32_t Plaatsing = -1;      // -1 for a result word
    std::string Wind;                 // "+1.2" form, empty when none
    int Regel = 0;                    // line of the .lif

    // Whether this result belongs to that row of the results working list.
    bool HoortBij(const THUitslagen& rij) const;
};

// A .lif placed on the meet: the record of the round (Categorie, Onderdeel,
// SubOnderdeel as the program's selection names them: -1 for the first
// round) and the heat, the results to store and, in Dutch, every line that
// could not be placed. `Gevonden` is false when the event, round or heat
// does not exist; nothing can be stored then. The record is named whenever
// the event exists, so that the page of that event can say why nothing
// was read: for an unknown round the event's first round, with all its
// rounds in `Leden`; for an unknown heat the round itself.
struct LifToewijzing {
    bool Gevonden = false;
    int Categorie = -1;
    int Onderdeel = -1;
    int SubOnderdeel = -1;
    int Serie = 0;
    // Every record that runs in this race: the round itself and the
    // records merged with it (for an unknown round: every round of the
    // event). A page showing any of them shows this race.
    std::vector<OnderdeelPositie> Leden;
    std::vector<LifRegel> Regels;
    std::vector<std::string> Meldingen;
};

// The time of a .lif ("10.83", "1:52.34", "1:02:03.4", any number of
// decimals) in notation `grootheid` (1..8), rounded up to the notation's
// precision, and to tenths at least with hand timing (`tijdwaarneming` 1).
// Empty when the text is no time or does not fit the notation.
std::string LifTijdInNotatie(std::string_view tijd, int grootheid, int tijdwaarneming);

// The wind of a .lif ("+1.2", "1.2", "-0.43") as the program writes it,
// rounded up to tenths; empty when there is none or it cannot be read.
std::string LifWind(std::string_view wind);

// Maps a read .lif onto the meet by the event numbers it holds (a meet
// whose numbers were never handed out has no events to find: call
// KenFotofinishNummersToe first). Builds the round's working list on the
// way; the selection and working list of `p` are the same afterwards.
LifToewijzing WijsLifToe(Programma& p, const LifUitslag& lif);

// Puts the results of `t` into the matching rows of the working list `rijen`
// (places, results, wind); returns the number of rows filled. The results
// page does this with its shown rows, zul-cli with a list of its own.
int VulRijenMetLif(UitslagenLijst& rijen, const LifToewijzing& t);

// Stores the results of `t` into the meet as the results page stores its
// rows (SlaPrestatiesOp, with its points); writes no file. Returns the
// number of rows stored. The selection of `p` is the same afterwards.
int SlaLifOp(Programma& p, const LifToewijzing& t);

} // namespace zul

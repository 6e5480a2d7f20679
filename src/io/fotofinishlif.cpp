// Reading a result file of the timing system and placing it on the meet;
// its times and wind readings are converted in fotofinishtijd.cpp.

#include <algorithm>
#include <cstdint>
#include <map>

#include "basis/tekst.h"
#include "events/prestatieopslag.h"
#include "io/fotofinish.h"
#include "io/fotofinishlopen.h"

namespace zul {

namespace {

// Splits one line at its commas; a field in double quotes may hold commas
// and doubled quotes. False when a quote is left open (a cut-off line).
bool SplitsRegel(std::string_view regel, std::vector<std::string>& velden) {
    // Drops the fields of the previous line, as the caller reuses the vector, and starts with one
    // empty field. There is thus at least one field afterwards, which LeesLif relies on when it
    // reads velden[0].
    velden.assign(1, std::string());
    bool inAanhaling = false;
    for (std::size_t i = 0; i < regel.size(); ++i) {
        const char c = regel[i];
        if (inAanhaling) {
            if (c != '"') {
                velden.back() += c;
            } else if (i + 1 < regel.size() && regel[i + 1] == '"') {
                // A doubled quote inside quotes stands for one quote, and the extra step skips its
                // second half: "a ""b"", c" becomes the single field a "b", c.
                velden.back() += '"';
                ++i;
            } else {
                inAanhaling = false;
            }
        } else if (c == '"') {
            inAanhaling = true;
        } else if (c == ',') {
            velden.emplace_back();
        } else {
            velden.back() += c;
        }
    }
    // Done after the splitting, so spaces at the ends of a field are dropped even when they stood
    // inside the quotes.
    for (auto& v : velden) {
        v = Trim(VanWindows1252(v));
    }
    return !inAanhaling;
}

std::string RegelTekst(int regel) { return "Regel " + std::to_string(regel) + ": "; }

// Accepts 1 up to 1000000000, which keeps the cast to int within range. Zero is refused too, so a
// header with heat 0 counts as unreadable; 0 is the heat of entries that are not in one yet.
std::optional<int> PositiefGetal(std::string_view tekst) {
    const auto g = LeesGeheelGetal(tekst);
    if (!g || *g < 1 || *g > 1000000000) {
        return std::nullopt;
    }
    return static_cast<int>(*g);
}

// The result word a place word of the timing system stands for, in any
// case; nothing for a place number or anything else.
const char* ResultaatWoord(std::string_view plaats) {
    static constexpr std::pair<const char*, const char*> kWoorden[] = {
        {"DNS", "DNS"}, {"DNF", "DNF"}, {"DQ", "DQ"}, {"DSQ", "DQ"}};
    for (const auto& [woord, resultaat] : kWoorden) {
        if (GelijkOngeachtHoofdletters(plaats, woord)) {
            return resultaat;
        }
    }
    return nullptr;
}

// Starts with a space so that it can be glued straight behind a number in a message; without a
// name nothing is added, not even empty brackets.
std::string AtleetNaam(const LifAtleet& a) {
    const std::string naam = Trim(a.Voornaam + " " + a.Achternaam);
    return naam.empty() ? std::string() : " (" + naam + ")";
}

} // namespace

LifUitslag LeesLif(std::string_view bytes) {
    LifUitslag uit;
    bool kopGelezen = false;
    int nummer = 0;
    std::vector<std::string> velden;
    while (!bytes.empty()) {
        // Counted before comment and empty lines are skipped, so that the numbers in the messages
        // match the lines of the file itself.
        ++nummer;
        const std::size_t einde = bytes.find('\n');
        std::string_view regel = bytes.substr(0, einde);
        bytes = einde == std::string_view::npos ? std::string_view() : bytes.substr(einde + 1);
        regel = TrimView(regel);
        if (regel.empty() || regel.front() == ';') {
            continue;
        }
        const bool heel = SplitsRegel(regel, velden);
        if (!kopGelezen) {
            // Set before the header is checked: a bad header is reported once and the next line is
            // still read as an athlete, not tried as a header.
            kopGelezen = true;
            const auto onderdeel = PositiefGetal(velden[0]);
            const auto ronde = velden.size() > 1 ? PositiefGetal(velden[1]) : std::nullopt;
            const auto serie = velden.size() > 2 ? PositiefGetal(velden[2]) : std::nullopt;
            if (!heel || !onderdeel || !ronde || !serie) {
                uit.Meldingen.push_back(RegelTekst(nummer) +
                                        "de kopregel (onderdeel, ronde, serie) is niet leesbaar.");
                continue;
            }
            uit.Onderdeel = *onderdeel;
            uit.Ronde = *ronde;
            uit.Serie = *serie;
            uit.Naam = velden.size() > 3 ? velden[3] : std::string();
            uit.Wind = velden.size() > 4 ? velden[4] : std::string();
            uit.Leesbaar = true;
            continue;
        }
        // Only the place and the number must be present. Fields missing after those are read as
        // empty by the lambda below.
        if (!heel || velden.size() < 2) {
            uit.Meldingen.push_back(RegelTekst(nummer) +
                                    "de regel is onvolledig en is overgeslagen.");
            continue;
        }
        LifAtleet a;
        a.Regel = nummer;
        auto veld = [&](std::size_t i) { return i < velden.size() ? velden[i] : std::string(); };
        a.Plaats = veld(0);
        a.Id = veld(1);
        a.Baan = veld(2);
        a.Achternaam = veld(3);
        a.Voornaam = veld(4);
        a.Vereniging = veld(5);
        a.Tijd = veld(6);
        uit.Atleten.push_back(std::move(a));
    }
    // Reached when the file is empty or holds nothing but comments and empty lines; a header that
    // is there but unreadable has its own message.
    if (!kopGelezen) {
        uit.Meldingen.push_back("Het bestand bevat geen kopregel.");
    }
    return uit;
}

bool LifRegel::HoortBij(const THUitslagen& rij) const {
    if (rij.Startnummer != Startnummer) {
        return false;
    }
    // The start number alone does not settle a relay row, so both parts of the team key must match
    // as well.
    return !Estafette || (rij.PloegNummer == PloegIndex && rij.Licentienummer == EstafettePloeg);
}

// Narrows down in steps: event, round, heat, then each athlete line. The first three stop
// everything with Gevonden false; a bad athlete line only costs that line and leaves a message.
// Nothing is stored in the meet here, SlaLifOp does that with the result.
LifToewijzing WijsLifToe(Programma& p, const LifUitslag& lif) {
    LifToewijzing t;
    t.Meldingen = lif.Meldingen;
    if (!p.Wedstrijd) {
        return t;
    }
    if (!lif.Leesbaar) {
        t.Meldingen.push_back(
            "Het bestand is niet ingelezen: onderdeel, ronde en serie zijn niet bekend.");
        return t;
    }
    const std::string kop = "Onderdeel " + std::to_string(lif.Onderdeel) + ", ronde " +
                            std::to_string(lif.Ronde) + ", serie " + std::to_string(lif.Serie);
    const auto lopen = fotofinish::AlleLopen(*p.Wedstrijd);
    auto draagtNummer = [&](const fotofinish::Loop& l) {
        return std::any_of(l.Leden.begin(), l.Leden.end(),
                           [&](const auto& lid) { return lid.Nummer == lif.Onderdeel; });
    };
    // Looked up apart from the round, so that an unknown event and a known event with an unknown
    // round can be told apart.
    const bool onderdeelBestaat = std::any_of(lopen.begin(), lopen.end(), draagtNummer);
    const auto loop = std::find_if(lopen.begin(), lopen.end(), [&](const auto& l) {
        return l.HeeftNummer(lif.Onderdeel, lif.Ronde);
    });
    if (!onderdeelBestaat) {
        t.Meldingen.push_back(kop +
                              ": dit onderdeel bestaat niet in deze wedstrijd; niets ingelezen.");
        return t;
    }
    if (loop == lopen.end()) {
        // The event is known: a page showing any of its rounds says that
        // nothing was read.
        for (const auto& l : lopen) {
            if (!draagtNummer(l)) {
                continue;
            }
            // The first race that carries the event number names the record; the later ones are
            // only added to Leden.
            if (t.Categorie < 0) {
                t.Categorie = l.Positie.Categorie;
                t.Onderdeel = l.Positie.Onderdeel;
                t.SubOnderdeel = l.Positie.SubOnderdeel;
            }
            t.Leden.push_back(l.Positie);
        }
        t.Meldingen.push_back(kop + ": deze ronde bestaat niet; niets ingelezen.");
        return t;
    }
    // The position of the race, which need not be the record whose number the file holds: a result
    // under the number of a merged member lands here on the record that opened the group in
    // AlleLopen.
    t.Categorie = loop->Positie.Categorie;
    t.Onderdeel = loop->Positie.Onderdeel;
    t.SubOnderdeel = loop->Positie.SubOnderdeel;
    t.Serie = lif.Serie;
    // RijenVanLoop overwrites the working list of p, so the keeper has to exist before that call;
    // it puts things back on every return below.
    const SelectieBewaarder bewaarder(p);
    const auto rijen = fotofinish::RijenVanLoop(p, *loop, &t.Leden);
    if (std::none_of(rijen.begin(), rijen.end(),
                     [&](const auto& r) { return r.Rij.Serie == lif.Serie; })) {
        t.Meldingen.push_back(kop + " (" + loop->Naam +
                              "): deze serie bestaat niet; niets ingelezen.");
        return t;
    }
    t.Gevonden = true;

    const TOnderdeel& o = *OnderdeelOp(*p.Wedstrijd, loop->Positie);
    int grootheid = o.Prestatiegrootheid;
    if (grootheid == 0 && loop->Positie.SubOnderdeel >= 0) {
        // A round without a notation of its own writes the main event's.
        grootheid = p.Wedstrijd->Categorie(t.Categorie)->Onderdeel(t.Onderdeel)->Prestatiegrootheid;
    }
    std::string wind;
    // An unreadable wind costs only the wind: the message is given and the results are still taken
    // over.
    if (o.Windmeting == 1 && !lif.Wind.empty()) {
        wind = LifWind(lif.Wind);
        if (wind.empty()) {
            t.Meldingen.push_back(kop + ": de wind \"" + lif.Wind +
                                  "\" is niet leesbaar en is niet overgenomen.");
        }
    }
    std::map<const fotofinish::LoopRij*, int> gebruikt;
    for (const auto& a : lif.Atleten) {
        const std::string regel = RegelTekst(a.Regel);
        const auto id = PositiefGetal(a.Id);
        if (!id) {
            t.Meldingen.push_back(regel + "het nummer \"" + a.Id + "\" is niet leesbaar.");
            continue;
        }
        // The heat must match too, since rijen holds all heats of the round: a runner entered in
        // heat 2 is reported as not entered when the file is for heat 1.
        const auto rij = std::find_if(rijen.begin(), rijen.end(), [&](const auto& r) {
            return r.Id == *id && r.Rij.Serie == lif.Serie;
        });
        const std::string wie = "nummer " + std::to_string(*id) + AtleetNaam(a);
        if (rij == rijen.end()) {
            t.Meldingen.push_back(regel + wie + " is niet ingeschreven in deze serie.");
            continue;
        }
        const auto [eerder, nieuw] = gebruikt.emplace(&*rij, a.Regel);
        if (!nieuw) {
            t.Meldingen.push_back(regel + wie + " staat al op regel " +
                                  std::to_string(eerder->second) + "; deze regel is overgeslagen.");
            continue;
        }
        LifRegel r;
        r.Estafette = o.IsEstafette();
        r.Startnummer = rij->Rij.Startnummer;
        r.PloegIndex = rij->Rij.PloegNummer;
        r.EstafettePloeg = rij->Rij.Licentienummer;
        r.Regel = a.Regel;
        // Tried before the place number. With a result word the time is not looked at, and
        // Plaatsing stays -1, by which VulRijenMetLif recognises it later.
        if (const char* woord = ResultaatWoord(a.Plaats)) {
            r.Prestatie = woord;
        } else if (const auto nr = PositiefGetal(a.Plaats)) {
            r.Plaatsing = *nr;
            r.Wind = wind; // a result word has no wind
            r.Prestatie = LifTijdInNotatie(a.Tijd, grootheid, o.Tijdwaarneming);
            if (r.Prestatie.empty()) {
                t.Meldingen.push_back(regel + "de tijd \"" + a.Tijd + "\" van " + wie +
                                      " is niet leesbaar in de notatie van dit onderdeel.");
                continue;
            }
        } else if (a.Plaats.empty() && a.Tijd.empty()) {
            continue; // no result yet: the row stays as it is
        } else {
            t.Meldingen.push_back(regel + "de plaats \"" + a.Plaats + "\" van " + wie +
                                  " is niet leesbaar.");
            continue;
        }
        t.Regels.push_back(std::move(r));
    }
    return t;
}

// Goes by the rows, not by the results: a row without a result keeps what it had, and a result
// without a row is simply not counted. The caller can therefore use the same results on several
// lists, as SlaLifOp does.
int VulRijenMetLif(UitslagenLijst& rijen, const LifToewijzing& t) {
    int gevuld = 0;
    for (auto& rij : rijen) {
        const auto r = std::find_if(t.Regels.begin(), t.Regels.end(),
                                    [&](const LifRegel& l) { return l.HoortBij(rij); });
        if (r == t.Regels.end()) {
            continue;
        }
        rij.Plaatsing = r->Plaatsing;
        rij.Prestatie = r->Prestatie;
        if (r->Plaatsing < 0) {
            rij.Wind = ""; // DNS, DNF, DQ: no wind of a run that did not count
        } else if (!r->Wind.empty()) {
            // With a place but no wind in the result, the wind already in the row is kept.
            rij.Wind = r->Wind;
        }
        ++gevuld;
    }
    return gevuld;
}

int SlaLifOp(Programma& p, const LifToewijzing& t) {
    if (!t.Gevonden || !p.Wedstrijd || t.Regels.empty()) {
        return 0;
    }
    // slaOp below changes the selection and the working list of p for every record it stores; the
    // keeper restores them at the end.
    const SelectieBewaarder bewaarder(p);
    const TWedstrijd& w = *p.Wedstrijd;
    const OnderdeelPositie eigen{t.Categorie, t.Onderdeel, t.SubOnderdeel};
    const TOnderdeel* o = OnderdeelOp(w, eigen);
    if (o == nullptr) {
        return 0;
    }
    // Storing finds a merged row's entry by the event's name and round, as
    // the results page stores merged events of the same name. A member of
    // another kind (a combined-event part with a plain event, a final with
    // a first round) is stored on its own afterwards.
    auto hoofdNaam = [&](const OnderdeelPositie& pos) {
        return w.Categorie(pos.Categorie)->Onderdeel(pos.Onderdeel)->Naam.str();
    };
    // True for eigen itself as well. With eigen at {0, 2, -1}, a member {1, 4, -1} whose event has
    // the same name is stored along with it, while {1, 4, 0} is another round and gets its own
    // pass.
    auto samen = [&](const OnderdeelPositie& pos) {
        return pos.SubOnderdeel == eigen.SubOnderdeel && hoofdNaam(pos) == hoofdNaam(eigen);
    };
    auto slaOp = [&](const OnderdeelPositie& pos, bool metSamengevoegde) {
        // The selection is set before the list is filled and stored, because SlaPrestatiesOp is
        // given only p and no record.
        p.HuidigeCategorie = pos.Categorie;
        p.HuidigOnderdeel = pos.Onderdeel;
        p.HuidigSubOnderdeel = pos.SubOnderdeel;
        const TOnderdeel* record = OnderdeelOp(w, pos);
        if (record == nullptr) {
            return 0;
        }
        if (metSamengevoegde) {
            // Begin and Eind are positions in p.Uitslagen, Eind not included. The rows wanted are
            // therefore copied to a separate list first, and only then does that list replace the
            // working list.
            const auto bronnen = VulSamengevoegdeUitslagen(p, *record);
            UitslagenLijst rijen;
            for (const auto& b : bronnen) {
                if (samen(b.Positie)) {
                    for (int i = b.Begin; i < b.Eind; ++i) {
                        rijen.push_back(p.Uitslagen[static_cast<std::size_t>(i)]);
                    }
                }
            }
            p.Uitslagen = std::move(rijen);
        } else {
            VulUitslagenLijst(p, *record, true, false);
        }
        const int gevuld = VulRijenMetLif(p.Uitslagen, t);
        // Without a matching row nothing is stored, so a member that had no part in this result
        // file is left alone.
        if (gevuld > 0) {
            SlaPrestatiesOp(p);
        }
        return gevuld;
    };
    // First the record itself with the members stored along with it, then the others one by one.
    // As both passes use samen, no member is stored twice, and the sum is the number of rows
    // filled.
    int gevuld = slaOp(eigen, true);
    for (const auto& lid : t.Leden) {
        if (!samen(lid)) {
            gevuld += slaOp(lid, false);
        }
    }
    return gevuld;
}

} // namespace zul

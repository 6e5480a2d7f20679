#include "io/fotofinish.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <tuple>

#include "basis/tekst.h"
#include "io/bestand.h"
#include "io/fotofinishlopen.h"
#include "model/chronoloog.h"

namespace zul {

namespace {

// The numbered records of the meet in meet order: ordinary running events
// on their main record, combined events on their running parts.
template <typename W, typename F> void VoorElkeDrager(W& w, F&& f) {
    for (int c = 0; c < w.AantalCategorieen(); ++c) {
        auto* cat = w.Categorie(c);
        for (int o = 0; o < cat->AantalOnderdelen(); ++o) {
            auto* e = cat->Onderdeel(o);
            if (e->TypeOnderdeel == Type::Meerkamp) {
                for (int s = 0; s < e->AantalSubOnderdelen(); ++s) {
                    if (IsFotofinishOnderdeel(*e->SubOnderdeel(s))) {
                        f(*e->SubOnderdeel(s), OnderdeelPositie{c, o, s});
                    }
                }
            } else if (IsFotofinishOnderdeel(*e)) {
                f(*e, OnderdeelPositie{c, o, -1});
            }
        }
    }
}

bool ZelfdeKoppeling(const TOnderdeel& a, const TOnderdeel& b) {
    return a.SamenvoegenCategorie == b.SamenvoegenCategorie &&
           a.SamenvoegenOnderdeel == b.SamenvoegenOnderdeel &&
           a.SamenvoegenSubOnderdeel == b.SamenvoegenSubOnderdeel;
}

// A combined event's part carries the combined event's name too, so that
// it is not taken for a plain event of the same name.
std::string LoopNaam(const TWedstrijd& w, const OnderdeelPositie& pos, const TOnderdeel& o) {
    const TCategorie& c = *w.Categorie(pos.Categorie);
    const TOnderdeel& hoofd = *c.Onderdeel(pos.Onderdeel);
    const std::string meerkamp = pos.SubOnderdeel >= 0 && hoofd.TypeOnderdeel == Type::Meerkamp
                                     ? hoofd.Naam.str() + " "
                                     : "";
    return Trim(c.Naam.str() + " " + meerkamp + o.Naam.str());
}

// A field as the comma-separated files hold it: in double quotes, with
// quotes doubled, when it holds a comma or a quote.
std::string Veld(std::string_view tekst) {
    const std::string bytes = NaarWindows1252(tekst);
    if (bytes.find_first_of(",\"") == std::string::npos) {
        return bytes;
    }
    std::string uit = "\"";
    for (char c : bytes) {
        uit += c;
        if (c == '"') {
            uit += '"';
        }
    }
    return uit + "\"";
}

constexpr const char* kRegeleinde = "\r\n";

std::string Achternaam(const THUitslagen& r) {
    return Trim(r.Tussenvoegsels.str() + " " + r.Achternaam.str());
}

std::string Achternaam(const TDeelnemer& d) {
    return Trim(d.Tussenvoegsels.str() + " " + d.Achternaam.str());
}

// A relay team as the program names it: in a competition the club team
// it runs for (two teams of one club differ there), otherwise its own name.
std::string PloegNaam(const TWedstrijd& w, const fotofinish::LoopRij& r) {
    if (w.IsCompetitie() && r.Categorie >= 0 && r.Categorie < w.AantalCategorieen()) {
        const TPloeg* ploeg = w.Categorie(r.Categorie)->Ploeg(r.Rij.Licentienummer);
        if (ploeg != nullptr && !ploeg->Naam.empty()) {
            return ploeg->Naam.str();
        }
    }
    return r.Rij.Vereniging.str();
}

bool InSelectie(const OnderdeelPositie& pos, const FotofinishSelectie* s) {
    if (s == nullptr || s->Categorie < 0) {
        return true;
    }
    if (pos.Categorie != s->Categorie) {
        return false;
    }
    if (s->Onderdeel < 0) {
        return true;
    }
    if (pos.Onderdeel != s->Onderdeel) {
        return false;
    }
    return !s->SubOnderdeel || *s->SubOnderdeel == pos.SubOnderdeel;
}

// A race is chosen when any record that runs in it is.
bool InSelectie(const fotofinish::Loop& loop, const FotofinishSelectie* s) {
    return std::any_of(loop.Leden.begin(), loop.Leden.end(),
                       [&](const fotofinish::LoopLid& l) { return InSelectie(l.Positie, s); });
}

} // namespace

int FotofinishNummer(const TOnderdeel& onderdeel) {
    const auto getal = LeesGeheelGetal(onderdeel.Reserve1.str());
    return getal && *getal > 0 && *getal <= INT_MAX ? static_cast<int>(*getal) : 0;
}

bool IsFotofinishOnderdeel(const TOnderdeel& onderdeel) {
    // Distance runs are measured, not timed at the finish.
    return onderdeel.TypeOnderdeel >= Type::Sprint && onderdeel.TypeOnderdeel <= Type::LoopTijd;
}

int KenFotofinishNummersToe(TWedstrijd& w) {
    // The highest number handed out so far; a reserved text that holds
    // something else is left alone and the numbers present count instead.
    const std::string teller = w.ReserveTekst.str();
    const auto gelezen = LeesGeheelGetal(teller);
    const bool tellerBruikbaar = teller.empty() || (gelezen && *gelezen >= 0);
    long long hoogste = gelezen && *gelezen > 0 ? *gelezen : 0;
    VoorElkeDrager(w, [&](TOnderdeel& o, const OnderdeelPositie&) {
        hoogste = std::max<long long>(hoogste, FotofinishNummer(o));
    });
    std::set<int> gezien;
    int gegeven = 0;
    VoorElkeDrager(w, [&](TOnderdeel& o, const OnderdeelPositie&) {
        const int nummer = FotofinishNummer(o);
        if (nummer > 0 && gezien.insert(nummer).second) {
            return;
        }
        if (hoogste >= INT_MAX) {
            return; // no number left; the record stays out of the files
        }
        ++hoogste;
        o.Reserve1 = std::to_string(hoogste);
        gezien.insert(static_cast<int>(hoogste));
        ++gegeven;
    });
    if (gegeven > 0 && tellerBruikbaar) {
        w.ReserveTekst = std::to_string(hoogste);
    }
    return gegeven;
}

namespace fotofinish {

bool Loop::HeeftNummer(int nummer, int ronde) const {
    return std::any_of(Leden.begin(), Leden.end(),
                       [&](const LoopLid& l) { return l.Nummer == nummer && l.Ronde == ronde; });
}

std::vector<Loop> AlleLopen(const TWedstrijd& w) {
    struct Kandidaat {
        Loop Race;
        const TOnderdeel* Record;
    };
    std::vector<Kandidaat> kandidaten;
    VoorElkeDrager(w, [&](const TOnderdeel& o, const OnderdeelPositie& pos) {
        const int nummer = FotofinishNummer(o);
        if (nummer == 0) {
            return;
        }
        kandidaten.push_back({{pos, nummer, 1, LoopNaam(w, pos, o), {}}, &o});
        if (pos.SubOnderdeel >= 0 || !o.HeeftSubOnderdelen()) {
            return;
        }
        for (int s = 0; s < o.AantalSubOnderdelen(); ++s) {
            const OnderdeelPositie ronde{pos.Categorie, pos.Onderdeel, s};
            kandidaten.push_back(
                {{ronde, nummer, s + 2, LoopNaam(w, ronde, *o.SubOnderdeel(s)), {}},
                 o.SubOnderdeel(s)});
        }
    });
    // A merged record joins the race of the first record of its group; the
    // heats page lists the records of the other categories with it.
    std::vector<Loop> lopen;
    std::vector<const TOnderdeel*> eersten;
    for (auto& k : kandidaten) {
        const LoopLid lid{k.Race.Positie, k.Race.Nummer, k.Race.Ronde};
        std::size_t groep = lopen.size();
        if (k.Record->SamenvoegenCategorie >= 0) {
            for (std::size_t i = 0; i < lopen.size(); ++i) {
                if (ZelfdeKoppeling(*eersten[i], *k.Record) &&
                    lopen[i].Positie.Categorie != lid.Positie.Categorie) {
                    groep = i;
                    break;
                }
            }
        }
        if (groep == lopen.size()) {
            lopen.push_back(std::move(k.Race));
            eersten.push_back(k.Record);
        }
        lopen[groep].Leden.push_back(lid);
    }
    for (auto& l : lopen) {
        std::sort(l.Leden.begin(), l.Leden.end(), [](const LoopLid& a, const LoopLid& b) {
            return std::tie(a.Nummer, a.Ronde) < std::tie(b.Nummer, b.Ronde);
        });
        l.Nummer = l.Leden.front().Nummer;
        l.Ronde = l.Leden.front().Ronde;
    }
    return lopen;
}

std::vector<LoopRij> RijenVanLoop(Programma& p, const Loop& loop,
                                  std::vector<OnderdeelPositie>* leden) {
    std::vector<LoopRij> rijen;
    const TOnderdeel* o = OnderdeelOp(*p.Wedstrijd, loop.Positie);
    if (o == nullptr) {
        return rijen;
    }
    // The records merged with it run along, as the heats page lists them.
    const std::vector<UitslagenBron> bronnen = VulSamengevoegdeUitslagen(p, *o);
    if (leden != nullptr) {
        leden->clear();
        for (const auto& b : bronnen) {
            leden->push_back(b.Positie);
        }
    }
    const bool competitie = p.Wedstrijd->IsCompetitie();
    for (std::size_t b = 0; b < bronnen.size(); ++b) {
        for (int i = bronnen[b].Begin; i < bronnen[b].Eind; ++i) {
            const THUitslagen& rij = p.Uitslagen[static_cast<std::size_t>(i)];
            int id = rij.Startnummer;
            if (o->IsEstafette()) {
                // The member's place by number, not by meet order, so that
                // moving categories keeps the IDs.
                const auto lid =
                    std::find_if(loop.Leden.begin(), loop.Leden.end(),
                                 [&](const LoopLid& l) { return l.Positie == bronnen[b].Positie; });
                const int blok = lid == loop.Leden.end()
                                     ? static_cast<int>(b)
                                     : static_cast<int>(lid - loop.Leden.begin());
                id = blok * 1000 + rij.Licentienummer + 1 +
                     (competitie ? (rij.PloegNummer + 1) * 10 : 0);
            }
            rijen.push_back({rij, id, bronnen[b].Positie.Categorie});
        }
    }
    return rijen;
}

} // namespace fotofinish

LynxBestanden MaakLynxBestanden(Programma& p, const FotofinishSelectie* selectie) {
    LynxBestanden uit;
    if (!p.Wedstrijd) {
        return uit;
    }
    const SelectieBewaarder bewaarder(p);
    const TWedstrijd& w = *p.Wedstrijd;

    struct Serie {
        const fotofinish::Loop* Loop;
        int Nummer;
    };
    std::vector<THChronoloog> volgorde;
    std::vector<Serie> series;
    std::map<std::int32_t, const TDeelnemer*> mensen;

    const auto lopen = fotofinish::AlleLopen(w);
    for (const auto& loop : lopen) {
        if (!InSelectie(loop, selectie)) {
            continue;
        }
        auto rijen = fotofinish::RijenVanLoop(p, loop);
        std::stable_sort(rijen.begin(), rijen.end(), [](const auto& a, const auto& b) {
            return std::tie(a.Rij.Serie, a.Rij.Baan) < std::tie(b.Rij.Serie, b.Rij.Baan);
        });
        const TOnderdeel& o = *OnderdeelOp(w, loop.Positie);
        int vorige = 0;
        for (const auto& r : rijen) {
            if (r.Rij.Serie == 0) {
                continue; // not in a heat yet
            }
            if (r.Rij.Serie != vorige) {
                vorige = r.Rij.Serie;
                uit.Evt += std::to_string(loop.Nummer) + "," + std::to_string(loop.Ronde) + "," +
                           std::to_string(vorige) + "," + Veld(loop.Naam) + kRegeleinde;
                series.push_back({&loop, vorige});
                THChronoloog c;
                c.Tijdstip = o.EersteTijdstip();
                c.Dag = o.Dag;
                volgorde.push_back(c);
            }
            uit.Evt += "," + std::to_string(r.Id) + "," + std::to_string(r.Rij.Baan) + ",";
            if (o.IsEstafette()) {
                uit.Evt += Veld(PloegNaam(w, r)) + ",," + Veld(r.Rij.Vereniging.str());
            } else {
                uit.Evt += Veld(Achternaam(r.Rij)) + "," + Veld(r.Rij.Voornaam.str()) + "," +
                           Veld(r.Rij.Vereniging.str());
                if (selectie != nullptr && selectie->Categorie >= 0) {
                    mensen.emplace(r.Rij.Startnummer, w.VindDeelnemer(r.Rij.Startnummer));
                }
            }
            uit.Evt += kRegeleinde;
        }
    }

    // The schedule: heats by the start time of their round, meet order and
    // heat order kept among equal times.
    std::vector<std::size_t> index(series.size());
    for (std::size_t i = 0; i < index.size(); ++i) {
        index[i] = i;
    }
    std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
        return EerderInChronoloog(volgorde[a], volgorde[b]);
    });
    for (std::size_t i : index) {
        uit.Sch += std::to_string(series[i].Loop->Nummer) + "," +
                   std::to_string(series[i].Loop->Ronde) + "," + std::to_string(series[i].Nummer) +
                   kRegeleinde;
    }

    // The people: everybody of the meet, or those of the chosen start lists.
    if (selectie == nullptr || selectie->Categorie < 0) {
        for (const auto& c : w.Categorieen) {
            for (const auto& ploeg : c->Ploegen) {
                for (const auto& d : ploeg->Deelnemers) {
                    mensen.emplace(d->Startnummer, d.get());
                }
            }
        }
    }
    for (const auto& [nummer, d] : mensen) {
        if (d == nullptr) {
            continue;
        }
        uit.Ppl += std::to_string(nummer) + "," + Veld(Achternaam(*d)) + "," +
                   Veld(d->Voornaam.str()) + "," + Veld(d->Vereniging.str()) + kRegeleinde;
    }
    return uit;
}

bool SchrijfLynxBestanden(Programma& p, const std::string& map, std::string& fout,
                          const FotofinishSelectie* selectie) {
    if (!p.Wedstrijd) {
        fout = "Er is geen wedstrijd geopend.";
        return false;
    }
    if (KenFotofinishNummersToe(*p.Wedstrijd) > 0) {
        p.Gewijzigd = 1; // the new numbers are part of the meet
    }
    const LynxBestanden b = MaakLynxBestanden(p, selectie);
    const std::pair<const char*, const std::string*> bestanden[] = {
        {kLynxPpl, &b.Ppl}, {kLynxEvt, &b.Evt}, {kLynxSch, &b.Sch}};
    for (const auto& [naam, inhoud] : bestanden) {
        std::string pad = map;
        if (!pad.empty() && pad.back() != '/') {
            pad += '/';
        }
        pad += naam;
        int code = 0;
        if (!SchrijfBestandVeilig(pad, *inhoud, &code)) {
            fout = "Het bestand " + pad + " kon niet worden geschreven: " + FoutOorzaak(code) + ".";
            return false;
        }
    }
    return true;
}

} // namespace zul

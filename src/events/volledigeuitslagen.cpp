/*
 * Converts between the flat text list held by an entry and the attempts a grid shows, and derives
 * results from those attempts. For distances, LeesPogingen and MaakPogingenLijst are each other's
 * counterpart and BestePoging picks the result. For heights, HoogtesVanOnderdeel supplies the
 * columns and MarkeringenOnderHoogtes fills a row; on the way back FoutInHoogteRaster judges the
 * whole grid, HoogtePogingenVanRij turns a row into pairs, and HoogteNaUitschakeling and
 * HoogsteGehaaldeHoogte work on those pairs. The functions leave their arguments unchanged, and
 * the height arithmetic relies on IsHoogte having accepted the text first.
 */
#include "events/volledigeuitslagen.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "events/vuluitslagen.h"
#include "notation/prestatie.h"

namespace zul {

namespace {

std::string Samen(std::string_view a, std::string_view b) {
    // The trim removes the joining blank when either side is empty, so two empty parts give an
    // empty text.
    return Trim(std::string(a) + " " + std::string(b));
}

// The optional is dereferenced unchecked, so the text must hold a number; callers establish that
// with IsHoogte or by using pairs that passed it.
int HoogteInCm(std::string_view tekst) { return static_cast<int>(*LeesGeheelGetal(tekst)); }

// Only the capital counts, here and in Fouten, so the mark must have gone through
// NormaliseerMarkering.
bool IsGehaald(std::string_view markering) { return markering.find('O') != std::string::npos; }

// XXO gives 2, and O or a pass gives 0.
int Fouten(std::string_view markering) {
    return static_cast<int>(std::count(markering.begin(), markering.end(), 'X'));
}

} // namespace

int AantalPogingKolommen(const TWedstrijd& wedstrijd, const TOnderdeel& onderdeel) {
    int n = onderdeel.AantalPogingen;
    // With 3 attempts and 3 more in the final this gives 6 columns, but 3 in a competition or when
    // IsMeerkamp is 1.
    if (!wedstrijd.IsCompetitie() && onderdeel.IsMeerkamp != 1) {
        n += onderdeel.AantalPogingenFinale;
    }
    return n;
}

bool HeeftWindPerPoging(const TOnderdeel& o) {
    if (o.Windmeting != 1 || o.TypeOnderdeel == Type::Werpen || o.Naam == "Hoogspringen") {
        return false;
    }
    // This relies on the numeric order of the Type values: renumbering them, or adding one below
    // HordenLang, changes which events get a wind per attempt.
    return o.TypeOnderdeel < Type::HordenLang || o.Naam == "150m" || o.Naam == "200m";
}

std::string RasterNaam(const TDeelnemer& d) {
    const std::string rest = Samen(d.Voornaam.view(), d.Tussenvoegsels.view());
    return rest.empty() ? d.Achternaam.str() : d.Achternaam.str() + ", " + rest;
}

std::string VolledigeUitslagenKop(const TWedstrijd& wedstrijd, const TOnderdeel& onderdeel) {
    const auto positie = ZoekOnderdeelPositie(wedstrijd, &onderdeel);
    if (!positie) {
        return onderdeel.Naam.str();
    }
    const TCategorie& c = *wedstrijd.Categorieen[static_cast<std::size_t>(positie->Categorie)];
    const TOnderdeel& hoofd = *c.Onderdelen[static_cast<std::size_t>(positie->Onderdeel)];
    std::string kop = c.Naam.str() + ": " + hoofd.Naam.str();
    // A negative SubOnderdeel means the event is not a part of another one, so the heading ends
    // with the main event's name.
    if (positie->SubOnderdeel >= 0) {
        kop += " - " + onderdeel.Naam.str();
    }
    return kop;
}

std::vector<Poging> LeesPogingen(const std::vector<Tekst<10>>& lijst, int aantal, bool wind) {
    const std::size_t stap = wind ? 2 : 1;
    // A negative count is taken as zero, because the cast to size_t would otherwise turn it into a
    // huge size.
    std::vector<Poging> pogingen(static_cast<std::size_t>(std::max(aantal, 0)));
    for (std::size_t j = 0; j < pogingen.size(); ++j) {
        // With wind, attempt 2 (counted from 0) sits at index 4 and its wind at 5; without wind it
        // sits at index 2. A list that is too short leaves the remaining attempts empty.
        const std::size_t i = j * stap;
        if (i < lijst.size()) {
            pogingen[j].Prestatie = lijst[i].str();
        }
        if (wind && i + 1 < lijst.size()) {
            pogingen[j].Wind = Knip(lijst[i + 1].view(), 4);
        }
    }
    return pogingen;
}

// Empty attempts and winds are written too, since LeesPogingen finds an attempt purely by its
// position. Both must be called with the same wind flag, or distances and winds get mixed up.
std::vector<Tekst<10>> MaakPogingenLijst(const std::vector<Poging>& pogingen, bool wind) {
    std::vector<Tekst<10>> lijst;
    lijst.reserve(pogingen.size() * (wind ? 2 : 1));
    for (const Poging& poging : pogingen) {
        lijst.emplace_back(poging.Prestatie);
        if (wind) {
            lijst.emplace_back(poging.Wind);
        }
    }
    return lijst;
}

bool IsPogingMarkering(std::string_view tekst) {
    const std::string_view t = TrimView(tekst);
    return t == "X" || t == "x" || t == "-";
}

bool IsGeldigePoging(std::string_view tekst, int prestatiegrootheid) {
    return IsPogingMarkering(tekst) || ControleerWaarde(tekst, prestatiegrootheid);
}

Poging BestePoging(const std::vector<Poging>& pogingen, int typeOnderdeel) {
    // A mark reads as no result, so any distance beats it.
    const auto alsResultaat = [](const Poging& p) {
        // The whole attempt is replaced, so a wind typed beside a mark is dropped as well.
        return IsPogingMarkering(p.Prestatie) ? Poging{} : p;
    };
    if (pogingen.empty()) {
        return {};
    }
    Poging beste = alsResultaat(pogingen.front());
    for (std::size_t j = 1; j < pogingen.size(); ++j) {
        const Poging poging = alsResultaat(pogingen[j]);
        // On a tie the earlier attempt stays, together with its own wind.
        if (VergelijkPrestaties(poging.Prestatie, beste.Prestatie, typeOnderdeel) == 1) {
            beste = poging;
        }
    }
    return beste;
}

bool IsHoogte(std::string_view tekst) {
    const std::string_view t = TrimView(tekst);
    // Digits only, so a sign or decimal point is refused. This test must come before HoogteInCm,
    // which needs a readable number; the final comparison then refuses 0, 00 and 000.
    if (t.empty() || t.size() > 3 ||
        !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    return HoogteInCm(t) > 0;
}

std::string NormaliseerMarkering(std::string_view tekst) {
    std::string m(TrimView(tekst));
    for (char& c : m) {
        // The cast to unsigned char is required: toupper has undefined behaviour for a negative
        // char, which an accented letter can be.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return m;
}

bool IsHoogteMarkering(std::string_view tekst) {
    static const std::set<std::string, std::less<>> markeringen{"O",  "XO",  "XXO", "X",
                                                                "XX", "XXX", "-"};
    // Because the text is normalised first, a typed xo is accepted as XO. A blank is not a mark.
    return markeringen.contains(NormaliseerMarkering(tekst));
}

// All or nothing: one bad height or mark rejects the whole list. That is how a list of distances
// is told apart from height pairs, since 6.10 is not a height. The list 180, xo, 185, XXX gives
// the pairs 180 XO and 185 XXX.
std::optional<std::vector<HoogtePoging>> LeesHoogtePogingen(const std::vector<Tekst<10>>& lijst) {
    if (lijst.empty() || lijst.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<HoogtePoging> pogingen;
    for (std::size_t i = 0; i < lijst.size(); i += 2) {
        if (!IsHoogte(lijst[i].view()) || !IsHoogteMarkering(lijst[i + 1].view())) {
            return std::nullopt;
        }
        pogingen.push_back({Trim(lijst[i].view()), NormaliseerMarkering(lijst[i + 1].view())});
    }
    return pogingen;
}

std::vector<Tekst<10>> MaakHoogtePogingenLijst(const std::vector<HoogtePoging>& pogingen) {
    std::vector<Tekst<10>> lijst;
    for (const HoogtePoging& poging : pogingen) {
        lijst.emplace_back(poging.Hoogte);
        lijst.emplace_back(poging.Markering);
    }
    return lijst;
}

std::vector<std::string> HoogtesVanOnderdeel(const TOnderdeel& onderdeel) {
    // Heights in the event's own list come from files of other versions.
    std::set<int> hoogtes;
    for (const auto& h : onderdeel.Hoogtes) {
        if (IsHoogte(h.view())) {
            hoogtes.insert(HoogteInCm(h.view()));
        }
    }
    for (const auto& pr : onderdeel.Prestaties) {
        if (const auto pogingen = LeesHoogtePogingen(pr->Pogingen)) {
            for (const HoogtePoging& poging : *pogingen) {
                hoogtes.insert(HoogteInCm(poging.Hoogte));
            }
        }
    }
    std::vector<std::string> teksten;
    for (const int h : hoogtes) {
        teksten.push_back(std::to_string(h));
    }
    // The grid gets at least one column this way, even when the starting height is blank.
    if (teksten.empty()) {
        teksten.push_back(Trim(onderdeel.Aanvangshoogte.view()));
    }
    return teksten;
}

std::string FoutInHoogteRaster(const std::vector<std::string>& hoogtes,
                               const std::vector<HoogteRij>& rijen) {
    // Heights are compared in centimetres, so 90 and 090 count as the same height.
    std::set<int> gezien;
    for (std::size_t k = 0; k < hoogtes.size(); ++k) {
        const std::string_view hoogte = TrimView(hoogtes[k]);
        if (hoogte.empty()) {
            const bool metPogingen =
                std::any_of(rijen.begin(), rijen.end(), [k](const HoogteRij& r) {
                    // A row may be shorter than the row of heights; a missing cell counts as
                    // empty.
                    return k < r.size() && !TrimView(r[k]).empty();
                });
            if (metPogingen) {
                return "Er zijn pogingen ingevoerd onder een kolom zonder hoogte. Vul de hoogte in "
                       "of maak de pogingen leeg.";
            }
        } else if (IsHoogte(hoogte) && !gezien.insert(HoogteInCm(hoogte)).second) {
            return "De hoogte " + std::string(hoogte) +
                   " staat meer dan eens in de rij hoogtes. Voer iedere hoogte maar een keer in.";
        }
    }
    return {};
}

// Heights and marks belong together by column index, and columns beyond the shorter of the two are
// ignored. The pairs keep the column order, which need not be ascending.
std::vector<HoogtePoging> HoogtePogingenVanRij(const std::vector<std::string>& hoogtes,
                                               const HoogteRij& markeringen) {
    std::vector<HoogtePoging> pogingen;
    for (std::size_t k = 0; k < hoogtes.size() && k < markeringen.size(); ++k) {
        if (IsHoogte(hoogtes[k]) && IsHoogteMarkering(markeringen[k])) {
            pogingen.push_back({Trim(hoogtes[k]), NormaliseerMarkering(markeringen[k])});
        }
    }
    return pogingen;
}

HoogteRij MarkeringenOnderHoogtes(const std::vector<Tekst<10>>& lijst,
                                  const std::vector<std::string>& hoogtes) {
    // One cell per column, also when the list holds no pairs. A stored height that matches none of
    // the columns does not appear in the result.
    HoogteRij markeringen(hoogtes.size());
    if (const auto pogingen = LeesHoogtePogingen(lijst)) {
        for (const HoogtePoging& poging : *pogingen) {
            for (std::size_t k = 0; k < hoogtes.size(); ++k) {
                if (IsHoogte(hoogtes[k]) && HoogteInCm(hoogtes[k]) == HoogteInCm(poging.Hoogte)) {
                    markeringen[k] = poging.Markering;
                }
            }
        }
    }
    return markeringen;
}

std::string HoogsteGehaaldeHoogte(const std::vector<HoogtePoging>& pogingen, int grootheid) {
    // Zero can stand for nothing cleared, because a valid height is at least 1.
    int hoogste = 0;
    for (const HoogtePoging& poging : pogingen) {
        if (IsGehaald(poging.Markering)) {
            hoogste = std::max(hoogste, HoogteInCm(poging.Hoogte));
        }
    }
    if (hoogste == 0) {
        return {};
    }
    // A height of 205 becomes 2 for 10, 2.05 for 11 and 205 otherwise. Whole-number division drops
    // the centimetres in the first case.
    switch (grootheid) {
    case 10: return std::to_string(hoogste / 100);
    case 11: {
        const int cm = hoogste % 100;
        // The extra zero keeps two decimals: without it 205 would read as 2.5.
        return std::to_string(hoogste / 100) + (cm < 10 ? ".0" : ".") + std::to_string(cm);
    }
    default: return std::to_string(hoogste);
    }
}

bool HoudtEigenPrestatie(const std::vector<Tekst<10>>& lijst, const HoogteRij& markeringen) {
    const bool zonderMarkeringen =
        std::all_of(markeringen.begin(), markeringen.end(),
                    [](const std::string& m) { return TrimView(m).empty(); });
    // An empty list also yields no pairs, so an entry that never had heights keeps its result.
    return zonderMarkeringen && !LeesHoogtePogingen(lijst);
}

std::optional<std::string> HoogteNaUitschakeling(const std::vector<HoogtePoging>& pogingen) {
    // Pointers into the caller's vector are sorted, which leaves the order of the pairs themselves
    // alone. Sorting is needed because the run of failures only makes sense from low to high.
    std::vector<const HoogtePoging*> opHoogte;
    for (const HoogtePoging& poging : pogingen) {
        if (IsHoogte(poging.Hoogte)) {
            opHoogte.push_back(&poging);
        }
    }
    std::stable_sort(opHoogte.begin(), opHoogte.end(),
                     [](const HoogtePoging* a, const HoogtePoging* b) {
                         return HoogteInCm(a->Hoogte) < HoogteInCm(b->Hoogte);
                     });
    int fouten = 0; // failures in a row since the last clearance
    for (const HoogtePoging* poging : opHoogte) {
        const std::string m = NormaliseerMarkering(poging->Markering);
        // An empty mark is no attempt, so it is skipped before the test below and may follow the
        // elimination.
        if (m.empty()) {
            continue;
        }
        // Out already (a pass counts too), or more attempts here than were
        // left (XX, then XO).
        const int pogingenHier = Fouten(m) + (IsGehaald(m) ? 1 : 0);
        // With XX at 180 and XO at 185 the sum is 2 + 2 = 4, so 185 is returned; O at 185 gives 3
        // and is allowed. After XXX the count is 3, and even a pass at the next height is
        // reported.
        if (fouten >= 3 || fouten + pogingenHier > 3) {
            return Trim(poging->Hoogte);
        }
        // A pass adds nothing and does not reset the count, so XX, a pass and then X still makes
        // three.
        fouten = IsGehaald(m) ? 0 : fouten + Fouten(m);
    }
    return std::nullopt;
}

std::string MeldingNaUitschakeling(int startnummer, std::string_view hoogte) {
    return "Startnummer " + std::to_string(startnummer) +
           " heeft na drie mislukte pogingen op rij geen pogingen meer, maar er staat nog een "
           "poging op " +
           std::string(TrimView(hoogte)) +
           ". Maak die pogingen leeg of verbeter de pogingen op de lagere hoogtes.";
}

std::optional<Terugtelling> TerugtellingVan(const std::vector<Tekst<10>>& lijst) {
    const auto pogingen = LeesHoogtePogingen(lijst);
    if (!pogingen) {
        return std::nullopt;
    }
    int hoogste = 0;
    for (const HoogtePoging& poging : *pogingen) {
        if (IsGehaald(poging.Markering)) {
            hoogste = std::max(hoogste, HoogteInCm(poging.Hoogte));
        }
    }
    if (hoogste == 0) {
        return std::nullopt;
    }
    Terugtelling t{hoogste};
    // A second walk is needed because the list may be in any order and the highest clearance must
    // be known first. XO at 180, XXO at 185 and XXX at 190 give height 185, 2 failures at it and 3
    // in total; those at 190 do not count.
    for (const HoogtePoging& poging : *pogingen) {
        const int h = HoogteInCm(poging.Hoogte);
        if (h <= hoogste) {
            t.Totaal += Fouten(poging.Markering);
        }
        if (h == hoogste) {
            t.BijHoogte += Fouten(poging.Markering);
        }
    }
    return t;
}

} // namespace zul

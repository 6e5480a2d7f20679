// The full-results dialog: the best attempt while typing, the checks on
// leaving an edit, and storing.
#include <algorithm>
#include <optional>
#include <string>

#include <QLabel>
#include <QLineEdit>

#include "events/plaatsbepaling.h"
#include "events/prestatieopslag.h"
#include "events/volledigeuitslagen.h"
#include "events/vuluitslagen.h"
#include "model/programma.h"
#include "notation/prestatie.h"
#include "ui/dialogen/voluitslagendialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/verlaatfilter.h"

namespace zul {

namespace {

// Reacts to typing, to leaving an edit and to the two buttons. While typing, UpdateBestePrestatie
// recomputes a row's best result from the edits; on leaving, the Exit methods check the text, put
// accepted marks in their standard form and send the user back through Weiger when it is wrong.
// Opslaan repeats the checks over the whole grid, and only when all pass does it write to the
// entries, rank the event and store it. Until then the widgets alone hold what was typed.
constexpr const char* kMarkeringFout =
    "De pogingen op een hoogte zijn niet correct ingevoerd. Voer O, XO of XXO in voor een "
    "gehaalde hoogte, X, XX of XXX voor mislukte pogingen, of - voor een overgeslagen hoogte.";
constexpr const char* kHoogteFout =
    "De hoogte is niet correct ingevoerd. Voer de hoogte in hele centimeters in, bijvoorbeeld 150.";

std::string TekstVan(const QLineEdit* e) { return e->text().toStdString(); }

// Refuses what was typed: the message, and the cursor back in the edit.
void Weiger(Programma& p, QLineEdit* e, const std::string& melding) {
    p.gebruiker().meld(Soort::Fout, melding);
    e->setFocus();
    e->selectAll();
}

} // namespace

// Works from the edits, not from the stored attempts. For horizontal events the label text is also
// what SlaHorizontaalOp stores, so a change to what is shown here changes the stored result.
void VolUitslagenDialoog::UpdateBestePrestatie(int rijNummer) {
    Rij& rij = Rijen[static_cast<std::size_t>(rijNummer)];
    if (hoogte_) {
        const HoogteRij markeringen = MarkeringenVan(rijNummer);
        // Where HoudtEigenPrestatie holds, the entry's stored result is shown instead of one
        // worked out from the marks. SlaVerticaalOp uses the same test to leave such an entry
        // alone, so the label and the entry agree.
        rij.L_BesteBrest->setText(
            HoudtEigenPrestatie(rij.Prestatie->Pogingen, markeringen)
                ? Q(rij.Prestatie->Prestatie.str())
                : Q(HoogsteGehaaldeHoogte(HoogtePogingenVanRij(Hoogtes(), markeringen),
                                          onderdeel_.Prestatiegrootheid)));
        return;
    }
    std::vector<Poging> pogingen;
    for (std::size_t j = 0; j < rij.E_poging.size(); ++j) {
        // With wind, E_wind must have an edit for each attempt, as the same j is used for both.
        pogingen.push_back({TekstVan(rij.E_poging[j]), wind_ ? TekstVan(rij.E_wind[j]) : ""});
    }
    const Poging beste = BestePoging(pogingen, onderdeel_.TypeOnderdeel);
    rij.L_BesteBrest->setText(Q(beste.Prestatie));
    if (rij.L_BesteWind != nullptr) {
        rij.L_BesteWind->setText(Q(beste.Wind));
    }
}

void VolUitslagenDialoog::PrestatieChange(int rij) { UpdateBestePrestatie(rij); }

void VolUitslagenDialoog::PrestatieExit(QLineEdit* edit) {
    const std::string tekst = TekstVan(edit);
    if (!IsGeldigePoging(tekst, onderdeel_.Prestatiegrootheid)) {
        Weiger(p_, edit, kMeldingOngeldigePrestatie);
    } else if (IsPogingMarkering(tekst)) {
        // " - " becomes "-", and whatever other mark passes the test becomes "X". A changed text
        // also sets off textChanged, and with it the recalculation.
        edit->setText(TrimView(tekst) == "-" ? QStringLiteral("-") : QStringLiteral("X"));
    }
}

void VolUitslagenDialoog::WindChange(int rij) { UpdateBestePrestatie(rij); }

void VolUitslagenDialoog::WindExit(QLineEdit* edit) {
    // An edit without a wind may be left freely.
    if (!edit->text().isEmpty() && !ControleerWind(TekstVan(edit))) {
        Weiger(p_, edit, kMeldingOngeldigeWind);
    }
}

// Leaving an empty edit is fine and changes nothing. Other text has to be a known mark first, and
// only then is it judged against the rest of the row.
void VolUitslagenDialoog::MarkeringExit(int rij, QLineEdit* edit) {
    const std::string tekst = TekstVan(edit);
    if (TrimView(tekst).empty()) {
        return;
    }
    if (!IsHoogteMarkering(tekst)) {
        Weiger(p_, edit, kMarkeringFout);
        return;
    }
    // Shown as it is stored.
    edit->setText(Q(NormaliseerMarkering(tekst)));
    UpdateBestePrestatie(rij);
    // An attempt after the athlete was out, where it was typed; one made
    // impossible by a change at a lower height waits for "Opslaan".
    const Rij& r = Rijen[static_cast<std::size_t>(rij)];
    // The edit is looked up by its address; its place in the row is also the index of its height
    // in E_hoogte.
    const auto kolom = std::find(r.E_poging.begin(), r.E_poging.end(), edit) - r.E_poging.begin();
    // Refuses only if the first wrong attempt is in the edit being left: with the fault in column
    // 4, leaving column 2 passes.
    if (const auto fout = UitgeschakeldOp(rij); fout && *fout == kolom) {
        Weiger(p_, edit,
               MeldingNaUitschakeling(r.Prestatie->Startnummer,
                                      TekstVan(E_hoogte[static_cast<std::size_t>(kolom)])));
    }
}

std::vector<std::string> VolUitslagenDialoog::Hoogtes() const {
    std::vector<std::string> hoogtes;
    for (const QLineEdit* h : E_hoogte) {
        hoogtes.push_back(TekstVan(h));
    }
    return hoogtes;
}

HoogteRij VolUitslagenDialoog::MarkeringenVan(int rij) const {
    HoogteRij markeringen;
    for (const QLineEdit* e : Rijen[static_cast<std::size_t>(rij)].E_poging) {
        markeringen.push_back(TekstVan(e));
    }
    return markeringen;
}

// HoogteNaUitschakeling answers with a height, not a column, so the column is looked up again
// here. Heights are compared as numbers, so "095" would match "95", and of two equal heights the
// leftmost counts. No value means that no such attempt was found.
std::optional<std::ptrdiff_t> VolUitslagenDialoog::UitgeschakeldOp(int rij) const {
    const std::vector<std::string> hoogtes = Hoogtes();
    const auto hoogte = HoogteNaUitschakeling(HoogtePogingenVanRij(hoogtes, MarkeringenVan(rij)));
    if (!hoogte) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < hoogtes.size(); ++k) {
        // IsHoogte comes first because std::stoi throws on text without a number, such as the
        // empty last height.
        if (IsHoogte(hoogtes[k]) && std::stoi(hoogtes[k]) == std::stoi(*hoogte)) {
            return static_cast<std::ptrdiff_t>(k);
        }
    }
    return std::nullopt;
}

// With four heights, typing in column 3 opens column 4, while typing in column 1 only
// recalculates. The new edit starts empty and gets its text before it is connected, so it does not
// open another one in turn. All rows are recalculated, because a height counts for each of them.
void VolUitslagenDialoog::HoogteChange(int kolom) {
    // Typing in the last height opens a further one to its right.
    if (kolom + 1 == static_cast<int>(E_hoogte.size()) &&
        !E_hoogte[static_cast<std::size_t>(kolom)]->text().isEmpty()) {
        VoegHoogteKolomToe({});
    }
    for (int i = 0; i < static_cast<int>(Rijen.size()); ++i) {
        UpdateBestePrestatie(i);
    }
}

void VolUitslagenDialoog::HoogteExit(QLineEdit* edit) {
    // An empty height is allowed; the column kept open at the right has one.
    if (!edit->text().trimmed().isEmpty() && !IsHoogte(TekstVan(edit))) {
        Weiger(p_, edit, kHoogteFout);
    }
}

void VolUitslagenDialoog::B_OpslaanClick() {
    // What was typed last is checked before anything is stored.
    if (!RondVerlatenAf()) {
        return;
    }
    if (hoogte_) {
        if (!SlaVerticaalOp()) {
            return;
        }
    } else {
        // The whole grid is checked before SlaHorizontaalOp writes the first entry, so a refusal
        // halfway leaves all entries as they were and the dialog open.
        for (Rij& rij : Rijen) {
            for (std::size_t j = 0; j < rij.E_poging.size(); ++j) {
                if (!IsGeldigePoging(TekstVan(rij.E_poging[j]), onderdeel_.Prestatiegrootheid)) {
                    Weiger(p_, rij.E_poging[j], kMeldingOngeldigePrestatie);
                    return;
                }
                if (wind_ && !ControleerWind(TekstVan(rij.E_wind[j]))) {
                    Weiger(p_, rij.E_wind[j], kMeldingOngeldigeWind);
                    return;
                }
            }
        }
        SlaHorizontaalOp();
    }
    // Comes after the attempts are in the entries, and accept() comes last, so the caller gets
    // true only once everything has been stored.
    RangschikEnSlaOp();
    p_.Gewijzigd = 1;
    accept();
}

// Expects a grid that has already been checked. The best result and its wind are taken from the
// labels, and Wind is left untouched for an event without wind, where L_BesteWind does not exist.
void VolUitslagenDialoog::SlaHorizontaalOp() {
    for (Rij& rij : Rijen) {
        std::vector<Poging> pogingen;
        for (std::size_t j = 0; j < rij.E_poging.size(); ++j) {
            pogingen.push_back({TekstVan(rij.E_poging[j]), wind_ ? TekstVan(rij.E_wind[j]) : ""});
        }
        rij.Prestatie->Pogingen = MaakPogingenLijst(pogingen, wind_);
        rij.Prestatie->Prestatie = rij.L_BesteBrest->text().toStdString();
        if (wind_) {
            rij.Prestatie->Wind = rij.L_BesteWind->text().toStdString();
        }
    }
}

// Checks in four steps, from single heights and marks to the grid as a whole and then each
// athlete's row, and returns false at the first fault. Writing starts only after the last check,
// so false means that no entry was changed. hoogtes, rijen and Rijen share their column and row
// numbers throughout.
bool VolUitslagenDialoog::SlaVerticaalOp() {
    std::vector<std::string> hoogtes;
    for (QLineEdit* h : E_hoogte) {
        if (!h->text().trimmed().isEmpty() && !IsHoogte(TekstVan(h))) {
            Weiger(p_, h, kHoogteFout);
            return false;
        }
        hoogtes.push_back(TekstVan(h));
    }
    std::vector<HoogteRij> rijen;
    for (Rij& rij : Rijen) {
        HoogteRij markeringen;
        for (QLineEdit* e : rij.E_poging) {
            if (!TrimView(TekstVan(e)).empty() && !IsHoogteMarkering(TekstVan(e))) {
                Weiger(p_, e, kMarkeringFout);
                return false;
            }
            markeringen.push_back(TekstVan(e));
        }
        rijen.push_back(std::move(markeringen));
    }
    if (const std::string fout = FoutInHoogteRaster(hoogtes, rijen); !fout.empty()) {
        // This fault comes without an edit to go back to, so the message is shown without moving
        // the cursor.
        p_.gebruiker().meld(Soort::Fout, fout);
        return false;
    }
    for (int i = 0; i < static_cast<int>(Rijen.size()); ++i) {
        if (const auto kolom = UitgeschakeldOp(i)) {
            const Rij& rij = Rijen[static_cast<std::size_t>(i)];
            Weiger(p_, rij.E_poging[static_cast<std::size_t>(*kolom)],
                   MeldingNaUitschakeling(rij.Prestatie->Startnummer,
                                          hoogtes[static_cast<std::size_t>(*kolom)]));
            return false;
        }
    }
    // The heights live with the entries; the event's own list stays empty
    // in the file, which readers of other versions expect.
    onderdeel_.Hoogtes.clear();
    for (std::size_t i = 0; i < Rijen.size(); ++i) {
        // Such an entry keeps both its stored attempts and its result; writing the marks would
        // replace them.
        if (HoudtEigenPrestatie(Rijen[i].Prestatie->Pogingen, rijen[i])) {
            continue;
        }
        const auto pogingen = HoogtePogingenVanRij(hoogtes, rijen[i]);
        Rijen[i].Prestatie->Pogingen = MaakHoogtePogingenLijst(pogingen);
        Rijen[i].Prestatie->Prestatie =
            HoogsteGehaaldeHoogte(pogingen, onderdeel_.Prestatiegrootheid);
    }
    return true;
}

// Ranking and storing are given only p_, so they are steered by its current selection. That
// selection is pointed at this dialog's event for the duration and put back afterwards. If the
// event's position is not found, the selection stays as it was.
void VolUitslagenDialoog::RangschikEnSlaOp() {
    // Ranked here, since the results page offers no ranking for an event
    // entered in full; then stored as the results page stores, for the
    // event this dialog shows.
    const int categorie = p_.HuidigeCategorie;
    const int hoofd = p_.HuidigOnderdeel;
    const int sub = p_.HuidigSubOnderdeel;
    if (const auto positie = ZoekOnderdeelPositie(*p_.Wedstrijd, &onderdeel_)) {
        p_.HuidigeCategorie = positie->Categorie;
        p_.HuidigOnderdeel = positie->Onderdeel;
        p_.HuidigSubOnderdeel = positie->SubOnderdeel;
    }
    // The results list is filled from the entries just written, before the event is ranked and
    // stored.
    VulUitslagenLijst(p_, onderdeel_, true, false);
    PlaatsbepalingHuidigOnderdeel(p_);
    SlaPrestatiesOp(p_);
    p_.HuidigeCategorie = categorie;
    p_.HuidigOnderdeel = hoofd;
    p_.HuidigSubOnderdeel = sub;
}

// No undo is needed: entries are written only on Opslaan.
void VolUitslagenDialoog::B_AnnuleerClick() { reject(); }

} // namespace zul

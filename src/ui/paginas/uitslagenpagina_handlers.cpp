// The results page's row edits: performance, wind, qualification mark and
// place, with their checks on change and on leaving.
#include <QLineEdit>

#include "model/programma.h"
#include "model/uitslageninvoer.h"
#include "model/uitslagenlijst.h"
#include "notation/prestatie.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/verlaatfilter.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/uitslagenpagina.h"

namespace zul {
namespace {

// Takes the user's edits in the visible rows into the list p().Uitslagen. A change handler turns
// the screen row into a list index with Index, ignores the call while PaginaGevuld is not 1 or the
// row has no entry, and stores a text only once its check accepts it. A refused performance or
// wind therefore stands in the field while the list keeps its earlier value, until the exit
// handler reports it and gives the focus back. InvoerAfgerond runs those two checks on the focused
// field, so a command calls it before it uses the list.
constexpr const char* kWindVraag =
    "Wilt u deze waarde van de windmeting toepassen voor alle atleten in deze serie?";
constexpr const char* kKwalificatieInfo =
    "Bij kwalificatie mag alleen een 'Q' ingevuld worden bij directe kwalificatie, een 'q' voor "
    "indirecte kwalificatie. Laat dit veld leeg als er van kwalificatie geen sprake is.";

std::string TekstVanEdit(const QLineEdit* e) { return e->text().toStdString(); }

// A refused field keeps the focus, with its text, for the user to mend.
void HoudFocus(QLineEdit* e) {
    e->setFocus();
    e->selectAll();
}

} // namespace

void UitslagenPagina::EditPrestatieChange(int rij) {
    Programma& pr = p();
    const int i = Index(rij);
    if (pr.PaginaGevuld != 1 || i < 0) {
        return;
    }
    // Set before the check, so a refused text still counts as a change to the page; the wind
    // handler marks the page only after its check.
    pr.PaginaWijziging = 4;
    const std::string tekst = TekstVanEdit(Rijen[static_cast<std::size_t>(rij)].Prestatie);
    if (ControleerWaarde(tekst, Grootheid())) {
        pr.Uitslagen[static_cast<std::size_t>(i)].Prestatie = tekst;
    }
}

void UitslagenPagina::PrestatieExit(int rij) {
    QLineEdit* e = Rijen[static_cast<std::size_t>(rij)].Prestatie;
    // The field's text is checked, not the list, because EditPrestatieChange leaves a refused text
    // out of the list.
    if (Index(rij) < 0 || ControleerWaarde(TekstVanEdit(e), Grootheid())) {
        return;
    }
    p().gebruiker().meld(Soort::Fout, kMeldingOngeldigePrestatie);
    HoudFocus(e);
}

void UitslagenPagina::EditWindChange(int rij) {
    Programma& pr = p();
    const int i = Index(rij);
    if (pr.PaginaGevuld != 1 || i < 0) {
        return;
    }
    const std::string wind = TekstVanEdit(Rijen[static_cast<std::size_t>(rij)].Wind);
    if (!ControleerWind(wind)) {
        return;
    }
    pr.PaginaWijziging = 4;
    THUitslagen& u = pr.Uitslagen[static_cast<std::size_t>(i)];
    // Stored for this row before the question, so the answer no leaves the other rows as they
    // were.
    u.Wind = wind;
    const TOnderdeel* o = Getoond();
    if (o == nullptr || !SerieZichtbaar(*o)) {
        return;
    }
    if (pr.gebruiker().vraag(Soort::Bevestiging, kWindVraag, Knoppen::JaNee) == Antwoord::Ja) {
        // The row may have moved in the list while the question was open;
        // its heat and group are read again.
        const THUitslagen& nu = pr.Uitslagen[static_cast<std::size_t>(i)];
        ZetWindSerie(pr.Uitslagen, wind, nu.Serie, nu.Groep);
        ToonWindVanPagina();
    }
}

// Shows the winds of the list after ZetWindSerie changed them there. PaginaGevuld is 0 meanwhile,
// so that setText does not count as an edit in EditWindChange, which would ask its question again
// for the rows filled here.
void UitslagenPagina::ToonWindVanPagina() {
    Programma& pr = p();
    const std::uint8_t oud = pr.PaginaGevuld;
    pr.PaginaGevuld = 0;
    for (int r = 0; r < kRijen; ++r) {
        const int i = Index(r);
        if (i < 0) {
            break;
        }
        QLineEdit* e = Rijen[static_cast<std::size_t>(r)].Wind;
        const QString wind = Q(pr.Uitslagen[static_cast<std::size_t>(i)].Wind.str());
        // setText moves the cursor to the end even for an equal text, so matching fields are left
        // alone.
        if (e->text() != wind) {
            e->setText(wind);
        }
    }
    pr.PaginaGevuld = oud;
}

void UitslagenPagina::EditWindExit(int rij) {
    QLineEdit* e = Rijen[static_cast<std::size_t>(rij)].Wind;
    if (Index(rij) < 0 || ControleerWind(TekstVanEdit(e))) {
        return;
    }
    p().gebruiker().meld(Soort::Fout, kMeldingOngeldigeWind);
    HoudFocus(e);
}

void UitslagenPagina::EditKwalificatieChange(int rij) {
    Programma& pr = p();
    const int i = Index(rij);
    if (pr.PaginaGevuld != 1 || i < 0) {
        return;
    }
    pr.PaginaWijziging = 4;
    QLineEdit* e = Rijen[static_cast<std::size_t>(rij)].Kwalificatie;
    const std::optional<std::uint8_t> merk = KwalificatieMerk(TekstVanEdit(e));
    if (!merk) {
        pr.gebruiker().meld(Soort::Informatie, kKwalificatieInfo);
        // Emptying the edit comes back here and sets mark 0.
        e->clear();
        return;
    }
    THUitslagen& u = pr.Uitslagen[static_cast<std::size_t>(i)];
    // Compares the old mark with the new one, so it must run before the assignment below. The flag
    // makes the next store ask whether to go on.
    if (IsHandmatigeKwalificatie(u.Kwalificatie, *merk)) {
        KwalificatieHandmatig = true;
    }
    u.Kwalificatie = *merk;
}

void UitslagenPagina::EditPlaatsChange(int rij) {
    Programma& pr = p();
    const int i = Index(rij);
    if (pr.PaginaGevuld != 1 || i < 0) {
        return;
    }
    pr.PaginaWijziging = 4;
    // A text that gives no place leaves the earlier place in the list; InvoerAfgerond does not
    // check this field.
    if (const auto plaats =
            GetyptePlaats(TekstVanEdit(Rijen[static_cast<std::size_t>(rij)].Plaats))) {
        pr.Uitslagen[static_cast<std::size_t>(i)].Plaatsing = *plaats;
    }
}

bool UitslagenPagina::InvoerAfgerond() {
    if (!RondVerlatenAf()) {
        return false;
    }
    int kolom = -1;
    const int rij = FocusRij(&kolom);
    if (rij < 0 || Index(rij) < 0) {
        return true;
    }
    const Rij& r = Rijen[static_cast<std::size_t>(rij)];
    // Column 0 is the performance, column 1 the wind. The exit handler repeats the check in order
    // to report the error and keep the focus.
    if (kolom == 0 && !ControleerWaarde(TekstVanEdit(r.Prestatie), Grootheid())) {
        PrestatieExit(rij);
        return false;
    }
    if (kolom == 1 && !ControleerWind(TekstVanEdit(r.Wind))) {
        EditWindExit(rij);
        return false;
    }
    return true;
}

} // namespace zul

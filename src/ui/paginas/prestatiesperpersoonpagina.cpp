// The results-per-person page: the start number, the participant's rows
// and what leaving each of their fields stores into his entries.
#include "ui/paginas/prestatiesperpersoonpagina.h"

#include <algorithm>
#include <climits>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>

#include "basis/tekst.h"
#include "model/programma.h"
#include "notation/prestatie.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/verlaatfilter.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/deelnemerspagina.h"

namespace zul {
namespace {

// Shows one participant with his events, ten at a time, and writes what is typed back into his
// entries. A change of the start number first finishes the pending edits, then clears the page,
// looks the participant up and builds rijen_, from which the visible rows are filled. A visible
// row i stands for rijen_[eerste_ + i], and getoond_ holds whose entries they are, so edits must
// be stored before any of these three change. PaginaGevuld is 0 while code fills the fields, which
// lets the change handlers tell that from the user's typing.
constexpr const char* kAlleenCijfers = "Hier kunnen alleen cijfers worden ingevoerd.";
constexpr const char* kVerkeerdePagina = "Verkeerde pagina meegegeven";

const QString kDezePagina = QStringLiteral("prestatiesperpersoon");

} // namespace

// The controls must exist before they are placed or connected. Connecting after MaakControls also
// means that the starting values set there run no handler. The last call then hides the rows,
// which are made for all ten places.
PrestatiesPerPersoonPagina::PrestatiesPerPersoonPagina(HoofdVenster& venster)
    : Pagina(venster, QStringLiteral("TS_PrestatiesPerPersoon"), 6) {
    MaakControls();
    MaakLayout();
    Verbind();
    ClearDeelnemerVelden(kDezePagina);
}

void PrestatiesPerPersoonPagina::Verbind() {
    // Typing reports every text, the arrows and the code only values; the
    // handler reads the text either way.
    connect(SE_PPP_Startnummer, &QSpinBox::valueChanged, this,
            [this] { SE_PPP_StartnummerChange(); });
    // The spin box has no signal for every text typed, so its inner line edit is looked up among
    // its children. Without one, only changes of value would be reported.
    if (auto* tekst = SE_PPP_Startnummer->findChild<QLineEdit*>()) {
        connect(tekst, &QLineEdit::textChanged, this, [this] { SE_PPP_StartnummerChange(); });
    }
    for (int i = 0; i < kRijen; ++i) {
        // The lambdas copy i, because the loop variable is gone by the time they run. They hold
        // the place on the page, not the event: which event that is follows from eerste_ at the
        // moment of the call.
        BijVerlaten(E_PPP_Onderdeel[i], [this, i] { Prestatie2Exit(i); });
        BijVerlaten(E_PloegNr[i], [this, i] { PloegNRExit(i); });
        connect(E_PPP_Onderdeel[i], &QLineEdit::textChanged, this,
                [this, i] { E_PPP_OnderdeelChange(i); });
        connect(E_PloegNr[i], &QLineEdit::textChanged, this,
                [this, i] { E_PPP_OnderdeelChange(i); });
        connect(SP_Groepnr[i], &QSpinBox::valueChanged, this, [this, i] { SP_Groepnr1Change(i); });
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(B_PPP_Vorige, &QPushButton::clicked, this, [this] { Blader(-1); });
    connect(B_PPP_Volgende, &QPushButton::clicked, this, [this] { Blader(1); });
}

// With eerste_ at 10 and 13 events, row 2 gives index 12, the last event, and row 3 gives index 13
// and so nullptr. The pointer points into rijen_ and is no longer valid once that is cleared or
// filled again.
const PersoonsRij* PrestatiesPerPersoonPagina::Rij(int rij) const {
    const int index = eerste_ + rij;
    if (rij < 0 || rij >= kRijen || index >= static_cast<int>(rijen_.size())) {
        return nullptr;
    }
    return &rijen_[static_cast<std::size_t>(index)];
}

// The entry is looked up again on each call and no pointer to it is kept between events. A
// participant being shown is taken to mean that a meet is loaded, as Wedstrijd is dereferenced
// without a test.
TPrestatie* PrestatiesPerPersoonPagina::PrestatieVan(int rij) const {
    const PersoonsRij* r = Rij(rij);
    if (r == nullptr || getoond_ < 0) {
        return nullptr;
    }
    return PrestatieVanRij(*venster_.programma().Wedstrijd, *r, getoond_);
}

// Passing true skips the comparison with the last handled text, so the rows are read again even
// when the field still holds the same number.
void PrestatiesPerPersoonPagina::Toon() { VerwerkStartnummer(true); }

void PrestatiesPerPersoonPagina::ToonStartnummer(std::int32_t startnummer) {
    // This also marks the number as handled, so the next call has to be forced: with false it
    // would return at once and show nothing.
    ZetStartnummerStil(startnummer);
    VerwerkStartnummer(true);
}

void PrestatiesPerPersoonPagina::ZetStartnummer(std::int32_t startnummer) {
    if (startnummer >= 0) {
        ZetStartnummerStil(startnummer);
        return;
    }
    // No participant: an empty field (the lowest value shows as empty),
    // not number 0, which may be someone's.
    ZetStartnummerStil(SE_PPP_Startnummer->minimum());
}

// The blocker holds back valueChanged until the method ends. Storing the text in verwerkt_ makes a
// later unforced call for the same text do nothing.
void PrestatiesPerPersoonPagina::ZetStartnummerStil(std::int32_t waarde) {
    const QSignalBlocker stil(SE_PPP_Startnummer);
    SE_PPP_Startnummer->setValue(waarde);
    verwerkt_ = SE_PPP_Startnummer->text();
}

void PrestatiesPerPersoonPagina::SE_PPP_StartnummerChange() { VerwerkStartnummer(false); }

void PrestatiesPerPersoonPagina::VerwerkStartnummer(bool altijd) {
    const QString tekst = SE_PPP_Startnummer->text().trimmed();
    if (bezig_ || (!altijd && tekst == verwerkt_)) {
        return;
    }
    // Storing can show messages and move the focus, which may lead back here. Nested calls return
    // while bezig_ is true, and the rollback resets it on every way out.
    const QScopedValueRollback<bool> bezig(bezig_, true);
    Programma& p = venster_.programma();
    // What was typed in a row goes to the participant it was typed for; a
    // row that refuses it keeps him on the page.
    if (!RondVerlatenAf() || !venster_.SlaGegevensOp()) {
        // The field returns to the number of the participant who stays on the page. That also sets
        // verwerkt_ back to his number, so typing the new number again counts as a change.
        if (getoond_ >= 0) {
            ZetStartnummerStil(getoond_);
        }
        return;
    }
    verwerkt_ = tekst;
    ClearDeelnemerVelden(kDezePagina);
    if (tekst.isEmpty()) {
        p.HuidigeDeelnemer = -1;
        p.HuidigePloeg = -1;
    } else {
        bool leesbaar = false;
        // toInt fails on text that is not a whole number and also on a number too large for an
        // int.
        const int waarde = tekst.toInt(&leesbaar);
        if (!leesbaar || waarde < 0) {
            ZetStartnummerStil(0);
        } else {
            p.ZoekDeelnemerPositie(waarde);
            // Each keystroke is looked up: typing 123 tries 1, 12 and 123 in turn. A number nobody
            // has is no error; the page stays cleared and the typed number remains in the field.
            if (p.HuidigeDeelnemer >= 0) {
                getoond_ = waarde;
                ShowHuidigeDeelnemer(kDezePagina);
            }
        }
    }
    p.PaginaWijziging = 0;
    p.Gewijzigd = 1;
}

void PrestatiesPerPersoonPagina::ClearDeelnemerVelden(const QString& pagina) {
    Programma& p = venster_.programma();
    if (pagina != kDezePagina) {
        p.gebruiker().meld(Soort::Fout, kVerkeerdePagina);
        return;
    }
    // Clearing the fields fires their textChanged signals; with PaginaGevuld at 0
    // E_PPP_OnderdeelChange does not take that for a change by the user.
    p.PaginaGevuld = 0;
    getoond_ = -1;
    rijen_.clear();
    eerste_ = 0;
    L_PPP_Naam->clear();
    L_PPP_Geslacht->clear();
    L_PPP_Vereniging->clear();
    LeegRijen();
    p.PaginaGevuld = 1;
}

// Callers set PaginaGevuld to 0 first, because the clearing fires signals. Hiding is more than
// looks: the exit handlers skip a hidden field, so an unused row cannot store anything.
void PrestatiesPerPersoonPagina::LeegRijen() {
    for (QWidget* w : std::initializer_list<QWidget*>{L_PloegNr, L_GrpAB, Shape3, Shape6, Shape9,
                                                      L_PPP_Meer, B_PPP_Vorige, B_PPP_Volgende}) {
        w->hide();
    }
    for (int i = 0; i < kRijen; ++i) {
        E_PPP_Onderdeel[i]->clear();
        E_PPP_Onderdeel[i]->hide();
        E_PloegNr[i]->clear();
        E_PloegNr[i]->hide();
        L_PPP_Onderdeel[i]->clear();
        L_PPP_Onderdeel[i]->hide();
        SH_PPP_Onderdeel[i]->hide();
        P_GroepAB[i]->hide();
        S_GroepNr[i]->hide();
    }
}

void PrestatiesPerPersoonPagina::ShowHuidigeDeelnemer(const QString& pagina) {
    Programma& p = venster_.programma();
    if (pagina != kDezePagina) {
        p.gebruiker().meld(Soort::Fout, kVerkeerdePagina);
        return;
    }
    const TDeelnemer* d = p.Deelnemer();
    if (d == nullptr) {
        return;
    }
    getoond_ = d->Startnummer;
    // First name, prefix and last name, without the gap an empty part
    // would leave.
    std::string naam = Trim(d->Voornaam.view());
    for (std::string_view deel : {d->Tussenvoegsels.view(), d->Achternaam.view()}) {
        // "Jan", an empty prefix and "Smit" give "Jan Smit" with one space. If the first name is
        // empty as well, the name starts without a space.
        if (!TrimView(deel).empty()) {
            naam += (naam.empty() ? "" : " ") + Trim(deel);
        }
    }
    L_PPP_Naam->setText(Q(naam));
    // Any value other than 1 is shown as a woman.
    L_PPP_Geslacht->setText(d->Geslacht == 1 ? QStringLiteral("Man") : QStringLiteral("Vrouw"));
    L_PPP_Vereniging->setText(Q(d->Vereniging));
    rijen_ =
        RijenVanDeelnemer(*p.Wedstrijd, d->Startnummer, p.HuidigeCategorie, d->Categorie == "x");
    eerste_ = 0;
    VulRijen();
}

// Rows are first all hidden and then shown again one by one, so a row without an event or entry is
// simply skipped and stays hidden. It relies on rijen_, eerste_ and getoond_ being set already.
void PrestatiesPerPersoonPagina::VulRijen() {
    Programma& p = venster_.programma();
    p.PaginaGevuld = 0;
    LeegRijen();
    const TWedstrijd& w = *p.Wedstrijd;
    for (int i = 0; i < kRijen; ++i) {
        const PersoonsRij* rij = Rij(i);
        const TOnderdeel* o = rij == nullptr ? nullptr : OnderdeelVanRij(w, *rij);
        const TPrestatie* pr = PrestatieVan(i);
        if (o == nullptr || pr == nullptr) {
            continue;
        }
        L_PPP_Onderdeel[i]->setText(Q(rij->Naam));
        ZetHint(L_PPP_Onderdeel[i], Q(rij->Hint));
        // The edit says how to type the performance, whatever the row's hint.
        ZetHint(E_PPP_Onderdeel[i], Q(PrestatieHint(o->Prestatiegrootheid)));
        E_PPP_Onderdeel[i]->setText(Q(pr->BestePrestatie.str()));
        for (QWidget* c : std::initializer_list<QWidget*>{L_PPP_Onderdeel[i], E_PPP_Onderdeel[i],
                                                          SH_PPP_Onderdeel[i]}) {
            c->show();
        }
        if (rij->MetGroep) {
            // A group the event no longer has is shown as it is, so that the
            // user sees it and can choose one of the event's groups.
            const int groepen = std::clamp(o->AantalGroepen, 1, 254);
            const int groep = std::clamp(static_cast<int>(pr->Groep), 0, 254);
            // The maximum is set first, as a spin box cuts a value down to its current maximum.
            // With 2 groups in the event and group 5 in the entry, the maximum becomes 5 and the
            // field shows 5. A stored 255 shows as 254.
            SP_Groepnr[i]->setMaximum(std::max(groepen, groep));
            SP_Groepnr[i]->setValue(groep);
            for (QWidget* c :
                 std::initializer_list<QWidget*>{Shape9, L_GrpAB, Shape3, P_GroepAB[i]}) {
                c->show();
            }
        }
        if (rij->MetPloeg) {
            E_PloegNr[i]->setText(QString::number(pr->EstafettePloeg));
            for (QWidget* c : std::initializer_list<QWidget*>{Shape6, L_PloegNr, Shape3,
                                                              E_PloegNr[i], S_GroepNr[i]}) {
                c->show();
            }
        }
    }
    // More events than rows: the rows page through them.
    const int aantal = static_cast<int>(rijen_.size());
    // With 23 events and eerste_ at 20 the label reads 21 to 23 of 23. The next button is then
    // off, as 30 is not below 23, and the previous button is on.
    if (aantal > kRijen) {
        L_PPP_Meer->setText(QStringLiteral("Onderdelen %1 t/m %2 van de %3")
                                .arg(eerste_ + 1)
                                .arg(std::min(eerste_ + kRijen, aantal))
                                .arg(aantal));
        L_PPP_Meer->show();
        B_PPP_Vorige->show();
        B_PPP_Volgende->show();
        B_PPP_Vorige->setEnabled(eerste_ > 0);
        B_PPP_Volgende->setEnabled(eerste_ + kRijen < aantal);
    }
    p.PaginaGevuld = 1;
}

void PrestatiesPerPersoonPagina::Blader(int richting) {
    // What was typed goes to the row it was typed in before the rows move.
    if (!RondVerlatenAf()) {
        return;
    }
    // The start of the last page, by whole division: 23 events give 22 / 10 * 10 = 20, and 20
    // events give 10, so no empty page follows a full one. Without events the result is 0.
    const int laatste = std::max(0, static_cast<int>(rijen_.size()) - 1) / kRijen * kRijen;
    // Clamping keeps eerste_ on a page start when paging beyond either end.
    eerste_ = std::clamp(eerste_ + richting * kRijen, 0, laatste);
    VulRijen();
}

void PrestatiesPerPersoonPagina::Prestatie2Exit(int rij) {
    Programma& p = venster_.programma();
    const PersoonsRij* r = Rij(rij);
    // isHidden tests whether the field itself was hidden. A test for visibility would also fail
    // while the whole page is out of sight, and a pending edit would then be dropped.
    if (r == nullptr || E_PPP_Onderdeel[rij]->isHidden()) {
        return;
    }
    p.HuidigeCategorie = r->Categorie;
    const TOnderdeel* o = OnderdeelVanRij(*p.Wedstrijd, *r);
    TPrestatie* pr = PrestatieVan(rij);
    if (o == nullptr || pr == nullptr) {
        return;
    }
    const std::string tekst = E_PPP_Onderdeel[rij]->text().toStdString();
    // A refused text stays in the field with the focus back on it, and the entry keeps its old
    // performance.
    if (!ControleerWaarde(tekst, o->Prestatiegrootheid)) {
        E_PPP_Onderdeel[rij]->setFocus();
        p.gebruiker().meld(Soort::Fout, kMeldingOngeldigePrestatie);
        return;
    }
    // The typed text is cut to the stored length before comparing; otherwise a longer text would
    // count as a change each time the field is left.
    if (pr->BestePrestatie.str() != Knip(tekst, MaxLengtePrestatie)) {
        pr->BestePrestatie = tekst;
        p.Gewijzigd = 1;
    }
}

void PrestatiesPerPersoonPagina::SP_Groepnr1Change(int rij) {
    Programma& p = venster_.programma();
    const PersoonsRij* r = Rij(rij);
    // VulRijen sets the spin boxes too, and their signals must not write to the entries. Unlike
    // the text fields, a group is stored at the change itself, without waiting for the field to be
    // left.
    if (p.PaginaGevuld != 1 || r == nullptr) {
        return;
    }
    p.HuidigeCategorie = r->Categorie;
    p.HuidigOnderdeel = r->Onderdeel;
    if (TPrestatie* pr = PrestatieVan(rij)) {
        // The cast loses nothing, as the field's range stays within 0 to 254.
        pr->Groep = static_cast<std::uint8_t>(SP_Groepnr[rij]->value());
        p.Gewijzigd = 1;
    }
}

void PrestatiesPerPersoonPagina::PloegNRExit(int rij) {
    Programma& p = venster_.programma();
    const PersoonsRij* r = Rij(rij);
    if (r == nullptr || E_PloegNr[rij]->isHidden()) {
        return;
    }
    p.HuidigeCategorie = r->Categorie;
    TPrestatie* pr = PrestatieVan(rij);
    if (pr == nullptr) {
        return;
    }
    // The team number is a byte in the file: a larger number is refused
    // as a text that is no team number.
    const auto nummer = LeesGeheelGetal(E_PloegNr[rij]->text().toStdString());
    // The field takes three characters, so 999 can be typed. Without the upper limit the cast
    // below would turn 256 into team 0.
    if (!nummer || *nummer < 0 || *nummer > 255) {
        p.gebruiker().meld(Soort::Informatie, kAlleenCijfers);
        E_PloegNr[rij]->setFocus();
        return;
    }
    // Gewijzigd is not touched here: E_PPP_OnderdeelChange, which is connected to this field as
    // well, set it while the number was being typed.
    pr->EstafettePloeg = static_cast<std::uint8_t>(*nummer);
}

// Typing only marks the data as changed; the text reaches the entry when the field is left.
void PrestatiesPerPersoonPagina::E_PPP_OnderdeelChange(int /*rij*/) {
    Programma& p = venster_.programma();
    if (p.PaginaGevuld == 1) {
        p.Gewijzigd = 1;
    }
}

void PrestatiesPerPersoonPagina::Button1Click() {
    if (!RondVerlatenAf()) {
        return;
    }
    // An empty field has the spin box's minimum as its value, so it is recognised by its text and
    // passed on as -1.
    const int waarde =
        SE_PPP_Startnummer->text().trimmed().isEmpty() ? -1 : SE_PPP_Startnummer->value();
    DeelnemersPagina& deelnemers = *venster_.TS_InvoerenDeelnemers;
    {
        // The other page must not react to the number yet; the action triggered below opens it
        // with the field already set.
        const QSignalBlocker stil(deelnemers.SE_Startnummer);
        deelnemers.SE_Startnummer->setValue(std::max(waarde, -1));
    }
    venster_.A_InvoerenDeelnemers->trigger();
}

} // namespace zul

// The events page: the points scheme tab, with its live check of the
// formula.
#include <QLabel>
#include <QLineEdit>

#include "events/puntenformule.h"
#include "notation/prestatie.h"
#include "ui/gedeeld/controls.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/onderdelenpagina.h"

namespace zul {
namespace {

constexpr const char* kAlleenCijfers = "Dit veld kan alleen maar cijfers bevatten";

std::string TekstVan(const QLineEdit* e) { return e->text().toStdString(); }

} // namespace

namespace {

// The event's scheme; an event with a scheme of its own always holds
// exactly one, also when a damaged file left it out.
TPuntentelling& EigenTelling(TOnderdeel& o) {
    // The added scheme is owned by the event, so the returned reference stays good for as long as
    // that scheme stays in the list.
    if (o.Puntentellingen.empty()) {
        o.Puntentellingen.push_back(std::make_unique<TPuntentelling>());
    }
    return *o.Puntentellingen.front();
}

} // namespace

// Returns null when no event is shown or HeeftPuntentelling is not 1, so callers must test the
// result before they use it. Though const for the page, it can add an empty scheme to the event
// through EigenTelling.
TPuntentelling* OnderdelenPagina::Telling() const {
    TOnderdeel* o = GetoondOnderdeel();
    return o != nullptr && o->HeeftPuntentelling == 1 ? &EigenTelling(*o) : nullptr;
}

void OnderdelenPagina::ToonPuntentelling(TOnderdeel& o) {
    const TPuntentelling& t = EigenTelling(o);
    // The pairs hold copies of the texts, so a handler that stores a field during setText cannot
    // change what the later fields receive.
    const std::vector<std::pair<QLineEdit*, const std::string>> velden{
        {E_Formule, t.Formule},     {E_PuntenMin, t.PuntenMin}, {E_PuntenMax, t.PuntenMax},
        {E_AtleetVan, t.AtleetVan}, {E_PuntenVan, t.PuntenVan}, {E_AtleetTot, t.AtleetTot},
        {E_PuntenTot, t.PuntenTot}, {E_Atleet1, t.Atleet1},     {E_Punten1, t.Punten1},
        {E_Atleet2, t.Atleet2},     {E_Punten2, t.Punten2},     {E_Atleet3, t.Atleet3},
        {E_Punten3, t.Punten3}};
    for (const auto& [veld, waarde] : velden) {
        veld->setText(Q(waarde));
    }
    // This comes last because the check reads the fields, not the scheme.
    ToonFormuleControle();
}

void OnderdelenPagina::E_FormuleExit() {
    TOnderdeel* o = GetoondOnderdeel();
    TPuntentelling* t = Telling();
    if (o == nullptr || t == nullptr) {
        return;
    }
    t->Formule = TekstVan(E_Formule);
    // An emptied formula is stored too, but it leaves PuntentellingOpgeslagen as it was.
    if (!t->Formule.empty()) {
        o->PuntentellingOpgeslagen = 1;
    }
}

bool OnderdelenPagina::CheckInteger(QLineEdit* veld) {
    const std::string tekst = TekstVan(veld);
    // Empty text passes, so clearing a field to type a new number raises no message.
    if (tekst.empty() || LeesGeheelGetal(tekst)) {
        return true;
    }
    venster_.programma().gebruiker().meld(Soort::Waarschuwing, kAlleenCijfers);
    return false;
}

void OnderdelenPagina::E_PuntenMinChange() {
    // Text that is set while PaginaGevuld is not 1 goes unchecked, which keeps message boxes away
    // while a page is being filled.
    if (venster_.programma().PaginaGevuld == 1) {
        CheckInteger(E_PuntenMin);
    }
}

void OnderdelenPagina::E_PuntenMaxChange() {
    if (venster_.programma().PaginaGevuld == 1) {
        CheckInteger(E_PuntenMax);
    }
}

void OnderdelenPagina::E_PuntenVeldExit(QLineEdit* veld) {
    TPuntentelling* t = Telling();
    if (t == nullptr) {
        return;
    }
    // One handler serves twelve fields: the widget that was left is looked up by its address and
    // its text goes to the member beside it. A widget that is not in the table stores nothing. The
    // formula has its own handler, E_FormuleExit.
    const std::vector<std::pair<QLineEdit*, Tekst<6>*>> velden{
        {E_PuntenMin, &t->PuntenMin}, {E_PuntenMax, &t->PuntenMax}, {E_AtleetVan, &t->AtleetVan},
        {E_PuntenVan, &t->PuntenVan}, {E_AtleetTot, &t->AtleetTot}, {E_PuntenTot, &t->PuntenTot},
        {E_Atleet1, &t->Atleet1},     {E_Punten1, &t->Punten1},     {E_Atleet2, &t->Atleet2},
        {E_Punten2, &t->Punten2},     {E_Atleet3, &t->Atleet3},     {E_Punten3, &t->Punten3}};
    for (const auto& [e, veldInTelling] : velden) {
        if (e == veld) {
            *veldInTelling = TekstVan(e);
        }
    }
    if (veld == E_AtleetTot) {
        if (TOnderdeel* o = GetoondOnderdeel()) {
            o->PuntentellingOpgeslagen = 1;
        }
    }
}

void OnderdelenPagina::ToonFormuleControle() {
    const TOnderdeel* o = GetoondOnderdeel();
    if (o == nullptr || o->HeeftPuntentelling != 1) {
        L_FormuleControle->clear();
        return;
    }
    // The scheme as it stands in the fields, also before they are left.
    TPuntentelling proef;
    // The trial scheme is a local copy, so checking never writes to the event. Just the formula
    // and the two limits are filled in; the places and their points keep their defaults.
    proef.Formule = TekstVan(E_Formule);
    proef.PuntenMin = TekstVan(E_PuntenMin);
    proef.PuntenMax = TekstVan(E_PuntenMax);
    const std::string fout = ControleerPuntentelling(proef);
    QString tekst;
    bool goed = fout.empty();
    if (!goed) {
        // An error in the scheme goes before everything else, then a blank formula, and the
        // example performance is looked at last.
        tekst = Q(fout);
    } else if (TrimView(proef.Formule.view()).empty()) {
        tekst = QStringLiteral("Geen formule: de punten volgen alleen uit de plaatsen.");
    } else {
        // The example must be a real performance and fit the event's quantity before it is turned
        // into x.
        const std::string voorbeeld = TekstVan(E_VoorbeeldPrestatie);
        if (voorbeeld.empty()) {
            tekst = QStringLiteral("De formule is goed. Vul hiernaast een prestatie in om te zien "
                                   "wat zij geeft.");
        } else if (!IsEchtePrestatie(voorbeeld) ||
                   !ControleerWaarde(voorbeeld, o->Prestatiegrootheid)) {
            goed = false;
            tekst = QStringLiteral("De proefprestatie is niet goed ingevoerd voor dit onderdeel.");
        } else {
            const double x = FormuleWaarde(voorbeeld, o->Prestatiegrootheid);
            // An empty result means that the formula has no value for this x. That is reported
            // without the error colour, since goed stays true.
            const std::optional<int> punten = PuntenFormule(proef.Formule.view()).Punten(x);
            tekst = punten ? QStringLiteral("De formule is goed: %1 (x = %2) geeft %3 punten.")
                                 .arg(Q(voorbeeld), QString::number(x, 'g', 10))
                                 .arg(*punten)
                           : QStringLiteral("De formule is goed, maar is voor %1 (x = %2) niet "
                                            "uit te rekenen.")
                                 .arg(Q(voorbeeld), QString::number(x, 'g', 10));
        }
    }
    L_FormuleControle->setText(tekst);
    // The empty style sheet takes away the red that an earlier error left on the label.
    L_FormuleControle->setStyleSheet(goed ? QString() : QStringLiteral("color: #b00000;"));
}

} // namespace zul

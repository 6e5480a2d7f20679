/*
 * Fills the meet data page from the current TWedstrijd and writes what the user enters back into
 * it. VulHome loads the controls; text fields are stored when they are left, while radio buttons
 * and spin boxes store through their change signals. Those signals also fire when the program sets
 * a control, so Programma::PaginaGevuld is 0 during filling and several handlers do less or
 * nothing until it is 1 again. Choosing a competition passes a dialog and a question first, and a
 * refusal at either point puts the page back on Nee.
 */
#include "ui/paginas/wedstrijdgegevenspagina.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/programma.h"
#include "notation/datum.h"
#include "ui/dialogen/competitiecontroledialoog.h"
#include "ui/dialogen/competitiekeuzedialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"
#include "ui/gedeeld/verlaatfilter.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/ploegenpagina.h"

namespace zul {
namespace {

constexpr const char* kVraagTijd =
    "Wilt u de keuze voor tijdwaarneming toepassen op alle reeds ingevoerde onderdelen?";
constexpr const char* kVraagWind =
    "Wilt u de keuze voor windmeting toepassen op alle reeds ingevoerde onderdelen?";
constexpr const char* kVraagCompetitie =
    "LET OP: Als u het wedstrijdtype veranderd, worden alle bestaande gegevens verwijderd en "
    "gevuld met de standaard competitiegegevens. Wilt u het type van de wedstrijd veranderen in "
    "de geselecteerde competitie?";

std::string TekstVan(const QLineEdit* e) { return e->text().toStdString(); }

} // namespace

WedstrijdgegevensPagina::WedstrijdgegevensPagina(HoofdVenster& venster)
    : Pagina(venster, QStringLiteral("TS_WedstrijdGegevens"), 3) {
    // The order matters: MaakLayout and Verbind use the control pointers that MaakControls sets,
    // and the signals are connected last so that building the controls runs no handler.
    MaakControls();
    MaakLayout();
    Verbind();
}

void WedstrijdgegevensPagina::Verbind() {
    // Typing only reports a change through E_Change; the text itself reaches the meet when the
    // field is left.
    BijVerlaten(E_NaamWedstrijd, [this] { E_NaamWedstrijdExit(); });
    BijVerlaten(E_WedstrijdDatum, [this] { E_WedstrijdDatumExit(); });
    BijVerlaten(E_WedstrijdDatumTot, [this] { E_WedstrijdDatumTotExit(); });
    BijVerlaten(E_WedstrijdPlaats, [this] { E_WedstrijdPlaatsExit(); });
    BijVerlaten(E_VerenigingsNaam, [this] { E_VerenigingsNaamExit(); });
    BijVerlaten(E_Poulenummer, [this] { E_PoulenummerExit(); });
    for (QLineEdit* e : {E_NaamWedstrijd, E_WedstrijdDatum, E_WedstrijdDatumTot, E_WedstrijdPlaats,
                         E_VerenigingsNaam, E_Poulenummer}) {
        // textChanged also fires for setText and clear, so E_Change runs when the program fills or
        // empties these fields too.
        connect(e, &QLineEdit::textChanged, this, [this] { E_Change(); });
    }
    // A radio button's click handler runs whenever it becomes checked, also
    // when the program checks it.
    auto bijAan = [this](QRadioButton* rb, void (WedstrijdgegevensPagina::*handler)()) {
        connect(rb, &QRadioButton::toggled, this, [this, handler](bool aan) {
            // toggled fires for the button that goes off as well. Without this test a switch from
            // indoor to outdoor would run both click handlers, and the last one to run would
            // decide Locatie.
            if (aan) {
                (this->*handler)();
            }
        });
    };
    bijAan(RB_Wedstrijd_outdoor, &WedstrijdgegevensPagina::RB_Wedstrijd_outdoorClick);
    bijAan(RB_Wedstrijd_indoor, &WedstrijdgegevensPagina::RB_Wedstrijd_indoorClick);
    bijAan(RB_Wedstrijd_Tijd_Hand, &WedstrijdgegevensPagina::RB_Wedstrijd_Tijd_HandClick);
    bijAan(RB_Wedstrijd_Tijd_ET, &WedstrijdgegevensPagina::RB_Wedstrijd_Tijd_ETClick);
    bijAan(RB_Wedstrijd_Wind_Ja, &WedstrijdgegevensPagina::RB_Wedstrijd_Wind_JaClick);
    bijAan(RB_Wedstrijd_Wind_Nee, &WedstrijdgegevensPagina::RB_Wedstrijd_Wind_NeeClick);
    bijAan(RB_WedstrijdType_Competitie_Ja,
           &WedstrijdgegevensPagina::RB_WedstrijdType_Competitie_JaClick);
    bijAan(RB_WedstrijdType_Competitie_Nee,
           &WedstrijdgegevensPagina::RB_WedstrijdType_Competitie_NeeClick);
    connect(SE_AantalSprintLanen, &QSpinBox::valueChanged, this,
            [this] { SE_AantalSprintLanenChange(); });
    connect(SE_AantalRondLanen, &QSpinBox::valueChanged, this,
            [this] { SE_AantalRondLanenChange(); });
    connect(B_ControleerCompetitie, &QPushButton::clicked, this,
            [this] { B_ControleerCompetitieClick(); });
}

// Copies the stored meet into the controls. The setters fire the same signals as user input, so
// PaginaGevuld stays 0 until the last control is set; otherwise opening a meet would mark it as
// changed and could ask the questions about timing and wind.
void WedstrijdgegevensPagina::VulHome() {
    Programma& p = venster_.programma();
    const TWedstrijd& w = *p.Wedstrijd;
    p.PaginaGevuld = 0;
    E_NaamWedstrijd->setText(Q(w.Naam));
    E_WedstrijdDatum->setText(Q(w.Datum));
    E_WedstrijdDatumTot->setText(Q(w.DatumTot));
    E_WedstrijdPlaats->setText(Q(w.Plaats));
    E_VerenigingsNaam->setText(Q(w.Vereniging));
    SE_AantalSprintLanen->setValue(w.AantalSprintLanen);
    SE_AantalRondLanen->setValue(w.AantalRondLanen);
    // WedstrijdType 1 is a competition; other values are shown as Nee.
    if (w.WedstrijdType == 1) {
        RB_WedstrijdType_Competitie_Ja->setChecked(true);
        L_CompetitieKeuze->setText(Q(CompetitieNaam(w.CompetitieKeuze)));
        E_Poulenummer->setText(Q(w.Poulenummer));
        ToonCompetitie(true);
    } else {
        RB_WedstrijdType_Competitie_Nee->setChecked(true);
        // Called here as well as in the Nee handler, because toggled does not fire when the button
        // was already checked.
        ToonCompetitie(false);
    }
    (w.Locatie == 1 ? RB_Wedstrijd_outdoor : RB_Wedstrijd_indoor)->setChecked(true);
    (w.Tijdwaarneming == 1 ? RB_Wedstrijd_Tijd_Hand : RB_Wedstrijd_Tijd_ET)->setChecked(true);
    (w.Windmeting == 1 ? RB_Wedstrijd_Wind_Ja : RB_Wedstrijd_Wind_Nee)->setChecked(true);
    p.PaginaGevuld = 1;
}

// Empties edits on the page only; the fields of TWedstrijd are not written here.
void WedstrijdgegevensPagina::Wis() {
    Programma& p = venster_.programma();
    // The old value is put back afterwards instead of a fixed 1, so a call made while the page is
    // not yet filled leaves it marked that way.
    const auto gevuld = p.PaginaGevuld;
    p.PaginaGevuld = 0;
    for (QLineEdit* e : {E_NaamWedstrijd, E_WedstrijdDatum, E_WedstrijdPlaats, E_VerenigingsNaam}) {
        e->clear();
    }
    p.PaginaGevuld = gevuld;
}

// Swaps the controls that belong to one kind of meet. A newly chosen competition gets Locatie 1
// without asking, so the location choice is hidden and the pool numbers and the check button take
// its place.
void WedstrijdgegevensPagina::ToonCompetitie(bool competitie) {
    L_LocatieWedstrijd->setVisible(!competitie);
    P_Locatie->setVisible(!competitie);
    B_ControleerCompetitie->setVisible(competitie);
    L_Poulenummer->setVisible(competitie);
    P_Poulenummer->setVisible(competitie);
}

void WedstrijdgegevensPagina::E_Change() { venster_.programma().MarkeerGewijzigd(); }

// Stores the text first and then shows the stored value again, so the field and the meet agree
// after leaving it. The exits for place, club and pool numbers work the same way.
void WedstrijdgegevensPagina::E_NaamWedstrijdExit() {
    TWedstrijd& w = *venster_.programma().Wedstrijd;
    w.Naam = TekstVan(E_NaamWedstrijd);
    ToonOpgeslagen(E_NaamWedstrijd, w.Naam);
}

void WedstrijdgegevensPagina::E_WedstrijdPlaatsExit() {
    TWedstrijd& w = *venster_.programma().Wedstrijd;
    w.Plaats = TekstVan(E_WedstrijdPlaats);
    ToonOpgeslagen(E_WedstrijdPlaats, w.Plaats);
}

void WedstrijdgegevensPagina::E_VerenigingsNaamExit() {
    TWedstrijd& w = *venster_.programma().Wedstrijd;
    w.Vereniging = TekstVan(E_VerenigingsNaam);
    ToonOpgeslagen(E_VerenigingsNaam, w.Vereniging);
}

void WedstrijdgegevensPagina::E_PoulenummerExit() {
    TWedstrijd& w = *venster_.programma().Wedstrijd;
    w.Poulenummer = TekstVan(E_Poulenummer);
    ToonOpgeslagen(E_Poulenummer, w.Poulenummer);
}

void WedstrijdgegevensPagina::ToonOpgeslagen(QLineEdit* veld, const std::string& opgeslagen) {
    // A character the meet file cannot hold was stored as "?"; the field
    // shows what was kept, not what was typed.
    const QString tekst = Q(opgeslagen);
    // Setting equal text would still move the cursor and drop the undo history of the edit, so the
    // field is touched only when the two differ.
    if (veld->text() != tekst) {
        veld->setText(tekst);
    }
}

// Stores the date only after DatumVeldGoed accepts it; on a refusal the meet keeps its earlier
// date. The last day is handled in the same way.
void WedstrijdgegevensPagina::E_WedstrijdDatumExit() {
    if (DatumVeldGoed(E_WedstrijdDatum)) {
        venster_.programma().Wedstrijd->Datum = TekstVan(E_WedstrijdDatum);
    }
}

void WedstrijdgegevensPagina::E_WedstrijdDatumTotExit() {
    if (DatumVeldGoed(E_WedstrijdDatumTot)) {
        venster_.programma().Wedstrijd->DatumTot = TekstVan(E_WedstrijdDatumTot);
    }
}

// Accepts a text only when ControleerDatum returns 1, the form is Datum4 and neither day nor month
// is 0. A refused text is reported and cleared and the field gets the focus back, while the stored
// date stays as it was.
bool WedstrijdgegevensPagina::DatumVeldGoed(QLineEdit* veld) {
    Programma& p = venster_.programma();
    const std::string tekst = TekstVan(veld);
    const int uitkomst = ControleerDatum(tekst, std::nullopt, &p.gebruiker());
    // This comes before the test of the form, which an empty text would have to pass as well;
    // leaving an empty field that the check accepts therefore gives no message.
    if (uitkomst == 1 && tekst.empty()) {
        return false; // an emptied field keeps the stored date
    }
    // Day and month are read only when the text has the full form, because the && below stops at
    // volledig.
    const bool volledig = DatumKlasse(tekst) == DatumVorm::Datum4;
    // Day 0 or month 0 (00-00-0000) has the form of a date but names no day.
    const bool bestaat = uitkomst != 2 && !(volledig && (Dag(tekst) == 0 || Maand(tekst) == 0));
    if (uitkomst == 1 && volledig && bestaat) {
        return true;
    }
    // Result 2 or a zero day or month gives the message about a date that does not exist; the
    // other refusals are reported as an invalid date.
    p.gebruiker().meld(Soort::Informatie, !bestaat ? kGeenBestaandeDatum : kGeenGeldigeDatum);
    veld->clear();
    veld->setFocus();
    return false;
}

void WedstrijdgegevensPagina::RB_Wedstrijd_outdoorClick() {
    Programma& p = venster_.programma();
    p.Wedstrijd->Locatie = 1;
    p.MarkeerGewijzigd();
}

void WedstrijdgegevensPagina::RB_Wedstrijd_indoorClick() {
    Programma& p = venster_.programma();
    p.Wedstrijd->Locatie = 0;
    p.MarkeerGewijzigd();
}

// Timing is stored as 1 for hand and 2 for ET, whereas wind uses 1 for yes and 0 for no. VulHome
// compares with the same 1 in both cases.
void WedstrijdgegevensPagina::RB_Wedstrijd_Tijd_HandClick() { ZetTijdwaarneming(1); }
void WedstrijdgegevensPagina::RB_Wedstrijd_Tijd_ETClick() { ZetTijdwaarneming(2); }
void WedstrijdgegevensPagina::RB_Wedstrijd_Wind_JaClick() { ZetWindmeting(1); }
void WedstrijdgegevensPagina::RB_Wedstrijd_Wind_NeeClick() { ZetWindmeting(0); }

// Sets the choice for the meet and, after a Ja, for the events already entered. With Nee the meet
// keeps the new value and the existing events are left alone. Without events there is nothing to
// ask.
void WedstrijdgegevensPagina::ZetTijdwaarneming(std::uint8_t waarde) {
    Programma& p = venster_.programma();
    // VulHome checks these buttons too; without this return, showing a meet with events could
    // bring up the question.
    if (p.PaginaGevuld != 1) {
        return;
    }
    p.Gewijzigd = 1;
    p.Wedstrijd->Tijdwaarneming = waarde;
    if (p.Wedstrijd->AantalOnderdelen() > 0 &&
        p.gebruiker().vraag(Soort::Bevestiging, kVraagTijd, Knoppen::JaNee) == Antwoord::Ja) {
        p.Wedstrijd->ZetTijdwaarneming(waarde);
    }
}

// Follows the same steps as ZetTijdwaarneming: store for the meet, then ask before passing the
// value on to existing events.
void WedstrijdgegevensPagina::ZetWindmeting(std::uint8_t waarde) {
    Programma& p = venster_.programma();
    if (p.PaginaGevuld != 1) {
        return;
    }
    p.Gewijzigd = 1;
    p.Wedstrijd->Windmeting = waarde;
    if (p.Wedstrijd->AantalOnderdelen() > 0 &&
        p.gebruiker().vraag(Soort::Bevestiging, kVraagWind, Knoppen::JaNee) == Antwoord::Ja) {
        p.Wedstrijd->ZetWindmeting(waarde);
    }
}

// Turns the meet into a competition in two steps, the choice in Form4 and a confirmation. Nothing
// is written to the meet before both are accepted. By then the radio button is already on Ja, so
// each refusal has to set it back.
void WedstrijdgegevensPagina::RB_WedstrijdType_Competitie_JaClick() {
    Programma& p = venster_.programma();
    if (p.PaginaGevuld != 1) {
        return;
    }
    if (venster_.Form4->exec() != QDialog::Accepted) {
        CompetitieTerugNaarNee();
        return;
    }
    if (p.gebruiker().vraag(Soort::Bevestiging, kVraagCompetitie, Knoppen::JaNee) != Antwoord::Ja) {
        CompetitieTerugNaarNee();
        return;
    }
    TWedstrijd& w = *p.Wedstrijd;
    w.WedstrijdType = 1;
    L_CompetitieKeuze->setText(venster_.Form4->ItemTekst());
    // The list counts from 0 and the meet from 1: the first row, index 0, is stored as 1. That
    // keeps 0 free for no competition, the value CompetitieTerugNaarNee stores.
    w.CompetitieKeuze = static_cast<std::uint8_t>(venster_.Form4->ItemIndex() + 1);
    w.Finales = 0;
    w.Finales2 = 0;
    w.Locatie = 1;
    // The program fills controls here, so the page counts as not filled for a moment. The change
    // is recorded explicitly further down and does not depend on the handlers.
    p.PaginaGevuld = 0;
    RB_Wedstrijd_outdoor->setChecked(true);
    E_Poulenummer->setText(Q(w.Poulenummer));
    p.PaginaGevuld = 1;
    ToonCompetitie(true);
    p.Gewijzigd = 1;
    // The step menu offers the teams from now on.
    venster_.CreateStartSubMenu(QStringLiteral("Wedstrijd"));
}

// Undoes a competition choice that was not completed. Checking Nee runs its click handler, which
// hides the competition controls and clears the name; with PaginaGevuld at 0 that handler neither
// sets Gewijzigd nor rebuilds the step menu.
void WedstrijdgegevensPagina::CompetitieTerugNaarNee() {
    Programma& p = venster_.programma();
    p.PaginaGevuld = 0;
    RB_WedstrijdType_Competitie_Nee->setChecked(true);
    p.PaginaGevuld = 1;
    p.Wedstrijd->WedstrijdType = 2;
    p.Wedstrijd->CompetitieKeuze = 0;
    L_LocatieWedstrijd->setVisible(true);
    P_Locatie->setVisible(true);
}

// The type and the visible controls are set in each case, also when the program checks the button.
// Only a choice by the user marks the meet as changed and rebuilds the step menu.
void WedstrijdgegevensPagina::RB_WedstrijdType_Competitie_NeeClick() {
    Programma& p = venster_.programma();
    p.Wedstrijd->WedstrijdType = 2;
    ToonCompetitie(false);
    L_CompetitieKeuze->clear();
    if (p.PaginaGevuld == 1) {
        p.Gewijzigd = 1;
        venster_.CreateStartSubMenu(QStringLiteral("Wedstrijd"));
    }
}

void WedstrijdgegevensPagina::SE_AantalSprintLanenChange() {
    Programma& p = venster_.programma();
    if (p.PaginaGevuld == 1) {
        p.Gewijzigd = 1;
        // The spin box is limited to 1 up to 99, so the value fits in the eight bits of the field.
        p.Wedstrijd->AantalSprintLanen = static_cast<std::uint8_t>(SE_AantalSprintLanen->value());
    }
}

void WedstrijdgegevensPagina::SE_AantalRondLanenChange() {
    Programma& p = venster_.programma();
    // The guard keeps setValue in VulHome from marking a freshly shown meet as changed.
    if (p.PaginaGevuld == 1) {
        p.Gewijzigd = 1;
        p.Wedstrijd->AantalRondLanen = static_cast<std::uint8_t>(SE_AantalRondLanen->value());
    }
}

void WedstrijdgegevensPagina::B_ControleerCompetitieClick() {
    // The dialog belongs to the teams page, so that page must exist before this button can be
    // used.
    venster_.TS_InvoerenPloegen->F_CompetitieControle->Toon();
}

} // namespace zul

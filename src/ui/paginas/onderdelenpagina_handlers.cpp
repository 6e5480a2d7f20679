// The events page: what the property controls store in the shown event.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "model/chronoloog.h"
#include "notation/prestatie.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/verlaatfilter.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/onderdelenpagina.h"

namespace zul {
namespace {

// Takes what the user enters on the property tabs and stores it in the event on show. VerbindTabs
// ties the controls to their handlers: most text and number fields are stored when the user leaves
// them, radio buttons and combos at once. The handlers here that act at once get their event from
// TeWijzigen, which gives none while PaginaGevuld is 0, so values the program sets itself are not
// stored back; the leaving handlers use GetoondOnderdeel. A refused entry is reported and leaves
// the event as it was. A new day or start time is followed by BouwChronoloog, because the schedule
// depends on both.
constexpr const char* kAanvangshoogteFout =
    "De aanvangshoogte moet in hele centimeters worden opgegeven, bijvoorbeeld 85 of 135.";
// Goes with a height that is stored all the same, so it is sent as information and not as an
// error.
constexpr const char* kAanvangshoogteVreemd =
    "De aanvangshoogte is waarschijnlijk verkeerd opgegeven, maar zal toch als correct behandeld "
    "worden. De aanvangshoogte moet in hele centimeters worden ingevoerd, bijvoorbeeld 85 of 135.";
constexpr const char* kVervolghoogteFout =
    "Zie helpfunctie voor invoermogelijkheden, enkele voorbeelden zijn: 120,130,+5 of "
    "120,125,130,+3 of +10";
// Shown when a count below 2 is entered for an event that already has 2 or more groups.
constexpr const char* kGroepenBlijven =
    "Een onderdeel dat in groepen is verdeeld, blijft in minstens 2 groepen; het aantal groepen "
    "is niet gewijzigd.";
constexpr const char* kLeegGeenGetal =
    "Vul het maximum aantal deelnemers per serie in als een geheel getal, 0 voor het aantal "
    "lanen.";
constexpr const char* kMaxPerSerieTeGroot =
    "Het maximum aantal deelnemers per serie moet tussen 0 en 255 liggen.";

std::string TekstVan(const QLineEdit* e) { return e->text().toStdString(); }

// A click handler of a radio button runs whenever it becomes checked, also
// when the program checks it.
template <typename F> void BijAan(QRadioButton* rb, QObject* ontvanger, F handler) {
    // The toggled signal comes for both buttons of a pair, for one with false and for the other
    // with true; the test lets just the newly chosen one act. It does not come when a button that
    // is already checked is checked again, so handlers may check each other's buttons without
    // going round in circles.
    QObject::connect(rb, &QRadioButton::toggled, ontvanger, [handler](bool aan) {
        if (aan) {
            handler();
        }
    });
}

} // namespace

// Must run after the controls exist, since both findChildren loops reach just the fields that are
// there at that moment.
void OnderdelenPagina::VerbindTabs() {
    Programma& p = venster_.programma();
    // Every edit and spin edit marks the meet changed while the user types.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // The trial performance is left out because it is never stored in the event. The edit
        // inside the category combo is left out because choosing a category changes nothing in the
        // meet.
        if (e != E_GewichtMateriaal && e != E_VoorbeeldPrestatie && e->parent() != C_Categorieen) {
            connect(e, &QLineEdit::textChanged, this, [&p] { p.MarkeerGewijzigd(); });
        }
    }
    for (QSpinBox* se : findChildren<QSpinBox*>()) {
        connect(se, &QSpinBox::valueChanged, this, [&p] { p.MarkeerGewijzigd(); });
    }
    BijVerlaten(E_Tijdstip, [this] { E_TijdstipExit(); });
    BijVerlaten(E_NederlandsRecord, [this] { E_NederlandsRecordExit(); });
    BijVerlaten(SE_DagOnderdeel, [this] { SE_DagOnderdeelExit(); });
    // The number of groups is handled at the change itself and not on leaving, so the button for
    // extra start times appears as soon as there are two groups.
    connect(SP_GroepAB, &QSpinBox::valueChanged, this, [this] { SP_GroepABChange(); });
    BijAan(RB_FinaleOnderdeel_Ja, this, [this] { RB_FinaleOnderdeel_JaClick(); });
    BijAan(RB_FinaleOnderdeel_Nee, this, [this] { RB_FinaleOnderdeel_NeeClick(); });
    connect(CB_Typeseries, &QComboBox::currentIndexChanged, this,
            [this] { CB_TypeseriesChange(); });
    connect(B_ExtraTijdstippen, &QPushButton::clicked, this, [this] { B_ExtraTijdstippenClick(); });

    BijVerlaten(E_Aanvangshoogte, [this] { E_AanvangshoogteExit(); });
    BijVerlaten(E_Vervolghoogte, [this] { E_VervolghoogteExit(); });
    BijVerlaten(SE_AantalPogingenPerhoogte, [this] { SE_AantalPogingenPerhoogteExit(); });
    BijVerlaten(E_Locatie, [this] { E_LocatieExit(); });
    BijVerlaten(E_KwalificatieEis, [this] { E_KwalificatieEisExit(); });
    BijVerlaten(E_GewichtMateriaal, [this] { E_GewichtMateriaalExit(); });
    BijVerlaten(SE_AantalPogingen, [this] { SE_AantalPogingenExit(); });
    BijVerlaten(SE_AantalPogingenFinale, [this] { SE_AantalPogingenFinaleExit(); });
    BijVerlaten(SE_AantalAtletenInFinale, [this] { SE_AantalAtletenInFinaleExit(); });
    BijAan(RB_Volledig, this, [this] { RB_VolledigClick(); });
    BijAan(RB_Standaard, this, [this] { RB_StandaardClick(); });
    BijAan(RB_WindJa, this, [this] { RB_WindJaClick(); });
    BijAan(RB_WindNee, this, [this] { RB_WindNeeClick(); });

    BijVerlaten(E_HordenHoogte, [this] { E_HordenHoogteExit(); });
    BijVerlaten(E_MaxAantalDeelnemersSerie, [this] { E_MaxAantalDeelnemersSerieExit(); });
    connect(CB_OvergangsregelsLoop, &QComboBox::currentIndexChanged, this,
            [this] { CB_OvergangsregelsLoopChange(); });
    connect(CB_BaanKeuze_Loop, &QComboBox::currentIndexChanged, this,
            [this] { CB_BaanKeuze_LoopChange(); });
    BijAan(RB_WindLopenJa, this, [this] { RB_WindLopenJaClick(); });
    BijAan(RB_WindLopenNee, this, [this] { RB_WindLopenNeeClick(); });
    BijAan(RB_Baan1Ja, this, [this] { RB_Baan1JaClick(); });
    BijAan(RB_Baan1Nee, this, [this] { RB_Baan1NeeClick(); });
    BijAan(RB_Baan2Ja, this, [this] { RB_Baan2JaClick(); });
    BijAan(RB_Baan2Nee, this, [this] { RB_Baan2NeeClick(); });
    BijAan(RB_ET, this, [this] { RB_ETClick(); });
    BijAan(RB_Hand, this, [this] { RB_HandClick(); });

    BijVerlaten(E_Formule, [this] { E_FormuleExit(); });
    // Minimum and maximum have a handler for each change of the text as well as the leaving
    // handler they share with the other points fields below.
    connect(E_PuntenMin, &QLineEdit::textChanged, this, [this] { E_PuntenMinChange(); });
    connect(E_PuntenMax, &QLineEdit::textChanged, this, [this] { E_PuntenMaxChange(); });
    for (QLineEdit* e :
         {E_PuntenMin, E_PuntenMax, E_AtleetVan, E_PuntenVan, E_AtleetTot, E_PuntenTot, E_Atleet1,
          E_Punten1, E_Atleet2, E_Punten2, E_Atleet3, E_Punten3}) {
        // The field is captured by value, since the loop variable is gone by the time the handler
        // runs.
        BijVerlaten(e, [this, e] { E_PuntenVeldExit(e); });
    }
    // These four are the fields that refresh the formula check, so it follows the typing instead
    // of waiting until the field is left.
    for (QLineEdit* e : {E_Formule, E_VoorbeeldPrestatie, E_PuntenMin, E_PuntenMax}) {
        connect(e, &QLineEdit::textChanged, this, [this] { ToonFormuleControle(); });
    }
    BijVerlaten(SE_tellend_aantal_deelnemers, [this] { SE_tellend_aantal_deelnemersExit(); });
    BijVerlaten(SE_Max_Aantal_Deelnemers, [this] { SE_Max_Aantal_DeelnemersExit(); });
    // Stored at each change: typing 12 over a selected number stores 1 first and then 12.
    connect(SE_EstafetteAantalPerPloeg, &QSpinBox::valueChanged, this,
            [this] { SE_EstafetteAantalPerPloegChange(); });
    for (RondeTab* tab : {&KwartFinale, &HalveFinale, &BLoop, &Finale}) {
        VerbindRondeTab(*tab);
    }
}

// Start times and heights.

void OnderdelenPagina::ToonBewaardTijdstip(QLineEdit* veld, const TOnderdeel& o) {
    // An emptied time field keeps the time; it says so by showing it.
    const std::string tijd = o.Tijdstippen.empty() ? std::string() : o.Tijdstippen.front().str();
    Programma& p = venster_.programma();
    const auto gevuld = p.PaginaGevuld;
    // With the flag at 0 the text set below counts as the program's own and not as an edit by the
    // user. The old value is put back afterwards, so the method also works while the page is still
    // being filled.
    p.PaginaGevuld = 0;
    // A stored "-1" is shown as an empty field, not as a time.
    veld->setText(tijd == "-1" ? QString() : Q(tijd));
    p.PaginaGevuld = gevuld;
}

// On a wrong time it reports the error and puts the user back in the field with the text selected,
// ready to be typed over. The caller must then leave without storing.
bool OnderdelenPagina::TijdstipGoed(QLineEdit* veld) {
    if (ControleerTijdstip(TekstVan(veld))) {
        return true;
    }
    venster_.programma().gebruiker().meld(Soort::Fout, kTijdstipOnjuist);
    veld->setFocus();
    veld->selectAll();
    return false;
}

void OnderdelenPagina::E_TijdstipExit() {
    TOnderdeel* o = GetoondOnderdeel();
    if (o == nullptr) {
        return;
    }
    // An empty field is dealt with before the check, so clearing it never leads to an error
    // message; the stored time simply comes back.
    if (E_Tijdstip->text().isEmpty()) {
        ToonBewaardTijdstip(E_Tijdstip, *o);
        return;
    }
    if (!TijdstipGoed(E_Tijdstip)) {
        return;
    }
    // The list may still be empty; front() below needs an element, so an empty one is added first.
    if (o->Tijdstippen.empty()) {
        o->Tijdstippen.emplace_back("");
    }
    // The first entry is the start of the event itself; the times of the second and later groups
    // are left alone.
    o->Tijdstippen.front() = TekstVan(E_Tijdstip);
    // Comes after the new time is stored, as the schedule is built from the events.
    BouwChronoloog(venster_.programma());
}

void OnderdelenPagina::E_NederlandsRecordExit() {
    if (TOnderdeel* o = GetoondOnderdeel()) {
        o->NederlandsRecord = TekstVan(E_NederlandsRecord);
    }
}

void OnderdelenPagina::SE_DagOnderdeelExit() {
    if (TOnderdeel* o = GetoondOnderdeel()) {
        // The spin box runs from 1 to 99, so the cast to a byte loses nothing.
        o->Dag = static_cast<std::uint8_t>(SE_DagOnderdeel->value());
        // The schedule is ordered by day before time.
        BouwChronoloog(venster_.programma());
    }
}

// Stores 2 or more groups and offers the extra start times. A lower number is never stored: for an
// event with 3 groups, entering 1 gives the message and the field returns to 3. For an event
// without groups, entering 1 changes nothing.
void OnderdelenPagina::SP_GroepABChange() {
    Programma& p = venster_.programma();
    TOnderdeel* o = TeWijzigen();
    if (o == nullptr) {
        return;
    }
    if (SP_GroepAB->value() >= 2) {
        o->AantalGroepen = SP_GroepAB->value();
        B_ExtraTijdstippen->show();
        return;
    }
    // Fewer than two groups is not stored; the field must not pretend it was.
    if (o->AantalGroepen >= 2) {
        p.gebruiker().meld(Soort::Informatie, kGroepenBlijven);
        // Setting the field back makes this handler run again; with the flag at 0, TeWijzigen
        // gives no event and that second run stops at once. The flag can go straight back to 1
        // afterwards, because the handler gets this far just on a filled page.
        p.PaginaGevuld = 0;
        SP_GroepAB->setValue(o->AantalGroepen);
        p.PaginaGevuld = 1;
    }
}

// Refuses text that is not a whole number, but merely remarks on an unlikely height. So 45 and 650
// are stored with a message, while 50 and 600 are stored without one. The event keeps the text as
// typed; the number serves for the checks.
void OnderdelenPagina::E_AanvangshoogteExit() {
    TOnderdeel* o = GetoondOnderdeel();
    if (o == nullptr) {
        return;
    }
    Gebruiker& gebruiker = venster_.programma().gebruiker();
    const std::optional<long long> hoogte = LeesGeheelGetal(TekstVan(E_Aanvangshoogte));
    if (!hoogte) {
        gebruiker.meld(Soort::Fout, kAanvangshoogteFout);
        E_Aanvangshoogte->setFocus();
        E_Aanvangshoogte->selectAll();
        return;
    }
    o->Aanvangshoogte = TekstVan(E_Aanvangshoogte);
    if (*hoogte > 600 || *hoogte < 50) {
        gebruiker.meld(Soort::Informatie, kAanvangshoogteVreemd);
    }
}

void OnderdelenPagina::E_VervolghoogteExit() {
    TOnderdeel* o = GetoondOnderdeel();
    if (o == nullptr) {
        return;
    }
    // The whole row of heights is checked before anything is stored; one that is refused leaves
    // the earlier heights in the event.
    if (!ControleerHoogten(TekstVan(E_Vervolghoogte))) {
        venster_.programma().gebruiker().meld(Soort::Fout, kVervolghoogteFout);
        E_Vervolghoogte->setFocus();
        return;
    }
    o->Vervolghoogten = TekstVan(E_Vervolghoogte);
}

void OnderdelenPagina::SE_AantalPogingenPerhoogteExit() {
    if (TOnderdeel* o = GetoondOnderdeel()) {
        o->AantalPogingenPerHoogte = static_cast<std::uint8_t>(SE_AantalPogingenPerhoogte->value());
    }
}

// "Technisch".

void OnderdelenPagina::E_LocatieExit() {
    if (TOnderdeel* o = GetoondOnderdeel()) {
        o->Locatie = TekstVan(E_Locatie);
    }
}

void OnderdelenPagina::E_KwalificatieEisExit() {
    TOnderdeel* o = GetoondOnderdeel();
    if (o == nullptr) {
        return;
    }
    // What counts as valid depends on the quantity the event is measured in, so the same text can
    // be right for one event and wrong for another.
    if (!ControleerWaarde(TekstVan(E_KwalificatieEis), o->Prestatiegrootheid)) {
        venster_.programma().gebruiker().meld(Soort::Fout, kMeldingOngeldigePrestatie);
        E_KwalificatieEis->setFocus();
        return;
    }
    o->KwalificatieEis = TekstVan(E_KwalificatieEis);
}

void OnderdelenPagina::E_GewichtMateriaalExit() {
    if (TOnderdeel* o = GetoondOnderdeel()) {
        o->GewichtMateriaal = TekstVan(E_GewichtMateriaal);
    }
}

void OnderdelenPagina::SE_AantalPogingenExit() {
    if (TOnderdeel* o = GetoondOnderdeel()) {
        o->AantalPogingen = static_cast<std::uint8_t>(SE_AantalPogingen->value());
    }
}

void OnderdelenPagina::SE_AantalPogingenFinaleExit() {
    if (TOnderdeel* o = GetoondOnderdeel()) {
        o->AantalPogingenFinale = static_cast<std::uint8_t>(SE_AantalPogingenFinale->value());
    }
}

void OnderdelenPagina::SE_AantalAtletenInFinaleExit() {
    if (TOnderdeel* o = GetoondOnderdeel()) {
        o->AantalAtletenInFinale = static_cast<std::uint8_t>(SE_AantalAtletenInFinale->value());
    }
}

// These radio handlers take the event from TeWijzigen because the buttons also become checked when
// the page shows an event; storing then would write back what was just read. UitslagenType is 2
// for full entry and 1 for the standard one.
void OnderdelenPagina::RB_VolledigClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->UitslagenType = 2;
    }
}

void OnderdelenPagina::RB_StandaardClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->UitslagenType = 1;
    }
}

// Writes the same field as the wind buttons on the "Loop" tab.
void OnderdelenPagina::RB_WindJaClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->Windmeting = 1;
    }
}

void OnderdelenPagina::RB_WindNeeClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->Windmeting = 0;
    }
}

// "Loop".

void OnderdelenPagina::E_HordenHoogteExit() {
    if (TOnderdeel* o = GetoondOnderdeel()) {
        o->HordenHoogte = TekstVan(E_HordenHoogte);
    }
}

// Stores a whole number from 0 to 255 and reports anything else. Whatever the outcome, the field
// is then rewritten from the event: with 8 stored, typing 300 gives the message and shows 8 again,
// and typing 012 shows the plain number.
void OnderdelenPagina::E_MaxAantalDeelnemersSerieExit() {
    TOnderdeel* o = GetoondOnderdeel();
    if (o == nullptr) {
        return;
    }
    const std::optional<long long> aantal = LeesGeheelGetal(TekstVan(E_MaxAantalDeelnemersSerie));
    Gebruiker& gebruiker = venster_.programma().gebruiker();
    if (!aantal) {
        const std::string tekst = TekstVan(E_MaxAantalDeelnemersSerie);
        gebruiker.meld(Soort::Fout, tekst.empty() ? std::string(kLeegGeenGetal)
                                                  : "'" + tekst + "' is geen geldig geheel getal.");
    } else if (*aantal < 0 || *aantal > 255) {
        // The count is a byte in the meet file; a larger one would wrap.
        gebruiker.meld(Soort::Fout, kMaxPerSerieTeGroot);
    } else {
        // The range test above keeps this cast exact. Without it 256 would become 0, which stands
        // for the number of lanes.
        o->MaxAantalDPS = static_cast<std::uint8_t>(*aantal);
    }
    // The field shows what is kept.
    const auto gevuld = venster_.programma().PaginaGevuld;
    venster_.programma().PaginaGevuld = 0;
    E_MaxAantalDeelnemersSerie->setText(QString::number(o->MaxAantalDPS));
    venster_.programma().PaginaGevuld = gevuld;
}

void OnderdelenPagina::CB_OvergangsregelsLoopChange() {
    TOnderdeel* o = TeWijzigen();
    // The position in the list is the stored value, for instance 2 for "2 per serie +
    // tijdsnelsten". A combo without a choice has position -1, which would become 255 in a byte.
    if (o != nullptr && CB_OvergangsregelsLoop->currentIndex() >= 0) {
        o->OvergangsRegels = static_cast<std::uint8_t>(CB_OvergangsregelsLoop->currentIndex());
    }
}

void OnderdelenPagina::CB_BaanKeuze_LoopChange() {
    if (TOnderdeel* o = TeWijzigen()) {
        // Goes by the text and not by the position; BaanKeuzeVanTekst gives 0 for a text it does
        // not know.
        o->BaanKeuze = BaanKeuzeVanTekst(CB_BaanKeuze_Loop->currentText());
    }
}

void OnderdelenPagina::RB_WindLopenJaClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->Windmeting = 1;
    }
}

void OnderdelenPagina::RB_WindLopenNeeClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->Windmeting = 0;
    }
}

void OnderdelenPagina::RB_Baan1JaClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->Baan1Gebruiken = 1;
        // Lane 1 is used only together with lane 2. Checking this button runs RB_Baan2JaClick,
        // which stores lane 2; if it was checked already, nothing more happens.
        RB_Baan2Ja->setChecked(true);
    }
}

void OnderdelenPagina::RB_Baan1NeeClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->Baan1Gebruiken = 0;
    }
}

void OnderdelenPagina::RB_Baan2JaClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->Baan2Gebruiken = 1;
    }
}

void OnderdelenPagina::RB_Baan2NeeClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->Baan2Gebruiken = 0;
        // The other side of the same rule: without lane 2 there is no lane 1. Checking the button
        // stores that through RB_Baan1NeeClick.
        RB_Baan1Nee->setChecked(true);
    }
}

// Timing goes through a method of the event and not straight into a field: 2 is electronic, 1 is
// by hand.
void OnderdelenPagina::RB_ETClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->ZetTijdwaarneming(2);
    }
}

void OnderdelenPagina::RB_HandClick() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->ZetTijdwaarneming(1);
    }
}

// "Competitie" and "Estafette".

void OnderdelenPagina::SE_tellend_aantal_deelnemersExit() {
    const Programma& p = venster_.programma();
    // The shown event is asked for just to know that there is one; the counts go to the current
    // event below, which differs from it when a part of a combined event is shown.
    if (GetoondOnderdeel() == nullptr) {
        return;
    }
    // Counts of a combined event's part belong to the combined event.
    p.Onderdeel()->TellendAantalDeelnemers =
        static_cast<std::uint8_t>(SE_tellend_aantal_deelnemers->value());
}

void OnderdelenPagina::SE_Max_Aantal_DeelnemersExit() {
    const Programma& p = venster_.programma();
    if (GetoondOnderdeel() == nullptr) {
        return;
    }
    // As with the counting athletes, the number goes to the combined event as a whole and not to
    // the part on show.
    p.Onderdeel()->MaxAantalDeelnemers =
        static_cast<std::uint8_t>(SE_Max_Aantal_Deelnemers->value());
}

void OnderdelenPagina::SE_EstafetteAantalPerPloegChange() {
    if (TOnderdeel* o = TeWijzigen()) {
        o->EstafetteAantalPerPloeg = static_cast<std::uint8_t>(SE_EstafetteAantalPerPloeg->value());
    }
}

} // namespace zul

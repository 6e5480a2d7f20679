// The controls of the meet data page and their places.
#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"
#include "ui/gedeeld/keuzegroep.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"

namespace zul {
// Creates each control before anything is placed or connected. The texts set here also matter to
// MaakLayout, which measures some labels to line up the columns.
void WedstrijdgegevensPagina::MaakControls() {
    L_NaamWedstrijd = Maak<QLabel>(this, "L_NaamWedstrijd", QStringLiteral("Wedstrijd naam"));
    E_NaamWedstrijd =
        MaakEdit(this, "E_NaamWedstrijd", 30, QStringLiteral("Voer de naam van de wedstrijd in."));
    L_WedstrijdDatum = Maak<QLabel>(this, "L_WedstrijdDatum", QStringLiteral("Wedstrijd datum"));
    // The 10 is exactly the length of dd-mm-jjjj; DatumVeldGoed accepts only a date written in
    // full.
    E_WedstrijdDatum = MaakEdit(this, "E_WedstrijdDatum", 10,
                                QStringLiteral("Voer de datum van de eerste wedstrijddag in als: "
                                               "dd-mm-jjjj, bv 16-06-2002"));
    L_WedstrijdDatumTot = Maak<QLabel>(this, "L_WedstrijdDatumTot", QStringLiteral("t/m"));
    E_WedstrijdDatumTot = MaakEdit(this, "E_WedstrijdDatumTot", 10,
                                   QStringLiteral("Voer de datum van de laatste wedstrijddag in "
                                                  "als: dd-mm-jjjj, bv 16-06-2002"));
    for (QLineEdit* e : {E_WedstrijdDatum, E_WedstrijdDatumTot}) {
        // The pattern shows while the field is empty, so it is back in view after DatumVeldGoed
        // has cleared a refused date.
        e->setPlaceholderText(QStringLiteral("dd-mm-jjjj"));
    }
    L_WedstrijdPlaats = Maak<QLabel>(this, "L_WedstrijdPlaats", QStringLiteral("Wedstrijd plaats"));
    E_WedstrijdPlaats =
        MaakEdit(this, "E_WedstrijdPlaats", 30,
                 QStringLiteral("Voer de plaatsnaam in waar de wedstrijd georganiseerd wordt."));
    L_VerenigingsNaam = Maak<QLabel>(this, "L_VerenigingsNaam", QStringLiteral("Verenigingsnaam"));
    E_VerenigingsNaam = MaakEdit(this, "E_VerenigingsNaam", 25,
                                 QStringLiteral("Voer de naam in van de organiserende vereniging"));
    L_Poulenummer = Maak<QLabel>(this, "L_Poulenummer", QStringLiteral("Poulenummer(s)"));
    // The edit sits inside its own frame, so ToonCompetitie hides or shows it by switching the
    // frame.
    P_Poulenummer = Maak<QFrame>(this, "P_Poulenummer");
    E_Poulenummer = MaakEdit(P_Poulenummer, "E_Poulenummer", 25, QString());

    L_LocatieWedstrijd = Maak<QLabel>(this, "L_LocatieWedstrijd", QStringLiteral("Locatie"));
    // All radio buttons start with the page as parent. Qt treats radio buttons under one parent as
    // a single exclusive group, so the pairs must be kept apart; otherwise choosing Hand would
    // switch Outdoor off. Each pair is therefore handed to its own MaakKeuzePaneel call.
    RB_Wedstrijd_outdoor =
        Maak<QRadioButton>(this, "RB_Wedstrijd_outdoor", QStringLiteral("Outdoor"));
    RB_Wedstrijd_indoor = Maak<QRadioButton>(this, "RB_Wedstrijd_indoor", QStringLiteral("Indoor"));
    P_Locatie =
        MaakKeuzePaneel(this, "P_Locatie", RB_Wedstrijd_outdoor, RB_Wedstrijd_indoor,
                        QStringLiteral("Geef aan of de wedstrijd een indoor (binnen) of een "
                                       "outdoor (buiten) wedstrijd is"));
    L_Tijdwaarneming = Maak<QLabel>(this, "L_Tijdwaarneming", QStringLiteral("Tijdwaarneming"));
    // The first button of this pair stands for the stored value 1, the second for 2.
    RB_Wedstrijd_Tijd_Hand =
        Maak<QRadioButton>(this, "RB_Wedstrijd_Tijd_Hand", QStringLiteral("Hand"));
    RB_Wedstrijd_Tijd_ET = Maak<QRadioButton>(this, "RB_Wedstrijd_Tijd_ET", QStringLiteral("ET"));
    P_Tijdwaarneming = MaakKeuzePaneel(
        this, "P_Tijdwaarneming", RB_Wedstrijd_Tijd_Hand, RB_Wedstrijd_Tijd_ET,
        QStringLiteral("Geef aan of er elektronische tijdwaarneming aanwezig is voor de "
                       "looponderdelen, dit kan per onderdeel nog gewijzigd worden."));
    L_Windmeting = Maak<QLabel>(this, "L_Windmeting", QStringLiteral("Windmeting"));
    // Here the second button stands for 0, unlike the timing pair above.
    RB_Wedstrijd_Wind_Ja = Maak<QRadioButton>(this, "RB_Wedstrijd_Wind_Ja", QStringLiteral("Ja"));
    RB_Wedstrijd_Wind_Nee =
        Maak<QRadioButton>(this, "RB_Wedstrijd_Wind_Nee", QStringLiteral("Nee"));
    P_Windmeting =
        MaakKeuzePaneel(this, "P_Windmeting", RB_Wedstrijd_Wind_Ja, RB_Wedstrijd_Wind_Nee,
                        QStringLiteral("Geef aan of er windmeting aanwezig is. Dit kan per "
                                       "onderdeel nog gewijzigd worden."));
    L_Competitie = Maak<QLabel>(this, "L_Competitie", QStringLiteral("Competitie"));
    // Ja is stored as WedstrijdType 1 and Nee as 2. Checking Ja by hand opens the competition
    // dialog, so the button alone does not settle the type.
    RB_WedstrijdType_Competitie_Ja =
        Maak<QRadioButton>(this, "RB_WedstrijdType_Competitie_Ja", QStringLiteral("Ja"));
    RB_WedstrijdType_Competitie_Nee =
        Maak<QRadioButton>(this, "RB_WedstrijdType_Competitie_Nee", QStringLiteral("Nee"));
    P_Competitie = MaakKeuzePaneel(
        this, "P_Competitie", RB_WedstrijdType_Competitie_Ja, RB_WedstrijdType_Competitie_Nee,
        QStringLiteral("Klik op ja als de wedstrijd een eigen of een ORVA competitie is, voor alle "
                       "overige wedstrijden klik op nee"));
    // Starts without text; VulHome and the choice of a competition put the name in, and checking
    // Nee empties it.
    L_CompetitieKeuze = Maak<QLabel>(this, "L_CompetitieKeuze");
    B_ControleerCompetitie =
        Maak<QPushButton>(this, "B_ControleerCompetitie", QStringLiteral("Controleer Competitie"));
    ZetHint(
        B_ControleerCompetitie,
        QStringLiteral("Controleer de competitie op fouten zodra er deelnemers zijn ingevoerd."));

    L_AantalSprintLanen =
        Maak<QLabel>(this, "L_AantalSprintLanen", QStringLiteral("Aantal sprintlanen"));
    SE_AantalSprintLanen = Maak<QSpinBox>(this, "SE_AantalSprintLanen");
    ZetHint(SE_AantalSprintLanen, QStringLiteral("Vul het aantal sprintlanen (t/m 110m horden) in "
                                                 "dat beschikbaar is."));
    L_AantalRondLanen = Maak<QLabel>(this, "L_AantalRondLanen", QStringLiteral("Aantal rondlanen"));
    SE_AantalRondLanen = Maak<QSpinBox>(this, "SE_AantalRondLanen");
    ZetHint(SE_AantalRondLanen,
            QStringLiteral("Vul het aantal rondlanen (vanaf 150m) in dat beschikbaar is."));
    for (QSpinBox* se : {SE_AantalSprintLanen, SE_AantalRondLanen}) {
        // A new spin box stands at 0, so raising the minimum moves it to 1 and fires valueChanged.
        // No handler is connected yet at this point, so the meet is not touched. A maximum above
        // 255 would no longer fit the field in which the handlers store the count.
        se->setRange(1, 99);
    }
}

// Arranges the controls in three grids stacked under each other: text fields, choices and lanes.
// It must run after MaakControls, because it adds existing widgets and reads their size hints.
void WedstrijdgegevensPagina::MaakLayout() {
    // Fields as wide as what they hold; a date needs no more than ten
    // characters.
    const int teken = fontMetrics().horizontalAdvance(QLatin1Char('m'));
    for (QLineEdit* e : {E_NaamWedstrijd, E_WedstrijdPlaats, E_VerenigingsNaam, E_Poulenummer}) {
        // The letter m is among the widest, so 26 of them leave room for more than 26 ordinary
        // characters.
        e->setFixedWidth(teken * 26);
    }
    for (QLineEdit* e : {E_WedstrijdDatum, E_WedstrijdDatumTot}) {
        // The sample has one digit more than a real date, with 16 pixels on top: if it measures 77
        // pixels, the field becomes 93 wide.
        e->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 16);
    }
    auto* pool = new QHBoxLayout(P_Poulenummer);
    // Without margins the edit inside the frame lines up with the edits above it, which sit
    // directly in the grid.
    pool->setContentsMargins(0, 0, 0, 0);
    pool->addWidget(E_Poulenummer);

    // The two dates get a row of their own, because together they fill one row of the grid below.
    auto* datums = new QHBoxLayout;
    datums->addWidget(E_WedstrijdDatum);
    datums->addSpacing(6);
    datums->addWidget(L_WedstrijdDatumTot);
    datums->addSpacing(6);
    datums->addWidget(E_WedstrijdDatumTot);
    datums->addStretch();

    auto* velden = new QGridLayout;
    // The empty last column takes up the spare width, so labels and fields stay together on the
    // left when the window grows.
    velden->setColumnStretch(2, 1);
    velden->addWidget(L_NaamWedstrijd, 0, 0);
    velden->addWidget(E_NaamWedstrijd, 0, 1);
    velden->addWidget(L_WedstrijdDatum, 1, 0);
    // Spans columns 1 and 2, so the pair of dates can run past the width of the name fields.
    velden->addLayout(datums, 1, 1, 1, 2);
    velden->addWidget(L_WedstrijdPlaats, 2, 0);
    velden->addWidget(E_WedstrijdPlaats, 2, 1);
    velden->addWidget(L_VerenigingsNaam, 3, 0);
    velden->addWidget(E_VerenigingsNaam, 3, 1);
    // For a meet that is not a competition both widgets in this row are hidden, and the grid then
    // gives the row no height.
    velden->addWidget(L_Poulenummer, 4, 0);
    velden->addWidget(P_Poulenummer, 4, 1);

    auto* keuzes = new QGridLayout;
    keuzes->setColumnStretch(3, 1);
    // Keeps column 1 at least twelve letters wide whichever panels are visible, so the competition
    // name in column 2 does not move closer when the location row is hidden.
    keuzes->setColumnMinimumWidth(1, teken * 12);
    // This row disappears for a competition, when ToonCompetitie hides both its widgets.
    keuzes->addWidget(L_LocatieWedstrijd, 0, 0);
    keuzes->addWidget(P_Locatie, 0, 1);
    keuzes->addWidget(L_Tijdwaarneming, 1, 0);
    keuzes->addWidget(P_Tijdwaarneming, 1, 1);
    keuzes->addWidget(L_Windmeting, 2, 0);
    keuzes->addWidget(P_Windmeting, 2, 1);
    keuzes->addWidget(L_Competitie, 3, 0);
    keuzes->addWidget(P_Competitie, 3, 1);
    keuzes->addWidget(L_CompetitieKeuze, 3, 2);
    // The alignment lets the button keep its own width instead of stretching over the two columns
    // it spans.
    keuzes->addWidget(B_ControleerCompetitie, 4, 1, 1, 2, Qt::AlignLeft);

    auto* lanen = new QGridLayout;
    lanen->setColumnStretch(2, 1);
    lanen->addWidget(L_AantalSprintLanen, 0, 0);
    lanen->addWidget(SE_AantalSprintLanen, 0, 1);
    lanen->addWidget(L_AantalRondLanen, 1, 0);
    lanen->addWidget(SE_AantalRondLanen, 1, 1);

    // The three blocks share the width of their first column.
    const int labels =
        std::max({L_VerenigingsNaam->sizeHint().width(), L_Tijdwaarneming->sizeHint().width(),
                  L_AantalSprintLanen->sizeHint().width()}) +
        8;
    for (QGridLayout* g : {velden, keuzes, lanen}) {
        // Separate grids do not share column widths, so each gets the same minimum. If the widest
        // of the three measured labels needs 110 pixels, all first columns become at least 118.
        // One label per block is measured; a longer text on another label would widen its own
        // block only and break the line.
        g->setColumnMinimumWidth(0, labels);
    }

    // Passing the page installs the layout on it, and the page then becomes the parent of the
    // widgets in the nested grids as well.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(velden);
    layout->addSpacing(12);
    layout->addLayout(keuzes);
    layout->addSpacing(12);
    layout->addLayout(lanen);
    // Takes the remaining height, so the three blocks stay at the top.
    layout->addStretch();
}

} // namespace zul

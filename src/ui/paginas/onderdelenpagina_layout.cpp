// The controls of the events page and their places.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"
#include "ui/gedeeld/keuzegroep.h"
#include "ui/gedeeld/vinklijst.h"
#include "ui/paginas/onderdelenpagina.h"

namespace zul {
namespace {

// Builds the widgets of the events page, gives them their names, hints and ranges, and puts them
// in place. MaakControls makes the column of choices first, then the tab widget, then the contents
// of each tab, and at the end adds the tabs in their fixed order. MaakLayout needs all of that to
// exist: it sets the widths and lays out the three columns of the page. The small helpers at the
// top give spin boxes, combos, radio pairs and rows one look. The texts of the lane-start rules
// also live here, with the two functions that turn a rule into its text and back.
const QStringList kOvergangsregels{
    QStringLiteral("alleen tijdsnelsten"), QStringLiteral("1 per serie + tijdsnelsten"),
    QStringLiteral("2 per serie + tijdsnelsten"), QStringLiteral("3 per serie + tijdsnelsten"),
    QStringLiteral("4 per serie + tijdsnelsten")};

// The position of a text is the number of its rule, from 0 to 3. Changing the order would give
// stored events another rule.
const QStringList kBaanKeuzes{QStringLiteral("Lopen in banen"), QStringLiteral("Starten in banen"),
                              QStringLiteral("Starten vanachter gebogen startlijn"),
                              QStringLiteral("Starten vanachter 2 startlijnen")};

// Each line ends with the finale, and a 1/4 finale appears only together with a 1/2 finale.
const QStringList kTypeSeries{QStringLiteral("series + finale"),
                              QStringLiteral("series + b-loop + finale"),
                              QStringLiteral("series + 1/2 finale + finale"),
                              QStringLiteral("series + 1/2 finale + b-loop + finale"),
                              QStringLiteral("series + 1/4 finale + 1/2 finale + finale"),
                              QStringLiteral("series + 1/4 finale + 1/2 finale + b-loop + finale")};

// Makes a spin box that cannot hold a value outside its range, which the handlers count on when
// they put the number in a byte. A new spin box stands at 0, so a range starting at 1 moves it to
// 1 right here.
QSpinBox* MaakSpin(QWidget* ouder, const char* naam, int van, int tot, const QString& hint) {
    auto* se = Maak<QSpinBox>(ouder, naam);
    se->setRange(van, tot);
    // Room for four digits in the current font, with 40 pixels for the frame and the arrows.
    se->setFixedWidth(se->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 40);
    ZetHint(se, hint);
    return se;
}

// Adding items to an empty combo makes the first one current, so a new combo stands at position 0
// and not at "no choice".
QComboBox* MaakKeuze(QWidget* ouder, const char* naam, const QStringList& items,
                     const QString& hint) {
    auto* cb = Maak<QComboBox>(ouder, naam);
    cb->addItems(items);
    // The combo is as wide as its longest text, so no choice is cut off; MaakLayout makes an
    // exception for CB_Typeseries.
    cb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ZetHint(cb, hint);
    return cb;
}

QLabel* Label(QWidget* ouder, const char* naam, const QString& tekst) {
    return Maak<QLabel>(ouder, naam, tekst);
}

// A pair of radio buttons "Ja" / "Nee" (or other captions) in a panel.
QFrame* Paar(QWidget* ouder, const char* paneel, QRadioButton*& ja, const char* jaNaam,
             const QString& jaTekst, QRadioButton*& nee, const char* neeNaam,
             const QString& neeTekst, const QString& hint) {
    // The buttons come back through the reference parameters, so the page's own fields point to
    // them after the call.
    ja = Maak<QRadioButton>(ouder, jaNaam, jaTekst);
    nee = Maak<QRadioButton>(ouder, neeNaam, neeTekst);
    // The panel has to become the parent of both buttons: it keeps this pair apart from the other
    // pairs on the tab, and MaakRondeTab finds the panel again through parentWidget().
    return MaakKeuzePaneel(ouder, paneel, ja, nee, hint);
}

// A tab page of label / control rows, top-left, that grows no further.
QGridLayout* Rijen(QWidget* tab) {
    // The grid sits in an outer column with a stretch below it, so spare height goes under the
    // rows instead of between them.
    auto* buiten = new QVBoxLayout(tab);
    auto* g = new QGridLayout;
    // Column 3 takes the spare width. Labels stand in column 0 and controls from column 1 on, so a
    // control with span 3 reaches into that free space.
    g->setColumnStretch(3, 1);
    g->setHorizontalSpacing(10);
    buiten->addLayout(g);
    buiten->addStretch();
    return g;
}

void Rij(QGridLayout* g, QWidget* label, QWidget* control, int span = 1) {
    // The row is read once, before anything is added, because adding the label already raises the
    // row count and the control would land one row lower. An empty QGridLayout reports one row, so
    // the first pair comes in row 1 and row 0 stays free; MaakAlgemeen puts the name of the event
    // there.
    const int r = g->rowCount();
    g->addWidget(label, r, 0);
    // Left alignment keeps the control at its own width; without it the control would be stretched
    // over its cells.
    g->addWidget(control, r, 1, 1, span, Qt::AlignLeft);
}

QString U8(const char* s) { return QString::fromUtf8(s); }

} // namespace

QString BaanKeuzeTekst(int baanKeuze) {
    // Both ends are checked, since the value comes in as a plain int: 2 gives "Starten vanachter
    // gebogen startlijn", while -1 and 4 give an empty text.
    return baanKeuze >= 0 && baanKeuze < kBaanKeuzes.size() ? kBaanKeuzes[baanKeuze] : QString();
}

std::uint8_t BaanKeuzeVanTekst(const QString& tekst) {
    // The search starts at 1 because 0 is the answer for the first text as well as for an unknown
    // one. "Starten in banen" gives 1; "Lopen in banen" matches nothing in the loop and ends at 0.
    for (int i = 1; i < kBaanKeuzes.size(); ++i) {
        // The comparison is exact, so the combos have to be filled from this same list.
        if (tekst == kBaanKeuzes[i]) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return 0;
}

// The order matters: the tab widget must exist before the tabs, which are made as its children,
// and the tabs must exist before the list below collects them.
void OnderdelenPagina::MaakControls() {
    MaakKeuzeKolom();
    PC_SelecteerOnderdelen = Maak<QTabWidget>(this, "PC_SelecteerOnderdelen");
    // With thirteen tabs the row can be wider than the window; the buttons let the user scroll to
    // the rest.
    PC_SelecteerOnderdelen->setUsesScrollButtons(true);
    MaakAlgemeen();
    MaakHoogte();
    MaakTechnisch();
    MaakLoop();
    MaakPuntentelling();
    MaakCompetitieEnEstafette();
    // The two name parts differ because the day and number-of-heats controls use a lower-case
    // form, while the other controls of the tab use the form with capitals. The title is used in
    // the hints; the caption of the tab comes from the list below.
    MaakRondeTab(KwartFinale, Ronde::KwartFinale, "KwartFinale", "kwartfinale",
                 QStringLiteral("1/4 finale"));
    MaakRondeTab(HalveFinale, Ronde::HalveFinale, "HalveFinale", "halvefinale",
                 QStringLiteral("1/2 finale"));
    MaakRondeTab(BLoop, Ronde::BLoop, "BLoop", "bloop", QStringLiteral("b-loop"));
    MaakRondeTab(Finale, Ronde::Finale, "Finale", "finale", QStringLiteral("finale"));
    // Shortcuts to the pages of the round tabs. They can be set only after MaakRondeTab has made
    // the pages; before that the pointers in the structs are null.
    TS_KwartFinale = KwartFinale.TS;
    TS_HalveFinale = HalveFinale.TS;
    TS_BLoop = BLoop.TS;
    TS_Finale = Finale.TS;
    MaakSamenvoegen();
    // An empty page, without controls of its own.
    TS_Debug = Maak<QWidget>(PC_SelecteerOnderdelen, "TS_Debug");
    // The tabs in the order the page has always shown them.
    const std::vector<std::pair<QWidget*, QString>> tabs{
        {TS_Algemeen, QStringLiteral("Algemeen")},
        {TS_Hoogte, QStringLiteral("Hoogte")},
        {TS_Technisch, QStringLiteral("Technisch")},
        {TS_Loop, QStringLiteral("Loop")},
        {TS_Puntentelling, QStringLiteral("Puntentelling")},
        {TS_Competitie, QStringLiteral("Competitie")},
        {TS_Estafette, QStringLiteral("Estafette")},
        {TS_KwartFinale, QStringLiteral("1/4 finale")},
        {TS_HalveFinale, QStringLiteral("1/2 finale")},
        {TS_BLoop, QStringLiteral("b-loop")},
        {TS_Finale, QStringLiteral("finale")},
        {TS_Samenvoegen, QStringLiteral("samenvoegen")},
        {TS_Debug, QStringLiteral("Test info")}};
    for (const auto& [tab, titel] : tabs) {
        // Being a child of the tab widget does not make a widget a tab; it becomes one here, with
        // its caption.
        PC_SelecteerOnderdelen->addTab(tab, titel);
    }
}

// Makes the controls for choosing an event. The category, the event list and the button for a new
// event are placed later by MaakLayout; the panel with the parts of a combined event gets its own
// layout right here.
void OnderdelenPagina::MaakKeuzeKolom() {
    L_Categorieen = Label(this, "L_Categorieen", QStringLiteral("Categorie:"));
    C_Categorieen = Maak<QComboBox>(this, "C_Categorieen");
    ZetHint(C_Categorieen,
            QStringLiteral("Kies de categorie waarvan u de onderdelen wilt kiezen of wijzigen."));
    L_SelecteerOnderdelen = Label(this, "L_SelecteerOnderdelen", QStringLiteral("Onderdelen:"));
    CLB_SelecteerOnderdelen_Naam = Maak<QListWidget>(this, "CLB_SelecteerOnderdelen_Naam");
    GeefRuimeRegels(CLB_SelecteerOnderdelen_Naam);
    ZetHint(CLB_SelecteerOnderdelen_Naam,
            U8("Vink de onderdelen aan die deze categorie in de wedstrijd heeft; klik op een "
               "onderdeel om de eigenschappen ervan te zien en te wijzigen."));
    L_Onderdelen_Nieuw =
        Maak<QPushButton>(this, "L_Onderdelen_Nieuw", QStringLiteral("Nieuw onderdeel"));
    ZetHint(L_Onderdelen_Nieuw,
            QStringLiteral("Maak een onderdeel of meerkamp aan dat niet in de lijst staat."));

    P_Lijst_MeerkampOnderdelen = Maak<QFrame>(this, "P_Lijst_MeerkampOnderdelen");
    P_Lijst_MeerkampOnderdelen->setFrameShape(QFrame::StyledPanel);
    L_LijstMeerkampOnderdelen = Label(P_Lijst_MeerkampOnderdelen, "L_LijstMeerkampOnderdelen",
                                      QStringLiteral("Onderdelen van de meerkamp:"));
    // The panel is narrower than the event list, so the caption must be able to run over more than
    // one line.
    L_LijstMeerkampOnderdelen->setWordWrap(true);
    LB_LijstMeerkampOnderdelen =
        Maak<QListWidget>(P_Lijst_MeerkampOnderdelen, "LB_LijstMeerkampOnderdelen");
    GeefRuimeRegels(LB_LijstMeerkampOnderdelen);
    ZetHint(LB_LijstMeerkampOnderdelen,
            QStringLiteral("Klik op een onderdeel van de meerkamp om de eigenschappen ervan te "
                           "zien en te wijzigen."));
    L_Sluiten_Lijst_MeerkampOnderdelen =
        Maak<QPushButton>(P_Lijst_MeerkampOnderdelen, "L_Sluiten_Lijst_MeerkampOnderdelen",
                          QStringLiteral("Sluiten"));
    ZetHint(L_Sluiten_Lijst_MeerkampOnderdelen,
            QStringLiteral("Sluit de lijst met onderdelen van de meerkamp."));
    // The layout belongs to the panel, so its three controls show, hide and move together with it.
    auto* l = new QVBoxLayout(P_Lijst_MeerkampOnderdelen);
    l->addWidget(L_LijstMeerkampOnderdelen);
    // The list takes the spare height; the caption and the button keep theirs.
    l->addWidget(LB_LijstMeerkampOnderdelen, 1);
    l->addWidget(L_Sluiten_Lijst_MeerkampOnderdelen, 0, Qt::AlignLeft);
}

void OnderdelenPagina::MaakAlgemeen() {
    TS_Algemeen = Maak<QWidget>(PC_SelecteerOnderdelen, "TS_Algemeen");
    QWidget* t = TS_Algemeen;
    // Starts empty; the text depends on the event that is shown.
    L_GekozenOnderdeel = Label(t, "L_GekozenOnderdeel", QString());
    // font() gives a copy, so the bold version has to be set on the label again to have any
    // effect.
    QFont vet = L_GekozenOnderdeel->font();
    vet.setBold(true);
    L_GekozenOnderdeel->setFont(vet);
    L_Tijdstip = Label(t, "L_Tijdstip", QStringLiteral("Tijdstip:"));
    E_Tijdstip = MaakEdit(t, "E_Tijdstip", 5,
                          QStringLiteral("Voer het tijdstip in waarop het onderdeel begint, als: "
                                         "9.00 of 13.30, dus zonder de tekst uur erachter."));
    E_Tijdstip->setPlaceholderText(QStringLiteral("u.mm"));
    L_NederlandsRecord = Label(t, "L_NederlandsRecord", QStringLiteral("Nederlands record:"));
    E_NederlandsRecord =
        MaakEdit(t, "E_NederlandsRecord", 15,
                 QStringLiteral("Het Nederlands record van dit onderdeel, voor op de lijsten."));
    L_DagOnderdeel = Label(t, "L_DagOnderdeel", QStringLiteral("Dag:"));
    // Days count from 1, and the upper limit of 99 fits the byte the event keeps.
    SE_DagOnderdeel = MaakSpin(t, "SE_DagOnderdeel", 1, 99,
                               QStringLiteral("De wedstrijddag waarop dit onderdeel plaatsvindt."));
    L_FinaleOnderdeel = Label(t, "L_FinaleOnderdeel", QStringLiteral("Finale:"));
    P_FinaleJa_Nee = Paar(t, "P_FinaleJa_Nee", RB_FinaleOnderdeel_Ja, "RB_FinaleOnderdeel_Ja",
                          QStringLiteral("Ja"), RB_FinaleOnderdeel_Nee, "RB_FinaleOnderdeel_Nee",
                          QStringLiteral("Nee"),
                          QStringLiteral("Geef aan of dit onderdeel na de series nog verdere "
                                         "rondes (finales) heeft."));
    CB_Typeseries =
        MaakKeuze(t, "CB_Typeseries", kTypeSeries,
                  QStringLiteral("Kies welke rondes dit onderdeel na de series heeft."));
    L_GroepAB = Label(t, "L_GroepAB", QStringLiteral("Aantal groepen:"));
    P_GroepAB = Maak<QFrame>(t, "P_GroepAB");
    // The box allows 1, but SP_GroepABChange stores only 2 and more; an event that already has
    // groups gets its old number back in the field.
    SP_GroepAB = MaakSpin(P_GroepAB, "SP_GroepAB", 1, 254,
                          QStringLiteral("In hoeveel groepen wordt dit onderdeel verwerkt, "
                                         "bijvoorbeeld een groep A en een groep B."));
    // The count is taken when it is complete, not at each digit.
    SP_GroepAB->setKeyboardTracking(false);
    auto* groep = new QHBoxLayout(P_GroepAB);
    // Without margins the spin box lines up with the controls in the rows above, although it
    // stands in a panel.
    groep->setContentsMargins(0, 0, 0, 0);
    groep->addWidget(SP_GroepAB);
    B_ExtraTijdstippen =
        Maak<QPushButton>(t, "B_ExtraTijdstippen", QStringLiteral("Extra tijdstippen"));
    ZetHint(B_ExtraTijdstippen,
            QStringLiteral("De begintijden van de tweede en volgende groepen van dit onderdeel."));
    // In the same panel as the number of groups, since the button is about the groups after the
    // first.
    groep->addWidget(B_ExtraTijdstippen);
    groep->addStretch();

    QGridLayout* g = Rijen(t);
    // Across all four columns, so a long event name does not widen the label column.
    g->addWidget(L_GekozenOnderdeel, 0, 0, 1, 4);
    Rij(g, L_Tijdstip, E_Tijdstip);
    Rij(g, L_NederlandsRecord, E_NederlandsRecord);
    Rij(g, L_DagOnderdeel, SE_DagOnderdeel);
    Rij(g, L_FinaleOnderdeel, P_FinaleJa_Nee);
    // Has no label of its own: it stands in the control column right below the yes/no choice for
    // the finale, which it works out further.
    g->addWidget(CB_Typeseries, g->rowCount(), 1, 1, 3, Qt::AlignLeft);
    // The span gives the panel room for the spin box and the button next to each other.
    Rij(g, L_GroepAB, P_GroepAB, 3);
}

void OnderdelenPagina::MaakHoogte() {
    TS_Hoogte = Maak<QWidget>(PC_SelecteerOnderdelen, "TS_Hoogte");
    QWidget* t = TS_Hoogte;
    L_Aanvangshoogte = Label(t, "L_Aanvangshoogte", QStringLiteral("Aanvangshoogte (cm):"));
    // A text field and not a spin box: E_AanvangshoogteExit judges the text itself, and can accept
    // an unusual height with a remark where a range would block it.
    E_Aanvangshoogte = MaakEdit(t, "E_Aanvangshoogte", 8,
                                QStringLiteral("De eerste hoogte in hele centimeters, "
                                               "bijvoorbeeld 85 of 135."));
    L_Vervolghoogte = Label(t, "L_Vervolghoogte", QStringLiteral("Vervolghoogten:"));
    // Holds a whole row of heights, parted by commas, and may end in a step such as +5; hence the
    // much larger size than the other fields.
    E_Vervolghoogte = MaakEdit(t, "E_Vervolghoogte", 200,
                               QStringLiteral("De hoogten na de aanvangshoogte, bijvoorbeeld "
                                              "120,130,+5 of 120,125,130,+3 of +10"));
    L_AantalPogingenPerhoogte =
        Label(t, "L_AantalPogingenPerhoogte", QStringLiteral("Pogingen per hoogte:"));
    SE_AantalPogingenPerhoogte = MaakSpin(t, "SE_AantalPogingenPerhoogte", 0, 99,
                                          QStringLiteral("Het aantal pogingen per hoogte."));
    QGridLayout* g = Rijen(t);
    Rij(g, L_Aanvangshoogte, E_Aanvangshoogte);
    // The row of heights can be long, so it may use the free column as well.
    Rij(g, L_Vervolghoogte, E_Vervolghoogte, 3);
    Rij(g, L_AantalPogingenPerhoogte, SE_AantalPogingenPerhoogte);
}

void OnderdelenPagina::MaakTechnisch() {
    TS_Technisch = Maak<QWidget>(PC_SelecteerOnderdelen, "TS_Technisch");
    QWidget* t = TS_Technisch;
    L_Locatie = Label(t, "L_Locatie", QStringLiteral("Locatie:"));
    E_Locatie = MaakEdit(t, "E_Locatie", 15,
                         QStringLiteral("Waar op de baan het onderdeel plaatsvindt, bijvoorbeeld "
                                        "de naam van de bak of de ring."));
    L_KwalificatieEis = Label(t, "L_KwalificatieEis", U8("Kwalificatie-eis:"));
    // The text is checked on leaving against the quantity of the event, so the field itself sets
    // no format.
    E_KwalificatieEis =
        MaakEdit(t, "E_KwalificatieEis", 15,
                 QStringLiteral("De prestatie waarmee een atleet zich voor de finale plaatst."));
    L_AantalPogingen = Label(t, "L_AantalPogingen", QStringLiteral("Aantal pogingen:"));
    SE_AantalPogingen =
        MaakSpin(t, "SE_AantalPogingen", 0, 99, QStringLiteral("Het aantal pogingen per atleet."));
    L_AantalPogingenFinale =
        Label(t, "L_AantalPogingenFinale", QStringLiteral("Aantal pogingen finale:"));
    SE_AantalPogingenFinale =
        MaakSpin(t, "SE_AantalPogingenFinale", 0, 99,
                 QStringLiteral("Het aantal extra pogingen van de atleten in de finale."));
    L_AantalAtletenInFinale =
        Label(t, "L_AantalAtletenInFinale", QStringLiteral("Aantal atleten in finale:"));
    SE_AantalAtletenInFinale =
        MaakSpin(t, "SE_AantalAtletenInFinale", 0, 99,
                 QStringLiteral("Hoeveel atleten na de eerste pogingen door gaan naar de finale."));
    L_Windmeting = Label(t, "L_Windmeting", QStringLiteral("Windmeting:"));
    // This tab and "Loop" each have their own pair of wind buttons, but both pairs store in the
    // same field of the event.
    P_Windmeting = Paar(t, "P_Windmeting", RB_WindJa, "RB_WindJa", QStringLiteral("Ja"), RB_WindNee,
                        "RB_WindNee", QStringLiteral("Nee"),
                        QStringLiteral("Geef aan of bij dit onderdeel de wind gemeten wordt."));
    L_GewichtMateriaal = Label(t, "L_GewichtMateriaal", QStringLiteral("Gewicht materiaal:"));
    E_GewichtMateriaal =
        MaakEdit(t, "E_GewichtMateriaal", 15,
                 QStringLiteral("Het gewicht van het werptuig, bijvoorbeeld 4 kg of 600 gr."));
    L_UitslagenType = Label(t, "L_UitslagenType", QStringLiteral("Uitslag invoeren:"));
    // Here the pair is not yes and no: "Standaard" takes the first place and "Volledig" the
    // second. The handlers store them as 1 and 2.
    P_UitslagenType =
        Paar(t, "P_UitslagenType", RB_Standaard, "RB_Standaard", QStringLiteral("Standaard"),
             RB_Volledig, "RB_Volledig", QStringLiteral("Volledig"),
             QStringLiteral("Standaard: alleen de beste prestatie per atleet. Volledig: iedere "
                            "poging apart."));
    QGridLayout* g = Rijen(t);
    Rij(g, L_Locatie, E_Locatie);
    Rij(g, L_KwalificatieEis, E_KwalificatieEis);
    Rij(g, L_AantalPogingen, SE_AantalPogingen);
    Rij(g, L_AantalPogingenFinale, SE_AantalPogingenFinale);
    Rij(g, L_AantalAtletenInFinale, SE_AantalAtletenInFinale);
    Rij(g, L_Windmeting, P_Windmeting);
    Rij(g, L_GewichtMateriaal, E_GewichtMateriaal);
    Rij(g, L_UitslagenType, P_UitslagenType);
}

// Makes the tab for the running events. These settings belong to the event itself; its later
// rounds have controls of their own, made by MaakRondeTab.
void OnderdelenPagina::MaakLoop() {
    TS_Loop = Maak<QWidget>(PC_SelecteerOnderdelen, "TS_Loop");
    QWidget* t = TS_Loop;
    L_MaxAantalDeelnemersSerie =
        Label(t, "L_MaxAantalDeelnemersSerie", QStringLiteral("Max. aantal per serie:"));
    // A text field, so that empty or wrong input can be answered with a message; the handler
    // afterwards shows the number that is kept.
    E_MaxAantalDeelnemersSerie =
        MaakEdit(t, "E_MaxAantalDeelnemersSerie", 15,
                 QStringLiteral("Het grootste aantal atleten in een serie; 0 is het aantal "
                                "lanen van de baan."));
    L_WindmetingLopen = Label(t, "L_WindmetingLopen", QStringLiteral("Windmeting:"));
    P_Windmeting_Lopen =
        Paar(t, "P_Windmeting_Lopen", RB_WindLopenJa, "RB_WindLopenJa", QStringLiteral("Ja"),
             RB_WindLopenNee, "RB_WindLopenNee", QStringLiteral("Nee"),
             QStringLiteral("Geef aan of bij dit onderdeel de wind gemeten wordt."));
    L_HordenHoogte = Label(t, "L_HordenHoogte", QStringLiteral("Hordenhoogte:"));
    E_HordenHoogte = MaakEdit(t, "E_HordenHoogte", 15,
                              QStringLiteral("De hoogte van de horden, bijvoorbeeld 76,2 cm."));
    L_OvergangsregelsLoop = Label(t, "L_OvergangsregelsLoop", QStringLiteral("Overgangsregels:"));
    // CB_OvergangsregelsLoopChange stores the position of the chosen line, so the order of
    // kOvergangsregels is part of the data: 0 is fastest times alone, 4 is four per heat plus
    // fastest times.
    CB_OvergangsregelsLoop =
        MaakKeuze(t, "CB_OvergangsregelsLoop", kOvergangsregels,
                  QStringLiteral("Hoe de atleten zich vanuit de series voor de volgende ronde "
                                 "plaatsen."));
    L_BaanKeuze_Lopen = Label(t, "L_BaanKeuze_Lopen", QStringLiteral("Start:"));
    // Filled from the list that BaanKeuzeVanTekst searches, so each text in the combo finds its
    // own number again.
    CB_BaanKeuze_Loop = MaakKeuze(t, "CB_BaanKeuze_Loop", kBaanKeuzes,
                                  QStringLiteral("Hoe de atleten bij dit onderdeel starten."));
    L_Baan1 = Label(t, "L_Baan1", QStringLiteral("Baan 1 gebruiken:"));
    P_Baan1 = Paar(t, "P_Baan1", RB_Baan1Ja, "RB_Baan1Ja", QStringLiteral("Ja"), RB_Baan1Nee,
                   "RB_Baan1Nee", QStringLiteral("Nee"),
                   QStringLiteral("Geef aan of baan 1 bij de serie-indeling gebruikt wordt."));
    L_Baan2 = Label(t, "L_Baan2", QStringLiteral("Baan 2 gebruiken:"));
    // The last part of the hint tells the user what the handlers do: "Nee" for lane 2 also sets
    // lane 1 to "Nee", and "Ja" for lane 1 also sets lane 2 to "Ja".
    P_Baan2 = Paar(t, "P_Baan2", RB_Baan2Ja, "RB_Baan2Ja", QStringLiteral("Ja"), RB_Baan2Nee,
                   "RB_Baan2Nee", QStringLiteral("Nee"),
                   QStringLiteral("Geef aan of baan 2 bij de serie-indeling gebruikt wordt; "
                                  "zonder baan 2 ook geen baan 1."));
    L_TijdwaarnemingLopen = Label(t, "L_TijdwaarnemingLopen", QStringLiteral("Tijdwaarneming:"));
    // "Hand" stands first and "ET" second, the same order as on the round tabs.
    P_Tijdwaarneming =
        Paar(t, "P_Tijdwaarneming", RB_Hand, "RB_Hand", QStringLiteral("Hand"), RB_ET, "RB_ET",
             QStringLiteral("ET"),
             QStringLiteral("Handtijden in tienden, elektronische tijden (ET) in honderdsten."));
    QGridLayout* g = Rijen(t);
    Rij(g, L_MaxAantalDeelnemersSerie, E_MaxAantalDeelnemersSerie);
    Rij(g, L_WindmetingLopen, P_Windmeting_Lopen);
    Rij(g, L_HordenHoogte, E_HordenHoogte);
    Rij(g, L_OvergangsregelsLoop, CB_OvergangsregelsLoop);
    Rij(g, L_BaanKeuze_Lopen, CB_BaanKeuze_Loop);
    Rij(g, L_Baan1, P_Baan1);
    Rij(g, L_Baan2, P_Baan2);
    Rij(g, L_TijdwaarnemingLopen, P_Tijdwaarneming);
}

void OnderdelenPagina::MaakPuntentelling() {
    TS_Puntentelling = Maak<QWidget>(PC_SelecteerOnderdelen, "TS_Puntentelling");
    QWidget* t = TS_Puntentelling;
    // One hint for the place fields and one for the points fields; the fields with an example of
    // their own get a separate text.
    const QString plaats = QStringLiteral("Het plaatsnummer van de atleet in de uitslag.");
    const QString punten = QStringLiteral("Het aantal punten voor die plaats.");
    E_Formule = MaakEdit(t, "E_Formule", 50,
                         QStringLiteral("De formule voor de punten, bijvoorbeeld 3(x + 100); x is "
                                        "de prestatie in secondes of centimeters."));
    L_FormuleControle = Label(t, "L_FormuleControle", QString());
    // The outcome of the check can be longer than the tab is wide, so it wraps instead of pushing
    // the tab wider.
    L_FormuleControle->setWordWrap(true);
    // Only feeds the formula check. VerbindTabs therefore leaves it out of the fields that mark
    // the meet as changed.
    E_VoorbeeldPrestatie =
        MaakEdit(t, "E_VoorbeeldPrestatie", 15,
                 QStringLiteral("Een prestatie om de formule mee te proberen; wordt niet "
                                "opgeslagen."));
    E_PuntenMin = MaakEdit(t, "E_PuntenMin", 6,
                           QStringLiteral("Het minimum aantal punten dat door iedereen wordt "
                                          "behaald"));
    E_PuntenMax = MaakEdit(t, "E_PuntenMax", 6,
                           QStringLiteral("Het maximum aantal punten; 0 is zonder maximum."));
    E_AtleetVan = MaakEdit(t, "E_AtleetVan", 6, plaats);
    E_AtleetTot = MaakEdit(t, "E_AtleetTot", 6, plaats);
    E_PuntenVan = MaakEdit(t, "E_PuntenVan", 6, punten);
    // The hint works out a full example: places 2 to 10 and points 10 to 2 are nine values each,
    // so each next place gets one point less, down to 2 points for place 10.
    E_PuntenTot =
        MaakEdit(t, "E_PuntenTot", 6,
                 QStringLiteral("atleet nr: 2 t/m atleet nr: 10 Punten van: 10 t/m 2. Atleet 2 "
                                "krijgt dan 10 punten, atleet 3 9 ptn, atleet 4 8 ptn enz. t/m "
                                "atleet 10 2 punten."));
    E_Atleet1 = MaakEdit(t, "E_Atleet1", 6, QStringLiteral("atleet nr: 1 krjgt 15 ptn"));
    E_Atleet2 = MaakEdit(t, "E_Atleet2", 6, plaats);
    E_Atleet3 = MaakEdit(t, "E_Atleet3", 6, plaats);
    E_Punten1 = MaakEdit(t, "E_Punten1", 6, punten);
    E_Punten2 = MaakEdit(t, "E_Punten2", 6, punten);
    E_Punten3 = MaakEdit(t, "E_Punten3", 6, punten);
    // Seven digits and a margin, so the six positions of these fields fit with some room to spare.
    const int smal = fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12;
    for (QLineEdit* e :
         {E_PuntenMin, E_PuntenMax, E_AtleetVan, E_AtleetTot, E_PuntenVan, E_PuntenTot, E_Atleet1,
          E_Atleet2, E_Atleet3, E_Punten1, E_Punten2, E_Punten3}) {
        e->setFixedWidth(smal);
    }
    // A minimum only: the formula field may grow with the tab, unlike the narrow number fields.
    E_Formule->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('m')) * 16);
    B_Controleer = Maak<QPushButton>(t, "B_Controleer", QStringLiteral("Controleer"));
    // Hidden from the start; a hidden widget takes no room in the layout, and the formula check
    // already follows the typing.
    B_Controleer->hide();

    auto* buiten = new QVBoxLayout(t);
    // Has a grid of its own instead of Rijen, because rows here hold up to five items next to each
    // other. Column 5 takes the spare width.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setColumnStretch(5, 1);
    // Captures the tab page, so each label below becomes a child of the tab without naming it
    // again.
    auto regel = [t](const char* naam, const QString& tekst) { return Label(t, naam, tekst); };
    g->addWidget(regel("L_Formule", QStringLiteral("Formule:")), 0, 0);
    g->addWidget(E_Formule, 0, 1, 1, 5);
    // The outcome stands right under the formula, over the same width.
    g->addWidget(L_FormuleControle, 1, 1, 1, 5);
    g->addWidget(regel("L_VoorbeeldPrestatie", QStringLiteral("Proefprestatie:")), 2, 0);
    g->addWidget(E_VoorbeeldPrestatie, 2, 1, 1, 2, Qt::AlignLeft);
    g->addWidget(regel("L_PuntenMin", QStringLiteral("Minimum punten:")), 3, 0);
    g->addWidget(E_PuntenMin, 3, 1);
    g->addWidget(regel("L_PuntenMax", QStringLiteral("Maximum punten:")), 4, 0);
    g->addWidget(E_PuntenMax, 4, 1);
    g->addWidget(regel("L_AtleetVan", QStringLiteral("Atleet nr:")), 5, 0);
    g->addWidget(E_AtleetVan, 5, 1);
    g->addWidget(regel("L_AtleetTot", QStringLiteral("t/m atleet nr:")), 5, 2);
    g->addWidget(E_AtleetTot, 5, 3);
    g->addWidget(regel("L_PuntenVan", QStringLiteral("Punten van:")), 6, 0);
    g->addWidget(E_PuntenVan, 6, 1);
    g->addWidget(regel("L_PuntenTot", QStringLiteral("t/m")), 6, 2);
    g->addWidget(E_PuntenTot, 6, 3);
    const std::vector<std::pair<QLineEdit*, QLineEdit*>> losse{
        {E_Atleet1, E_Punten1}, {E_Atleet2, E_Punten2}, {E_Atleet3, E_Punten3}};
    // Rows 0 to 6 are taken by the fixed rows above, so the three separate places come in rows 7,
    // 8 and 9.
    int r = 7;
    for (const auto& [atleet, ptn] : losse) {
        // The words around the two fields read as a sentence, as in "Atleet nr: 1 krijgt 15
        // punten".
        g->addWidget(regel("", QStringLiteral("Atleet nr:")), r, 0);
        g->addWidget(atleet, r, 1);
        g->addWidget(regel("", QStringLiteral("krijgt")), r, 2);
        g->addWidget(ptn, r, 3);
        g->addWidget(regel("", QStringLiteral("punten")), r, 4);
        ++r;
    }
    // Tab goes along the rows as they stand.
    QWidget* vorige = E_Formule;
    // Without this chain Tab would follow the order in which the fields were made: the three
    // places first and only then their points. Each call links one field to the next, so the list
    // must be complete and in the order of the screen.
    for (QWidget* volgende : std::initializer_list<QWidget*>{
             E_VoorbeeldPrestatie, E_PuntenMin, E_PuntenMax, E_AtleetVan, E_AtleetTot, E_PuntenVan,
             E_PuntenTot, E_Atleet1, E_Punten1, E_Atleet2, E_Punten2, E_Atleet3, E_Punten3}) {
        setTabOrder(vorige, volgende);
        vorige = volgende;
    }
    buiten->addLayout(g);
    buiten->addWidget(B_Controleer, 0, Qt::AlignLeft);
    buiten->addStretch();
}

// Makes two small tabs, one for the team counts in a competition and one for the size of a relay
// team.
void OnderdelenPagina::MaakCompetitieEnEstafette() {
    TS_Competitie = Maak<QWidget>(PC_SelecteerOnderdelen, "TS_Competitie");
    SE_tellend_aantal_deelnemers =
        MaakSpin(TS_Competitie, "SE_tellend_aantal_deelnemers", 0, 99,
                 QStringLiteral("Hoeveel atleten per ploeg bij dit onderdeel meetellen."));
    SE_Max_Aantal_Deelnemers =
        MaakSpin(TS_Competitie, "SE_Max_Aantal_Deelnemers", 0, 99,
                 QStringLiteral("Hoeveel atleten per ploeg aan dit onderdeel mogen meedoen."));
    // Tells the user what the two handlers do for a part of a combined event: they store the
    // counts in the combined event itself.
    L_meerkampwaardecompetitie =
        Label(TS_Competitie, "L_meerkampwaardecompetitie",
              QStringLiteral("Bovenstaande waarden gelden voor de hele meerkamp"));
    QGridLayout* g = Rijen(TS_Competitie);
    // The label is not kept in a field of the page, as nothing here needs it later; its object
    // name still makes it possible to find it.
    Rij(g,
        Label(TS_Competitie, "L_tellend_aantal_deelnemers",
              QStringLiteral("Tellend aantal deelnemers:")),
        SE_tellend_aantal_deelnemers);
    Rij(g,
        Label(TS_Competitie, "L_Max_Aantal_Deelnemers",
              QStringLiteral("Maximum aantal deelnemers:")),
        SE_Max_Aantal_Deelnemers);
    // rowCount() gives the first free row below the two counts, and the remark spans all four
    // columns.
    g->addWidget(L_meerkampwaardecompetitie, g->rowCount(), 0, 1, 4);

    TS_Estafette = Maak<QWidget>(PC_SelecteerOnderdelen, "TS_Estafette");
    // A team has at least one runner, and 255 is the largest number the byte in the event can
    // hold.
    SE_EstafetteAantalPerPloeg =
        MaakSpin(TS_Estafette, "SE_EstafetteAantalPerPloeg", 1, 255,
                 QStringLiteral("Het aantal lopers van een estafetteploeg."));
    // There is just one row, so the grid from Rijen is passed straight on.
    Rij(Rijen(TS_Estafette),
        Label(TS_Estafette, "L_EstafetteAantalPerPloeg",
              QStringLiteral("Aantal lopers per ploeg:")),
        SE_EstafetteAantalPerPloeg);
}

// Builds one round tab and fills in its struct, so the four rounds share a single description of
// their controls. The caller's RondeTab must stay where it is, because the page keeps using the
// pointers stored in it. The 1/4 and 1/2 finale get two extra rows; for the other rounds the
// method returns before those.
void OnderdelenPagina::MaakRondeTab(RondeTab& r, std::uint8_t soort, const char* deel,
                                    const char* dagDeel, const QString& titel) {
    // Kept in the struct so the shared round handlers can tell which round of the event a tab
    // stands for.
    r.Soort = soort;
    const std::string d(deel);
    // Puts the part of the tab between two pieces: for "BLoop", the pieces "RB_" and "_Wind_Ja"
    // give "RB_BLoop_Wind_Ja". The result is a temporary string, so its c_str() is valid just
    // until the end of the statement that uses it.
    auto naam = [&d](const char* voor, const char* na) {
        return std::string(voor) + d + std::string(na);
    };
    r.TS = Maak<QWidget>(PC_SelecteerOnderdelen, naam("TS_", "").c_str());
    QWidget* t = r.TS;
    // The tail of the hints, with the space in front and the full stop already in it: " van de 1/2
    // finale." Text that follows it must start with a space.
    const QString ronde = QStringLiteral(" van de ") + titel + QLatin1Char('.');
    r.L_Tijdstip = Label(t, naam("L_", "_Tijdstip").c_str(), QStringLiteral("Tijdstip:"));
    r.E_Tijdstip = MaakEdit(t, naam("E_", "_Tijdstip").c_str(), 5,
                            QStringLiteral("Het begintijdstip") + ronde +
                                QStringLiteral(" Voer het in als 9.00 of 13.30."));
    r.E_Tijdstip->setPlaceholderText(QStringLiteral("u.mm"));
    r.L_Wind = Label(t, naam("L_", "_Wind").c_str(), QStringLiteral("Windmeting:"));
    // The panel that Paar returns is not kept; the row below finds it again as the parent of the
    // first button.
    Paar(t, naam("P_", "_Wind").c_str(), r.RB_Wind_Ja, naam("RB_", "_Wind_Ja").c_str(),
         QStringLiteral("Ja"), r.RB_Wind_Nee, naam("RB_", "_Wind_Nee").c_str(),
         QStringLiteral("Nee"), QStringLiteral("Geef aan of de wind gemeten wordt") + ronde);
    r.L_Baan1 = Label(t, naam("L_", "_Baan1").c_str(), QStringLiteral("Baan 1 gebruiken:"));
    Paar(t, naam("P_", "_Baan1").c_str(), r.RB_Baan1_Ja, naam("RB_", "_Baan1_Ja").c_str(),
         QStringLiteral("Ja"), r.RB_Baan1_Nee, naam("RB_", "_Baan1_Nee").c_str(),
         QStringLiteral("Nee"),
         QStringLiteral("Geef aan of baan 1 gebruikt wordt") + ronde +
             QStringLiteral(" Zonder baan 1 ook geen baan 2."));
    r.L_Baan2 = Label(t, naam("L_", "_Baan2").c_str(), QStringLiteral("Baan 2 gebruiken:"));
    Paar(t, naam("P_", "_Baan2").c_str(), r.RB_Baan2_Ja, naam("RB_", "_Baan2_Ja").c_str(),
         QStringLiteral("Ja"), r.RB_Baan2_Nee, naam("RB_", "_Baan2_Nee").c_str(),
         QStringLiteral("Nee"), QStringLiteral("Geef aan of baan 2 gebruikt wordt") + ronde);
    r.L_Tijd = Label(t, naam("L_", "_Tijd").c_str(), QStringLiteral("Tijdwaarneming:"));
    // "Hand" is the first button here, so RB_Tijd_Hand leads to the panel further down, where the
    // other pairs use their "Ja" button.
    Paar(t, naam("P_", "_Tijd").c_str(), r.RB_Tijd_Hand, naam("RB_", "_Tijd_Hand").c_str(),
         QStringLiteral("Hand"), r.RB_Tijd_ET, naam("RB_", "_Tijd_ET").c_str(),
         QStringLiteral("ET"), QStringLiteral("Handtijden of elektronische tijden (ET)") + ronde);
    r.L_BaanKeuze = Label(t, naam("L_BaanKeuze_", "").c_str(), QStringLiteral("Start:"));
    // The same texts as on the "Loop" tab, so BaanKeuzeTekst and BaanKeuzeVanTekst serve both.
    r.CB_BaanKeuze = MaakKeuze(t, naam("CB_BaanKeuze_", "").c_str(), kBaanKeuzes,
                               QStringLiteral("Hoe de atleten starten") + ronde);
    // Uses the lower-case part, which gives for example "SE_DagOnderdeel_halvefinale".
    const std::string dag = std::string("SE_DagOnderdeel_") + dagDeel;
    r.L_DagOnderdeel =
        Label(t, (std::string("L_DagOnderdeel_") + dagDeel).c_str(), QStringLiteral("Dag:"));
    r.SE_DagOnderdeel = MaakSpin(t, dag.c_str(), 1, 99, QStringLiteral("De wedstrijddag") + ronde);
    QGridLayout* g = Rijen(t);
    Rij(g, r.L_Tijdstip, r.E_Tijdstip);
    // Adds the panel and not the button, so both buttons and their frame come in the row together.
    Rij(g, r.L_Wind, r.RB_Wind_Ja->parentWidget());
    Rij(g, r.L_Baan1, r.RB_Baan1_Ja->parentWidget());
    Rij(g, r.L_Baan2, r.RB_Baan2_Ja->parentWidget());
    Rij(g, r.L_Tijd, r.RB_Tijd_Hand->parentWidget());
    Rij(g, r.L_BaanKeuze, r.CB_BaanKeuze);
    Rij(g, r.L_DagOnderdeel, r.SE_DagOnderdeel);
    // The b-loop and the finale stop here. Their four remaining pointers stay null, so code that
    // handles all round tabs has to test them before use.
    if (soort != Ronde::KwartFinale && soort != Ronde::HalveFinale) {
        return;
    }
    r.L_AantalFinales = Label(t, (std::string("L_AantalFinales_") + dagDeel).c_str(),
                              QStringLiteral("Aantal series:"));
    // The lowest value, 0, is no real count: it leaves the number of heats to the regulations.
    r.SE_AantalFinales =
        MaakSpin(t, (std::string("SE_AantalFinales_") + dagDeel).c_str(), 0, 99,
                 QStringLiteral("Het aantal series") + ronde +
                     QStringLiteral(" Alleen bij afwijking reglementen; 0 is volgens de "
                                    "reglementen."));
    // Made without a parent; it gets one when it is added to the grid below. It keeps the remark
    // next to the spin box within one cell.
    auto* afwijking = new QHBoxLayout;
    afwijking->addWidget(r.SE_AantalFinales);
    afwijking->addWidget(Label(t, (std::string("L_AfwijkingReglementen_") + dagDeel).c_str(),
                               QStringLiteral("Alleen bij afwijking reglementen")));
    afwijking->addStretch();
    // Read before the label is added, for the same reason as in Rij. Rij itself cannot be used
    // here, as it takes a widget and this row holds a layout.
    const int rij = g->rowCount();
    g->addWidget(r.L_AantalFinales, rij, 0);
    g->addLayout(afwijking, rij, 1, 1, 3);
    r.L_Overgangsregels =
        Label(t, naam("L_Overgangsregels_", "").c_str(), QStringLiteral("Overgangsregels:"));
    // chopped(1) takes the full stop off the end, because the sentence goes on: " van de 1/4
    // finale" is followed by " voor de volgende ronde plaatsen."
    r.CB_Overgangsregels = MaakKeuze(t, naam("CB_Overgangsregels_", "").c_str(), kOvergangsregels,
                                     QStringLiteral("Hoe de atleten zich") + ronde.chopped(1) +
                                         QStringLiteral(" voor de volgende ronde plaatsen."));
    Rij(g, r.L_Overgangsregels, r.CB_Overgangsregels);
}

// Makes the tab for joining an event with those of other categories. The list is still empty here,
// since its lines depend on the event that is shown.
void OnderdelenPagina::MaakSamenvoegen() {
    TS_Samenvoegen = Maak<QWidget>(PC_SelecteerOnderdelen, "TS_Samenvoegen");
    QWidget* t = TS_Samenvoegen;
    L_Samenvoegen =
        Label(t, "L_Samenvoegen", QStringLiteral("Dit onderdeel samenvoegen met de categorie:"));
    auto memo = [t](const char* naam, const QStringList& regels) {
        // The pieces are joined without anything between them, so each piece must carry its own
        // space at the end; otherwise two words would run together.
        auto* m = Maak<QLabel>(t, naam, regels.join(QString()));
        m->setWordWrap(true);
        return m;
    };
    Memo1 =
        memo("Memo1", {U8("Onderdelen van verschillende categorieën kunnen worden "),
                       QStringLiteral("samengevoegd. Dit samenvoegen heeft alleen effect voor de "),
                       QStringLiteral("serie-indelingen en de daarbij behorende jurylijsten, "
                                      "dus niet "),
                       QStringLiteral("op de uitslagen. Iedere categorie behoudt haar eigen "),
                       QStringLiteral("uitslag.")});
    Memo2 =
        memo("Memo2", {QStringLiteral("Samenvoegen kan niet als een onderdeel is gesplitst in "),
                       QStringLiteral("meerdere groepen en ook niet bij competitiewedstrijden")});
    CLB_Samenvoegen = Maak<QListWidget>(t, "CLB_Samenvoegen");
    GeefRuimeRegels(CLB_Samenvoegen);
    ZetHint(CLB_Samenvoegen,
            QStringLiteral("Vink de onderdelen van andere categorieën aan waarmee dit onderdeel "
                           "samen in series en op jurylijsten komt."));
    auto* l = new QVBoxLayout(t);
    l->addWidget(L_Samenvoegen);
    // The list gets the spare height; the two explanations stay below it at the height of their
    // text.
    l->addWidget(CLB_Samenvoegen, 1);
    l->addWidget(Memo1);
    l->addWidget(Memo2);
}

// Sets the widths and puts the page together: the choices on the left, the parts of a combined
// event in the middle, the tabs on the right. It has to come after MaakControls, as it uses the
// controls made there.
void OnderdelenPagina::MaakLayout() {
    auto* links = new QVBoxLayout;
    links->addWidget(L_Categorieen);
    links->addWidget(C_Categorieen);
    links->addSpacing(6);
    links->addWidget(L_SelecteerOnderdelen);
    // Of the left column just the event list grows with the window.
    links->addWidget(CLB_SelecteerOnderdelen_Naam, 1);
    links->addWidget(L_Onderdelen_Nieuw, 0, Qt::AlignLeft);
    // Widths are worked out from the letter m in the current font, so the page keeps its
    // proportions with a larger font. If an m is 10 pixels wide, this column is 150 pixels and the
    // panel with the parts is 100.
    const int kolom = fontMetrics().horizontalAdvance(QLatin1Char('m')) * 15;
    C_Categorieen->setFixedWidth(kolom);
    CLB_SelecteerOnderdelen_Naam->setFixedWidth(kolom);
    // The parts of a combined event have short names; with the list shown
    // the page must still fit the window's default size.
    P_Lijst_MeerkampOnderdelen->setFixedWidth(kolom * 2 / 3);
    // Replaces the policy set by MaakKeuze: the longest series of rounds would otherwise decide
    // the width of the whole tab. The combo now asks for 18 characters, and a longer choice may be
    // cut off in the closed box.
    CB_Typeseries->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CB_Typeseries->setMinimumContentsLength(18);

    // Edits as wide as what they hold.
    const int m = fontMetrics().horizontalAdvance(QLatin1Char('m'));
    // Measured on a text one digit longer than a time such as 13.30, plus 16 pixels for the frame.
    const int tijd = fontMetrics().horizontalAdvance(QStringLiteral("00.000")) + 16;
    E_Tijdstip->setFixedWidth(tijd);
    // The start time of each round gets the same width as that of the event itself.
    for (RondeTab* r : {&KwartFinale, &HalveFinale, &BLoop, &Finale}) {
        r->E_Tijdstip->setFixedWidth(tijd);
    }
    for (QLineEdit* e : {E_NederlandsRecord, E_Locatie, E_KwalificatieEis, E_GewichtMateriaal,
                         E_HordenHoogte, E_VoorbeeldPrestatie}) {
        // One width for these short text fields, so they line up across the tabs.
        e->setFixedWidth(m * 11);
    }
    E_Aanvangshoogte->setFixedWidth(m * 6);
    E_MaxAantalDeelnemersSerie->setFixedWidth(m * 6);
    // A minimum and not a fixed width, because a row of heights can be long.
    E_Vervolghoogte->setMinimumWidth(m * 16);
    // The tabs keep their place while the parts of a combined event are
    // listed, so the columns never jump.
    QSizePolicy houd = PC_SelecteerOnderdelen->sizePolicy();
    houd.setRetainSizeWhenHidden(true);
    // sizePolicy() gives a copy; without setting it again the tab widget would still give up its
    // place when hidden.
    PC_SelecteerOnderdelen->setSizePolicy(houd);

    // Giving the page as parent makes this its layout, and the widgets added to it become children
    // of the page.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(links);
    layout->addWidget(P_Lijst_MeerkampOnderdelen);
    // The tabs alone have a stretch, so they take the extra width of a larger window while the two
    // lists keep theirs.
    layout->addWidget(PC_SelecteerOnderdelen, 1);
}

} // namespace zul

// The controls of the participants page and their places.
#include <climits>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"
#include "ui/gedeeld/keuzegroep.h"
#include "ui/gedeeld/vinklijst.h"
#include "ui/paginas/deelnemerspagina.h"

namespace zul {
namespace {

const QString kNaamHint = QStringLiteral("De naam van de atleet");
const QString kVerenigingHint = QStringLiteral("Voer de naam van de vereniging van de atleet in.");

// A button with its hint, so that no button of the page is made without one.
QPushButton* Knop(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint) {
    auto* b = Maak<QPushButton>(ouder, naam, tekst);
    ZetHint(b, hint);
    return b;
}

} // namespace

// Makes the widgets and gives them their starting state; MaakLayout decides where they go. The
// members have no initial value in the class, so each must be made here before anything else uses
// it. No signal is connected yet, so setting values has no further effect.
void DeelnemersPagina::MaakControls() {
    L_Startnummer = Maak<QLabel>(this, "L_Startnummer", QStringLiteral("Startnummer:"));
    SE_Startnummer = Maak<QSpinBox>(this, "SE_Startnummer");
    // -1 stands for the empty field: no participant on the form.
    SE_Startnummer->setRange(-1, INT_MAX);
    // Qt shows this text only at the minimum of the range, so the minimum must stay -1. It is a
    // space because an empty string means no special text, and the field would then show "-1".
    SE_Startnummer->setSpecialValueText(QStringLiteral(" "));
    // A new spin box stands at 0, which lies within the range and would count as a start number.
    SE_Startnummer->setValue(-1);
    // Measured in the widget's own font, so the room for seven digits grows with the font; the 40
    // pixels are for what surrounds the text. This limits what is visible, not what can be typed.
    SE_Startnummer->setFixedWidth(
        SE_Startnummer->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 40);
    ZetHint(SE_Startnummer, QStringLiteral("Het startnummer van de atleet. Een nieuw nummer geeft "
                                           "een leeg formulier."));
    L_Licentienummer = Maak<QLabel>(this, "L_Licentienummer", QStringLiteral("Licentienummer:"));
    E_Licentienummer = MaakEdit(
        this, "E_Licentienummer", 11,
        QStringLiteral("Het ORVA Lidnummer of bondsnummer (zie licentie kaart van de atleet). "
                       "Verplicht in te vullen!"));
    L_LicentielijstGeladen = Maak<QLabel>(this, "L_LicentielijstGeladen");
    L_Naam = Maak<QLabel>(this, "L_Naam", QStringLiteral("Naam:"));
    E_Voornaam = MaakEdit(this, "E_Voornaam", 30, kNaamHint);
    // The three name fields share the one label "Naam:", so the placeholders tell them apart until
    // something is typed.
    E_Voornaam->setPlaceholderText(QStringLiteral("voornaam"));
    E_Tussenvoegsels = MaakEdit(this, "E_Tussenvoegsels", 30, kNaamHint);
    E_Tussenvoegsels->setPlaceholderText(QStringLiteral("tussenv."));
    // Keeps this field narrow; the first and last name share the rest of the row.
    E_Tussenvoegsels->setMaximumWidth(90);
    E_Achternaam = MaakEdit(this, "E_Achternaam", 30, kNaamHint);
    E_Achternaam->setPlaceholderText(QStringLiteral("achternaam"));
    L_Geslacht = Maak<QLabel>(this, "L_Geslacht", QStringLiteral("Geslacht:"));
    RB_GeslachtDeelnemerMan =
        Maak<QRadioButton>(this, "RB_GeslachtDeelnemerMan", QStringLiteral("Man"));
    RB_GeslachtDeelnemerVrouw =
        Maak<QRadioButton>(this, "RB_GeslachtDeelnemerVrouw", QStringLiteral("Vrouw"));
    // The same default as in ClearDeelnemerVelden. Formulier() looks at this button only, so with
    // neither checked the athlete would be read as a woman.
    RB_GeslachtDeelnemerMan->setChecked(true);
    L_Geboortedatum = Maak<QLabel>(this, "L_Geboortedatum", QStringLiteral("Geboortedatum:"));
    E_Geboortedatum = MaakEdit(
        this, "E_Geboortedatum", 10,
        QStringLiteral("Voer het volledige geboortedatum in: dd-mm-jjjj (bv 18-10-1986) OF de "
                       "leeftijd van de atleet op de wedstrijddag. Als u alleen het geboortejaar "
                       "invult, wordt dit gezien als de leeftijd. let hierop."));
    E_Geboortedatum->setMaximumWidth(110);
    L_Leeftijd = Maak<QLabel>(this, "L_Leeftijd", QStringLiteral("= leeftijd"));
    // Appears only when the birth date field of the shown participant holds an age of one or two
    // digits.
    L_Leeftijd->hide();
    L_Vereniging = Maak<QLabel>(this, "L_Vereniging", QStringLiteral("Vereniging:"));
    E_Vereniging = MaakEdit(this, "E_Vereniging", 30, kVerenigingHint);
    // The counterpart of E_Vereniging for competitions; Toon shows one and hides the other.
    CB_Vereniging = Maak<QComboBox>(this, "CB_Vereniging");
    ZetHint(CB_Vereniging, kVerenigingHint);
    L_VerenigingenGeladen = Maak<QLabel>(this, "L_VerenigingenGeladen");
    L_Categorie = Maak<QLabel>(this, "L_Categorie", QStringLiteral("Categorie:"));
    CB_CategorieDeelnemer = Maak<QComboBox>(this, "CB_CategorieDeelnemer");
    // The width follows the category names, which are filled in each time the page opens; the
    // minimum below keeps the box usable while it is still empty or the names are short.
    CB_CategorieDeelnemer->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CB_CategorieDeelnemer->setMinimumWidth(220);
    ZetHint(CB_CategorieDeelnemer,
            QStringLiteral("Selecteer de categorie waaraan de atleet deelneemt."));
    L_Onderdelen = Maak<QLabel>(this, "L_Onderdelen", QStringLiteral("Onderdelen:"));
    CLB_OnderdelenDeelnemers = Maak<QListWidget>(this, "CLB_OnderdelenDeelnemers");
    GeefRuimeRegels(CLB_OnderdelenDeelnemers);
    ZetHint(CLB_OnderdelenDeelnemers,
            QStringLiteral("Vink de onderdelen aan waaraan de atleet deelneemt (spatie). Tussen "
                           "haakjes staat het aantal atleten dat al is ingeschreven."));
    // Stays hidden and works as storage: it holds the bare names of the chosen events, which
    // GekozenOnderdelen reads when the participant is stored.
    LB_Hulp_OnderdelenDeelnemers = Maak<QListWidget>(this, "LB_Hulp_OnderdelenDeelnemers");
    LB_Hulp_OnderdelenDeelnemers->hide();
    // Takes the place of the check list for an athlete in several categories, whose events cannot
    // be shown under one category.
    M_MeerdereCategorieen = Maak<QPlainTextEdit>(this, "M_MeerdereCategorieen");
    M_MeerdereCategorieen->setReadOnly(true);
    M_MeerdereCategorieen->hide();

    B_OpslaanDeelnemer =
        Knop(this, "B_OpslaanDeelnemer", QStringLiteral("Toevoegen"),
             QStringLiteral("Slaat de deelnemer op en gaat naar het volgende startnummer (F10)."));
    B_Deelnemerverwijderen =
        Knop(this, "B_Deelnemerverwijderen", QStringLiteral("Verwijder deelnemer"),
             QStringLiteral("Verwijdert deze deelnemer met al zijn "
                            "onderdelen en prestaties."));
    B_ZoekenDeelnemers = Knop(this, "B_ZoekenDeelnemers", QStringLiteral("Zoeken"),
                              QStringLiteral("Zoek een deelnemer op zijn achternaam."));
    // Toon hides this button in a standard competition.
    B_Meerderecategorieen =
        Knop(this, "B_Meerderecategorieen", QStringLiteral("Extra categorie"),
             QStringLiteral("Laat deze deelnemer ook meedoen aan onderdelen van een andere "
                            "categorie."));
    B_WijzigStartnummer = Knop(this, "B_WijzigStartnummer", QStringLiteral("Wijzig startnr"),
                               QStringLiteral("Geef deze deelnemer een ander startnummer."));
    // A push button in spite of the prefix of its name; it leads to the page with the extra data
    // per event.
    L_BestePrestaties =
        Knop(this, "L_BestePrestaties", QStringLiteral("Extra gegevens"),
             QStringLiteral("Beste prestaties en andere gegevens per onderdeel van deze "
                            "deelnemer."));
    B_invoeren_deelnemers_competitiedeelnemers =
        Knop(this, "B_invoeren_deelnemers_competitiedeelnemers", QStringLiteral("Deelnemers comp."),
             QStringLiteral("De deelnemers van de competitieploegen."));
}

// Puts a grid of labels and fields on the left and the column of buttons on the right. The widgets
// must exist already, since their pointers go straight into the rows.
void DeelnemersPagina::MaakLayout() {
    auto* formulier = new QGridLayout;
    // Spare width goes to the fields, not to the labels.
    formulier->setColumnStretch(1, 1);
    int rij = 0;
    // Adds one row and moves rij on. Without rek a stretch at the end takes the spare width and
    // the fields keep their own size; with rek the fields share it. Seven calls fill rows 0 to 6,
    // so the events come in row 7.
    auto regel = [&](QLabel* label, std::initializer_list<QWidget*> velden, bool rek = false) {
        auto* r = new QHBoxLayout;
        for (QWidget* v : velden) {
            r->addWidget(v);
        }
        if (!rek) {
            r->addStretch(1);
        }
        formulier->addWidget(label, rij, 0);
        formulier->addLayout(r, rij, 1);
        ++rij;
    };
    regel(L_Startnummer, {SE_Startnummer});
    regel(L_Licentienummer, {E_Licentienummer, L_LicentielijstGeladen});
    regel(L_Naam, {E_Voornaam, E_Tussenvoegsels, E_Achternaam}, true);
    // Both radio buttons go into one panel, which then counts as a single field of the row.
    QFrame* geslacht =
        MaakKeuzePaneel(this, "P_Geslacht", RB_GeslachtDeelnemerMan, RB_GeslachtDeelnemerVrouw,
                        QStringLiteral("Selecteer het geslacht van de atleet"));
    regel(L_Geslacht, {geslacht});
    regel(L_Geboortedatum, {E_Geboortedatum, L_Leeftijd});
    // A hidden widget takes no room in a Qt layout, so the text field and the team box can stand
    // side by side here and the visible one gets the space.
    regel(L_Vereniging, {E_Vereniging, CB_Vereniging, L_VerenigingenGeladen}, true);
    E_Vereniging->setMinimumWidth(220);
    CB_Vereniging->setMinimumWidth(220);
    regel(L_Categorie, {CB_CategorieDeelnemer});
    // Not made with regel, because this row holds a vertical stack. The list is tall, and top
    // alignment keeps the label beside its first line.
    formulier->addWidget(L_Onderdelen, rij, 0, Qt::AlignTop);
    auto* onderdelen = new QVBoxLayout;
    onderdelen->addWidget(CLB_OnderdelenDeelnemers, 1);
    // The check list and this text have the same stretch, but one of them is hidden, so the
    // visible one fills the full height.
    onderdelen->addWidget(M_MeerdereCategorieen, 1);
    onderdelen->addWidget(LB_Hulp_OnderdelenDeelnemers);
    formulier->addLayout(onderdelen, rij, 1);
    // rij is still 7 here, so all spare height goes to the events and the rows above stay compact.
    formulier->setRowStretch(rij, 1);

    auto* knoppen = new QVBoxLayout;
    for (QPushButton* b :
         {B_OpslaanDeelnemer, B_Deelnemerverwijderen, B_ZoekenDeelnemers, B_Meerderecategorieen,
          B_WijzigStartnummer, L_BestePrestaties, B_invoeren_deelnemers_competitiedeelnemers}) {
        b->setMinimumWidth(150);
        knoppen->addWidget(b);
    }
    // Keeps the buttons together at the top; the ones that Toon hides leave no gap.
    knoppen->addStretch(1);

    // Passing the page installs this as its layout. The layouts added below become its children
    // and are destroyed with it.
    auto* hoofd = new QHBoxLayout(this);
    hoofd->addLayout(formulier, 1);
    hoofd->addSpacing(12);
    hoofd->addLayout(knoppen);

    // The order in which an official types a participant.
    QWidget* volgorde[] = {SE_Startnummer,
                           E_Licentienummer,
                           E_Voornaam,
                           E_Tussenvoegsels,
                           E_Achternaam,
                           RB_GeslachtDeelnemerMan,
                           RB_GeslachtDeelnemerVrouw,
                           E_Geboortedatum,
                           E_Vereniging,
                           CB_Vereniging,
                           CB_CategorieDeelnemer,
                           CLB_OnderdelenDeelnemers,
                           B_OpslaanDeelnemer,
                           B_Deelnemerverwijderen,
                           B_ZoekenDeelnemers,
                           B_Meerderecategorieen,
                           B_WijzigStartnummer,
                           L_BestePrestaties,
                           B_invoeren_deelnemers_competitiedeelnemers};
    // setTabOrder links two widgets at a time, so the 19 entries take 18 calls, in sequence, each
    // starting from the widget the previous call ended with. Tab skips hidden widgets, so listing
    // both club inputs does no harm.
    for (std::size_t i = 1; i < std::size(volgorde); ++i) {
        setTabOrder(volgorde[i - 1], volgorde[i]);
    }
}

} // namespace zul

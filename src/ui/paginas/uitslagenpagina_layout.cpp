// The controls of the results page and their places.
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"
#include "ui/paginas/uitslagenpagina.h"

namespace zul {
namespace {

// Builds the page's widgets in two steps: MaakControls creates the selection boxes, the row panel
// and the buttons, and MaakLayout arranges them, so it can run only after MaakControls. Small
// helpers give labels, edits, buttons and headings their common settings. MaakRijen fills the
// array Rijen with a fixed set of kRijen rows, which the handlers index by screen row. Object
// names come from Naam, which puts a number between a prefix and an optional suffix: L_Uitslagen,
// 1 and _startnr give L_Uitslagen1_startnr.
QByteArray Naam(const char* voor, int nummer, const char* na = "") {
    return QByteArray(voor) + QByteArray::number(nummer) + QByteArray(na);
}

QLabel* RijLabel(QWidget* ouder, const QByteArray& naam) {
    auto* l = Maak<QLabel>(ouder, naam.constData());
    // Plain text, so that a name or club holding markup characters is shown as written and not
    // read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// capaciteit limits what can be typed; tekens only sets the width, measured in zeros of the edit's
// own font plus 14 pixels. The performance edit, with 10 and 9, takes ten characters but is nine
// zeros wide. The edit starts hidden and has to be shown by itself, apart from the panel.
QLineEdit* RijEdit(QWidget* ouder, const QByteArray& naam, int capaciteit, int tekens) {
    auto* e = Maak<QLineEdit>(ouder, naam.constData());
    e->setMaxLength(capaciteit);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(tekens, QLatin1Char('0'))) + 14);
    e->hide();
    return e;
}

QPushButton* Knop(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint) {
    auto* k = Maak<QPushButton>(ouder, naam, tekst);
    // A click leaves the focus in the row being typed in, whose check
    // runs before the command.
    k->setFocusPolicy(Qt::NoFocus);
    ZetHint(k, hint);
    return k;
}

QLabel* Kop(QWidget* ouder, const QString& tekst) {
    auto* l = new QLabel(tekst, ouder);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

void UitslagenPagina::MaakControls() {
    L_CategorieenUitslagen =
        Maak<QLabel>(this, "L_CategorieenUitslagen", QStringLiteral("Kies de juiste categorie"));
    CB_CategorieenUitslagen = Maak<QComboBox>(this, "CB_CategorieenUitslagen");
    ZetHint(CB_CategorieenUitslagen,
            QStringLiteral("Selecteer de categorie om prestaties in te kunnen voeren"));
    L_OnderdelenUitslagen =
        Maak<QLabel>(this, "L_OnderdelenUitslagen", QStringLiteral("Kies het juiste onderdeel"));
    CB_OnderdelenUitslagen = Maak<QComboBox>(this, "CB_OnderdelenUitslagen");
    ZetHint(CB_OnderdelenUitslagen,
            QStringLiteral("Selecteer het onderdeel om prestaties in te kunnen voeren"));
    L_OnderdelenMeerkampuitslagen = Maak<QLabel>(this, "L_OnderdelenMeerkampuitslagen",
                                                 QStringLiteral("Kies het sub-onderdeel"));
    CB_OnderdelenMeerkampuitslagen = Maak<QComboBox>(this, "CB_OnderdelenMeerkampuitslagen");
    ZetHint(CB_OnderdelenMeerkampuitslagen,
            QStringLiteral("Selecteer een meerkamp onderdeel of een finale ronde om prestaties in "
                           "te voeren."));
    for (QComboBox* cb :
         {CB_CategorieenUitslagen, CB_OnderdelenUitslagen, CB_OnderdelenMeerkampuitslagen}) {
        cb->setMinimumWidth(220);
    }

    // The tab order laid in MaakRijen begins at CB_OnderdelenMeerkampuitslagen, so the selection
    // boxes must exist by now.
    P_AlleUitslagen = MaakRijen();

    L_Pagina = new QLabel(QStringLiteral("Pagina"), this);
    L_PaginaHuidig = Maak<QLabel>(this, "L_PaginaHuidig", QStringLiteral("1"));
    L_Van = new QLabel(QStringLiteral("van"), this);
    L_PaginaMax = Maak<QLabel>(this, "L_PaginaMax", QStringLiteral("0"));
    L_Up = Knop(this, "L_Up", QStringLiteral("Vorige pagina"), QStringLiteral("Vorige pagina"));
    L_Down =
        Knop(this, "L_Down", QStringLiteral("Volgende pagina"), QStringLiteral("Volgende pagina"));
    L_PlaatsBepaling = Knop(this, "L_PlaatsBepaling", QStringLiteral("Plaats(F5)"),
                            QStringLiteral("Bepaal de plaatsen uit de ingevoerde prestaties."));
    L_OpslaanPrestaties = Knop(this, "L_OpslaanPrestaties", QStringLiteral("Opslaan(F10)"),
                               QStringLiteral("Sla de ingevoerde prestaties op."));
    L_kwalificatie =
        Knop(this, "L_kwalificatie", QStringLiteral("Kwalificatie(F7)"),
             QStringLiteral("Bepaal wie naar de volgende ronde gaat en vul die ronde."));
    B_FotofinishInlezen =
        Knop(this, "B_FotofinishInlezen", QStringLiteral("Fotofinish uitslagen inlezen(F8)"),
             QStringLiteral("Lees de uitslagen van de fotofinish van dit onderdeel in; sla ze "
                            "daarna op met F10."));
    // The buttons start disabled. F8 follows the state of B_FotofinishInlezen, so that key does
    // nothing either until the button is enabled.
    for (QWidget* w :
         {static_cast<QWidget*>(L_Up), static_cast<QWidget*>(L_Down),
          static_cast<QWidget*>(L_PlaatsBepaling), static_cast<QWidget*>(L_OpslaanPrestaties),
          static_cast<QWidget*>(L_kwalificatie), static_cast<QWidget*>(B_FotofinishInlezen)}) {
        w->setEnabled(false);
    }
}

// Puts the headings in grid row 0 and the input rows below them, and returns the panel for
// P_AlleUitslagen. The page is the panel's parent and destroys it with everything in it.
QWidget* UitslagenPagina::MaakRijen() {
    auto* paneel = new QWidget(this);
    paneel->setObjectName(QStringLiteral("P_AlleUitslagen"));
    auto* grid = new QGridLayout(paneel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    // Columns: start number, name, club, performance, wind, heat, lane,
    // group, qualification, place.
    const QStringList koppen{QStringLiteral("Startnr"),    QStringLiteral("Naam"),
                             QStringLiteral("Vereniging"), QStringLiteral("Prestatie"),
                             QStringLiteral("Wind"),       QStringLiteral("Serie"),
                             QStringLiteral("Baan")};
    std::vector<QLabel*> kop;
    for (int k = 0; k < koppen.size(); ++k) {
        kop.push_back(Kop(paneel, koppen[k]));
        grid->addWidget(kop.back(), 0, k);
    }
    // Indexes 4 and 5 of koppen, counted from 0: a heading put in before them shifts these indexes
    // as well as the grid columns used below.
    kopWind_ = kop[4];
    kopSerie_ = kop[5];
    L_Groep = Kop(paneel, QStringLiteral("Grp"));
    L_Groep->setObjectName(QStringLiteral("L_Groep"));
    L_Groep->hide();
    grid->addWidget(L_Groep, 0, 7);
    kopQ_ = Kop(paneel, QStringLiteral("Q"));
    grid->addWidget(kopQ_, 0, 8);
    grid->addWidget(Kop(paneel, QStringLiteral("Plaats")), 0, 9);

    for (int r = 0; r < kRijen; ++r) {
        // n counts from 1 and numbers both the objects and the grid rows, as grid row 0 holds the
        // headings. The first row gets Label1, Label17, Label96, Label112 and Label128, with
        // Edit1, Edit17, Edit33 and Edit49. Several of these series lie 16 apart, so the names
        // stay unique only while kRijen is at most 16.
        const int n = r + 1;
        Rij& rij = Rijen[static_cast<std::size_t>(r)];
        rij.Startnr = RijLabel(paneel, Naam("L_Uitslagen", n, "_startnr"));
        rij.Naam = RijLabel(paneel, Naam("Label", n));
        rij.Vereniging = RijLabel(paneel, Naam("Label", n + 16));
        rij.Serie = RijLabel(paneel, Naam("Label", n + 95));
        rij.Baan = RijLabel(paneel, Naam("Label", n + 111));
        rij.Groep = RijLabel(paneel, Naam("Label", n + 127));
        rij.Prestatie = RijEdit(paneel, Naam("Edit", n), 10, 9);
        rij.Wind = RijEdit(paneel, Naam("Edit", n + 16), 5, 5);
        rij.Kwalificatie = RijEdit(paneel, Naam("Edit", n + 32), 1, 2);
        rij.Plaats = RijEdit(paneel, Naam("Edit", n + 48), 4, 4);
        // Enter goes from performance to wind to the next row; the mark and
        // the place, set rarely, are reached with Tab or the mouse.
        AlleenMetTab(rij.Kwalificatie);
        AlleenMetTab(rij.Plaats);
        rij.Startnr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rij.Serie->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rij.Baan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rij.Groep->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int y = n;
        grid->addWidget(rij.Startnr, y, 0);
        grid->addWidget(rij.Naam, y, 1);
        grid->addWidget(rij.Vereniging, y, 2);
        grid->addWidget(rij.Prestatie, y, 3);
        grid->addWidget(rij.Wind, y, 4);
        grid->addWidget(rij.Serie, y, 5);
        grid->addWidget(rij.Baan, y, 6);
        grid->addWidget(rij.Groep, y, 7);
        grid->addWidget(rij.Kwalificatie, y, 8);
        grid->addWidget(rij.Plaats, y, 9);
        // Every row keeps its height when its edits are hidden.
        grid->setRowMinimumHeight(y, rij.Prestatie->sizeHint().height());
    }
    // A stop of no size in the grid row below the last result row. It takes the focus by Tab, not
    // by a click, and ends the tab order laid below.
    naVolgendeRij_ = new QWidget(paneel);
    naVolgendeRij_->setObjectName(QStringLiteral("P_VolgendePagina"));
    naVolgendeRij_->setFocusPolicy(Qt::TabFocus);
    naVolgendeRij_->setFixedSize(0, 0);
    grid->addWidget(naVolgendeRij_, kRijen + 1, 0);
    // Only the name and club columns stretch, in the proportion 3 to 2, with minimum widths of 180
    // and 120 pixels.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnMinimumWidth(2, 120);

    // setTabOrder puts one widget directly after another, so the chain is laid link by link: from
    // the last selection box through performance, wind, mark and place of a row to the performance
    // of the next. vorige is the last widget linked so far; a new edit in a row must be linked in
    // here too.
    QWidget* vorige = CB_OnderdelenMeerkampuitslagen;
    for (Rij& rij : Rijen) {
        setTabOrder(vorige, rij.Prestatie);
        setTabOrder(rij.Prestatie, rij.Wind);
        setTabOrder(rij.Wind, rij.Kwalificatie);
        setTabOrder(rij.Kwalificatie, rij.Plaats);
        vorige = rij.Plaats;
    }
    setTabOrder(vorige, naVolgendeRij_);
    // Hidden explicitly, so isHidden() stays true until the panel itself is shown; reading
    // photo-finish results tests that first.
    paneel->hide();
    return paneel;
}

void UitslagenPagina::MaakLayout() {
    auto* keuze = new QGridLayout;
    keuze->addWidget(L_CategorieenUitslagen, 0, 0);
    keuze->addWidget(CB_CategorieenUitslagen, 1, 0);
    keuze->addWidget(L_OnderdelenUitslagen, 0, 1);
    keuze->addWidget(CB_OnderdelenUitslagen, 1, 1);
    keuze->addWidget(L_OnderdelenMeerkampuitslagen, 0, 2);
    keuze->addWidget(CB_OnderdelenMeerkampuitslagen, 1, 2);
    // An empty fourth column takes the spare width, so the three selection boxes stay together at
    // the left.
    keuze->setColumnStretch(3, 1);
    // The third box and its label keep their cells while hidden, but take no room until they are
    // shown.
    L_OnderdelenMeerkampuitslagen->hide();
    CB_OnderdelenMeerkampuitslagen->hide();

    auto* paginas = new QHBoxLayout;
    paginas->addWidget(L_Up);
    paginas->addWidget(L_Pagina);
    paginas->addWidget(L_PaginaHuidig);
    paginas->addWidget(L_Van);
    paginas->addWidget(L_PaginaMax);
    paginas->addWidget(L_Down);
    paginas->addStretch();
    paginas->addWidget(L_PlaatsBepaling);
    paginas->addWidget(L_OpslaanPrestaties);
    paginas->addWidget(L_kwalificatie);
    paginas->addSpacing(16);
    paginas->addWidget(B_FotofinishInlezen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addSpacing(8);
    layout->addWidget(P_AlleUitslagen);
    // Takes the spare height, so the bar with paging and commands stays at the bottom even while
    // the panel is hidden.
    layout->addStretch();
    layout->addLayout(paginas);
}

} // namespace zul

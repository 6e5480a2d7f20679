// The controls of the heats page and their places.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"
#include "ui/paginas/serieindelingpagina.h"

namespace zul {
namespace {

using S = SerieIndelingPagina;
using LabelLid = QLabel* S::*;
using EditLid = QLineEdit* S::*;

// Creates the page's controls and arranges them as a row of choices, a grid of sixteen entries and
// a bar of buttons. MaakControls has to run before MaakLayout, which places the widgets through
// the members and row arrays filled by the first. The tables of member pointers tie a row index to
// a named member, so the same widget can be reached as Label44 and as startnummers_[0]. Qt's
// parent and child ownership deletes the widgets together with the page.
constexpr std::array<LabelLid, S::kRijen> kStartnummers{
    &S::Label44, &S::Label45, &S::Label46, &S::Label47, &S::Label48, &S::Label49,
    &S::Label50, &S::Label51, &S::Label52, &S::Label53, &S::Label54, &S::Label55,
    &S::Label56, &S::Label57, &S::Label58, &S::Label59};
constexpr std::array<LabelLid, S::kRijen> kNamen{
    &S::Label60, &S::Label61, &S::Label62, &S::Label63, &S::Label64, &S::Label65,
    &S::Label66, &S::Label67, &S::Label68, &S::Label69, &S::Label70, &S::Label71,
    &S::Label72, &S::Label73, &S::Label74, &S::Label75};
constexpr std::array<LabelLid, S::kRijen> kVerenigingen{
    &S::Label76, &S::Label77, &S::Label78, &S::Label79, &S::Label80, &S::Label81,
    &S::Label82, &S::Label83, &S::Label84, &S::Label85, &S::Label86, &S::Label87,
    &S::Label88, &S::Label89, &S::Label90, &S::Label91};
// The group labels do not follow on from the club labels: the numbers jump from 91 to 144, which
// is why MaakControls counts them from their own base.
constexpr std::array<LabelLid, S::kRijen> kGroepen{
    &S::Label144, &S::Label145, &S::Label146, &S::Label147, &S::Label148, &S::Label149,
    &S::Label150, &S::Label151, &S::Label152, &S::Label153, &S::Label154, &S::Label155,
    &S::Label156, &S::Label157, &S::Label158, &S::Label159};
// The order matters, because MaakControls works out the object name separately from this table.
// Index 5 is Edit166 here and 161 + 5 = 166 there; a swapped entry would give a widget a name that
// differs from its member.
constexpr std::array<EditLid, S::kRijen> kSeries{
    &S::Edit161, &S::Edit162, &S::Edit163, &S::Edit164, &S::Edit165, &S::Edit166,
    &S::Edit167, &S::Edit168, &S::Edit169, &S::Edit170, &S::Edit171, &S::Edit172,
    &S::Edit173, &S::Edit174, &S::Edit175, &S::Edit176};
// Carries on where the heats stop: the lane of a row has the number of its heat plus 16, so
// Edit161 and Edit177 share row 1.
constexpr std::array<EditLid, S::kRijen> kBanen{&S::Edit177, &S::Edit178, &S::Edit179, &S::Edit180,
                                                &S::Edit181, &S::Edit182, &S::Edit183, &S::Edit184,
                                                &S::Edit185, &S::Edit186, &S::Edit187, &S::Edit188,
                                                &S::Edit189, &S::Edit190, &S::Edit191, &S::Edit192};

QPushButton* Knop(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint) {
    auto* b = Maak<QPushButton>(ouder, naam, tekst);
    ZetHint(b, hint);
    return b;
}

QComboBox* Keuze(QWidget* ouder, const char* naam, const QString& hint) {
    auto* c = Maak<QComboBox>(ouder, naam);
    // A common minimum keeps the three boxes from shrinking to their contents, which differ with
    // the chosen category and event.
    c->setMinimumWidth(260);
    c->setMaxVisibleItems(20);
    ZetHint(c, hint);
    return c;
}

QLabel* Kop(QWidget* ouder, const QString& tekst) {
    auto* l = new QLabel(tekst, ouder);
    // font() gives read-only access, so a copy is made bold and set again; the other font
    // properties stay as they were.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A row label made by its number, e.g. Label44.
QLabel* RijLabel(QWidget* ouder, LabelLid lid, int nummer, S& pagina) {
    auto* l = new QLabel(ouder);
    l->setObjectName(QStringLiteral("Label%1").arg(nummer));
    // Stores the label in the member that the table entry points to, while the return value goes
    // into the row array. Both then refer to one widget.
    pagina.*lid = l;
    return l;
}

QLineEdit* RijEdit(QWidget* ouder, EditLid lid, int nummer, int capaciteit, S& pagina) {
    auto* e = new QLineEdit(ouder);
    e->setObjectName(QStringLiteral("Edit%1").arg(nummer));
    // Limits text set by code as well as typing: a longer number would be cut off on screen.
    e->setMaxLength(capaciteit);
    // Six digits wide plus a margin, measured in the field's own font, so heat and lane columns
    // are equally wide despite their different lengths.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    e->setAlignment(Qt::AlignRight);
    // An explicit hide lasts when the page itself is shown, so the field stays away until it is
    // shown by name. GaNaarCursorRij tests this same state.
    e->hide();
    pagina.*lid = e;
    return e;
}

} // namespace

void SerieIndelingPagina::MaakControls() {
    L_CategorieenSerie =
        Maak<QLabel>(this, "L_CategorieenSerie", QStringLiteral("Kies de juiste categorie"));
    CB_CategorieenSerie =
        Keuze(this, "CB_CategorieenSerie",
              QStringLiteral("Selecteer de categorie om de serie indeling te kunnen maken"));
    L_OnderdelenSerie =
        Maak<QLabel>(this, "L_OnderdelenSerie", QStringLiteral("Kies het juiste onderdeel"));
    CB_OnderdelenSerie =
        Keuze(this, "CB_OnderdelenSerie",
              QStringLiteral("Selecteer het onderdeel om de serie indeling te kunnen maken"));
    L_OnderdelenMeerkampSerie =
        Maak<QLabel>(this, "L_OnderdelenMeerkampSerie", QStringLiteral("Kies het sub-onderdeel"));
    CB_OnderdelenMeerkampSerie =
        Keuze(this, "CB_OnderdelenMeerkampSerie",
              QStringLiteral("Selecteer een meerkamp onderdeel of een finale ronde om de serie "
                             "indeling te kunnen maken"));
    // Made before the rows, since it is the parent of their labels and fields.
    P_AlleSeries = Maak<QFrame>(this, "P_AlleSeries");
    P_AlleSeries->setFrameShape(QFrame::StyledPanel);
    L_groepAofB1 = Maak<QLabel>(P_AlleSeries, "L_groepAofB1", QStringLiteral("Grp"));
    // For r = 2, the third row, this makes Label46, Label62, Label78, Label146, Edit163 and
    // Edit179.
    for (int r = 0; r < kRijen; ++r) {
        const auto i = static_cast<std::size_t>(r);
        startnummers_[i] = RijLabel(P_AlleSeries, kStartnummers[i], 44 + r, *this);
        namen_[i] = RijLabel(P_AlleSeries, kNamen[i], 60 + r, *this);
        verenigingen_[i] = RijLabel(P_AlleSeries, kVerenigingen[i], 76 + r, *this);
        groepen_[i] = RijLabel(P_AlleSeries, kGroepen[i], 144 + r, *this);
        // Three characters are enough for the highest heat, 255, but also admit 999, so the range
        // is still checked when the number is read. Lanes get five.
        series_[i] = RijEdit(P_AlleSeries, kSeries[i], 161 + r, 3, *this);
        banen_[i] = RijEdit(P_AlleSeries, kBanen[i], 177 + r, 5, *this);
        // setAlignment replaces the whole setting, so the vertical centring has to be named again
        // or the number would move to the top of its row.
        startnummers_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    L_PaginaHuidig = Maak<QLabel>(this, "L_PaginaHuidig", QStringLiteral("1"));
    L_PaginaMax = Maak<QLabel>(this, "L_PaginaMax", QStringLiteral("0"));
    L_UpSerie = Knop(this, "L_UpSerie", QStringLiteral("Vorige pagina"),
                     QStringLiteral("Toon de vorige 16 deelnemers"));
    L_DownSerie = Knop(this, "L_DownSerie", QStringLiteral("Volgende pagina"),
                       QStringLiteral("Toon de volgende 16 deelnemers"));
    L_AutoSerie = Knop(this, "L_AutoSerie", QStringLiteral("AutoSerie(F6)"),
                       QStringLiteral("Maak automatisch de serie indeling aan."));
    L_OpslaanSerie = Knop(this, "L_OpslaanSerie", QStringLiteral("Opslaan(F10)"),
                          QStringLiteral("Sla deze gegeven op."));
    Button4 = Knop(this, "Button4", QStringLiteral("Alles indelen"),
                   QStringLiteral("Maak de serie-indeling van alle onderdelen van alle "
                                  "categorieën in één keer."));
    B_ExportFotofinish =
        Knop(this, "B_ExportFotofinish", QStringLiteral("Exporteer naar fotofinish"),
             QStringLiteral("Schrijf de startlijsten van de hele wedstrijd in de map van de "
                            "fotofinish."));
}

void SerieIndelingPagina::MaakLayout() {
    auto* keuzes = new QGridLayout;
    keuzes->addWidget(L_CategorieenSerie, 0, 0);
    keuzes->addWidget(CB_CategorieenSerie, 1, 0);
    keuzes->addWidget(L_OnderdelenSerie, 0, 1);
    keuzes->addWidget(CB_OnderdelenSerie, 1, 1);
    keuzes->addWidget(L_OnderdelenMeerkampSerie, 0, 2);
    keuzes->addWidget(CB_OnderdelenMeerkampSerie, 1, 2);
    // Column 3 is empty and takes the spare width, which keeps the choices together on the left.
    keuzes->setColumnStretch(3, 1);

    // Giving the frame as parent makes this the frame's own layout, so it needs no adding
    // elsewhere except through P_AlleSeries.
    auto* rijen = new QGridLayout(P_AlleSeries);
    rijen->setVerticalSpacing(2);
    rijen->setHorizontalSpacing(12);
    // The empty text at index 3 only keeps the column count right; the loop below puts
    // L_groepAofB1 there.
    const QStringList koppen{QStringLiteral("Startnr"),    QStringLiteral("Naam"),
                             QStringLiteral("Vereniging"), QString(),
                             QStringLiteral("Serie"),      QStringLiteral("Baan")};
    for (int k = 0; k < koppen.size(); ++k) {
        if (k == 3) {
            QFont f = L_groepAofB1->font();
            f.setBold(true);
            L_groepAofB1->setFont(f);
            rijen->addWidget(L_groepAofB1, 0, k);
            continue;
        }
        QLabel* kop = Kop(P_AlleSeries, koppen[k]);
        // koppen_ gets the five plain headings. The group heading stays out of it, so code that
        // goes through koppen_ does not touch its visibility.
        koppen_.push_back(kop);
        rijen->addWidget(kop, 0, k);
    }
    L_groepAofB1->hide();
    for (int r = 0; r < kRijen; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Grid row 0 holds the headings, so entry row r sits one lower.
        rijen->addWidget(startnummers_[i], r + 1, 0);
        rijen->addWidget(namen_[i], r + 1, 1);
        rijen->addWidget(verenigingen_[i], r + 1, 2);
        rijen->addWidget(groepen_[i], r + 1, 3);
        rijen->addWidget(series_[i], r + 1, 4);
        rijen->addWidget(banen_[i], r + 1, 5);
        // The edits keep their row's height while hidden, so that the rows
        // do not move when a field event shows no heats.
        for (QWidget* w : std::initializer_list<QWidget*>{series_[i], banen_[i]}) {
            // The policy is a copy, so it has to be set again for the change to take effect.
            QSizePolicy beleid = w->sizePolicy();
            beleid.setRetainSizeWhenHidden(true);
            w->setSizePolicy(beleid);
        }
        // Taken from the heat field, the same for each row, so that a row with only short labels
        // is not lower than the others.
        rijen->setRowMinimumHeight(r + 1, series_[i]->sizeHint().height());
    }
    rijen->setColumnMinimumWidth(0, 60);
    rijen->setColumnMinimumWidth(1, 260);
    rijen->setColumnMinimumWidth(2, 200);
    // Spare width goes to the name and club columns, with the name weighted two to one; the
    // number, group, heat and lane columns do not stretch.
    rijen->setColumnStretch(1, 2);
    rijen->setColumnStretch(2, 1);
    // Enter and Tab go from heat to lane to the next row's heat.
    for (int r = 0; r < kRijen; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Makes the chain Edit161, Edit177, Edit162, Edit178 and so on. Without it, Tab would
        // follow the order of creation.
        setTabOrder(series_[i], banen_[i]);
        // The last row has no successor, and i + 1 would be 16, past the end of the array. From
        // there eventFilter takes over and turns the page.
        if (r + 1 < kRijen) {
            setTabOrder(banen_[i], series_[i + 1]);
        }
    }

    auto* onder = new QHBoxLayout;
    onder->addWidget(L_UpSerie);
    onder->addWidget(new QLabel(QStringLiteral("Pagina"), this));
    onder->addWidget(L_PaginaHuidig);
    onder->addWidget(new QLabel(QStringLiteral("van"), this));
    onder->addWidget(L_PaginaMax);
    onder->addWidget(L_DownSerie);
    // Separates paging on the left from the commands, which are pushed to the right edge.
    onder->addStretch(1);
    onder->addWidget(L_AutoSerie);
    onder->addWidget(L_OpslaanSerie);
    // The gap sets the commands for the chosen event apart from the two that work on the whole
    // meet.
    onder->addSpacing(24);
    onder->addWidget(Button4);
    onder->addWidget(B_ExportFotofinish);

    auto* l = new QVBoxLayout(this);
    l->addLayout(keuzes);
    l->addWidget(P_AlleSeries);
    l->addLayout(onder);
    // Takes the spare height, so the rows stay together at the top in a tall window.
    l->addStretch(1);
}

} // namespace zul

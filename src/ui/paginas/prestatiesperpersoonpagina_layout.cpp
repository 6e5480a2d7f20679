// The controls of the results-per-person page and their places.
#include <climits>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "notation/prestatie.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"
#include "ui/paginas/prestatiesperpersoonpagina.h"

namespace zul {
namespace {

// Makes the controls of the results-per-person page, including ten identical rows, and lays them
// out in a heading grid, a grid of rows and two lines of buttons. The helpers give each control an
// object name, on which the style of the coloured frames depends. The frames share grid cells with
// the labels and fields and are lowered to lie behind them. MaakControls has to run first, since
// MaakLayout only places what it made; which rows are visible is decided later, when a participant
// is shown.
template <typename T> T* Genoemd(QWidget* ouder, const QString& naam) {
    auto* w = new T(ouder);
    w->setObjectName(naam);
    return w;
}

// A shape: a plain coloured area behind a column head or a row's controls.
QFrame* Vorm(QWidget* ouder, const QString& naam, const char* kleur) {
    auto* f = Genoemd<QFrame>(ouder, naam);
    f->setFrameShape(QFrame::StyledPanel);
    // The rule selects by object name, so it colours this frame alone and is not inherited by
    // frames inside it. The name set above and the one in the rule must therefore stay the same.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid #b8c4d0; }")
                         .arg(naam, QLatin1String(kleur)));
    // Under what lies in its cell, whenever that was made.
    f->lower();
    return f;
}

// Maak gives the label its text; only the weight of a copy of its font is changed, so column heads
// follow the page's font.
QLabel* Kop(QWidget* ouder, const char* naam, const QString& tekst) {
    auto* l = Maak<QLabel>(ouder, naam, tekst);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

constexpr const char* kKopKleur = "#dfe8f1";
constexpr const char* kRijKleur = "#f4f7fa";

} // namespace

// No tab order is set for this page, so Tab follows the order in which the controls are made: the
// start number, then per row the performance, the group and the team number, then the paging
// buttons and the button back.
void PrestatiesPerPersoonPagina::MaakControls() {
    L_PPP_StartnummerTitel =
        Maak<QLabel>(this, "L_PPP_StartnummerTitel", QStringLiteral("Startnummer:"));
    SE_PPP_Startnummer = Maak<QSpinBox>(this, "SE_PPP_Startnummer");
    SE_PPP_Startnummer->setRange(INT_MIN, INT_MAX);
    // The special text replaces the number at the minimum, INT_MIN, which is how the field can
    // look empty; ZetStartnummer uses that. It has to be a space, because Qt takes an empty
    // special text as none at all and would show the number.
    SE_PPP_Startnummer->setSpecialValueText(QStringLiteral(" "));
    SE_PPP_Startnummer->setValue(0);
    // Room for seven digits in the current font, and 40 pixels for the rest of the control.
    SE_PPP_Startnummer->setFixedWidth(
        SE_PPP_Startnummer->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 40);
    ZetHint(SE_PPP_Startnummer,
            QStringLiteral("Het startnummer van de atleet waarvan u de gegevens per onderdeel "
                           "wilt invoeren."));
    L_PPP_Naam = Maak<QLabel>(this, "L_PPP_Naam");
    L_PPP_Geslacht = Maak<QLabel>(this, "L_PPP_Geslacht");
    L_PPP_Vereniging = Maak<QLabel>(this, "L_PPP_Vereniging");
    L_PPP_KopOnderdeel = Kop(this, "L_PPP_KopOnderdeel", QStringLiteral("Onderdeel"));
    L_PPP_KopBestePrestatie = Kop(this, "L_PPP_KopBestePrestatie", QStringLiteral("Beste prest."));
    L_GrpAB = Kop(this, "L_GrpAB", QStringLiteral("Groep nr"));
    L_PloegNr = Kop(this, "L_PloegNr", QStringLiteral("PloegNr"));
    Shape3 = Vorm(this, QStringLiteral("Shape3"), kRijKleur);
    Shape6 = Vorm(this, QStringLiteral("Shape6"), kKopKleur);
    Shape9 = Vorm(this, QStringLiteral("Shape9"), kKopKleur);
    for (int i = 0; i < kRijen; ++i) {
        // The names count from 1 and the arrays from 0: SH_PPP_Onderdeel1 is at index 0.
        const QString n = QString::number(i + 1);
        SH_PPP_Onderdeel[i] = Vorm(this, QStringLiteral("SH_PPP_Onderdeel") + n, kRijKleur);
        L_PPP_Onderdeel[i] = Genoemd<QLabel>(this, QStringLiteral("L_PPP_Onderdeel") + n);
        L_PPP_Onderdeel[i]->setMinimumWidth(220);
        E_PPP_Onderdeel[i] = Genoemd<QLineEdit>(this, QStringLiteral("E_PPP_Onderdeel") + n);
        // The same limit at which Prestatie2Exit cuts the text, so a user cannot type characters
        // that would be lost on storing.
        E_PPP_Onderdeel[i]->setMaxLength(static_cast<int>(MaxLengtePrestatie));
        E_PPP_Onderdeel[i]->setFixedWidth(
            E_PPP_Onderdeel[i]->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00.00")) +
            16);
        P_GroepAB[i] = Genoemd<QFrame>(this, QStringLiteral("P_GroepAB") + n);
        // The spin box is a child of its frame, so showing or hiding P_GroepAB does the same to
        // it. The page code switches only the frame.
        SP_Groepnr[i] = Genoemd<QSpinBox>(P_GroepAB[i], QStringLiteral("SP_Groepnr") + n);
        // 0 is an entry not yet in a group: shown as such, so that choosing
        // group 1 is a change that is stored.
        SP_Groepnr[i]->setRange(0, 254);
        // The dash appears at the minimum, 0. The maximum set here is the widest one; VulRijen
        // narrows it for each row to the groups of its event.
        SP_Groepnr[i]->setSpecialValueText(QStringLiteral("-"));
        SP_Groepnr[i]->setFixedWidth(
            SP_Groepnr[i]->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 40);
        ZetHint(SP_Groepnr[i], QStringLiteral("De groep waarin de atleet dit onderdeel doet; - als "
                                              "de atleet nog in geen groep is ingedeeld."));
        // Without margins the spin box fills its frame, so the frame takes no more room in the row
        // than the field itself.
        auto* groep = new QHBoxLayout(P_GroepAB[i]);
        groep->setContentsMargins(0, 0, 0, 0);
        groep->addWidget(SP_Groepnr[i]);
        S_GroepNr[i] = Vorm(this, QStringLiteral("S_GroepNr") + n, kRijKleur);
        E_PloegNr[i] = Genoemd<QLineEdit>(this, QStringLiteral("E_PloegNr") + n);
        // Three characters are enough for 255, the highest number PloegNRExit accepts, but also
        // let 256 to 999 through; those are refused there.
        E_PloegNr[i]->setMaxLength(3);
        E_PloegNr[i]->setFixedWidth(
            E_PloegNr[i]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        ZetHint(E_PloegNr[i], QStringLiteral("Het nummer van de estafetteploeg van de atleet."));
    }
    // The label and both paging buttons are hidden by LeegRijen and return only for a participant
    // with more than ten events.
    L_PPP_Meer = Maak<QLabel>(this, "L_PPP_Meer");
    L_PPP_Meer->setStyleSheet(QStringLiteral("color: #a04000;"));
    B_PPP_Vorige = Maak<QPushButton>(this, "B_PPP_Vorige", QStringLiteral("< Vorige onderdelen"));
    ZetHint(B_PPP_Vorige, QStringLiteral("Toont de vorige tien onderdelen van deze deelnemer."));
    B_PPP_Volgende =
        Maak<QPushButton>(this, "B_PPP_Volgende", QStringLiteral("Volgende onderdelen >"));
    ZetHint(B_PPP_Volgende, QStringLiteral("Toont de volgende onderdelen van deze deelnemer."));
    Button1 = Maak<QPushButton>(this, "Button1", QStringLiteral("Terug naar invoeren atleten"));
    ZetHint(Button1, QStringLiteral("Terug naar de pagina met de gegevens van deze atleet."));
}

void PrestatiesPerPersoonPagina::MaakLayout() {
    auto* kop = new QGridLayout;
    kop->setHorizontalSpacing(12);
    kop->addWidget(L_PPP_StartnummerTitel, 0, 0);
    kop->addWidget(SE_PPP_Startnummer, 0, 1, Qt::AlignLeft);
    const QStringList titels{QStringLiteral("Naam:"), QStringLiteral("Geslacht:"),
                             QStringLiteral("Vereniging:")};
    // This array and titels run in parallel: index i pairs a title with its value, so a new line
    // needs an entry in both and a higher loop limit.
    const std::array<QLabel*, 3> waarden{L_PPP_Naam, L_PPP_Geslacht, L_PPP_Vereniging};
    for (int i = 0; i < 3; ++i) {
        // The title labels are kept in no member; the page is their parent and deletes them.
        kop->addWidget(new QLabel(titels[i], this), i + 1, 0);
        kop->addWidget(waarden[static_cast<std::size_t>(i)], i + 1, 1);
    }
    kop->setColumnStretch(2, 1);

    // Each shape lies in the cell of what it frames, under it.
    auto* rijen = new QGridLayout;
    rijen->setHorizontalSpacing(8);
    rijen->setVerticalSpacing(4);
    rijen->addWidget(L_PPP_KopOnderdeel, 0, 0);
    rijen->addWidget(L_PPP_KopBestePrestatie, 0, 1);
    // A grid cell may hold several widgets, which then overlap. Which one is in front follows from
    // their stacking order, set by lower() in Vorm, and not from the order of these calls.
    rijen->addWidget(Shape3, 0, 2, 1, 2);
    rijen->addWidget(Shape9, 0, 2);
    rijen->addWidget(L_GrpAB, 0, 2, Qt::AlignCenter);
    rijen->addWidget(Shape6, 0, 3);
    rijen->addWidget(L_PloegNr, 0, 3, Qt::AlignCenter);
    for (int i = 0; i < kRijen; ++i) {
        // Grid row 0 holds the column heads, so row i of the arrays goes to grid row i + 1. The
        // frame spans the name and the performance.
        rijen->addWidget(SH_PPP_Onderdeel[i], i + 1, 0, 1, 2);
        // The name sits in a layout of its own only to get margins, which keep its text 6 pixels
        // clear of the frame's left edge.
        auto* naam = new QHBoxLayout;
        naam->setContentsMargins(6, 2, 0, 2);
        naam->addWidget(L_PPP_Onderdeel[i]);
        rijen->addLayout(naam, i + 1, 0);
        rijen->addWidget(E_PPP_Onderdeel[i], i + 1, 1, Qt::AlignLeft);
        rijen->addWidget(P_GroepAB[i], i + 1, 2, Qt::AlignCenter);
        rijen->addWidget(S_GroepNr[i], i + 1, 3);
        rijen->addWidget(E_PloegNr[i], i + 1, 3, Qt::AlignCenter);
    }
    // Hidden widgets take no room in a grid. The minimum widths keep the group and team columns in
    // place for a participant who has neither, so the page does not shift between participants.
    rijen->setColumnMinimumWidth(2, 90);
    rijen->setColumnMinimumWidth(3, 90);
    // Column 4 is empty and takes the spare width, which keeps the rows at the left.
    rijen->setColumnStretch(4, 1);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Button1);
    knoppen->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kop);
    layout->addSpacing(10);
    layout->addLayout(rijen);
    auto* meer = new QHBoxLayout;
    meer->addWidget(L_PPP_Meer);
    meer->addWidget(B_PPP_Vorige);
    meer->addWidget(B_PPP_Volgende);
    meer->addStretch();
    layout->addLayout(meer);
    layout->addSpacing(10);
    layout->addLayout(knoppen);
    // The stretch at the bottom takes the height that hidden rows leave free, so a participant
    // with two events has them directly under the heading.
    layout->addStretch();
}

} // namespace zul

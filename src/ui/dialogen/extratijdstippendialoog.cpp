/*
 * Lets the user edit, in a two-column grid, the times at which the groups of an event start,
 * counted from group 2. Bewerk lends the dialog a program and an event for the length of one modal
 * run, and Vul turns the event's times into rows. B_OKClick takes the texts back through
 * IngevoerdeTijden, checks them all and then stores them in one call. Row r stands for group r + 2
 * on the way in and on the way out, so the order of the rows must not change. Enter walks down the
 * times by way of VolgendeRij until the button has the focus.
 */
#include "ui/dialogen/extratijdstippendialoog.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "basis/gebruiker.h"
#include "basis/tekst.h"
#include "model/onderdeel.h"
#include "model/onderdeelbeheer.h"
#include "model/programma.h"
#include "notation/prestatie.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"

namespace zul {
namespace {

constexpr int kKolomGroep = 0;
constexpr int kKolomTijdstip = 1;
// Groups shown without scrolling.
constexpr int kZichtbareRijen = 8;

// A time is typed as on the events page: at most "13.45".
class TijdDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem& optie,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(ouder, optie, index);
        if (auto* regel = qobject_cast<QLineEdit*>(editor)) {
            // Bounds the length only: "99.99" can still be typed, and whether a text is a time is
            // decided by ControleerTijdstip when OK is pressed. The cast gives null for an editor
            // that is not a line edit, which then stays as it was made.
            regel->setMaxLength(5);
        }
        return editor;
    }
};

// The grid, able to take in the cell being edited before its texts are
// read.
class TijdenRaster : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;
    // Text in an open editor is not in the cell's item yet, so reading the items without this call
    // would give the old time. The text is committed before the editor is closed, because closing
    // gives the editor up. Both calls go straight to the grid, so the delegate's closeEditor
    // signal is not sent and the current row stays put. With no cell being edited nothing happens.
    void RondBewerkingAf() {
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

} // namespace

ExtraTijdstippenDialoog::ExtraTijdstippenDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("TF_ExtraTijdstippen"));
    setWindowTitle(QStringLiteral("Extra tijdstippen"));
    MaakControls();
    connect(B_OK, &QPushButton::clicked, this, [this] { B_OKClick(); });
}

void ExtraTijdstippenDialoog::MaakControls() {
    // Kept in a plain QTableWidget pointer, but IngevoerdeTijden casts it back to TijdenRaster
    // without a check, so the grid must be made as this type.
    auto* raster = new TijdenRaster(0, 2, this);
    raster->setObjectName(QStringLiteral("SG_Tijdstippen"));
    SG_Tijdstippen = raster;
    SG_Tijdstippen->setHorizontalHeaderLabels(
        {QStringLiteral("Groep"), QStringLiteral("Tijdstip")});
    SG_Tijdstippen->verticalHeader()->hide();
    SG_Tijdstippen->horizontalHeader()->setSectionResizeMode(kKolomGroep, QHeaderView::Fixed);
    SG_Tijdstippen->horizontalHeader()->setStretchLastSection(true);
    SG_Tijdstippen->setSelectionMode(QAbstractItemView::SingleSelection);
    SG_Tijdstippen->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Tab leaves the grid for "OK"; the arrow keys move between groups.
    SG_Tijdstippen->setTabKeyNavigation(false);
    auto* delegate = new TijdDelegate(SG_Tijdstippen);
    SG_Tijdstippen->setItemDelegateForColumn(kKolomTijdstip, delegate);
    // Enter after typing a time goes on to the next group.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // Qt's delegate sends this hint when Enter ends the editing; Esc and Tab send
                // other hints and leave the row alone. The delegate is given to the column before
                // this connection is made, so the grid's own handling of the signal comes first.
                if (hint == QAbstractItemDelegate::SubmitModelCache) {
                    VolgendeRij();
                }
            });
    const QFontMetrics fm = SG_Tijdstippen->fontMetrics();
    SG_Tijdstippen->setColumnWidth(kKolomGroep, fm.horizontalAdvance(QStringLiteral("Groep 254")) +
                                                    fm.averageCharWidth() * 4);
    // Rows as high as a line of text with room for the editor's frame.
    const int rij = fm.height() + 10;
    SG_Tijdstippen->verticalHeader()->setDefaultSectionSize(rij);
    // Room for the header, eight rows and the frame at both edges. With a font 16 pixels high a
    // row is 26 and the rows together take 208 pixels.
    SG_Tijdstippen->setMinimumSize(SG_Tijdstippen->columnWidth(kKolomGroep) +
                                       fm.horizontalAdvance(QStringLiteral("Tijdstip")) +
                                       fm.averageCharWidth() * 10,
                                   SG_Tijdstippen->horizontalHeader()->sizeHint().height() +
                                       rij * kZichtbareRijen + 2 * SG_Tijdstippen->frameWidth());
    ZetHint(SG_Tijdstippen,
            QStringLiteral("Starttijden van de groepen|Vul per groep het tijdstip in waarop die "
                           "groep begint, bijvoorbeeld 9.00 of 13.30. Laat het leeg als de groep "
                           "geen eigen tijdstip heeft."));

    B_OK = Maak<QPushButton>(this, "B_OK", QStringLiteral("OK"));
    // Enter in the grid moves on; only on the button itself does it store.
    B_OK->setAutoDefault(false);
    ZetHint(B_OK, QStringLiteral("Tijdstippen opslaan|Controleer en bewaar de ingevulde "
                                 "tijdstippen. Met Esc sluit u zonder op te slaan."));

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(B_OK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SG_Tijdstippen);
    layout->addLayout(knoppen);
    setTabOrder(SG_Tijdstippen, B_OK);
}

// Rebuilds all rows from the event, so nothing typed in an earlier run survives. The number of
// rows follows the list of times; an empty list gives an empty grid.
void ExtraTijdstippenDialoog::Vul(const TOnderdeel& onderdeel) {
    const std::vector<std::string> tijden = ExtraTijdstippen(onderdeel);
    SG_Tijdstippen->clearContents();
    SG_Tijdstippen->setRowCount(static_cast<int>(tijden.size()));
    for (int r = 0; r < SG_Tijdstippen->rowCount(); ++r) {
        auto* groep = new QTableWidgetItem(QStringLiteral("Groep %1").arg(r + 2));
        // Enabled but neither selectable nor editable, so the group labels can't be typed over and
        // the times are the one column open to input.
        groep->setFlags(Qt::ItemIsEnabled);
        SG_Tijdstippen->setItem(r, kKolomGroep, groep);
        SG_Tijdstippen->setItem(r, kKolomTijdstip,
                                new QTableWidgetItem(Q(tijden[static_cast<std::size_t>(r)])));
    }
    // Without rows there is no cell to make current; otherwise the first time is ready to be typed
    // over at once.
    if (SG_Tijdstippen->rowCount() > 0) {
        SG_Tijdstippen->setCurrentCell(0, kKolomTijdstip);
    }
    SG_Tijdstippen->setFocus();
}

// The two pointers are borrowed and hold only while exec runs; they are cleared afterwards so that
// no later click reaches an event that may be gone. The result starts as false, which is what Esc
// returns, since B_OKClick is where it gets another value.
bool ExtraTijdstippenDialoog::Bewerk(Programma& p, TOnderdeel& onderdeel) {
    p_ = &p;
    onderdeel_ = &onderdeel;
    gewijzigd_ = false;
    Vul(onderdeel);
    exec();
    p_ = nullptr;
    onderdeel_ = nullptr;
    SG_Tijdstippen->setRowCount(0);
    return gewijzigd_;
}

// Gives one text per row, blanks at both ends removed, with an empty string for a missing item.
// The places are kept: the text at index 0 belongs to group 2, the one at index 3 to group 5.
// Leaving out empty texts would shift the later times to the wrong groups.
std::vector<std::string> ExtraTijdstippenDialoog::IngevoerdeTijden() {
    static_cast<TijdenRaster*>(SG_Tijdstippen)->RondBewerkingAf();
    std::vector<std::string> tijden;
    for (int r = 0; r < SG_Tijdstippen->rowCount(); ++r) {
        const QTableWidgetItem* item = SG_Tijdstippen->item(r, kKolomTijdstip);
        tijden.push_back(item != nullptr ? Trim(item->text().toStdString()) : std::string());
    }
    return tijden;
}

void ExtraTijdstippenDialoog::B_OKClick() {
    const std::vector<std::string> tijden = IngevoerdeTijden();
    // True when the button is pressed outside Bewerk: there is no event to store into, so the
    // dialog just closes.
    if (p_ == nullptr || onderdeel_ == nullptr) {
        accept();
        return;
    }
    // All times are checked before anything is stored, so one wrong time leaves the event
    // untouched. An empty text passes, as a group without a time of its own.
    for (std::size_t r = 0; r < tijden.size(); ++r) {
        if (!tijden[r].empty() && !ControleerTijdstip(tijden[r])) {
            p_->gebruiker().meld(Soort::Fout, kTijdstipOnjuist);
            const int rij = static_cast<int>(r);
            // Puts the user back in the first wrong cell with its editor open. The dialog stays on
            // the screen and the other texts remain in the grid.
            SG_Tijdstippen->setFocus();
            SG_Tijdstippen->setCurrentCell(rij, kKolomTijdstip);
            SG_Tijdstippen->editItem(SG_Tijdstippen->item(rij, kKolomTijdstip));
            return;
        }
    }
    gewijzigd_ = ZetExtraTijdstippen(*onderdeel_, tijden);
    // The program's mark is set but never cleared here, because other unsaved changes may have set
    // it earlier.
    if (gewijzigd_) {
        p_->Gewijzigd = 1;
    }
    accept();
}

// With three rows, row 0 goes to 1 and row 2 goes to the button, as 2 + 1 is not below 3. Without
// a current cell the row is -1 and the step leads to row 0, or to the button if the grid is empty.
void ExtraTijdstippenDialoog::VolgendeRij() {
    const int rij = SG_Tijdstippen->currentRow();
    if (rij + 1 < SG_Tijdstippen->rowCount()) {
        SG_Tijdstippen->setCurrentCell(rij + 1, kKolomTijdstip);
    } else {
        B_OK->setFocus();
    }
}

// Takes Enter away from QDialog, which would press a default button. Other keys go on to the base
// class, among them Esc, which closes the dialog.
void ExtraTijdstippenDialoog::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    // Both this cast and isAncestorOf accept a null focus widget; Enter then falls through to the
    // last branch.
    if (auto* knop = qobject_cast<QAbstractButton*>(focus)) {
        knop->click();
    } else if (focus == SG_Tijdstippen || SG_Tijdstippen->isAncestorOf(focus)) {
        VolgendeRij();
    } else {
        focusNextChild();
    }
}

} // namespace zul

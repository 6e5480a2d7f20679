/*
 * Shows the events of a chosen category as a tick list and turns each tick into an entry or
 * withdrawal for the participant in HuidigStartnummer. Opening fills the category box without a
 * selection; picking a category stores it in p_.HuidigeCategorie and rebuilds the list, and a tick
 * then changes the meet at once, so closing has nothing left to save. The flag stil_ separates the
 * user's ticks from changes the code makes itself, since the list reports both through the same
 * signal.
 */
#include "ui/dialogen/meerderecategorieendialoog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/deelnemerinvoer.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/vinklijst.h"

namespace zul {

MeerdereCategorieenDialoog::MeerdereCategorieenDialoog(Programma& p, QWidget* ouder)
    : QDialog(ouder), p_(p) {
    setObjectName(QStringLiteral("TF_MeerdereCategorieen"));
    setWindowTitle(QStringLiteral("Extra categorie"));
    setModal(true);
    Label1 =
        Maak<QLabel>(this, "Label1", QStringLiteral("Deelnemer aan extra categorie toewijzen"));
    QFont kop = Label1->font();
    kop.setBold(true);
    // The heading is scaled from the inherited font, so it follows the application's size: 10
    // points becomes 12.
    kop.setPointSizeF(kop.pointSizeF() * 1.2);
    Label1->setFont(kop);
    Label2 = Maak<QLabel>(this, "Label2", QStringLiteral("Categorie: "));
    CB_Categorie = Maak<QComboBox>(this, "CB_Categorie");
    CB_Categorie->setMinimumWidth(240);
    ZetHint(CB_Categorie, QStringLiteral("De categorie waarvan u de onderdelen wilt zien."));
    Label3 = Maak<QLabel>(this, "Label3", QStringLiteral("Onderdeel:"));
    CLB_ExtraCategorie = Maak<QListWidget>(this, "CLB_ExtraCategorie");
    CLB_ExtraCategorie->setMinimumHeight(200);
    GeefRuimeRegels(CLB_ExtraCategorie);
    ZetHint(CLB_ExtraCategorie,
            QStringLiteral("Vink de onderdelen aan waaraan de deelnemer deelneemt."));
    Memo1 = Maak<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setPlainText(
        QStringLiteral("Hiermee kunt u een atleet laten deelnemen aan een onderdeel van een \n"
                       "andere categorie. Houdt hierbij echter altijd het wedstrijdreglement bij "
                       "de hand! \nDeelname aan een andere categorie is vaak niet toegestaan."));
    // Room for five text lines plus 8 pixels, taken from the font in use: a line spacing of 16
    // gives a height of 88.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 5 + 8);
    B_Sluiten = Maak<QPushButton>(this, "B_Sluiten", QStringLiteral("Sluiten"));

    auto* raster = new QGridLayout;
    raster->addWidget(Label2, 0, 0);
    raster->addWidget(CB_Categorie, 0, 1);
    raster->addWidget(Label3, 1, 0, Qt::AlignTop);
    raster->addWidget(CLB_ExtraCategorie, 1, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(B_Sluiten);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addLayout(raster, 1);
    l->addWidget(Memo1);
    l->addLayout(knoppen);
    resize(520, 460);

    connect(CB_Categorie, &QComboBox::currentIndexChanged, this, [this] { CB_CategorieChange(); });
    // itemChanged fires for every change to an item, by the user or by code, so the handler runs
    // only while stil_ is false.
    connect(CLB_ExtraCategorie, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!stil_) {
            CLB_ExtraCategorieClickCheck(item);
        }
    });
    connect(B_Sluiten, &QPushButton::clicked, this, &QDialog::accept);
}

void MeerdereCategorieenDialoog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// Resets the dialog on each showing. The home category is stored first, because choosing a
// category here overwrites p_.HuidigeCategorie.
void MeerdereCategorieenDialoog::FormShow() {
    ThuisCategorie = p_.HuidigeCategorie;
    stil_ = true;
    CLB_ExtraCategorie->clear();
    {
        // Adding the first item to an empty combo box makes it current and emits
        // currentIndexChanged. Unblocked, that would run CB_CategorieChange and replace
        // HuidigeCategorie before the user chose anything.
        const QSignalBlocker blok(CB_Categorie);
        CB_Categorie->clear();
        for (const auto& c : p_.Wedstrijd->Categorieen) {
            CB_Categorie->addItem(Q(c->Naam));
        }
        // With no row selected, picking the first category also counts as a change, from -1 to 0,
        // and fills the list.
        CB_Categorie->setCurrentIndex(-1);
    }
    stil_ = false;
    CB_Categorie->setFocus();
}

// Sets a tick without setting off the click handler. The earlier value of stil_ is put back rather
// than false, so a call made while the list is already silenced leaves it silenced.
void MeerdereCategorieenDialoog::ZetVink(QListWidgetItem* item, bool aan) {
    const bool was = stil_;
    stil_ = true;
    item->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    stil_ = was;
}

void MeerdereCategorieenDialoog::CB_CategorieChange() {
    p_.HuidigeCategorie = CB_Categorie->currentIndex();
    // Each new item belongs to the list from its construction, so setting its flags and check
    // state emits itemChanged. Without stil_, filling the list would enter or withdraw the
    // participant event by event.
    stil_ = true;
    CLB_ExtraCategorie->clear();
    if (const TCategorie* c = p_.Categorie()) {
        // One row is added per event, in the order of Onderdelen; CLB_ExtraCategorieClickCheck
        // relies on this when it uses the row as the event's position.
        for (const auto& o : c->Onderdelen) {
            auto* item = new QListWidgetItem(Q(o->Naam), CLB_ExtraCategorie);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // A result of zero or more from ZoekPrestatie is a found entry, so position 0 counts
            // as entered too.
            item->setCheckState(o->ZoekPrestatie(p_.HuidigStartnummer) >= 0 ? Qt::Checked
                                                                            : Qt::Unchecked);
        }
    }
    stil_ = false;
}

// Runs after the check state has changed, so the new state tells what the user wants: ticked
// enters, unticked withdraws.
void MeerdereCategorieenDialoog::CLB_ExtraCategorieClickCheck(QListWidgetItem* item) {
    const int categorie = CB_Categorie->currentIndex();
    const int onderdeel = CLB_ExtraCategorie->row(item);
    if (item->checkState() == Qt::Checked) {
        SchrijfInExtra(p_, categorie, onderdeel, p_.HuidigStartnummer);
    } else if (!SchrijfUitExtra(p_, categorie, onderdeel, p_.HuidigStartnummer)) {
        // The withdrawal did not go through, so the tick returns to match the entry that remains.
        // ZetVink keeps this from coming back here as a new entry request.
        ZetVink(item, true);
    }
}

} // namespace zul

/*
 * Takes one entry file at a time into the meet, in a stack of two pages. Button1Click stores the
 * chosen path in ImportBestandsNaam, BitBtn1Click reads that file and puts the log on the second
 * page, and BitBtn2Click goes back for another file. Several files can thus be read in one
 * showing, and geimporteerd_ gathers whether at least one of them succeeded. Begin clears the
 * choice of file but leaves that flag alone.
 */
#include "ui/dialogen/importdialoog.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "io/import.h"
#include "model/programma.h"
#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/controls.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {

inline constexpr const char* kSelecteerEerst = "Selecteer eerst een importbestand";

ImportDialoog::ImportDialoog(HoofdVenster& venster) : QDialog(&venster), venster_(venster) {
    setObjectName(QStringLiteral("TFormImport"));
    setWindowTitle(QStringLiteral("Importeren deelnemersbestanden"));
    // Has to come first, as the connections below use the buttons made there.
    MaakLayout();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    setMinimumSize(560, 360);
}

namespace {

// A page heading: bold and a fifth larger than the font it starts from, so 10 points becomes 12.
// It wraps, so a long heading doesn't force the window wider.
QLabel* Kop(QWidget* ouder, const char* naam, const QString& tekst) {
    auto* l = Maak<QLabel>(ouder, naam, tekst);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

} // namespace

void ImportDialoog::MaakLayout() {
    PageControl1 = Maak<QStackedWidget>(this, "PageControl1");

    auto* welkom = new QWidget(PageControl1);
    welkom->setObjectName(QStringLiteral("TabSheet1"));
    Label1 = Kop(welkom, "Label1",
                 QStringLiteral("Welkom bij de wizard importeren deelnemers bestanden"));
    Label2 = Maak<QLabel>(welkom, "Label2", QStringLiteral("Te importeren bestand:"));
    ListBox1 = Maak<QListWidget>(welkom, "ListBox1");
    // One path: shown whole as far as it fits, its middle left out
    // otherwise, and whole in the hint.
    ListBox1->setFixedHeight(ListBox1->fontMetrics().height() * 2 + 8);
    ListBox1->setTextElideMode(Qt::ElideMiddle);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label2->setBuddy(ListBox1);
    Button1 = Maak<QPushButton>(welkom, "Button1", QStringLiteral("Selecteer bestand"));
    ZetHint(Button1, QStringLiteral("Kies een deelnemersbestand (.zim of .zii)"));
    BitBtn1 = Maak<QPushButton>(welkom, "BitBtn1", QStringLiteral("Ga verder"));
    ZetHint(BitBtn1, QStringLiteral("Lees het gekozen bestand in de wedstrijd in"));
    BitBtn1->setDefault(true);

    auto* kies = new QHBoxLayout;
    kies->addWidget(ListBox1, 1);
    kies->addWidget(Button1, 0, Qt::AlignTop);
    auto* verder = new QHBoxLayout;
    verder->addStretch();
    verder->addWidget(BitBtn1);
    auto* l1 = new QVBoxLayout(welkom);
    l1->addWidget(Label1);
    l1->addSpacing(12);
    l1->addWidget(Label2);
    l1->addLayout(kies);
    l1->addStretch();
    l1->addLayout(verder);

    auto* status = new QWidget(PageControl1);
    status->setObjectName(QStringLiteral("TabSheet2"));
    Label3 = Kop(status, "Label3", QStringLiteral("Import status"));
    RichEdit1 = Maak<QPlainTextEdit>(status, "RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    BitBtn2 = Maak<QPushButton>(status, "BitBtn2", QStringLiteral("Meer importeren"));
    ZetHint(BitBtn2, QStringLiteral("Nog een bestand importeren"));
    BitBtn3 = Maak<QPushButton>(status, "BitBtn3", QStringLiteral("Sluiten"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(BitBtn2);
    knoppen->addWidget(BitBtn3);
    auto* l2 = new QVBoxLayout(status);
    l2->addWidget(Label3);
    l2->addWidget(RichEdit1, 1);
    l2->addLayout(knoppen);

    // The order of adding sets the page numbers: 0 for the choice of file and 1 for the status.
    // Begin and BitBtn1Click switch by these numbers.
    PageControl1->addWidget(welkom);
    PageControl1->addWidget(status);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
}

void ImportDialoog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every showing starts afresh on the first page, the keyboard on
    // "Selecteer bestand", also after a close with Esc on that page.
    Begin();
    // Cleared on showing and not on closing, so that Geimporteerd can still be asked after the
    // dialog has closed.
    geimporteerd_ = false;
}

// The path is cleared together with the list, or "Ga verder" would read a file that is no longer
// shown. The page is switched before the focus is set, since switching the stack can move the
// focus itself.
void ImportDialoog::Begin() {
    ListBox1->clear();
    ImportBestandsNaam.clear();
    PageControl1->setCurrentIndex(0);
    Button1->setFocus();
}

void ImportDialoog::Button1Click() {
    BestandsDialoog d;
    d.Doel = BestandsDialoog::Soort::Openen;
    d.Map = venster_.mappen().Bestanden;
    d.Filters = {{QStringLiteral("Zul import"), QStringLiteral("*.zim;*.zii")}};
    const std::optional<QString> pad = venster_.kiezer().Kies(d, this);
    // Cancelling the file dialog keeps the file chosen before, both in the list and in the path.
    if (!pad) {
        return;
    }
    ImportBestandsNaam = *pad;
    // Emptied first so that the list holds one row at most and item 0 below is the path just
    // added.
    ListBox1->clear();
    ListBox1->addItem(*pad);
    ListBox1->item(0)->setToolTip(*pad);
    // With the file known, Enter now starts the import.
    BitBtn1->setFocus();
}

void ImportDialoog::BitBtn1Click() {
    Programma& p = venster_.programma();
    // Without a file the first page stays in front and the meet is not touched.
    if (ImportBestandsNaam.isEmpty()) {
        p.gebruiker().meld(Soort::Fout, kSelecteerEerst);
        return;
    }
    // Shown whatever the outcome, so that the log of a failed import can be read as well.
    PageControl1->setCurrentIndex(1);
    RichEdit1->clear();
    std::vector<std::string> log;
    // The flag is set but never cleared here: when the first file succeeds and a second one fails,
    // the meet has still changed and the answer must stay true.
    if (ImporteerBestand(p, Pad(ImportBestandsNaam), log)) {
        geimporteerd_ = true;
    }
    QString tekst;
    // Each log entry becomes a line of its own, and the text is set in one go after the import has
    // ended.
    for (const std::string& regel : log) {
        tekst += Q(regel) + QLatin1Char('\n');
    }
    RichEdit1->setPlainText(tekst);
    BitBtn3->setFocus();
}

void ImportDialoog::BitBtn2Click() { Begin(); }

// The import was already done by "Ga verder"; this only closes the dialog, and there is nothing
// left to confirm or undo.
void ImportDialoog::BitBtn3Click() { accept(); }

} // namespace zul

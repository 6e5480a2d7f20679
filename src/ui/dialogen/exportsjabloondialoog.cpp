/*
 * Edits an export template: sixteen lines of text and three numbered choices. Velden pairs each
 * text field with its member of ExportSjabloon; Sjabloon walks those pairs to collect what is on
 * screen, and ToonSjabloon walks them the other way to fill it. Opening a file fills the screen
 * and saving writes what it shows; the widgets are the one place where an unsaved template lives.
 * Each showing begins with a default template. F1 opens the help in a window of its own beside the
 * editor.
 */
#include "ui/dialogen/exportsjabloondialoog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include "io/bestand.h"
#include "io/exportsjabloon.h"
#include "model/programma.h"
#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/gedeeld/radiogroep.h"

namespace zul {

namespace {

// The largest text a QLineEdit takes.
constexpr int kGeenLengteGrens = 32767;

constexpr const char* kMemo =
    "Lees de help (F1) voor de betekenis van de velden en de plaatshouders zoals "
    "[wedstrijdnaam], [naamdeelnemer] en [prestatie].\n"
    "Voorbeelden van export bestanden staan in de map export en op de website van de "
    "Atletiekunie (www.atletiekunie.nl).";

// Gives the text as UTF-8 and untrimmed, so spaces at the ends of a template line are kept.
std::string S(const QLineEdit* e) { return e->text().toStdString(); }

// Shared by saving and opening. Only Opslaan sets VraagOverschrijven, as an existing file is just
// what Openen needs.
BestandsDialoog ZexDialoog(BestandsDialoog::Soort soort, const QString& map) {
    BestandsDialoog d;
    d.Doel = soort;
    d.Map = map;
    d.Filters = {{QStringLiteral("Zul export"), QStringLiteral("*.zex")}};
    d.StandaardExtensie = QString::fromLatin1(kExportExtensie);
    d.VraagOverschrijven = soort == BestandsDialoog::Soort::Opslaan;
    return d;
}

} // namespace

ExportSjabloonDialoog::ExportSjabloonDialoog(Programma& p, QString exportMap,
                                             BestandsKiezer& kiezer, QString helpMap,
                                             QWidget* ouder)
    : QDialog(ouder), p_(p), map_(std::move(exportMap)), kiezer_(kiezer) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Nieuw export bestand aanmaken"));
    setModal(true);

    const auto edit = [this](const char* naam, const char* hint) {
        // A template line is taken whole: an HTML header easily runs past
        // 255 characters.
        return MaakEdit(this, naam, kGeenLengteGrens, QString::fromUtf8(hint));
    };
    // The fields are made in the order in which they are laid out. Qt takes the order of creation
    // as the Tab order, so Tab runs down the form from the extension.
    Edit16 = edit("Edit16", "De extensie van het exportbestand, bijvoorbeeld txt, csv of html.");
    Edit1 = edit("Edit1", "Wordt eenmaal aan het begin geschreven; kent [wedstrijdnaam] en "
                          "[wedstrijddatum].");
    Edit2 = edit("Edit2", "Wordt voor elke categorie geschreven; kent [naamcategorie].");
    Edit3 = edit("Edit3", "Wordt voor elk onderdeel en elke ronde geschreven; kent "
                          "[naamonderdeel] en [aantaldeelnemersonderdeel].");
    Edit4 = edit("Edit4", "Wordt voor elke deelnemer van een onderdeel geschreven.");
    Edit5 = edit("Edit5", "Wordt na het laatste onderdeel van elke categorie geschreven.");
    Edit6 = edit("Edit6", "Wordt eenmaal na de laatste categorie geschreven.");
    Edit7 = edit("Edit7", "Wordt helemaal aan het eind geschreven.");
    Edit8 = edit("Edit8", "Begin van de kopregel van een meerkamp.");
    Edit9 = edit("Edit9", "Voor de naam van elk onderdeel van de meerkamp.");
    Edit10 = edit("Edit10", "Na de naam van elk onderdeel van de meerkamp.");
    Edit11 = edit("Edit11", "Eind van de kopregel van een meerkamp.");
    Edit12 = edit("Edit12", "Begin van de regel van een meerkamper.");
    Edit13 = edit("Edit13", "Voor de prestatie in elk onderdeel.");
    Edit14 = edit("Edit14", "Na de prestatie in elk onderdeel; kent [prestatiemkptn].");
    Edit15 = edit("Edit15", "Eind van de regel van een meerkamper.");

    auto* raster = new QGridLayout;
    int rij = 0;
    // The field spans columns 1 to 4, as wide as the four side by side that blok places below. rij
    // is captured by reference: eight calls leave it at 8, so the first blok takes rows 8 and 9
    // and the second 10 and 11.
    const auto regel = [&](const char* label, QLineEdit* e) {
        raster->addWidget(new QLabel(QString::fromUtf8(label), this), rij, 0);
        raster->addWidget(e, rij, 1, 1, 4);
        ++rij;
    };
    regel("Bestands extentie", Edit16);
    regel("Begin van het exportbestand", Edit1);
    regel("Begin van de categorie gegevens", Edit2);
    regel("Begin van de onderdeel gegevens", Edit3);
    regel("Deelnemer gegevens", Edit4);
    regel("Eind van de onderdeel gegevens", Edit5);
    regel("Begin van de categorie gegevens", Edit6);
    regel("Eind van het exportbestand", Edit7);
    // The combined-event lines: text before the parts, before and after
    // each part, and at the end.
    const auto blok = [&](const char* label, const char* midden, QLineEdit* a, QLineEdit* b,
                          QLineEdit* c, QLineEdit* d) {
        raster->addWidget(new QLabel(QString::fromUtf8(label), this), rij, 0);
        raster->addWidget(a, rij, 1);
        raster->addWidget(b, rij, 2);
        auto* m = new QLabel(QString::fromUtf8(midden), this);
        m->setAlignment(Qt::AlignCenter);
        // The caption goes one row lower, across columns 2 and 3, centred under the fields for the
        // text before and after each part. This second row is why rij grows by 2.
        raster->addWidget(m, rij + 1, 2, 1, 2);
        raster->addWidget(c, rij, 3);
        raster->addWidget(d, rij, 4);
        rij += 2;
    };
    blok("Begin van de onderdeel gegevens (alleen voor meerkampen)", "naam onderdeel", Edit8, Edit9,
         Edit10, Edit11);
    blok("Deelnemer gegevens (alleen voor meerkampen)", "onderdeel prestatie", Edit12, Edit13,
         Edit14, Edit15);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(2, 1);
    raster->setColumnStretch(3, 1);
    raster->setColumnStretch(4, 1);

    // Sjabloon stores the position of the chosen text as a number and ToonSjabloon selects by that
    // number. Reordering the texts, or adding one elsewhere than at the end, would change what
    // existing templates mean. The same holds for the two groups below.
    RadioGroup1 =
        new RadioGroep(this, "RadioGroup1", QStringLiteral("Meerkampen exporteren als ..."),
                       {QStringLiteral("losse onderdelen"), QStringLiteral("meerkamp blok"),
                        QStringLiteral("losse onderdelen en meerkamp blok")});
    RadioGroup2 = new RadioGroep(this, "RadioGroup2", QStringLiteral("Veld eigenschappen"),
                                 {QStringLiteral("De lengte van de velden maximaliseren"),
                                  QStringLiteral("De lengte van de velden beperken tot tekst")});
    RadioGroup3 = new RadioGroep(this, "RadioGroup3", QStringLiteral("Sorteren"),
                                 {QStringLiteral("Sorteren op uitslag"),
                                  QStringLiteral("Sorteren op startnummer"),
                                  QStringLiteral("Sorteren op serie (baanindeling)"),
                                  QStringLiteral("Sorteren op serie (uitslag)"),
                                  QStringLiteral("Sorteren op besteprestatie")});
    auto* keuzes = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(RadioGroup1);
    links->addWidget(RadioGroup2);
    links->addStretch(1);
    keuzes->addLayout(links, 1);
    keuzes->addWidget(RadioGroup3, 1);

    Memo1 = Maak<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QString::fromUtf8(kMemo));
    Memo1->setMinimumHeight(Memo1->fontMetrics().lineSpacing() * 6);
    keuzes->addWidget(Memo1, 1);

    Button1 = Maak<QPushButton>(this, "Button1", QStringLiteral("Opslaan"));
    Button3 = Maak<QPushButton>(this, "Button3", QStringLiteral("Open"));
    Button2 = Maak<QPushButton>(this, "Button2", QStringLiteral("Sluiten"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(Button3);
    knoppen->addWidget(Button1);
    knoppen->addWidget(Button2);

    auto* l = new QVBoxLayout(this);
    l->addLayout(raster);
    l->addLayout(keuzes);
    l->addLayout(knoppen);
    setMinimumWidth(860);

    // A child of the editor, so it is destroyed with it, and the modal editor does not block it.
    Help = new QDialog(this);
    Help->setObjectName(QStringLiteral("Help"));
    Help->setWindowTitle(QStringLiteral("Help - export bestanden"));
    TB_Help = Maak<QTextBrowser>(Help, "TB_Help");
    // Lets the bare name export.html in ToonHelp be found in the help folder.
    TB_Help->setSearchPaths({helpMap});
    (new QVBoxLayout(Help))->addWidget(TB_Help);
    Help->resize(640, 560);

    // Enter in a field must not press "Opslaan": a cancelled save closes
    // the editor, and what was typed would be gone.
    for (QPushButton* b : {Button1, Button2, Button3}) {
        // Both calls are needed: push buttons in a QDialog are autoDefault from the start, and one
        // of those could still act as the default button after setDefault(false).
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void ExportSjabloonDialoog::showEvent(QShowEvent* e) {
    // Restoring a minimised window brings a spontaneous show event. Without this test FormShow
    // would then wipe everything typed so far.
    if (!e->spontaneous()) {
        FormShow();
    }
    QDialog::showEvent(e);
}

// A key that the focused field ignores goes up to its parent, which is how F1 gets here from a
// line edit. Other keys go on to QDialog, where Esc closes the dialog.
void ExportSjabloonDialoog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ToonHelp();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ExportSjabloonDialoog::ToonHelp() {
    TB_Help->setSource(QUrl(QStringLiteral("export.html")));
    // show() returns at once, so the fields can be filled in with the help open; raise() brings
    // forward a help window that was open already.
    Help->show();
    Help->raise();
}

// The dialog object is reused, so the fields still hold the text of the last showing until a
// default ExportSjabloon overwrites them. To change an existing template the user opens it after
// this.
void ExportSjabloonDialoog::FormShow() {
    ToonSjabloon(ExportSjabloon{});
    Edit16->setFocus();
}

// The one list of which field belongs to which member, used in both directions, so a pair added
// here is both read and shown. The order of the pairs does not matter to either loop. The three
// choices are numbers, not strings, and are handled apart.
std::vector<std::pair<QLineEdit*, std::string ExportSjabloon::*>>
ExportSjabloonDialoog::Velden() const {
    return {{Edit16, &ExportSjabloon::Extensie},
            {Edit1, &ExportSjabloon::BestandsBegin},
            {Edit2, &ExportSjabloon::CategorieBegin},
            {Edit3, &ExportSjabloon::OnderdeelBegin},
            {Edit4, &ExportSjabloon::Deelnemer},
            {Edit5, &ExportSjabloon::OnderdeelEind},
            {Edit6, &ExportSjabloon::CategorieEind},
            {Edit7, &ExportSjabloon::BestandsEind},
            {Edit8, &ExportSjabloon::MeerkampKopBegin},
            {Edit9, &ExportSjabloon::MeerkampKopVoorOnderdeel},
            {Edit10, &ExportSjabloon::MeerkampKopNaOnderdeel},
            {Edit11, &ExportSjabloon::MeerkampKopEind},
            {Edit12, &ExportSjabloon::MeerkampRegelBegin},
            {Edit13, &ExportSjabloon::MeerkampRegelVoorPrestatie},
            {Edit14, &ExportSjabloon::MeerkampRegelNaPrestatie},
            {Edit15, &ExportSjabloon::MeerkampRegelEind}};
}

ExportSjabloon ExportSjabloonDialoog::Sjabloon() const {
    ExportSjabloon s;
    for (const auto& [edit, veld] : Velden()) {
        s.*veld = S(edit);
    }
    // An ItemIndex below 0 is stored as 0, the first choice: -1 becomes 0, 2 stays 2.
    s.Meerkampen = std::max(0, RadioGroup1->ItemIndex());
    s.Velden = std::max(0, RadioGroup2->ItemIndex());
    s.Sortering = std::max(0, RadioGroup3->ItemIndex());
    return s;
}

// Sets every field and group, so nothing of an earlier template stays behind; FormShow relies on
// this.
void ExportSjabloonDialoog::ToonSjabloon(const ExportSjabloon& s) {
    for (const auto& [edit, veld] : Velden()) {
        edit->setText(Q(s.*veld));
    }
    RadioGroup1->ZetItemIndex(s.Meerkampen);
    RadioGroup2->ZetItemIndex(s.Velden);
    RadioGroup3->ZetItemIndex(s.Sortering);
}

void ExportSjabloonDialoog::Button1Click() {
    if (const auto pad = kiezer_.Kies(ZexDialoog(BestandsDialoog::Soort::Opslaan, map_), this)) {
        int fout = 0;
        if (!SchrijfSjabloonBestand(Sjabloon(), Pad(*pad), &fout)) {
            p_.gebruiker().meld(Soort::Fout, "Het opslaan van het export bestand is mislukt: " +
                                                 FoutOorzaak(fout) + ".");
            // The editor stays open after a failed write, so the typed text is kept and can be
            // saved elsewhere.
            return;
        }
    }
    // As the program always did: the editor closes also after a cancel.
    accept();
}

// The screen changes only after the file has been read: a cancel or an unreadable file leaves the
// typed text as it was.
void ExportSjabloonDialoog::Button3Click() {
    const auto pad = kiezer_.Kies(ZexDialoog(BestandsDialoog::Soort::Openen, map_), this);
    if (!pad) {
        return;
    }
    const GelezenSjabloon gelezen = LeesSjabloonBestand(Pad(*pad));
    if (!gelezen.Gelezen) {
        p_.gebruiker().meld(Soort::Fout, gelezen.Melding);
        return;
    }
    ToonSjabloon(gelezen.Sjabloon);
}

} // namespace zul

/*
 * Exports the meet's data through a template file picked from the export folder. Every showing
 * that the program itself starts rereads the folder, and the name in the combo box is all that
 * B_ExporterenClick passes on. Exporteer then goes through three steps, each of which can end in
 * failure or a cancel: read the template, ask for the target file, let the engine write. The
 * template editor is made once as a child dialog; after it closes the list is filled again, so a
 * template saved in that folder can be picked straight away.
 */
#include "ui/dialogen/exportdialoog.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "io/export.h"
#include "model/programma.h"
#include "ui/dialogen/exportsjabloondialoog.h"
#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/programmamappen.h"

namespace zul {

namespace {

constexpr const char* kGeenSjabloon = "Selecteer een bestand uit bovenstaan lijstje";

constexpr const char* kMemo =
    "U kunt de wedstrijdgegevens (o.a. namen en prestaties), exporteren naar een bestand. \n"
    "Kies hieronder een bestandstype van uw voorkeur uit en druk op \"exporteren\". Indien u\n"
    "zelf wilt bepalen welke gegevens u wilt exporteren, dan kunt u een eigen format \n"
    "aanmaken, door op de knop \"Nieuw...\" te drukken.";

} // namespace

ExportDialoog::ExportDialoog(Programma& p, const ProgrammaMappen& mappen, BestandsKiezer& kiezer,
                             QWidget* ouder)
    : QDialog(ouder), p_(p), exportMap_(mappen.Export), bestandenMap_(mappen.Bestanden),
      kiezer_(kiezer) {
    setObjectName(QStringLiteral("TFExport"));
    setWindowTitle(QStringLiteral("Exporteren"));
    setModal(true);

    Memo1 = Maak<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QString::fromUtf8(kMemo));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // With wrapping off, the width must fit the text: it is measured on a copy of the second line
    // of kMemo, plus 30 pixels. A change to that line has to be made in both places.
    Memo1->setMinimumWidth(Memo1->fontMetrics().horizontalAdvance(
                               QStringLiteral("Kies hieronder een bestandstype van uw voorkeur uit "
                                              "en druk op \"exporteren\". Indien u")) +
                           30);
    // Room for the four lines of kMemo plus 14 pixels; a line spacing of 16 gives 4 * 16 + 14 =
    // 78.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 4 + 14);

    Label1 = Maak<QLabel>(this, "Label1", QStringLiteral("Exporteren als:"));
    CB_Export = Maak<QComboBox>(this, "CB_Export");
    CB_Export->setEditable(false);
    ZetHint(CB_Export, QStringLiteral("De export bestanden (*.zex) in de map export."));
    Label1->setBuddy(CB_Export);

    B_Exporteren = Maak<QPushButton>(this, "B_Exporteren", QStringLiteral("Exporteren"));
    B_Nieuw = Maak<QPushButton>(this, "B_Nieuw", QStringLiteral("Nieuw..."));
    Button2 = Maak<QPushButton>(this, "Button2", QStringLiteral("Email uitslagen"));
    B_Sluiten = Maak<QPushButton>(this, "B_Sluiten", QStringLiteral("Sluiten"));
    B_Exporteren->setDefault(true);
    ZetHint(B_Nieuw, QStringLiteral("Een eigen export bestand maken of wijzigen."));
    ZetHint(Button2, QStringLiteral("De uitslagen per e-mail versturen."));

    auto* keuze = new QHBoxLayout;
    keuze->addWidget(Label1);
    keuze->addWidget(CB_Export, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Button2);
    knoppen->addStretch(1);
    knoppen->addWidget(B_Nieuw);
    knoppen->addWidget(B_Exporteren);
    knoppen->addWidget(B_Sluiten);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Memo1);
    l->addLayout(keuze);
    l->addLayout(knoppen);

    Form5 = new ExportSjabloonDialoog(p_, exportMap_, kiezer_, mappen.Help, this);

    connect(B_Exporteren, &QPushButton::clicked, this, [this] { B_ExporterenClick(); });
    connect(B_Nieuw, &QPushButton::clicked, this, [this] { B_NieuwClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(B_Sluiten, &QPushButton::clicked, this, &QDialog::reject);
}

void ExportDialoog::showEvent(QShowEvent* e) {
    // The window system also sends show events, as when a minimised window is restored; those are
    // spontaneous and leave the list alone.
    if (!e->spontaneous()) {
        FormShow();
    }
    QDialog::showEvent(e);
}

void ExportDialoog::FormShow() {
    const QString gekozen = CB_Export->currentText();
    CB_Export->clear();
    // Filling an empty combo box selects its first item, so the index is set again afterwards: to
    // the earlier name, or to -1 when that file is gone or nothing was chosen.
    CB_Export->addItems(
        QDir(exportMap_)
            .entryList({QStringLiteral("*.zex")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    // No choice is made for the user; one made before stays.
    CB_Export->setCurrentIndex(CB_Export->findText(gekozen));
}

void ExportDialoog::B_ExporterenClick() {
    if (CB_Export->currentIndex() < 0) {
        p_.gebruiker().meld(Soort::Fout, kGeenSjabloon);
        return;
    }
    // The result is not used: the dialog closes after a cancelled or failed export as well.
    Exporteer(CB_Export->currentText());
    accept();
}

void ExportDialoog::B_NieuwClick() {
    Form5->exec();
    FormShow();
}

bool ExportDialoog::Exporteer(const QString& sjabloonNaam) {
    // A template that cannot be read is reported before the user is asked for a file name.
    const GelezenSjabloon gelezen = LeesSjabloonBestand(Pad(exportMap_ + sjabloonNaam));
    if (!gelezen.Gelezen) {
        p_.gebruiker().meld(Soort::Fout, gelezen.Melding);
        return false;
    }
    BestandsDialoog d;
    d.Doel = BestandsDialoog::Soort::Opslaan;
    d.Map = bestandenMap_;
    d.Filters = {{QStringLiteral("Alle bestanden"), QStringLiteral("*")}};
    // The template decides the extension offered; spaces around it, as in " csv ", are trimmed
    // off.
    d.StandaardExtensie = QString::fromStdString(gelezen.Sjabloon.Extensie).trimmed();
    d.VraagOverschrijven = true;
    const auto pad = kiezer_.Kies(d, this);
    if (!pad) {
        return false;
    }
    // The qualification is needed: inside this class the plain name Exporteer finds the member
    // function, not the engine.
    const ExportUitkomst uitkomst = zul::Exporteer(p_, gelezen.Sjabloon, Pad(*pad));
    if (!uitkomst.Geschreven) {
        p_.gebruiker().meld(Soort::Fout, uitkomst.Melding);
    }
    return uitkomst.Geschreven;
}

} // namespace zul

// The print dialog's paging and zoom, the label options, printing and the
// PDF.
#include <QComboBox>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

#include "basis/gebruiker.h"
#include "model/programma.h"
#include "output/schilder.h"
#include "ui/dialogen/etiketdialoog.h"
#include "ui/dialogen/printdialoog.h"
#include "ui/gedeeld/afdrukvoorbeeld.h"
#include "ui/gedeeld/bestandskiezer.h"

namespace zul {
namespace {

constexpr const char* kBestaatAl = "Het bestand %1 bestaat al. Wilt u het vervangen?";
constexpr const char* kPdfMislukt = "De PDF is niet opgeslagen: %1.";

// Each page has its own orientation, so the layout is made per page. The margins are zero here
// because the margins from the settings go to the page builder through Keuze().
QPageLayout Opmaak(const afdruk::Pagina& pagina) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       pagina.Richting == afdruk::Orientatie::Liggend ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The printer dialog of the platform, with the page range and the current
// page ("selection") to choose from.
bool ToonPrinterDialoog(QPrinter& printer, int paginaAantal, QWidget* ouder) {
    QPrintDialog dialoog(&printer, ouder);
    dialoog.setWindowTitle(QStringLiteral("Afdrukken"));
    dialoog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection |
                       QAbstractPrintDialog::PrintShowPageSize);
    // The first call limits the numbers that can be entered, the second sets the range to start
    // from.
    dialoog.setMinMax(1, paginaAantal);
    printer.setFromTo(1, paginaAantal);
    // The dialog writes the choice into the printer itself; DrukAf reads the range back from
    // there.
    return dialoog.exec() == QDialog::Accepted;
}

} // namespace

// The paging handlers only pass the click on. The page label follows through the signal
// PaginaGewijzigd, which also covers page changes that do not come from these buttons.
void PrintDialoog::SpeedButton1Click() { GmPreview1->EerstePagina(); }
void PrintDialoog::SpeedButton2Click() { GmPreview1->VorigePagina(); }
void PrintDialoog::SpeedButton3Click() { GmPreview1->VolgendePagina(); }
void PrintDialoog::SpeedButton4Click() { GmPreview1->LaatstePagina(); }
void PrintDialoog::SpeedButton5Click() { GmPreview1->ZoomIn(); }
void PrintDialoog::SpeedButton6Click() { GmPreview1->ZoomUit(); }

// exec() waits until the label dialog is closed. Its result is not looked at: the name is
// refreshed and the preview built again either way.
void PrintDialoog::B_KiesEtiketFormaatClick() {
    FEtiket->exec();
    ToonEtiketNaam();
    if (EtiketTonenKan()) {
        PreviewButtonClick();
    }
}

// Remembers which end of the range changed last, because Timer1Timer corrects that end. Starting a
// running timer begins the wait anew, so the preview follows only after a pause.
void PrintDialoog::SP_Etiket1Change() {
    vanGewijzigd_ = true;
    Timer1->start(Timer1->interval());
}

void PrintDialoog::SP_Etiket2Change() {
    vanGewijzigd_ = false;
    Timer1->start(Timer1->interval());
}

// Brings "van" below "tot" when it was the last one changed: with van 50 and tot 20 it becomes 19.
// Equal numbers are corrected too. With tot at 1 the spin box holds van at its minimum of 1.
void PrintDialoog::UpdateStartEtiket() {
    if (SP_Etiket1->value() >= SP_Etiket2->value()) {
        // Without the block the correction would start the timer again and cause a second build.
        const bool blok = SP_Etiket1->blockSignals(true);
        SP_Etiket1->setValue(SP_Etiket2->value() - 1);
        SP_Etiket1->blockSignals(blok);
    }
}

// The mirror case: with van 50 and tot changed to 10, tot becomes 51. The maximum of the spin box,
// 99999, still holds.
void PrintDialoog::UpdateEindEtiket() {
    if (SP_Etiket1->value() >= SP_Etiket2->value()) {
        const bool blok = SP_Etiket2->blockSignals(true);
        SP_Etiket2->setValue(SP_Etiket1->value() + 1);
        SP_Etiket2->blockSignals(blok);
    }
}

// The timer repeats, so it is stopped first. The range is corrected before the build, because
// Keuze() reads both numbers from the fields.
void PrintDialoog::Timer1Timer() {
    Timer1->stop();
    if (vanGewijzigd_) {
        UpdateStartEtiket();
    } else {
        UpdateEindEtiket();
    }
    // Labels only: without a format or a category there is nothing to
    // show yet.
    if (EtiketTonenKan()) {
        PreviewButtonClick();
    }
}

void PrintDialoog::RG_EtikettenSorterenClick() {
    if (EtiketTonenKan()) {
        PreviewButtonClick();
    }
}

void PrintDialoog::RG_DiplomaFormaatClick() {
    // Before any category is chosen there is no choice to show.
    if (CB_Categorie->currentIndex() >= 0) {
        PreviewButtonClick();
    }
}

// Page numbers count from 1 and the vector from 0, hence the i - 1 below. Returns 0 when there is
// nothing to print or the printer cannot be started.
int PrintDialoog::DrukAf(QPrinter& printer) {
    const auto& paginas = GmPreview1->Document().Paginas;
    const int aantal = static_cast<int>(paginas.size());
    int van = 1;
    int tot = aantal;
    switch (printer.printRange()) {
    case QPrinter::Selection:
    case QPrinter::CurrentPage: van = tot = GmPreview1->HuidigePagina(); break;
    case QPrinter::PageRange:
        // A page number of 0 means not set and falls back to the first or last page. Of 5 pages,
        // the range 3 to 9 becomes 3 to 5 and gives 3 pages; the range 7 to 9 becomes 7 to 5 and
        // prints nothing.
        van = std::max(1, printer.fromPage());
        tot = std::min(aantal, printer.toPage() > 0 ? printer.toPage() : aantal);
        break;
    case QPrinter::AllPages: break;
    }
    if (aantal == 0 || van < 1 || van > tot) {
        return 0;
    }
    // Puts the origin at the corner of the paper and not of the printable area, which goes with
    // the zero margins of Opmaak.
    printer.setFullPage(true);
    printer.setCopyCount(std::max(1, printer.copyCount()));
    printer.setDocName(QString::fromStdString(GmPreview1->Document().Titel));
    // Starting the painter also starts the first page, so its layout has to be set before that.
    printer.setPageLayout(Opmaak(paginas[static_cast<std::size_t>(van - 1)]));
    QPainter painter;
    if (!painter.begin(&printer)) {
        return 0;
    }
    for (int i = van; i <= tot; ++i) {
        const afdruk::Pagina& pagina = paginas[static_cast<std::size_t>(i - 1)];
        if (i > van) {
            // A new layout counts from the next page on, so it comes before newPage().
            printer.setPageLayout(Opmaak(pagina));
            printer.newPage();
        }
        afdruk::TekenPagina(painter, pagina);
    }
    painter.end();
    return tot - van + 1;
}

void PrintDialoog::SpeedButton7Click() {
    const int aantal = GmPreview1->PaginaAantal();
    // While a build runs the document is still being filled, so it is not printed then.
    if (aantal == 0 || Bouwt()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(1);
    printer.setFromTo(1, aantal);
    const bool gekozen = KiesPrinter ? KiesPrinter(printer, GmPreview1->HuidigePagina(), aantal)
                                     : ToonPrinterDialoog(printer, aantal, this);
    if (gekozen) {
        DrukAf(printer);
    }
}

void PrintDialoog::B_OpslaanPdfClick() {
    if (GmPreview1->PaginaAantal() == 0 || Bouwt()) {
        return;
    }
    BestandsDialoog dialoog;
    dialoog.Doel = BestandsDialoog::Soort::Opslaan;
    dialoog.Map = PdfMap;
    dialoog.Filters = {{QStringLiteral("PDF"), QStringLiteral("*.pdf")}};
    dialoog.StandaardExtensie = QStringLiteral("pdf");
    dialoog.VraagOverschrijven = true;
    const std::optional<QString> gekozen = kiezer_.Kies(dialoog, this);
    // No file name means that the user cancelled.
    if (!gekozen || gekozen->isEmpty()) {
        return;
    }
    QString pad = *gekozen;
    // "uitslag" becomes "uitslag.pdf" and "uitslag.v2" becomes "uitslag.v2.pdf", since only the
    // part after the last dot counts. "uitslag.PDF" stays as it is.
    if (QFileInfo(pad).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0) {
        // The name got its extension here, so the file dialog did not see
        // this file.
        pad += QStringLiteral(".pdf");
        if (QFileInfo::exists(pad) &&
            p_.gebruiker().vraag(Soort::Bevestiging,
                                 QString::fromUtf8(kBestaatAl).arg(pad).toStdString(),
                                 Knoppen::JaNee) != Antwoord::Ja) {
            return;
        }
    }
    // An empty text means success; otherwise it holds the reason that goes into the message.
    const QString fout = afdruk::SchrijfPdf(GmPreview1->Document(), pad);
    if (!fout.isEmpty()) {
        p_.gebruiker().meld(Soort::Fout, QString::fromUtf8(kPdfMislukt).arg(fout).toStdString());
    }
}

} // namespace zul

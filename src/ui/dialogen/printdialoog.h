#pragma once
// "Printen...": choose a kind of list, a category, an event and a round or
// part; the preview shows every page of that choice at once, and the
// pages go to a printer or into a PDF.

#include <functional>
#include <vector>

#include <QDialog>
#include <QString>

#include "output/afdrukkeuze.h"
#include "ui/gedeeld/radiogroep.h"

class QComboBox;
class QFrame;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace zul {

class AfdrukVoorbeeld;
class BestandsKiezer;
class EtiketDialoog;
class PaginaMiniaturen;
class Programma;

// The form TFPrint. Made for one use: the choices live as long as it.
class PrintDialoog : public QDialog {
    Q_OBJECT
  public:
    PrintDialoog(Programma& p, BestandsKiezer& kiezer, QString etiketMap, QWidget* ouder = nullptr);
    ~PrintDialoog() override;

    // Opened for the event on the results page: the result list of the
    // current event, round or part is shown at once.
    bool VanuitOnderdeel = false;

    // The dialog's own choice, -1 meaning all (the round: the event
    // itself). The program's selection is only borrowed while a preview
    // is built.
    int HuidigeCategorie = -1;
    int HuidigOnderdeel = -1;
    int HuidigSubOnderdeel = -1;

    RadioGroep* RG_AfdrukLijsten;
    // The time schedule of the whole meet, a list without a category.
    QPushButton* B_Tijdschema;
    QLabel* L_Categorie;
    QComboBox* CB_Categorie;
    QLabel* L_Onderdeel;
    QComboBox* CB_Onderdeel;
    QLabel* L_SubOnderdeel;
    QComboBox* CB_SubOnderdeel;

    QFrame* P_PrintEtiket;
    QLabel* L_Etiket;
    QPushButton* B_KiesEtiketFormaat;
    QLabel* L_PrintStartnummer;
    QLabel* L_EtiketVan;
    QSpinBox* SP_Etiket1;
    QLabel* L_EtiketTot;
    QSpinBox* SP_Etiket2;
    RadioGroep* RG_EtikettenSorteren;

    QFrame* P_Diploma;
    RadioGroep* RG_DiplomaFormaat;

    AfdrukVoorbeeld* GmPreview1;
    PaginaMiniaturen* GmThumbnails1;
    QToolButton* SpeedButton1; // first page
    QToolButton* SpeedButton2; // previous page
    QToolButton* SpeedButton3; // next page
    QToolButton* SpeedButton4; // last page
    QToolButton* SpeedButton5; // zoom in
    QToolButton* SpeedButton6; // zoom out
    QLabel* lblPage;
    QLabel* lblZoom;
    QProgressBar* PB_Voortgang;
    QPushButton* SpeedButton7; // "Print"
    QPushButton* B_OpslaanPdf;
    QPushButton* Button1; // close
    QTimer* Timer1;
    EtiketDialoog* FEtiket;

    // Asks for the printer and the pages to print, as QPrintDialog does;
    // false when cancelled. Tests put a scripted answer here.
    std::function<bool(QPrinter& printer, int huidigePagina, int paginaAantal)> KiesPrinter;
    // The folder the PDF save dialog opens in.
    QString PdfMap;
    // Milliseconds a build may run before it shows its progress and lets
    // the user page through the pages made so far.
    int VoortgangNaMs = 300;

    void FormShow();
    void FormClose();
    void RG_AfdrukLijstenClick();
    void CB_CategorieChange();
    void CB_OnderdeelChange();
    void CB_SubOnderdeelChange();
    void PreviewButtonClick();
    void SpeedButton7Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void GmPreview1PageChange();
    void B_KiesEtiketFormaatClick();
    void SP_Etiket1Change();
    void SP_Etiket2Change();
    void UpdateStartEtiket();
    void UpdateEindEtiket();
    bool EtiketTonenKan() const;
    void RG_EtikettenSorterenClick();
    void RG_DiplomaFormaatClick();
    void Button1Click();
    void Timer1Timer();
    void B_OpslaanPdfClick();
    void B_TijdschemaClick();

    // The chosen list, and the whole choice as the page builder takes it.
    afdruk::Lijst GekozenLijst() const;
    afdruk::AfdrukKeuze Keuze() const;
    // Sends the pages the printer's range names: all, the current page
    // (selection) or a range. Returns the number of pages sent.
    int DrukAf(QPrinter& printer);
    // Whether a preview is being built right now.
    bool Bouwt() const { return bouwt_; }

  signals:
    // Around each build: the program's selection is borrowed meanwhile.
    void BouwBegint();
    void BouwKlaar();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int resultaat) override;

  private:
    void MaakControls();
    QWidget* MaakKeuzeKolom();
    QWidget* MaakVoorbeeldKolom();
    void Verbind();
    void ToonEtiketNaam();
    void VerbergRondeKeuze();
    void ToonVoortgang(int gedaan, int totaal);
    void WerkKnoppenBij();

    Programma& p_;
    BestandsKiezer& kiezer_;
    QString etiketMap_;
    QWidget* keuzes_ = nullptr;
    // The field of the label range changed last: true for "van".
    bool vanGewijzigd_ = true;
    // The time schedule is shown instead of a list of RG_AfdrukLijsten.
    bool tijdschema_ = false;
    bool bouwt_ = false;
    bool opnieuwBouwen_ = false;
    bool sluiten_ = false;
};

} // namespace zul

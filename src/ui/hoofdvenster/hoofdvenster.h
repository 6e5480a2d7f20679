#pragma once
// The main window: the file menu and the step menu down the left, the page
// area, the hint bar, help, the autosave countdown and the file commands.

#include <QString>
#include <QWidget>

#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/programmamappen.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace zul {

class Programma;
class WedstrijdgegevensPagina;
class CategorieenPagina;
class OnderdelenPagina;
class DeelnemersPagina;
class UitslagenPagina;
class PrestatiesPerPersoonPagina;
class PloegenPagina;
class SerieIndelingPagina;
class CategorieDialoog;
class CompetitieKeuzeDialoog;
class CategorieOptiesDialoog;
class InstellingenDialoog;
class WaaromDialoog;
class ExportDialoog;
class ImportDialoog;
class UpdateDialoog;
class THelpVenster;

inline constexpr const char* kVersie = "ZUL-versie: 1.61c";

// The form TForm1.
class HoofdVenster : public QWidget {
    Q_OBJECT
  public:
    HoofdVenster(Programma& programma, ProgrammaMappen mappen, BestandsKiezer& kiezer,
                 QWidget* ouder = nullptr);
    ~HoofdVenster() override;

    Programma& programma() const { return p_; }
    const ProgrammaMappen& mappen() const { return mappen_; }
    BestandsKiezer& kiezer() const { return kiezer_; }

    // Menus and pages.
    QLabel* L_Hoofdmenu;
    QListWidget* LV_HoofdMenu;
    QLabel* L_ContextMenu;
    QListWidget* LV_ContextMenu;
    QLabel* L_MenuItem;
    QStackedWidget* PageControl1;
    WedstrijdgegevensPagina* TS_WedstrijdGegevens;
    CategorieenPagina* TS_Categorie;
    OnderdelenPagina* TS_Onderdelen;
    DeelnemersPagina* TS_InvoerenDeelnemers;
    UitslagenPagina* TS_Uitslagen;
    PrestatiesPerPersoonPagina* TS_PrestatiesPerPersoon;
    PloegenPagina* TS_InvoerenPloegen;
    SerieIndelingPagina* TS_SerieIndeling;

    // Hint bar, help, version, countdown.
    QLabel* L_Hint;
    QPlainTextEdit* M_Help;
    QLabel* Label43;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QLabel* L_MinutenBackup;
    QLabel* L_DubbelePuntBackup;
    QLabel* L_SecondesBackup;
    QLabel* L_Backup;
    QTimer* Timer1;

    // The dialogs, made once.
    CategorieDialoog* Form2;
    CompetitieKeuzeDialoog* Form4;
    CategorieOptiesDialoog* F_OptiesCategorieen;
    WaaromDialoog* FormWaarom;
    InstellingenDialoog* FormInstellingen;
    ImportDialoog* FormImport;
    UpdateDialoog* FormUpdate;
    ExportDialoog* FExport;
    THelpVenster* HelpVenster;

    BestandsDialoog OpenDialog1;
    BestandsDialoog SaveDialog1;

    // ActionList1.
    QAction* A_InvoerenWedstrijdgegevens;
    QAction* A_InvoerenWedstrijdCategorieen;
    QAction* A_InvoerenWedstrijdOnderdelen;
    QAction* A_InvoerenPloegen;
    QAction* A_InvoerenDeelnemers;
    QAction* A_InvoerenSerieIndelingen;
    QAction* A_InvoerenUitslagen;
    QAction* A_InvoerenPrestatiePerPersoon;
    QAction* A_PlaatsBepaling;
    QAction* A_AutoSerie;
    QAction* A_Kwalificatie;
    QAction* A_Opslaan;
    QAction* A_OpslaanSerie;
    QAction* Openen;
    QAction* Opslaan;
    QAction* Printen;

    int AutosaveMinuten = 10;
    int AutosaveSeconden = 0;
    // Milliseconds a read or save may take before its progress is shown.
    int VoortgangWachttijd = 500;

    // Page actions.
    void A_InvoerenWedstrijdgegevensExecute();
    void A_InvoerenWedstrijdCategorieenExecute();
    void A_InvoerenWedstrijdOnderdelenExecute();
    void A_InvoerenPloegenExecute();
    void A_InvoerenDeelnemersExecute();
    void A_InvoerenSerieIndelingenExecute();
    void A_InvoerenUitslagenExecute();
    void A_InvoerenPrestatiePerPersoonExecute();

    void VulHome();
    void NieuwPageControl();
    void PageControl1Change();
    void CreateStartSubMenu(const QString& caption);
    void SetStartMenu();
    bool SlaGegevensOp();

    void LV_HoofdMenuClick();
    void LV_HoofdMenuSelectItem();
    void LV_ContextMenuClick();
    void LV_ContextMenuSelectItem();

    // The meet file.
    void NieuweWedstrijd();
    void SluitWedstrijd();
    void OpenenExecute();
    // Opens a file without the dialog (the program's command line).
    void OpenBestand(const QString& pad);
    bool OpslaanExecute();
    bool OpslaanAls();
    void Nieuw();
    void PrintenExecute();
    // The print dialog, made for this use; from the results page with its
    // event, round or part chosen.
    void ToonPrintDialoog(bool vanuitOnderdeel);

    // Autosave.
    void Timer1Timer();
    void StartAutosave();
    void ToonAftelling();
    // Holds the countdown while a file is chosen, read, repaired or saved:
    // the message boxes of those run the event loop, and a save then would
    // write a meet that is only half there. Each pause ends with one
    // HervatAftelling.
    void PauzeerAftelling();
    void HervatAftelling();
    // Whether the countdown may save the meet. It may not after a failed
    // load or over a file of a newer version, until the user has saved the
    // meet himself.
    bool AutosaveToegestaan() const { return !autosaveUit_; }

    // Hints and help.
    void DisplayHint(const QString& hint);
    void ControlEnter(QWidget* control);
    void SpeedButton2Click();
    void SpeedButton3Click();
    void ToonHelp(int context);
    // Says in the hint bar that a command comes with a later version.
    void NogNietBeschikbaar(const QString& wat);

    bool FormCloseQuery();
    void FormClose();

    // The caption of the selected item of a menu; empty when none.
    static QString GeselecteerdeCaption(const QListWidget* lijst);

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void MaakControls();
    QWidget* MaakMenuKolom();
    QWidget* MaakOnderbalk();
    void MaakActies();
    void MaakPaginas();
    void MaakBestandsDialogen();
    void FormCreate();
    void FormShow();
    void FormKeyDown(QKeyEvent* event, bool& afgehandeld);
    void FormKeyPress(QKeyEvent* event, bool& afgehandeld);
    int HelpContext() const;
    bool ToonPagina(QWidget* pagina, const QString& titel);
    bool MagDeelnemersInvoeren();
    bool HeeftDeelnemers() const;
    // Whether the step was taken; a refused step shows why.
    bool VoerStapUit(QListWidgetItem* item);
    // Asks to save the open meet first; false when the user cancels or
    // the save writes nothing.
    bool MagWedstrijdSluiten();
    void LeesBestand(const QString& pad);
    // The window title: the open file, or the program's name for a meet
    // not saved yet.
    void ToonBestandsNaam();
    void LaadVerenigingenEnLeden();
    bool IsVanDitVenster(const QObject* object) const;
    void ZetAutosaveUit(bool uit);
    // Runs Timer1 unless the countdown is paused or switched off.
    void LaatAftellingLopen();

    Programma& p_;
    ProgrammaMappen mappen_;
    BestandsKiezer& kiezer_;
    bool getoond_ = false;
    // The step the step menu marks, and whether it shows the schedule.
    QString gemarkeerdeStap_;
    bool schemaMenu_ = false;
    int pauzes_ = 0;
    bool autosaveUit_ = false;
    QString laatsteHint_;
};

} // namespace zul

#pragma once
// The results page: the performances, winds, qualification marks and
// places of one event, round or combined-event part, sixteen rows at a
// time; ranking (F5), storing (F10), qualification (F7) and reading the
// photo-finish results (F8).

#include <array>
#include <cstdint>

#include <QString>

#include "ui/gedeeld/fotofinishmap.h"
#include "ui/paginas/pagina.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zul {

class Programma;
class TOnderdeel;
struct LifToewijzing;

// The page TS_Uitslagen. Its numbered controls are kept per row: row r
// (0 .. 15) holds L_Uitslagen<r+1>_startnr, Label<r+1> (name),
// Label<r+17> (club), Label<r+96> (heat), Label<r+112> (lane),
// Label<r+128> (group), Edit<r+1> (performance), Edit<r+17> (wind),
// Edit<r+33> (qualification) and Edit<r+49> (place).
class UitslagenPagina : public Pagina {
    Q_OBJECT
  public:
    explicit UitslagenPagina(HoofdVenster& venster);

    static constexpr int kRijen = 16;
    struct Rij {
        QLabel* Startnr = nullptr;
        QLabel* Naam = nullptr;
        QLabel* Vereniging = nullptr;
        QLabel* Serie = nullptr;
        QLabel* Baan = nullptr;
        QLabel* Groep = nullptr;
        QLineEdit* Prestatie = nullptr;
        QLineEdit* Wind = nullptr;
        QLineEdit* Kwalificatie = nullptr;
        QLineEdit* Plaats = nullptr;
    };
    std::array<Rij, kRijen> Rijen;

    QLabel* L_CategorieenUitslagen;
    QComboBox* CB_CategorieenUitslagen;
    QLabel* L_OnderdelenUitslagen;
    QComboBox* CB_OnderdelenUitslagen;
    QLabel* L_OnderdelenMeerkampuitslagen;
    QComboBox* CB_OnderdelenMeerkampuitslagen;
    QWidget* P_AlleUitslagen;
    QLabel* L_Groep; // head of the group column, shown with it
    QLabel* L_Pagina;
    QLabel* L_PaginaHuidig;
    QLabel* L_Van;
    QLabel* L_PaginaMax;
    QPushButton* L_Up;
    QPushButton* L_Down;
    QPushButton* L_PlaatsBepaling;
    QPushButton* L_OpslaanPrestaties;
    QPushButton* L_kwalificatie;
    QPushButton* B_FotofinishInlezen;
    // Its key (F8), as the other commands of the page have theirs.
    QAction* A_FotofinishInlezen = nullptr;

    int HuidigePagina = 1;
    // A hand-made change of a qualification mark, until it is handled.
    bool KwalificatieHandmatig = false;

    // Opening the page (A_InvoerenUitslagenExecute after the page is current).
    void Toon();
    // The page for a schedule entry: category, event and round or part
    // (-1 for the event itself).
    void PrestatieInvoeren(int categorie, int onderdeel, int sub);

    void CB_CategorieenUitslagenChange();
    void CB_OnderdelenUitslagenChange();
    void CB_OnderdelenMeerkampuitslagenChange();
    void LeegPrestaties();
    void VulPrestaties();
    void L_UpClick();
    void L_DownClick();
    void EditPrestatieChange(int rij);
    void PrestatieExit(int rij);
    void EditWindChange(int rij);
    void EditWindExit(int rij);
    void EditKwalificatieChange(int rij);
    void EditPlaatsChange(int rij);
    void L_PlaatsBepaling1Click();
    bool OpslaanPrestaties();
    void L_OpslaanPrestaties1Click();
    void L_kwalificatie1Click();
    // Reads the photo-finish results of the shown event and round (all
    // its heats) into the rows; they are stored with F10 as typed ones.
    void B_FotofinishInlezenClick();
    // A new or changed result file of the watched folder: fills the rows
    // when it belongs to the shown event and round. Put off while a field
    // holds a text not taken in yet, so that typing is never undone.
    LifWachter::Uitkomst FotofinishBestandGewijzigd(const QString& pad);
    // Watches the photo-finish folder while this page is shown.
    LifWachter* FotofinishWachter() const { return wachter_; }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    void MaakControls();
    QWidget* MaakRijen();
    void MaakLayout();
    void Verbind();
    Programma& p() const;
    // The event, round or part shown; nullptr before one is chosen.
    TOnderdeel* Getoond() const;
    // The notation the shown rows are checked in; a round without one of
    // its own takes the event's.
    int Grootheid();
    // The list entry of row r of the current page; -1 past the list's end.
    int Index(int rij) const;
    void ZetPaginaTellers();
    void ToonHoofdOnderdeel(bool metCompleetheid);
    void ToonRegels();
    void OpenVolledig(TOnderdeel& onderdeel);
    void ZetActies(bool aan);
    void ToonWindVanPagina();
    // Runs the exit checks of what is being typed; false when one refused.
    bool InvoerAfgerond();
    void SlaOpMetKwalificatieVraag();
    // The row whose edit has the focus, -1 when none; and giving it back
    // after the rows were shown again.
    int FocusRij(int* kolom) const;
    void HerstelFocus(int rij, int kolom);
    bool IsHuidigePagina() const;
    void VerbindFotofinish();
    // Starts or stops watching as the page is shown or left.
    void WachtOpFotofinish();
    bool HoortBijGetoond(const LifToewijzing& t) const;
    // Whether the field with the focus holds a text its row does not have
    // (half typed, or not yet valid).
    bool InvoerOnderweg() const;
    // Fills the rows with the results of `t` and marks the page changed;
    // returns the number of rows filled.
    int VulMetFotofinish(const LifToewijzing& t);
    // The rows shown again after they were filled, the cursor where it was.
    void ToonGevuldeRijen();

    // Heads of the columns that some events do not have.
    QLabel* kopWind_ = nullptr;
    QLabel* kopSerie_ = nullptr;
    QLabel* kopQ_ = nullptr;
    bool gewisseld_ = false;           // the choice changed in this very step
    QWidget* naVolgendeRij_ = nullptr; // takes Enter past the last row to the next page
    int vorigeCategorie_ = -1;
    int vorigOnderdeel_ = -1;
    int vorigSub_ = -1;
    QString opslagMelding_; // what the last store did, for the hint bar
    LifWachter* wachter_ = nullptr;
};

} // namespace zul

#pragma once
// The heats page: the entries of an event, round or combined-event part in
// heats and lanes, sixteen rows at a time, assigned by the program for one
// event or for the whole meet, corrected by hand and stored as a whole.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "events/series.h"
#include "events/vuluitslagen.h"
#include "ui/paginas/pagina.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zul {

// The page TS_SerieIndeling.
class SerieIndelingPagina : public Pagina {
    Q_OBJECT
  public:
    static constexpr int kRijen = 16;

    explicit SerieIndelingPagina(HoofdVenster& venster);
    ~SerieIndelingPagina() override;

    QLabel* L_CategorieenSerie;
    QComboBox* CB_CategorieenSerie;
    QLabel* L_OnderdelenSerie;
    QComboBox* CB_OnderdelenSerie;
    QLabel* L_OnderdelenMeerkampSerie;
    QComboBox* CB_OnderdelenMeerkampSerie;
    QFrame* P_AlleSeries;
    QLabel* L_groepAofB1;
    // Start number, name, club and group of rows 1 .. 16.
    QLabel *Label44, *Label45, *Label46, *Label47, *Label48, *Label49, *Label50, *Label51, *Label52,
        *Label53, *Label54, *Label55, *Label56, *Label57, *Label58, *Label59;
    QLabel *Label60, *Label61, *Label62, *Label63, *Label64, *Label65, *Label66, *Label67, *Label68,
        *Label69, *Label70, *Label71, *Label72, *Label73, *Label74, *Label75;
    QLabel *Label76, *Label77, *Label78, *Label79, *Label80, *Label81, *Label82, *Label83, *Label84,
        *Label85, *Label86, *Label87, *Label88, *Label89, *Label90, *Label91;
    QLabel *Label144, *Label145, *Label146, *Label147, *Label148, *Label149, *Label150, *Label151,
        *Label152, *Label153, *Label154, *Label155, *Label156, *Label157, *Label158, *Label159;
    // Heat and lane of rows 1 .. 16.
    QLineEdit *Edit161, *Edit162, *Edit163, *Edit164, *Edit165, *Edit166, *Edit167, *Edit168,
        *Edit169, *Edit170, *Edit171, *Edit172, *Edit173, *Edit174, *Edit175, *Edit176;
    QLineEdit *Edit177, *Edit178, *Edit179, *Edit180, *Edit181, *Edit182, *Edit183, *Edit184,
        *Edit185, *Edit186, *Edit187, *Edit188, *Edit189, *Edit190, *Edit191, *Edit192;
    QLabel* L_PaginaHuidig;
    QLabel* L_PaginaMax;
    QPushButton* L_UpSerie;
    QPushButton* L_DownSerie;
    QPushButton* L_AutoSerie;
    QPushButton* L_OpslaanSerie;
    QPushButton* Button4;
    QPushButton* B_ExportFotofinish;

    // The page of rows shown, from 1.
    int HuidigePagina = 1;
    // The random draws of an assignment; by default seeded from the clock
    // each time the user starts one.
    std::function<Willekeurig()> MaakWillekeurig = WillekeurigVanKlok;
    // Milliseconds "Alles indelen" may run before its progress shows.
    int VoortgangWachttijd = 400;

    // Opening the page (A_InvoerenSerieIndelingenExecute).
    void Toon();
    void CB_CategorieenSerieChange();
    void CB_OnderdelenSerieChange();
    void CB_OnderdelenMeerkampSerieChange();
    void LeegSerieIndeling();
    void VulSerieIndeling();
    void L_UpSerieClick();
    void L_DownSerieClick();
    void EditSerieNrChange(int rij);
    void EditBaanNrChange(int rij);
    void L_AutoSerie1Click();
    void AutoSerieIndeling();
    void Button4Click();
    // Writes the start lists of the whole meet into the photo-finish
    // folder, asking for the folder the first time.
    void B_ExportFotofinishClick();
    void A_OpslaanSerieExecute();
    void L_OpslaanSerieClick();
    // Stores the rows (the main window's pending-edits question).
    void OpslaanSerieIndeling();

    // The controls of row r (1 .. 16).
    QLineEdit* SerieEdit(int rij) const;
    QLineEdit* BaanEdit(int rij) const;
    QLabel* StartnummerLabel(int rij) const;
    QLabel* NaamLabel(int rij) const;
    QLabel* VerenigingLabel(int rij) const;
    QLabel* GroepLabel(int rij) const;
    int AantalPaginas() const;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void MaakControls();
    void MaakLayout();
    void Verbind();
    void VerzamelRijen();
    // Builds the rows of the event or round chosen and shows page 1.
    void BouwLijst(bool meerkampPuntenAlsSeed);
    void ZetPaginas();
    void ZetActies(bool aan);
    // The part whose heats a pupils' combined-event part may copy; -1 for none.
    int KiesOverTeNemenDeel();
    // After paging: the cursor back in the row it was in, when it was in
    // the rows.
    void GaNaarCursorRij(bool hadFocus);
    bool CursorInRijen() const;
    void ZetRijTerug(QLineEdit* veld, int waarde);
    // The row a changed heat or lane edit stands for; nullptr while the
    // page fills itself, for an empty edit or past the list.
    THUitslagen* GewijzigdeRij(int rij, QLineEdit* veld);
    // The whole number typed, 0 to `maximum`; otherwise the message, the
    // row's own value shown again, and nothing.
    std::optional<int> LeesRijGetal(QLineEdit* veld, int huidig, int maximum, const char* bereik);
    // The selection the rows were built for.
    void HerstelKeuze();
    void KiesOpnieuw();

    std::array<QLabel*, kRijen> startnummers_{};
    std::array<QLabel*, kRijen> namen_{};
    std::array<QLabel*, kRijen> verenigingen_{};
    std::array<QLabel*, kRijen> groepen_{};
    std::array<QLineEdit*, kRijen> series_{};
    std::array<QLineEdit*, kRijen> banen_{};
    QList<QWidget*> koppen_;
    std::vector<UitslagenBron> bronnen_;
    SeedSoort seeds_ = SeedSoort::EigenPrestatie;
    int categorie_ = -1;
    int onderdeel_ = -1;
    int sub_ = -1;
    int cursorRij_ = 1;
    bool cursorOpBaan_ = false;
};

} // namespace zul

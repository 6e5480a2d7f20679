#pragma once
// The results-per-person page: one participant with all his events, each
// with the best performance used for seeding, the group and the relay team.

#include <array>
#include <cstdint>
#include <vector>

#include "model/prestatiesperpersoon.h"
#include "ui/paginas/pagina.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zul {

// The page TS_PrestatiesPerPersoon.
class PrestatiesPerPersoonPagina : public Pagina {
    Q_OBJECT
  public:
    static constexpr int kRijen = 10;

    explicit PrestatiesPerPersoonPagina(HoofdVenster& venster);

    QLabel* L_PPP_StartnummerTitel;
    QSpinBox* SE_PPP_Startnummer;
    QLabel* L_PPP_Naam;
    QLabel* L_PPP_Geslacht;
    QLabel* L_PPP_Vereniging;
    // The column heads.
    QLabel* L_PPP_KopOnderdeel;
    QLabel* L_PPP_KopBestePrestatie;
    QLabel* L_GrpAB;
    QLabel* L_PloegNr;
    QFrame* Shape3;
    QFrame* Shape6;
    QFrame* Shape9;
    // Rows 1 .. 10 at index 0 .. 9.
    std::array<QLabel*, kRijen> L_PPP_Onderdeel{};
    std::array<QLineEdit*, kRijen> E_PPP_Onderdeel{};
    std::array<QFrame*, kRijen> SH_PPP_Onderdeel{};
    std::array<QFrame*, kRijen> P_GroepAB{};
    std::array<QSpinBox*, kRijen> SP_Groepnr{};
    std::array<QLineEdit*, kRijen> E_PloegNr{};
    std::array<QFrame*, kRijen> S_GroepNr{};
    // With more events than rows: which ones the rows show, and the
    // buttons that page through them.
    QLabel* L_PPP_Meer;
    QPushButton* B_PPP_Vorige;
    QPushButton* B_PPP_Volgende;
    QPushButton* Button1;

    // Opening the page (after A_InvoerenPrestatiePerPersoonExecute made it
    // current): shows the start number the field holds.
    void Toon();
    // Puts a start number into the field and shows it, as typing it would.
    void ToonStartnummer(std::int32_t startnummer);
    // Puts a start number into the field for the next Toon; -1 empties it.
    void ZetStartnummer(std::int32_t startnummer);

    void SE_PPP_StartnummerChange();
    void ShowHuidigeDeelnemer(const QString& pagina);
    void ClearDeelnemerVelden(const QString& pagina);
    void Prestatie2Exit(int rij);
    void SP_Groepnr1Change(int rij);
    void PloegNRExit(int rij);
    void E_PPP_OnderdeelChange(int rij);
    void Button1Click();
    // Shows the previous (-1) or next (1) ten of the participant's events.
    void Blader(int richting);

    // What row `rij` (0 .. 9) stands for now; nullptr for an empty row.
    const PersoonsRij* Rij(int rij) const;
    // The start number of the participant shown; -1 when none is.
    std::int32_t GetoondStartnummer() const { return getoond_; }

  private:
    void MaakControls();
    void MaakLayout();
    void Verbind();
    // The participant's own entry of the row; nullptr when the meet no
    // longer has it.
    TPrestatie* PrestatieVan(int rij) const;
    void VerwerkStartnummer(bool altijd);
    void LeegRijen();
    void VulRijen();
    void ZetStartnummerStil(std::int32_t waarde);

    std::vector<PersoonsRij> rijen_;
    // The index in rijen_ of what row 1 shows.
    int eerste_ = 0;
    std::int32_t getoond_ = -1;
    // The field's text last handled: typing and the arrows both report a
    // change, and the second report of one change must not run it twice.
    QString verwerkt_;
    bool bezig_ = false;
};

} // namespace zul

/*
 * Declares the page that edits the general data of a meet, with its controls as public members and
 * one handler per control event. The constructor builds the controls, places them and connects the
 * handlers; VulHome then shows a meet. The handlers write to the meet held by Programma, so the
 * page keeps no copy of its own.
 */
#pragma once
// The meet data page: name, days, place, club, pool numbers, location,
// timing, wind, lanes and the choice of a competition.

#include <cstdint>
#include <string>

#include "ui/paginas/pagina.h"

// Forward declarations are enough for pointers; a source file that uses a control includes its Qt
// header itself.
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zul {

// The page TS_WedstrijdGegevens.
class WedstrijdgegevensPagina : public Pagina {
    Q_OBJECT
  public:
    explicit WedstrijdgegevensPagina(HoofdVenster& venster);

    // These pointers have no value until MaakControls runs in the constructor. The widgets are
    // owned through Qt's parent chain, so they must not be deleted through these members.
    QLabel* L_NaamWedstrijd;
    QLineEdit* E_NaamWedstrijd;
    QLabel* L_WedstrijdDatum;
    QLineEdit* E_WedstrijdDatum;
    QLabel* L_WedstrijdDatumTot;
    QLineEdit* E_WedstrijdDatumTot;
    QLabel* L_WedstrijdPlaats;
    QLineEdit* E_WedstrijdPlaats;
    QLabel* L_VerenigingsNaam;
    QLineEdit* E_VerenigingsNaam;
    QFrame* P_Poulenummer;
    QLabel* L_Poulenummer;
    QLineEdit* E_Poulenummer;
    QLabel* L_LocatieWedstrijd;
    QFrame* P_Locatie;
    QRadioButton* RB_Wedstrijd_outdoor;
    QRadioButton* RB_Wedstrijd_indoor;
    QLabel* L_Tijdwaarneming;
    QFrame* P_Tijdwaarneming;
    QRadioButton* RB_Wedstrijd_Tijd_Hand;
    QRadioButton* RB_Wedstrijd_Tijd_ET;
    QLabel* L_Windmeting;
    QFrame* P_Windmeting;
    QRadioButton* RB_Wedstrijd_Wind_Ja;
    QRadioButton* RB_Wedstrijd_Wind_Nee;
    QLabel* L_Competitie;
    QFrame* P_Competitie;
    QRadioButton* RB_WedstrijdType_Competitie_Ja;
    QRadioButton* RB_WedstrijdType_Competitie_Nee;
    QLabel* L_CompetitieKeuze;
    QPushButton* B_ControleerCompetitie;
    QLabel* L_AantalSprintLanen;
    QSpinBox* SE_AantalSprintLanen;
    QLabel* L_AantalRondLanen;
    QSpinBox* SE_AantalRondLanen;

    // Shows the current meet; call it again after the meet has been changed outside this page,
    // since the controls do not follow the model by themselves.
    void VulHome();
    // Clears the edits of a new meet.
    void Wis();

    // The Exit handlers run when a field loses the user's attention, the Click and Change handlers
    // when a control changes, which includes changes made by the program.
    void E_NaamWedstrijdExit();
    void E_WedstrijdDatumExit();
    void E_WedstrijdDatumTotExit();
    void E_WedstrijdPlaatsExit();
    void E_VerenigingsNaamExit();
    void E_PoulenummerExit();
    void E_Change();
    void RB_Wedstrijd_outdoorClick();
    void RB_Wedstrijd_indoorClick();
    void RB_Wedstrijd_Tijd_HandClick();
    void RB_Wedstrijd_Tijd_ETClick();
    void RB_Wedstrijd_Wind_JaClick();
    void RB_Wedstrijd_Wind_NeeClick();
    void RB_WedstrijdType_Competitie_JaClick();
    void RB_WedstrijdType_Competitie_NeeClick();
    void SE_AantalSprintLanenChange();
    void SE_AantalRondLanenChange();
    void B_ControleerCompetitieClick();

  private:
    void MaakControls();
    void MaakLayout();
    void Verbind();
    // Checks a date field on leaving it; returns whether it may be stored.
    bool DatumVeldGoed(QLineEdit* veld);
    // Puts the stored text back in the field when it differs from what was typed.
    void ToonOpgeslagen(QLineEdit* veld, const std::string& opgeslagen);
    void ZetTijdwaarneming(std::uint8_t waarde);
    void ZetWindmeting(std::uint8_t waarde);
    void ToonCompetitie(bool competitie);
    // Returns the page to Nee after the user declined a competition.
    void CompetitieTerugNaarNee();
};

} // namespace zul

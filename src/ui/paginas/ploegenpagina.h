#pragma once
// The teams page: the competing club teams of each category, and in the
// first division their draw places and the points of their first match.
// It owns the competition dialogs, which the other pages open through it.

#include "ui/paginas/pagina.h"

class QComboBox;
class QInputDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zul {

class BeginPuntenDialoog;
class CompetitieControleDialoog;
class CompetitieDeelnemersDialoog;
class LootvolgordeDialoog;

// The page TS_InvoerenPloegen.
class PloegenPagina : public Pagina {
    Q_OBJECT
  public:
    explicit PloegenPagina(HoofdVenster& venster);

    QLabel* L_Instructie;
    QLabel* L_Categorie;
    QComboBox* CB_Competitiecategorieen;
    QLabel* L_NaamPloeg;
    QLineEdit* E_NaamPloeg;
    QPushButton* B_PloegToevoegen;
    QLabel* L_PloegVolgorde;
    QComboBox* CB_VolgordePloeg;
    QLabel* L_PuntenEersteWedstrijd;
    QLineEdit* E_PuntenEersteWedstrijd;
    QLabel* L_Ploegen;
    QListWidget* LB_ToonPloegen;
    QPushButton* B_Ploegenverwijderen;
    QPushButton* B_PloegNaamWijzigen;
    QPushButton* B_PloegenVolgordeWijzigen;
    QPushButton* B_PuntenWijzigen;

    // The dialogs, made once.
    QInputDialog* NaamInvoer;
    LootvolgordeDialoog* CompetitieVolgordeWijzigen;
    BeginPuntenDialoog* CompetitieBeginPuntenWijzigen;
    CompetitieControleDialoog* F_CompetitieControle;
    CompetitieDeelnemersDialoog* FormDeelnemersComp;

    // Entering the page (after it became current).
    void Toon();
    void CB_CompetitiecategorieenChange();
    void ToonPloegen();
    void B_PloegToevoegenClick();
    void B_PloegenverwijderenClick();
    void B_PloegNaamWijzigenClick();
    void B_PloegenVolgordeWijzigenClick();
    void B_PuntenWijzigenClick();

  private:
    void MaakLayout();
    // The selected team's index in the current category; -1, with the
    // message, when none is selected.
    int GekozenPloeg(const char* melding);
    void KiesPloeg(const QString& naam);
};

} // namespace zul

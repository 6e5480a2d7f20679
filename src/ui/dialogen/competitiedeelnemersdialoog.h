#pragma once
// "Competitie deelnemers": the events of all members of one club team,
// changed at once.

#include <array>
#include <cstdint>
#include <vector>

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace zul {

class Programma;

// The form TFormDeelnemersComp. Opened from the participants page.
class CompetitieDeelnemersDialoog : public QDialog {
    Q_OBJECT
  public:
    CompetitieDeelnemersDialoog(Programma& p, QWidget* ouder = nullptr);

    QLabel* L_Kop;
    QLabel* L_Uitleg;
    QLabel* L_Categorie;
    QComboBox* CB_CategorieenCompetitie;
    QLabel* L_Ploeg;
    QComboBox* CB_PloegCompetitie;
    QPushButton* Button1;
    QPushButton* B_Sluiten;
    QScrollArea* SB_Leden;

    // Shows the dialog modally, the selection given back when it closes.
    void Toon();

    void FormShow();
    void FormClose();
    void CB_CategorieenCompetitieChange();
    void CB_PloegCompetitieChange();
    void Vul_Onderdelen();
    void verwijderitems();
    void CB_onderdeel1_Change(int rij);
    void CB_onderdeel2_Change(int rij);
    void CB_onderdeel3_Change(int rij);
    void Button1Click();
    void OpslaanPloeg();

    int AantalRijen() const { return static_cast<int>(rijen_.size()); }
    bool IsGewijzigd() const { return gewijzigd_; }

    // Leaving with rows not stored asks whether to store them; "Annuleren"
    // keeps the dialog open.
    void done(int resultaat) override;

  private:
    struct Rij {
        std::int32_t Startnummer = 0;
        QLabel* Startnr = nullptr;
        QLabel* Naam = nullptr;
        std::array<QComboBox*, 3> Onderdelen{};
        QLabel* Gewijzigd = nullptr;
    };

    void MaakControls();
    // Rows changed and not stored: the question, Yes stores, No drops.
    void VraagOpslaan();
    void RijGewijzigd(int rij);

    Programma& p_;
    std::vector<Rij> rijen_;
    bool gewijzigd_ = false;
    std::int32_t bewaardeCategorie_ = -1;
    std::int32_t bewaardeDeelnemer_ = -1;
    std::int32_t bewaardePloeg_ = 0;
    std::int32_t bewaardOnderdeel_ = -1;
};

} // namespace zul

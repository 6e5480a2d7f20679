#pragma once
// "Estafette ploegen": the relay team of a new relay entry and the order
// of the team's runners.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <QDialog>

#include "model/estafettebeheer.h"

class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace zul {

class NieuweEstafettePloegDialoog;
class Programma;
class TOnderdeel;

// The form TF_EstafettePloegen. Made once; its inputs are set anew for
// every showing. In an open meet the relay teams are the event's own list
// of names; in a competition the relay team is the participant's club
// team (HuidigePloeg), which cannot be changed here.
class EstafettePloegenDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit EstafettePloegenDialoog(QWidget* ouder = nullptr);

    QLabel* Label5;
    QLabel* Label2;
    QLabel* Label1;
    QListWidget* LB_Ploegen;
    QPushButton* B_PloegAanmaken;
    QLabel* Label4;
    QListWidget* LB_Deelnemers;
    QToolButton* SB_VerplaatsUp;
    QToolButton* SB_VerplaatsDown;
    QLabel* Label3;
    QPushButton* Button1;
    QPushButton* B_Annuleer;
    NieuweEstafettePloegDialoog* TF_NieuweEstafettePloeg;

    // Shows the dialog modally for the participant's entry in relay event
    // `onderdeel` of HuidigeCategorie; the name and club are shown at the
    // top, the club is offered as a new team's name. "OK" gives every
    // listed runner its leg by its place and the chosen team, and returns
    // true; "Annuleer" (or Esc) leaves the entries, the event's teams and
    // Gewijzigd as they were and returns false: a team made meanwhile is
    // added to the event by "OK" only.
    bool Kies(Programma& p, int onderdeel, std::int32_t startnummer, const std::string& naam,
              const std::string& vereniging);

    void FormShow();
    void LB_PloegenClick();
    void B_PloegAanmakenClick();
    void SB_VerplaatsUpClick();
    void SB_VerplaatsDownClick();
    void Button1Click();

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MaakControls();
    void MaakLayout();
    void VulPloegen();
    void ToonLopers(int geselecteerd);
    void Verplaats(int richting);
    bool VerplaatsMetToets(const QKeyEvent& toets);
    bool IsCompetitie() const;
    // The relay team of the selected line of LB_Ploegen; -1 when none.
    int GekozenPloeg() const;

    Programma* p_ = nullptr;
    TOnderdeel* onderdeel_ = nullptr;
    std::int32_t startnummer_ = 0;
    std::string naam_;
    std::string vereniging_;
    // Teams made in this showing, numbered after the event's own teams;
    // "OK" adds them to the event.
    std::vector<std::string> nieuwePloegen_;
    // Relay team of each line of LB_Ploegen.
    std::vector<int> ploegVanRegel_;
    // The relay team whose runners LB_Deelnemers shows; -1 when none.
    int getoondePloeg_ = -1;
    // The runners as LB_Deelnemers shows them.
    std::vector<Loper> lopers_;
    std::unordered_map<std::int32_t, Lopergegevens> namen_;
};

} // namespace zul

#pragma once
// "Controleer competitie": what is wrong in a competition meet. The window
// does not block: the user mends the meet with it open and refreshes.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zul {

class Programma;

// The form TF_CompetitieControle.
class CompetitieControleDialoog : public QDialog {
    Q_OBJECT
  public:
    CompetitieControleDialoog(Programma& p, QWidget* ouder = nullptr);

    QLabel* L_Kop;
    QPlainTextEdit* M_Fouten;
    QLabel* L_Tip;
    QPushButton* B_Refresh;
    QPushButton* B_Sluiten;

    // Shows the window (without blocking) with a fresh check.
    void Toon();
    void FormShow();
    void B_RefreshClick();
    void B_SluitenClick();

  private:
    void ControleerCompetitie();

    Programma& p_;
};

} // namespace zul

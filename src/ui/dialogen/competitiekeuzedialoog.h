#pragma once
// "Competitie keuze": which competition the meet becomes.

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace zul {

class Programma;

// The form TForm4.
class CompetitieKeuzeDialoog : public QDialog {
    Q_OBJECT
  public:
    CompetitieKeuzeDialoog(Programma& programma, QWidget* ouder);

    QGroupBox* RadioGroup1;
    QPushButton* B_OK;
    QPushButton* B_Annuleer;

    int ItemIndex() const;
    void ZetItemIndex(int index);
    // The chosen item's text as the dialog shows it.
    QString ItemTekst() const;

    void B_OKClick();

  private:
    Programma& p_;
    QButtonGroup* groep_;
};

} // namespace zul

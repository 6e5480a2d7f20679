#pragma once
// "Nieuw etiket formaat aanmaken": a new label format, checked against the
// A4 sheet and saved as a .zet file in the etiket folder.


#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zul {

class BestandsKiezer;
class Programma;
struct EtiketInvoer;

// The form TNieuwEtiket. It is made once; the fields keep the values of
// their last use.
class NieuwEtiketDialoog : public QDialog {
    Q_OBJECT
  public:
    NieuwEtiketDialoog(Programma& p, QString etiketMap, BestandsKiezer& kiezer,
                       QWidget* ouder = nullptr);

    QLabel* Label1; // heading
    QLabel* Label2;
    QLineEdit* Edit1;
    // Rows, columns, width, height, left, top, horizontal and vertical margin.
    QSpinBox* SpinEdit1;
    QSpinBox* SpinEdit2;
    QSpinBox* SpinEdit3;
    QSpinBox* SpinEdit4;
    QSpinBox* SpinEdit5;
    QSpinBox* SpinEdit6;
    QSpinBox* SpinEdit7;
    QSpinBox* SpinEdit8;
    QPushButton* B_Opslaan;
    QPushButton* B_Annuleer;

    // True when the input makes a format; otherwise it shows why not.
    bool ControleerInvoer();
    void B_OpslaanClick();

  private:
    EtiketInvoer Invoer() const;

    Programma& p_;
    QString map_;
    BestandsKiezer& kiezer_;
};

} // namespace zul

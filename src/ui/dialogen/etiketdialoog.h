#pragma once
// "Etiket Formaat": choose the label format for printing labels from the
// .zet files of the etiket folder, or make a new one.

#include <array>
#include <optional>

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

namespace zul {

class BestandsKiezer;
class NieuwEtiketDialoog;
class Programma;
struct TEtiket;

// The form TFEtiket. Choosing a file makes its format HuidigEtiket.
class EtiketDialoog : public QDialog {
    Q_OBJECT
  public:
    EtiketDialoog(Programma& p, QString etiketMap, BestandsKiezer& kiezer,
                  QWidget* ouder = nullptr);

    QLabel* Label1; // heading
    QLabel* Label2;
    QComboBox* ComboBox1;
    // Captions Label3 .. Label11 and the values Label12 .. Label20, in the
    // order name, rows, columns, width, height, the four margins.
    std::array<QLabel*, 9> Bijschriften{};
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label20;
    QPushButton* B_OK_Etiket;
    QPushButton* B_Nieuw_Etiket;
    NieuwEtiketDialoog* TNieuwEtiket;

    void FormShow();
    void ComboBox1Change();
    void B_Nieuw_EtiketClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void VulLijst();
    void ToonWaarden(const std::optional<TEtiket>& etiket);

    Programma& p_;
    QString map_;
};

} // namespace zul

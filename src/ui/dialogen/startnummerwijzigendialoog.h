#pragma once
// "Startnummer wijzigen": another start number for the participant on the
// participants page, carried into every entry.

#include <cstdint>

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace zul {

class Programma;

// The form TF_StartnummerWijzigen. The spin edit keeps the value of its
// last use.
class StartnummerWijzigenDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit StartnummerWijzigenDialoog(Programma& p, QWidget* ouder = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* L_naam;
    QLabel* Label3;
    QLabel* L_categorie;
    QLabel* Label4;
    QLabel* L_vereniging;
    QLabel* Label5;
    QLabel* L_Startnummer;
    QLabel* Label6;
    QSpinBox* SE_Startnr;
    QLabel* L_Fout1;
    QLabel* L_Fout2;
    QPushButton* B_Opslaan;
    QPushButton* B_Annuleer;

    std::int32_t OudStartnummer = -1;
    // The number given by "Wijzigen".
    std::int32_t NieuwStartnummer() const { return nieuw_; }

    void FormShow();
    void SE_StartnrChange();
    void B_OpslaanClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Programma& p_;
    std::int32_t nieuw_ = -1;
};

} // namespace zul

#pragma once
// "Nieuw onderdeel aanmaken": an event of the user's own for a category,
// also a combined event made of catalogue events.

#include <string>
#include <vector>

#include <QDialog>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zul {

class Programma;

// The form TForm3. Made once; every showing starts empty.
class NieuwOnderdeelDialoog : public QDialog {
    Q_OBJECT
  public:
    NieuwOnderdeelDialoog(Programma& p, QWidget* ouder);

    QLabel* L_NaamOnderdeel;
    QLineEdit* E_NaamOnderdeel;
    QLabel* L_TypeOnderdeel;
    QComboBox* CB_TypeOnderdeel;
    QLabel* L_PrestatieGrootheid;
    QComboBox* CB_PrestatieGrootheid;
    QLabel* L_OnderdelenMeerkamp;
    QListWidget* CLB_OnderdelenMeerkamp;
    QPushButton* B_Opslaan;
    QPushButton* B_Annuleer;

    // The category (its position in the meet) that gets the new event.
    void Editcategorie(int categorie) { categorie_ = categorie; }
    // Position of the event made by the last "Opslaan"; -1 when none.
    int NieuwIndex() const { return nieuwIndex_; }

    void FormShow();
    void CB_TypeOnderdeelChange();
    void VulOnderdelen();
    void B_OpslaanClick();
    void B_AnnuleerClick();

  protected:
    void showEvent(QShowEvent* event) override;
    // Enter moves on to the next field, as in the main window; on a button
    // it presses that button. It never saves from a field.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MaakControls();
    void MaakLayout();
    void ZetHints();
    void ToonOnderdelenLijst(bool tonen);
    // The field the user still has to fill in; nullptr when all are.
    QWidget* OntbrekendVeld() const;
    std::vector<std::string> AangevinkteOnderdelen() const;

    Programma& p_;
    int categorie_ = -1;
    int nieuwIndex_ = -1;
};

} // namespace zul

#pragma once
// "Nieuwe categorie aanmaken" / "Categorie bewerken": a category of the
// user's own.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zul {

class Programma;

// The form TForm2.
class CategorieDialoog : public QDialog {
    Q_OBJECT
  public:
    CategorieDialoog(Programma& programma, QWidget* ouder);

    QLabel* L_Titel;
    QLineEdit* E_NaamCategorie;
    QLineEdit* E_GebJaarVan;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLineEdit* E_GebJaarTot;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QComboBox* CB_Geslacht;
    QRadioButton* RB_WavaCorrectieJa;
    QRadioButton* RB_WavaCorrectieNee;
    QComboBox* CB_GelijkAanCategorie;
    QSpinBox* SE_MaxNrOnderdelen;
    QSpinBox* SE_MaxNrEstafettes;
    QPushButton* B_Opslaan;
    QPushButton* B_Annuleer;

    // "nieuw" or "bewerken".
    void Setstatus(const QString& status);
    const QString& Status() const { return status_; }
    // The category that "bewerken" edits.
    void Editcategorie(int index) { index_ = index; }

    void FormShow();
    void B_OpslaanClick();
    void B_AnnuleerClick();
    void E_GebJaarVanExit();
    void E_GebJaarTotExit();
    // Failing checks show their message and return false.
    bool E_NaamCategorieCheck();
    bool CB_GeslachtCheck();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void MaakControls();
    void MaakLayout();
    // Shows the message and gives the field the focus when its age is not
    // valid.
    bool LeeftijdCheck(QLineEdit* veld);
    void VulVanCategorie();
    void Leeg();

    Programma& p_;
    QString status_ = QStringLiteral("nieuw");
    int index_ = -1;
};

// The age check of the dialog: the number a text starts with lies in 0 to
// 120; a text that starts with no number counts as 0.
bool IsGeldigeLeeftijd(const QString& tekst);

} // namespace zul

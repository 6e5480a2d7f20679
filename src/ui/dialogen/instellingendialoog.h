#pragma once
// "Instellingen": the preferences of this installation.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zul {

class HoofdVenster;

// The form TFormInstellingen.
class InstellingenDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit InstellingenDialoog(HoofdVenster& venster);

    QSpinBox* SpinEdit1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox2;
    QComboBox* ComboBox1;
    QSpinBox* SpinEdit2;
    QSpinBox* SpinEdit3;
    // The folder of the live results site; empty is off.
    QLineEdit* E_LiveUitslagenMap;
    // The web folder of the online update; empty is the maker's.
    QLineEdit* E_UpdateMap;
    // The folder shared with the photo-finish system; empty is not chosen.
    QLineEdit* E_FotofinishMap;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label1;

    void FormActivate();
    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void MaakLayout();
    HoofdVenster& venster_;
};

} // namespace zul

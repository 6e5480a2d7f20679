#pragma once
// "Extra categorie": entries of the participant on the participants page
// in events of other categories.

#include <cstdint>

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace zul {

class Programma;

// The form TF_MeerdereCategorieen, for participant HuidigStartnummer.
class MeerdereCategorieenDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit MeerdereCategorieenDialoog(Programma& p, QWidget* ouder = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* CB_Categorie;
    QLabel* Label3;
    QListWidget* CLB_ExtraCategorie;
    QPlainTextEdit* Memo1;
    QPushButton* B_Sluiten;

    // The category that held the participant when the dialog opened.
    int ThuisCategorie = -1;

    void FormShow();
    void CB_CategorieChange();
    void CLB_ExtraCategorieClickCheck(QListWidgetItem* item);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ZetVink(QListWidgetItem* item, bool aan);

    Programma& p_;
    bool stil_ = false;
};

} // namespace zul

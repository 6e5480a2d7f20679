#pragma once
// "Nieuwe ploeg aanmaken": the name of a new relay team of an open meet.

#include <optional>
#include <string>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zul {

class Programma;

// The form TF_NieuweEstafettePloeg. Made once; the name typed last stays
// in the field as the dialog's result text.
class NieuweEstafettePloegDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit NieuweEstafettePloegDialoog(QWidget* ouder = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* B_Opslaan;
    QPushButton* B_Annuleer;

    // Asks for the name, offering the club (fully selected, so typing
    // replaces it). Returns the name after "Opslaan", nothing after
    // "Annuleer" or Esc.
    std::optional<std::string> VraagNaam(Programma& p, const std::string& vereniging);

    void FormShow();
    void B_OpslaanClick();

  private:
    Programma* p_ = nullptr;
};

} // namespace zul

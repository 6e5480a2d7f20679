#pragma once
// "Volgorde competitieploegen wijzigen": a first-division team's place in
// the draw schedule.

#include <optional>

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace zul {

// The form TCompetitieVolgordeWijzigen.
class LootvolgordeDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit LootvolgordeDialoog(QWidget* ouder = nullptr);

    QLabel* Label1;
    QComboBox* ComboBox1;
    QPushButton* B_Wijzigen;
    QPushButton* B_Annuleer;

    // Shows the place `huidig`; the chosen place on "Wijzigen", nothing
    // when cancelled.
    std::optional<int> Kies(int huidig);
};

} // namespace zul

#pragma once
// The points a first-division team carries from its first match.

#include <cstdint>
#include <optional>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zul {

class Gebruiker;

// The form TCompetitieBeginPuntenWijzigen.
class BeginPuntenDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit BeginPuntenDialoog(QWidget* ouder = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* B_OK;

    // Shows `huidig`; the typed whole number on "OK", nothing when closed
    // without one. A text that is not a whole number is refused with a
    // message and the dialog stays open for a correction.
    std::optional<std::int32_t> Kies(Gebruiker& gebruiker, std::int32_t huidig);

    void B_OKClick();

  private:
    Gebruiker* gebruiker_ = nullptr;
    std::int32_t punten_ = 0;
};

} // namespace zul

#pragma once
// "Extra tijdstippen": the start times of the second and later groups of
// an event that is split into groups.


#include <QDialog>

class QKeyEvent;
class QPushButton;
class QTableWidget;

namespace zul {

class Programma;
class TOnderdeel;

// The form TF_ExtraTijdstippen. Keeps no data between showings.
class ExtraTijdstippenDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit ExtraTijdstippenDialoog(QWidget* ouder = nullptr);

    QTableWidget* SG_Tijdstippen;
    QPushButton* B_OK;

    // Shows the event's extra start times and lets the user edit them.
    // "OK" stores them when every time is right (Gewijzigd only when
    // something changed); Esc and the close button store nothing. Returns
    // whether the event's times changed.
    bool Bewerk(Programma& p, TOnderdeel& onderdeel);

    void B_OKClick();

  protected:
    // Enter in the grid goes to the next group's time, after the last one
    // to "OK"; on "OK" it presses it.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MaakControls();
    void Vul(const TOnderdeel& onderdeel);
    void VolgendeRij();
    // The grid's texts, the cell being edited included.
    std::vector<std::string> IngevoerdeTijden();

    Programma* p_ = nullptr;
    TOnderdeel* onderdeel_ = nullptr;
    bool gewijzigd_ = false;
};

} // namespace zul

#pragma once
// "Groep A/B": in which group of an event split into groups an athlete
// competes, with the number of athletes each group already holds.

#include <string>

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace zul {

class Programma;
class TOnderdeel;
class TPrestatie;

// The form TF_groepAB. Made once; the spin edit keeps the group chosen
// last, so a run of athletes for the same group needs no change.
class GroepABDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit GroepABDialoog(QWidget* ouder = nullptr);

    QLabel* Label5;
    QLabel* Label2;
    QLabel* Label6;
    QSpinBox* SpinEdit1;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;

    // The group handed back by "OK"; the caller sets 1 before showing, so
    // closing the dialog otherwise leaves the athlete in group 1.
    int HulpGroepAB = 1;
    void SetHulpGroepAB(int groep) { HulpGroepAB = groep; }

    // Shows the event's name and groups, the athlete's name (first name,
    // prefix and last name) and asks for the group, modally. The new entry
    // must already be in the event with group 1, so that it counts there.
    // Returns the group chosen: the spin value after "OK", 1 otherwise.
    int KiesGroep(Programma& p, const TOnderdeel& onderdeel, const std::string& naam);
    // The same, and gives the new entry the group chosen.
    void DeelIn(Programma& p, const TOnderdeel& onderdeel, TPrestatie& nieuw,
                const std::string& naam);

    void Button1Click();

  private:
    void MaakControls();

    Programma* p_ = nullptr;
};

} // namespace zul

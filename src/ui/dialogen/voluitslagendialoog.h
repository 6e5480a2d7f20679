#pragma once
// "Volledige uitslagen invoeren": the results of a field event entered
// attempt by attempt in a grid built for the event.

#include <QDialog>

namespace zul {

class Programma;
class TOnderdeel;

// The form TFVolUitsl, made anew for each use.
class VolUitslagenDialoog : public QDialog {
    Q_OBJECT
  public:
    explicit VolUitslagenDialoog(Programma& p, TOnderdeel& onderdeel, QWidget* ouder = nullptr);

  private:
    [[maybe_unused]] Programma& p_;
    [[maybe_unused]] TOnderdeel& onderdeel_;
};

// Opens the dialog for `onderdeel`, the event, round or part of the current
// selection. Returns true when the user stored the results.
bool ToonVolledigeUitslagen(Programma& p, TOnderdeel& onderdeel, QWidget* ouder);

} // namespace zul

#pragma once
// "Exit" of a control: the handler runs when the control loses the focus
// to another control of the program (not when a message box or another
// program takes the activation, which would run it twice).

#include <functional>

#include <QObject>

class QWidget;

namespace zul {

class VerlaatFilter : public QObject {
    Q_OBJECT
  public:
    VerlaatFilter(QWidget* control, std::function<void()> handler);
    bool eventFilter(QObject* object, QEvent* event) override;
    // Runs the handler now, as leaving the control would.
    void Verlaat();

  private:
    QWidget* control_;
    std::function<void()> handler_;
    bool bezig_ = false;
};

// Installs the filter on the control; returns it (owned by the control).
VerlaatFilter* BijVerlaten(QWidget* control, std::function<void()> handler);

// Runs the exit handler of the focused control when it has one, so that a
// field being typed in is taken in before saving or closing.
void RondInvoerAf();

} // namespace zul

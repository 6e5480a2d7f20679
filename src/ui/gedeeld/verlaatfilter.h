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
    // Runs the handler now, as leaving the control would. A control that
    // is no longer visible (its page was left, its window closed) stores
    // nothing.
    void Verlaat();

  private:
    QWidget* control_;
    std::function<void()> handler_;
    bool bezig_ = false;
    bool wacht_ = false;
};

// Installs the filter on the control; returns it (owned by the control).
VerlaatFilter* BijVerlaten(QWidget* control, std::function<void()> handler);

// Runs at once the exit handlers of the controls that have just lost the
// focus and whose handlers still wait for the focus change to complete.
// A page calls it before it shows another record in its fields, so that
// what was typed goes to the record it was typed for.
// Returns false when one of them refused what was typed and gave its
// control the focus back: the caller then leaves the page as it is.
bool RondVerlatenAf();

// Runs the waiting exit handlers and that of the focused control when it
// has one, so that a field being typed in is taken in before saving or
// closing.
void RondInvoerAf();

} // namespace zul

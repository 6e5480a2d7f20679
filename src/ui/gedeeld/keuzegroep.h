#pragma once
// A group of radio buttons is one stop for Tab, as in every desktop
// program: Tab lands on its checked button (the first when none is
// checked) and the arrow keys move within the group. Otherwise Tab lands
// on the first button, and Space would choose it.

#include <vector>

class QAbstractButton;
class QFrame;
class QRadioButton;
class QString;
class QWidget;

namespace zul {

// Keeps the tab stop on the checked button as the choice changes.
void EenTabStop(const std::vector<QAbstractButton*>& knoppen);

// A framed panel with a pair of radio buttons side by side, both with the
// hint, as one tab stop.
QFrame* MaakKeuzePaneel(QWidget* ouder, const char* naam, QRadioButton* a, QRadioButton* b,
                        const QString& hint);

} // namespace zul

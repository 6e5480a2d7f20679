#pragma once
// What the window program sets on its application before the first window:
// its name and Qt's own texts (file dialogs, the overwrite question,
// standard buttons, the edit fields' context menu) in Dutch, like the rest
// of the program.

class QApplication;
class QCoreApplication;

namespace zul {

// The name the user sees, "ZUL", and Qt's Dutch translations.
void RichtToepassingIn(QApplication& app);

// Installs Qt's Dutch translations on the application, once; false when
// they are not installed on this machine (Qt then speaks English).
bool LaadQtVertaling(QCoreApplication& app);

} // namespace zul

#pragma once
// Hints: every control carries a hint text ("short|long" or one text).
// The pop-up shows the short part; the hint bar of the main window shows
// the long part.

#include <QString>

class QWidget;

namespace zul {

void ZetHint(QWidget* control, const QString& hint);
QString Hint(const QWidget* control);
// The text after a "|", or the whole hint when it has none.
QString LangeHint(const QString& hint);
QString KorteHint(const QString& hint);

// Makes pop-up hints wait this long before they appear (application-wide).
void ZetHintVertraging(int milliseconden);

} // namespace zul

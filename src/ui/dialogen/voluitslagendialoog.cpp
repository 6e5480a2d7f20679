#include "ui/dialogen/voluitslagendialoog.h"

namespace zul {

// The grid itself is built by the dialog's own code; until then the dialog
// opens empty and stores nothing.
VolUitslagenDialoog::VolUitslagenDialoog(Programma& p, TOnderdeel& onderdeel, QWidget* ouder)
    : QDialog(ouder), p_(p), onderdeel_(onderdeel) {
    setObjectName(QStringLiteral("TFVolUitsl"));
    setWindowTitle(QStringLiteral("Volledige uitslagen invoeren"));
}

bool ToonVolledigeUitslagen(Programma& p, TOnderdeel& onderdeel, QWidget* ouder) {
    VolUitslagenDialoog dialoog(p, onderdeel, ouder);
    return dialoog.exec() == QDialog::Accepted;
}

} // namespace zul

#include "ui/paginas/deelnemerspagina.h"

#include <QLabel>
#include <QVBoxLayout>

#include "basis/tekst.h"
#include "model/programma.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {

DeelnemersPagina::DeelnemersPagina(HoofdVenster& venster)
    : LegePagina(venster, QStringLiteral("TS_InvoerenDeelnemers"), 6,
                 QStringLiteral("Hier voert u de deelnemers in met hun onderdelen.")) {
    L_LicentielijstGeladen = new QLabel(this);
    L_LicentielijstGeladen->setObjectName(QStringLiteral("L_LicentielijstGeladen"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, L_LicentielijstGeladen);
}

QString LedenlijstTekst(std::size_t aantalLeden, const std::string& datum) {
    if (aantalLeden == 0) {
        return QStringLiteral("Licentielijst *niet* geladen");
    }
    return QStringLiteral("Licentielijst ") + QString::fromStdString(Knip(datum, 10)) +
           QStringLiteral(" geladen");
}

void DeelnemersPagina::ToonLedenlijst() {
    const Programma& p = venster_.programma();
    L_LicentielijstGeladen->setText(LedenlijstTekst(p.Ledenlijst.size(), p.LedenlijstDatum));
}

} // namespace zul

// The heats page and the photo-finish: the start lists of the whole meet
// written into the folder the timing system reads.
#include <QDir>

#include "io/fotofinish.h"
#include "model/programma.h"
#include "ui/gedeeld/fotofinishmap.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/serieindelingpagina.h"

namespace zul {

void SerieIndelingPagina::B_ExportFotofinishClick() {
    // Heats typed but not stored would be missing from the start lists.
    if (!venster_.SlaGegevensOp()) {
        return;
    }
    const QString map = KiesFotofinishMap(venster_);
    if (map.isEmpty()) {
        return;
    }
    Programma& p = venster_.programma();
    QDir().mkpath(map);
    // Writing builds working lists of its own; the rows shown here stay.
    const UitslagenLijst rijen = p.Uitslagen;
    const int categorie = p.HuidigeCategorie;
    const int onderdeel = p.HuidigOnderdeel;
    const int sub = p.HuidigSubOnderdeel;
    std::string fout;
    const bool gelukt = SchrijfLynxBestanden(p, Pad(map), fout);
    p.Uitslagen = rijen;
    p.HuidigeCategorie = categorie;
    p.HuidigOnderdeel = onderdeel;
    p.HuidigSubOnderdeel = sub;
    if (!gelukt) {
        p.gebruiker().meld(Soort::Fout, fout);
        return;
    }
    venster_.DisplayHint(QStringLiteral("Fotofinish: de startlijsten staan in %1.").arg(map));
}

} // namespace zul

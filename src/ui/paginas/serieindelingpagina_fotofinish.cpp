// The heats page and the photo-finish: the start lists of the whole meet
// written into the folder the timing system reads.
#include <QDir>

#include "io/fotofinish.h"
#include "model/programma.h"
#include "ui/gedeeld/fotofinishmap.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/gedeeld/verlaatfilter.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/serieindelingpagina.h"

namespace zul {

namespace {

constexpr const char* kEerstOpslaan =
    "De serie-indeling is gewijzigd. Wilt u deze opslaan voordat de startlijsten worden "
    "geschreven?";

} // namespace

void SerieIndelingPagina::B_ExportFotofinishClick() {
    if (!RondVerlatenAf()) {
        return;
    }
    Programma& p = venster_.programma();
    // The start lists hold the stored heats. Heats typed but not stored
    // may be stored first; when not, they stay on the page, still to be
    // stored (leaving the page asks about them as before).
    if (p.PaginaWijziging == 6) {
        switch (p.gebruiker().vraag(Soort::Bevestiging, kEerstOpslaan, Knoppen::JaNeeAnnuleer)) {
        case Antwoord::Ja: OpslaanSerieIndeling(); break;
        case Antwoord::Nee: break;
        default: return;
        }
    }
    const QString map = KiesFotofinishMap(venster_);
    if (map.isEmpty()) {
        return;
    }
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

// The results page's commands: ranking (F5), storing (F10) and
// qualification for the next round (F7).
#include <QLabel>
#include <QLineEdit>

#include "events/kwalificatie.h"
#include "events/plaatsbepaling.h"
#include "events/prestatieopslag.h"
#include "model/programma.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/uitslagenpagina.h"

namespace zul {
namespace {

// Runs the commands on the results, which work from the list and not from the fields, so the field
// being edited is checked first. Afterwards the rows are emptied and filled again from that list
// to show what the command changed. OpslaanPrestaties does the storing and leaves its message in
// opslagMelding_; SlaOpMetKwalificatieVraag adds the question about marks set by hand, and both
// the store and the qualification command go through it.
constexpr const char* kHandmatigVraag =
    "U heeft de kwalificatie handmatig gewijzigd. Dit is niet aan te raden, wilt u toch doorgaan?";
constexpr const char* kAlGekwalificeerd =
    "Er zijn al atleten gekwalificeerd. Deze worden vervangen door de nieuw te kwalificeren "
    "deelnemers. Wilt u doorgaan?";

// Remembers the three selection indexes. Nothing is put back when the object goes out of scope;
// Herstel has to be called.
struct Selectie {
    explicit Selectie(const Programma& p)
        : categorie(p.HuidigeCategorie), onderdeel(p.HuidigOnderdeel), sub(p.HuidigSubOnderdeel) {}
    void Herstel(Programma& p) const {
        p.HuidigeCategorie = categorie;
        p.HuidigOnderdeel = onderdeel;
        p.HuidigSubOnderdeel = sub;
    }
    int categorie, onderdeel, sub;
};

QString Regels(int n) {
    return QString::number(n) + (n == 1 ? QStringLiteral(" regel") : QStringLiteral(" regels"));
}

} // namespace

void UitslagenPagina::L_PlaatsBepaling1Click() {
    if (Getoond() == nullptr || !InvoerAfgerond()) {
        return;
    }
    int kolom = -1;
    const int rij = FocusRij(&kolom);
    PlaatsbepalingHuidigOnderdeel(p());
    LeegPrestaties();
    VulPrestaties();
    HerstelFocus(rij, kolom);
}

// Returns false only when the field being edited is refused; without a selected event it stores
// nothing and still returns true.
bool UitslagenPagina::OpslaanPrestaties() {
    if (!InvoerAfgerond()) {
        return false;
    }
    Programma& pr = p();
    if (pr.Onderdeel() == nullptr) {
        return true;
    }
    // Storing looks up each participant's own event, merged ones too, and
    // moves the selection on the way.
    const Selectie selectie(pr);
    const PrestatieOpslag uitkomst = SlaPrestatiesOp(pr);
    selectie.Herstel(pr);
    QString tekst = QStringLiteral("Prestaties opgeslagen: ") + Regels(uitkomst.Opgeslagen);
    // With 7 stored and 1 skipped the message reads "Prestaties opgeslagen: 7 regels; 1 regel niet
    // opgeslagen", followed by the reason.
    if (uitkomst.Overgeslagen > 0) {
        tekst += QStringLiteral("; ") + Regels(uitkomst.Overgeslagen) +
                 QStringLiteral(" niet opgeslagen, want de inschrijving is niet gevonden");
    }
    opslagMelding_ = tekst + QLatin1Char('.');
    venster_.DisplayHint(opslagMelding_);
    return true;
}

void UitslagenPagina::SlaOpMetKwalificatieVraag() {
    Programma& pr = p();
    const Selectie selectie(pr);
    if (!OpslaanPrestaties()) {
        return;
    }
    if (KwalificatieHandmatig) {
        // Cleared before the question, so either answer settles it and the next store asks only
        // after another mark is set by hand.
        KwalificatieHandmatig = false;
        if (pr.gebruiker().vraag(Soort::Bevestiging, kHandmatigVraag, Knoppen::JaNee) ==
            Antwoord::Ja) {
            ZetGekwalificeerdenDoor(pr);
        }
    }
    selectie.Herstel(pr);
}

void UitslagenPagina::L_OpslaanPrestaties1Click() {
    if (Getoond() == nullptr) {
        return;
    }
    // Noted before the rows are emptied. The focus returns to the same screen row and column, even
    // if another athlete stands there by then.
    int kolom = -1;
    const int rij = FocusRij(&kolom);
    if (!InvoerAfgerond()) {
        return;
    }
    SlaOpMetKwalificatieVraag();
    // Storing gives points and may reorder the rows; the page shows them.
    LeegPrestaties();
    VulPrestaties();
    HerstelFocus(rij, kolom);
    // Giving the focus back showed the field's hint; the store's count is
    // what the user wants to read now.
    venster_.DisplayHint(opslagMelding_);
}

void UitslagenPagina::L_kwalificatie1Click() {
    Programma& pr = p();
    TOnderdeel* getoond = Getoond();
    if (getoond == nullptr || !KwalificatieMogelijk(pr) || !InvoerAfgerond()) {
        return;
    }
    SlaOpMetKwalificatieVraag();
    const TOnderdeel* volgende = VolgendeRonde(pr);
    // Asks only when the next round exists and already has participants; otherwise the command
    // goes ahead at once.
    const bool door =
        volgende == nullptr || volgende->Prestaties.empty() ||
        pr.gebruiker().vraag(Soort::Bevestiging, kAlGekwalificeerd, Knoppen::JaNee) == Antwoord::Ja;
    if (door) {
        KwalificatieVolgendeRonde(pr, *getoond);
        // Stored a second time, because the qualification ran after the first store.
        SlaOpMetKwalificatieVraag();
    }
    LeegPrestaties();
    VulPrestaties();
    venster_.DisplayHint(opslagMelding_);
    KwalificatieHandmatig = false;
}

} // namespace zul

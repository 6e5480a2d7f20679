// The meet file commands of the main window: new, open, save, save as,
// and closing the meet.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QStackedWidget>

#include "io/meetbestand.h"
#include "io/records.h"
#include "output/livesite.h"
#include "ui/dialogen/printdialoog.h"
#include "ui/gedeeld/voortgangsvenster.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/categorieenpagina.h"
#include "ui/paginas/onderdelenpagina.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"

namespace zul {
namespace {

constexpr const char* kEerstOpslaanVraag =
    "Wilt u uw gegevens eerst opslaan voordat u een nieuw bestand opent? Als u nee kiest verliest "
    "u alle niet opgeslagen gegevens.";

// A busy cursor while the file is read or written.
class WachtCursor {
  public:
    WachtCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WachtCursor() { QApplication::restoreOverrideCursor(); }
    WachtCursor(const WachtCursor&) = delete;
    WachtCursor& operator=(const WachtCursor&) = delete;
};

// Holds the autosave countdown for as long as it lives.
class AftellingPauze {
  public:
    explicit AftellingPauze(HoofdVenster& venster) : venster_(venster) {
        venster_.PauzeerAftelling();
    }
    ~AftellingPauze() { venster_.HervatAftelling(); }
    AftellingPauze(const AftellingPauze&) = delete;
    AftellingPauze& operator=(const AftellingPauze&) = delete;

  private:
    HoofdVenster& venster_;
};

// The live results site follows every save of the meet. It never fails
// the save: what went wrong shows in the hint bar.
void SchrijfLiveSiteNaOpslaan(HoofdVenster& venster) {
    Programma& p = venster.programma();
    if (p.Instellingen.LiveUitslagenMap.empty()) {
        return;
    }
    // A relative folder lies beside the meet file, wherever the program
    // was started from.
    QString map = QString::fromStdString(p.Instellingen.LiveUitslagenMap);
    if (QDir::isRelativePath(map)) {
        map = QFileInfo(QString::fromStdString(p.BestandsNaam)).absoluteDir().filePath(map);
    }
    const LiveSiteUitkomst uitkomst = SchrijfLiveSite(p, map.toStdString());
    if (!uitkomst.Gelukt) {
        venster.DisplayHint(QString::fromStdString(uitkomst.Fout));
    }
}

constexpr const char* kInlezen = "De wedstrijd wordt ingelezen...";
constexpr const char* kHerstellen = "De wedstrijd wordt gecontroleerd en zo nodig hersteld...";
constexpr const char* kOpslaan = "De wedstrijd wordt opgeslagen...";

} // namespace

void HoofdVenster::MaakBestandsDialogen() {
    OpenDialog1.Doel = BestandsDialoog::Soort::Openen;
    OpenDialog1.Filters = {{QStringLiteral("ZUL"), QStringLiteral("*.zul")},
                           {QStringLiteral("Zul export"), QStringLiteral("*.zex")},
                           {QStringLiteral("Zul import"), QStringLiteral("*.zim;*.zii")},
                           {QStringLiteral("Zul diploma"), QStringLiteral("*.zdp")}};
    OpenDialog1.StandaardExtensie = QStringLiteral("zul");
    SaveDialog1.Doel = BestandsDialoog::Soort::Opslaan;
    SaveDialog1.Filters = {{QStringLiteral("ZUL"), QStringLiteral("*.zul")},
                           {QStringLiteral("Zul export"), QStringLiteral("*.zex")},
                           {QStringLiteral("Zul etiket"), QStringLiteral("*.zet")},
                           {QStringLiteral("Alle bestanden"), QStringLiteral("*.*")}};
    SaveDialog1.StandaardExtensie = QStringLiteral("zul");
    SaveDialog1.VraagOverschrijven = true;
}

void HoofdVenster::NieuweWedstrijd() {
    p_.NieuweWedstrijd();
    A_InvoerenWedstrijdgegevens->trigger();
    TS_Categorie->Wis();
    TS_WedstrijdGegevens->Wis();
    TS_Onderdelen->Wis();
    VulHome();
    p_.BestandGeladen = 1;
    p_.BestandsNaam.clear();
    p_.Gewijzigd = 0;
    p_.PaginaWijziging = 0;
    p_.PaginaGevuld = 1;
    CreateStartSubMenu(QString());
    ToonBestandsNaam();
    LaadVerenigingenEnLeden();
    autosaveUit_ = false;
    StartAutosave();
}

void HoofdVenster::SluitWedstrijd() {
    p_.SluitWedstrijd();
    setWindowTitle(QStringLiteral("ORVA ZUL"));
}

bool HoofdVenster::MagWedstrijdSluiten() {
    const Antwoord a =
        p_.gebruiker().vraag(Soort::Bevestiging, kEerstOpslaanVraag, Knoppen::JaNeeAnnuleer);
    // A save that wrote nothing (cancelled or failed) keeps the meet.
    return a != Antwoord::Annuleer && (a != Antwoord::Ja || OpslaanExecute());
}

void HoofdVenster::Nieuw() {
    if (MagWedstrijdSluiten()) {
        NieuweWedstrijd();
    }
}

void HoofdVenster::ToonBestandsNaam() {
    setWindowTitle(p_.BestandsNaam.empty()
                       ? QStringLiteral("ORVA ZUL")
                       : QStringLiteral("ZUL - ") + QString::fromStdString(p_.BestandsNaam));
}

void HoofdVenster::OpenenExecute() {
    AftellingPauze pauze(*this);
    OpenDialog1.Map = mappen_.Bestanden;
    const std::optional<QString> pad = kiezer_.Kies(OpenDialog1, this);
    if (pad) {
        LeesBestand(*pad);
    }
    LaadVerenigingenEnLeden();
    VulHome();
}

void HoofdVenster::LeesBestand(const QString& pad) {
    AftellingPauze pauze(*this);
    // Opening another file must not lose unsaved work without asking.
    if ((p_.Gewijzigd == 1 || p_.PaginaWijziging != 0) && !MagWedstrijdSluiten()) {
        return;
    }
    if (p_.BestandGeladen == 1) {
        SluitWedstrijd();
        NieuweWedstrijd();
    }
    LeesResultaat gelezen;
    {
        WachtCursor wacht;
        VoortgangsVenster voortgang(this, QString::fromUtf8(kInlezen), VoortgangWachttijd);
        LeesOpties opties;
        // One step per category read, and a last one for the repairs that
        // follow the last category.
        opties.voortgang = [&voortgang](int stap, int maximum) {
            if (stap == maximum) {
                voortgang.ZetTekst(QString::fromUtf8(kHerstellen));
            }
            voortgang.Stap(stap, maximum + 1);
        };
        gelezen = zul::Openen(p_, Pad(pad), opties);
    }
    // What was read of a damaged file, or understood of a newer version's
    // file, must not replace that file behind the user's back.
    ZetAutosaveUit(!gelezen.Gelezen() ||
                   AfgerondeVersie(p_.BestandVersie) > static_cast<int>(kHuidigeVersie));
    p_.BestandGeladen = 1;
    ToonBestandsNaam();
    p_.Gewijzigd = 0;
    p_.PaginaWijziging = 0;
    // A competition file offers its teams step at once.
    CreateStartSubMenu(QString());
}

void HoofdVenster::OpenBestand(const QString& pad) {
    LeesBestand(pad);
    LaadVerenigingenEnLeden();
    VulHome();
}

bool HoofdVenster::OpslaanExecute() {
    if (p_.BestandsNaam.empty()) {
        return OpslaanAls();
    }
    AftellingPauze pauze(*this);
    bool geschreven = false;
    {
        WachtCursor wacht;
        VoortgangsVenster voortgang(this, QString::fromUtf8(kOpslaan), VoortgangWachttijd);
        geschreven = SchrijfWedstrijd(p_, p_.BestandsNaam, voortgang.Terugmelding());
    }
    // The user's own save makes the file his again; the countdown may save
    // it from now on.
    if (geschreven) {
        ZetAutosaveUit(false);
        SchrijfLiveSiteNaOpslaan(*this);
    }
    return geschreven;
}

bool HoofdVenster::OpslaanAls() {
    AftellingPauze pauze(*this);
    SaveDialog1.Map = mappen_.Bestanden;
    const std::optional<QString> pad = kiezer_.Kies(SaveDialog1, this);
    if (!pad) {
        return false;
    }
    bool geschreven = false;
    {
        WachtCursor wacht;
        VoortgangsVenster voortgang(this, QString::fromUtf8(kOpslaan), VoortgangWachttijd);
        geschreven = zul::OpslaanAls(p_, Pad(*pad), voortgang.Terugmelding());
    }
    // A failed write keeps the meet marked as changed, so that closing
    // still asks to save.
    if (geschreven) {
        ToonBestandsNaam();
        p_.Gewijzigd = 0;
        p_.PaginaWijziging = 0;
        ZetAutosaveUit(false);
        SchrijfLiveSiteNaOpslaan(*this);
    }
    return geschreven;
}

void HoofdVenster::PrintenExecute() { ToonPrintDialoog(false); }

void HoofdVenster::ToonPrintDialoog(bool vanuitOnderdeel) {
    if (!p_.Wedstrijd) {
        return;
    }
    PrintDialoog dialoog(p_, kiezer_, mappen_.Etiket, this);
    dialoog.VanuitOnderdeel = vanuitOnderdeel;
    dialoog.PdfMap = mappen_.Bestanden;
    // A run borrows the program's selection; the countdown waits for it.
    connect(&dialoog, &PrintDialoog::BouwBegint, this, [this] { PauzeerAftelling(); });
    connect(&dialoog, &PrintDialoog::BouwKlaar, this, [this] { HervatAftelling(); });
    dialoog.exec();
}

} // namespace zul

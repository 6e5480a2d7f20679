// The check against the update folder and the update of the first entry.
#include <optional>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "model/programma.h"
#include "ui/dialogen/updatedialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {
namespace {

constexpr const char* kControleBestandNaam = "het controlebestand";
constexpr const char* kBestandGedownload =
    "Bestand is gedownload, het programma wordt opnieuw gestart";
constexpr const char* kReferentieGeinstalleerd =
    "Dit programma is geinstalleerd: de referentiebestanden worden bijgewerkt door het "
    "pakketbeheer van het systeem. Er is niets bijgewerkt.";
constexpr const char* kHerstartOpslaanVraag =
    "De wedstrijd heeft wijzigingen die nog niet zijn opgeslagen. Wilt u de wedstrijd opslaan "
    "voordat het programma opnieuw wordt gestart?";
constexpr const char* kHerstartLater =
    "Het programma wordt niet opnieuw gestart. De update wordt gebruikt zodra u het programma "
    "zelf opnieuw start.";
constexpr const char* kHerstartMislukt =
    "Het programma kan niet opnieuw worden gestart. Sluit het programma en start het zelf "
    "opnieuw om de update te gebruiken.";
// A signature is 64 bytes; a larger answer is no signature.
constexpr std::int64_t kLimietHandtekening = 4096;

std::string LeesBestand(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll().toStdString();
}

} // namespace

QString UpdateDialoog::UpdateMap() const {
    QString map = Q(venster_.programma().Instellingen.UpdateMap).trimmed();
    if (map.isEmpty()) {
        map = QString::fromLatin1(kStandaardUpdateMap);
    }
    if (!map.endsWith(QLatin1Char('/'))) {
        map += QLatin1Char('/');
    }
    return map;
}

QString UpdateDialoog::BeschrijfbareMap() const {
    const ProgrammaMappen& m = venster_.mappen();
    // The writable folders hang below one base: the program's folder, or
    // for an installed program the user's data folder.
    return m.InGebruikersMap
               ? MetScheiding(QFileInfo(m.Bestanden + QStringLiteral("..")).absoluteFilePath())
               : m.ProgrammaMap;
}

QString UpdateDialoog::ControleBestandPad() const {
    return BeschrijfbareMap() + QString::fromLatin1(kControleBestand);
}

void UpdateDialoog::ZetStatus(const QString& tekst) {
    L_Status->setText(tekst);
    L_Status->repaint();
}

void UpdateDialoog::Bezig(bool bezig) {
    bezig_ = bezig;
    // Disabling the focused button leaves the dialog without focus; it
    // returns where it was, so the keyboard can go on.
    if (bezig) {
        QWidget* f = QApplication::focusWidget();
        focusVoorBezig_ = f != nullptr && f->window() == this ? f : nullptr;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{B_Controle, B_Update, Button2, ALV_Update}) {
        w->setEnabled(!bezig);
    }
    if (bezig) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
        if (focusVoorBezig_ && focusVoorBezig_->isEnabled() && isVisible()) {
            focusVoorBezig_->setFocus(Qt::OtherFocusReason);
        }
    }
}

void UpdateDialoog::B_ControleClick() {
    if (bezig_) {
        return;
    }
    L_Status->show();
    ALV_Update->clear();
    LB_Hulp->clear();
    ZULcheckupdate();
}

void UpdateDialoog::ZULcheckupdate() {
    Bezig(true);
    if (downloadliclijstdate()) {
        ZetStatus(QStringLiteral("Online versies worden gecontroleerd met huidige versies"));
        ControleerVersienummers();
        ZetStatus(QStringLiteral("Controle gereed, bekijk onderstaande lijst."));
    }
    Bezig(false);
}

bool UpdateDialoog::downloadliclijstdate() {
    return GetInetFile(UpdateMap() + QString::fromLatin1(kControleBestand), ControleBestandPad());
}

bool UpdateDialoog::GetInetFile(const QString& adres, const QString& bestand) {
    Gebruiker& g = venster_.programma().gebruiker();
    ZetStatus(QStringLiteral("Internet verbinding wordt geopend"));
    ZetStatus(QStringLiteral("ZUL versies worden opgezocht"));
    ZetStatus(QStringLiteral("Versies worden gecontroleerd"));
    HttpVerzoek v;
    v.adres = adres.toStdString();
    v.limiet = LimietControleBestand;
    v.wachttijdMs = Wachttijd;
    const BestandsDownload d = HaalNaarBestand(*Http, v, Pad(bestand));
    if (!d.bestandGemaakt) {
        g.meld(Soort::Fout,
               "Het bestand " + Pad(bestand) + " kan niet worden aangemaakt (" + d.fout + ").");
        return false;
    }
    if (d.antwoord.uitkomst != HttpUitkomst::Gelukt) {
        // What came in is not the whole check file: the copy is left
        // empty, so that nothing is listed from half a file.
        QFile(bestand).resize(0);
        g.meld(Soort::Waarschuwing,
               HttpFoutTekst(d.antwoord, kControleBestandNaam, LimietControleBestand));
    }
    ZetStatus(QStringLiteral("Versies zijn gecontroleerd"));
    ZetStatus(QStringLiteral("Internetverbinding is gesloten"));
    return true;
}

void UpdateDialoog::ControleerVersienummers() {
    Programma& p = venster_.programma();
    LeesHuidigeVersies(p, Pad(venster_.mappen().Sysfiles), versies_);
    std::string inhoud;
    if (!LeesControleBestand(p, Pad(ControleBestandPad()), inhoud)) {
        return;
    }
    std::vector<UpdateRegel> regels;
    const QString zul = UpdateMap() + QString::fromLatin1(kProgrammaBestand);
    // Asked once per check: a check file of many program lines against a
    // slow server would otherwise wait once per line.
    std::optional<long long> grootte;
    zul::ControleerVersienummers(
        p, inhoud, versies_,
        [this, &zul, &grootte] {
            if (!grootte) {
                grootte = GetFileSize(zul);
            }
            return *grootte;
        },
        regels);
    // Rows listed before a failure stay.
    for (const UpdateRegel& r : regels) {
        VoegRegelToe(r);
    }
}

void UpdateDialoog::VoegRegelToe(const UpdateRegel& regel) {
    auto* item = new QTreeWidgetItem(ALV_Update);
    QString html = Q(MarkupAlsHtml(regel.Bijschrift));
    const std::string detail = regel.Detail();
    if (!detail.empty()) {
        html += QStringLiteral("<br>") + Q(MarkupAlsHtml(detail));
    }
    item->setText(0, html);
    item->setData(0, kBijschriftRol, Q(regel.Bijschrift));
    item->setData(0, kDetailRol, Q(detail));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, regel.Aangevinkt ? Qt::Checked : Qt::Unchecked);
    LB_Hulp->addItem(Q(regel.Bestand));
}

long long UpdateDialoog::GetFileSize(const QString& adres) {
    // One block is read and the size is taken as that block's: the
    // caption shows this number, whatever the file's real size.
    HttpVerzoek v;
    v.adres = adres.toStdString();
    v.limiet = LimietDownload;
    v.wachttijdMs = Wachttijd;
    v.blokGrootte = 1024;
    v.ontvang = [](std::string_view, bool& stop) {
        stop = true;
        return true;
    };
    Http->Haal(v);
    return 1024;
}

void UpdateDialoog::B_UpdateClick() {
    if (bezig_) {
        return;
    }
    Bezig(true);
    ZULupdate();
    Bezig(false);
}

bool UpdateDialoog::Download(const std::string& naam, const QString& pad, std::int64_t limiet) {
    HttpVerzoek v;
    v.adres = (UpdateMap() + Q(naam)).toStdString();
    v.limiet = limiet;
    v.wachttijdMs = Wachttijd;
    const QString wat = Q(naam);
    v.voortgang = [this, &wat](std::int64_t ontvangen, std::int64_t) {
        ZetStatus(QStringLiteral("%1 wordt gedownload: %2 kB").arg(wat).arg(ontvangen / 1024));
    };
    ZetStatus(QStringLiteral("%1 wordt gedownload").arg(wat));
    const BestandsDownload d = HaalNaarBestand(*Http, v, Pad(pad));
    Gebruiker& g = venster_.programma().gebruiker();
    if (!d.bestandGemaakt) {
        g.meld(Soort::Fout, "Het bestand " + Pad(pad) + " kan niet worden aangemaakt (" + d.fout +
                                "). Er is niets bijgewerkt.");
        return false;
    }
    if (d.antwoord.uitkomst != HttpUitkomst::Gelukt) {
        QFile::remove(pad);
        g.meld(Soort::Fout, HttpFoutTekst(d.antwoord, naam, limiet) + " Er is niets bijgewerkt.");
        ZetStatus(QStringLiteral("Update is mislukt"));
        return false;
    }
    return true;
}

void UpdateDialoog::ZULupdate() {
    if (ALV_Update->topLevelItemCount() == 0 ||
        ALV_Update->topLevelItem(0)->checkState(0) != Qt::Checked || LB_Hulp->count() == 0) {
        return;
    }
    Programma& p = venster_.programma();
    Gebruiker& g = p.gebruiker();
    const std::string naam = LB_Hulp->item(0)->text().toStdString();
    // Only the table's names, never a path: the list is filled from the
    // table, and this keeps it so.
    if (!IsUpdateBestand(naam)) {
        return;
    }
    Installatie klaar;
    if (naam == kProgrammaBestand) {
        const QString programmaMap = QFileInfo(ProgrammaPad).absolutePath();
        const bool beschrijfbaar = !Geinstalleerd && MapBeschrijfbaar(programmaMap);
        const QString gebruikersMap = MetScheiding(GebruikersMap);
        const QString opvang = beschrijfbaar ? MetScheiding(programmaMap) : gebruikersMap;
        QDir().mkpath(opvang);
        const QString tijdelijk = opvang + Q(naam) + QStringLiteral(".download");
        const QString handtekening =
            opvang + QString::fromLatin1(kHandtekeningBestand) + QStringLiteral(".download");
        if (!Download(naam, tijdelijk, LimietDownload)) {
            return;
        }
        if (!Download(kHandtekeningBestand, handtekening, kLimietHandtekening)) {
            QFile::remove(tijdelijk);
            return;
        }
        const std::string sig = LeesBestand(handtekening);
        QFile::remove(handtekening);
        klaar = InstalleerProgramma(Pad(tijdelijk), sig, Sleutel, Pad(ProgrammaPad), beschrijfbaar,
                                    Pad(gebruikersMap));
    } else if (Geinstalleerd) {
        // The reference files of an installed program lie in the
        // installation's own folder, which only the package manager writes.
        g.meld(Soort::Informatie, kReferentieGeinstalleerd);
        return;
    } else {
        const std::string doel = UpdateDoel(naam, Pad(QFileInfo(ProgrammaPad).absolutePath() + '/'),
                                            Pad(venster_.mappen().Sysfiles));
        // Beside the old file, so that putting it in place is a rename.
        const QString tijdelijk = Q(doel) + QStringLiteral(".download");
        if (doel.empty() || !Download(naam, tijdelijk, LimietDownload)) {
            return;
        }
        klaar = InstalleerReferentiebestand(Pad(tijdelijk), doel);
    }
    if (!klaar.Gelukt) {
        ZetStatus(QStringLiteral("Update is mislukt"));
        g.meld(Soort::Fout, klaar.Melding);
        return;
    }
    ZetStatus(QStringLiteral("Update is binnengehaald"));
    if (!klaar.HerstartNodig) {
        // The file is kept aside (an installed program): the message says
        // where and how it is installed.
        g.meld(Soort::Informatie, klaar.Melding);
        return;
    }
    g.meld(Soort::Gewoon, "0");
    g.meld(Soort::Gewoon, kBestandGedownload);
    AppRestart();
}

void UpdateDialoog::AppRestart() {
    Programma& p = venster_.programma();
    Gebruiker& g = p.gebruiker();
    // Starting anew would lose what is not saved.
    if (p.Gewijzigd != 0) {
        switch (g.vraag(Soort::Bevestiging, kHerstartOpslaanVraag, Knoppen::JaNeeAnnuleer)) {
        case Antwoord::Ja:
            if (!venster_.OpslaanExecute()) {
                g.meld(Soort::Informatie, kHerstartLater);
                return;
            }
            break;
        case Antwoord::Nee: break;
        default: g.meld(Soort::Informatie, kHerstartLater); return;
        }
    }
    // The restarted program opens the meet that was open.
    QStringList argumenten;
    if (!p.BestandsNaam.empty() && QFileInfo::exists(Q(p.BestandsNaam))) {
        argumenten << Q(p.BestandsNaam);
    }
    if (!StartProgramma(ProgrammaPad, argumenten)) {
        g.meld(Soort::Fout, kHerstartMislukt);
        return;
    }
    Beeindig();
}

} // namespace zul

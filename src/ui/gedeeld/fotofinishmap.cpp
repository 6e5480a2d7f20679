/*
 * Finds or asks for the photo-finish folder, and watches a folder for .lif files. Watcher signals
 * only start the timer uitstel_; its timeout runs Controleer, which compares each file's Stand
 * with gezien_ and passes changed ones to verwerk_. Files with a cut-off last line wait in onaf_
 * until they are complete or have rested. Stop clears both maps and map_, and an empty map_ is
 * what makes the watcher inactive.
 */
#include "ui/gedeeld/fotofinishmap.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include "io/instellingenbestand.h"
#include "model/programma.h"
#include "ui/gedeeld/bestandskiezer.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {

QString FotofinishMap(const HoofdVenster& venster) {
    const Programma& p = venster.programma();
    QString map = QString::fromStdString(p.Instellingen.FotofinishMap);
    if (map.isEmpty() || !QDir::isRelativePath(map)) {
        return map;
    }
    const QString meet = QString::fromStdString(p.BestandsNaam);
    // With the setting "foto" and the meet /data/w.zul the result is /data/foto; a meet without a
    // file name uses the Bestanden folder instead.
    const QDir basis =
        meet.isEmpty() ? QDir(venster.mappen().Bestanden) : QFileInfo(meet).absoluteDir();
    return QDir::cleanPath(basis.filePath(map));
}

QString KiesFotofinishMap(HoofdVenster& venster) {
    const QString map = FotofinishMap(venster);
    if (!map.isEmpty()) {
        return map;
    }
    Programma& p = venster.programma();
    BestandsDialoog dialoog;
    dialoog.Doel = BestandsDialoog::Soort::Map;
    dialoog.Map = p.BestandsNaam.empty()
                      ? venster.mappen().Bestanden
                      : QFileInfo(QString::fromStdString(p.BestandsNaam)).absolutePath();
    const std::optional<QString> gekozen = venster.kiezer().Kies(dialoog, &venster);
    // A cancel leaves the setting empty, so the next call asks again.
    if (!gekozen || gekozen->isEmpty()) {
        return {};
    }
    p.Instellingen.FotofinishMap = QDir::cleanPath(*gekozen).toStdString();
    if (!SchrijfInstellingen(p.Instellingen, Pad(venster.mappen().Instellingen))) {
        // The folder still serves this session; only keeping it failed.
        p.gebruiker().meld(Soort::Gewoon, kInstellingenOpslaanMislukt);
    }
    return FotofinishMap(venster);
}

LifWachter::LifWachter(Verwerk verwerk, QObject* ouder)
    : QObject(ouder), verwerk_(std::move(verwerk)), wachter_(new QFileSystemWatcher(this)),
      uitstel_(new QTimer(this)) {
    // Starting a running timer begins its wait anew, and Gewijzigd relies on this to join a burst
    // of changes into one round.
    uitstel_->setSingleShot(true);
    connect(wachter_, &QFileSystemWatcher::directoryChanged, this, [this] { Gewijzigd(); });
    connect(wachter_, &QFileSystemWatcher::fileChanged, this, [this] { Gewijzigd(); });
    connect(uitstel_, &QTimer::timeout, this, [this] { Controleer(); });
}

LifWachter::Stand LifWachter::StandVan(const QString& pad, bool* heel) {
    const QFileInfo info(pad);
    QFile f(pad);
    QByteArray som;
    QByteArray inhoud;
    if (f.open(QIODevice::ReadOnly)) {
        inhoud = f.readAll();
        som = QCryptographicHash::hash(inhoud, QCryptographicHash::Md5);
    }
    // An empty file counts as complete, and so does one that cannot be opened: it has no contents
    // here and an empty sum, though its size and time are still compared.
    if (heel != nullptr) {
        *heel = inhoud.isEmpty() || inhoud.endsWith('\n') || inhoud.endsWith('\r');
    }
    return {info.size(), info.lastModified().toMSecsSinceEpoch(), som};
}

void LifWachter::Start(const QString& map) {
    // Drops the paths and states of the earlier folder first; if the new one is empty or not a
    // folder, the watcher stays inactive.
    Stop();
    if (map.isEmpty() || !QFileInfo(map).isDir()) {
        return;
    }
    map_ = map;
    wachter_->addPath(map_);
    const QDir dir(map_);
    for (const QFileInfo& f :
         dir.entryInfoList({QStringLiteral("*.lif"), QStringLiteral("*.LIF")}, QDir::Files)) {
        const QString pad = f.absoluteFilePath();
        gezien_[pad] = StandVan(pad);
        // The folder's signal tells of files added or removed; writing into an existing file is
        // reported only when that file is watched itself.
        wachter_->addPath(pad);
    }
}

void LifWachter::Stop() {
    uitstel_->stop();
    const QStringList paden = wachter_->files() + wachter_->directories();
    if (!paden.isEmpty()) {
        wachter_->removePaths(paden);
    }
    gezien_.clear();
    onaf_.clear();
    map_.clear();
}

void LifWachter::ZetGezien(const QString& pad) {
    // Controleer looks files up by absolute path, so the key must have the same form.
    const QString vol = QFileInfo(pad).absoluteFilePath();
    gezien_[vol] = StandVan(vol);
    onaf_.erase(vol);
}

void LifWachter::Gewijzigd() {
    if (Actief()) {
        // With the default wait, changes at 0, 100 and 200 ms lead to one round at 350 ms.
        uitstel_->start(Wachttijd);
    }
}

void LifWachter::Controleer() {
    if (!Actief()) {
        return;
    }
    // Handling a file may show a message, whose event loop may bring the
    // next change: that one waits for this round to end.
    // An open dialog (a question of the page, a message) is not disturbed
    // either: the rows behind it may be what it asks about.
    if (bezig_ || QApplication::activeModalWidget() != nullptr) {
        // The round is put off rather than dropped, because no further change may come to start it
        // again.
        uitstel_->start(Wachttijd);
        return;
    }
    bezig_ = true;
    bool wachtend = false;
    const qint64 nu = QDateTime::currentMSecsSinceEpoch();
    const QDir dir(map_);
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.lif"), QStringLiteral("*.LIF")},
                                                QDir::Files, QDir::Name)) {
        const QString pad = f.absoluteFilePath();
        // A file written anew (removed, then created) drops off the
        // watcher's list.
        if (!wachter_->files().contains(pad)) {
            wachter_->addPath(pad);
        }
        bool heel = true;
        // Taken before verwerk_ runs and stored after it, so a write during the handling still
        // differs from gezien_ in a later round.
        const Stand stand = StandVan(pad, &heel);
        const auto oud = gezien_.find(pad);
        if (oud != gezien_.end() && oud->second == stand) {
            continue;
        }
        if (!heel) {
            // try_emplace keeps the first time for an unchanged state; a new state starts the rest
            // period again. With Rusttijd 2000, a file first seen cut off at 1000 ms still waits
            // at 2500 and is handed over from 3000 on.
            auto [af, nieuw] = onaf_.try_emplace(pad, stand, nu);
            if (!nieuw && !(af->second.first == stand)) {
                af->second = {stand, nu};
            }
            if (nu - af->second.second < Rusttijd) {
                wachtend = true;
                continue;
            }
        }
        onaf_.erase(pad);
        const Uitkomst uitkomst = verwerk_(pad);
        // The handler may have called Stop, which cleared the maps; storing a state now would
        // leave an entry behind in an inactive watcher.
        if (!Actief()) {
            break;
        }
        if (uitkomst == Uitkomst::Uitgesteld) {
            // Without a remembered state the file counts as changed in the next round. NogNiet
            // does store the state, so that file waits for a real change.
            gezien_.erase(pad);
            wachtend = true;
        } else {
            gezien_[pad] = stand;
        }
    }
    bezig_ = false;
    // A change during the handling may already have started the timer; its wait is left alone, as
    // a restart would replace it with Herhaaltijd.
    if (wachtend && Actief() && !uitstel_->isActive()) {
        uitstel_->start(Herhaaltijd);
    }
}

} // namespace zul

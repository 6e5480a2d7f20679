/*
 * Works out, from the folder of the running program, where its writable folders, its reference
 * files and its settings lie, and creates the writable folders. VanProgramma gathers the facts
 * from the system and Bepaal turns them into paths without writing anything. MaakMappen then works
 * on the paths as filled in, gluing file names straight onto them, which is why they must end with
 * a separator.
 */
#include "ui/gedeeld/programmamappen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace zul {

// cleanPath drops a closing slash except that of the root, so "/usr/bin/" ends with one slash and
// "/" stays "/". An empty path becomes "/" as well.
QString MetScheiding(const QString& map) {
    QString r = QDir::cleanPath(map);
    if (!r.endsWith(QLatin1Char('/'))) {
        r += QLatin1Char('/');
    }
    return r;
}

std::string Pad(const QString& pad) { return pad.toStdString(); }

ProgrammaMappen ProgrammaMappen::Bepaal(const QString& programmaMap, bool beschrijfbaar,
                                        const QString& gebruikersMap,
                                        const QString& installatieSysfiles) {
    ProgrammaMappen m;
    m.ProgrammaMap = MetScheiding(programmaMap);
    const QString eigen = m.ProgrammaMap + QStringLiteral("sysfiles/");
    // A program without a sysfiles folder of its own is an installed one,
    // even when its folder happens to be writable (root): its files then
    // stay out of the system's program folder.
    const bool geinstalleerd = !QFileInfo(eigen).isDir() && !installatieSysfiles.isEmpty();
    // A program with its own sysfiles in a read-only folder also writes to the user's folder, but
    // goes on reading those sysfiles; its settings.dat does move.
    m.InGebruikersMap = geinstalleerd || !beschrijfbaar;
    const QString basis = m.InGebruikersMap ? MetScheiding(gebruikersMap) : m.ProgrammaMap;
    m.Export = basis + QStringLiteral("export/");
    m.Etiket = basis + QStringLiteral("etiket/");
    m.Bestanden = basis + QStringLiteral("bestanden/");
    m.Diploma = basis + QStringLiteral("diploma/");
    m.Sysfiles = geinstalleerd ? MetScheiding(installatieSysfiles) : eigen;
    m.Instellingen = (m.InGebruikersMap ? basis : m.Sysfiles) + QStringLiteral("settings.dat");
    m.Help = m.Sysfiles + QStringLiteral("help/");
    if (geinstalleerd) {
        // The examples lie next to the reference files: "/usr/share/zul/sysfiles" gives
        // "/usr/share/zul/etiket/".
        m.VoorbeeldEtiketten =
            MetScheiding(QDir(installatieSysfiles).absoluteFilePath(QStringLiteral("../etiket")));
        m.VoorbeeldEtiketten = MetScheiding(QDir::cleanPath(m.VoorbeeldEtiketten));
        m.VoorbeeldExport = MetScheiding(QDir::cleanPath(
            QDir(installatieSysfiles).absoluteFilePath(QStringLiteral("../export"))));
    }
    return m;
}

ProgrammaMappen ProgrammaMappen::VanProgramma() {
    const QString programma = QCoreApplication::applicationDirPath();
    QString installatie = QDir(programma).absoluteFilePath(QStringLiteral("../share/zul/sysfiles"));
    if (!QFileInfo(installatie).isDir()) {
        // When this finds nothing either, the path is empty and Bepaal takes the program as not
        // installed.
        installatie =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("zul/sysfiles"), QStandardPaths::LocateDirectory);
    }
    const QString gebruiker = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return Bepaal(programma, IsBeschrijfbaar(programma), gebruiker, installatie);
}

bool ProgrammaMappen::IsBeschrijfbaar(const QString& map) {
    if (!QFileInfo(map).isDir()) {
        return false;
    }
    // The X's are replaced to make a unique name, and the file is removed again when proef goes
    // out of scope.
    QTemporaryFile proef(MetScheiding(map) + QStringLiteral(".zul-schrijfproef-XXXXXX"));
    return proef.open();
}

void ProgrammaMappen::MaakMappen() const {
    QDir d;
    // Asked before mkpath, after which both folders would exist and no examples would be copied. A
    // folder that is already there gets nothing, even when empty, so examples the user deleted do
    // not come back.
    const bool nieuweEtiketMap = !d.exists(Etiket);
    const bool nieuweExportMap = !d.exists(Export);
    for (const QString& map : {Export, Etiket, Bestanden, Diploma}) {
        d.mkpath(map);
    }
    const auto kopieer = [](const QString& van, const QString& patroon, const QString& naar) {
        const QDir voorbeelden(van);
        for (const QString& naam : voorbeelden.entryList({patroon}, QDir::Files | QDir::Readable)) {
            QFile::copy(voorbeelden.filePath(naam), naar + naam);
        }
    };
    if (nieuweEtiketMap && !VoorbeeldEtiketten.isEmpty()) {
        kopieer(VoorbeeldEtiketten, QStringLiteral("*.zet"), Etiket);
    }
    if (nieuweExportMap && !VoorbeeldExport.isEmpty()) {
        kopieer(VoorbeeldExport, QStringLiteral("*.zex"), Export);
    }
    if (InGebruikersMap) {
        d.mkpath(QFileInfo(Instellingen).absolutePath());
    }
}

} // namespace zul

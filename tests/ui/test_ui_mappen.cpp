// The folders of the program: beside the program, or in the user's data
// folder when the program folder cannot be written.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/gedeeld/programmamappen.h"

using zul::ProgrammaMappen;

class MappenTest : public QObject {
    Q_OBJECT
  private slots:
    void beschrijfbareProgrammaMap() {
        // A build or a copied program folder: no installation data folder.
        const auto m = ProgrammaMappen::Bepaal(QStringLiteral("/opt/zul"), true,
                                               QStringLiteral("/home/a/.local/share/zul"), {});
        QCOMPARE(m.ProgrammaMap, QStringLiteral("/opt/zul/"));
        QCOMPARE(m.Export, QStringLiteral("/opt/zul/export/"));
        QCOMPARE(m.Sysfiles, QStringLiteral("/opt/zul/sysfiles/"));
        QCOMPARE(m.Etiket, QStringLiteral("/opt/zul/etiket/"));
        QCOMPARE(m.Bestanden, QStringLiteral("/opt/zul/bestanden/"));
        QCOMPARE(m.Diploma, QStringLiteral("/opt/zul/diploma/"));
        QCOMPARE(m.Instellingen, QStringLiteral("/opt/zul/sysfiles/settings.dat"));
        QCOMPARE(m.Help, QStringLiteral("/opt/zul/sysfiles/help/"));
    }

    void geinstalleerdProgramma() {
        // /usr/bin holds no sysfiles/ of its own.
        const auto m = ProgrammaMappen::Bepaal(QStringLiteral("/usr/bin"), false,
                                               QStringLiteral("/home/a/.local/share/zul"),
                                               QStringLiteral("/usr/share/zul/sysfiles"));
        QCOMPARE(m.Bestanden, QStringLiteral("/home/a/.local/share/zul/bestanden/"));
        QCOMPARE(m.Export, QStringLiteral("/home/a/.local/share/zul/export/"));
        QCOMPARE(m.Instellingen, QStringLiteral("/home/a/.local/share/zul/settings.dat"));
        QCOMPARE(m.Sysfiles, QStringLiteral("/usr/share/zul/sysfiles/"));
        QCOMPARE(m.Help, QStringLiteral("/usr/share/zul/sysfiles/help/"));
        QVERIFY(m.InGebruikersMap);
    }

    void geinstalleerdEnTochBeschrijfbaar() {
        // Root may write /usr/bin; the program's files still do not go there.
        const auto m = ProgrammaMappen::Bepaal(QStringLiteral("/usr/bin"), true,
                                               QStringLiteral("/root/.local/share/zul"),
                                               QStringLiteral("/usr/share/zul/sysfiles"));
        QCOMPARE(m.Bestanden, QStringLiteral("/root/.local/share/zul/bestanden/"));
        QCOMPARE(m.Instellingen, QStringLiteral("/root/.local/share/zul/settings.dat"));
        QCOMPARE(m.Sysfiles, QStringLiteral("/usr/share/zul/sysfiles/"));
    }

    void alleenLezenMetEigenSysfiles() {
        // A read-only program folder that carries its own reference files
        // (a copy on a stick) still reads them from there.
        QTemporaryDir programma;
        QVERIFY(QDir().mkpath(programma.path() + QStringLiteral("/sysfiles")));
        const auto m = ProgrammaMappen::Bepaal(programma.path(), false,
                                               QStringLiteral("/home/a/.local/share/zul"),
                                               QStringLiteral("/usr/share/zul/sysfiles"));
        QCOMPARE(m.Sysfiles, programma.path() + QStringLiteral("/sysfiles/"));
        QCOMPARE(m.Instellingen, QStringLiteral("/home/a/.local/share/zul/settings.dat"));
        QCOMPARE(m.Bestanden, QStringLiteral("/home/a/.local/share/zul/bestanden/"));
    }

    void mappenWordenAangemaakt() {
        QTemporaryDir programma;
        QTemporaryDir gebruiker;
        const auto m = ProgrammaMappen::Bepaal(programma.path(), false, gebruiker.path(), {});
        m.MaakMappen();
        for (const QString& map : {m.Export, m.Etiket, m.Bestanden, m.Diploma}) {
            QVERIFY2(QDir(map).exists(), qPrintable(map));
            QVERIFY(map.startsWith(gebruiker.path()));
        }
        QVERIFY(!QDir(programma.path() + QStringLiteral("/bestanden")).exists());
    }

    void geinstalleerdeEtikettenInDeEigenMap() {
        // An installed program gives a new user its label formats; a user
        // who already has a label folder keeps it as it is.
        QTemporaryDir installatie;
        QTemporaryDir gebruiker;
        const QString share = installatie.path() + QStringLiteral("/share/zul");
        QVERIFY(QDir().mkpath(share + QStringLiteral("/sysfiles")));
        QVERIFY(QDir().mkpath(share + QStringLiteral("/etiket")));
        QFile zet(share + QStringLiteral("/etiket/A4 3x8.zet"));
        QVERIFY(zet.open(QIODevice::WriteOnly));
        zet.write("A4 3x8\r\n8\r\n3\r\n70\r\n37\r\n0\r\n0\r\n0\r\n0\r\n");
        zet.close();
        const auto m = ProgrammaMappen::Bepaal(QStringLiteral("/usr/bin"), false, gebruiker.path(),
                                               share + QStringLiteral("/sysfiles"));
        QCOMPARE(m.VoorbeeldEtiketten, share + QStringLiteral("/etiket/"));
        m.MaakMappen();
        QVERIFY(QFile::exists(m.Etiket + QStringLiteral("A4 3x8.zet")));
        QFile::remove(m.Etiket + QStringLiteral("A4 3x8.zet"));
        m.MaakMappen();
        QVERIFY(!QFile::exists(m.Etiket + QStringLiteral("A4 3x8.zet")));
    }

    void beschrijfbaarWordtGeprobeerd() {
        QTemporaryDir map;
        QVERIFY(ProgrammaMappen::IsBeschrijfbaar(map.path()));
        // No trace of the trial file stays behind.
        QVERIFY(QDir(map.path())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
        // A path below a plain file can never be written, not even by root.
        QFile bestand(map.path() + QStringLiteral("/gewoon"));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.close();
        QVERIFY(!ProgrammaMappen::IsBeschrijfbaar(bestand.fileName()));
        QVERIFY(!ProgrammaMappen::IsBeschrijfbaar(bestand.fileName() + QStringLiteral("/onder")));
    }
};

QTEST_MAIN(MappenTest)
#include "test_ui_mappen.moc"

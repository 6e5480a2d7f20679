// The live results site that follows every save of the meet, and its
// folder in the settings dialog.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "io/instellingenbestand.h"
#include "model/programma.h"
#include "ui/dialogen/instellingendialoog.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Sets the folder through the settings dialog, as the user does.
void KiesLiveMap(Opstelling& o, const QString& map) {
    BijDialoog<InstellingenDialoog>([map](InstellingenDialoog* d) {
        d->E_LiveUitslagenMap->setText(map);
        QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    o.KlikHoofdMenu(QStringLiteral("Instellingen"));
}

QByteArray Inhoud(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class LiveSiteTest : public QObject {
    Q_OBJECT
  private slots:
    void opslaanSchrijftDeSite() {
        Opstelling o;
        const QString site = o.ProgrammaMap() + QStringLiteral("live");
        KiesLiveMap(o, site);
        QCOMPARE(o.p.Instellingen.LiveUitslagenMap, site.toStdString());
        // Kept beside the settings file, which keeps its own layout.
        QCOMPARE(QFileInfo(o.venster->mappen().Instellingen).size(), 20);
        TInstellingen gelezen;
        LeesInstellingen(gelezen, o.venster->mappen().Instellingen.toStdString());
        QCOMPARE(gelezen.LiveUitslagenMap, site.toStdString());

        o.Typ(o.venster->TS_WedstrijdGegevens->E_NaamWedstrijd, QStringLiteral("Smit & Zn cup"));
        o.VoegCategorieToe(kJongensD, true, true);
        const QString pad = o.Bestand(QStringLiteral("live.zul"));
        o.kiezer.VolgendBestand(pad);
        o.KlikHoofdMenu(QStringLiteral("Opslaan Als"));
        QVERIFY(QFile::exists(pad));
        const QByteArray index = Inhoud(site + QStringLiteral("/index.html"));
        QVERIFY(index.contains("Smit &amp; Zn cup"));
        QVERIFY(index.contains("href=\"onderdeel-1-1.html\""));
        QVERIFY(QFile::exists(site + QStringLiteral("/onderdeel-1-1.html")));
        QVERIFY(QFile::exists(site + QStringLiteral("/style.css")));

        // A plain save writes it again, with what changed since.
        o.Typ(o.venster->TS_WedstrijdGegevens->E_NaamWedstrijd, QStringLiteral("Tweede dag"));
        o.KlikHoofdMenu(QStringLiteral("Opslaan"));
        QVERIFY(Inhoud(site + QStringLiteral("/index.html")).contains("Tweede dag"));

        // Emptied, the folder is off: a save leaves the site as it was.
        KiesLiveMap(o, QString());
        QVERIFY(o.p.Instellingen.LiveUitslagenMap.empty());
        QVERIFY(!QFile::exists(
            QString::fromStdString(LiveMapPad(o.venster->mappen().Instellingen.toStdString()))));
        o.Typ(o.venster->TS_WedstrijdGegevens->E_NaamWedstrijd, QStringLiteral("Derde dag"));
        o.KlikHoofdMenu(QStringLiteral("Opslaan"));
        QVERIFY(!Inhoud(site + QStringLiteral("/index.html")).contains("Derde dag"));
    }

    // A relative folder is taken beside the meet file, not where the
    // program happened to be started.
    void relatieveMapNaastHetWedstrijdbestand() {
        Opstelling o;
        KiesLiveMap(o, QStringLiteral("live-rel"));
        o.VoegCategorieToe(kJongensD, true, true);
        const QString pad = o.Bestand(QStringLiteral("rel.zul"));
        o.kiezer.VolgendBestand(pad);
        o.KlikHoofdMenu(QStringLiteral("Opslaan Als"));
        QVERIFY(QFile::exists(pad));
        QVERIFY(
            QFile::exists(QFileInfo(pad).absolutePath() + QStringLiteral("/live-rel/index.html")));
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("live-rel/index.html"))));
    }

    void onschrijfbareMapLaatHetOpslaanSlagen() {
        Opstelling o;
        // A file where the folder should be: nothing can be written there.
        const QString bezet = o.ProgrammaMap() + QStringLiteral("bezet");
        {
            QFile f(bezet);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        KiesLiveMap(o, bezet + QStringLiteral("/live"));
        o.VoegCategorieToe(kJongensD, true);
        o.Wis();
        const QString pad = o.Bestand(QStringLiteral("onschrijfbaar.zul"));
        o.kiezer.VolgendBestand(pad);
        o.KlikHoofdMenu(QStringLiteral("Opslaan Als"));
        QVERIFY(QFile::exists(pad));
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
        QCOMPARE(o.venster->windowTitle(), QStringLiteral("ZUL - ") + pad);
        QVERIFY(o.Getoond().empty());
        const QString hint = o.venster->M_Help->toPlainText();
        QVERIFY2(hint.startsWith(QStringLiteral("De live uitslagen konden niet worden geschreven")),
                 qPrintable(hint));
    }
};

QTEST_MAIN(LiveSiteTest)
#include "test_ui_livesite.moc"

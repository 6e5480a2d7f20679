// The Qt side of the ports: message boxes with Dutch buttons and the file
// dialog, each driven as a user would.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/qtgebruiker.h"
#include "venstertest.h"

using namespace zul;
using zul::test::BijDialoog;

namespace {

QStringList KnopTeksten(const QMessageBox* box) {
    QStringList r;
    for (const QAbstractButton* b : box->buttons()) {
        r << b->text();
    }
    r.sort();
    return r;
}

} // namespace

class PoortenTest : public QObject {
    Q_OBJECT
  private slots:
    void berichtKnoppen_data() {
        QTest::addColumn<int>("knoppen");
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<QString>("klik");
        QTest::addColumn<int>("antwoord");
        const int ok = static_cast<int>(Knoppen::Ok);
        const int jn = static_cast<int>(Knoppen::JaNee);
        const int jna = static_cast<int>(Knoppen::JaNeeAnnuleer);
        QTest::addRow("OK") << ok << QStringList{"OK"} << "OK" << static_cast<int>(Antwoord::Ok);
        QTest::addRow("Ja") << jn << QStringList{"Ja", "Nee"} << "Ja"
                            << static_cast<int>(Antwoord::Ja);
        QTest::addRow("Nee") << jn << QStringList{"Ja", "Nee"} << "Nee"
                             << static_cast<int>(Antwoord::Nee);
        QTest::addRow("Annuleer") << jna << QStringList{"Annuleer", "Ja", "Nee"} << "Annuleer"
                                  << static_cast<int>(Antwoord::Annuleer);
        QTest::addRow("Ja van drie") << jna << QStringList{"Annuleer", "Ja", "Nee"} << "Ja"
                                     << static_cast<int>(Antwoord::Ja);
    }

    void berichtKnoppen() {
        QFETCH(int, knoppen);
        QFETCH(QStringList, teksten);
        QFETCH(QString, klik);
        QFETCH(int, antwoord);
        QtGebruiker gebruiker;
        QStringList gezien;
        QString tekst;
        BijDialoog<QMessageBox>([&](QMessageBox* box) {
            gezien = KnopTeksten(box);
            tekst = box->text();
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == klik) {
                    QTest::mouseClick(b, Qt::LeftButton);
                }
            }
        });
        const Antwoord a =
            static_cast<Knoppen>(knoppen) == Knoppen::Ok
                ? (gebruiker.meld(Soort::Informatie, "Categorieën"), Antwoord::Ok)
                : gebruiker.vraag(Soort::Bevestiging, "Categorieën", static_cast<Knoppen>(knoppen));
        QCOMPARE(gezien, teksten);
        QCOMPARE(tekst, QStringLiteral("Categorieën"));
        QCOMPARE(static_cast<int>(a), antwoord);
    }

    void opnameModus() {
        QtGebruiker gebruiker;
        gebruiker.ZetOpnameModus(true);
        gebruiker.VolgendAntwoord(Antwoord::Ja);
        gebruiker.meld(Soort::Fout, "fout");
        QCOMPARE(gebruiker.vraag(Soort::Bevestiging, "vraag 1", Knoppen::JaNee), Antwoord::Ja);
        // Unprepared questions get the safest answer and are counted.
        QCOMPARE(gebruiker.vraag(Soort::Bevestiging, "vraag 2", Knoppen::JaNeeAnnuleer),
                 Antwoord::Annuleer);
        QCOMPARE(gebruiker.vraag(Soort::Bevestiging, "vraag 3", Knoppen::JaNee), Antwoord::Nee);
        QCOMPARE(gebruiker.OnverwachteVragen(), 2);
        QCOMPARE(gebruiker.GetoondeTeksten(),
                 (std::vector<std::string>{"fout", "vraag 1", "vraag 2", "vraag 3"}));
    }

    void bestandsDialoog() {
        QTemporaryDir map;
        QFile bestaand(map.filePath(QStringLiteral("wedstrijd.zul")));
        QVERIFY(bestaand.open(QIODevice::WriteOnly));
        bestaand.close();
        BestandsDialoog d;
        d.Doel = BestandsDialoog::Soort::Openen;
        d.Map = map.path() + QLatin1Char('/');
        d.Filters = {{QStringLiteral("ZUL"), QStringLiteral("*.zul")},
                     {QStringLiteral("Zul import"), QStringLiteral("*.zim;*.zii")}};
        d.StandaardExtensie = QStringLiteral("zul");
        QStringList filters;
        QString gezienMap;
        BijDialoog<QFileDialog>([&](QFileDialog* fd) {
            filters = fd->nameFilters();
            gezienMap = fd->directory().absolutePath();
            fd->selectFile(QStringLiteral("wedstrijd.zul"));
            QMetaObject::invokeMethod(fd, "accept");
        });
        QtBestandsKiezer kiezer;
        const auto gekozen = kiezer.Kies(d, nullptr);
        QCOMPARE(filters, (QStringList{"ZUL (*.zul)", "Zul import (*.zim *.zii)"}));
        QCOMPARE(gezienMap, QDir(map.path()).absolutePath());
        QVERIFY(gekozen.has_value());
        QCOMPARE(QFileInfo(*gekozen).fileName(), QStringLiteral("wedstrijd.zul"));

        BijDialoog<QFileDialog>([](QFileDialog* fd) { fd->reject(); });
        QVERIFY(!kiezer.Kies(d, nullptr).has_value());
    }
};

QTEST_MAIN(PoortenTest)
#include "test_ui_poorten.moc"

// The import dialog from the file menu: choosing a file, the log page,
// "Meer importeren", and a damaged file that changes nothing.
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "io/import.h"
#include "io/meetbestand.h"
#include "model/programma.h"
#include "ui/dialogen/importdialoog.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Drives the import dialog through the main window and checks the meet afterwards. The helpers
// build a small import file on disk; each test makes its own Opstelling, queues that file as the
// next answer of the file chooser, and hands BijDialoog a function that works the dialog.
// KlikHoofdMenu then opens the dialog, so the queue and the function must be in place before it,
// and the checks on the meet follow once it returns. The tests cover an entry for an unknown
// event, a file cut short, and reopening the dialog.
void SchrijfBestand(const QString& pad, const std::string& inhoud) {
    QFile f(pad);
    // When this fails, QVERIFY marks the test as failed but returns from this helper alone; the
    // caller carries on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The length is passed along, so a zero byte in the content would not end the write early. The
    // file closes when f goes out of scope, before the dialog reads it.
    f.write(inhoud.data(), static_cast<qint64>(inhoud.size()));
}

// Returns the bytes of an import file with one athlete. Events and best performances pair up by
// position: 60m with 8.9, Kogel with 7.00, and the third place empty. No licence number is filled
// in, which is why the log in the first test speaks of licnr 0.
std::string Zim(const std::string& categorie, const std::string& achternaam) {
    ZimBestand f;
    ZimAtleet a;
    a.Achternaam = achternaam;
    a.Categorie = categorie;
    a.Onderdelen = {"60m", "Kogel", ""};
    a.BestePrestaties = {"8.9", "7.00", ""};
    f.Atleten = {a};
    return ZimBytes(f);
}

} // namespace

class ImportTest : public QObject {
    Q_OBJECT
  private slots:
    // The category has 60m but not Kogel, so one file shows both outcomes: an entry that is taken
    // over and one that ends up in the log.
    void importerenEnMeerImporteren() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kMeisjesD, true, true);
        o.p.BestandsNaam = o.Bestand(QStringLiteral("eigen.zul")).toStdString();
        const QString zim = o.Bestand(QStringLiteral("inschrijving.zim"));
        SchrijfBestand(zim, Zim(kMeisjesD, "Smit"));
        o.kiezer.VolgendBestand(zim);

        // Set as the last step of the function below. A failed check there returns early, and a
        // menu item that opens nothing never runs it; either way the flag stays false.
        bool gezien = false;
        BijDialoog<ImportDialoog>([&](ImportDialoog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Importeren deelnemersbestanden"));
            QCOMPARE(d->PageControl1->currentIndex(), 0);
            QCOMPARE(d->Label1->text(),
                     QStringLiteral("Welkom bij de wizard importeren deelnemers bestanden"));
            QCOMPARE(d->Label2->text(), QStringLiteral("Te importeren bestand:"));
            QCOMPARE(d->Button1->text(), QStringLiteral("Selecteer bestand"));
            QCOMPARE(d->BitBtn1->text(), QStringLiteral("Ga verder"));

            // Without a file: the message, and the first page stays.
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
            QCOMPARE(o.Getoond(), std::vector<std::string>{"Selecteer eerst een importbestand"});
            QCOMPARE(d->PageControl1->currentIndex(), 0);
            // Empties the list of shown messages, so the later check that importing showed none
            // does not trip over this one.
            o.Wis();

            QTest::mouseClick(d->Button1, Qt::LeftButton);
            QCOMPARE(Regels(d->ListBox1), QStringList{zim});
            const BestandsDialoog& gevraagd = o.kiezer.Gevraagd().back();
            QCOMPARE(gevraagd.Map, o.venster->mappen().Bestanden);
            QCOMPARE(gevraagd.Filters.size(), std::size_t{1});
            QCOMPARE(gevraagd.Filters[0].Naam, QStringLiteral("Zul import"));
            QCOMPARE(gevraagd.Filters[0].Patronen, QStringLiteral("*.zim;*.zii"));

            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
            QCOMPARE(d->PageControl1->currentIndex(), 1);
            QCOMPARE(d->Label3->text(), QStringLiteral("Import status"));
            // An unknown event costs the athlete that event, not the whole import: the error names
            // Kogel, the next line repeats the entry with its 7.00, and the run still ends as
            // completed.
            QCOMPARE(d->RichEdit1->toPlainText(),
                     QStringLiteral("ERROR: Atleet met licnr: 0 Foutcode: Onderdeel: Kogel "
                                    "bestaat niet in huidige ZUL setup\n"
                                    "Atleet had ingeschreven voor: Kogel(7.00) \n"
                                    "Importeren is voltooid.\n"));
            QVERIFY(o.Getoond().empty());

            // "Meer importeren": back to the first page with no file.
            QCOMPARE(d->BitBtn2->text(), QStringLiteral("Meer importeren"));
            QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
            QCOMPARE(d->PageControl1->currentIndex(), 0);
            QVERIFY(Regels(d->ListBox1).isEmpty());
            QVERIFY(d->ImportBestandsNaam.isEmpty());
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
            QCOMPARE(o.Getoond(), std::vector<std::string>{"Selecteer eerst een importbestand"});

            QCOMPARE(d->BitBtn3->text(), QStringLiteral("Sluiten"));
            QTest::mouseClick(d->BitBtn3, Qt::LeftButton);
            gezien = true;
        });
        o.KlikHoofdMenu(QStringLiteral("Importeren"));
        QVERIFY(gezien);
        TPloeg& ploeg = *c.Ploeg(0);
        // One participant was there before and Smit comes behind it, so index 1, counted from
        // zero, is the imported one and has start number 2.
        QCOMPARE(ploeg.AantalDeelnemers(), 2);
        QCOMPARE(ploeg.Deelnemer(1)->Startnummer, 2);
        QCOMPARE(std::string(ploeg.Deelnemer(1)->Achternaam.view()), std::string("Smit"));
        QCOMPARE(std::string(c.Onderdeel(0)->Prestaties.back()->BestePrestatie.view()),
                 std::string("8.9"));
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        // The meet keeps its own file name.
        QCOMPARE(o.p.BestandsNaam, o.Bestand(QStringLiteral("eigen.zul")).toStdString());
    }

    void beschadigdBestandVeranderdNiets() {
        Opstelling o;
        o.VoegCategorieToe(kMeisjesD, true, true);
        // Cleared after the category is added, so a 1 at the end can come from the import alone.
        o.p.Gewijzigd = 0;
        const std::string goed = Zim(kMeisjesD, "Smit");
        const QString zim = o.Bestand(QStringLiteral("kapot.zim"));
        // Dropping the last three bytes leaves a file that begins correctly and breaks off near
        // its end.
        SchrijfBestand(zim, goed.substr(0, goed.size() - 3));
        o.kiezer.VolgendBestand(zim);
        // Taken after the setup is complete. Comparing the whole meet as bytes also catches a
        // half-done import that a count of participants would miss.
        const std::string voor = WedstrijdBytes(o.p);

        BijDialoog<ImportDialoog>([&](ImportDialoog* d) {
            QTest::mouseClick(d->Button1, Qt::LeftButton);
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
            QCOMPARE(o.Getoond().size(), std::size_t{1});
            QVERIFY(QString::fromStdString(o.Getoond()[0])
                        .startsWith(QStringLiteral("Het bestand is beschadigd")));
            QVERIFY(!d->RichEdit1->toPlainText().contains(QStringLiteral("voltooid")));
            d->BitBtn3->click();
        });
        o.KlikHoofdMenu(QStringLiteral("Importeren"));
        QCOMPARE(WedstrijdBytes(o.p), voor);
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
    }

    // One window goes through four openings of the dialog, so a file or page left behind by one
    // opening would show in the next.
    void volgendeKeerWeerOpDeEerstePagina() {
        Opstelling o;
        o.VoegCategorieToe(kMeisjesD, true);
        const QString zii = o.Bestand(QStringLiteral("a.zii"));
        // The first two lines yield no participant. The third is a record with semicolons between
        // its fields, empty ones included, and enters Vos for 60m with 9.0.
        SchrijfBestand(zii, "a\nb\n;Meisjes junioren D;60m;;An;;Vos;2014-01-01;AV;9.0\n");
        o.kiezer.VolgendBestand(zii);
        BijDialoog<ImportDialoog>([&](ImportDialoog* d) {
            QTest::mouseClick(d->Button1, Qt::LeftButton);
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
            QCOMPARE(d->PageControl1->currentIndex(), 1);
            d->BitBtn3->click();
        });
        o.KlikHoofdMenu(QStringLiteral("Importeren"));
        BijDialoog<ImportDialoog>([&](ImportDialoog* d) {
            QCOMPARE(d->PageControl1->currentIndex(), 0);
            QVERIFY(Regels(d->ListBox1).isEmpty());
            d->BitBtn3->click();
        });
        o.KlikHoofdMenu(QStringLiteral("Importeren"));
        // The category started without participants, so the 1 is Vos, and the second opening added
        // nobody.
        QCOMPARE(o.p.Wedstrijd->Categorieen[0]->Ploeg(0)->AantalDeelnemers(), 1);
        // A file chosen and then left with Esc on the first page is gone the
        // next time, and the keyboard starts on "Selecteer bestand".
        o.kiezer.VolgendBestand(zii);
        BijDialoog<ImportDialoog>([&](ImportDialoog* d) {
            QTest::mouseClick(d->Button1, Qt::LeftButton);
            QVERIFY(!Regels(d->ListBox1).isEmpty());
            // QDialog answers Esc with reject(), so this takes the same way out without a key
            // press.
            d->reject();
        });
        o.KlikHoofdMenu(QStringLiteral("Importeren"));
        BijDialoog<ImportDialoog>([&](ImportDialoog* d) {
            QVERIFY(Regels(d->ListBox1).isEmpty());
            QCOMPARE(d->focusWidget(), static_cast<QWidget*>(d->Button1));
            d->BitBtn3->click();
        });
        o.KlikHoofdMenu(QStringLiteral("Importeren"));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ImportTest)
#include "test_ui_import.moc"

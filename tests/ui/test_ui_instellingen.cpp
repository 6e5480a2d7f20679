// The settings dialog from the file menu, and the autosave countdown it
// restarts.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "io/instellingenbestand.h"
#include "model/programma.h"
#include "ui/dialogen/instellingendialoog.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Works the settings dialog from the main window and compares three places that must agree: the
// dialog's fields, the settings in memory and the settings file. Each test starts from its own
// Opstelling and registers a function with BijDialoog before the menu opens the dialog. Button1
// applies and writes the file, while Button2 or reject() leaves without applying. Tests that care
// about the disk read the file back into a separate TInstellingen, so a value held in memory
// cannot pass for a saved one. Applying also restarts the autosave countdown in the main window.
QString InstellingenPad(const Opstelling& o) { return o.venster->mappen().Instellingen; }

} // namespace

class InstellingenTest : public QObject {
    Q_OBJECT
  private slots:
    // With no settings file the dialog shows the defaults, and leaving it without applying must
    // not create one.
    void zonderBestand() {
        Opstelling o;
        BijDialoog<InstellingenDialoog>([](InstellingenDialoog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Instellingen"));
            QCOMPARE(d->SpinEdit1->value(), 10);
            QVERIFY(!d->CheckBox1->isChecked());
            QVERIFY(!d->CheckBox2->isChecked());
            QVERIFY(!d->CheckBox3->isChecked());
            QCOMPARE(d->ComboBox1->currentText(), QStringLiteral("Standaard"));
            QCOMPARE(d->SpinEdit2->value(), 0);
            QCOMPARE(d->SpinEdit3->value(), 0);
            d->reject();
        });
        o.KlikHoofdMenu(QStringLiteral("Instellingen"));
        QVERIFY(!QFile::exists(InstellingenPad(o)));
    }

    // The update address shows empty while it is the maker's; a folder set
    // in the dialog is what the next start reads.
    void mappenVoorUpdateEnFotofinish() {
        Opstelling o;
        BijDialoog<InstellingenDialoog>([](InstellingenDialoog* d) {
            QVERIFY(d->E_UpdateMap->text().isEmpty());
            QCOMPARE(d->E_UpdateMap->placeholderText(), QString::fromLatin1(kStandaardUpdateMap));
            QVERIFY(d->E_FotofinishMap->text().isEmpty());
            // The spaces around the address are deliberate: the file must hold it trimmed.
            d->E_UpdateMap->setText(QStringLiteral(" http://127.0.0.1:9/zul/ "));
            d->E_FotofinishMap->setText(QStringLiteral("/tmp/finish"));
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        });
        o.KlikHoofdMenu(QStringLiteral("Instellingen"));
        TInstellingen gelezen;
        LeesInstellingen(gelezen, InstellingenPad(o).toStdString());
        QCOMPARE(gelezen.UpdateMap, std::string("http://127.0.0.1:9/zul/"));
        QCOMPARE(gelezen.FotofinishMap, std::string("/tmp/finish"));

        BijDialoog<InstellingenDialoog>([](InstellingenDialoog* d) {
            QCOMPARE(d->E_UpdateMap->text(), QStringLiteral("http://127.0.0.1:9/zul/"));
            // An empty field means the standard address. Applying it stores kStandaardUpdateMap in
            // memory, not an empty text.
            d->E_UpdateMap->clear();
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        });
        o.KlikHoofdMenu(QStringLiteral("Instellingen"));
        QCOMPARE(o.p.Instellingen.UpdateMap, std::string(kStandaardUpdateMap));

        // Not a web address: said, and nothing of the dialog taken over.
        bool open = false;
        BijDialoog<InstellingenDialoog>([&open](InstellingenDialoog* d) {
            // A valid change beside the refused address. The interval must still be 10 at the end,
            // which shows that the fields are taken over together or not at all.
            d->SpinEdit1->setValue(3);
            d->E_UpdateMap->setText(QStringLiteral("file:///etc/"));
            QTest::mouseClick(d->Button1, Qt::LeftButton);
            // Read before reject(), which hides the dialog; it tells whether the refused address
            // kept the dialog open.
            open = d->isVisible();
            d->reject();
        });
        o.KlikHoofdMenu(QStringLiteral("Instellingen"));
        QVERIFY(open);
        QCOMPARE(o.Getoond(),
                 std::vector<std::string>{
                     "Het adres voor de online update moet met http:// of https:// beginnen."});
        QCOMPARE(o.p.Instellingen.UpdateMap, std::string(kStandaardUpdateMap));
        QCOMPARE(o.p.Instellingen.AutosaveInterval, 10);
    }

    // The file menu without a mouse: arrow keys choose, Enter runs.
    void menuMetHetToetsenbord() {
        Opstelling o;
        bool geopend = false;
        BijDialoog<InstellingenDialoog>([&geopend](InstellingenDialoog* d) {
            geopend = true;
            d->reject();
        });
        QListWidget* menu = o.venster->LV_HoofdMenu;
        menu->setFocus();
        menu->setCurrentRow(0);
        // Seven steps down from row 0 reach the settings item. An item added or moved above it
        // changes this count, and the text check after the loop then fails.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QCOMPARE(menu->currentItem()->text(), QStringLiteral("Instellingen"));
        QTest::keyClick(menu, Qt::Key_Return);
        // Keeps handling events while it waits, so the dialog may also open after the key press
        // has returned.
        QTRY_VERIFY(geopend);
    }

    void toepassenEnAftellen() {
        Opstelling o;
        HoofdVenster& v = *o.venster;
        // One tick by hand takes the countdown from the full 10 minutes to below ten, so the label
        // shows 9. That makes the later restart visible.
        v.Timer1Timer();
        QCOMPARE(v.L_MinutenBackup->text(), QStringLiteral("9"));
        BijDialoog<InstellingenDialoog>([](InstellingenDialoog* d) {
            d->SpinEdit1->setValue(1);
            d->CheckBox3->setChecked(true);
            d->ComboBox1->setCurrentIndex(2);
            d->SpinEdit2->setValue(-99);
            d->SpinEdit3->setValue(12);
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        });
        o.KlikHoofdMenu(QStringLiteral("Instellingen"));
        // A reference to the live settings, so the checks see what the dialog applied.
        const TInstellingen& i = o.p.Instellingen;
        QCOMPARE(i.AutosaveInterval, 1);
        QCOMPARE(i.BackupBijAfsluiten, std::uint8_t{1});
        // Left unticked, to show that the two backup choices are not mixed up.
        QCOMPARE(i.BackupBijOpslaan, std::uint8_t{0});
        QCOMPARE(i.PrintSortering, std::uint8_t{2});
        QCOMPARE(i.PrintMargeHorizontaal, -99);
        // The file has a fixed size of 20 bytes here; a change in its layout shows up at this
        // check.
        QCOMPARE(QFileInfo(InstellingenPad(o)).size(), 20);
        TInstellingen gelezen;
        LeesInstellingen(gelezen, InstellingenPad(o).toStdString());
        QCOMPARE(gelezen.PrintMargeHorizontaal, -99);
        QCOMPARE(gelezen.PrintMargeVerticaal, 12);
        // The countdown starts again from the new interval.
        QCOMPARE(v.L_MinutenBackup->text(), QStringLiteral("1"));
        // With an interval of 1 the countdown stands at 1:00, not at what was left of the old one.
        QCOMPARE(v.L_SecondesBackup->text(), QStringLiteral("0"));

        // Run the real timer fast: after one minute of ticks the meet is
        // saved and the countdown restarts.
        const QString pad = o.Bestand(QStringLiteral("autosave.zul"));
        // The file name must be set before the timer is sped up, so that the autosave writes to
        // the path being watched.
        o.p.BestandsNaam = pad.toStdString();
        // A tick comes about every millisecond but still counts as one second, so the minute
        // passes in some 60 ticks.
        v.Timer1->setInterval(1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pad), 10000);
        // Stopped before the countdown is read, so no tick can fall between reading the minutes
        // and the seconds.
        v.Timer1->stop();
        QVERIFY(QFile::exists(pad + QStringLiteral(".bak")));
        // Restarted: never below zero, never above the interval.
        const int over = v.AutosaveMinuten * 60 + v.AutosaveSeconden;
        // Ticks go on between the save and the stop, so the exact remainder is not known. With an
        // interval of 1 it can be at most 1 * 60 + 0 = 60.
        QVERIFY2(over >= 0 && over <= 60, qPrintable(QString::number(over)));
        QVERIFY(o.Getoond().empty());
    }

    // Three different intervals show where a value came from: 25 is in the file, 40 in memory, and
    // 5 is typed and then cancelled. The 25 must win both in the dialog and in memory afterwards.
    void annuleerLeestWelHetBestand() {
        Opstelling o;
        TInstellingen opgeslagen;
        opgeslagen.AutosaveInterval = 25;
        opgeslagen.NamenAfkorten = 1;
        QVERIFY(SchrijfInstellingen(opgeslagen, InstellingenPad(o).toStdString()));
        QFile f(InstellingenPad(o));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray voor = f.readAll();
        // Closed here because the same QFile is opened again after the dialog, to compare the
        // bytes.
        f.close();
        o.p.Instellingen.AutosaveInterval = 40;
        BijDialoog<InstellingenDialoog>([](InstellingenDialoog* d) {
            QCOMPARE(d->SpinEdit1->value(), 25);
            QVERIFY(d->CheckBox2->isChecked());
            d->SpinEdit1->setValue(5);
            QTest::mouseClick(d->Button2, Qt::LeftButton);
        });
        o.KlikHoofdMenu(QStringLiteral("Instellingen"));
        // The dialog read the file when it opened; Annuleer kept the rest.
        QCOMPARE(o.p.Instellingen.AutosaveInterval, 25);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), voor);
    }

    void schrijvenMislukt() {
        Opstelling o;
        // A folder at the path of the settings file makes writing fail, since a folder cannot be
        // opened as a file for writing.
        QVERIFY(QDir().mkpath(InstellingenPad(o)));
        BijDialoog<InstellingenDialoog>([](InstellingenDialoog* d) {
            d->SpinEdit1->setValue(7);
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        });
        o.KlikHoofdMenu(QStringLiteral("Instellingen"));
        QCOMPARE(o.Getoond(),
                 std::vector<std::string>{"Het opslaan van de instellingen is mislukt."});
        // The new values still hold for this run.
        QCOMPARE(o.p.Instellingen.AutosaveInterval, 7);
        // The countdown follows the interval in memory, so it restarts at 7 even though nothing
        // reached the disk.
        QCOMPARE(o.venster->L_MinutenBackup->text(), QStringLiteral("7"));
    }
};

// QTEST_MAIN supplies main() and runs the private slots as separate tests, in the order they are
// declared.
QTEST_MAIN(InstellingenTest)
#include "test_ui_instellingen.moc"

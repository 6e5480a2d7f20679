// The label format dialogs: making a format, with its checks and the save
// dialog, and choosing one from the etiket folder.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "io/etiketbestand.h"
#include "model/etiket.h"
#include "model/programma.h"
#include "ui/dialogen/etiketdialoog.h"
#include "ui/dialogen/nieuwetiketdialoog.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Drives the two label format dialogs through real clicks and key presses, and checks what they
// write, show and leave in the program. The helpers fill the form, read back the value labels and
// pick a combo item. A format travels from the spin boxes through a saved .zet file into the list
// of the choosing dialog, and from there into HuidigEtiket and the labels. The chooser's answer
// must be set before the click that asks for it, and messages are cleared between cases so that a
// comparison sees just its own.
QString EtiketMap(const Opstelling& o) { return o.venster->mappen().Etiket; }

// A failed check here leaves just this helper: the test is marked as failed, but its caller runs
// on. The file is flushed and closed when f goes out of scope, so a dialog made afterwards can
// read it.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// Name, then rows, columns, width, height, left, top, horizontal, vertical.
void Vul(NieuwEtiketDialoog* d, const QString& naam, std::array<int, 8> waarden) {
    d->Edit1->setText(naam);
    // The order of this array ties the numbers to the fields. A spin box silently pulls a value
    // outside its range to the nearest limit, so a case must stay within the ranges of the form.
    QSpinBox* const spins[] = {d->SpinEdit1, d->SpinEdit2, d->SpinEdit3, d->SpinEdit4,
                               d->SpinEdit5, d->SpinEdit6, d->SpinEdit7, d->SpinEdit8};
    for (std::size_t i = 0; i < waarden.size(); ++i) {
        spins[i]->setValue(waarden[i]);
    }
}

// Gives the texts in the order of Vul: the name, then the eight numbers, with " mm" behind the
// sizes.
QStringList Waarden(const EtiketDialoog& d) {
    QStringList r;
    for (QLabel* l : {d.Label12, d.Label13, d.Label14, d.Label15, d.Label16, d.Label17, d.Label18,
                      d.Label19, d.Label20}) {
        r << l->text();
    }
    return r;
}

QStringList Items(const QComboBox* cb) {
    QStringList r;
    for (int i = 0; i < cb->count(); ++i) {
        r << cb->itemText(i);
    }
    return r;
}

// Chooses an item of the combo with the arrow keys, as the user does;
// every item passed on the way is chosen too.
void Kies(QComboBox* cb, const QString& tekst) {
    const int doel = cb->findText(tekst);
    QVERIFY2(doel >= 0, qPrintable(tekst));
    cb->setFocus();
    // With nothing chosen the index is -1; Home picks the first item, so the arrows have a place
    // to start.
    if (cb->currentIndex() < 0) {
        QTest::keyClick(cb, Qt::Key_Home);
    }
    // The loop ends only if the key presses move the index, so the combo must be shown and
    // enabled. Going from item 0 to item 2 also chooses item 1, with any message that brings.
    while (cb->currentIndex() != doel) {
        QTest::keyClick(cb, cb->currentIndex() < doel ? Qt::Key_Down : Qt::Key_Up);
    }
    QCOMPARE(cb->currentIndex(), doel);
    VerwerkGebeurtenissen();
}

const QStringList kLeeg(9, QString());

} // namespace

class EtiketTest : public QObject {
    Q_OBJECT
  private slots:
    void controlesInVolgordeEnDialoogSluit() {
        Opstelling o;
        NieuwEtiketDialoog d(o.p, EtiketMap(o), o.kiezer, o.venster.get());
        QCOMPARE(d.windowTitle(), QStringLiteral("Nieuw etiket formaat aanmaken"));
        struct Geval {
            const char* wat;
            QString naam;
            std::array<int, 8> waarden;
            const char* melding;
        };
        // The cases pin the order of the checks and their edges. The first is also 3 x 100 = 300
        // wide, yet the missing name is reported. The second is 2 x 105 + 1 = 211 wide and 300
        // high, and the width wins. The third is exactly 210 wide, which passes, so its height is
        // reported: 3 x 99 = 297 before the vertical value of 1 counts.
        const Geval gevallen[] = {
            {"no name, also too wide",
             QStringLiteral("  "),
             {1, 3, 100, 10, 0, 0, 0, 0},
             kEtiketGeenNaam},
            {"too wide and too high",
             QStringLiteral("A"),
             {3, 2, 105, 100, 1, 0, 0, 0},
             kEtiketTeBreed},
            {"too high", QStringLiteral("A"), {3, 2, 105, 99, 0, 0, 0, 1}, kEtiketTeHoog},
            {"no rows", QStringLiteral("A"), {0, 2, 50, 50, 0, 0, 0, 0}, kEtiketGeenVakken},
        };
        for (const auto& g : gevallen) {
            o.Wis();
            Vul(&d, g.naam, g.waarden);
            // The previous case closed the dialog although its format was refused, so it has to be
            // shown again.
            d.show();
            QTest::mouseClick(d.B_Opslaan, Qt::LeftButton);
            QVERIFY2(!d.isVisible(), g.wat);
            QCOMPARE(o.Getoond(), std::vector<std::string>{g.melding});
        }
        // A refused format does not get as far as the file chooser.
        QVERIFY(o.kiezer.Gevraagd().empty());
        QVERIFY(QDir(EtiketMap(o)).entryList(QDir::Files).isEmpty());
    }

    void afgebrokenOpslaanSchrijftNiets() {
        Opstelling o;
        NieuwEtiketDialoog d(o.p, EtiketMap(o), o.kiezer, o.venster.get());
        Vul(&d, QStringLiteral("Vel"), {8, 3, 70, 37, 0, 0, 0, 0});
        o.kiezer.VolgendBestand(std::nullopt);
        d.show();
        QTest::mouseClick(d.B_Opslaan, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        // One request proves that the format passed the checks, so it is the cancelled chooser
        // that kept the folder empty.
        QCOMPARE(o.kiezer.Gevraagd().size(), std::size_t{1});
        QVERIFY(o.Getoond().empty());
        QVERIFY(QDir(EtiketMap(o)).entryList(QDir::Files).isEmpty());
    }

    void nieuwFormaatOpgeslagenEnGekozen() {
        Opstelling o;
        EtiketDialoog d(o.p, EtiketMap(o), o.kiezer, o.venster.get());
        QCOMPARE(d.windowTitle(), QStringLiteral("Etiket Formaat"));
        d.show();
        QVERIFY(Items(d.ComboBox1).isEmpty());
        const QString pad = EtiketMap(o) + QStringLiteral("vel.zet");
        o.kiezer.VolgendBestand(pad);
        // The handler has to be in place before the click on "Nieuw", because that click brings up
        // the dialog it fills in.
        BijDialoog<NieuwEtiketDialoog>([](NieuwEtiketDialoog* n) {
            Vul(n, QStringLiteral("3 x 8 etiketten 70 x 37 mm"), {7, 3, 70, 37, 0, 1, 0, 2});
            QTest::mouseClick(n->B_Opslaan, Qt::LeftButton);
        });
        QTest::mouseClick(d.B_Nieuw_Etiket, Qt::LeftButton);
        VerwerkGebeurtenissen();

        QCOMPARE(o.kiezer.Gevraagd().size(), std::size_t{1});
        const BestandsDialoog& gevraagd = o.kiezer.Gevraagd().front();
        QVERIFY(gevraagd.Doel == BestandsDialoog::Soort::Opslaan);
        QCOMPARE(gevraagd.Map, EtiketMap(o));
        QCOMPARE(gevraagd.FilterTeksten(), QStringList{QStringLiteral("Zul etiket (*.zet)")});
        QVERIFY(o.Getoond().empty());
        // Saving with "Nieuw" fills the list again, and the choice reads it.
        QCOMPARE(Items(d.ComboBox1), QStringList{QStringLiteral("vel.zet")});
        // Filling the list again must not choose a format by itself.
        QVERIFY(!o.p.HuidigEtiket.has_value());
        Kies(d.ComboBox1, QStringLiteral("vel.zet"));
        QVERIFY(o.p.HuidigEtiket.has_value());
        QCOMPARE(o.p.HuidigEtiket->AantalRijen, 7);
        QCOMPARE(o.p.HuidigEtiket->VerticaleMarge, 2);
        QCOMPARE(Waarden(d), (QStringList{"3 x 8 etiketten 70 x 37 mm", "7", "3", "70 mm", "37 mm",
                                          "0 mm", "1 mm", "0 mm", "2 mm"}));
        QTest::mouseClick(d.B_OK_Etiket, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    }

    void lijstEnKapotteBestanden() {
        Opstelling o;
        const QString map = EtiketMap(o);
        Schrijf(map + QStringLiteral("goed.zet"),
                "Goed\r\n2\r\n3\r\n60\r\n90\r\n5\r\n7\r\n4\r\n3\r\n");
        // The third line should hold the number of columns; "drie" is the text the message quotes.
        // The lines end in a bare line feed here, against CR LF in goed.zet.
        Schrijf(map + QStringLiteral("kapot.zet"), "Kapot\n2\ndrie\n60\n90\n5\n7\n4\n3\n");
        Schrijf(map + QStringLiteral("kort.zet"), "Kort\n2\n3\n");
        Schrijf(map + QStringLiteral("reus.zet"), QByteArray(100000, '1'));
        Schrijf(map + QStringLiteral("notitie.txt"), "geen formaat");
        EtiketDialoog d(o.p, map, o.kiezer, o.venster.get());
        d.show();
        QCOMPARE(Items(d.ComboBox1),
                 (QStringList{"goed.zet", "kapot.zet", "kort.zet", "reus.zet"}));
        QCOMPARE(Waarden(d), kLeeg);

        Kies(d.ComboBox1, QStringLiteral("goed.zet"));
        QVERIFY(o.p.HuidigEtiket.has_value());
        QCOMPARE(d.Label12->text(), QStringLiteral("Goed"));
        struct Geval {
            const char* bestand;
            std::string melding;
        };
        const Geval gevallen[] = {
            {"kapot.zet", "'drie' is geen geldig geheel getal."},
            {"kort.zet", kEtiketOnvolledig},
            {"reus.zet", "File I/O error."},
        };
        // The files follow in list order, so Kies takes one step down each time and exactly one
        // message appears. Jumping from goed.zet to reus.zet would also report the two files in
        // between.
        for (const auto& g : gevallen) {
            o.Wis();
            Kies(d.ComboBox1, QString::fromLatin1(g.bestand));
            QCOMPARE(o.Getoond(), std::vector<std::string>{g.melding});
            // The good format stays the current one.
            QCOMPARE(o.p.HuidigEtiket->Naam.str(), std::string("Goed"));
            // After a failed read the labels go blank, although the program still holds the good
            // format.
            QCOMPARE(Waarden(d), kLeeg);
        }

        // Showing the dialog again clears the values, the choice stays.
        d.hide();
        d.show();
        QCOMPARE(Waarden(d), kLeeg);
        QVERIFY(o.p.HuidigEtiket.has_value());
    }
};

QTEST_MAIN(EtiketTest)
#include "test_ui_etiket.moc"

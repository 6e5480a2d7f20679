// The export dialogs: the template editor (save and open through the file
// chooser) and the export dialog from the file menu, with its list of
// templates, the export itself and its messages.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include "io/exportsjabloon.h"
#include "model/programma.h"
#include "ui/dialogen/exportdialoog.h"
#include "ui/dialogen/exportsjabloondialoog.h"
#include "ui/dialogen/printdialoog.h"
#include "ui/gedeeld/programmamappen.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Tests the export templates from editor to result: a template is typed, saved as a .zex file,
// read back, listed in the export dialog and used to write a results file. The helpers supply a
// small template and a meet with a named participant, from which the exact output follows. Answers
// of the file chooser and handlers for dialogs are set before the click that needs them. Failures
// are tested as well, by their message and by what must not be left behind.
QString ExportMap(const Opstelling& o) { return o.venster->mappen().Export; }

// A file that cannot be opened gives an empty array, so a missing file shows up as a failed
// comparison in the caller.
QByteArray Inhoud(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps the order of the list, so comparing the result also checks the sorting.
QStringList Items(const QComboBox* cb) {
    QStringList r;
    for (int i = 0; i < cb->count(); ++i) {
        r << cb->itemText(i);
    }
    return r;
}

// A participant list with start number and name, one category.
ExportSjabloon LijstSjabloon() {
    // The export test compares its output byte for byte, so a change to these fields changes the
    // text expected there. The extension returns as the default extension of the save dialog.
    ExportSjabloon s;
    s.Extensie = "txt";
    s.BestandsBegin = "Uitslagen";
    s.CategorieBegin = "== [naamcategorie]";
    s.Deelnemer = "[startnummer];[achternaam]";
    s.BestandsEind = "einde";
    return s;
}

// The name set here appears behind start number 1 as "1;Bakker" in the exported file.
void ZetMeet(Opstelling& o) {
    TCategorie& c = o.VoegCategorieToe(kJongensD, true, true);
    c.Ploeg(0)->Deelnemer(0)->Achternaam = "Bakker";
    c.Onderdeel(0)->SchrijfIn(1, 0);
}

} // namespace

// Qt Test runs each private slot as a test of its own. The slots that need a window build a new
// Opstelling, so templates and messages do not carry over from one to the next.
class ExportTest : public QObject {
    Q_OBJECT
  private slots:
    void sjabloonOpslaanEnWeerOpenen() {
        Opstelling o;
        ExportSjabloonDialoog d(o.p, ExportMap(o), o.kiezer, {}, o.venster.get());
        QCOMPARE(d.objectName(), QStringLiteral("TForm5"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Nieuw export bestand aanmaken"));
        QCOMPARE(d.RadioGroup1->Items(), QStringList({"losse onderdelen", "meerkamp blok",
                                                      "losse onderdelen en meerkamp blok"}));
        QCOMPARE(d.RadioGroup3->Items().size(), 5);
        // Set before showing, so that the checks after show() prove that showing resets the form
        // and not merely that it starts out empty.
        d.Edit4->setText(QStringLiteral("oud"));
        d.RadioGroup1->ZetItemIndex(0);
        d.show();
        // Shown empty, with the default choices.
        QVERIFY(d.Edit4->text().isEmpty());
        QCOMPARE(d.RadioGroup1->ItemIndex(), 1);
        QCOMPARE(d.RadioGroup2->ItemIndex(), 1);
        QCOMPARE(d.RadioGroup3->ItemIndex(), 0);
        QVERIFY(d.Memo1->toPlainText().contains(QStringLiteral("(F1)")));

        d.Edit16->setText(QStringLiteral("csv"));
        d.Edit1->setText(QStringLiteral("Uitslagen [wedstrijdnaam]"));
        d.Edit4->setText(QStringLiteral("[startnummer];[naamdeelnemer];[prestatie]"));
        d.Edit15->setText(QStringLiteral("einde"));
        // Both choices differ from the defaults 1 and 0 checked above, so finding 0 and 4 again
        // after opening proves that they came from the file.
        d.RadioGroup2->ZetItemIndex(0);
        d.RadioGroup3->ZetItemIndex(4);
        const QString pad = ExportMap(o) + QStringLiteral("lijst.zex");
        o.kiezer.VolgendBestand(pad);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(o.kiezer.Gevraagd().size(), std::size_t{1});
        const BestandsDialoog& gevraagd = o.kiezer.Gevraagd().back();
        QCOMPARE(gevraagd.Doel, BestandsDialoog::Soort::Opslaan);
        QCOMPARE(gevraagd.Map, ExportMap(o));
        QCOMPARE(gevraagd.FilterTeksten(), QStringList{QStringLiteral("Zul export (*.zex)")});
        const QByteArray bytes = Inhoud(pad);
        QVERIFY(bytes.startsWith("11\r\ncsv\r\nUitslagen [wedstrijdnaam]\r\n"));
        // Twenty line ends, one for each line of a complete template; a file with fewer lines is
        // refused on opening, as the test with kort.zex shows.
        QCOMPARE(bytes.count("\r\n"), 20);

        // Showing clears the fields again, so what they hold after "Open" can only come from the
        // saved file.
        d.show();
        QVERIFY(d.Edit16->text().isEmpty());
        o.kiezer.VolgendBestand(pad);
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        // Opening leaves the editor on screen for further work, whereas saving closes it.
        QVERIFY(d.isVisible());
        QCOMPARE(o.kiezer.Gevraagd().back().Doel, BestandsDialoog::Soort::Openen);
        QCOMPARE(o.kiezer.Gevraagd().back().Map, ExportMap(o));
        QCOMPARE(d.Edit16->text(), QStringLiteral("csv"));
        QCOMPARE(d.Edit4->text(), QStringLiteral("[startnummer];[naamdeelnemer];[prestatie]"));
        QCOMPARE(d.Edit15->text(), QStringLiteral("einde"));
        QCOMPARE(d.RadioGroup1->ItemIndex(), 1);
        QCOMPARE(d.RadioGroup2->ItemIndex(), 0);
        QCOMPARE(d.RadioGroup3->ItemIndex(), 4);
        QVERIFY(o.Getoond().empty());
    }

    // A line is taken whole: an HTML header of several hundred characters
    // comes back unchanged through "Open" and "Opslaan"; and Enter in a
    // field does not press "Opslaan" (a cancelled save would close the
    // editor with what was typed).
    void langeRegelBlijftHeelEnEnterSluitNiet() {
        Opstelling o;
        ExportSjabloonDialoog d(o.p, ExportMap(o), o.kiezer, {}, o.venster.get());
        d.show();
        // 19 characters of opening tags, 400 times x and 8 for the closing tag make a line of 427
        // characters.
        const QString lang = QStringLiteral("<html><head><style>") +
                             QString(400, QLatin1Char('x')) + QStringLiteral("</style>");
        d.Edit1->setText(lang);
        // A line edit cuts off text beyond its maximum length, so this separates a limit in the
        // field from a loss in the file.
        QCOMPARE(d.Edit1->text(), lang);
        const QString pad = ExportMap(o) + QStringLiteral("web.zex");
        o.kiezer.VolgendBestand(pad);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        d.show();
        o.kiezer.VolgendBestand(pad);
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        QCOMPARE(d.Edit1->text(), lang);

        // The number of requests so far; if Enter pressed "Opslaan", the chooser would be asked
        // once more and the count would differ.
        const std::size_t gevraagd = o.kiezer.Gevraagd().size();
        d.Edit4->setFocus();
        QTest::keyClicks(d.Edit4, QStringLiteral("[startnummer]"));
        QTest::keyClick(d.Edit4, Qt::Key_Return);
        // Handles events still waiting, so that a close or save set off by Enter would have
        // happened before the checks.
        VerwerkGebeurtenissen();
        QVERIFY(d.isVisible());
        QCOMPARE(o.kiezer.Gevraagd().size(), gevraagd);
        QCOMPARE(d.Edit4->text(), QStringLiteral("[startnummer]"));
    }

    void afgebrokenOpslaanSluitOokEnOpenenVanKortBestandMeldt() {
        Opstelling o;
        ExportSjabloonDialoog d(o.p, ExportMap(o), o.kiezer, {}, o.venster.get());
        d.show();
        // No file name stands for a cancelled save dialog. The editor closes all the same and the
        // typed template is not kept.
        o.kiezer.VolgendBestand(std::nullopt);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QVERIFY(QDir(ExportMap(o)).entryList(QDir::Files).isEmpty());

        QFile kort(ExportMap(o) + QStringLiteral("kort.zex"));
        QVERIFY(kort.open(QIODevice::WriteOnly));
        kort.write("11\r\ntxt\r\n");
        // Closing writes out the buffered bytes; the dialog opens the same file by name further
        // on.
        kort.close();
        d.show();
        o.kiezer.VolgendBestand(kort.fileName());
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        QCOMPARE(o.Getoond(),
                 std::vector<std::string>{"Het export bestand 'kort.zex' is onvolledig: "
                                          "het heeft minder dan 20 regels."});
        // The short file does hold an extension, "txt", on its second line. The field stays empty,
        // so a refused file does not fill the form halfway.
        QVERIFY(d.Edit16->text().isEmpty());
    }

    void exporterenVanuitHetBestandsmenu() {
        Opstelling o;
        ZetMeet(o);
        QVERIFY(SchrijfSjabloonBestand(LijstSjabloon(), Pad(ExportMap(o) + "lijst.zex")));
        // Written second but expected first in the list, which shows that the list goes by name
        // and not by order of creation.
        QVERIFY(SchrijfSjabloonBestand(LijstSjabloon(), Pad(ExportMap(o) + "ander.zex")));
        const QString doel = o.Bestand(QStringLiteral("uitslag.txt"));
        o.kiezer.VolgendBestand(doel);
        // The checks in the handler run only if the dialog appears. Without this flag the test
        // could skip them unnoticed.
        bool getoond = false;
        BijDialoog<ExportDialoog>([&](ExportDialoog* d) {
            getoond = true;
            QCOMPARE(d->objectName(), QStringLiteral("TFExport"));
            QCOMPARE(d->Label1->text(), QStringLiteral("Exporteren als:"));
            QCOMPARE(d->Memo1->toPlainText(),
                     QStringLiteral(
                         "U kunt de wedstrijdgegevens (o.a. namen en prestaties), exporteren "
                         "naar een bestand. \nKies hieronder een bestandstype van uw voorkeur uit "
                         "en druk op \"exporteren\". Indien u\nzelf wilt bepalen welke gegevens u "
                         "wilt exporteren, dan kunt u een eigen format \naanmaken, door op de knop "
                         "\"Nieuw...\" te drukken."));
            QCOMPARE(Items(d->CB_Export), QStringList({"ander.zex", "lijst.zex"}));
            QCOMPARE(d->Button2->text(), QStringLiteral("Email uitslagen"));
            // Nothing chosen yet: the message, and the dialog stays.
            QTest::mouseClick(d->B_Exporteren, Qt::LeftButton);
            QCOMPARE(o.Getoond(),
                     std::vector<std::string>{"Selecteer een bestand uit bovenstaan lijstje"});
            QVERIFY(d->isVisible());
            // Clears the expected message, so that the empty list checked after the export means
            // that the export itself reported nothing.
            o.Wis();
            d->CB_Export->setCurrentIndex(d->CB_Export->findText(QStringLiteral("lijst.zex")));
            QTest::mouseClick(d->B_Exporteren, Qt::LeftButton);
        });
        o.KlikHoofdMenu(QStringLiteral("Exporteren"));
        QVERIFY(getoond);
        QVERIFY(!o.venster->FExport->isVisible());
        QVERIFY(o.Getoond().empty());
        const BestandsDialoog& gevraagd = o.kiezer.Gevraagd().back();
        QCOMPARE(gevraagd.Doel, BestandsDialoog::Soort::Opslaan);
        // The results go to the folder for ordinary files, not to the one that holds the
        // templates.
        QCOMPARE(gevraagd.Map, o.venster->mappen().Bestanden);
        QCOMPARE(gevraagd.StandaardExtensie, QStringLiteral("txt"));
        QCOMPARE(gevraagd.FilterTeksten(), QStringList{QStringLiteral("Alle bestanden (*)")});
        // The placeholders are filled in: [naamcategorie] becomes the full category name, and
        // [startnummer];[achternaam] becomes "1;Bakker". The blank lines and CR LF endings are
        // part of the comparison.
        QCOMPARE(Inhoud(doel), QByteArray("Uitslagen\r\n== Jongens junioren D\r\n\r\n"
                                          "1;Bakker\r\n\r\n\r\neinde\r\n"));
    }

    void nieuwSjabloonKomtInDeLijst() {
        Opstelling o;
        ExportDialoog& d = *o.venster->FExport;
        d.show();
        QVERIFY(Items(d.CB_Export).isEmpty());
        o.kiezer.VolgendBestand(ExportMap(o) + QStringLiteral("nieuw.zex"));
        bool getoond = false;
        BijDialoog<ExportSjabloonDialoog>([&](ExportSjabloonDialoog* f) {
            getoond = true;
            f->Edit16->setText(QStringLiteral("html"));
            QTest::mouseClick(f->Button1, Qt::LeftButton);
        });
        // Returns after the handler has saved the template and closed the editor; the list must
        // then show the new file without the export dialog being opened again.
        QTest::mouseClick(d.B_Nieuw, Qt::LeftButton);
        QVERIFY(getoond);
        QCOMPARE(Items(d.CB_Export), QStringList{QStringLiteral("nieuw.zex")});
        // A template copied from Windows may carry its extension in capitals.
        QVERIFY(QFile::copy(ExportMap(o) + QStringLiteral("nieuw.zex"),
                            ExportMap(o) + QStringLiteral("OUD.ZEX")));
        // The dialog is already visible, so the list is filled again by calling this directly.
        d.FormShow();
        // The upper case extension is accepted, and the order ignores case too: by character code
        // "OUD.ZEX" would come before "nieuw.zex".
        QCOMPARE(Items(d.CB_Export),
                 (QStringList{QStringLiteral("nieuw.zex"), QStringLiteral("OUD.ZEX")}));
        d.hide();
    }

    void f1ToontDeHelpOverDeVelden() {
        Opstelling o;
        // The template editor that belongs to the export dialog of the main window, not a separate
        // one as in the tests above.
        ExportSjabloonDialoog& d = *o.venster->FExport->Form5;
        d.show();
        d.Edit4->setFocus();
        // The key goes to the input field that has the focus, and the help must open from there.
        QTest::keyClick(d.Edit4, Qt::Key_F1);
        QVERIFY(d.Help->isVisible());
        QVERIFY(d.TB_Help->toPlainText().contains(QStringLiteral("[prestatiemkptn]")));
        d.Help->hide();
        d.hide();
    }

    void mislukteExportMeldtEnLaatNietsAchter() {
        Opstelling o;
        ZetMeet(o);
        ExportDialoog& d = *o.venster->FExport;
        // A template that has gone since the list was filled.
        QVERIFY(SchrijfSjabloonBestand(LijstSjabloon(), Pad(ExportMap(o) + "weg.zex")));
        d.show();
        // Removed after the list was filled, so the combo still offers a name that no longer has a
        // file behind it.
        QFile::remove(ExportMap(o) + QStringLiteral("weg.zex"));
        d.CB_Export->setCurrentIndex(0);
        QVERIFY(!d.Exporteer(d.CB_Export->currentText()));
        QCOMPARE(o.Getoond(), std::vector<std::string>{"Het export bestand 'weg.zex' kan niet "
                                                       "gelezen worden: het bestand bestaat "
                                                       "niet."});
        // The template is read before a target is asked for, so the user does not choose a file
        // name for an export that cannot start.
        QVERIFY(o.kiezer.Gevraagd().empty());
        // A target that cannot be written.
        o.Wis();
        // The list is not filled again for this one; Exporteer takes the file name itself and does
        // not need the combo here.
        QVERIFY(SchrijfSjabloonBestand(LijstSjabloon(), Pad(ExportMap(o) + "lijst.zex")));
        // The folder "geen-map" is not there, so the target file cannot be created.
        const QString doel = o.ProgrammaMap() + QStringLiteral("geen-map/uit.txt");
        o.kiezer.VolgendBestand(doel);
        QVERIFY(!d.Exporteer(QStringLiteral("lijst.zex")));
        // Also guards the next line, which reads the first message: a failed comparison leaves the
        // test here.
        QCOMPARE(o.Getoond().size(), std::size_t{1});
        QVERIFY(o.Getoond()[0].starts_with("Het exporteren naar 'uit.txt' is mislukt: "));
        QVERIFY(!QFile::exists(doel));
        d.hide();
    }

    void geinstalleerdeVoorbeeldenInDeEigenExportMap() {
        // An installed program gives a new user its example templates; a
        // user who already has an export folder keeps it as it is.
        QTemporaryDir installatie;
        // Both temporary folders are removed with their contents at the end of the test, so
        // nothing is written to the user's real folders.
        QTemporaryDir gebruiker;
        const QString share = installatie.path() + QStringLiteral("/share/zul");
        QVERIFY(QDir().mkpath(share + QStringLiteral("/sysfiles")));
        QVERIFY(QDir().mkpath(share + QStringLiteral("/export")));
        QVERIFY(
            SchrijfSjabloonBestand(LijstSjabloon(), Pad(share + "/export/Uitslagen tekst.zex")));
        // Only the sysfiles folder of the installation is passed in; the check below shows that
        // the example folder is found beside it, as share/zul/export/.
        const auto m = ProgrammaMappen::Bepaal(QStringLiteral("/usr/bin"), false, gebruiker.path(),
                                               share + QStringLiteral("/sysfiles"));
        QCOMPARE(m.VoorbeeldExport, share + QStringLiteral("/export/"));
        m.MaakMappen();
        QVERIFY(QFile::exists(m.Export + QStringLiteral("Uitslagen tekst.zex")));
        // Takes the example away while the export folder itself remains. The second MaakMappen
        // must leave it gone, or a template the user deleted would come back.
        QFile::remove(m.Export + QStringLiteral("Uitslagen tekst.zex"));
        m.MaakMappen();
        QVERIFY(!QFile::exists(m.Export + QStringLiteral("Uitslagen tekst.zex")));
    }
};

// Supplies main(), with the application object that widgets need. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ExportTest)
#include "test_ui_export.moc"

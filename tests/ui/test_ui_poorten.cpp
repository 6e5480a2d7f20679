// The Qt side of the ports: message boxes with Dutch buttons and the file
// dialog, each driven as a user would.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/qtgebruiker.h"
#include "ui/gedeeld/toepassing.h"
#include "venstertest.h"

using namespace zul;
using zul::test::BijDialoog;

namespace {

// Checks the message boxes and the file dialog against real Qt dialogs, looking at what the user
// reads and at the value the caller gets back. Where a call blocks on a dialog, a handler given to
// BijDialoog beforehand reads the captions and presses the button; in recording mode no box is
// involved and the answers come from a queue. The helpers sort button captions, so the expected
// lists do not depend on the order in which Qt reports the buttons. The last test sets up the
// application itself and then reads the toolkit's own texts.
QStringList KnopTeksten(const QMessageBox* box) {
    QStringList r;
    for (const QAbstractButton* b : box->buttons()) {
        r << b->text();
    }
    r.sort();
    return r;
}

// A caption as the user reads it: without the mnemonic mark and the
// shortcut after the tab.
QString Leesbaar(QString tekst) {
    // A menu text such as "&Knippen", a tab and "Ctrl+X" comes out as "Knippen".
    tekst = tekst.section(QLatin1Char('\t'), 0, 0);
    return tekst.remove(QLatin1Char('&'));
}

// Unlike the version for message boxes, this one strips the mnemonic marks, because Qt puts them
// in the captions of its file dialog.
QStringList KnopTeksten(const QDialogButtonBox* knoppen) {
    QStringList r;
    for (const QAbstractButton* b : knoppen->buttons()) {
        r << Leesbaar(b->text());
    }
    r.sort();
    return r;
}

} // namespace

// Qt Test runs the slots in the order they are declared. The last one changes settings of the
// whole application, so a test placed after it would run under those settings.
class PoortenTest : public QObject {
    Q_OBJECT
  private slots:
    // The enums travel as int, a type that QTest columns accept without registration. The captions
    // are listed in sorted order, as KnopTeksten returns them.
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

    // Clicks the button with the given caption and checks which answer the caller receives. The
    // captions are compared raw, so a mnemonic mark in them would make the test fail.
    void berichtKnoppen() {
        QFETCH(int, knoppen);
        QFETCH(QStringList, teksten);
        QFETCH(QString, klik);
        QFETCH(int, antwoord);
        QtGebruiker gebruiker;
        QStringList gezien;
        QString tekst;
        BijDialoog<QMessageBox>([&](QMessageBox* box) {
            // Read before the click, since the click ends the box.
            gezien = KnopTeksten(box);
            tekst = box->text();
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == klik) {
                    QTest::mouseClick(b, Qt::LeftButton);
                }
            }
        });
        // `meld` has no answer to give, so the comma expression supplies Ok for that row. The
        // other rows return what `vraag` made of the click.
        const Antwoord a =
            static_cast<Knoppen>(knoppen) == Knoppen::Ok
                ? (gebruiker.meld(Soort::Informatie, "Categorieën"), Antwoord::Ok)
                : gebruiker.vraag(Soort::Bevestiging, "Categorieën", static_cast<Knoppen>(knoppen));
        QCOMPARE(gezien, teksten);
        // The ë shows that the text passes from a narrow string to Qt as UTF-8.
        QCOMPARE(tekst, QStringLiteral("Categorieën"));
        QCOMPARE(static_cast<int>(a), antwoord);
    }

    // In recording mode the calls return by themselves: texts are noted and answers are taken from
    // the queue, so no BijDialoog handler is needed.
    void opnameModus() {
        QtGebruiker gebruiker;
        gebruiker.ZetOpnameModus(true);
        // One answer is queued for three questions. The first takes it; the other two are the
        // unprepared ones.
        gebruiker.VolgendAntwoord(Antwoord::Ja);
        gebruiker.meld(Soort::Fout, "fout");
        QCOMPARE(gebruiker.vraag(Soort::Bevestiging, "vraag 1", Knoppen::JaNee), Antwoord::Ja);
        // Unprepared questions get the safest answer and are counted.
        QCOMPARE(gebruiker.vraag(Soort::Bevestiging, "vraag 2", Knoppen::JaNeeAnnuleer),
                 Antwoord::Annuleer);
        // This question has no Annuleer button, so the fallback is Nee.
        QCOMPARE(gebruiker.vraag(Soort::Bevestiging, "vraag 3", Knoppen::JaNee), Antwoord::Nee);
        QCOMPARE(gebruiker.OnverwachteVragen(), 2);
        // Messages and questions end up in one list, in the order in which they came.
        QCOMPARE(gebruiker.GetoondeTeksten(),
                 (std::vector<std::string>{"fout", "vraag 1", "vraag 2", "vraag 3"}));
    }

    // Runs the chooser twice on the same settings, once accepting an existing file and once
    // cancelling.
    void bestandsDialoog() {
        QTemporaryDir map;
        // Qt's open dialog accepts only a file that exists, so an empty one is made first.
        QFile bestaand(map.filePath(QStringLiteral("wedstrijd.zul")));
        QVERIFY(bestaand.open(QIODevice::WriteOnly));
        bestaand.close();
        BestandsDialoog d;
        d.Doel = BestandsDialoog::Soort::Openen;
        d.Map = map.path() + QLatin1Char('/');
        // The patterns are separated by semicolons here, while Qt's name filters want spaces:
        // "*.zim;*.zii" has to become "Zul import (*.zim *.zii)".
        d.Filters = {{QStringLiteral("ZUL"), QStringLiteral("*.zul")},
                     {QStringLiteral("Zul import"), QStringLiteral("*.zim;*.zii")}};
        d.StandaardExtensie = QStringLiteral("zul");
        QStringList filters;
        QString gezienMap;
        BijDialoog<QFileDialog>([&](QFileDialog* fd) {
            filters = fd->nameFilters();
            gezienMap = fd->directory().absolutePath();
            fd->selectFile(QStringLiteral("wedstrijd.zul"));
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(fd, "accept");
        });
        QtBestandsKiezer kiezer;
        const auto gekozen = kiezer.Kies(d, nullptr);
        QCOMPARE(filters, (QStringList{"ZUL (*.zul)", "Zul import (*.zim *.zii)"}));
        // The folder was given with a slash at the end; both sides are absolute paths without it.
        QCOMPARE(gezienMap, QDir(map.path()).absolutePath());
        QVERIFY(gekozen.has_value());
        QCOMPARE(QFileInfo(*gekozen).fileName(), QStringLiteral("wedstrijd.zul"));

        BijDialoog<QFileDialog>([](QFileDialog* fd) { fd->reject(); });
        // Cancelling gives an empty optional, not an empty path.
        QVERIFY(!kiezer.Kies(d, nullptr).has_value());
    }

    // The toolkit's own texts are Dutch like the program's: the file
    // dialog, its overwrite question and the edit fields' context menu.
    void qtSpreektNederlands() {
        // The file dialogs keep their state in settings of their own; not the
        // user's.
        QStandardPaths::setTestModeEnabled(true);
        // Has to come before the dialogs and the edit field below are made, because they take
        // their translated texts from the application.
        RichtToepassingIn(*qApp);
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("ZUL"));
        QTemporaryDir map;
        QFile bestaand(map.filePath(QStringLiteral("wedstrijd.zul")));
        QVERIFY(bestaand.open(QIODevice::WriteOnly));
        // Gives the size column a text of some length to fit, which an empty file would not.
        bestaand.write(QByteArray(70000, 'x'));
        bestaand.close();
        BestandsDialoog d;
        d.Doel = BestandsDialoog::Soort::Opslaan;
        d.Map = map.path() + QLatin1Char('/');
        d.Filters = {{QStringLiteral("ZUL"), QStringLiteral("*.zul")}};
        d.VraagOverschrijven = true;
        {
            // Qt's file dialog keeps its column widths from the last one
            // shown; that one had narrow columns.
            QFileDialog vorige;
            // The child widgets looked up below exist only in Qt's own dialog, not in the native
            // one.
            vorige.setOption(QFileDialog::DontUseNativeDialog);
            auto* kolommen = vorige.findChild<QTreeView*>(QStringLiteral("treeView"))->header();
            for (int i = 0; i < kolommen->count(); ++i) {
                kolommen->resizeSection(i, 24);
            }
        }
        // The dialog is made but not run, so show() returns and the test can inspect its parts at
        // leisure.
        const auto fd = MaakBestandsDialoog(d, nullptr);
        fd->show();
        // The names on the left are the object names Qt gives to the parts of its dialog. If one
        // is not found, the test fails with that name.
        const struct {
            const char* naam;
            const char* tekst;
        } labels[] = {{"lookInLabel", "Zoeken in:"},
                      {"fileNameLabel", "Bestandsnaam:"},
                      {"fileTypeLabel", "Bestanden van type:"}};
        for (const auto& l : labels) {
            const auto* label = fd->findChild<QLabel*>(QString::fromLatin1(l.naam));
            QVERIFY2(label != nullptr, l.naam);
            QCOMPARE(Leesbaar(label->text()), QString::fromUtf8(l.tekst));
        }
        QCOMPARE(KnopTeksten(fd->findChild<QDialogButtonBox*>()),
                 (QStringList{"Annuleren", "Opslaan"}));
        auto* lijst = fd->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(lijst != nullptr);
        // Qt reads the folder in the background, so the count is polled until the one file has
        // appeared.
        QTRY_COMPARE(lijst->model()->rowCount(lijst->rootIndex()), 1);
        QHeaderView* kop = lijst->header();
        const QAbstractItemView* inhoud = lijst; // the tree view hides the width of its contents
        QStringList titels;
        for (int i = 0; i < kop->count(); ++i) {
            titels << lijst->model()->headerData(i, Qt::Horizontal).toString();
        }
        QCOMPARE(titels, (QStringList{"Naam", "Grootte", "Type", "Datum gewijzigd"}));
        // No column cuts its title or the file's size, type or date.
        for (int i = 0; i < kop->count(); ++i) {
            // The title and the contents are measured separately and the column must fit both.
            // Polled, because the widths may still change after the first layout.
            QTRY_VERIFY2(kop->sectionSize(i) >= kop->sectionSizeHint(i) &&
                             kop->sectionSize(i) >= inhoud->sizeHintForColumn(i),
                         qPrintable(titels.at(i)));
        }
        // Nor are the places on the left cut ("Computer").
        auto* zijbalk = fd->findChild<QListView*>(QStringLiteral("sidebar"));
        QVERIFY(zijbalk != nullptr);
        QTRY_VERIFY(zijbalk->viewport()->width() >= zijbalk->sizeHintForColumn(0));

        QString vraag;
        QStringList antwoorden;
        // Notes the overwrite question and its buttons, then dismisses it, so the existing file is
        // not chosen.
        BijDialoog<QMessageBox>([&](QMessageBox* box) {
            vraag = box->text();
            for (const QAbstractButton* b : box->buttons()) {
                antwoorden << Leesbaar(b->text());
            }
            box->reject();
        });
        fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("wedstrijd.zul"));
        // Blocks while the question is open, so `vraag` and `antwoorden` are filled when it
        // returns. The dialog itself stays open after the refusal and is closed separately below.
        QMetaObject::invokeMethod(fd.get(), "accept");
        QVERIFY2(vraag.startsWith(QStringLiteral("wedstrijd.zul bestaat al")), qPrintable(vraag));
        antwoorden.sort();
        QCOMPARE(antwoorden, (QStringList{"Ja", "Nee"}));
        fd->reject();

        QLineEdit veld;
        // Qt hands the menu over to the caller, so the pointer has to delete it.
        const std::unique_ptr<QMenu> menu(veld.createStandardContextMenu());
        QStringList items;
        for (const QAction* a : menu->actions()) {
            // Separators have no caption and would put empty texts in the list.
            if (!a->isSeparator()) {
                items << Leesbaar(a->text());
            }
        }
        QCOMPARE(items, (QStringList{"Ongedaan maken", "Opnieuw", "Knippen", "Kopiëren", "Plakken",
                                     "Verwijderen", "Alles selecteren"}));
    }
};

// Supplies the application object that `qApp` refers to above.
QTEST_MAIN(PoortenTest)
#include "test_ui_poorten.moc"

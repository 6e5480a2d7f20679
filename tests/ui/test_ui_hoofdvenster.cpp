// The frame of the main window: the step menu with its refusals, the page
// actions, pending page edits, the countdown, hints, keys and help.
#include <QAction>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>

#include "model/chronoloog.h"
#include "model/programma.h"
#include "ui/gedeeld/helpvenster.h"
#include "ui/paginas/categorieenpagina.h"
#include "ui/paginas/deelnemerspagina.h"
#include "ui/paginas/onderdelenpagina.h"
#include "ui/paginas/uitslagenpagina.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// The six steps of an open meet in menu order. The test at start compares the whole list, so the
// order counts as well as the spelling. In a competition "Ploegen" takes index 3, where
// "Deelnemers" stands here.
const QStringList kOpenMenu{"Wedstrijd",  "Categorieën",      "Onderdelen",
                            "Deelnemers", "Serie-indelingen", "Prestaties"};

// A meet as the refusal needs it.
enum class Meet {
    // The meet stays as Opstelling sets it up.
    Leeg,
    DatumKort,             // first day 1-1-2024
    DatumZonderOnderdelen, // a proper date, categories without events
    CompetitieZonderCategorie,
    // The two cases with a team missing differ only in which category lacks it, because the
    // program words its refusal differently for the first category than for a later one.
    CompetitieEersteZonderPloeg,
    CompetitieLatereZonderPloeg,
    MetOnderdelenZonderDeelnemers,
    GeenCompetitieMaarPloegen, // an unknown meet type that still lists "Ploegen"
};

// Writes the state straight into the model, past the pages and their checks, so that a meet can be
// made that typing might not produce. It relies on a fresh Opstelling: fields that a case doesn't
// name keep their starting values.
void Maak(Opstelling& o, Meet meet) {
    TWedstrijd& w = *o.p.Wedstrijd;
    switch (meet) {
    case Meet::Leeg: break;
    case Meet::DatumKort: w.Datum = "1-1-2024"; break;
    case Meet::DatumZonderOnderdelen:
        w.Datum = "01-06-2024";
        // The false leaves the category without events. The date above is in order, so the missing
        // events are what the step has to refuse on.
        o.VoegCategorieToe(kJongensD, false);
        break;
    case Meet::CompetitieZonderCategorie:
        w.Datum = "01-06-2024";
        w.WedstrijdType = 1;
        w.CompetitieKeuze = 7;
        break;
    case Meet::CompetitieEersteZonderPloeg:
    case Meet::CompetitieLatereZonderPloeg: {
        w.Datum = "01-06-2024";
        w.WedstrijdType = 1;
        w.CompetitieKeuze = 7;
        // Both categories come with events, and the line after them empties the teams of just one:
        // a, at index 0, in the first case, b, at index 1, in the later case. In the later case a
        // check that looks only at the first category would find nothing wrong.
        TCategorie& a = o.VoegCategorieToe(kJongensD, true);
        TCategorie& b = o.VoegCategorieToe(kMeisjesD, true);
        (meet == Meet::CompetitieEersteZonderPloeg ? a : b).Ploegen.clear();
        break;
    }
    case Meet::MetOnderdelenZonderDeelnemers:
        w.Datum = "01-06-2024";
        o.VoegCategorieToe(kJongensD, true);
        break;
    case Meet::GeenCompetitieMaarPloegen: w.WedstrijdType = 3; break;
    }
    // The model was changed behind the window's back, so the step menu is built again here. The
    // items depend on the meet type: a test that clicks "Ploegen" needs that item to be in the
    // list.
    o.venster->CreateStartSubMenu(QString());
}

} // namespace

// Each test that needs the window makes its own Opstelling, so no test depends on the order in
// which they run. Through it a test reaches the model (p), the window (venster), the queued
// answers to questions (gebruiker) and the queued file names (kiezer). An answer or a file name
// has to be queued before the action that asks for it.
class HoofdvensterTest : public QObject {
    Q_OBJECT
  private slots:
    // Checks the window as it stands before the user has done anything, so nothing may be clicked
    // or typed before these lines.
    void start() {
        Opstelling o;
        HoofdVenster& v = *o.venster;
        QCOMPARE(v.windowTitle(), QStringLiteral("ORVA ZUL"));
        QCOMPARE(v.L_MenuItem->text(), QStringLiteral("Invoeren wedstrijdgegevens"));
        QCOMPARE(v.PageControl1->currentWidget(), static_cast<QWidget*>(v.TS_WedstrijdGegevens));
        QCOMPARE(o.StapItems(), kOpenMenu);
        // The first page is shown but its step isn't marked yet. The mark comes with a click on
        // the step, as the end of stappenDieMogen shows for "Wedstrijd".
        QVERIFY(o.GemarkeerdeStappen().isEmpty());
        QCOMPARE(v.L_MinutenBackup->text(), QStringLiteral("10"));
        QCOMPARE(v.L_SecondesBackup->text(), QStringLiteral("0"));
        QCOMPARE(v.Label43->text(), QStringLiteral("ZUL-versie: 1.61c"));
        QVERIFY(v.Timer1->isActive());
        // isHidden looks at the widget's own state only, so the outcome doesn't depend on whether
        // the widgets around it are shown.
        QVERIFY(!v.SpeedButton3->isHidden());
        QVERIFY(QApplication::focusWidget() == v.TS_WedstrijdGegevens->E_NaamWedstrijd);
        // The first page has nothing to rank, seed, qualify or store through these actions, so all
        // five must be off. The object name in the message tells which one failed.
        for (QAction* a :
             {v.A_PlaatsBepaling, v.A_AutoSerie, v.A_Kwalificatie, v.A_Opslaan, v.A_OpslaanSerie}) {
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        }
        QCOMPARE(v.A_Kwalificatie->shortcut(), QKeySequence(Qt::Key_F7));
        QCOMPARE(v.Openen->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(o.p.SpecialePrestaties, (std::vector<std::string>{"DNF", "DNS", "A", "DQ"}));
        QVERIFY(o.Getoond().empty());
    }

    // Each row names a meet for Maak, the step to click and the full text expected. The test
    // function below runs once per row, with a new window each time.
    void weigeringen_data() {
        // The Meet value travels as an int, a type the test tables know already, and weigeringen
        // casts it back. Column names and types must match the QFETCH lines there, or the fetch
        // fails at run time.
        QTest::addColumn<int>("meet");
        QTest::addColumn<QString>("stap");
        QTest::addColumn<QString>("melding");
        // The texts hold letters outside ASCII, such as the ë in "Categorieën", so they are read
        // as UTF-8. Read as Latin-1 they would match neither the menu item nor the message.
        auto rij = [](const char* naam, Meet m, const char* stap, const char* melding) {
            QTest::newRow(naam) << static_cast<int>(m) << QString::fromUtf8(stap)
                                << QString::fromUtf8(melding);
        };
        rij("onderdelen zonder categorie", Meet::Leeg, "Onderdelen",
            "Eerst moeten er categorieën worden toegevoegd, voordat er onderdelen geselecteerd "
            "kunnen worden");
        rij("deelnemers met datum 1-1-2024", Meet::DatumKort, "Deelnemers",
            "Voordat er deelnemers ingevoerd kunnen worden, moet eerst de wedstrijddatum correct "
            "worden ingevoerd.");
        rij("deelnemers zonder onderdelen", Meet::DatumZonderOnderdelen, "Deelnemers",
            "Eerst moeten er onderdelen worden toegevoegd, voordat er atleten ingevoerd kunnen "
            "worden");
        // A competition without categories gets the same message as the open meet above that has a
        // category without events. The missing events are reported before the missing teams.
        rij("competitie zonder categorieen", Meet::CompetitieZonderCategorie, "Deelnemers",
            "Eerst moeten er onderdelen worden toegevoegd, voordat er atleten ingevoerd kunnen "
            "worden");
        rij("eerste categorie zonder ploeg", Meet::CompetitieEersteZonderPloeg, "Deelnemers",
            "Om deelnemers in te voeren bij een competitiewedstrijd moeten er eerst voor iedere "
            "categorie de deelnemende ploegen aangemaakt worden. Ga hiervoor naar `ploegen` in het "
            "menu.");
        rij("latere categorie zonder ploeg", Meet::CompetitieLatereZonderPloeg, "Deelnemers",
            "U heeft niet bij iedere categorie ploegen ingevoerd. Ga naar `ploegen` om bij iedere "
            "categorie de ploegen in te voeren of verwijder de categorieen die niet aan de "
            "wedstrijd deelnemen.");
        // This row and the next use the same meet. Only the clicked step differs, and with it the
        // message.
        rij("series zonder deelnemers", Meet::MetOnderdelenZonderDeelnemers, "Serie-indelingen",
            "Eerst moeten er deelnemers worden ingevoerd, voordat er serie-indelingen aangemaakt "
            "kunnen worden");
        rij("prestaties zonder deelnemers", Meet::MetOnderdelenZonderDeelnemers, "Prestaties",
            "Eerst moeten er deelnemers worden ingevoerd, voordat er prestaties ingevoerd kunnen "
            "worden");
        rij("ploegen buiten een competitie", Meet::GeenCompetitieMaarPloegen, "Ploegen",
            "Deze optie is alleen toegankelijk bij competitiewedstrijden");
    }

    void weigeringen() {
        QFETCH(int, meet);
        QFETCH(QString, stap);
        QFETCH(QString, melding);
        Opstelling o;
        Maak(o, static_cast<Meet>(meet));
        // Start from another page, so that a refusal visibly stays put.
        o.KlikStap(QStringLiteral("Categorieën"));
        // Clears the messages noted so far, so that the list compared below holds only what the
        // refused step shows. The comparison is with the whole list, so a second message would
        // fail the test too.
        o.Wis();
        o.KlikStap(stap);
        QCOMPARE(o.Getoond(), std::vector<std::string>{melding.toStdString()});
        // Taking the front is possible here because the comparison above leaves the test when the
        // list is empty.
        QCOMPARE(o.gebruiker.Getoond().front().soort, Soort::Informatie);
        HoofdVenster& v = *o.venster;
        // The menu marks the step of the page shown, and the keyboard is
        // there too, not on the refused step.
        const QString getoond = static_cast<Meet>(meet) == Meet::DatumKort
                                    ? QStringLiteral("Wedstrijd")
                                    : QStringLiteral("Categorieën");
        // Mark and keyboard position are checked apart, since a Qt list keeps its selected items
        // and its current item separately and one can move without the other.
        QCOMPARE(o.GemarkeerdeStappen(), QStringList{getoond});
        QCOMPARE(o.HuidigeStap(), getoond);
        if (static_cast<Meet>(meet) == Meet::DatumKort) {
            // The date message takes the user to the date.
            QCOMPARE(v.PageControl1->currentWidget(),
                     static_cast<QWidget*>(v.TS_WedstrijdGegevens));
            QCOMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(v.TS_WedstrijdGegevens->E_WedstrijdDatum));
        } else {
            QCOMPARE(v.PageControl1->currentWidget(), static_cast<QWidget*>(v.TS_Categorie));
        }
    }

    // The counterpart of weigeringen: with a date, a category, events and participants in place,
    // every step clicked here must open. The record of messages is never cleared on the way, so
    // the one check at the end covers all the clicks.
    void stappenDieMogen() {
        Opstelling o;
        HoofdVenster& v = *o.venster;
        o.p.Wedstrijd->Datum = "01-06-2024";
        o.VoegCategorieToe(kJongensD, true, true);
        o.KlikStap(QStringLiteral("Onderdelen"));
        QCOMPARE(v.PageControl1->currentWidget(), static_cast<QWidget*>(v.TS_Onderdelen));
        QCOMPARE(v.L_MenuItem->text(), QStringLiteral("Invoeren wedstrijd onderdelen"));
        QCOMPARE(o.GemarkeerdeStappen(), QStringList{QStringLiteral("Onderdelen")});
        QCOMPARE(o.HuidigeStap(), QStringLiteral("Onderdelen"));
        // The events page takes the catalogue of the meet's location.
        QCOMPARE(o.p.OnderdelenCatalogus.front()->Onderdeel(0)->Naam.str(),
                 std::string(kOutdoorOnderdeel));
        // Only the location changes, and the first event in the catalogue must go from the outdoor
        // one to the indoor one. The events page is already on show, so this also proves that
        // clicking its step again renews the catalogue.
        o.p.Wedstrijd->Locatie = 0;
        o.KlikStap(QStringLiteral("Onderdelen"));
        QCOMPARE(o.p.OnderdelenCatalogus.front()->Onderdeel(0)->Naam.str(),
                 std::string(kIndoorOnderdeel));
        o.KlikStap(QStringLiteral("Deelnemers"));
        QCOMPARE(v.PageControl1->currentWidget(), static_cast<QWidget*>(v.TS_InvoerenDeelnemers));
        QCOMPARE(v.L_MenuItem->text(), QStringLiteral("Invoeren deelnemers"));
        // The test folder has no member list.
        QCOMPARE(v.TS_InvoerenDeelnemers->L_LicentielijstGeladen->text(),
                 QStringLiteral("Licentielijst *niet* geladen"));
        o.KlikStap(QStringLiteral("Serie-indelingen"));
        QCOMPARE(v.L_MenuItem->text(), QStringLiteral("Aanmaken serie-indelingen"));
        o.KlikStap(QStringLiteral("Prestaties"));
        QCOMPARE(v.PageControl1->currentWidget(), static_cast<QWidget*>(v.TS_Uitslagen));
        QCOMPARE(v.L_MenuItem->text(), QStringLiteral("Invoeren prestaties"));
        o.KlikStap(QStringLiteral("Wedstrijd"));
        QCOMPARE(v.L_MenuItem->text(), QStringLiteral("Invoeren wedstrijdgegevens"));
        QCOMPARE(o.GemarkeerdeStappen(), QStringList{QStringLiteral("Wedstrijd")});
        QVERIFY(o.Getoond().empty());
    }

    void schemaMenu() {
        Opstelling o;
        HoofdVenster& v = *o.venster;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        // Gives the events the times 10.00 to 17.00: for i = 2 the text is "1" + "2" + ".00", so
        // 12.00. The schedule therefore has the same order as the events, and an index in one is
        // an index in the other.
        for (int i = 0; i < 8; ++i) {
            auto e = std::make_unique<TOnderdeel>("Onderdeel " + std::to_string(i));
            e->Tijdstippen = {Tekst<10>("1" + std::to_string(i) + ".00")};
            c.VoegOnderdeelToe(std::move(e));
        }
        c.Onderdeel(0)->Naam = "Verspringen";
        BouwChronoloog(o.p);
        // Entry 1, the event of 11.00, now counts as having performances, which is what lets the
        // menu pass over it.
        o.p.Chronoloog[1].ZonderPrestaties = 0;
        o.p.HuidigeCategorie = 0;
        o.p.HuidigOnderdeel = 0;
        v.SetStartMenu();
        const QStringList items = o.StapItems();
        // One line to go back, one to print and six for results make eight. The results lines are
        // for entries 0, 2, 3, 4, 5 and 6; entry 1 is skipped and entry 7 no longer fits.
        QCOMPARE(items.size(), 8);
        QCOMPARE(items.at(0), QStringLiteral("Wedstrijd"));
        QCOMPARE(items.at(1), QStringLiteral("Afdrukken Verspringen Jongens junioren D"));
        QCOMPARE(items.at(2), QStringLiteral("Prest: Verspringen Jongens junioren D"));
        // The schedule entry that has performances is skipped; six at most.
        QCOMPARE(items.at(3), QStringLiteral("Prest: Onderdeel 2 Jongens junioren D"));
        QCOMPARE(items.at(7), QStringLiteral("Prest: Onderdeel 6 Jongens junioren D"));
        // The current event was 0 and the clicked line stands at position 3 in the menu. Ending at
        // event 2 shows that the line carries its own event and that its position isn't used as
        // the index.
        o.KlikStap(items.at(3));
        QCOMPARE(v.PageControl1->currentWidget(), static_cast<QWidget*>(v.TS_Uitslagen));
        QCOMPARE(o.p.HuidigOnderdeel, 2);
        QVERIFY(o.Getoond().empty());
    }

    // With no members loaded the date is left out of the text, even though one is given. With
    // members, only the date is kept from a longer text. The function needs no window.
    void ledenlijstTekst() {
        QCOMPARE(LedenlijstTekst(0, "01-01-2025"), QStringLiteral("Licentielijst *niet* geladen"));
        QCOMPARE(LedenlijstTekst(3, "01-01-2025 extra"),
                 QStringLiteral("Licentielijst 01-01-2025 geladen"));
    }

    void ploegenInCompetitie() {
        Opstelling o;
        o.p.Wedstrijd->WedstrijdType = 1;
        o.p.Wedstrijd->CompetitieKeuze = 6;
        // The meet type was set in the model directly, so the menu has to be built again before
        // "Ploegen" can be found. No category has been added, and the step still opens without a
        // message.
        o.venster->CreateStartSubMenu(QString());
        QCOMPARE(o.StapItems().at(3), QStringLiteral("Ploegen"));
        o.KlikStap(QStringLiteral("Ploegen"));
        QCOMPARE(o.venster->L_MenuItem->text(), QStringLiteral("Invoeren competitieploegen"));
        QVERIFY(o.Getoond().empty());
    }

    void klikNaastDeItems() {
        Opstelling o;
        // State 3 stands for unsaved participant edits, the same state that makes
        // openstaandeWijzigingen ask its question. If a click here were taken for a step, the
        // question would show up in the record.
        o.p.PaginaWijziging = 3;
        QListWidget* lv = o.venster->LV_ContextMenu;
        lv->clearSelection();
        // The click lands 20 pixels below the last item, still inside the list but on no item.
        const QRect laatste = lv->visualItemRect(lv->item(lv->count() - 1));
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {},
                          QPoint(laatste.center().x(), laatste.bottom() + 20));
        VerwerkGebeurtenissen();
        // No item selected: nothing happens, not even the question.
        QVERIFY(o.Getoond().empty());
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{3});
        // A ctrl-click on the selected item clears the selection and is still
        // a click on an item; it must not ask either, in neither menu.
        for (QListWidget* menu : {o.venster->LV_ContextMenu, o.venster->LV_HoofdMenu}) {
            QListWidgetItem* item = menu->item(1);
            // Making the item current also selects it, so the ctrl-click that follows takes the
            // selection away. The check on selectedItems confirms that this really happened before
            // the silence of the program is taken as proof.
            menu->setCurrentItem(item);
            QTest::mouseClick(menu->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              menu->visualItemRect(item).center());
            VerwerkGebeurtenissen();
            QVERIFY(menu->selectedItems().isEmpty());
            QVERIFY2(o.Getoond().empty(), qPrintable(menu->objectName()));
        }
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{3});
        // Leaves no edit pending when the window is taken down at the end of the test.
        o.p.PaginaWijziging = 0;
    }

    void openstaandeWijzigingen_data() {
        QTest::addColumn<int>("staat");
        QTest::addRow("deelnemer") << 3;
        QTest::addRow("prestaties") << 4;
        QTest::addRow("serie-indeling") << 6;
    }

    void openstaandeWijzigingen() {
        QFETCH(int, staat);
        Opstelling o;
        o.p.PaginaWijziging = static_cast<std::uint8_t>(staat);
        // The answer is queued first, because the click on the step brings up the question at
        // once. With Nee the edits are dropped and the step still goes through, as the page title
        // below shows.
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        o.KlikStap(QStringLiteral("Categorieën"));
        QCOMPARE(o.Getoond(),
                 std::vector<std::string>{"De gegevens zijn gewijzigd, wilt u deze opslaan?"});
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{0});
        // Dropping the edits still counts as a change, so closing asks.
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        QCOMPARE(o.venster->L_MenuItem->text(), QStringLiteral("Invoeren wedstrijd categorieën"));
        o.Wis();
        // Cancelling must keep the window open, which close() reports by returning false. The
        // record was cleared just before, so the question about the file has to be the only one.
        o.gebruiker.VolgendAntwoord(Antwoord::Annuleer);
        QVERIFY(!o.venster->close());
        QCOMPARE(o.Getoond(), std::vector<std::string>{"Het bestand is niet opgeslagen, wilt u "
                                                       "het bestand eerst opslaan voordat u "
                                                       "afsluit?"});
    }

    void aftelling() {
        Opstelling o;
        HoofdVenster& v = *o.venster;
        // Calls the timer's handler by hand, so that the test doesn't wait for real seconds. One
        // call is one second: 10:00 becomes 9:59 and the next call gives 9:58.
        v.Timer1Timer();
        QCOMPARE(v.L_MinutenBackup->text(), QStringLiteral("9"));
        QCOMPARE(v.L_SecondesBackup->text(), QStringLiteral("59"));
        v.Timer1Timer();
        QCOMPARE(v.L_SecondesBackup->text(), QStringLiteral("58"));
        // At 0:00 the meet is saved, here through save as, and the
        // countdown starts again.
        v.AutosaveMinuten = 0;
        // With both counters at zero the next tick saves instead of counting down. The file name
        // must be queued before that tick, because this meet has no file yet.
        v.AutosaveSeconden = 0;
        o.kiezer.VolgendBestand(o.Bestand(QStringLiteral("auto.zul")));
        v.Timer1Timer();
        QVERIFY(QFile::exists(o.Bestand(QStringLiteral("auto.zul"))));
        // The automatic save leaves a .bak beside the file itself.
        QVERIFY(QFile::exists(o.Bestand(QStringLiteral("auto.zul.bak"))));
        QCOMPARE(v.L_MinutenBackup->text(), QStringLiteral("10"));
        QCOMPARE(v.L_SecondesBackup->text(), QStringLiteral("0"));
        // The timer must still run after the save, or there would be no next one.
        QVERIFY(v.Timer1->isActive());
    }

    void hintsEnEnter() {
        Opstelling o;
        HoofdVenster& v = *o.venster;
        auto* naam = v.TS_WedstrijdGegevens->E_NaamWedstrijd;
        auto* datum = v.TS_WedstrijdGegevens->E_WedstrijdDatum;
        // The name gets the focus first so that going to the date is a real change. A widget that
        // already has the focus gets no focus event, and its hint wouldn't be shown.
        naam->setFocus();
        datum->setFocus();
        VerwerkGebeurtenissen();
        QCOMPARE(v.M_Help->toPlainText(),
                 QStringLiteral("Voer de datum van de eerste wedstrijddag in als: dd-mm-jjjj, bv "
                                "16-06-2002"));
        // A spin edit shows its own hint, also when its text part takes the
        // focus.
        auto* lanen = v.TS_WedstrijdGegevens->SE_AantalSprintLanen;
        // The text part of a spin box is a line edit of its own lying inside it, and a user's
        // click lands there, not on the spin box.
        QTest::mouseClick(lanen->findChild<QLineEdit*>(), Qt::LeftButton);
        VerwerkGebeurtenissen();
        QCOMPARE(v.M_Help->toPlainText(),
                 QStringLiteral("Vul het aantal sprintlanen (t/m 110m horden) in dat beschikbaar "
                                "is."));
        // The mouse over a control shows that control's hint.
        QEnterEvent binnen(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        // The event is made by hand, so the result doesn't depend on where the real mouse is.
        // sendEvent delivers it before returning, which is why it can live on the stack.
        QApplication::sendEvent(v.TS_WedstrijdGegevens->RB_Wedstrijd_Wind_Ja, &binnen);
        QCOMPARE(v.M_Help->toPlainText(),
                 QStringLiteral("Geef aan of er windmeting aanwezig is. Dit kan per onderdeel nog "
                                "gewijzigd worden."));
        // Of a hint in two parts only the part after the bar goes to the help panel; "kort" must
        // not appear.
        v.DisplayHint(QStringLiteral("kort|de lange uitleg"));
        QCOMPARE(v.M_Help->toPlainText(), QStringLiteral("de lange uitleg"));
        // Enter moves on to the next control and types nothing.
        naam->setFocus();
        naam->setText(QStringLiteral("Clubkampioenschappen"));
        // Besides moving the focus, leaving the field with Enter has to bring the name into the
        // model, which the last check looks at.
        QTest::keyClick(naam, Qt::Key_Return);
        VerwerkGebeurtenissen();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(datum));
        QCOMPARE(naam->text(), QStringLiteral("Clubkampioenschappen"));
        QCOMPARE(o.p.Wedstrijd->Naam.str(), std::string("Clubkampioenschappen"));
    }

    void help() {
        Opstelling o;
        HoofdVenster& v = *o.venster;
        // F1 goes to the control with the focus, and the help page follows from the page that
        // control is on. The same press on the categories page further down must bring another
        // page into the same help window.
        QTest::keyClick(v.TS_WedstrijdGegevens->E_NaamWedstrijd, Qt::Key_F1);
        QVERIFY(v.HelpVenster->isVisible());
        QCOMPARE(v.HelpVenster->HuidigePagina(), QStringLiteral("wedstrijdgegevens.html"));
        QVERIFY(v.HelpVenster->TB_Help->toPlainText().contains(QStringLiteral("Wedstrijd")));
        o.KlikStap(QStringLiteral("Categorieën"));
        v.TS_Categorie->CLB_BestaandeCategorieen->setFocus();
        QTest::keyClick(v.TS_Categorie->CLB_BestaandeCategorieen, Qt::Key_F1);
        QCOMPARE(v.HelpVenster->HuidigePagina(), QStringLiteral("categorieen.html"));
        // The button ignores the page on show and opens the index.
        QTest::mouseClick(v.SpeedButton2, Qt::LeftButton);
        QCOMPARE(v.HelpVenster->HuidigePagina(), QStringLiteral("index.html"));
        // Every context has a page of its own that is shipped.
        for (int context : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
            const QString pagina = HelpPagina(context);
            // Folder and page name are joined without a separator, so the help folder's path has
            // to end in one.
            QVERIFY2(QFile::exists(v.mappen().Help + pagina), qPrintable(pagina));
        }
    }
};

// Makes the main function with its application object and runs the slots of the class. The moc
// include after it is needed because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(HoofdvensterTest)
#include "test_ui_hoofdvenster.moc"

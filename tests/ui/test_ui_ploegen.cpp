// The competition teams: the teams page with its dialogs, the club team
// members dialog and the competition check.
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "model/competitiebeheer.h"
#include "model/deelnemerbeheer.h"
#include "model/programma.h"
#include "ui/dialogen/beginpuntendialoog.h"
#include "ui/dialogen/competitiecontroledialoog.h"
#include "ui/dialogen/competitiedeelnemersdialoog.h"
#include "ui/dialogen/lootvolgordedialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/paginas/ploegenpagina.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Drives the competition-team screens of a real window with simulated clicks and keys, and checks
// both the widgets and the model behind them. A test builds an Opstelling, fills its meet through
// Competitie and then opens the page or dialog it needs. A modal dialog blocks the call that opens
// it, so its handler is handed to BijDialoog beforehand and plays the user while that call waits.
// Answers to questions are likewise queued with VolgendAntwoord before the action. The texts shown
// are read back with Getoond afterwards, and Wis clears them between steps.
constexpr const char* kJongens = "Jongens Junioren D";
constexpr const char* kMeisjes = "Meisjes Junioren D";

// A competition meet with two categories; the boys have the teams given,
// each with `leden` members numbered from 100 per team, entered in 60m.
TCategorie& Competitie(Opstelling& o, int keuze, const QStringList& ploegen, int leden = 0) {
    TWedstrijd& w = *o.p.Wedstrijd;
    w.Datum = "01-06-2024";
    w.WedstrijdType = 1;
    // The choice decides which fields the page offers: with 2 it shows the draw fields, with 3 and
    // 7 it does not.
    w.CompetitieKeuze = static_cast<std::uint8_t>(keuze);
    auto c = std::make_unique<TCategorie>(kJongens);
    c->MaxAantalOnderdelen = 3;
    c->MaxAantalEstafettes = 1;
    auto sprint = std::make_unique<TOnderdeel>("60m");
    sprint->TypeOnderdeel = Type::Sprint;
    // Two entrants per team is the limit that competitieControle exceeds by asking for three
    // members.
    sprint->MaxAantalDeelnemers = 2;
    c->VoegOnderdeelToe(std::move(sprint));
    for (int t = 0; t < ploegen.size(); ++t) {
        auto ploeg = std::make_unique<TPloeg>(ploegen[t].toStdString(), 0);
        for (int i = 0; i < leden; ++i) {
            // The team index sets the hundreds: the first team gets 100, 101 and so on, the second
            // 200, 201. Tests look members up by these numbers, and they stay unique up to 100
            // members per team.
            auto d = std::make_unique<TDeelnemer>(100 * (t + 1) + i);
            d->Achternaam = "Lid" + std::to_string(i);
            d->Vereniging = ploegen[t].toStdString();
            // The team is stored as its index in Ploegen, here as text and in the entry below as
            // an int. The two must agree; verwijderen checks that both shift when an earlier team
            // goes.
            d->PloegNummer = std::to_string(t);
            // The entry is made before the move below, because `d` is empty once the team owns the
            // member.
            c->Onderdeel(0)->SchrijfIn(d->Startnummer, t);
            ploeg->VoegDeelnemerToe(std::move(d));
        }
        c->Ploegen.push_back(std::move(ploeg));
    }
    // The category is held by pointer, so the reference returned at the end stays good when the
    // second category is appended.
    w.Categorieen.push_back(std::move(c));
    auto m = std::make_unique<TCategorie>(kMeisjes);
    // The second constructor argument is this category's index, 1, against 0 for the boys' teams.
    // The name also occurs among the boys in many tests, so the categories overlap in names.
    m->Ploegen.push_back(std::make_unique<TPloeg>("AV Hera", 1));
    w.Categorieen.push_back(std::move(m));
    // Comes last, so that the steps are built from a meet that is already a competition with
    // categories. NaarPloegen clicks one of those steps.
    o.venster->CreateStartSubMenu(QString());
    return *w.Categorieen.front();
}

// Needs a meet filled by Competitie, otherwise there is no step to click. Pending events are
// handled before returning, so callers read a settled page. The page belongs to the window and
// lives as long as `o`.
PloegenPagina& NaarPloegen(Opstelling& o) {
    o.KlikStap(QStringLiteral("Ploegen"));
    VerwerkGebeurtenissen();
    return *o.venster->TS_InvoerenPloegen;
}

// Reads the names from the model, not from the list on the page, so a test can compare the two
// separately. With the draw fields on, a row reads "AV Hera :-: volgorde(0)" while the name here
// stays "AV Hera".
QStringList PloegNamen(const TCategorie& c) {
    QStringList r;
    for (const auto& t : c.Ploegen) {
        r << Q(t->Naam);
    }
    return r;
}

// Picks a row by its full text, including any draw order and points behind the name. A missing row
// fails the test, but QVERIFY2 returns from this helper alone, so the caller still runs on with
// the old selection.
void KiesRegel(QListWidget* lijst, const QString& tekst) {
    QListWidgetItem* item = Item(lijst, tekst);
    QVERIFY2(item != nullptr, qPrintable(tekst));
    // Qt keeps the current item and the selected items apart. Setting both makes the choice hold
    // whichever of the two the page reads.
    lijst->setCurrentItem(item);
    item->setSelected(true);
}

// QCOMPARE wants the same type on both sides, so the message constants are turned into the vector
// of strings that Getoond gives.
std::vector<std::string> Teksten(std::initializer_list<const char*> t) {
    return {t.begin(), t.end()};
}

} // namespace

// Each test makes its own Opstelling, so no meet, queued answer or recorded message carries over
// from one test or data row to the next.
class PloegenTest : public QObject {
    Q_OBJECT
  private slots:
    // One competition with the draw fields and two without, so that the fields are checked both
    // for appearing and for staying away.
    void stapToontDePagina_data() {
        QTest::addColumn<int>("keuze");
        QTest::addColumn<bool>("lootschema");
        QTest::newRow("eerste divisie") << 2 << true;
        QTest::newRow("tweede divisie") << 3 << false;
        QTest::newRow("eigen competitie") << 7 << false;
    }
    void stapToontDePagina() {
        QFETCH(int, keuze);
        QFETCH(bool, lootschema);
        Opstelling o;
        Competitie(o, keuze, {"AV Hera", "Atletiek Leiden"});
        QVERIFY(o.StapItems().contains(QStringLiteral("Ploegen")));
        PloegenPagina& pg = NaarPloegen(o);
        QCOMPARE(o.venster->PageControl1->currentWidget(), static_cast<QWidget*>(&pg));
        QCOMPARE(o.venster->L_MenuItem->text(), QStringLiteral("Invoeren competitieploegen"));
        QCOMPARE(pg.L_Instructie->text(),
                 QStringLiteral("Selecteer een categorie en voeg daar de verenigingen aan toe"));
        QCOMPARE(pg.CB_Competitiecategorieen->count(), 2);
        QCOMPARE(pg.CB_Competitiecategorieen->currentText(), QString::fromLatin1(kJongens));
        QCOMPARE(o.p.HuidigeCategorie, 0);
        // Both teams start with draw order 0 and no points. The row then shows the order but
        // leaves the points part out.
        const QStringList verwacht =
            lootschema ? QStringList{"AV Hera :-: volgorde(0)", "Atletiek Leiden :-: volgorde(0)"}
                       : QStringList{"AV Hera", "Atletiek Leiden"};
        QCOMPARE(Regels(pg.LB_ToonPloegen), verwacht);
        for (QWidget* w :
             {static_cast<QWidget*>(pg.CB_VolgordePloeg), static_cast<QWidget*>(pg.L_PloegVolgorde),
              static_cast<QWidget*>(pg.E_PuntenEersteWedstrijd),
              static_cast<QWidget*>(pg.L_PuntenEersteWedstrijd)}) {
            // isVisible is true only if the parents are shown too, so this also depends on the
            // page being the current one.
            QCOMPARE(w->isVisible(), lootschema);
        }
        // The buttons for order and points stay in view in the competitions without draw fields as
        // well.
        QVERIFY(pg.B_PloegenVolgordeWijzigen->isVisible());
        QVERIFY(pg.B_PuntenWijzigen->isVisible());
        QCOMPARE(pg.CB_VolgordePloeg->currentIndex(), 0);

        // Enter walks from the name through the draw fields to "Toevoegen".
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pg.E_NaamPloeg));
        QStringList stappen;
        // Each Enter goes to whatever widget has the focus at that moment, so the recorded names
        // show the actual route. With the draw fields it takes three presses to reach the button,
        // without them one.
        for (int i = 0; i < (lootschema ? 3 : 1); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            stappen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(stappen, lootschema ? (QStringList{"CB_VolgordePloeg", "E_PuntenEersteWedstrijd",
                                                    "B_PloegToevoegen"})
                                     : QStringList{"B_PloegToevoegen"});

        // Choosing the girls must move the program's current category along and refill the list,
        // which then holds their single team.
        pg.CB_Competitiecategorieen->setCurrentIndex(1);
        QCOMPARE(o.p.HuidigeCategorie, 1);
        QCOMPARE(Regels(pg.LB_ToonPloegen).size(), 1);
        QVERIFY(o.Getoond().empty());
    }

    // A row gives the teams present, the name typed, the queued answer and the resulting names.
    // `verwacht` longer than `bestaand` also means that the meet must be marked as changed.
    void toevoegen_data() {
        QTest::addColumn<QStringList>("bestaand");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("antwoord"); // -1: no question expected
        QTest::addColumn<QStringList>("verwacht");
        QTest::addColumn<QString>("melding");
        const QString vraag = QString::fromLatin1(kPloegBestaatVraag);
        QTest::newRow("nieuw") << QStringList{"AV Hera"} << "Lycurgus" << -1
                               << QStringList{"AV Hera", "Lycurgus"} << QString();
        // A name of blanks adds nothing and is passed over without a message.
        QTest::newRow("leeg") << QStringList{"AV Hera"} << "   " << -1 << QStringList{"AV Hera"}
                              << QString();
        // A name that occurs once may be used again after a question, and the second team gets "
        // II" behind it.
        QTest::newRow("tweede keer ja")
            << QStringList{"AV Hera"} << "AV Hera" << static_cast<int>(Antwoord::Ja)
            << QStringList{"AV Hera", "AV Hera II"} << vraag;
        QTest::newRow("tweede keer nee")
            << QStringList{"AV Hera"} << "AV Hera" << static_cast<int>(Antwoord::Nee)
            << QStringList{"AV Hera"} << vraag;
        // With both the plain name and its " II" taken, there is nothing left to offer: the
        // addition is refused outright, without a question.
        QTest::newRow("derde keer")
            << QStringList{"AV Hera", "AV Hera II"} << "AV Hera" << -1
            << QStringList{"AV Hera", "AV Hera II"} << QString::fromLatin1(kPloegBestaatFout);
    }
    void toevoegen() {
        QFETCH(QStringList, bestaand);
        QFETCH(QString, naam);
        QFETCH(int, antwoord);
        QFETCH(QStringList, verwacht);
        QFETCH(QString, melding);
        Opstelling o;
        TCategorie& c = Competitie(o, 3, bestaand);
        PloegenPagina& pg = NaarPloegen(o);
        // Cleared after the page is open, so that the check below sees just the effect of the
        // addition.
        o.p.Gewijzigd = 0;
        if (antwoord >= 0) {
            o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
        }
        // The answer is already queued at this point, so the test relies on Wis leaving that queue
        // in place.
        o.Wis();
        // By keyboard: the name, Enter to "Toevoegen", Space.
        o.venster->activateWindow();
        // Without an active window there is no focus widget, and the checks on focus and keyboard
        // route would fail for the wrong reason.
        QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
        pg.E_NaamPloeg->setFocus();
        QTest::keyClicks(pg.E_NaamPloeg, naam);
        QTest::keyClick(pg.E_NaamPloeg, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pg.B_PloegToevoegen));
        QTest::keyClick(pg.B_PloegToevoegen, Qt::Key_Space);
        VerwerkGebeurtenissen();
        QCOMPARE(PloegNamen(c), verwacht);
        QCOMPARE(Regels(pg.LB_ToonPloegen), verwacht);
        QCOMPARE(o.Getoond(), melding.isEmpty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{melding.toStdString()});
        // The changed mark must follow the list exactly. For "tweede keer nee" the expected size
        // is 1 and so was the old one, so the mark may not be set.
        QCOMPARE(o.p.Gewijzigd == 1, verwacht.size() > bestaand.size());
        QVERIFY(o.gebruiker.AlleAntwoordenGebruikt());
        // Focus returns to the name field and the typed text stays there, after a refusal and a
        // blank name as well as after an addition.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pg.E_NaamPloeg));
        QCOMPARE(pg.E_NaamPloeg->text(), naam);
        // Holds for the teams present beforehand and for the one the page just made: in the first
        // category they carry number 0.
        for (const auto& t : c.Ploegen) {
            QCOMPARE(t->Nummer, 0);
        }
    }

    // Zero points and an empty field are different cases: "0" is accepted and leaves the points
    // part off the row, while "" is refused. "12a" is refused as a whole and not read as 12.
    void eersteDivisieLootschemaEnPunten_data() {
        QTest::addColumn<int>("volgorde");
        QTest::addColumn<QString>("punten");
        QTest::addColumn<QString>("regel"); // empty: refused
        QTest::newRow("volgorde 3, 12 punten") << 3 << "12"
                                               << "AV Hera :-: volgorde(3) + 12ptn";
        QTest::newRow("geen punten") << 8 << "0"
                                     << "AV Hera :-: volgorde(8)";
        QTest::newRow("leeg veld") << 1 << "" << QString();
        QTest::newRow("geen getal") << 1 << "12a" << QString();
    }
    void eersteDivisieLootschemaEnPunten() {
        QFETCH(int, volgorde);
        QFETCH(QString, punten);
        QFETCH(QString, regel);
        Opstelling o;
        // The category starts without teams, so a successful addition is Ploeg(0) and a refused
        // one leaves the count at 0.
        TCategorie& c = Competitie(o, 2, {});
        PloegenPagina& pg = NaarPloegen(o);
        pg.CB_VolgordePloeg->setCurrentIndex(volgorde);
        pg.E_PuntenEersteWedstrijd->setText(punten);
        o.Typ(pg.E_NaamPloeg, QStringLiteral("AV Hera"));
        o.Wis();
        QTest::mouseClick(pg.B_PloegToevoegen, Qt::LeftButton);
        if (regel.isEmpty()) {
            QCOMPARE(c.AantalPloegen(), 0);
            // The refusal quotes the text as typed, so the expected message is built from the same
            // input, an empty one included.
            QCOMPARE(o.Getoond(),
                     std::vector<std::string>{GeenGeheelGetalMelding(punten.toStdString())});
        } else {
            QCOMPARE(Regels(pg.LB_ToonPloegen), QStringList{regel});
            QCOMPARE(c.Ploeg(0)->Lootvolgorde, volgorde);
            QVERIFY(o.Getoond().empty());
        }
    }

    // Walks through the four outcomes of the delete button: nothing selected, an empty team, a
    // refused question and a confirmed one. The steps share one meet, so each builds on what the
    // previous one left.
    void verwijderen() {
        Opstelling o;
        TCategorie& c = Competitie(o, 3, {"A", "B", "C"}, 2);
        // Put into the model before the page opens, so that the list already has its row.
        c.Ploegen.push_back(std::make_unique<TPloeg>("Leeg", 0));
        PloegenPagina& pg = NaarPloegen(o);
        TOnderdeel& sprint = *c.Onderdeel(0);

        o.Wis();
        QTest::mouseClick(pg.B_Ploegenverwijderen, Qt::LeftButton);
        QCOMPARE(o.Getoond(), Teksten({kSelecteerPloegMelding}));

        // A team without members goes at once.
        o.Wis();
        KiesRegel(pg.LB_ToonPloegen, QStringLiteral("Leeg"));
        QTest::mouseClick(pg.B_Ploegenverwijderen, Qt::LeftButton);
        QVERIFY(o.Getoond().empty());
        QCOMPARE(PloegNamen(c), (QStringList{"A", "B", "C"}));

        // "Nee" keeps the team and its members.
        KiesRegel(pg.LB_ToonPloegen, QStringLiteral("B"));
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        QTest::mouseClick(pg.B_Ploegenverwijderen, Qt::LeftButton);
        QCOMPARE(o.Getoond(), Teksten({kPloegMetDeelnemersVraag}));
        QCOMPARE(PloegNamen(c), (QStringList{"A", "B", "C"}));
        // Three teams of two members, each entered in the sprint, make six entries. None may
        // vanish after "Nee".
        QCOMPARE(sprint.AantalPrestaties(), 6);

        // The second of three: the third's members and entries become team 1.
        o.Wis();
        o.p.Gewijzigd = 0;
        KiesRegel(pg.LB_ToonPloegen, QStringLiteral("B"));
        o.gebruiker.VolgendAntwoord(Antwoord::Ja);
        QTest::mouseClick(pg.B_Ploegenverwijderen, Qt::LeftButton);
        QCOMPARE(PloegNamen(c), (QStringList{"A", "C"}));
        QCOMPARE(Regels(pg.LB_ToonPloegen), (QStringList{"A", "C"}));
        QCOMPARE(o.p.Gewijzigd, 1);
        // The two entries of B are gone, which leaves four.
        QCOMPARE(sprint.AantalPrestaties(), 4);
        // 200 was the first member of B; -1 means that no entry was found for that number.
        QCOMPARE(sprint.ZoekPrestatie(200), -1);
        // C moved from index 2 to 1. Its members keep their numbers 300 and 301, but the team
        // index has to drop in two places, the member and the entry; if one were missed, the entry
        // would point at another team.
        for (const auto& d : c.Ploeg(1)->Deelnemers) {
            QCOMPARE(d->PloegNummer.str(), std::string("1"));
            QCOMPARE(sprint.Prestatie(sprint.ZoekPrestatie(d->Startnummer))->PloegNummer, 1);
        }
        // The members themselves must be gone from the whole meet, not just their entries.
        QVERIFY(o.p.Wedstrijd->VindDeelnemer(201) == nullptr);
    }

    // Renames a team with success first, then tries a name that is taken. The second part works on
    // the row that the first part left current.
    void hernoemen() {
        Opstelling o;
        TCategorie& c = Competitie(o, 3, {"AV Hera", "Lycurgus", "Lycurgus II"}, 2);
        PloegenPagina& pg = NaarPloegen(o);

        o.Wis();
        QTest::mouseClick(pg.B_PloegNaamWijzigen, Qt::LeftButton);
        QCOMPARE(o.Getoond(), Teksten({kSelecteerPloegMelding}));

        KiesRegel(pg.LB_ToonPloegen, QStringLiteral("AV Hera"));
        QString titel;
        QString voorstel;
        // The title and the proposal are only noted here and compared after the click. A failed
        // QCOMPARE inside the handler would leave it before accept() and keep the dialog open.
        BijDialoog<QInputDialog>([&](QInputDialog* d) {
            titel = d->windowTitle();
            voorstel = d->textValue();
            d->setTextValue(QStringLiteral("Hera Sprint"));
            d->accept();
        });
        QTest::mouseClick(pg.B_PloegNaamWijzigen, Qt::LeftButton);
        QCOMPARE(titel, QStringLiteral("Naam van ploeg `AV Hera`wijzigen"));
        QCOMPARE(voorstel, QStringLiteral("AV Hera"));
        QCOMPARE(PloegNamen(c), (QStringList{"Hera Sprint", "Lycurgus", "Lycurgus II"}));
        // A rename reaches into the members too: their club must follow the new team name.
        for (const auto& d : c.Ploeg(0)->Deelnemers) {
            QCOMPARE(d->Vereniging.str(), std::string("Hera Sprint"));
        }
        // The renamed team stays the current row, so the next click below acts on it without a new
        // selection.
        QCOMPARE(pg.LB_ToonPloegen->currentItem()->text(), QStringLiteral("Hera Sprint"));

        // Both names taken: told so, and asked again; cancelled the second time.
        o.Wis();
        int gevraagd = 0;
        // A std::function, because the handler registers itself again and a plain lambda cannot
        // refer to its own variable. It is captured by reference and lives until the click below
        // has returned.
        std::function<void(QInputDialog*)> antwoord = [&](QInputDialog* d) {
            if (++gevraagd == 1) {
                d->setTextValue(QStringLiteral("Lycurgus"));
                // Registered before accept(), so that a handler is waiting when the dialog comes
                // back. Both rounds take place within the single click below.
                BijDialoog<QInputDialog>(antwoord);
                d->accept();
            } else {
                d->reject();
            }
        };
        BijDialoog<QInputDialog>(antwoord);
        QTest::mouseClick(pg.B_PloegNaamWijzigen, Qt::LeftButton);
        QCOMPARE(gevraagd, 2);
        QCOMPARE(o.Getoond(), Teksten({kPloegBestaatFout}));
        QCOMPARE(PloegNamen(c), (QStringList{"Hera Sprint", "Lycurgus", "Lycurgus II"}));
    }

    // Changes the draw order and then the starting points of one team. The order set in the first
    // half is still expected in the row at the end.
    void volgordeEnPunten() {
        Opstelling o;
        TCategorie& c = Competitie(o, 2, {"AV Hera"});
        PloegenPagina& pg = NaarPloegen(o);

        o.Wis();
        QTest::mouseClick(pg.B_PloegenVolgordeWijzigen, Qt::LeftButton);
        QTest::mouseClick(pg.B_PuntenWijzigen, Qt::LeftButton);
        // Both buttons need a selected team and give the same message without one, hence the text
        // twice.
        QCOMPARE(o.Getoond(),
                 Teksten({kSelecteerPloegVolgordeMelding, kSelecteerPloegVolgordeMelding}));

        KiesRegel(pg.LB_ToonPloegen, QStringLiteral("AV Hera :-: volgorde(0)"));
        BijDialoog<LootvolgordeDialoog>([](LootvolgordeDialoog* d) {
            QCOMPARE(d->ComboBox1->currentIndex(), 0);
            // Nine entries, so draw orders 0 up to and including 8 can be chosen.
            QCOMPARE(d->ComboBox1->count(), 9);
            d->ComboBox1->setCurrentIndex(5);
            QTest::mouseClick(d->B_Wijzigen, Qt::LeftButton);
        });
        QTest::mouseClick(pg.B_PloegenVolgordeWijzigen, Qt::LeftButton);
        QCOMPARE(c.Ploeg(0)->Lootvolgorde, 5);
        QCOMPARE(Regels(pg.LB_ToonPloegen), QStringList{"AV Hera :-: volgorde(5)"});

        // The dialog opens on the order just stored. Cancelling after choosing 2 must leave it at
        // 5. The row is not selected again, although its text has changed, so the selection has to
        // survive the refreshed list.
        BijDialoog<LootvolgordeDialoog>([](LootvolgordeDialoog* d) {
            QCOMPARE(d->ComboBox1->currentIndex(), 5);
            d->ComboBox1->setCurrentIndex(2);
            QTest::mouseClick(d->B_Annuleer, Qt::LeftButton);
        });
        QTest::mouseClick(pg.B_PloegenVolgordeWijzigen, Qt::LeftButton);
        QCOMPARE(c.Ploeg(0)->Lootvolgorde, 5);

        // Points: a wrong text is refused and the dialog stays for a correction.
        o.Wis();
        bool bleefOpen = false;
        BijDialoog<BeginPuntenDialoog>([&](BeginPuntenDialoog* d) {
            QCOMPARE(d->Edit1->text(), QStringLiteral("0"));
            d->Edit1->setText(QStringLiteral("tien"));
            QTest::mouseClick(d->B_OK, Qt::LeftButton);
            // Noted immediately after the first click, since the corrected value closes the dialog
            // before the test itself can look.
            bleefOpen = d->isVisible();
            d->Edit1->setText(QStringLiteral("10"));
            QTest::mouseClick(d->B_OK, Qt::LeftButton);
        });
        QTest::mouseClick(pg.B_PuntenWijzigen, Qt::LeftButton);
        QVERIFY(bleefOpen);
        QCOMPARE(o.Getoond(), std::vector<std::string>{GeenGeheelGetalMelding("tien")});
        QCOMPARE(c.Ploeg(0)->BeginPunten, 10);
        // The row now carries both parts: order 5 from the first half and the 10 points just
        // accepted.
        QCOMPARE(Regels(pg.LB_ToonPloegen), QStringList{"AV Hera :-: volgorde(5) + 10ptn"});
    }

    // Checks the window with the competition errors, which stays open beside the main window while
    // the meet is corrected.
    void competitieControle() {
        Opstelling o;
        // Three members, all entered in 60m, against a limit of two: that gives exactly one error.
        TCategorie& c = Competitie(o, 3, {"AV Hera"}, 3);
        o.venster->A_InvoerenWedstrijdgegevens->trigger();
        WedstrijdgegevensPagina& wg = *o.venster->TS_WedstrijdGegevens;
        QVERIFY(wg.B_ControleerCompetitie->isVisible());
        QTest::mouseClick(wg.B_ControleerCompetitie, Qt::LeftButton);
        // The page with the teams owns this window, although the button that opens it is on
        // another page. It is not modal, so the click returns at once and no BijDialoog is needed.
        CompetitieControleDialoog& d = *o.venster->TS_InvoerenPloegen->F_CompetitieControle;
        QVERIFY(d.isVisible());
        QVERIFY(!d.isModal());
        QCOMPARE(d.windowTitle(), QStringLiteral("Controleer competitie"));
        // Compared line by line, so the blank lines around the error and the closing count are
        // part of what is checked.
        QCOMPARE(d.M_Fouten->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{"Geen controle op minimaal benodigd aantal deelnemers per ploeg.", "",
                              "FOUT: Aan het onderdeel 60m nemen teveel atleten deel van ploeg: "
                              "AV Hera (Jongens Junioren D)",
                              "", "Er zijn 1 fouten aangetroffen"}));
        // Mended with the window open, then "Refresh".
        c.Onderdeel(0)->SchrijfUit(100);
        // With 100 withdrawn, 101 and 102 remain. Two entrants is the limit itself and is
        // accepted.
        QTest::mouseClick(d.B_Refresh, Qt::LeftButton);
        QCOMPARE(d.M_Fouten->toPlainText().split(QLatin1Char('\n')).last(),
                 QStringLiteral("Er zijn geen fouten aangetroffen"));
        QTest::mouseClick(d.B_Sluiten, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QVERIFY(o.Getoond().empty());
    }

    // Opens the members dialog with a member who has more events than a row can show, changes that
    // row, saves it and closes. The handler checks the dialog; the entries and the restored
    // selection are checked once Toon has returned.
    void ledenDialoogToontEnSlaatOp() {
        Opstelling o;
        TCategorie& c = Competitie(o, 3, {"AV Hera", "Lycurgus"}, 2);
        // These follow 60m in the category, so Verspringen, Kogelstoten and 1000m get the indices
        // 1, 2 and 3 used below.
        for (const char* naam : {"Verspringen", "Kogelstoten", "1000m"}) {
            c.VoegOnderdeelToe(std::make_unique<TOnderdeel>(naam));
        }
        for (int i = 1; i <= 3; ++i) {
            c.Onderdeel(i)->SchrijfIn(200, 1); // four events for the first of Lycurgus
        }
        // The first member of Lycurgus, start number 200.
        TDeelnemer& lid = *c.Ploeg(1)->Deelnemer(0);
        lid.Voornaam = "Jan";
        lid.Tussenvoegsels = "van";
        // The dialog is going to work on category 0 and team 1. These values are chosen to differ
        // from that, so a selection that is not put back shows up at the end.
        o.p.HuidigeCategorie = 1;
        o.p.HuidigePloeg = 0;
        o.p.HuidigeDeelnemer = 5;
        o.p.HuidigOnderdeel = 3;
        CompetitieDeelnemersDialoog& d = *o.venster->TS_InvoerenPloegen->FormDeelnemersComp;
        BijDialoog<CompetitieDeelnemersDialoog>([&](CompetitieDeelnemersDialoog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Competitie deelnemers"));
            QCOMPARE(dlg->CB_CategorieenCompetitie->count(), 2);
            // There are no rows until both a category and a team have been chosen.
            QCOMPARE(dlg->AantalRijen(), 0);
            dlg->CB_CategorieenCompetitie->setCurrentIndex(0);
            QCOMPARE(dlg->CB_PloegCompetitie->count(), 2);
            dlg->CB_PloegCompetitie->setCurrentIndex(1);
            QCOMPARE(dlg->AantalRijen(), 2);
            // Widgets in a row are found by a name ending in the row number. Rows count from 1
            // while members count from 0, so "_1" belongs to Deelnemer(0).
            auto* startnr = dlg->findChild<QLabel*>(QStringLiteral("L_Startnr_1"));
            auto* naam = dlg->findChild<QLabel*>(QStringLiteral("L_Naam_1"));
            QVERIFY(startnr != nullptr && naam != nullptr);
            QCOMPARE(startnr->text(), QStringLiteral("200"));
            // The surname comes first, then the first name and the infix.
            QCOMPARE(naam->text(), QStringLiteral("Lid0 Jan van"));
            QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("L_Startnr_2"))->text(),
                     QStringLiteral("201"));
            QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("L_Startnr_2"))->y() - startnr->y(),
                     20);
            QStringList getoond;
            for (const char* cb : {"CB_onderdeel1_1", "CB_onderdeel2_1", "CB_onderdeel3_1"}) {
                getoond << dlg->findChild<QComboBox*>(QString::fromLatin1(cb))->currentText();
            }
            // A row has three boxes, filled in the order of the category's events. The fourth
            // event, 1000m, has no box and is not shown.
            QCOMPARE(getoond, (QStringList{"60m", "Verspringen", "Kogelstoten"}));
            auto* mark = dlg->findChild<QLabel*>(QStringLiteral("L_gewijzigd_1"));
            // Each row keeps its changed mark as "0" or "1" in a label that stays hidden from the
            // user.
            QCOMPARE(mark->text(), QStringLiteral("0"));
            QVERIFY(mark->isHidden());

            // Only the changed row is stored: its fourth event goes.
            dlg->findChild<QComboBox*>(QStringLiteral("CB_onderdeel3_1"))
                ->setCurrentText(QStringLiteral("Kogelstoten"));
            // The third box already showed Kogelstoten, so this is the real change: Verspringen
            // gives way to 1000m. The row now stands for 60m, 1000m and Kogelstoten.
            dlg->findChild<QComboBox*>(QStringLiteral("CB_onderdeel2_1"))
                ->setCurrentText(QStringLiteral("1000m"));
            QCOMPARE(mark->text(), QStringLiteral("1"));
            QVERIFY(dlg->IsGewijzigd());
            QTest::mouseClick(dlg->Button1, Qt::LeftButton);
            QVERIFY(!dlg->IsGewijzigd());
            QCOMPARE(mark->text(), QStringLiteral("0"));
            // Nothing is pending after the save, so closing raises no question; the empty Getoond
            // at the end confirms it.
            dlg->reject();
        });
        // Returns only after the handler has closed the dialog.
        d.Toon();
        QCOMPARE(c.Onderdeel(1)->ZoekPrestatie(200), -1); // Verspringen dropped
        QVERIFY(c.Onderdeel(3)->ZoekPrestatie(200) >= 0);
        QVERIFY(c.Onderdeel(2)->ZoekPrestatie(200) >= 0);
        // The second row was not touched, and its entry in 60m must still be there.
        QVERIFY(c.Onderdeel(0)->ZoekPrestatie(201) >= 0);
        // Four entries became three, and the member's own count has to follow.
        QCOMPARE(lid.AantalOnderdelen, 3);
        QCOMPARE(o.p.Gewijzigd, 1);
        // The selection comes back as it was.
        QCOMPARE(o.p.HuidigeCategorie, 1);
        QCOMPARE(o.p.HuidigePloeg, 0);
        QCOMPARE(o.p.HuidigeDeelnemer, 5);
        QCOMPARE(o.p.HuidigOnderdeel, 3);
        QVERIFY(o.Getoond().empty());
    }

    // A row gives the answers in order, whether the new entry is stored and how often the question
    // appears. "Annuleren" keeps the dialog open, so that row needs a second attempt and a second
    // answer.
    void ledenDialoogVerlatenMetWijzigingen_data() {
        QTest::addColumn<QList<int>>("antwoorden");
        QTest::addColumn<bool>("opgeslagen");
        QTest::addColumn<int>("vragen");
        QTest::newRow("ja slaat op") << QList<int>{int(Antwoord::Ja)} << true << 1;
        QTest::newRow("nee laat vallen") << QList<int>{int(Antwoord::Nee)} << false << 1;
        QTest::newRow("annuleren blijft open, daarna nee")
            << QList<int>{int(Antwoord::Annuleer), int(Antwoord::Nee)} << false << 2;
    }
    void ledenDialoogVerlatenMetWijzigingen() {
        QFETCH(QList<int>, antwoorden);
        QFETCH(bool, opgeslagen);
        QFETCH(int, vragen);
        Opstelling o;
        TCategorie& c = Competitie(o, 3, {"AV Hera"}, 1);
        c.VoegOnderdeelToe(std::make_unique<TOnderdeel>("Verspringen"));
        for (int a : antwoorden) {
            o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(a));
        }
        // Gets one value per attempt to close: whether the dialog was still open directly after
        // it.
        QList<bool> openNaSluiten;
        BijDialoog<CompetitieDeelnemersDialoog>([&](CompetitieDeelnemersDialoog* dlg) {
            dlg->CB_CategorieenCompetitie->setCurrentIndex(0);
            dlg->CB_PloegCompetitie->setCurrentIndex(0);
            // The member was entered in 60m alone, so filling the second box makes the row
            // changed.
            dlg->findChild<QComboBox*>(QStringLiteral("CB_onderdeel2_1"))
                ->setCurrentText(QStringLiteral("Verspringen"));
            for (int i = 0; i < antwoorden.size(); ++i) {
                dlg->reject();
                openNaSluiten << dlg->isVisible();
            }
        });
        o.venster->TS_InvoerenPloegen->FormDeelnemersComp->Toon();
        // With one answer, first and last are the same value and must be false. With two, the
        // first attempt has to leave the dialog open.
        QCOMPARE(openNaSluiten.first(), antwoorden.size() > 1);
        QVERIFY(!openNaSluiten.last());
        QCOMPARE(c.Onderdeel(1)->ZoekPrestatie(100) >= 0, opgeslagen);
        QCOMPARE(static_cast<int>(o.Getoond().size()), vragen);
        QCOMPARE(o.Getoond().front(), std::string(kPloegOpslaanVraag));
        // The text must have been put as a question, not shown as a plain message.
        QCOMPARE(o.gebruiker.Getoond().front().isVraag, true);
        QVERIFY(o.gebruiker.AlleAntwoordenGebruikt());
    }

    // Leaving a changed team by choosing another category asks the same question as closing does,
    // and the save must land in the category that was left.
    void ledenDialoogAndereCategorieVraagtOpslaan() {
        Opstelling o;
        TCategorie& c = Competitie(o, 3, {"AV Hera"}, 1);
        c.VoegOnderdeelToe(std::make_unique<TOnderdeel>("Verspringen"));
        // Leaves the girls without teams, so that choosing them later leads to the message about
        // making teams first.
        o.p.Wedstrijd->Categorie(1)->Ploegen.clear();
        o.gebruiker.VolgendAntwoord(Antwoord::Ja);
        BijDialoog<CompetitieDeelnemersDialoog>([&](CompetitieDeelnemersDialoog* dlg) {
            dlg->CB_CategorieenCompetitie->setCurrentIndex(0);
            dlg->CB_PloegCompetitie->setCurrentIndex(0);
            dlg->findChild<QComboBox*>(QStringLiteral("CB_onderdeel2_1"))
                ->setCurrentText(QStringLiteral("Verspringen"));
            // One change of the box sets off both texts: first the question about the boys'
            // changed row, then the message that the girls have no teams. The order is checked at
            // the end.
            dlg->CB_CategorieenCompetitie->setCurrentIndex(1);
            QCOMPARE(dlg->AantalRijen(), 0);
            QCOMPARE(dlg->CB_PloegCompetitie->count(), 0);
            // The row was saved with "Ja", so closing does not ask again.
            dlg->reject();
        });
        o.venster->TS_InvoerenPloegen->FormDeelnemersComp->Toon();
        // The entry is in the boys' event, even though the box had already moved on to the girls
        // when it was saved.
        QVERIFY(c.Onderdeel(1)->ZoekPrestatie(100) >= 0);
        QCOMPARE(o.Getoond(), Teksten({kPloegOpslaanVraag, kEerstPloegenAanmaken}));
    }
};

// Makes a QApplication, which the widgets need, and runs the slots. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PloegenTest)
#include "test_ui_ploegen.moc"

// The meet data page: its fields, the date checks, timing and wind, lanes
// and the choice of a competition.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "model/programma.h"
#include "ui/dialogen/competitiekeuzedialoog.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// The tests compare these texts whole, so a change of wording in the page must be made here too.
// kGeenGeldig answers input of the wrong form, such as "1-2-2024"; kGeenBestaand answers input of
// the right form that names no day, such as "31-02-2024".
constexpr const char* kGeenGeldig =
    "Dit is geen geldige datum invoer. Voer de datum in als dd-mm-jjjj, bv 30-10-2002";
constexpr const char* kGeenBestaand = "Dit is geen bestaande datum";
constexpr const char* kLetOp =
    "LET OP: Als u het wedstrijdtype veranderd, worden alle bestaande gegevens verwijderd en "
    "gevuld met de standaard competitiegegevens. Wilt u het type van de wedstrijd veranderen in "
    "de geselecteerde competitie?";

// The page belongs to the window in `o`, so the reference is good only while that Opstelling
// lives.
WedstrijdgegevensPagina& DePagina(Opstelling& o) { return *o.venster->TS_WedstrijdGegevens; }

// Chooses a competition in the dialog that "Ja" opens.
void KiesCompetitie(int item, bool ok) {
    // Call this before the click that opens the dialog: the modal dialog can hold up the test's
    // next lines until it closes, and BijDialoog's timer must already be running by then. The
    // lambda runs after this function has returned, which is why it captures item and ok by value.
    BijDialoog<CompetitieKeuzeDialoog>([item, ok](CompetitieKeuzeDialoog* d) {
        d->ZetItemIndex(item);
        QTest::mouseClick(ok ? d->B_OK : d->B_Annuleer, Qt::LeftButton);
    });
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data first fills the
// table that the slot of the same name then runs through row by row. Each test makes its own
// Opstelling, so no meet data or window carries over from one test or row to the next.
class WedstrijdGegevensTest : public QObject {
    Q_OBJECT
  private slots:
    void datums_data() {
        QTest::addColumn<bool>("laatsteDag");
        QTest::addColumn<QString>("invoer");
        // An empty melding means that the date is accepted without a word.
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("opgeslagen"); // the meet held "01-05-2024" before
        QTest::addRow("goede datum") << false << "16-06-2002"
                                     << ""
                                     << "16-06-2002";
        QTest::addRow("31 februari") << false << "31-02-2024" << kGeenBestaand << "01-05-2024";
        QTest::addRow("korte vorm") << false << "1-2-2024" << kGeenGeldig << "01-05-2024";
        QTest::addRow("geen datum") << false << "morgen" << kGeenGeldig << "01-05-2024";
        // Zeros still have the form dd-mm-jjjj, so the complaint is about the date and not about
        // the form.
        QTest::addRow("dag en maand nul") << false << "00-00-0000" << kGeenBestaand << "01-05-2024";
        QTest::addRow("leeg gemaakt") << false << ""
                                      << ""
                                      << "01-05-2024";
        QTest::addRow("laatste dag goed") << true << "02-05-2024"
                                          << ""
                                          << "02-05-2024";
        QTest::addRow("laatste dag fout") << true << "32-05-2024" << kGeenBestaand << "01-05-2024";
    }

    void datums() {
        QFETCH(bool, laatsteDag);
        QFETCH(QString, invoer);
        QFETCH(QString, melding);
        QFETCH(QString, opgeslagen);
        Opstelling o;
        // The dates go straight into the meet, and VulHome then brings them to the fields. Both
        // start the same, so one expected value serves either field.
        o.p.Wedstrijd->Datum = "01-05-2024";
        o.p.Wedstrijd->DatumTot = "01-05-2024";
        o.venster->VulHome();
        QLineEdit* veld =
            laatsteDag ? DePagina(o).E_WedstrijdDatumTot : DePagina(o).E_WedstrijdDatum;
        QLineEdit* ander =
            laatsteDag ? DePagina(o).E_WedstrijdDatum : DePagina(o).E_WedstrijdDatumTot;
        // Typ ends with Tab, and leaving the field is what sets off the date check.
        o.Typ(veld, invoer);
        // The whole list of shown texts is compared: an accepted date may show nothing, and a
        // refused one exactly one message, so a check that runs twice fails here.
        const auto verwacht = melding.isEmpty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{melding.toStdString()};
        QCOMPARE(o.Getoond(), verwacht);
        const TWedstrijd& w = *o.p.Wedstrijd;
        QCOMPARE(QString::fromStdString(laatsteDag ? w.DatumTot : w.Datum), opgeslagen);
        if (!melding.isEmpty()) {
            // Refused: the field is emptied and keeps the focus.
            QVERIFY(veld->text().isEmpty());
            // Typ has pressed Tab by now, so the focus can be here only because the page took it
            // back. The window is asked for its focus widget because it knows that even when it is
            // not the active window.
            QCOMPARE(veld->window()->focusWidget(), static_cast<QWidget*>(veld));
            // A refused date must leave the other date field alone.
            QCOMPARE(ander->text(), QStringLiteral("01-05-2024"));
        }
    }

    void tekstvelden() {
        Opstelling o;
        WedstrijdgegevensPagina& pg = DePagina(o);
        o.Typ(pg.E_NaamWedstrijd, QStringLiteral("Open Clubkampioenschappen Junioren 2024"));
        o.Typ(pg.E_WedstrijdPlaats, QStringLiteral("Wageningen"));
        o.Typ(pg.E_VerenigingsNaam, QStringLiteral("AV Voorwaarts"));
        const TWedstrijd& w = *o.p.Wedstrijd;
        // The name keeps 30 characters: of the 39 typed, "Open Clubkampioenschappen " takes 26 and
        // "Juni" the last four. The two shorter texts below come through whole.
        QCOMPARE(w.Naam.str(), std::string("Open Clubkampioenschappen Juni"));
        QCOMPARE(w.Plaats.str(), std::string("Wageningen"));
        QCOMPARE(w.Vereniging.str(), std::string("AV Voorwaarts"));
        // Three fields were changed and the value is still 1: this is a flag and not a count.
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        // Filling the page is no change.
        o.p.Gewijzigd = 0;
        o.venster->VulHome();
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
        QCOMPARE(pg.E_WedstrijdPlaats->text(), QStringLiteral("Wageningen"));
        // isHidden() looks at the panel's own state; isVisible() would also be false if only a
        // parent were hidden.
        QVERIFY(pg.P_Poulenummer->isHidden());
        QVERIFY(pg.B_ControleerCompetitie->isHidden());
    }

    void tekensDieHetBestandNietKent() {
        Opstelling o;
        WedstrijdgegevensPagina& pg = DePagina(o);
        // The meet file holds the ó, not the Ł or the ź; once the field is
        // left it shows what was kept.
        for (QLineEdit* veld : {pg.E_NaamWedstrijd, pg.E_WedstrijdPlaats, pg.E_VerenigingsNaam}) {
            // Pasted: the test keyboard types no Ł.
            veld->setFocus();
            veld->setText(QString::fromUtf8("Łódź"));
            o.Verlaat(veld);
            // Each character that can't be kept becomes one question mark, however many UTF-8
            // bytes it takes: four characters go in and four come out.
            QCOMPARE(veld->text(), QString::fromUtf8("?ód?"));
        }
        // The literal is UTF-8, so str() has to give the stored ó back as UTF-8 as well.
        QCOMPARE(o.p.Wedstrijd->Plaats.str(), std::string("?ód?"));
    }

    // Tab stops once in each choice, on its chosen button; Space there
    // changes nothing (on "Ja" of the competition it would open the
    // competition dialog).
    void tabNaarDeGekozenKnop() {
        Opstelling o;
        TWedstrijd& w = *o.p.Wedstrijd;
        // Indoor and no wind differ from what a new meet has (see lanenEnLocatie), so Tab has to
        // follow the button that is chosen now and not a default one.
        w.Locatie = 0;
        w.Tijdwaarneming = 2;
        w.Windmeting = 0;
        o.venster->VulHome();
        WedstrijdgegevensPagina& pg = DePagina(o);
        // The club name is the last stop before the first choice, so the first Tab below must land
        // on the location.
        pg.E_VerenigingsNaam->setFocus();
        QStringList bezocht;
        for (int i = 0; i < 4; ++i) {
            // The widget with the focus is asked for again in each round, because the Tab before
            // has moved it. Four rounds cover location, timing, wind and competition.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            VerwerkGebeurtenissen();
            bezocht << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(bezocht,
                 (QStringList{"RB_Wedstrijd_indoor", "RB_Wedstrijd_Tijd_ET",
                              "RB_Wedstrijd_Wind_Nee", "RB_WedstrijdType_Competitie_Nee"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        VerwerkGebeurtenissen();
        QVERIFY(pg.RB_WedstrijdType_Competitie_Nee->isChecked());
        // WedstrijdType is 2 for a meet outside any competition and 1 for a competition meet.
        QCOMPARE(w.WedstrijdType, std::uint8_t{2});
        QVERIFY(o.Getoond().empty());
    }

    void lanenEnLocatie() {
        Opstelling o;
        WedstrijdgegevensPagina& pg = DePagina(o);
        // These are the values of a new meet, checked before anything is touched.
        QCOMPARE(pg.SE_AantalSprintLanen->value(), 8);
        QCOMPARE(pg.SE_AantalRondLanen->value(), 6);
        QVERIFY(pg.RB_Wedstrijd_outdoor->isChecked());
        QVERIFY(pg.RB_Wedstrijd_Tijd_ET->isChecked());
        QVERIFY(pg.RB_Wedstrijd_Wind_Ja->isChecked());
        // The new numbers are the old ones swapped. If the page stored each in the other's place,
        // the meet would still hold 8 and 6 and the checks below would fail.
        pg.SE_AantalSprintLanen->setValue(6);
        pg.SE_AantalRondLanen->setValue(8);
        QTest::mouseClick(pg.RB_Wedstrijd_indoor, Qt::LeftButton);
        const TWedstrijd& w = *o.p.Wedstrijd;
        QCOMPARE(w.AantalSprintLanen, std::uint8_t{6});
        QCOMPARE(w.AantalRondLanen, std::uint8_t{8});
        QCOMPARE(w.Locatie, std::uint8_t{0});
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
    }

    void tijdEnWind_data() {
        QTest::addColumn<bool>("metOnderdeel");
        // The answer travels through the table as an int and is cast back to Antwoord in the test.
        // The -1 of the first row is never used, since without events no answer is prepared.
        QTest::addColumn<int>("antwoord");
        QTest::addRow("zonder onderdelen") << false << -1;
        QTest::addRow("toepassen") << true << static_cast<int>(Antwoord::Ja);
        QTest::addRow("niet toepassen") << true << static_cast<int>(Antwoord::Nee);
    }

    void tijdEnWind() {
        QFETCH(bool, metOnderdeel);
        QFETCH(int, antwoord);
        Opstelling o;
        WedstrijdgegevensPagina& pg = DePagina(o);
        // A new meet already measures wind, and a click on a button that is already chosen would
        // change nothing. VulHome moves the choice to "Nee" so that the click on "Ja" counts.
        o.p.Wedstrijd->Windmeting = 0;
        o.venster->VulHome();
        TOnderdeel* sprint = nullptr;
        if (metOnderdeel) {
            TCategorie& c = o.VoegCategorieToe(kJongensD, false);
            auto e = std::make_unique<TOnderdeel>("100m");
            // The event starts with Prestatiegrootheid 2 and Windmeting 0, both different from
            // what the clicks would bring, so it shows whether the choice was applied.
            e->TypeOnderdeel = Type::Sprint;
            e->Prestatiegrootheid = 2;
            e->Windmeting = 0;
            // The plain pointer is taken before the category becomes the owner. The move hands
            // over the unique_ptr and leaves the event where it is, so `sprint` stays good as long
            // as the category keeps it.
            sprint = e.get();
            c.VoegOnderdeelToe(std::move(e));
            // One answer for the timing question and one for the wind question. An answer too many
            // or too few makes the Opstelling destructor fail the test.
            o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
            o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
        }
        QTest::mouseClick(pg.RB_Wedstrijd_Tijd_Hand, Qt::LeftButton);
        QTest::mouseClick(pg.RB_Wedstrijd_Wind_Ja, Qt::LeftButton);
        const TWedstrijd& w = *o.p.Wedstrijd;
        // The meet takes the new choice whatever the answer is; the answer decides only about the
        // events.
        QCOMPARE(w.Tijdwaarneming, std::uint8_t{1});
        QCOMPARE(w.Windmeting, std::uint8_t{1});
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        // With no events there is nothing to apply the choice to, so no question may come.
        if (!metOnderdeel) {
            QVERIFY(o.Getoond().empty());
            return;
        }
        QCOMPARE(o.Getoond(),
                 (std::vector<std::string>{"Wilt u de keuze voor tijdwaarneming toepassen op alle "
                                           "reeds ingevoerde onderdelen?",
                                           "Wilt u de keuze voor windmeting toepassen op alle "
                                           "reeds ingevoerde onderdelen?"}));
        const bool toegepast = static_cast<Antwoord>(antwoord) == Antwoord::Ja;
        // "Ja" changes two fields of the event for the timing: Tijdwaarneming and
        // Prestatiegrootheid both go from 2 to 1. After "Nee" the event keeps 2, 2 and 0.
        QCOMPARE(sprint->Tijdwaarneming, static_cast<std::uint8_t>(toegepast ? 1 : 2));
        QCOMPARE(sprint->Prestatiegrootheid, static_cast<std::uint8_t>(toegepast ? 1 : 2));
        QCOMPARE(sprint->Windmeting, static_cast<std::uint8_t>(toegepast ? 1 : 0));
    }

    void competitieAfgebroken_data() {
        // The two rows break off at different points: in the dialog itself, or after its OK at the
        // warning that follows.
        QTest::addColumn<bool>("dialoogOk");
        QTest::addRow("dialoog geannuleerd") << false;
        QTest::addRow("LET OP met nee") << true;
    }

    void competitieAfgebroken() {
        QFETCH(bool, dialoogOk);
        Opstelling o;
        WedstrijdgegevensPagina& pg = DePagina(o);
        // Left from an earlier competition that was switched off again.
        o.p.Wedstrijd->CompetitieKeuze = 2;
        KiesCompetitie(3, dialoogOk);
        if (dialoogOk) {
            // The warning comes only after the dialog's OK. An answer prepared for the cancelled
            // row would stay unused and fail the test in the destructor.
            o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        }
        QTest::mouseClick(pg.RB_WedstrijdType_Competitie_Ja, Qt::LeftButton);
        VerwerkGebeurtenissen();
        const TWedstrijd& w = *o.p.Wedstrijd;
        QVERIFY(pg.RB_WedstrijdType_Competitie_Nee->isChecked());
        QCOMPARE(w.WedstrijdType, std::uint8_t{2});
        // Both ways out clear the choice, including the 2 that was there before the click.
        QCOMPARE(w.CompetitieKeuze, std::uint8_t{0});
        QVERIFY(!pg.P_Locatie->isHidden());
        QVERIFY(pg.P_Poulenummer->isHidden());
        QCOMPARE(o.Getoond().size(), std::size_t{dialoogOk ? 1u : 0u});
        // Only the dialog's OK marks the meet changed.
        QCOMPARE(o.p.Gewijzigd, static_cast<std::uint8_t>(dialoogOk ? 1 : 0));
        // Six steps is the menu without a competition; competitieGekozen finds a seventh.
        QCOMPARE(o.StapItems().size(), 6);
    }

    void competitieGekozen() {
        Opstelling o;
        WedstrijdgegevensPagina& pg = DePagina(o);
        // Indoor and Finales 1 are the opposite of what the competition sets, so the checks below
        // show that Locatie goes back to 1 and Finales to 0.
        QTest::mouseClick(pg.RB_Wedstrijd_indoor, Qt::LeftButton);
        o.p.Wedstrijd->Finales = 1;
        KiesCompetitie(3, true);
        o.gebruiker.VolgendAntwoord(Antwoord::Ja);
        QTest::mouseClick(pg.RB_WedstrijdType_Competitie_Ja, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QCOMPARE(o.Getoond(), std::vector<std::string>{kLetOp});
        const TWedstrijd& w = *o.p.Wedstrijd;
        QCOMPARE(w.WedstrijdType, std::uint8_t{1});
        // The stored choice is one higher than the index in the dialog: item 3 gives 4. An aborted
        // choice leaves 0 there.
        QCOMPARE(w.CompetitieKeuze, std::uint8_t{4});
        QCOMPARE(w.Locatie, std::uint8_t{1});
        QCOMPARE(w.Finales, std::uint8_t{0});
        QCOMPARE(pg.L_CompetitieKeuze->text(), QStringLiteral("Junioren A"));
        // A competition hides the choice of location and brings the pool number and the check
        // button in its place.
        QVERIFY(pg.P_Locatie->isHidden());
        QVERIFY(!pg.P_Poulenummer->isHidden());
        QVERIFY(!pg.B_ControleerCompetitie->isHidden());
        QCOMPARE(o.StapItems().size(), 7);
        // The seventh step is put in as the fourth, not added at the end.
        QCOMPARE(o.StapItems().at(3), QStringLiteral("Ploegen"));
        // This has to come after the switch to a competition, because a field in a hidden panel
        // can't take the focus.
        o.Typ(pg.E_Poulenummer, QStringLiteral("Poule 3"));
        QCOMPARE(w.Poulenummer.str(), std::string("Poule 3"));
        // Filled again, the label gives the competition's own caption.
        o.venster->VulHome();
        QCOMPARE(pg.L_CompetitieKeuze->text(), QStringLiteral("Junioren A competitie"));
        // The dialog keeps its last choice.
        QCOMPARE(o.venster->Form4->ItemIndex(), 3);

        // No answer is prepared, so going back must happen without a question.
        QTest::mouseClick(pg.RB_WedstrijdType_Competitie_Nee, Qt::LeftButton);
        QCOMPARE(w.WedstrijdType, std::uint8_t{2});
        // Switching off keeps the old choice in the meet; this is the kind of remainder that
        // competitieAfgebroken starts from.
        QCOMPARE(w.CompetitieKeuze, std::uint8_t{4});
        QVERIFY(pg.L_CompetitieKeuze->text().isEmpty());
        QVERIFY(!pg.P_Locatie->isHidden());
        QCOMPARE(o.StapItems().size(), 6);
    }

    void eigenCompetitieBijVullen() {
        Opstelling o;
        // The values go straight into the meet, so the page has to show a competition that nobody
        // clicked.
        o.p.Wedstrijd->WedstrijdType = 1;
        o.p.Wedstrijd->CompetitieKeuze = 7;
        o.p.Wedstrijd->Poulenummer = "12";
        o.venster->VulHome();
        WedstrijdgegevensPagina& pg = DePagina(o);
        QVERIFY(pg.RB_WedstrijdType_Competitie_Ja->isChecked());
        QCOMPARE(pg.L_CompetitieKeuze->text(), QStringLiteral("Eigen competitie"));
        QCOMPARE(pg.E_Poulenummer->text(), QStringLiteral("12"));
        // Filling sets the button to "Ja", but it must not open the dialog, ask anything or mark
        // the meet changed as a click would.
        QVERIFY(o.Getoond().empty());
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
    }

    void standaardKeuzeVanDeDialoog() {
        Opstelling o;
        // Before any choice is made the dialog stands on item 5.
        QCOMPARE(o.venster->Form4->ItemIndex(), 5);
        QCOMPARE(o.venster->Form4->ItemTekst(), QStringLiteral("Junioren CD"));
    }
};

// The test class is defined in this .cpp, so its moc output has to be included here as well.
QTEST_MAIN(WedstrijdGegevensTest)
#include "test_ui_wedstrijdgegevens.moc"

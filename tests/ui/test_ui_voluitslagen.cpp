// The full-results dialog: its grid for each kind of field event, the best
// attempt while typing, the checks on leaving an edit, storing with places,
// cancelling, and the heights grid of a vertical jump.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>
#include <string>
#include <vector>

#include "model/programma.h"
#include "ui/dialogen/voluitslagendialoog.h"
#include "ui/gedeeld/hints.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Drives the dialog as a user would: a test builds its own Opstelling, MaakOnderdeel puts one
// field event in it, and the dialog is built on that event after its settings are in place. Edits
// and labels are found by object name, text goes in through o.Typ, and messages come back through
// o.Getoond. The results stay untouched while typing; storing writes them, so tests read
// e.Prestaties after the click on B_Opslaan. The message constants are compared in full with what
// was shown, so a change of wording in the dialog has to be made here too.
constexpr const char* kPrestatieFout =
    "De prestatie is niet op de correcte manier ingevoerd. Voer prestaties in met de uren, "
    "minuten, of meters gescheiden door een punt. Bij handtijden, afronden op tiendes (bv 11.2), "
    "bij ET afronden op honderdsten (bv 11.13). Zie ook de helpfunctie (F1)";
constexpr const char* kWindFout =
    "De ingevoerde windmeting is niet correct. De windmeting dient als volgt ingevoerd te worden: "
    "Een + of een -, gevolgd door de windmeting afgerond op tiendes. Bijvoorbeeld +1.3 of -0.6";
constexpr const char* kMarkeringFout =
    "De pogingen op een hoogte zijn niet correct ingevoerd. Voer O, XO of XXO in voor een "
    "gehaalde hoogte, X, XX of XXX voor mislukte pogingen, of - voor een overgeslagen hoogte.";
// Heights are typed in whole centimetres, while the best result is shown in metres: 160 in the
// grid becomes 1.60.
constexpr const char* kHoogteFout =
    "De hoogte is niet correct ingevoerd. Voer de hoogte in hele centimeters in, bijvoorbeeld 150.";

// MaakOnderdeel looks the category up again under this name, and rondeInKop spells it out in the
// expected heading, so a change here breaks that test.
constexpr const char* kCategorie = "Meisjes junioren A";

// What sets one field event apart from another in these tests. It is a plain aggregate, so a test
// can also write one in braces; naam is not copied, so it must point to text that outlives the
// call, such as a literal.
struct Veld {
    const char* naam;
    std::uint8_t type;
    std::uint8_t grootheid;
};

// A category with one field event of 3 + 3 attempts and `atleten`
// participants entered in it.
TOnderdeel& MaakOnderdeel(Opstelling& o, const Veld& veld, int atleten) {
    TCategorie& c = o.VoegCategorieToe(kCategorie, false);
    auto nieuw = std::make_unique<TOnderdeel>(veld.naam);
    nieuw->TypeOnderdeel = veld.type;
    nieuw->Prestatiegrootheid = veld.grootheid;
    nieuw->UitslagenType = 2;
    // Together these give six columns in an open meet; in a competition or a combined event the
    // dialog shows the first three only.
    nieuw->AantalPogingen = 3;
    nieuw->AantalPogingenFinale = 3;
    // Set for every kind of event, but it matters to the heights grid, whose first height edit
    // opens with 150.
    nieuw->Aanvangshoogte = "150";
    // The number returned by VoegOnderdeelToe is used as the index of the event. After the move
    // nieuw is empty, so the event is reached through this reference from here on.
    TOnderdeel& onderdeel =
        *c.Onderdelen[static_cast<std::size_t>(c.VoegOnderdeelToe(std::move(nieuw)))];
    // Start numbers run from 101, so row i of the grid belongs to number 100 + i. The participant
    // and the entry must carry the same number, as that is what the two have in common.
    for (int i = 1; i <= atleten; ++i) {
        auto d = std::make_unique<TDeelnemer>(100 + i);
        d->Voornaam = "Anna";
        d->Achternaam = "Atleet " + std::to_string(i);
        c.Ploegen.front()->VoegDeelnemerToe(std::move(d));
        TPrestatie& pr = onderdeel.SchrijfIn(100 + i, 0);
        pr.Serie = 1;
        pr.Baan = i;
    }
    // Makes the new event the current one: index 0 because it is the first event put in this
    // category, and -1 because no round below it is chosen.
    o.p.HuidigeCategorie = o.p.IndexCategorie(kCategorie);
    o.p.HuidigOnderdeel = 0;
    o.p.HuidigSubOnderdeel = -1;
    return onderdeel;
}

// The type decides the grid: Springen has a wind edit beside the attempts, Werpen has none, and
// HoogPolshoog has a row of heights above the marks.
const Veld kVer{"Verspringen", Type::Springen, 11};
const Veld kKogel{"Kogelstoten", Type::Werpen, 11};
const Veld kHoog{"Hoogspringen", Type::HoogPolshoog, 11};

// Gives nullptr when no child has both this name and this type. Tests use that to show that a
// column or a wind edit is absent.
template <typename T> T* Zoek(QWidget* d, const QString& naam) { return d->findChild<T*>(naam); }
QLineEdit* Edit(QWidget* d, const QString& naam) { return Zoek<QLineEdit>(d, naam); }
// The label must exist, since it is read without a check; use Zoek where absence is a possible
// outcome.
QString LabelTekst(QWidget* d, const QString& label) { return Zoek<QLabel>(d, label)->text(); }

// Turns the fixed-length texts into std::string, so that a stored list can be compared with a
// literal list in one QCOMPARE.
std::vector<std::string> Teksten(const std::vector<Tekst<10>>& lijst) {
    return {lijst.begin(), lijst.end()};
}

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data is no test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class VolUitslagenTest : public QObject {
    Q_OBJECT
  private slots:
    void rasterPerSoort_data();
    void rasterPerSoort();
    void besteMetWindEnOpslaan();
    void werpenZonderWind();
    void rondeInKop();
    void verlatenMetFout_data();
    void verlatenMetFout();
    void annuleerSlaatNietsOp();
    void enterGaatNaarVolgende();
    void langeLijstScrollt();
    void toonEnOpslaan();
    void hoogteOpslaanEnHeropenen();
    void hoogteTerugtelling();
    void hoogteFouten_data();
    void hoogteFouten();
    void hoogteZonderMarkeringenHoudtPrestatie();
    void hoogtesBlijvenInBeeld();
    void langeNaamPast_data();
    void langeNaamPast();
    void pogingNaUitschakeling_data();
    void pogingNaUitschakeling();
};

// The last two columns are the expected outcome: six attempts in an open meet, three once the meet
// is a competition or the event is part of a combined event, and wind edits for jumps but not for
// throws.
void VolUitslagenTest::rasterPerSoort_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("competitie");
    QTest::addColumn<bool>("meerkamp");
    QTest::addColumn<int>("kolommen");
    QTest::addColumn<bool>("wind");
    QTest::newRow("long jump, open meet") << int(Type::Springen) << false << false << 6 << true;
    QTest::newRow("long jump, competition") << int(Type::Springen) << true << false << 3 << true;
    QTest::newRow("long jump in a combined event")
        << int(Type::Springen) << false << true << 3 << true;
    QTest::newRow("throw") << int(Type::Werpen) << false << false << 6 << false;
}

void VolUitslagenTest::rasterPerSoort() {
    // QFETCH finds a column by the name of the variable, so names and types here must match those
    // in addColumn.
    QFETCH(int, type);
    QFETCH(bool, competitie);
    QFETCH(bool, meerkamp);
    QFETCH(int, kolommen);
    QFETCH(bool, wind);
    Opstelling o;
    // Meet type and the combined-event flag are both set before the dialog is built, because the
    // number of columns is read from it right after construction.
    o.p.Wedstrijd->WedstrijdType = competitie ? 1 : 0;
    TOnderdeel& e = MaakOnderdeel(o, {"Verspringen", static_cast<std::uint8_t>(type), 11}, 8);
    e.IsMeerkamp = meerkamp ? 1 : 0;
    VolUitslagenDialoog d(o.p, e);
    QCOMPARE(d.AantalPogingen(), kolommen);
    for (int i = 1; i <= 8; ++i) {
        const QString r = QString::number(i);
        QCOMPARE(LabelTekst(&d, "L_Startnr_" + r), QString::number(100 + i));
        // Edits are named E_poging_<row>_<column>, both counted from 1. Finding the last column
        // and missing the one after it pins the exact number.
        QVERIFY(Edit(&d, QStringLiteral("E_poging_%1_%2").arg(i).arg(kolommen)) != nullptr);
        QVERIFY(Edit(&d, QStringLiteral("E_poging_%1_%2").arg(i).arg(kolommen + 1)) == nullptr);
        QCOMPARE(Edit(&d, QStringLiteral("E_wind_%1_%2").arg(i).arg(kolommen)) != nullptr, wind);
        QCOMPARE(Zoek<QLabel>(&d, "L_BesteWind_" + r) != nullptr, wind);
    }
    // The label puts the surname first for looking up; the hint gives the same name in spoken
    // order.
    QCOMPARE(LabelTekst(&d, "L_Naam_3"), QStringLiteral("Atleet 3, Anna"));
    QCOMPARE(Hint(Zoek<QLabel>(&d, "L_Naam_3")), QStringLiteral("Anna Atleet 3"));
    // Positions and sizes of the grid.
    const int stap = wind ? 40 : 20;
    // Rows are 40 apart with wind and 20 without. With six columns the last attempt of row 2
    // stands at x = 240 + 80 * 5 = 640, and at y = 120 for a jump or 100 for a throw.
    QCOMPARE(Edit(&d, QStringLiteral("E_poging_2_%1").arg(kolommen))->geometry().topLeft(),
             QPoint(240 + 80 * (kolommen - 1), 80 + stap));
    // The best attempt takes the place of one more column, so with six attempts it starts at 240 +
    // 480 = 720.
    QCOMPARE(Zoek<QLabel>(&d, "L_BesteBrest_1")->x(), 240 + 80 * kolommen);
    // Top of the eighth row: 80 + 7 * 40 = 360 for a jump, which makes the dialog 470 high with
    // the button at 410. For a throw it is 220, giving 330 and 270.
    const int laatste = 80 + 7 * stap;
    QCOMPARE(d.width(), 80 * kolommen + 320);
    QCOMPARE(d.height(), laatste + 110);
    QCOMPARE(d.B_Opslaan->y(), laatste + 50);
}

void VolUitslagenTest::besteMetWindEnOpslaan() {
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kVer, 2);
    VolUitslagenDialoog d(o.p, e);
    d.show();
    // Paired by index with the winds below. The empty attempt and DNS must not count towards the
    // best.
    const char* pogingen[] = {"6.12", "6.40", "6.40", "", "DNS", "5.00"};
    const char* winden[] = {"+0.1", "+0.2", "+0.3", "", "", "-1.0"};
    for (int j = 0; j < 6; ++j) {
        o.Typ(Edit(&d, QStringLiteral("E_poging_1_%1").arg(j + 1)), pogingen[j]);
        o.Typ(Edit(&d, QStringLiteral("E_wind_1_%1").arg(j + 1)), winden[j]);
    }
    // Beats the 6.40 of row 1, so that the expected places run against the order of the rows and
    // cannot come from the row number.
    o.Typ(Edit(&d, "E_poging_2_1"), "6.50");
    QCOMPARE(LabelTekst(&d, "L_BesteBrest_1"), QStringLiteral("6.40"));
    QCOMPARE(LabelTekst(&d, "L_BesteWind_1"), QStringLiteral("+0.2"));
    QVERIFY(o.Getoond().empty());

    QTest::mouseClick(d.B_Opslaan, Qt::LeftButton);
    VerwerkGebeurtenissen();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const TPrestatie& eerste = *e.Prestaties[0];
    // In an event with wind, attempt and wind alternate: attempt j stands at index 2(j - 1) and
    // its wind right after it. Empty fields are stored as empty texts, otherwise later attempts
    // would shift to another column.
    QCOMPARE(Teksten(eerste.Pogingen),
             (std::vector<std::string>{"6.12", "+0.1", "6.40", "+0.2", "6.40", "+0.3", "", "",
                                       "DNS", "", "5.00", "-1.0"}));
    QCOMPARE(eerste.Prestatie.str(), std::string("6.40"));
    QCOMPARE(eerste.Wind.str(), std::string("+0.2"));
    // Ranked before it was stored.
    QCOMPARE(eerste.Plaatsing, 2);
    QCOMPARE(e.Prestaties[1]->Plaatsing, 1);
    // Storing marks the program as changed; annuleerSlaatNietsOp checks the opposite for
    // cancelling.
    QCOMPARE(int(o.p.Gewijzigd), 1);

    // Opened again, the grid shows what was stored.
    VolUitslagenDialoog weer(o.p, e);
    // Attempt 3 comes back from index 4 of the stored list and wind 6 from index 11.
    QCOMPARE(Edit(&weer, "E_poging_1_3")->text(), QStringLiteral("6.40"));
    QCOMPARE(Edit(&weer, "E_wind_1_6")->text(), QStringLiteral("-1.0"));
    QCOMPARE(LabelTekst(&weer, "L_BesteWind_1"), QStringLiteral("+0.2"));
}

// Without wind the list holds one text per attempt, so attempt 2 is at index 1 and six columns
// give six entries. The untouched attempts are stored as empty texts.
void VolUitslagenTest::werpenZonderWind() {
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kKogel, 1);
    VolUitslagenDialoog d(o.p, e);
    d.show();
    o.Typ(Edit(&d, "E_poging_1_2"), "12.05");
    QCOMPARE(LabelTekst(&d, "L_BesteBrest_1"), QStringLiteral("12.05"));
    QTest::mouseClick(d.B_Opslaan, Qt::LeftButton);
    VerwerkGebeurtenissen();
    QCOMPARE(Teksten(e.Prestaties[0]->Pogingen),
             (std::vector<std::string>{"", "12.05", "", "", "", ""}));
    QCOMPARE(e.Prestaties[0]->Plaatsing, 1);
}

// A round is an event nested in its parent. Opened on the round itself, the dialog must still put
// the name of the parent before it in the heading.
void VolUitslagenTest::rondeInKop() {
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kVer, 1);
    e.Finale = 1;
    e.Onderdelen.push_back(std::make_unique<TOnderdeel>("finale"));
    TOnderdeel& finale = *e.Onderdelen.back();
    VolUitslagenDialoog hoofd(o.p, e);
    QCOMPARE(hoofd.Label1->text(), QStringLiteral("Volledige prestaties invoeren voor:"));
    QCOMPARE(hoofd.Label2->text(), QStringLiteral("Meisjes junioren A: Verspringen"));
    VolUitslagenDialoog ronde(o.p, finale);
    QCOMPARE(ronde.Label2->text(), QStringLiteral("Meisjes junioren A: Verspringen - finale"));
}

// An empty melding means that the text is accepted. Refused are a decimal comma, a number without
// a separator, a wind without a sign and marks of more than one letter, which belong to the
// heights grid.
void VolUitslagenTest::verlatenMetFout_data() {
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("melding");
    QTest::newRow("attempt with a comma") << "E_poging_1_1"
                                          << "6,12" << kPrestatieFout;
    QTest::newRow("attempt in centimetres") << "E_poging_1_2"
                                            << "612" << kPrestatieFout;
    QTest::newRow("wind without a sign") << "E_wind_1_1"
                                         << "1.2" << kWindFout;
    QTest::newRow("wind of two digits") << "E_wind_1_3"
                                        << "+1,2" << kWindFout;
    QTest::newRow("valid attempt") << "E_poging_1_1"
                                   << "6.12"
                                   << "";
    // Accepted and left in lower case, unlike a foul, which is turned into a capital.
    QTest::newRow("a result word") << "E_poging_1_1"
                                   << "dns"
                                   << "";
    QTest::newRow("empty wind") << "E_wind_1_1"
                                << ""
                                << "";
    QTest::newRow("a foul") << "E_poging_1_2"
                            << "x"
                            << "";
    QTest::newRow("a passed attempt") << "E_poging_1_2"
                                      << "-"
                                      << "";
    QTest::newRow("two marks") << "E_poging_1_2"
                               << "XX" << kPrestatieFout;
}

// Types one text into one edit and leaves it. Accepted text lets the focus go; refused text gives
// exactly one message and brings the focus back with the text intact, ready to be corrected.
void VolUitslagenTest::verlatenMetFout() {
    QFETCH(QString, veld);
    QFETCH(QString, tekst);
    QFETCH(QString, melding);
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kVer, 2);
    VolUitslagenDialoog d(o.p, e);
    d.show();
    QLineEdit* edit = Edit(&d, veld);
    o.Typ(edit, tekst);
    if (melding.isEmpty()) {
        QVERIFY(o.Getoond().empty());
        QVERIFY(QApplication::focusWidget() != edit);
        // A foul is written as the judges write it.
        QCOMPARE(edit->text(), tekst == QStringLiteral("x") ? QStringLiteral("X") : tekst);
    } else {
        QCOMPARE(o.Getoond(), std::vector<std::string>{melding.toStdString()});
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), tekst);
    }
    // Holds in both cases: leaving an edit, even with a valid attempt, does not yet write to the
    // event.
    QVERIFY(e.Prestaties[0]->Pogingen.empty());
}

// The 5.10 stands for a result already there without attempts. Cancelling must keep it, although
// 6.12 was typed over it in the grid.
void VolUitslagenTest::annuleerSlaatNietsOp() {
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kVer, 2);
    e.Prestaties[0]->Prestatie = "5.10";
    // Building the event may have set the flag, so it is cleared first; the zero checked at the
    // end then speaks for the dialog alone.
    o.p.Gewijzigd = 0;
    VolUitslagenDialoog d(o.p, e);
    d.show();
    o.Typ(Edit(&d, "E_poging_1_1"), "6.12");
    QTest::mouseClick(d.B_Annuleer, Qt::LeftButton);
    VerwerkGebeurtenissen();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(e.Prestaties[0]->Pogingen.empty());
    QCOMPARE(e.Prestaties[0]->Prestatie.str(), std::string("5.10"));
    QCOMPARE(int(o.p.Gewijzigd), 0);
}

void VolUitslagenTest::enterGaatNaarVolgende() {
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kVer, 2);
    VolUitslagenDialoog d(o.p, e);
    d.show();
    d.activateWindow();
    // Keyboard focus needs an active window; without the wait focusWidget could still be null when
    // the first key is sent.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(QApplication::focusWidget(), Edit(&d, "E_poging_1_1"));
    // Enter goes from an attempt to its own wind, and from there to the next attempt in the same
    // row.
    const char* volgorde[] = {"E_wind_1_1", "E_poging_1_2", "E_wind_1_2"};
    for (const char* naam : volgorde) {
        // The key goes to whatever holds the focus, so a step depends on the one before it having
        // landed in the right edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        VerwerkGebeurtenissen();
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(naam));
    }
    QCOMPARE(d.result(), 0); // Enter does not close the dialog
    // Needed beside the check on the result, because 0 is also the value of QDialog::Rejected and
    // would not show that the dialog had closed.
    QVERIFY(d.isVisible());
}

void VolUitslagenTest::langeLijstScrollt() {
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kVer, 30);
    VolUitslagenDialoog d(o.p, e);
    d.show();
    VerwerkGebeurtenissen();
    // Thirty rows would need 80 + 29 * 40 + 110 = 1350, so the height is capped and the rows
    // scroll instead.
    QCOMPARE(d.height(), 450);
    auto* scroll = d.findChild<QScrollArea*>();
    QVERIFY(scroll->widget()->height() > scroll->viewport()->height());
    // The vertical scroll bar takes width from the viewport. The dialog has to allow for it, or a
    // horizontal bar would appear as well.
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    // The last row is reachable.
    QLineEdit* laatste = Edit(&d, "E_poging_30_6");
    scroll->ensureWidgetVisible(laatste);
    // Maps a point just inside the top left corner of the edit to the viewport, which shows that
    // it has really scrolled into sight.
    QVERIFY(scroll->viewport()->rect().contains(laatste->mapTo(scroll->viewport(), QPoint(1, 1))));
}

void VolUitslagenTest::toonEnOpslaan() {
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kKogel, 1);
    // Registered before the dialog is opened, because ToonVolledigeUitslagen returns only after it
    // has closed. The typing and the click therefore have to happen from inside this callback.
    BijDialoog<VolUitslagenDialoog>([&o](VolUitslagenDialoog* d) {
        QCOMPARE(d->objectName(), QStringLiteral("TFVolUitsl"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Volledige uitslagen invoeren"));
        o.Typ(Edit(d, "E_poging_1_1"), "10.00");
        QTest::mouseClick(d->B_Opslaan, Qt::LeftButton);
    });
    QVERIFY(ToonVolledigeUitslagen(o.p, e, o.venster.get()));
    QCOMPARE(e.Prestaties[0]->Prestatie.str(), std::string("10.00"));
}

// Types the marks of a row under the heights of the grid.
void TypRij(Opstelling& o, QWidget* d, int rij, const std::vector<const char*>& markeringen) {
    // The list counts from 0 and the edits from 1. The heights must have been typed before, so
    // that there is a column for each mark.
    for (std::size_t k = 0; k < markeringen.size(); ++k) {
        o.Typ(Edit(d, QStringLiteral("E_poging_%1_%2").arg(rij).arg(k + 1)), markeringen[k]);
    }
}

void VolUitslagenTest::hoogteOpslaanEnHeropenen() {
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kHoog, 2);
    e.Hoogtes = {"150"}; // as a file of another version may hold it
    {
        // Lives in a scope of its own, so the first dialog is gone before the second one reads
        // back what was stored.
        VolUitslagenDialoog d(o.p, e);
        d.show();
        QCOMPARE(d.LHoogtes->text(), QStringLiteral("Hoogtes:"));
        QCOMPARE(d.LHoogtes->pos(), QPoint(130, 80));
        // The starting height and one empty edit for the next.
        QCOMPARE(d.E_hoogte.size(), std::size_t{2});
        QCOMPARE(d.E_hoogte[0]->text(), QStringLiteral("150"));
        // Height columns are 38 wide and start at 200, so the second stands at 238.
        QCOMPARE(d.E_hoogte[1]->pos(), QPoint(238, 80));
        QVERIFY(Edit(&d, "E_wind_1_1") == nullptr);
        // Filling the last, empty height adds a new empty one behind it: two edits become three,
        // then four. That is why E_hoogte[2] exists on the next line, and why heights must be
        // typed from left to right.
        o.Typ(d.E_hoogte[1], "155");
        o.Typ(d.E_hoogte[2], "160");
        QCOMPARE(d.E_hoogte.size(), std::size_t{4});
        QCOMPARE(d.L_aantalhoogtes->text(), QStringLiteral("4"));
        // Lower case is accepted and turned into capitals. The best is the highest height with an
        // O in its marks, here 160, shown as 1.60; the passed 155 does not matter.
        TypRij(o, &d, 1, {"o", "-", "xxo"});
        TypRij(o, &d, 2, {"XO", "XXX"});
        QCOMPARE(Edit(&d, "E_poging_1_3")->text(), QStringLiteral("XXO"));
        QCOMPARE(LabelTekst(&d, "L_BesteBrest_1"), QStringLiteral("1.60"));
        QVERIFY(o.Getoond().empty());
        QTest::mouseClick(d.B_Opslaan, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    // Stored as pairs of height and marks. A pass is kept as "-", but a height left blank is
    // dropped, so the second athlete has no pair for 160.
    QCOMPARE(Teksten(e.Prestaties[0]->Pogingen),
             (std::vector<std::string>{"150", "O", "155", "-", "160", "XXO"}));
    QCOMPARE(Teksten(e.Prestaties[1]->Pogingen),
             (std::vector<std::string>{"150", "XO", "155", "XXX"}));
    QCOMPARE(e.Prestaties[0]->Prestatie.str(), std::string("1.60"));
    QCOMPARE(e.Prestaties[1]->Prestatie.str(), std::string("1.50"));
    QCOMPARE(e.Prestaties[0]->Plaatsing, 1);
    QCOMPARE(e.Prestaties[1]->Plaatsing, 2);
    // The heights now live in the stored attempts, so the separate list set at the start is
    // emptied.
    QVERIFY(e.Hoogtes.empty());

    VolUitslagenDialoog weer(o.p, e);
    QStringList hoogtes;
    for (QLineEdit* h : weer.E_hoogte) {
        hoogtes << h->text();
    }
    // Rebuilt from the attempts of the athletes together: 160 occurs only with the first one, yet
    // it is a column for both. The empty edit for a next height is there again.
    QCOMPARE(hoogtes, (QStringList{"150", "155", "160", ""}));
    QCOMPARE(Edit(&weer, "E_poging_2_2")->text(), QStringLiteral("XXX"));
    QCOMPARE(Edit(&weer, "E_poging_2_3")->text(), QString());
    QCOMPARE(LabelTekst(&weer, "L_BesteBrest_2"), QStringLiteral("1.50"));
}

// Countback: the three athletes all clear 150 and go out at 155. The second did it at the first
// attempt and wins; the other two have one failure each at 150 and share place 2.
void VolUitslagenTest::hoogteTerugtelling() {
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kHoog, 3);
    VolUitslagenDialoog d(o.p, e);
    d.show();
    o.Typ(d.E_hoogte[1], "155");
    TypRij(o, &d, 1, {"XO", "XXX"});
    TypRij(o, &d, 2, {"O", "XXX"});
    TypRij(o, &d, 3, {"XO", "XXX"});
    QTest::mouseClick(d.B_Opslaan, Qt::LeftButton);
    VerwerkGebeurtenissen();
    QCOMPARE(e.Prestaties[0]->Plaatsing, 2);
    QCOMPARE(e.Prestaties[1]->Plaatsing, 1);
    QCOMPARE(e.Prestaties[2]->Plaatsing, 2);
}

// As in verlatenMetFout, an empty melding means accepted. The first row types the digit zero where
// the letter O is meant; OX is refused because no attempt follows a clearance at the same height.
void VolUitslagenTest::hoogteFouten_data() {
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("melding");
    QTest::newRow("a zero instead of O") << "E_poging_1_1"
                                         << "0" << kMarkeringFout;
    QTest::newRow("three failures") << "E_poging_1_1"
                                    << "XXX"
                                    << "";
    QTest::newRow("a cleared height after a clearance") << "E_poging_1_1"
                                                        << "OX" << kMarkeringFout;
    QTest::newRow("height in metres") << "E_hoogte_1"
                                      << "1.5" << kHoogteFout;
    // Lower than the starting height of 150, and still accepted: the first height can be
    // overwritten.
    QTest::newRow("height in centimetres") << "E_hoogte_1"
                                           << "145"
                                           << "";
}

void VolUitslagenTest::hoogteFouten() {
    QFETCH(QString, veld);
    QFETCH(QString, tekst);
    QFETCH(QString, melding);
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kHoog, 1);
    VolUitslagenDialoog d(o.p, e);
    d.show();
    QLineEdit* edit = Edit(&d, veld);
    o.Typ(edit, tekst);
    if (melding.isEmpty()) {
        QVERIFY(o.Getoond().empty());
        QVERIFY(QApplication::focusWidget() != edit);
        // A foul is written as the judges write it.
        QCOMPARE(edit->text(), tekst == QStringLiteral("x") ? QStringLiteral("X") : tekst);
    } else {
        QCOMPARE(o.Getoond(), std::vector<std::string>{melding.toStdString()});
        QCOMPARE(QApplication::focusWidget(), edit);
        // Storing is refused as long as the text stands.
        o.Wis();
        // Calls the handler directly, so no click moves the focus first. This tests the check made
        // on storing, not the one made on leaving an edit.
        d.B_OpslaanClick();
        QVERIFY(d.isVisible());
        QVERIFY(e.Prestaties[0]->Pogingen.empty());
    }
}

// Three athletes, three rules: a result without marks is kept, typed marks replace an earlier
// result, and wiping stored marks wipes the result that came with them.
void VolUitslagenTest::hoogteZonderMarkeringenHoudtPrestatie() {
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kHoog, 3);
    // Typed on the results page, before the event was entered in full.
    e.Prestaties[0]->Prestatie = "1.70";
    e.Prestaties[1]->Prestatie = "1.40";
    // Stored from the grid before; its marks are wiped now.
    e.Prestaties[2]->Prestatie = "1.50";
    e.Prestaties[2]->Pogingen = {"150", "O"};
    VolUitslagenDialoog d(o.p, e);
    d.show();
    QCOMPARE(LabelTekst(&d, "L_BesteBrest_1"), QStringLiteral("1.70"));
    QCOMPARE(LabelTekst(&d, "L_BesteBrest_2"), QStringLiteral("1.40"));
    o.Typ(Edit(&d, "E_poging_2_1"), "XO");
    // clear() changes the text without typing or leaving the edit, so the empty best label below
    // shows that it follows the text itself.
    Edit(&d, "E_poging_3_1")->clear();
    QCOMPARE(LabelTekst(&d, "L_BesteBrest_2"), QStringLiteral("1.50"));
    QCOMPARE(LabelTekst(&d, "L_BesteBrest_3"), QString());
    QTest::mouseClick(d.B_Opslaan, Qt::LeftButton);
    VerwerkGebeurtenissen();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(e.Prestaties[0]->Prestatie.str(), std::string("1.70"));
    QVERIFY(e.Prestaties[0]->Pogingen.empty());
    // The kept 1.70 takes part in the ranking although it has no marks, and comes before the 1.50
    // earned in the grid.
    QCOMPARE(e.Prestaties[0]->Plaatsing, 1);
    QCOMPARE(e.Prestaties[1]->Prestatie.str(), std::string("1.50"));
    QCOMPARE(e.Prestaties[1]->Plaatsing, 2);
    // Once its marks are gone the old 1.50 goes too; this is what sets the third athlete apart
    // from the first, who had no marks to begin with.
    QCOMPARE(e.Prestaties[2]->Prestatie.str(), std::string());
    QVERIFY(e.Prestaties[2]->Pogingen.empty());
}

void VolUitslagenTest::hoogtesBlijvenInBeeld() {
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kHoog, 30);
    VolUitslagenDialoog d(o.p, e);
    d.show();
    for (int k = 1; k <= 12; ++k) {
        // Types 155 up to 210. Height k exists only because typing the one before it added an
        // empty edit, so the order matters.
        o.Typ(d.E_hoogte[static_cast<std::size_t>(k)], QString::number(150 + 5 * k));
    }
    // Far too narrow for the columns: the thirteenth alone starts at 200 + 12 * 38 = 656. The grid
    // must therefore scroll sideways.
    d.resize(420, d.height());
    VerwerkGebeurtenissen();
    // The marks and the heights sit in two separate scroll areas, which have to move together
    // sideways while only the marks scroll up and down.
    auto* raster = d.findChild<QScrollArea*>("SB_Raster");
    auto* kop = d.findChild<QScrollArea*>("SB_Hoogtes");
    // Down to the last row and right to the last heights, by the cursor
    // and by the scroll bar.
    Edit(&d, "E_poging_30_12")->setFocus();
    raster->ensureWidgetVisible(Edit(&d, "E_poging_30_12"));
    VerwerkGebeurtenissen();
    QVERIFY(raster->verticalScrollBar()->value() > 0);
    QVERIFY(raster->horizontalScrollBar()->value() > 0);
    // -1 leaves the grid where the cursor brought it, at the far right; 0 drags the scroll bar
    // back to the left edge.
    for (const int stand : {-1, 0}) {
        if (stand >= 0) {
            raster->horizontalScrollBar()->setValue(stand);
        }
        for (const int k : {1, 6, 12}) {
            // E_hoogte counts from 0 and the attempt edits from 1, hence k - 1. The two have
            // different parents, so positions are compared after mapping both to the dialog.
            QLineEdit* hoogte = d.E_hoogte[static_cast<std::size_t>(k - 1)];
            QLineEdit* poging = Edit(&d, QStringLiteral("E_poging_30_%1").arg(k));
            // The height stands in sight right above its column.
            QCOMPARE(hoogte->mapTo(&d, QPoint(0, 0)).x(), poging->mapTo(&d, QPoint(0, 0)).x());
            // The bottom of the height may not pass the top of the grid, even with the grid
            // scrolled down to row 30.
            QVERIFY(hoogte->mapTo(&d, QPoint(0, 0)).y() + hoogte->height() <= raster->y());
        }
    }
    QCOMPARE(kop->horizontalScrollBar()->value(), 0);
    // The cursor in a height out of sight takes the grid along.
    kop->ensureWidgetVisible(d.E_hoogte[12]);
    VerwerkGebeurtenissen();
    QCOMPARE(raster->horizontalScrollBar()->value(), kop->horizontalScrollBar()->value());
    // Two bars both at 0 would be equal as well, so this shows that the grid really moved along.
    QVERIFY(raster->horizontalScrollBar()->value() > 0);
}

// Both kinds of grid are needed, because their first column normally starts at a different x: 240
// for the long jump and 200 for the heights.
void VolUitslagenTest::langeNaamPast_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("long jump") << int(Type::Springen);
    QTest::newRow("high jump") << int(Type::HoogPolshoog);
}

void VolUitslagenTest::langeNaamPast() {
    QFETCH(int, type);
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, {"Verspringen", static_cast<std::uint8_t>(type), 11}, 2);
    // The participant of row 1, renamed before the dialog is built so that the long name is there
    // when the columns are laid out.
    TDeelnemer& lang = *o.p.Wedstrijd->Categorieen.back()->Ploegen.front()->Deelnemers.front();
    lang.Voornaam = "Anna-Maria";
    lang.Tussenvoegsels = "van der";
    lang.Achternaam = "Atleet-Langenaam-Verhoeven";
    VolUitslagenDialoog d(o.p, e);
    d.show();
    VerwerkGebeurtenissen();
    QLabel* naam = Zoek<QLabel>(&d, "L_Naam_1");
    QCOMPARE(naam->text(), QStringLiteral("Atleet-Langenaam-Verhoeven, Anna-Maria van der"));
    QVERIFY(naam->fontMetrics().horizontalAdvance(naam->text()) <= naam->width());
    // The columns and the window make room for it.
    QLineEdit* eerste = Edit(&d, "E_poging_1_1");
    // How far the first column has moved from its normal place. The checks below expect everything
    // to the right of the names to move by this same amount.
    const int extra = eerste->x() - (type == Type::HoogPolshoog ? 200 : 240);
    QVERIFY(extra > 0);
    QVERIFY(naam->geometry().right() < eerste->x());
    // The short name in row 2 gets the same width, so the columns stay straight.
    QCOMPARE(Zoek<QLabel>(&d, "L_Naam_2")->width(), naam->width());
    if (type == Type::HoogPolshoog) {
        QCOMPARE(d.E_hoogte[0]->x(), eerste->x());
        QCOMPARE(d.LHoogtes->x(), 130 + extra);
    } else {
        // The normal 800 for six attempts plus the extra width; the best attempt likewise moves
        // from 720.
        QCOMPARE(d.width(), 80 * 6 + 320 + extra);
        QCOMPARE(Zoek<QLabel>(&d, "L_BesteBrest_1")->x(), 240 + 80 * 6 + extra);
    }
}

// bijVerlaten tells whether the message comes as soon as the last edit is left. In the second row
// XXX at 150 is valid in itself and the conflict lies at 155, so it shows up on storing. In the
// third, XX at 150 and the X of XO at 155 make three failures in a row, so the O comes too late.
void VolUitslagenTest::pogingNaUitschakeling_data() {
    QTest::addColumn<QStringList>("volgorde"); // edit=marks, in typing order
    QTest::addColumn<bool>("bijVerlaten");
    QTest::newRow("a clearance typed after XXX")
        << QStringList{"E_poging_1_1=XXX", "E_poging_1_2=O"} << true;
    QTest::newRow("XXX typed below a clearance")
        << QStringList{"E_poging_1_2=O", "E_poging_1_1=XXX"} << false;
    QTest::newRow("failures carried over")
        << QStringList{"E_poging_1_1=XX", "E_poging_1_2=XO"} << true;
}

void VolUitslagenTest::pogingNaUitschakeling() {
    QFETCH(QStringList, volgorde);
    QFETCH(bool, bijVerlaten);
    // Names start number and height: row 1 is number 101, and the offending attempt is in the
    // second column, at 155.
    const std::string melding = "Startnummer 101 heeft na drie mislukte pogingen op rij geen "
                                "pogingen meer, maar er staat nog een poging op 155. Maak die "
                                "pogingen leeg of verbeter de pogingen op de lagere hoogtes.";
    Opstelling o;
    TOnderdeel& e = MaakOnderdeel(o, kHoog, 2);
    VolUitslagenDialoog d(o.p, e);
    d.show();
    o.Typ(d.E_hoogte[1], "155");
    // A faultless second row, there to show at the end that a refused store writes nothing for
    // anyone.
    o.Typ(Edit(&d, "E_poging_2_1"), "O");
    for (const QString& stap : volgorde) {
        const QStringList delen = stap.split('=');
        o.Typ(Edit(&d, delen[0]), delen[1]);
    }
    // The edit that must get the focus in all three cases: the attempt after the third failure,
    // not the edit typed last.
    QLineEdit* na = Edit(&d, "E_poging_1_2");
    if (bijVerlaten) {
        QCOMPARE(o.Getoond(), std::vector<std::string>{melding});
        QCOMPARE(QApplication::focusWidget(), na);
    } else {
        QVERIFY(o.Getoond().empty());
    }
    // Empties the list of shown messages, so that the single message found next comes from
    // storing.
    o.Wis();
    d.B_OpslaanClick();
    VerwerkGebeurtenissen();
    QCOMPARE(o.Getoond(), std::vector<std::string>{melding});
    QCOMPARE(QApplication::focusWidget(), na);
    QVERIFY(d.isVisible());
    QVERIFY(e.Prestaties[0]->Pogingen.empty());
    // Row 2 was valid but is not stored either: the check on the whole grid comes before anything
    // is written.
    QVERIFY(e.Prestaties[1]->Pogingen.empty());
}

} // namespace

// Supplies main with a QApplication and runs the slots. The moc file is included below because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(VolUitslagenTest)
#include "test_ui_voluitslagen.moc"

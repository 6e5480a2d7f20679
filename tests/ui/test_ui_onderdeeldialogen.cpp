// The two dialogs of the events page: a new event of one's own (also a
// combined event) and the extra start times of an event split into groups.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "io/meetbestand.h"
#include "model/onderdeelbeheer.h"
#include "model/programma.h"
#include "ui/dialogen/extratijdstippendialoog.h"
#include "ui/dialogen/nieuwonderdeeldialoog.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Tijdwaarneming 2 and Windmeting 1 differ from the meet's 1 and 0 in RichtMeetIn, so a part that
// kept its catalogue values is noticed in meerkampMaken.
std::unique_ptr<TOnderdeel> Definitie(const char* naam, std::uint8_t type, std::uint8_t grootheid) {
    auto o = std::make_unique<TOnderdeel>(naam);
    o->TypeOnderdeel = type;
    o->Prestatiegrootheid = grootheid;
    o->Tijdwaarneming = 2;
    o->Windmeting = 1;
    return o;
}

// A hand-timed meet without wind measurement, so that the parts of a new
// combined event visibly take the meet's settings, with one category whose
// catalogue list holds a sprint, two field events, a relay and a combined
// event.
void RichtMeetIn(Opstelling& o) {
    o.p.Wedstrijd->Tijdwaarneming = 1;
    o.p.Wedstrijd->Windmeting = 0;
    // With false the category starts without events, which the tests rely on when they expect an
    // empty list, or index 0 for the new event. The catalogue list below carries the same
    // kJongensD.
    o.VoegCategorieToe(kJongensD, false);
    auto lijst = std::make_unique<TCategorie>(kJongensD);
    lijst->VoegOnderdeelToe(Definitie("60m", Type::Sprint, 2));
    lijst->VoegOnderdeelToe(Definitie("Verspringen", Type::Springen, 11));
    lijst->VoegOnderdeelToe(Definitie("4x60m", Type::Estafette, 2));
    lijst->VoegOnderdeelToe(Definitie("Balwerpen", Type::Werpen, 11));
    auto driekamp = Definitie("Driekamp", Type::Meerkamp, 15);
    driekamp->IsMeerkamp = 1;
    // This inner 60m must not turn up in the parts list a second time; eenhedenPerType expects
    // "60m" once.
    driekamp->Onderdelen.push_back(Definitie("60m", Type::Sprint, 2));
    lijst->VoegOnderdeelToe(std::move(driekamp));
    // Whatever the catalogue held goes first, so that the parts list can come from the five
    // definitions above alone.
    o.p.OnderdelenCatalogus.clear();
    o.p.OnderdelenCatalogus.push_back(std::move(lijst));
}

// Index 0 is also what OpenNieuw hands to Editcategorie, so this is where a new event lands. The
// reference points into the meet and is valid no longer than `o`.
const TCategorie& DeCategorie(const Opstelling& o) { return *o.p.Wedstrijd->Categorie(0); }

// Toets and TypHier send their keys to QApplication::focusWidget(), which is null while no window
// of the program is active, so the dialog must be active before `doe` starts.
void Activeer(QDialog* d) {
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
}

// Runs the dialog modally as the page does, lets `doe` work in it and
// closes it when `doe` left it open (also after a failed check).
template <typename T> int Open(std::function<void(T*)> doe, std::function<int()> start) {
    // This must be set up before start(), which does not return until the dialog closes. `doe` is
    // copied into the handler because it runs later, while the dialog is open.
    BijDialoog<T>([doe](T* d) {
        Activeer(d);
        doe(d);
        // A failed QVERIFY or QCOMPARE inside `doe` returns from `doe` only and leaves the dialog
        // open; without the reject() the modal loop would go on and the test would hang.
        if (d->isVisible()) {
            d->reject();
        }
    });
    return start();
}

// Editcategorie comes before each exec(): annulerenEnOpnieuwLeeg counts on this pair to give empty
// fields at a second showing. The result is that of exec(), Accepted or Rejected.
int OpenNieuw(NieuwOnderdeelDialoog& d, std::function<void(NieuwOnderdeelDialoog*)> doe) {
    return Open<NieuwOnderdeelDialoog>(std::move(doe), [&d] {
        d.Editcategorie(0);
        return d.exec();
    });
}

// Chooses an item of a combo with the keyboard, as the user does.
void KiesMetToetsen(QComboBox* cb, int index) {
    // Home goes to index 0 even when nothing was chosen (-1), after which `index` times Down
    // reaches the item: for 3 that is Home and three Downs. Unlike setCurrentIndex, the keys also
    // make the combo send activated().
    cb->setFocus();
    QTest::keyClick(cb, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(cb, Qt::Key_Down);
    }
    // Fails when the list is too short for `index`, as Down stops at the last item.
    QCOMPARE(cb->currentIndex(), index);
}

// A key for whatever has the focus; what the key set going (a grid's
// editor taking in its text) is done before the next key, as between two
// keys of the user.
void Toets(Qt::Key toets) {
    // The focus widget is looked up at each key, since the key before may have moved the focus or
    // opened an editor.
    QTest::keyClick(QApplication::focusWidget(), toets);
    VerwerkGebeurtenissen();
}

// Types into whatever has the focus, so that the characters after the
// first reach the editor the first one opened.
void TypHier(const QString& tekst) {
    // Callers type plain ASCII only: toLatin1() turns a character outside Latin-1 into 0. Unlike
    // Toets, this does not call VerwerkGebeurtenissen between the keys.
    for (const QChar c : tekst) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
}

// Clicks the check box of a line.
void Vink(QListWidget* lijst, const QString& tekst) {
    // MatchExactly keeps "60m" from also finding "4x60m", as a search for contained text would.
    const auto items = lijst->findItems(tekst, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(tekst));
    const QRect r = lijst->visualItemRect(items.first());
    // visualItemRect is in coordinates of the viewport, so the click goes there. Ten pixels from
    // the left edge hits the check box; a click on the text would select the line without ticking
    // it.
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
}

QStringList OnderdeelNamen(const TOnderdeel& o) {
    QStringList r;
    for (const auto& deel : o.Onderdelen) {
        r << QString::fromStdString(deel->Naam);
    }
    return r;
}

// The list as stored, with index 0 for the first group and "-1" for an empty place, so it differs
// from what the grid shows.
QStringList Tijden(const TOnderdeel& o) {
    QStringList r;
    for (const auto& t : o.Tijdstippen) {
        r << QString::fromStdString(t.str());
    }
    return r;
}

std::vector<Tekst<10>> AlsTijdstippen(const QStringList& tijden) {
    std::vector<Tekst<10>> r;
    for (const QString& t : tijden) {
        r.emplace_back(t.toStdString());
    }
    return r;
}

// An event split into groups, with these start times.
TOnderdeel& GesplitstOnderdeel(Opstelling& o, int groepen, const QStringList& tijden) {
    // With true the category comes with at least one event, so front() can be taken.
    TCategorie& c = o.VoegCategorieToe(kJongensD, true);
    TOnderdeel& e = *c.Onderdelen.front();
    // The number of groups and the length of the list are set apart and may disagree;
    // extraTijdstippenTonen uses both directions. The event stays owned by `o`.
    e.AantalGroepen = groepen;
    e.Tijdstippen = AlsTijdstippen(tijden);
    return e;
}

// Gives the answer of Bewerk, which is true when changed times were stored. It leaves through
// `opgeslagen`, as the int that Open passes on has no meaning here.
bool OpenTijden(Programma& p, ExtraTijdstippenDialoog& d, TOnderdeel& e,
                std::function<void(ExtraTijdstippenDialoog*)> doe) {
    bool opgeslagen = false;
    Open<ExtraTijdstippenDialoog>(std::move(doe), [&] {
        opgeslagen = d.Bewerk(p, e);
        return 0;
    });
    return opgeslagen;
}

// Column 0 holds the group names and column 1 the times; each row must have an item in `kolom`.
QStringList RasterKolom(const QTableWidget* t, int kolom) {
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i) {
        r << t->item(i, kolom)->text();
    }
    return r;
}

// indexWidget() gives the open editor of a cell, and null when the current cell is only selected.
bool BewerktCel(const QTableWidget* t) { return t->indexWidget(t->currentIndex()) != nullptr; }

} // namespace

// The tests build an Opstelling first and the dialog after it, so the dialog is destroyed before
// the window and the meet it works with. Checks that need a visible dialog stand in the callback
// given to Open; those on the outcome and the meet come after it.
class OnderdeelDialogenTest : public QObject {
    Q_OBJECT
  private slots:
    // One dialog serves the four cases. A refused "Opslaan" must leave it open, show one
    // information message, put the focus in the field to correct and add nothing to the meet.
    void weigeringen() {
        Opstelling o;
        RichtMeetIn(o);
        NieuwOnderdeelDialoog d(o.p, o.venster.get());
        struct Geval {
            const char* wat;
            QString naam;
            int type; // -1: none chosen
            bool geenEenheid;
            const char* melding;
            const char* verderIn; // the field that gets the focus
        };
        // A name of three spaces counts as empty. Without a type the unit is missing as well, but
        // the focus goes to the type, so that is checked first. The Vijfkamp row needs no unit of
        // its own, as choosing a type also sets the first unit.
        const Geval gevallen[] = {
            {"lege naam", QStringLiteral("   "), Type::Sprint, false, kVulAllesIn,
             "E_NaamOnderdeel"},
            {"geen type", QStringLiteral("Kogelslingeren"), -1, false, kVulAllesIn,
             "CB_TypeOnderdeel"},
            {"geen eenheid", QStringLiteral("Kogelslingeren"), Type::Werpen, true, kVulAllesIn,
             "CB_PrestatieGrootheid"},
            {"meerkamp zonder onderdeel", QStringLiteral("Vijfkamp"), Type::Meerkamp, false,
             kSelecteerMeerkampOnderdeel, "CLB_OnderdelenMeerkamp"},
        };
        for (const Geval& g : gevallen) {
            // Clears the messages of the row before, so that the count of one below belongs to
            // this row.
            o.Wis();
            const int uitkomst = OpenNieuw(d, [&g, &o](NieuwOnderdeelDialoog* dlg) {
                QTest::keyClicks(dlg->E_NaamOnderdeel, g.naam);
                if (g.type >= 0) {
                    KiesMetToetsen(dlg->CB_TypeOnderdeel, g.type);
                }
                if (g.geenEenheid) {
                    // No key takes the unit away; a program slip could.
                    dlg->CB_PrestatieGrootheid->setCurrentIndex(-1);
                }
                QTest::mouseClick(dlg->B_Opslaan, Qt::LeftButton);
                QVERIFY2(dlg->isVisible(), g.wat);
                QCOMPARE(dlg->focusWidget()->objectName(), QString::fromLatin1(g.verderIn));
                QCOMPARE(o.gebruiker.Getoond().size(), std::size_t{1});
                QCOMPARE(o.gebruiker.Getoond().front().soort, Soort::Informatie);
                QCOMPARE(o.gebruiker.Getoond().front().tekst, std::string(g.melding));
            });
            // The refusal itself does not close the dialog; Rejected comes from the reject() in
            // Open.
            QVERIFY2(uitkomst == QDialog::Rejected, g.wat);
            QVERIFY2(DeCategorie(o).Onderdelen.empty(), g.wat);
            QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
            // -1 means that no event was added; after a save it is the index of the new event, as
            // in meerkampMaken.
            QCOMPARE(d.NieuwIndex(), -1);
        }
    }

    void eenhedenPerType() {
        Opstelling o;
        RichtMeetIn(o);
        NieuwOnderdeelDialoog d(o.p, o.venster.get());
        using Eenheden = QList<QPair<QString, int>>;
        // The number with each text is the item's data and ends up in Prestatiegrootheid: "meters"
        // gives 10 in gewoonOnderdeel.
        const Eenheden veld{{"centimeters", 9}, {"meters", 10}, {"meters + centimeters", 11}};
        const Eenheden sprint{{"seconden + tienden", 1},
                              {"seconden + honderdsten", 2},
                              {"minuten + seconden", 3},
                              {"minuten + seconden + tienden", 4},
                              {"minuten + seconden + honderdsten", 5}};
        // Eight units for the long races: the five of a sprint with codes 1 to 5, then three with
        // hours, 6 to 8.
        const Eenheden lang = sprint + Eenheden{{"uren + minuten + seconden", 6},
                                                {"uren + minuten + seconden + tienden", 7},
                                                {"uren + minuten + seconden + honderdsten", 8}};
        // Six units where the distance is the result: 9 to 11 from the field events, then 12 to 14
        // with kilometers.
        const Eenheden weg = veld + Eenheden{{"kilometers", 12},
                                             {"kilometers + meters", 13},
                                             {"kilometers + meters + centimeters", 14}};
        // The row number is the type number, so the rows must stay in the order of the combo box;
        // Meerkamp is 9.
        const struct {
            const char* type;
            Eenheden eenheden;
        } gevallen[] = {
            {"Hoog/polshoog", veld},
            {"Overige spring onderdelen", veld},
            {"Werp onderdeel", veld},
            {"Sprint onderdeel", sprint},
            {"Horden sprint", sprint},
            {"Horden/steeple (lang)", lang},
            {"Estafette", lang},
            {"Overige loop (tijd bepalend)", lang},
            {"Overige loop (afstand bepalend)", weg},
            {"Meerkamp", {{"punten", 15}}},
        };
        OpenNieuw(d, [&gevallen](NieuwOnderdeelDialoog* dlg) {
            QCOMPARE(dlg->CB_TypeOnderdeel->count(), 10);
            for (int type = 0; type < 10; ++type) {
                const auto& g = gevallen[type];
                QCOMPARE(dlg->CB_TypeOnderdeel->itemText(type), QString::fromUtf8(g.type));
                KiesMetToetsen(dlg->CB_TypeOnderdeel, type);
                // Texts and codes are read back together, so a right text with a wrong code fails
                // too. Each choice of a type must replace the list of units, not add to it.
                Eenheden getoond;
                for (int i = 0; i < dlg->CB_PrestatieGrootheid->count(); ++i) {
                    getoond.append({dlg->CB_PrestatieGrootheid->itemText(i),
                                    dlg->CB_PrestatieGrootheid->itemData(i).toInt()});
                }
                QCOMPARE(getoond, g.eenheden);
                // The first unit is chosen at once, so the user who wants that one need not touch
                // the field.
                QCOMPARE(dlg->CB_PrestatieGrootheid->currentIndex(), 0);
                // The parts list belongs to a combined event only, and
                // then holds neither relays nor combined events.
                const bool meerkamp = type == Type::Meerkamp;
                QCOMPARE(dlg->CLB_OnderdelenMeerkamp->isVisible(), meerkamp);
                QCOMPARE(dlg->L_OnderdelenMeerkamp->isVisible(), meerkamp);
                // Of the five catalogue events three remain; for the other nine types the list is
                // empty and not just hidden.
                QCOMPARE(Regels(dlg->CLB_OnderdelenMeerkamp),
                         meerkamp ? (QStringList{"60m", "Verspringen", "Balwerpen"})
                                  : QStringList{});
            }
        });
    }

    // The second category stays without events, which shows that the new event goes to the edited
    // one only.
    void meerkampMaken() {
        Opstelling o;
        RichtMeetIn(o);
        o.VoegCategorieToe(kMeisjesD, false);
        NieuwOnderdeelDialoog d(o.p, o.venster.get());
        const int uitkomst = OpenNieuw(d, [](NieuwOnderdeelDialoog* dlg) {
            QTest::keyClicks(dlg->E_NaamOnderdeel, QStringLiteral("Minikamp"));
            KiesMetToetsen(dlg->CB_TypeOnderdeel, Type::Meerkamp);
            for (const char* naam : {"60m", "Verspringen", "Balwerpen"}) {
                Vink(dlg->CLB_OnderdelenMeerkamp, QString::fromLatin1(naam));
            }
            QTest::mouseClick(dlg->B_Opslaan, Qt::LeftButton);
        });
        // Accepted is an enum value while exec() gives an int; int{} makes both sides of QCOMPARE
        // the same type.
        QCOMPARE(uitkomst, int{QDialog::Accepted});
        QVERIFY(o.Getoond().empty());
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        const TCategorie& c = DeCategorie(o);
        QCOMPARE(c.Onderdelen.size(), std::size_t{1});
        QCOMPARE(d.NieuwIndex(), 0);
        const TOnderdeel& m = *c.Onderdelen.back();
        QCOMPARE(m.Naam.str(), std::string("Minikamp"));
        QCOMPARE(m.TypeOnderdeel, Type::Meerkamp);
        QCOMPARE(m.Prestatiegrootheid, std::uint8_t{15});
        QCOMPARE(m.IsMeerkamp, std::uint8_t{1});
        QCOMPARE(m.Standaard, std::uint8_t{0});
        QCOMPARE(m.HeeftPuntentelling, std::uint8_t{1});
        QCOMPARE(m.Puntentellingen.size(), std::size_t{1});
        QCOMPARE(OnderdeelNamen(m), (QStringList{"60m", "Verspringen", "Balwerpen"}));
        // The parts are not copied as they stand: timing 2 and wind 1 from the catalogue become 1
        // and 0, and the unit of the sprint below goes from 2 to 1.
        for (const auto& deel : m.Onderdelen) {
            QCOMPARE(deel->Standaard, std::uint8_t{0});
            QCOMPARE(deel->Dag, std::uint8_t{1});
            QCOMPARE(deel->IsMeerkamp, std::uint8_t{1});
            QCOMPARE(deel->Tijdwaarneming, std::uint8_t{1});
            QCOMPARE(deel->Windmeting, std::uint8_t{0});
        }
        // Hand timing: the sprint is timed in tenths.
        QCOMPARE(m.Onderdelen.front()->Prestatiegrootheid, std::uint8_t{1});
        QVERIFY(o.p.Wedstrijd->Categorie(1)->Onderdelen.empty());
    }

    // Follows the focus through name, type, unit, parts list and "Opslaan". The order of the keys
    // matters, because each one goes to the field that the key before it has reached.
    void alleenMetToetsen() {
        Opstelling o;
        RichtMeetIn(o);
        NieuwOnderdeelDialoog d(o.p, o.venster.get());
        const int uitkomst = OpenNieuw(d, [&o](NieuwOnderdeelDialoog* dlg) {
            QCOMPARE(dlg->focusWidget(), static_cast<QWidget*>(dlg->E_NaamOnderdeel));
            TypHier(QStringLiteral("Tweekamp"));
            // Enter moves on field by field and saves nothing on the way.
            Toets(Qt::Key_Return);
            QCOMPARE(dlg->focusWidget(), static_cast<QWidget*>(dlg->CB_TypeOnderdeel));
            // Meerkamp is the last type, so End reaches it.
            Toets(Qt::Key_End);
            QCOMPARE(dlg->CB_TypeOnderdeel->currentIndex(), int{Type::Meerkamp});
            Toets(Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(dlg->CB_PrestatieGrootheid));
            Toets(Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(dlg->CLB_OnderdelenMeerkamp));
            // Space ticks the line where the keyboard is.
            Toets(Qt::Key_Space);
            // Down moves to the second line and leaves the first tick alone, so "60m" and
            // "Verspringen" end up ticked.
            Toets(Qt::Key_Down);
            Toets(Qt::Key_Space);
            QCOMPARE(dlg->CLB_OnderdelenMeerkamp->item(0)->checkState(), Qt::Checked);
            QCOMPARE(dlg->CLB_OnderdelenMeerkamp->item(1)->checkState(), Qt::Checked);
            QCOMPARE(dlg->CLB_OnderdelenMeerkamp->item(2)->checkState(), Qt::Unchecked);
            // Everything is filled in now; Enter in the name still only
            // moves on.
            dlg->E_NaamOnderdeel->setFocus();
            // In a dialog with a default button Enter could press it from here; the open dialog
            // and the empty category show that nothing was saved.
            Toets(Qt::Key_Return);
            QVERIFY(dlg->isVisible());
            QVERIFY(DeCategorie(o).Onderdelen.empty());
            // Tab goes through the list to "Opslaan", where Enter saves.
            dlg->CLB_OnderdelenMeerkamp->setFocus();
            Toets(Qt::Key_Tab);
            QCOMPARE(dlg->focusWidget(), static_cast<QWidget*>(dlg->B_Opslaan));
            Toets(Qt::Key_Return);
        });
        QCOMPARE(uitkomst, int{QDialog::Accepted});
        QVERIFY(o.Getoond().empty());
        QCOMPARE(DeCategorie(o).Onderdelen.size(), std::size_t{1});
        const TOnderdeel& m = *DeCategorie(o).Onderdelen.front();
        QCOMPARE(m.Naam.str(), std::string("Tweekamp"));
        // The names keep the order of the parts list, and the unticked "Balwerpen" stays out.
        QCOMPARE(OnderdeelNamen(m), (QStringList{"60m", "Verspringen"}));
    }

    void gewoonOnderdeel() {
        Opstelling o;
        RichtMeetIn(o);
        NieuwOnderdeelDialoog d(o.p, o.venster.get());
        const int uitkomst = OpenNieuw(d, [](NieuwOnderdeelDialoog* dlg) {
            // The name field has the focus when the dialog opens, so typing starts without a
            // click.
            TypHier(QStringLiteral("Kogelslingeren"));
            Toets(Qt::Key_Return);
            KiesMetToetsen(dlg->CB_TypeOnderdeel, Type::Werpen);
            Toets(Qt::Key_Return);
            // From index 0, "centimeters" with code 9, Down goes to "meters" with code 10, the
            // value checked after saving.
            Toets(Qt::Key_Down);
            QCOMPARE(dlg->CB_PrestatieGrootheid->currentText(), QStringLiteral("meters"));
            // The hidden parts list is passed over.
            Toets(Qt::Key_Return);
            QCOMPARE(dlg->focusWidget(), static_cast<QWidget*>(dlg->B_Opslaan));
            Toets(Qt::Key_Return);
        });
        QCOMPARE(uitkomst, int{QDialog::Accepted});
        const TOnderdeel& e = *DeCategorie(o).Onderdelen.front();
        QCOMPARE(e.Naam.str(), std::string("Kogelslingeren"));
        QCOMPARE(e.TypeOnderdeel, Type::Werpen);
        QCOMPARE(e.Prestatiegrootheid, std::uint8_t{10});
        QCOMPARE(e.IsMeerkamp, std::uint8_t{0});
        QCOMPARE(e.Tijdwaarneming, std::uint8_t{1});
        QCOMPARE(e.Windmeting, std::uint8_t{0});
        QVERIFY(e.Onderdelen.empty());
    }

    void annulerenEnOpnieuwLeeg() {
        Opstelling o;
        RichtMeetIn(o);
        NieuwOnderdeelDialoog d(o.p, o.venster.get());
        // The first showing fills in a name, a type and a tick and is then cancelled; the meet
        // must stay unmarked, and none of the three may return in the second showing.
        const int eerste = OpenNieuw(d, [](NieuwOnderdeelDialoog* dlg) {
            QTest::keyClicks(dlg->E_NaamOnderdeel, QStringLiteral("Vijfkamp"));
            KiesMetToetsen(dlg->CB_TypeOnderdeel, Type::Meerkamp);
            Vink(dlg->CLB_OnderdelenMeerkamp, QStringLiteral("60m"));
            QTest::mouseClick(dlg->B_Annuleer, Qt::LeftButton);
        });
        QCOMPARE(eerste, int{QDialog::Rejected});
        QVERIFY(DeCategorie(o).Onderdelen.empty());
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
        QVERIFY(o.Getoond().empty());
        // The dialog is made once; a second showing starts empty.
        OpenNieuw(d, [](NieuwOnderdeelDialoog* dlg) {
            QVERIFY(dlg->E_NaamOnderdeel->text().isEmpty());
            QCOMPARE(dlg->CB_TypeOnderdeel->currentIndex(), -1);
            QCOMPARE(dlg->CB_PrestatieGrootheid->currentIndex(), -1);
            QCOMPARE(dlg->CB_PrestatieGrootheid->count(), 0);
            QVERIFY(!dlg->CLB_OnderdelenMeerkamp->isVisible());
            QVERIFY(!dlg->L_OnderdelenMeerkamp->isVisible());
            QCOMPARE(dlg->CLB_OnderdelenMeerkamp->count(), 0);
            QCOMPARE(dlg->focusWidget(), static_cast<QWidget*>(dlg->E_NaamOnderdeel));
            // Choosing "Meerkamp" again shows the parts unticked.
            KiesMetToetsen(dlg->CB_TypeOnderdeel, Type::Meerkamp);
            QCOMPARE(dlg->CLB_OnderdelenMeerkamp->item(0)->checkState(), Qt::Unchecked);
        });
    }

    // Row i shows group i + 2, from index i + 1 of the list; the first group has no row. The rows
    // follow the larger of groups and stored times, less one: 2 groups with 3 times give 2 rows.
    // "-1" and a missing time both show as an empty cell.
    void extraTijdstippenTonen() {
        const struct {
            const char* wat;
            int groepen;
            QStringList opgeslagen;
            QStringList getoond;
        } gevallen[] = {
            {"een groep meer", 3, {"9.00", "10.30"}, {"10.30", ""}},
            {"meer opgeslagen dan groepen", 2, {"9.00", "-1", "11.00"}, {"", "11.00"}},
            {"geen lijst", 4, {}, {"", "", ""}},
            {"een groep", 1, {"9.00"}, {}},
        };
        for (const auto& g : gevallen) {
            Opstelling o;
            TOnderdeel& e = GesplitstOnderdeel(o, g.groepen, g.opgeslagen);
            ExtraTijdstippenDialoog d(o.venster.get());
            const bool opgeslagen = OpenTijden(o.p, d, e, [&g](ExtraTijdstippenDialoog* dlg) {
                QCOMPARE(dlg->objectName(), QStringLiteral("TF_ExtraTijdstippen"));
                QCOMPARE(dlg->windowTitle(), QStringLiteral("Extra tijdstippen"));
                const QTableWidget* t = dlg->SG_Tijdstippen;
                QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Groep"));
                QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Tijdstip"));
                QStringList groepen;
                for (int i = 0; i < g.getoond.size(); ++i) {
                    groepen << QStringLiteral("Groep %1").arg(i + 2);
                    // The group names are fixed; only the column with the times takes input.
                    QVERIFY(!(t->item(i, 0)->flags() & Qt::ItemIsEditable));
                }
                QVERIFY2(RasterKolom(t, 0) == groepen, g.wat);
                QVERIFY2(RasterKolom(t, 1) == g.getoond, g.wat);
                // Esc must leave the stored list as it was, also where its length does not match
                // the number of groups.
                Toets(Qt::Key_Escape);
            });
            QVERIFY2(!opgeslagen, g.wat);
            QVERIFY2(Tijden(e) == g.opgeslagen, g.wat);
        }
    }

    void extraTijdstippenControle() {
        Opstelling o;
        TOnderdeel& e = GesplitstOnderdeel(o, 3, {"9.00"});
        ExtraTijdstippenDialoog d(o.venster.get());
        const bool opgeslagen = OpenTijden(o.p, d, e, [&o, &e](ExtraTijdstippenDialoog* dlg) {
            QTableWidget* t = dlg->SG_Tijdstippen;
            // The grid starts at the time of group 2, so typing goes straight into that cell.
            QCOMPARE(t->currentRow(), 0);
            QCOMPARE(t->currentColumn(), 1);
            TypHier(QStringLiteral("10.45"));
            // Enter takes the time in and goes on to the next group.
            Toets(Qt::Key_Return);
            VerwerkGebeurtenissen();
            QCOMPARE(t->currentRow(), 1);
            // Without the dot the text is refused as a time.
            TypHier(QStringLiteral("1045"));
            QTest::mouseClick(dlg->B_OK, Qt::LeftButton);
            QVERIFY(dlg->isVisible());
            QCOMPARE(o.gebruiker.Getoond().size(), std::size_t{1});
            QCOMPARE(o.gebruiker.Getoond().front().soort, Soort::Fout);
            QCOMPARE(o.gebruiker.Getoond().front().tekst, std::string(kTijdstipOnjuist));
            // It is all or nothing: the valid 10.45 of group 2 is not stored either while group 3
            // is wrong.
            QCOMPARE(Tijden(e), QStringList{"9.00"});
            QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
            // The wrong time is open for editing.
            QCOMPARE(t->currentRow(), 1);
            QVERIFY(BewerktCel(t));
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(editor != nullptr);
            QCOMPARE(editor->text(), QStringLiteral("1045"));
            // The refused text is still in the editor; selecting it lets the new time replace it
            // instead of joining it.
            editor->selectAll();
            TypHier(QStringLiteral("11.15"));
            QTest::mouseClick(dlg->B_OK, Qt::LeftButton);
        });
        QVERIFY(opgeslagen);
        QCOMPARE(Tijden(e), (QStringList{"9.00", "10.45", "11.15"}));
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        // Still the one message of the refusal, so the second "OK" gave none.
        QCOMPARE(o.Getoond().size(), std::size_t{1});
    }

    void extraTijdstippenOpslaan() {
        using Invoer = std::function<void(ExtraTijdstippenDialoog*)>;
        // "OK" without a change counts as no save: Bewerk gives false and Gewijzigd stays 0.
        const Invoer niets = [](ExtraTijdstippenDialoog*) {};
        // Opens the cell of a row with F2 and replaces its text.
        const auto vervang = [](int rij, const QString& tekst) {
            // The table below is built before its dialogs exist, so this returns a function for
            // later; row and text are captured by value because the arguments are gone by then.
            return [rij, tekst](ExtraTijdstippenDialoog* dlg) {
                dlg->SG_Tijdstippen->setCurrentCell(rij, 1);
                Toets(Qt::Key_F2);
                // F2 opens the editor with the old text in it, and selecting all lets the first
                // key replace it. An empty text has no such key, hence the Backspace.
                qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
                if (tekst.isEmpty()) {
                    Toets(Qt::Key_Backspace);
                } else {
                    TypHier(tekst);
                }
                Toets(Qt::Key_Return);
                VerwerkGebeurtenissen();
            };
        };
        // Row 2 is group 4, index 3: a list with only "-1" is filled up to "-1", "-1", "-1",
        // "14.5", and the space before 14.5 is dropped. A list that was empty gets "0.00" for the
        // first group. When nothing changed, no places are added for groups without a time.
        const struct {
            const char* wat;
            int groepen;
            QStringList voor;
            Invoer invoer;
            QStringList na;
        } gevallen[] = {
            {"niets getypt", 3, {"9.00"}, niets, {"9.00"}},
            {"lege plaatsen blijven", 3, {"9.00", "-1"}, niets, {"9.00", "-1"}},
            {"tweede groep leeg gemaakt",
             3,
             {"9.00", "10.30", "11.00"},
             vervang(0, ""),
             {"9.00", "-1", "11.00"}},
            {"laatste groep alleen", 4, {"-1"}, vervang(2, " 14.5"), {"-1", "-1", "-1", "14.5"}},
            {"zonder lijst", 2, {}, vervang(0, "8.30"), {"0.00", "8.30"}},
        };
        for (const auto& g : gevallen) {
            Opstelling o;
            TOnderdeel& e = GesplitstOnderdeel(o, g.groepen, g.voor);
            ExtraTijdstippenDialoog d(o.venster.get());
            const bool opgeslagen = OpenTijden(o.p, d, e, [&g](ExtraTijdstippenDialoog* dlg) {
                g.invoer(dlg);
                QTest::mouseClick(dlg->B_OK, Qt::LeftButton);
                QVERIFY2(!dlg->isVisible(), g.wat);
            });
            // The expected return value and flag follow from the two lists: equal lists mean that
            // nothing was saved.
            const bool gewijzigd = g.na != g.voor;
            QVERIFY2(opgeslagen == gewijzigd, g.wat);
            QVERIFY2(o.p.Gewijzigd == (gewijzigd ? 1 : 0), g.wat);
            QVERIFY2(Tijden(e) == g.na, qPrintable(Tijden(e).join(QLatin1Char(' '))));
            QVERIFY2(o.Getoond().empty(), g.wat);
        }
    }

    void extraTijdstippenCelInBewerking() {
        // "OK" takes in the time that is still being typed, whether the
        // mouse moves the focus away first or not.
        const struct {
            const char* wat;
            std::function<void(ExtraTijdstippenDialoog*)> ok;
        } gevallen[] = {
            {"muisklik",
             [](ExtraTijdstippenDialoog* dlg) { QTest::mouseClick(dlg->B_OK, Qt::LeftButton); }},
            {"zonder focuswissel", [](ExtraTijdstippenDialoog* dlg) { dlg->B_OKClick(); }},
        };
        for (const auto& g : gevallen) {
            Opstelling o;
            TOnderdeel& e = GesplitstOnderdeel(o, 2, {"9.00"});
            ExtraTijdstippenDialoog d(o.venster.get());
            const bool opgeslagen = OpenTijden(o.p, d, e, [&g](ExtraTijdstippenDialoog* dlg) {
                TypHier(QStringLiteral("9.45"));
                // The time is still in the editor at this point, which is the state this test
                // needs.
                QVERIFY(BewerktCel(dlg->SG_Tijdstippen));
                // B_OKClick() called directly leaves the focus in the editor, so it has to take
                // the text in by itself.
                g.ok(dlg);
            });
            QVERIFY2(opgeslagen, g.wat);
            QVERIFY2(Tijden(e) == (QStringList{"9.00", "9.45"}), g.wat);
        }
    }

    void extraTijdstippenNietOpgeslagen() {
        const struct {
            const char* wat;
            std::function<void(ExtraTijdstippenDialoog*)> sluit;
        } gevallen[] = {
            {"Esc", [](ExtraTijdstippenDialoog*) { Toets(Qt::Key_Escape); }},
            {"sluitknop", [](ExtraTijdstippenDialoog* dlg) { dlg->close(); }},
        };
        for (const auto& g : gevallen) {
            Opstelling o;
            TOnderdeel& e = GesplitstOnderdeel(o, 3, {"9.00", "10.00"});
            ExtraTijdstippenDialoog d(o.venster.get());
            const bool opgeslagen = OpenTijden(o.p, d, e, [&g](ExtraTijdstippenDialoog* dlg) {
                // Both times are valid and already taken into the grid, so "OK" could store them;
                // closing in another way must still drop them.
                TypHier(QStringLiteral("12.00"));
                Toets(Qt::Key_Return);
                TypHier(QStringLiteral("13.00"));
                Toets(Qt::Key_Return);
                VerwerkGebeurtenissen();
                // After the last group Enter goes to "OK".
                QCOMPARE(dlg->focusWidget(), static_cast<QWidget*>(dlg->B_OK));
                // Puts the focus back in the grid with no editor open, where Esc closes the
                // dialog; in an open editor it would only end the editing.
                dlg->SG_Tijdstippen->setFocus();
                g.sluit(dlg);
                QVERIFY2(!dlg->isVisible(), g.wat);
            });
            QVERIFY2(!opgeslagen, g.wat);
            QVERIFY2(Tijden(e) == (QStringList{"9.00", "10.00"}), g.wat);
            QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
            // Nothing of the last showing is left in the grid.
            QCOMPARE(d.SG_Tijdstippen->rowCount(), 0);
        }
    }

    void extraTijdstippenInHetBestand() {
        Opstelling o;
        TOnderdeel& e = GesplitstOnderdeel(o, 3, {"9.00"});
        ExtraTijdstippenDialoog d(o.venster.get());
        QVERIFY(OpenTijden(o.p, d, e, [](ExtraTijdstippenDialoog* dlg) {
            // Row 1 is group 3. Group 2 is skipped and must be kept as "-1", so that 10.15 stays
            // at index 2, in the file as well.
            dlg->SG_Tijdstippen->setCurrentCell(1, 1);
            TypHier(QStringLiteral("10.15"));
            Toets(Qt::Key_Return);
            VerwerkGebeurtenissen();
            // The first Enter moved the focus to "OK"; this one presses it.
            Toets(Qt::Key_Return);
        }));
        QCOMPARE(Tijden(e), (QStringList{"9.00", "-1", "10.15"}));
        const std::string pad = o.Bestand(QStringLiteral("groepen.zul")).toStdString();
        QVERIFY(SchrijfWedstrijd(o.p, pad));
        // A second Programma with a user object of its own, so that the times come from the file
        // and not from the meet in `o`. `stil` is declared first and so outlives it.
        QtGebruiker stil;
        stil.ZetOpnameModus(true);
        Programma gelezen(stil);
        QVERIFY(LeesWedstrijd(gelezen, pad).Gelezen());
        TOnderdeel& terug = *gelezen.Wedstrijd->Categorie(0)->Onderdelen.front();
        QCOMPARE(Tijden(terug), (QStringList{"9.00", "-1", "10.15"}));
        // The read meet shows them again in the grid.
        QVERIFY(!OpenTijden(gelezen, d, terug, [](ExtraTijdstippenDialoog* dlg) {
            // The dialog is the one that edited the first meet, so it must take over the times of
            // the new event. The callback leaves it open and Open rejects it, hence no save.
            QCOMPARE(RasterKolom(dlg->SG_Tijdstippen, 1), (QStringList{"", "10.15"}));
        }));
    }
};

// QTEST_MAIN runs the private slots one by one. They are known through moc, whose output is
// included below because the class stands in a .cpp file.
QTEST_MAIN(OnderdeelDialogenTest)
#include "test_ui_onderdeeldialogen.moc"

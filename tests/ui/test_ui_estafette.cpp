// The relay teams dialog (with its new-team dialog) and the group dialog,
// driven as the participants page shows them.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QWindow>

#include "model/estafettebeheer.h"
#include "model/programma.h"
#include "ui/dialogen/estafetteploegendialoog.h"
#include "ui/dialogen/groepabdialoog.h"
#include "ui/dialogen/nieuweestafetteploegdialoog.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Start number of the runner the dialogs are opened for. RichtIn makes participants 1 to 5 and
// gives number 5 the surname Fokker, so this value must agree with the name "Kees Fokker" that
// OpenEstafette passes and with the expected lines such as "<5> - Kees Fokker".
constexpr std::int32_t kNieuw = 5;

// Key presses, shortcuts and focusWidget() depend on the window being active, so this runs before
// a dialog is driven. QVERIFY here returns from this helper only: the test is marked failed, but
// the caller goes on.
void Activeer(QDialog* d) {
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
}

// A relay event entry: start number, relay team, leg.
struct Loopt {
    std::int32_t startnummer;
    // Index from 0 in the relay teams of the event, or in the club teams of the category in a
    // competition; -1 is no team.
    std::int32_t ploeg;
    // Leg from 1; 0 for a runner who has none yet.
    int positie;
};

// An open meet (or a competition, with two club teams) with one relay
// event of `perPloeg` runners, participants 1 to 5 and their entries.
TOnderdeel& RichtIn(Opstelling& o, const std::vector<Loopt>& lopers, int perPloeg,
                    bool competitie = false) {
    TCategorie& c = o.VoegCategorieToe(kJongensD, false);
    if (competitie) {
        o.p.Wedstrijd->WedstrijdType = 1;
        o.p.Wedstrijd->CompetitieKeuze = 5;
        // The category's own teams go first, so that "AV Snel" is surely index 0 and "AV Start"
        // index 1. The competition tests use these indexes as team numbers.
        c.Ploegen.clear();
        c.Ploegen.push_back(std::make_unique<TPloeg>("AV Snel", 0));
        c.Ploegen.push_back(std::make_unique<TPloeg>("AV Start", 0));
    }
    auto estafette = std::make_unique<TOnderdeel>("4x60m");
    estafette->TypeOnderdeel = Type::Estafette;
    estafette->EstafetteAantalPerPloeg = static_cast<std::uint8_t>(perPloeg);
    // Only an open meet gets relay teams of its own, A as 0 and B as 1. In a competition the
    // dialog lists the club teams instead.
    if (!competitie) {
        estafette->EstafettePloegen = {Tekst<30>("A"), Tekst<30>("B")};
    }
    c.VoegOnderdeelToe(std::move(estafette));
    const char* namen[] = {"Bakker", "Claes", "Dekker", "Evers", "Fokker"};
    // The bound must equal the number of names above, as s - 1 indexes them. The participants join
    // the last team, which in a competition is "AV Start".
    for (std::int32_t s = 1; s <= 5; ++s) {
        auto d = std::make_unique<TDeelnemer>(s);
        d->Voornaam = "Kees";
        d->Achternaam = namen[s - 1];
        d->Vereniging = "AV Start";
        c.Ploegen.back()->VoegDeelnemerToe(std::move(d));
    }
    // The unique_ptr was moved into the category and is empty now, so the event is fetched back
    // from there. The reference returned at the end points into `o` and must not outlive it.
    TOnderdeel& o_ = *c.Onderdeel(0);
    // The entries keep the order of `lopers`, which need not be the order of the legs.
    // Opstellingen reads them back in this same order, so expected values line up with the start
    // numbers given.
    for (const Loopt& l : lopers) {
        auto pr = std::make_unique<TPrestatie>(l.startnummer);
        pr->PloegNummer = l.ploeg;
        pr->EstafettePositie = static_cast<std::uint8_t>(l.positie);
        o_.Prestaties.push_back(std::move(pr));
    }
    o.p.HuidigeCategorie = 0;
    // The last team is the one that holds the participants: index 1 in a competition, after "AV
    // Snel".
    o.p.HuidigePloeg = c.AantalPloegen() - 1;
    // Cleared last, so that a 1 seen afterwards comes from the dialog and not from this setup.
    o.p.Gewijzigd = 0;
    return o_;
}

// Team A holds legs 1 to 4 and the new runner has no team. With a team size of 5 he fits in A;
// with 4 he is one too many. He is the last entry, which NieuwePloeg relies on when it looks at
// back().
const std::vector<Loopt> kVierInAEnEenNieuwe{
    {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}, {kNieuw, -1, 0}};

// Shows the relay dialog for the new runner, lets `doe` work in it and
// closes it with Annuleer when `doe` left it open.
bool OpenEstafette(EstafettePloegenDialoog& d, Programma& p,
                   std::function<void(EstafettePloegenDialoog*)> doe) {
    // Registered before Kies, because Kies returns only once the dialog is closed, and the work
    // inside must happen in between. `doe` is captured by value, so the callback holds its own
    // copy.
    BijDialoog<EstafettePloegenDialoog>([doe](EstafettePloegenDialoog* dlg) {
        Activeer(dlg);
        doe(dlg);
        // A failed QCOMPARE or QVERIFY in `doe` returns from `doe` with the dialog still open.
        // Without this click Kies would then wait on, and the test would hang instead of reporting
        // the failure.
        if (dlg->isVisible()) {
            dlg->B_Annuleer->click();
        }
    });
    // True when the choice was confirmed by OK, false after Annuleer or Esc.
    return d.Kies(p, 0, kNieuw, "Kees Fokker", "AV Start");
}

void KlikRegel(QListWidget* lijst, const QString& tekst) {
    // Looks the line up by its full text. A missing line fails the test here, before the null
    // pointer is used.
    QListWidgetItem* item = Item(lijst, tekst);
    QVERIFY2(item != nullptr, qPrintable(tekst));
    // A real click on the viewport, since visualItemRect gives viewport coordinates, takes the
    // path a user takes. The pending events are handled after it, so that the caller reads lists
    // that are up to date.
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->visualItemRect(item).center());
    VerwerkGebeurtenissen();
}

// Team and leg of each entry, in list order.
std::vector<std::pair<int, int>> Opstellingen(const TOnderdeel& o) {
    std::vector<std::pair<int, int>> r;
    for (const auto& pr : o.Prestaties) {
        r.emplace_back(pr->PloegNummer, pr->EstafettePositie);
    }
    return r;
}

using Posities = std::vector<std::pair<int, int>>;

} // namespace

// Each slot builds its own Opstelling, so no meet data passes from one test to another. The relay
// tests fill it with RichtIn, work in the dialog through OpenEstafette and then compare the
// entries, Gewijzigd and the messages shown. A check that fails inside a callback leaves only that
// callback, which is why results are often copied to locals and compared after the dialog has
// closed.
class EstafetteTest : public QObject {
    Q_OBJECT
  private slots:
    // A fifth runner joins team A: first shown as "<5>", moved up by key
    // or button before OK.
    void VijfdeLoperInPloegA() {
        struct Geval {
            const char* naam;
            // Number of places to move up from the last row.
            int omhoog;
            bool metToetsen;
            // In entry order, so the first pair is runner 1 and the last is the new runner.
            Posities verwacht;
        };
        // Take "tweede met toetsen": three moves up bring runner 5 from place 5 to place 2. Runner
        // 1 keeps leg 1, and runners 2, 3 and 4 shift to legs 3, 4 and 5.
        const Geval gevallen[] = {
            {"achteraan", 0, false, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
            {"vooraan met knop", 4, false, {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 1}}},
            {"tweede met toetsen", 3, true, {{0, 1}, {0, 3}, {0, 4}, {0, 5}, {0, 2}}},
        };
        for (const Geval& g : gevallen) {
            Opstelling o;
            TOnderdeel& estafette = RichtIn(o, kVierInAEnEenNieuwe, 5);
            EstafettePloegenDialoog d(o.venster.get());
            QStringList getoond;
            const bool opgeslagen = OpenEstafette(d, o.p, [&](EstafettePloegenDialoog* dlg) {
                QCOMPARE(dlg->Label5->text(), QStringLiteral("4x60m"));
                QCOMPARE(dlg->Label2->text(), QStringLiteral("Kees Fokker (AV Start)"));
                QCOMPARE(dlg->Label3->text(), QStringLiteral("Max aantal deelnemers: 5"));
                QVERIFY(dlg->B_PloegAanmaken->isVisible());
                QVERIFY(dlg->LB_Ploegen->isEnabled());
                QCOMPARE(Regels(dlg->LB_Ploegen), (QStringList{"A", "B"}));
                // Nobody is listed until a team is chosen, not even the new runner.
                QCOMPARE(dlg->LB_Deelnemers->count(), 0);
                if (g.metToetsen) {
                    // The first arrow key chooses the first team, not the
                    // second.
                    QCOMPARE(QApplication::focusWidget(), dlg->LB_Ploegen);
                    QTest::keyClick(dlg->LB_Ploegen, Qt::Key_Down);
                    QCOMPARE(dlg->LB_Ploegen->currentRow(), 0);
                } else {
                    KlikRegel(dlg->LB_Ploegen, QStringLiteral("A"));
                }
                // Read before any move, so that the expected lines are the same for all three
                // cases.
                getoond = Regels(dlg->LB_Deelnemers);
                // The new runner is selected, ready to be moved.
                QCOMPARE(dlg->LB_Deelnemers->currentRow(), 4);
                for (int i = 0; i < g.omhoog; ++i) {
                    if (g.metToetsen) {
                        // Through the window, as a real key press, so that
                        // the button's shortcut sees it.
                        QTest::keyClick(dlg->windowHandle(), Qt::Key_Up, Qt::ControlModifier);
                    } else {
                        dlg->SB_VerplaatsUp->click();
                    }
                }
                // The selection travels with the runner: after three moves he is on row 4 - 3 = 1,
                // which becomes leg 2. If it stayed behind, the next move would take another
                // runner.
                QCOMPARE(dlg->LB_Deelnemers->currentRow(), 4 - g.omhoog);
                // Return in the list of runners confirms the dialog like the OK button; the result
                // of Kies is checked below.
                QTest::keyClick(dlg->LB_Deelnemers, Qt::Key_Return);
            });
            QVERIFY2(opgeslagen, g.naam);
            // The number is the start number, not the leg. Round brackets mark a runner whose leg
            // equals his place in the list, and angle brackets the new runner who is in no team
            // yet.
            QCOMPARE(getoond,
                     (QStringList{"(1) - Kees Bakker", "(2) - Kees Claes", "(3) - Kees Dekker",
                                  "(4) - Kees Evers", "<5> - Kees Fokker"}));
            QVERIFY2(Opstellingen(estafette) == g.verwacht, g.naam);
            QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
            QVERIFY(o.Getoond().empty());
        }
    }

    // Moving stops at both ends, and a runner down the list moves down.
    void VerplaatsenBinnenDeLijst() {
        Opstelling o;
        TOnderdeel& estafette = RichtIn(o, kVierInAEnEenNieuwe, 5);
        EstafettePloegenDialoog d(o.venster.get());
        OpenEstafette(d, o.p, [&](EstafettePloegenDialoog* dlg) {
            KlikRegel(dlg->LB_Ploegen, QStringLiteral("A"));
            // Runner 5 is still selected on row 4 from choosing the team, so this move has nowhere
            // to go.
            dlg->SB_VerplaatsDown->click(); // the last stays last
            QCOMPARE(dlg->LB_Deelnemers->currentRow(), 4);
            KlikRegel(dlg->LB_Deelnemers, QStringLiteral("(1) - Kees Bakker"));
            dlg->SB_VerplaatsUp->click(); // the first stays first
            dlg->SB_VerplaatsDown->click();
            dlg->SB_VerplaatsDown->click();
            // Bakker went from place 1 to place 3. The lines keep the brackets they got when the
            // list was filled: "(1)" stays round on the third row.
            QCOMPARE(Regels(dlg->LB_Deelnemers).mid(0, 3),
                     (QStringList{"(2) - Kees Claes", "(3) - Kees Dekker", "(1) - Kees Bakker"}));
            dlg->Button1->click();
        });
        // Runner 1 now has leg 3, and runners 2 and 3 moved up to legs 1 and 2. The last two
        // entries are not affected.
        QVERIFY((Opstellingen(estafette) == Posities{{0, 3}, {0, 1}, {0, 2}, {0, 4}, {0, 5}}));
    }

    // A runner beyond a gap in the legs shows in "[" "]" and gets the next
    // leg by its place.
    void LoperNaEenGat() {
        Opstelling o;
        // Leg 3 is free, and the runner of leg 4 is entered first. The dialog must therefore sort
        // by leg and not follow the entry order.
        TOnderdeel& estafette = RichtIn(o, {{4, 0, 4}, {1, 0, 1}, {2, 0, 2}, {kNieuw, -1, 0}}, 4);
        EstafettePloegenDialoog d(o.venster.get());
        QVERIFY(OpenEstafette(d, o.p, [&](EstafettePloegenDialoog* dlg) {
            KlikRegel(dlg->LB_Ploegen, QStringLiteral("A"));
            QCOMPARE(Regels(dlg->LB_Deelnemers),
                     (QStringList{"(1) - Kees Bakker", "(2) - Kees Claes", "[4] - Kees Evers",
                                  "<5> - Kees Fokker"}));
            dlg->Button1->click();
        }));
        // OK numbers the legs by place and so closes the gap: Evers, the first entry, goes from
        // leg 4 to 3, and the new runner gets 4. That just fits the team size of 4.
        QVERIFY((Opstellingen(estafette) == Posities{{0, 3}, {0, 1}, {0, 2}, {0, 4}}));
    }

    // More runners than the team size are refused; Annuleer then leaves
    // the entries as they were, and so does OK without a team.
    void WeigeringenEnAnnuleer() {
        struct Geval {
            const char* naam;
            bool kiesPloeg;
            std::string melding;
            bool metEsc;
        };
        // The first case puts five runners in a team of four, hence the 4 and 5 in the message;
        // false is the wording outside a competition. The second presses OK with no team chosen.
        const Geval gevallen[] = {
            {"te veel lopers", true, TeVeelLopersMelding(4, 5, false), true},
            {"geen ploeg", false, kSelecteerEstafettePloeg, false},
        };
        for (const Geval& g : gevallen) {
            Opstelling o;
            TOnderdeel& estafette = RichtIn(o, kVierInAEnEenNieuwe, 4);
            // Taken before the dialog opens, to show that neither the refused OK nor the closing
            // afterwards changed a team or leg.
            const Posities voor = Opstellingen(estafette);
            EstafettePloegenDialoog d(o.venster.get());
            bool blijftOpen = false;
            const bool opgeslagen = OpenEstafette(d, o.p, [&](EstafettePloegenDialoog* dlg) {
                QCOMPARE(dlg->Label3->text(), QStringLiteral("Max aantal deelnemers: 4"));
                if (g.kiesPloeg) {
                    KlikRegel(dlg->LB_Ploegen, QStringLiteral("A"));
                }
                dlg->Button1->click();
                // Noted straight after OK, before the dialog is closed on purpose. Later it could
                // no longer be told whether the refusal kept it open.
                blijftOpen = dlg->isVisible();
                if (g.metEsc) {
                    QTest::keyClick(dlg, Qt::Key_Escape);
                } else {
                    dlg->B_Annuleer->click();
                }
                QVERIFY(!dlg->isVisible());
            });
            QVERIFY2(blijftOpen, g.naam);
            QVERIFY2(!opgeslagen, g.naam);
            // Exactly one message: the refusal is shown once, and closing the dialog adds none.
            QCOMPARE(o.Getoond(), (std::vector<std::string>{g.melding}));
            QVERIFY2(Opstellingen(estafette) == voor, g.naam);
            QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
        }
    }

    // A new relay team, offered with the club's name; Annuleer of the name
    // makes none. The teams made are added to the event by OK only, in the
    // order made, and the runner goes to the team chosen among them.
    void NieuwePloeg() {
        enum class Sluit { OK, Annuleer, Esc };
        struct Geval {
            const char* naam;
            // Names typed into the new-team dialog, one team for each, in this order.
            QStringList nieuw;
            QString kies; // empty: the last team made stays chosen
            Sluit sluit;
            std::vector<std::string> ploegen;
            // Team and leg of the new runner afterwards. {2, 1} is the first new team, since A is
            // 0 and B is 1, with him as its only runner; {-1, 0} is how he started.
            std::pair<int, int> nieuweLoper;
        };
        const Geval gevallen[] = {
            {"OK", {"AV Start 2"}, {}, Sluit::OK, {"A", "B", "AV Start 2"}, {2, 1}},
            {"twee nieuwe, de eerste gekozen",
             {"X", "Y"},
             "X",
             Sluit::OK,
             {"A", "B", "X", "Y"},
             {2, 1}},
            {"Annuleer", {"AV Start 2"}, {}, Sluit::Annuleer, {"A", "B"}, {-1, 0}},
            {"Esc", {"X", "Y"}, "X", Sluit::Esc, {"A", "B"}, {-1, 0}},
        };
        for (const Geval& g : gevallen) {
            Opstelling o;
            TOnderdeel& estafette = RichtIn(o, kVierInAEnEenNieuwe, 4);
            EstafettePloegenDialoog d(o.venster.get());
            QString aangeboden;
            bool geheelGeselecteerd = false;
            std::size_t ploegenTijdensTonen = 0;
            const bool opgeslagen = OpenEstafette(d, o.p, [&](EstafettePloegenDialoog* dlg) {
                // The callback is registered before the button is clicked, because the click opens
                // the nested dialog and returns only when that is closed. This first round cancels
                // the name, and the list must still hold just A and B.
                BijDialoog<NieuweEstafettePloegDialoog>([](NieuweEstafettePloegDialoog* n) {
                    Activeer(n);
                    n->B_Annuleer->click();
                });
                dlg->B_PloegAanmaken->click();
                QCOMPARE(dlg->LB_Ploegen->count(), 2);

                for (const QString& naam : g.nieuw) {
                    BijDialoog<NieuweEstafettePloegDialoog>([&](NieuweEstafettePloegDialoog* n) {
                        Activeer(n);
                        QCOMPARE(n->windowTitle(), QStringLiteral("Nieuwe ploeg aanmaken"));
                        aangeboden = n->Edit1->text();
                        // The offered name must be wholly selected, so that typing replaces it.
                        // Otherwise "AV Start 2" would be added to the "AV Start" already there.
                        geheelGeselecteerd = n->Edit1->selectedText() == aangeboden;
                        QTest::keyClicks(n->Edit1, naam);
                        QTest::keyClick(n->Edit1, Qt::Key_Return);
                    });
                    dlg->B_PloegAanmaken->click();
                    // A new team is chosen as soon as it is made, and the new runner is its only
                    // line.
                    QCOMPARE(dlg->LB_Ploegen->currentRow(), dlg->LB_Ploegen->count() - 1);
                    QCOMPARE(Regels(dlg->LB_Deelnemers), (QStringList{"<5> - Kees Fokker"}));
                }
                QCOMPARE(Regels(dlg->LB_Ploegen), QStringList({"A", "B"}) + g.nieuw);
                if (!g.kies.isEmpty()) {
                    KlikRegel(dlg->LB_Ploegen, g.kies);
                    QCOMPARE(Regels(dlg->LB_Deelnemers), (QStringList{"<5> - Kees Fokker"}));
                }
                // Counted while the dialog is still open: the list already shows three or four
                // teams, but the event must still have two.
                ploegenTijdensTonen = estafette.EstafettePloegen.size();
                switch (g.sluit) {
                case Sluit::OK: dlg->Button1->click(); break;
                case Sluit::Annuleer: dlg->B_Annuleer->click(); break;
                case Sluit::Esc: QTest::keyClick(dlg, Qt::Key_Escape); break;
                }
                // Checked here because OpenEstafette would click Annuleer on a dialog left open
                // and so hide that this way of closing did not work.
                QVERIFY(!dlg->isVisible());
            });
            QVERIFY2(opgeslagen == (g.sluit == Sluit::OK), g.naam);
            QCOMPARE(aangeboden, QStringLiteral("AV Start"));
            QVERIFY(geheelGeselecteerd);
            QCOMPARE(ploegenTijdensTonen, std::size_t{2});
            std::vector<std::string> ploegen;
            for (const auto& naam : estafette.EstafettePloegen) {
                ploegen.push_back(naam.str());
            }
            QVERIFY2(ploegen == g.ploegen, g.naam);
            // The new runner is the last entry. With X and Y made and X chosen he gets team 2, not
            // team 3 of the team made last.
            QCOMPARE(Opstellingen(estafette).back(), g.nieuweLoper);
            QCOMPARE(o.p.Gewijzigd, static_cast<std::uint8_t>(opgeslagen ? 1 : 0));
        }
    }

    // Only the athlete the dialog is for joins a team: other entries in no
    // team are neither listed nor placed, and do not count to the limit.
    void AlleenDeEigenLoperZonderPloeg() {
        struct Geval {
            const char* naam;
            std::vector<Loopt> lopers;
            Posities verwacht;
        };
        // The new runner goes to team B, index 1, which is empty, so he gets leg 1. In the second
        // case five entries have no team and the size is 4: counting them all would refuse the OK,
        // while counting only him gives 1.
        const Geval gevallen[] = {
            {"nog een losse inschrijving", {{1, -1, 0}, {kNieuw, -1, 0}}, {{-1, 0}, {1, 1}}},
            {"meer losse dan de ploeggrootte",
             {{1, -1, 0}, {2, -1, 0}, {3, -1, 0}, {4, -1, 0}, {kNieuw, -1, 0}},
             {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {1, 1}}},
        };
        for (const Geval& g : gevallen) {
            Opstelling o;
            TOnderdeel& estafette = RichtIn(o, g.lopers, 4);
            EstafettePloegenDialoog d(o.venster.get());
            QStringList getoond;
            const bool opgeslagen = OpenEstafette(d, o.p, [&](EstafettePloegenDialoog* dlg) {
                KlikRegel(dlg->LB_Ploegen, QStringLiteral("B"));
                getoond = Regels(dlg->LB_Deelnemers);
                // The line has no club; pointing at it shows the club.
                QCOMPARE(dlg->LB_Deelnemers->item(0)->toolTip(), QStringLiteral("AV Start"));
                dlg->Button1->click();
            });
            QVERIFY2(opgeslagen, g.naam);
            QCOMPARE(getoond, (QStringList{"<5> - Kees Fokker"}));
            QVERIFY2(Opstellingen(estafette) == g.verwacht, g.naam);
            QVERIFY(o.Getoond().empty());
        }
    }

    // In a competition a club may field MaxAantalDeelnemers relay teams:
    // the limit is that many teams' runners, refused without advice to
    // choose another team.
    void CompetitieGrensTeltDeClubploegen() {
        struct Geval {
            const char* naam;
            int maxAantal;
            QString label3;
            std::vector<std::string> meldingen;
        };
        // Two teams of 4 give a limit of 8, so five runners pass. With 0 the limit is that of one
        // team, 4, and the fifth runner is refused; true picks the competition wording of the
        // message.
        const Geval gevallen[] = {
            {"twee ploegen", 2, QStringLiteral("Max aantal deelnemers: 8"), {}},
            {"niet ingesteld",
             0,
             QStringLiteral("Max aantal deelnemers: 4"),
             {TeVeelLopersMelding(4, 5, true)}},
        };
        // The new runner is already in club team 1 and lacks only a leg, unlike the open meet,
        // where he starts with team -1.
        const std::vector<Loopt> vijf{{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 1, 4}, {kNieuw, 1, 0}};
        for (const Geval& g : gevallen) {
            Opstelling o;
            TOnderdeel& estafette = RichtIn(o, vijf, 4, true);
            estafette.MaxAantalDeelnemers = static_cast<std::uint8_t>(g.maxAantal);
            const Posities voor = Opstellingen(estafette);
            EstafettePloegenDialoog d(o.venster.get());
            QString label3;
            const bool opgeslagen = OpenEstafette(d, o.p, [&](EstafettePloegenDialoog* dlg) {
                label3 = dlg->Label3->text();
                // All five are listed without a click on a team, as the club team is fixed.
                QCOMPARE(dlg->LB_Deelnemers->count(), 5);
                dlg->Button1->click();
            });
            QCOMPARE(label3, g.label3);
            QCOMPARE(o.Getoond(), g.meldingen);
            QVERIFY2(opgeslagen == g.meldingen.empty(), g.naam);
            // When accepted, the new runner gets leg 5, above the team size of 4: the club's relay
            // teams share one numbering. When refused, he keeps leg 0.
            const Posities verwacht =
                opgeslagen ? Posities{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}} : voor;
            QVERIFY2(Opstellingen(estafette) == verwacht, g.naam);
        }
    }

    // In a competition the relay team is the club team: fixed, its runners
    // shown at once, no new team and no runners of no team.
    void CompetitieGebruiktDeClubploeg() {
        Opstelling o;
        // Runner 2 belongs to the other club team. He must not appear in the list, and his {0, 1}
        // must come back unchanged.
        TOnderdeel& estafette =
            RichtIn(o, {{1, 1, 1}, {2, 0, 1}, {3, 1, 2}, {kNieuw, 1, 0}}, 4, true);
        EstafettePloegenDialoog d(o.venster.get());
        QVERIFY(OpenEstafette(d, o.p, [&](EstafettePloegenDialoog* dlg) {
            QCOMPARE(Regels(dlg->LB_Ploegen), (QStringList{"AV Snel", "AV Start"}));
            QCOMPARE(dlg->LB_Ploegen->currentRow(), 1);
            QVERIFY(!dlg->LB_Ploegen->isEnabled());
            QVERIFY(!dlg->B_PloegAanmaken->isVisible());
            // The new runner has square brackets instead of angle ones: he is already in the club
            // team, but his leg 0 differs from his place 3.
            QCOMPARE(Regels(dlg->LB_Deelnemers),
                     (QStringList{"(1) - Kees Bakker", "(3) - Kees Dekker", "[5] - Kees Fokker"}));
            // The new runner is selected from the start, so one click puts him before Dekker: he
            // gets leg 2 and Dekker leg 3.
            dlg->SB_VerplaatsUp->click();
            QTest::keyClick(dlg->LB_Deelnemers, Qt::Key_Return);
        }));
        QVERIFY((Opstellingen(estafette) == Posities{{1, 1}, {0, 1}, {1, 3}, {1, 2}}));
    }

    // The group dialog: counts with the new entry in group 1, the group
    // handed over by OK, nothing by the close box, the value kept for the
    // next athlete and clipped by a lower number of groups.
    void GroepKeuze() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        c.VoegOnderdeelToe(std::make_unique<TOnderdeel>("Kogelstoten"));
        TOnderdeel& kogel = *c.Onderdeel(0);
        kogel.AantalGroepen = 3;
        // Two entries in group 1 and one in group 2, with start numbers 11, 11 and 12, apart from
        // the new one.
        for (int groep : {1, 1, 2}) {
            kogel.Prestaties.push_back(std::make_unique<TPrestatie>(10 + groep));
            kogel.Prestaties.back()->Groep = static_cast<std::uint8_t>(groep);
        }
        // One dialog serves all the steps, as the value kept between athletes lives in it. A new
        // dialog for each step would lose what is tested here.
        GroepABDialoog d(o.venster.get());

        struct Stap {
            const char* naam;
            int groepen;
            int spinBijOpenen;
            int kies; // 0: the close box
            int verwachtGroep;
            QString memo;
        };
        // The counts build on each other. The start is 2, 1, 0, and the new entry counts in group
        // 1: 3, 1, 0. Choosing 2 leaves 2, 2, 0, so the next entry gives 3, 2, 0. The close box
        // leaves that one in group 1, so the third step shows 4 and 2.
        const Stap stappen[] = {
            {"eerste keer", 3, 1, 2, 2, "Groep 1: 3\nGroep 2: 1\nGroep 3: 0"},
            {"waarde blijft", 3, 2, 0, 1, "Groep 1: 3\nGroep 2: 2\nGroep 3: 0"},
            {"lager maximum", 2, 2, 2, 2, "Groep 1: 4\nGroep 2: 2"},
        };
        for (const Stap& s : stappen) {
            kogel.AantalGroepen = s.groepen;
            // The entries of earlier steps stay in the event, so the order of the steps matters.
            // The reference is to the entry itself, which the unique_ptr keeps in place when the
            // vector grows.
            kogel.Prestaties.push_back(std::make_unique<TPrestatie>(kNieuw));
            TPrestatie& nieuw = *kogel.Prestaties.back();
            // Cleared at each step, so that the 1 of an earlier OK is not taken for a change made
            // by the close box.
            o.p.Gewijzigd = 0;
            int spin = 0;
            int maximum = 0;
            QString memo;
            BijDialoog<GroepABDialoog>([&](GroepABDialoog* g) {
                Activeer(g);
                QCOMPARE(g->Label5->text(), QStringLiteral("Kogelstoten"));
                QCOMPARE(g->Label2->text(), QStringLiteral("Kees Fokker"));
                spin = g->SpinEdit1->value();
                maximum = g->SpinEdit1->maximum();
                memo = g->Memo1->toPlainText();
                // Before the close box the value is set to 3, a group that is not expected, so
                // that a value handed over by mistake would show as 3 instead of 1.
                g->SpinEdit1->setValue(s.kies == 0 ? 3 : s.kies);
                if (s.kies == 0) {
                    g->close();
                } else {
                    QTest::keyClick(g->SpinEdit1, Qt::Key_Return);
                }
            });
            // Returns once the callback above has closed the dialog; only then do the locals and
            // the group of the entry hold the results.
            d.DeelIn(o.p, kogel, nieuw, "Kees Fokker");
            QCOMPARE(spin, s.spinBijOpenen);
            QCOMPARE(maximum, s.groepen);
            QCOMPARE(memo, s.memo);
            QVERIFY2(nieuw.Groep == s.verwachtGroep, s.naam);
            QCOMPARE(o.p.Gewijzigd, static_cast<std::uint8_t>(s.kies == 0 ? 0 : 1));
        }
    }
};

// Makes the QApplication that widgets need and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EstafetteTest)
#include "test_ui_estafette.moc"

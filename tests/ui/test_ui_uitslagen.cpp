// The results page: choosing an event, round or part, the row edits with
// their checks, the wind for a whole heat, qualification marks, ranking,
// storing, qualification for the next round, paging and the keyboard.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <tuple>

#include "events/rondes.h"
#include "model/chronoloog.h"
#include "model/programma.h"
#include "ui/dialogen/voluitslagendialoog.h"
#include "ui/gedeeld/hints.h"
#include "ui/paginas/uitslagenpagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// The message texts are spelled out in full because the tests compare them whole with what Getoond
// returns. A changed word or space in a message on the page therefore fails here until the same
// change is made in this list.
constexpr const char* kPrestatieFout =
    "De prestatie is niet op de correcte manier ingevoerd. Voer prestaties in met de uren, "
    "minuten, of meters gescheiden door een punt. Bij handtijden, afronden op tiendes (bv 11.2), "
    "bij ET afronden op honderdsten (bv 11.13). Zie ook de helpfunctie (F1)";
constexpr const char* kWindFout =
    "De ingevoerde windmeting is niet correct. De windmeting dient als volgt ingevoerd te worden: "
    "Een + of een -, gevolgd door de windmeting afgerond op tiendes. Bijvoorbeeld +1.3 of -0.6";
constexpr const char* kWindVraag =
    "Wilt u deze waarde van de windmeting toepassen voor alle atleten in deze serie?";
constexpr const char* kKwalificatieInfo =
    "Bij kwalificatie mag alleen een 'Q' ingevuld worden bij directe kwalificatie, een 'q' voor "
    "indirecte kwalificatie. Laat dit veld leeg als er van kwalificatie geen sprake is.";
constexpr const char* kGelijk =
    "De plaatsbepaling is niet bij iedere deelnemer gelukt in verband met gelijke prestaties. "
    "Plaatsbepaling gebeurt door jury aankomst.";
constexpr const char* kHandmatig =
    "U heeft de kwalificatie handmatig gewijzigd. Dit is niet aan te raden, wilt u toch doorgaan?";
constexpr const char* kAlGekwalificeerd =
    "Er zijn al atleten gekwalificeerd. Deze worden vervangen door de nieuw te kwalificeren "
    "deelnemers. Wilt u doorgaan?";
constexpr const char* kNietCompleet =
    "De serie-indeling is niet compleet. De volgorde op het scherm zal hoogstwaarschijnlijk "
    "afwijken van de volgorde van de jurylijst!";
constexpr const char* kGewijzigd = "De gegevens zijn gewijzigd, wilt u deze opslaan?";

// One line of a start list. The order of the fields matters, since the tests fill it by position:
// {2, 1, 4} is number 2 in heat 1, lane 4, without a result and in group 1.
struct Atleet {
    std::int32_t nummer;
    int serie;
    int baan;
    const char* prestatie = "";
    int groep = 1;
};

// Hands the new event to the category and returns a reference to it. The category owns the object
// through a unique_ptr, so the reference stays valid when more events are added later. The use of
// back() relies on VoegOnderdeelToe adding at the end.
TOnderdeel& Onderdeel(TCategorie& c, const char* naam, std::uint8_t type, std::uint8_t grootheid) {
    auto e = std::make_unique<TOnderdeel>(naam);
    e->TypeOnderdeel = type;
    e->Prestatiegrootheid = grootheid;
    c.VoegOnderdeelToe(std::move(e));
    return *c.Onderdelen.back();
}

// Participants of the category's first team, entered in the event (or in
// a round of it) with their heat, lane and result.
void SchrijfIn(TCategorie& c, TOnderdeel& e, const std::vector<Atleet>& atleten) {
    // The category must already have a team: front() on an empty list is undefined behaviour.
    TPloeg& ploeg = *c.Ploegen.front();
    for (const Atleet& a : atleten) {
        // Somebody already in the team is not added again, so one number can be entered in several
        // rounds. schemaOpentDeHalveFinale does this with number 2, in the first round and in the
        // semi-final.
        if (ploeg.IndexDeelnemer(a.nummer) < 0) {
            auto d = std::make_unique<TDeelnemer>(a.nummer);
            d->Achternaam = "Atleet" + std::to_string(a.nummer);
            d->Voornaam = "Jan";
            d->Vereniging = "AV Snel";
            d->Categorie = c.Naam;
            ploeg.VoegDeelnemerToe(std::move(d));
        }
        TPrestatie& pr = e.SchrijfIn(a.nummer, 0);
        pr.Serie = static_cast<std::uint8_t>(a.serie);
        pr.Baan = a.baan;
        pr.Prestatie = a.prestatie;
        pr.Groep = static_cast<std::uint8_t>(a.groep);
    }
}

UitslagenPagina& Pg(Opstelling& o) { return *o.venster->TS_Uitslagen; }

// Chooses by text, so a test does not depend on the order of the list. A missing text fails the
// test, but QVERIFY2 only leaves this helper and the caller runs on. Choosing the entry that is
// already current changes no index, so Qt sends no currentIndexChanged and the page does not
// react.
void Kies(QComboBox* cb, const QString& tekst) {
    const int i = cb->findText(tekst);
    QVERIFY2(i >= 0, qPrintable(tekst));
    cb->setCurrentIndex(i);
    VerwerkGebeurtenissen();
}

// Opens the page through the step menu and chooses the event.
void Open(Opstelling& o, const char* categorie, const char* onderdeel) {
    // The schedule is built here, after the test has filled the programme, so rounds and times
    // must be set before Open is called. The step menu items that some tests look for depend on
    // it.
    BouwChronoloog(o.p);
    o.KlikStap(QStringLiteral("Prestaties"));
    QCOMPARE(o.venster->PageControl1->currentWidget(), static_cast<QWidget*>(&Pg(o)));
    // Category first, then event: the event is looked up by its text, and two categories can both
    // have a 100m, as in samengevoegdeOnderdelen.
    Kies(Pg(o).CB_CategorieenUitslagen, QString::fromUtf8(categorie));
    Kies(Pg(o).CB_OnderdelenUitslagen, QString::fromUtf8(onderdeel));
}

// The row counts from zero within the page on screen, not within the whole list. On the second
// page row 0 is the seventeenth entry.
QLineEdit* Prestatie(Opstelling& o, int rij) { return Pg(o).Rijen[rij].Prestatie; }
QLineEdit* Wind(Opstelling& o, int rij) { return Pg(o).Rijen[rij].Wind; }

// Types into an edit key by key, as the user does, without leaving it.
void TypAlleen(QLineEdit* e, const QString& tekst) {
    // Without an active window setFocus gives no real keyboard focus, and the checks on
    // QApplication::focusWidget would fail for the wrong reason.
    e->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e->window()));
    e->setFocus();
    // With the old text selected, the first key replaces it. For an empty text there is no key to
    // send, so Backspace removes the selection instead.
    e->selectAll();
    if (tekst.isEmpty()) {
        QTest::keyClick(e, Qt::Key_Backspace);
    } else {
        // Each key changes the text separately, so the page sees every text on the way: "+", "+1",
        // "+1." and then "+1.3". Several expected values below depend on such an intermediate text
        // being valid.
        QTest::keyClicks(e, tekst);
    }
    VerwerkGebeurtenissen();
}

// Sends the key to whatever has the focus rather than to a named field, so a test also notices
// when an earlier step left the focus in the wrong place.
void Toets(Qt::Key toets) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, toets);
    VerwerkGebeurtenissen();
}

QStringList Items(const QComboBox* cb) {
    QStringList r;
    for (int i = 0; i < cb->count(); ++i) {
        r << cb->itemText(i);
    }
    return r;
}

// Turns the literals into strings, so that the comparison with Getoond is on content and not on
// pointers. The order and the number of messages count too.
std::vector<std::string> Teksten(std::initializer_list<const char*> t) {
    return {t.begin(), t.end()};
}

// Reads the fields on screen, not the rows behind them, as "number:place". A row without a place
// ends in the colon, as in "2:".
QStringList Plaatsen(Opstelling& o, int rijen) {
    QStringList r;
    for (int i = 0; i < rijen; ++i) {
        r << Pg(o).Rijen[i].Startnr->text() + QLatin1Char(':') + Pg(o).Rijen[i].Plaats->text();
    }
    return r;
}

// A sprint of two heats in the boys D, with wind.
TOnderdeel& Sprint(Opstelling& o) {
    // Numbers 1 to 3 run in heat 1 and numbers 4 and 5 in heat 2, all without a result. The wind
    // tests need both: neighbours in the same heat and rows in another one.
    TCategorie& c = o.VoegCategorieToe(kJongensD, false);
    TOnderdeel& e = Onderdeel(c, "100m", Type::Sprint, 2);
    SchrijfIn(c, e, {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 2, 1}, {5, 2, 2}});
    return e;
}

// A 100m with a finale; the finale already holds an entry when asked.
TOnderdeel& MetFinale(Opstelling& o, bool finaleGevuld) {
    TCategorie& c = o.VoegCategorieToe(kJongensD, false);
    TOnderdeel& e = Onderdeel(c, "100m", Type::Sprint, 2);
    // The finale has to exist before front() is used below; it is the first and only round under
    // the event here.
    ZetFinaleAan(e);
    SchrijfIn(c, e, {{1, 1, 1, "11.20"}, {2, 1, 2, "11.10"}, {3, 1, 3, "11.40"}});
    if (finaleGevuld) {
        // Number 9 does not take part in the 100m itself, so it can be told apart from qualified
        // athletes: it is still there after a refusal and gone after a replacement.
        e.Onderdelen.front()->SchrijfIn(9, 0);
    }
    return e;
}

std::vector<std::int32_t> Startnummers(const TOnderdeel& e) {
    std::vector<std::int32_t> r;
    for (const auto& pr : e.Prestaties) {
        r.push_back(pr->Startnummer);
    }
    return r;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Every test builds its own Opstelling, so no programme or window state
// passes from one test, or one data row, to the next.
class UitslagenTest : public QObject {
    Q_OBJECT
  private slots:
    void opening() {
        Opstelling o;
        Sprint(o);
        Open(o, kJongensD, "100m");
        UitslagenPagina& pg = Pg(o);
        QCOMPARE(o.venster->L_MenuItem->text(), QStringLiteral("Invoeren prestaties"));
        // isHidden looks only at the widget's own flag, whereas isVisible also needs every parent
        // to be shown. The checks for a hidden part use the first form where possible, so a hidden
        // parent cannot make them pass.
        QVERIFY(!pg.P_AlleUitslagen->isHidden());
        QVERIFY(pg.CB_OnderdelenMeerkampuitslagen->isHidden());
        QCOMPARE(pg.Rijen[0].Startnr->text(), QStringLiteral("1"));
        QCOMPARE(pg.Rijen[0].Naam->text(), QStringLiteral("Atleet1, Jan"));
        QCOMPARE(pg.Rijen[3].Serie->text(), QStringLiteral("2"));
        // Five entries fill rows 0 to 4. Row 5 exists as a widget but must be hidden, and five
        // rows fit on one page.
        QVERIFY(pg.Rijen[4].Prestatie->isVisible());
        QVERIFY(pg.Rijen[5].Prestatie->isHidden());
        QCOMPARE(Hint(Prestatie(o, 0)),
                 QStringLiteral("Voer de prestatie als volgt in: seconden + hondertsten / bv "
                                "15.44 of 74.85)"));
        QCOMPARE(pg.L_PaginaMax->text(), QStringLiteral("1"));
        QVERIFY(o.venster->A_PlaatsBepaling->isEnabled());
        QVERIFY(o.venster->A_Opslaan->isEnabled());
        // This event has no next round, so there is nothing to qualify for: the action is off and
        // the heading hidden. kwalificatieMerk checks the opposite for an event with a finale.
        QVERIFY(!o.venster->A_Kwalificatie->isEnabled());
        QVERIFY(pg.L_kwalificatie->isHidden());
        // The step menu takes its schedule form.
        QVERIFY(o.StapItems().contains(QStringLiteral("Afdrukken 100m Jongens junioren D")));
        QVERIFY(o.Getoond().empty());
    }

    void kolommenPerSoort_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("competitieKeuze");
        QTest::addColumn<bool>("serie");
        QTest::addColumn<bool>("wind");
        QTest::addColumn<QString>("kwalificatie");
        QTest::addColumn<int>("groepen");
        // Heat and wind are independent columns: a sprint has both, the shot put neither, the long
        // jump only wind and the 800m only a heat. The mark shows in the relay row alone, which
        // also sets a competition choice.
        QTest::newRow("sprint") << int(Type::Sprint) << "100m" << 0 << true << true << "" << 1;
        QTest::newRow("kogel") << int(Type::Werpen) << "Kogelstoten" << 0 << false << false << ""
                               << 1;
        QTest::newRow("ver") << int(Type::Springen) << "Verspringen" << 0 << false << true << ""
                             << 1;
        QTest::newRow("800m") << int(Type::LoopTijd) << "800m" << 0 << true << false << "" << 1;
        QTest::newRow("estafette, competitie 6")
            << int(Type::Estafette) << "4x100m" << 6 << true << false << "D" << 1;
        QTest::newRow("twee groepen") << int(Type::Sprint) << "60m" << 0 << true << true << "" << 2;
    }
    void kolommenPerSoort() {
        QFETCH(int, type);
        QFETCH(QString, naam);
        QFETCH(int, competitieKeuze);
        QFETCH(bool, serie);
        QFETCH(bool, wind);
        QFETCH(QString, kwalificatie);
        QFETCH(int, groepen);
        Opstelling o;
        if (competitieKeuze != 0) {
            o.p.Wedstrijd->WedstrijdType = 1;
            o.p.Wedstrijd->CompetitieKeuze = static_cast<std::uint8_t>(competitieKeuze);
        }
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        const std::string n = naam.toStdString();
        // The same notation serves for every kind, which does no harm because the result stays
        // empty and is never checked.
        TOnderdeel& e = Onderdeel(c, n.c_str(), static_cast<std::uint8_t>(type), 11);
        e.AantalGroepen = groepen;
        // Heat 3, lane 1 and group 2 are all different, so a value that lands in the wrong column
        // is noticed.
        SchrijfIn(c, e, {{1, 3, 1, "", 2}});
        // The mark is stored in every case, also where the column is hidden. The text must then
        // stay empty, so hiding the field alone is not enough.
        e.Prestaties.front()->Kwalificatie = 3;
        Open(o, kJongensD, n.c_str());
        const UitslagenPagina::Rij& rij = Pg(o).Rijen[0];
        QCOMPARE(rij.Serie->text(), serie ? QStringLiteral("3") : QString());
        QCOMPARE(rij.Wind->isVisible(), wind);
        QCOMPARE(rij.Kwalificatie->isVisible(), !kwalificatie.isEmpty());
        QCOMPARE(rij.Kwalificatie->text(), kwalificatie);
        // The lane is expected in every case, also for field events, where the heat is left blank.
        QCOMPARE(rij.Baan->text(), QStringLiteral("1"));
        QCOMPARE(rij.Groep->text(), groepen >= 2 ? QStringLiteral("2") : QString());
        QCOMPARE(Pg(o).L_Groep->isVisible(), groepen >= 2);
    }

    // A part of a combined event is checked in its own notation, not in
    // the points of the combined event.
    void meerkampOnderdeelInEigenNotatie() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& m = Onderdeel(c, "Vijfkamp", Type::Meerkamp, 15);
        m.IsMeerkamp = 1;
        // Each tuple turns its name into a const char*, so both have the same type in spite of
        // names of different length; the braced list needs that. The parts hang under the combined
        // event and not directly under the category.
        for (const auto& [naam, type, grootheid] :
             {std::tuple{"100m", Type::Sprint, 2}, std::tuple{"Kogelstoten", Type::Werpen, 11}}) {
            auto deel = std::make_unique<TOnderdeel>(naam);
            deel->TypeOnderdeel = type;
            deel->Prestatiegrootheid = static_cast<std::uint8_t>(grootheid);
            m.Onderdelen.push_back(std::move(deel));
        }
        // Only the combined event gets an entry. The parts start without any, yet after F10 below
        // the shot put must hold one with the typed result.
        SchrijfIn(c, m, {{1, 1, 1}});
        Open(o, kJongensD, "Vijfkamp");
        QCOMPARE(Items(Pg(o).CB_OnderdelenMeerkampuitslagen), (QStringList{"100m", "Kogelstoten"}));
        Kies(Pg(o).CB_OnderdelenMeerkampuitslagen, QStringLiteral("Kogelstoten"));
        // Parts count from zero in the order of the list, so the shot put is 1. Without a chosen
        // part the value is -1, as opslaanVraagtNaHandmatigeKwalificatie shows for a first round.
        QCOMPARE(o.p.HuidigSubOnderdeel, 1);
        QVERIFY(Wind(o, 0)->isHidden());
        o.Typ(Prestatie(o, 0), QStringLiteral("8.45"));
        QVERIFY(o.Getoond().empty());
        QCOMPARE(o.p.Uitslagen[0].Prestatie.str(), std::string("8.45"));
        Toets(Qt::Key_F10);
        QCOMPARE(m.Onderdelen[1]->Prestaties[0]->Prestatie.str(), std::string("8.45"));
        // The combined event's own result must stay empty: a distance typed for a part may not end
        // up where the total belongs.
        QCOMPARE(m.Prestaties[0]->Prestatie.str(), std::string());
    }

    // Here vooraf is the stored result, getypt the typed text and inRij what the working row holds
    // afterwards. With "11.134" the row takes 11.13 at the fifth key; the sixth makes the text
    // invalid and the row keeps 11.13. With "2.60" in minutes no text on the way is valid, so the
    // row keeps what it had: nothing, or 2.05. An empty text is valid and clears the row.
    void prestatieControle_data() {
        QTest::addColumn<int>("grootheid");
        QTest::addColumn<QString>("vooraf");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<QString>("inRij");
        QTest::addColumn<bool>("fout");
        const struct {
            const char* naam;
            int grootheid;
            const char *vooraf, *getypt, *inRij;
            bool fout;
        } gevallen[] = {
            {"11.134 in honderdsten", 2, "", "11.134", "11.13", true},
            {"11.13 in honderdsten", 2, "", "11.13", "11.13", false},
            {"2.60 in minuten", 3, "", "2.60", "", true},
            {"2.60 houdt het oude", 3, "2.05", "2.60", "2.05", true},
            {"6.45 in meters", 11, "", "6.45", "6.45", false},
            {"dns klein", 2, "", "dns", "dns", false},
            {"leeg", 2, "12.00", "", "", false},
        };
        for (const auto& g : gevallen) {
            QTest::newRow(g.naam) << g.grootheid << QString::fromUtf8(g.vooraf)
                                  << QString::fromUtf8(g.getypt) << QString::fromUtf8(g.inRij)
                                  << g.fout;
        }
    }
    void prestatieControle() {
        QFETCH(int, grootheid);
        QFETCH(QString, vooraf);
        QFETCH(QString, getypt);
        QFETCH(QString, inRij);
        QFETCH(bool, fout);
        Opstelling o;
        TOnderdeel& e = Sprint(o);
        // The notation is changed before the page opens, so the edit is checked against the new
        // one from the first key.
        e.Prestatiegrootheid = static_cast<std::uint8_t>(grootheid);
        e.Prestaties.front()->Prestatie = vooraf.toStdString();
        Open(o, kJongensD, "100m");
        QLineEdit* veld = Prestatie(o, 0);
        TypAlleen(veld, getypt);
        // A wrong result is reported on leaving the field, not while typing, since nearly every
        // result is incomplete on its way.
        o.Verlaat(veld);
        QCOMPARE(o.Getoond(), fout ? Teksten({kPrestatieFout}) : std::vector<std::string>{});
        // After an error the focus must be back in the same field, with the refused text still
        // there to correct. After a valid text it must have moved on.
        QCOMPARE(QApplication::focusWidget() == veld, fout);
        QCOMPARE(veld->text(), getypt);
        QCOMPARE(QString::fromStdString(o.p.Uitslagen[0].Prestatie.str()), inRij);
        // The value 4 marks unsaved input on this page, and 0 means that nothing waits. It is
        // expected for refused texts too, so typing alone sets it.
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{4});
        // Nothing reaches the entry before storing.
        QCOMPARE(QString::fromStdString(e.Prestaties.front()->Prestatie.str()), vooraf);
        // Drops the unsaved mark by hand, so the test ends with nothing waiting to be stored.
        o.p.PaginaWijziging = 0;
    }

    void dnsInElkeNotatie() {
        Opstelling o;
        TOnderdeel& e = Sprint(o);
        Open(o, kJongensD, "100m");
        for (int grootheid = 1; grootheid <= 15; ++grootheid) {
            e.Prestatiegrootheid = static_cast<std::uint8_t>(grootheid);
            // The DNS of the previous round was typed but not stored. Without this reset the new
            // choice of category would raise the question about saving, and the check for no
            // messages would fail.
            o.p.PaginaWijziging = 0;
            // The category has to be left first: choosing the index that is already current sends
            // no signal, and the event would not be opened again with the new notation.
            Pg(o).CB_CategorieenUitslagen->setCurrentIndex(-1);
            Kies(Pg(o).CB_CategorieenUitslagen, QString::fromUtf8(kJongensD));
            Kies(Pg(o).CB_OnderdelenUitslagen, QStringLiteral("100m"));
            o.Typ(Prestatie(o, 0), QStringLiteral("DNS"));
            QVERIFY2(o.Getoond().empty(), qPrintable(QString::number(grootheid)));
            QCOMPARE(o.p.Uitslagen[0].Prestatie.str(), std::string("DNS"));
        }
        o.p.PaginaWijziging = 0;
    }

    // The question appears as soon as the text is a valid reading, the error only on leaving.
    // "+1.3" is asked about at its last key. "+1.35" is asked about at the same point; then the 5
    // spoils it, so the row keeps +1.3 and the error follows. "1.3" has no sign and is never
    // valid, so only the error comes. Emptying a filled field is valid and is asked about too.
    void wind_data() {
        QTest::addColumn<QString>("vooraf");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("gevraagd");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<QString>("inRij");
        QTest::addColumn<QString>("buurInSerie");
        QTest::addColumn<bool>("fout");
        const struct {
            const char* naam;
            const char *vooraf, *getypt;
            bool gevraagd, ja;
            const char *inRij, *buur;
            bool fout;
        } gevallen[] = {
            {"+1.3 ja", "", "+1.3", true, true, "+1.3", "+1.3", false},
            {"+1.3 nee", "", "+1.3", true, false, "+1.3", "", false},
            // On the way +1.3 was a valid reading, and asked about.
            {"+1.35", "", "+1.35", true, false, "+1.3", "", true},
            {"1.3", "", "1.3", false, false, "", "", true},
            {"leeg", "-0.5", "", true, false, "", "", false},
        };
        for (const auto& g : gevallen) {
            QTest::newRow(g.naam) << QString::fromUtf8(g.vooraf) << QString::fromUtf8(g.getypt)
                                  << g.gevraagd << g.ja << QString::fromUtf8(g.inRij)
                                  << QString::fromUtf8(g.buur) << g.fout;
        }
    }
    void wind() {
        QFETCH(QString, vooraf);
        QFETCH(QString, getypt);
        QFETCH(bool, gevraagd);
        QFETCH(bool, ja);
        QFETCH(QString, inRij);
        QFETCH(QString, buurInSerie);
        QFETCH(bool, fout);
        Opstelling o;
        TOnderdeel& e = Sprint(o);
        // The second athlete of heat 1 is used, so the heat has a row on either side of the edited
        // one. Only this row starts with the earlier wind; the others are empty.
        e.Prestaties[1]->Wind = vooraf.toStdString();
        Open(o, kJongensD, "100m");
        if (gevraagd) {
            // The answer is queued before typing, because the question comes in the middle of it,
            // before TypAlleen returns.
            o.gebruiker.VolgendAntwoord(ja ? Antwoord::Ja : Antwoord::Nee);
        }
        QLineEdit* veld = Wind(o, 1);
        TypAlleen(veld, getypt);
        o.Verlaat(veld);
        // The question comes first and the error second, as typing comes before leaving. One
        // question is expected at most: leaving the field must not ask again.
        std::vector<std::string> verwacht;
        if (gevraagd) {
            verwacht.push_back(kWindVraag);
        }
        if (fout) {
            verwacht.push_back(kWindFout);
        }
        QCOMPARE(o.Getoond(), verwacht);
        QCOMPARE(QApplication::focusWidget() == veld, fout);
        QCOMPARE(QString::fromStdString(o.p.Uitslagen[1].Wind.str()), inRij);
        // Rows 1 and 3 share heat 1 with row 2; rows 4 and 5 run in heat 2.
        QCOMPARE(QString::fromStdString(o.p.Uitslagen[0].Wind.str()), buurInSerie);
        // Both places are checked, the row data for one neighbour and the field on screen for the
        // other, so an update that reaches only one of them fails.
        QCOMPARE(Wind(o, 2)->text(), buurInSerie);
        QCOMPARE(o.p.Uitslagen[3].Wind.str(), std::string());
        QCOMPARE(Wind(o, 3)->text(), QString());
    }

    void windZonderVraagBijVeldOnderdeel() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& e = Onderdeel(c, "Verspringen", Type::Springen, 11);
        // Both jumpers carry heat number 1 on purpose. The wind must still stay with the one
        // athlete, because in a field event each attempt has its own reading.
        SchrijfIn(c, e, {{1, 1, 1}, {2, 1, 2}});
        Open(o, kJongensD, "Verspringen");
        o.Typ(Wind(o, 0), QStringLiteral("-0.6"));
        QVERIFY(o.Getoond().empty());
        QCOMPARE(o.p.Uitslagen[0].Wind.str(), std::string("-0.6"));
        QCOMPARE(o.p.Uitslagen[1].Wind.str(), std::string());
    }

    // The mark is kept as a number: 0 for none, 1 for Q, 2 for q and 3 for D. Setting or removing
    // Q or q counts as a manual change of the qualification; D does not, in either direction. Any
    // other letter is refused, the field is emptied and the mark stays 0.
    void kwalificatieMerk_data() {
        QTest::addColumn<int>("vorig");
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<int>("merk");
        QTest::addColumn<bool>("handmatig");
        QTest::addColumn<bool>("info");
        QTest::newRow("X") << 0 << "X" << 0 << false << true;
        QTest::newRow("Q na q") << 2 << "Q" << 1 << true << false;
        QTest::newRow("q na leeg") << 0 << "q" << 2 << true << false;
        QTest::newRow("D") << 0 << "D" << 3 << false << false;
        QTest::newRow("D weg") << 3 << "" << 0 << false << false;
        QTest::newRow("Q weg") << 1 << "" << 0 << true << false;
    }
    void kwalificatieMerk() {
        QFETCH(int, vorig);
        QFETCH(QString, getypt);
        QFETCH(int, merk);
        QFETCH(bool, handmatig);
        QFETCH(bool, info);
        Opstelling o;
        TOnderdeel& e = MetFinale(o, false);
        for (auto& pr : e.Prestaties) {
            // All entries get the old mark, but only the first row is edited afterwards.
            pr->Kwalificatie = static_cast<std::uint8_t>(vorig);
        }
        Open(o, kJongensD, "100m");
        // The second list holds the rounds, and the first round carries the name of the event
        // itself. Until it is chosen, the test has no round whose marks it can edit.
        Kies(Pg(o).CB_OnderdelenMeerkampuitslagen, QStringLiteral("100m"));
        QVERIFY(Pg(o).L_kwalificatie->isVisible());
        QVERIFY(o.venster->A_Kwalificatie->isEnabled());
        QLineEdit* veld = Pg(o).Rijen[0].Kwalificatie;
        QVERIFY(veld->isVisible());
        TypAlleen(veld, getypt);
        // Unlike a result, a wrong mark is reported while typing: the field has not been left at
        // this point. One letter is the whole input, so there is no half-finished text to wait
        // for.
        QCOMPARE(o.Getoond(), info ? Teksten({kKwalificatieInfo}) : std::vector<std::string>{});
        QCOMPARE(int(o.p.Uitslagen[0].Kwalificatie), merk);
        QCOMPARE(Pg(o).KwalificatieHandmatig, handmatig);
        if (info) {
            QCOMPARE(veld->text(), QString());
        }
        o.p.PaginaWijziging = 0;
    }

    // A place of -1 means no place. In "3a" the 3 is taken at the first key and the a changes
    // nothing. An empty field does not fall back on the earlier 7 but removes the place.
    void plaats_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<int>("plaats");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("leeg") << "" << -1;
        QTest::newRow("3a houdt 3") << "3a" << 3;
    }
    void plaats() {
        QFETCH(QString, getypt);
        QFETCH(int, plaats);
        Opstelling o;
        TOnderdeel& e = Sprint(o);
        e.Prestaties.front()->Plaatsing = 7;
        Open(o, kJongensD, "100m");
        QCOMPARE(Pg(o).Rijen[0].Plaats->text(), QStringLiteral("7"));
        TypAlleen(Pg(o).Rijen[0].Plaats, getypt);
        QCOMPARE(o.p.Uitslagen[0].Plaatsing, plaats);
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{4});
        // The entry keeps its 7: like a result, a typed place lives in the working row until it is
        // stored.
        QCOMPARE(e.Prestaties.front()->Plaatsing, 7);
        o.p.PaginaWijziging = 0;
    }

    void plaatsbepalingMetGelijken() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& e = Onderdeel(c, "100m", Type::Sprint, 2);
        // Places are given per heat. In heat 1, 10.50 is first; both athletes with 10.61 get no
        // place, and 10.70 is fourth, because the open places 2 and 3 are for the jury to divide.
        // Heat 2 starts again at 1, so 10.40 is first and 10.90 second.
        SchrijfIn(c, e,
                  {{1, 1, 1, "10.50"},
                   {2, 1, 2, "10.61"},
                   {3, 1, 3, "10.61"},
                   {4, 1, 4, "10.70"},
                   {5, 2, 1, "10.90"},
                   {6, 2, 2, "10.40"}});
        Open(o, kJongensD, "100m");
        // The key works wherever the focus is on the page.
        Pg(o).CB_OnderdelenUitslagen->setFocus();
        Toets(Qt::Key_F5);
        QCOMPARE(o.Getoond(), Teksten({kGelijk}));
        // Wis clears the recorded messages. Without it the second check would see the message of
        // the first F5 as well.
        o.Wis();
        Prestatie(o, 0)->setFocus();
        Toets(Qt::Key_F5);
        QCOMPARE(o.Getoond(), Teksten({kGelijk}));
        QCOMPARE(Plaatsen(o, 6), (QStringList{"1:1", "2:", "3:", "4:4", "5:2", "6:1"}));
        // The cursor stays where it was; the places wait for storing.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Prestatie(o, 0)));
        // The entry still has no place after F5, while the screen shows one.
        QCOMPARE(e.Prestaties[0]->Plaatsing, -1);
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{4});
        o.p.PaginaWijziging = 0;
    }

    void opslaanMetF10() {
        Opstelling o;
        TOnderdeel& e = Sprint(o);
        // As the heats page leaves its own F10 store behind.
        o.venster->A_OpslaanSerie->setEnabled(true);
        // Qt calls a key ambiguous when two enabled actions share it and then triggers neither.
        // Opening this page must therefore take F10 away from the heats page, or no store below
        // would happen.
        Open(o, kJongensD, "100m");
        o.Typ(Prestatie(o, 2), QStringLiteral("12.34"));
        QCOMPARE(e.Prestaties[2]->Prestatie.str(), std::string());
        // In hundredths 11.9 is one digit short and so not valid, while row 2 already holds a good
        // result that waits for storing.
        TypAlleen(Prestatie(o, 0), QStringLiteral("11.9"));
        // The text being typed is checked first: F10 stores nothing yet.
        Toets(Qt::Key_F10);
        QCOMPARE(o.Getoond(), Teksten({kPrestatieFout}));
        // One refused text holds back the whole store: the valid 12.34 of another row is not
        // written either, and the page stays marked as changed.
        QCOMPARE(e.Prestaties[2]->Prestatie.str(), std::string());
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{4});
        o.Wis();
        TypAlleen(Prestatie(o, 0), QStringLiteral("11.90"));
        Toets(Qt::Key_F10);
        QVERIFY(o.Getoond().empty());
        QCOMPARE(e.Prestaties[0]->Prestatie.str(), std::string("11.90"));
        QCOMPARE(e.Prestaties[2]->Prestatie.str(), std::string("12.34"));
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{0});
        // Two different marks: the page has nothing left to store, but the programme now differs
        // from the file. Only saving the file clears this second one, as ctrlSMetGetypteUitslagen
        // shows.
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        // The number counts all rows of the event, not only the two that were typed.
        QCOMPARE(o.venster->M_Help->toPlainText(),
                 QStringLiteral("Prestaties opgeslagen: 5 regels."));
        QCOMPARE(o.p.HuidigOnderdeel, 0);
    }

    void opslaanVraagtNaHandmatigeKwalificatie_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("ja") << true;
        QTest::newRow("nee") << false;
    }
    void opslaanVraagtNaHandmatigeKwalificatie() {
        QFETCH(bool, ja);
        Opstelling o;
        TOnderdeel& e = MetFinale(o, false);
        Open(o, kJongensD, "100m");
        Kies(Pg(o).CB_OnderdelenMeerkampuitslagen, QStringLiteral("100m"));
        TypAlleen(Pg(o).Rijen[1].Kwalificatie, QStringLiteral("Q"));
        // The question belongs to storing, not to typing the mark, so the answer is queued only
        // now, just before the click.
        o.gebruiker.VolgendAntwoord(ja ? Antwoord::Ja : Antwoord::Nee);
        Pg(o).L_OpslaanPrestaties->click();
        VerwerkGebeurtenissen();
        QCOMPARE(o.Getoond(), Teksten({kHandmatig}));
        // The mark is stored with either answer. The answer decides only whether the athletes with
        // a mark are moved into the finale: with yes it holds number 2, with no it stays empty.
        QCOMPARE(int(e.Prestaties[1]->Kwalificatie), 1);
        QCOMPARE(Startnummers(*e.Onderdelen.front()),
                 ja ? std::vector<std::int32_t>{2} : std::vector<std::int32_t>{});
        // The flag is cleared after no as well, so the next store does not ask again about the
        // same change.
        QVERIFY(!Pg(o).KwalificatieHandmatig);
        QCOMPARE(o.p.HuidigSubOnderdeel, -1);
    }

    void kwalificatieF7_data() {
        QTest::addColumn<bool>("gevuld");
        // An answer of -1 means that no question is expected. In the other rows the finale already
        // holds number 9: yes gives 3 entries and not 4, so the old entry was replaced, and no
        // leaves just that one.
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<int>("inFinale");
        QTest::newRow("leeg") << false << -1 << 3;
        QTest::newRow("gevuld, ja") << true << int(Antwoord::Ja) << 3;
        QTest::newRow("gevuld, nee") << true << int(Antwoord::Nee) << 1;
    }
    void kwalificatieF7() {
        QFETCH(bool, gevuld);
        QFETCH(int, antwoord);
        QFETCH(int, inFinale);
        Opstelling o;
        TOnderdeel& e = MetFinale(o, gevuld);
        Open(o, kJongensD, "100m");
        Kies(Pg(o).CB_OnderdelenMeerkampuitslagen, QStringLiteral("100m"));
        if (antwoord >= 0) {
            o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
        }
        Prestatie(o, 0)->setFocus();
        Toets(Qt::Key_F7);
        QCOMPARE(o.Getoond(),
                 antwoord >= 0 ? Teksten({kAlGekwalificeerd}) : std::vector<std::string>{});
        QCOMPARE(int(e.Onderdelen.front()->Prestaties.size()), inFinale);
        // Nothing may wait for storing after F7, whichever answer was given.
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{0});
        if (inFinale == 3) {
            // The marks were stored into the entries and are shown.
            QCOMPARE(int(e.Prestaties[0]->Kwalificatie), 2);
            // The screen must show the new mark at once, without the event being chosen again.
            QCOMPARE(Pg(o).Rijen[0].Kwalificatie->text(), QStringLiteral("q"));
        }
    }

    void schemaOpentDeHalveFinale() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& e = Onderdeel(c, "100m", Type::Sprint, 2);
        ZetFinaleAan(e);
        e.TypeSeries = 3;
        // The rounds are made before times and entries are set, because both are put into the
        // objects this call creates: first the semi-final, then the finale.
        MaakRondes(e);
        // Every round gets a time of its own before Open builds the schedule, as the test chooses
        // the semi-final from the step menu.
        e.Tijdstippen = {Tekst<10>("10.00")};
        e.Onderdelen[0]->Tijdstippen = {Tekst<10>("11.00")};
        e.Onderdelen[1]->Tijdstippen = {Tekst<10>("12.00")};
        SchrijfIn(c, e, {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}});
        // Number 2 runs in lane 2 in the first round and in lane 4 here. With only one entry, the
        // checks at the end can succeed only if the semi-final is really shown.
        SchrijfIn(c, *e.Onderdelen[0], {{2, 1, 4}});
        Open(o, kJongensD, "100m");
        // The first round is opened first, so the click in the step menu has to switch to another
        // round of the same event.
        Kies(Pg(o).CB_OnderdelenMeerkampuitslagen, QStringLiteral("100m"));
        const QString item = QStringLiteral("Prest: 100m - 1/2 finale Jongens junioren D");
        QVERIFY(o.StapItems().contains(item));
        o.KlikStap(item);
        QCOMPARE(Pg(o).CB_OnderdelenMeerkampuitslagen->currentText(),
                 QStringLiteral("100m - 1/2 finale"));
        // Rounds after the first count from zero, so the semi-final is 0.
        QCOMPARE(o.p.HuidigSubOnderdeel, 0);
        QCOMPARE(o.p.Uitslagen.size(), std::size_t{1});
        QCOMPARE(Pg(o).Rijen[0].Startnr->text(), QStringLiteral("2"));
        QCOMPARE(Pg(o).Rijen[0].Baan->text(), QStringLiteral("4"));
    }

    void compleetheid_data() {
        QTest::addColumn<int>("baan");
        QTest::addColumn<bool>("melding");
        // A lane of 0 stands for no lane given. One such athlete is enough for the warning.
        QTest::newRow("alle banen") << 4 << false;
        QTest::newRow("een zonder baan") << 0 << true;
    }
    void compleetheid() {
        QFETCH(int, baan);
        QFETCH(bool, melding);
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& e = Onderdeel(c, "100m", Type::Sprint, 2);
        SchrijfIn(c, e, {{1, 1, 1}, {2, 1, baan}});
        Open(o, kJongensD, "100m");
        QCOMPARE(o.Getoond(), melding ? Teksten({kNietCompleet}) : std::vector<std::string>{});
        // The message is only a warning: both athletes are loaded in either case.
        QCOMPARE(o.p.Uitslagen.size(), std::size_t{2});
    }

    void volledigeUitslagenOpenenHetRaster() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& e = Onderdeel(c, "Verspringen", Type::Springen, 11);
        e.UitslagenType = 2;
        SchrijfIn(c, e, {{1, 1, 1}});
        bool geopend = false;
        // The handler is set before Open because choosing the event opens the dialog inside that
        // call. It has to close the dialog itself, so that the test can go on.
        BijDialoog<VolUitslagenDialoog>([&](VolUitslagenDialoog* d) {
            geopend = d->objectName() == QStringLiteral("TFVolUitsl");
            d->reject();
        });
        Open(o, kJongensD, "Verspringen");
        QVERIFY(geopend);
        // With this kind of results the rows on the page make way for the dialog, and storing from
        // the page is switched off with them.
        QVERIFY(Pg(o).P_AlleUitslagen->isHidden());
        QVERIFY(!o.venster->A_Opslaan->isEnabled());
    }

    // Choosing the event once more, after the dialog was closed, opens it
    // again; choosing it the first time opens it once.
    void volledigOpnieuwKiezen() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& e = Onderdeel(c, "Verspringen", Type::Springen, 11);
        e.UitslagenType = 2;
        SchrijfIn(c, e, {{1, 1, 1}});
        int geopend = 0;
        const auto sluit = [&geopend](VolUitslagenDialoog* d) {
            ++geopend;
            d->reject();
        };
        // The handler is set once for each expected opening, so it is registered again before the
        // second choice.
        BijDialoog<VolUitslagenDialoog>(sluit);
        Open(o, kJongensD, "Verspringen");
        // The pause lets an opening that was only scheduled still take place, so a double opening
        // shows up in the count.
        QTest::qWait(50);
        QCOMPARE(geopend, 1);
        // The user opens the list and takes the same event with Enter.
        BijDialoog<VolUitslagenDialoog>(sluit);
        QComboBox* keuze = Pg(o).CB_OnderdelenUitslagen;
        o.venster->activateWindow();
        // Mouse and keyboard are used instead of Kies, because the index stays the same. Qt then
        // sends no currentIndexChanged, only the signal that the user picked an item, and the
        // dialog must open on that.
        QTest::mouseClick(keuze, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QVERIFY(keuze->view()->isVisible());
        QTest::keyClick(keuze->view(), Qt::Key_Return);
        VerwerkGebeurtenissen();
        QTest::qWait(50);
        QCOMPARE(geopend, 2);
    }

    // Saving with Ctrl+S while typed rows wait offers them for storing, as
    // the file menu does; nothing typed is lost on the way.
    void ctrlSMetGetypteUitslagen() {
        Opstelling o;
        TOnderdeel& e = Sprint(o);
        // With a file name set, saving has a target and need not ask for one.
        o.p.BestandsNaam = o.Bestand(QStringLiteral("ctrls.zul")).toStdString();
        Open(o, kJongensD, "100m");
        o.Typ(Prestatie(o, 0), QStringLiteral("12.34"));
        QCOMPARE(int{o.p.PaginaWijziging}, 4);
        o.Wis();
        o.gebruiker.VolgendAntwoord(Antwoord::Ja);
        // The keys go to another row than the typed one, so the save has to work from any field on
        // the page.
        QTest::keyClick(Prestatie(o, 1), Qt::Key_S, Qt::ControlModifier);
        VerwerkGebeurtenissen();
        QCOMPARE(o.Getoond(), Teksten({kGewijzigd}));
        QCOMPARE(e.Prestatie(e.ZoekPrestatie(1))->Prestatie.str(), std::string("12.34"));
        QCOMPARE(int{o.p.PaginaWijziging}, 0);
        // Storing the rows marks the programme as changed, and saving clears that mark. Ending at
        // 0 therefore means that the rows were stored first and the file was written after that.
        QCOMPARE(int{o.p.Gewijzigd}, 0);
    }

    // A refused text in an edit keeps the user there when he clicks the
    // file menu or the step menu: one message, no question after it.
    void menuMetGeweigerdeTekst_data() {
        QTest::addColumn<bool>("bestandsmenu");
        QTest::newRow("bestandsmenu") << true;
        QTest::newRow("stappenmenu") << false;
    }

    void menuMetGeweigerdeTekst() {
        QFETCH(bool, bestandsmenu);
        Opstelling o;
        Sprint(o);
        Open(o, kJongensD, "100m");
        // The first row is valid and waits for storing. If the refused text in the second row did
        // not stop the menu, the question about saving would follow, and the test would see a
        // second message.
        o.Typ(Prestatie(o, 0), QStringLiteral("12.34"));
        TypAlleen(Prestatie(o, 1), QStringLiteral("11.9"));
        o.Wis();
        if (bestandsmenu) {
            o.KlikHoofdMenu(QStringLiteral("Opslaan"));
        } else {
            o.KlikStap(QStringLiteral("Wedstrijd"));
        }
        QCOMPARE(o.Getoond(), Teksten({kPrestatieFout}));
        // The user must be back in the refused field, still on this page, with the first row still
        // unsaved.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Prestatie(o, 1)));
        QCOMPARE(o.venster->PageControl1->currentWidget(), static_cast<QWidget*>(&Pg(o)));
        QCOMPARE(int{o.p.PaginaWijziging}, 4);
        // Corrected, the text is taken and F10 stores both rows.
        o.Wis();
        TypAlleen(Prestatie(o, 1), QStringLiteral("11.90"));
        Toets(Qt::Key_F10);
        QCOMPARE(int{o.p.PaginaWijziging}, 0);
        QVERIFY(o.Getoond().empty());
        const TOnderdeel& e = *o.p.Wedstrijd->Categorie(0)->Onderdeel(0);
        // The entry is looked up by start number, so the check does not rest on the order of the
        // entries.
        QCOMPARE(e.Prestatie(e.ZoekPrestatie(2))->Prestatie.str(), std::string("11.90"));
    }

    // Tab reaches the mark and the place of a row; Enter goes past them
    // from the wind to the next row.
    void tabBereiktKwalificatieEnPlaats() {
        Opstelling o;
        MetFinale(o, false);
        Open(o, kJongensD, "100m");
        // Choosing the round makes the mark field visible. Tab skips hidden widgets, so without
        // this it would go straight to the place.
        Kies(Pg(o).CB_OnderdelenMeerkampuitslagen, QStringLiteral("100m"));
        UitslagenPagina& pg = Pg(o);
        QVERIFY(pg.Rijen[0].Kwalificatie->isVisible());
        pg.Rijen[0].Wind->setFocus();
        Toets(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pg.Rijen[0].Kwalificatie));
        Toets(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pg.Rijen[0].Plaats));
        Toets(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pg.Rijen[1].Prestatie));
        // The same starting point again, now for Enter: it goes directly to the result of the next
        // row, since marks and places are rarely typed while entering results.
        pg.Rijen[0].Wind->setFocus();
        Toets(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pg.Rijen[1].Prestatie));
    }

    void samengevoegdeOnderdelen() {
        Opstelling o;
        TCategorie& jongens = o.VoegCategorieToe(kJongensD, false);
        TCategorie& meisjes = o.VoegCategorieToe(kMeisjesD, false);
        TOnderdeel& a = Onderdeel(jongens, "100m", Type::Sprint, 2);
        TOnderdeel& b = Onderdeel(meisjes, "100m", Type::Sprint, 2);
        for (TOnderdeel* e : {&a, &b}) {
            // Both events get the same pair, the first one included. The zeros are also the
            // positions of the boys' category and its 100m, so the girls' event joins the boys'
            // one.
            e->SamenvoegenCategorie = 0;
            e->SamenvoegenOnderdeel = 0;
        }
        SchrijfIn(jongens, a, {{1, 1, 1}});
        SchrijfIn(meisjes, b, {{21, 1, 2}});
        Open(o, kJongensD, "100m");
        QCOMPARE(Plaatsen(o, 2), (QStringList{"1:", "21:"}));
        // Row 1 belongs to the girls, although the boys' event was chosen.
        o.Typ(Prestatie(o, 1), QStringLiteral("13.05"));
        Toets(Qt::Key_F10);
        // Storing must take each row back to the event it came from: the girls' entry changes, the
        // boys' entry stays empty, and the chosen category does not move.
        QCOMPARE(b.Prestaties[0]->Prestatie.str(), std::string("13.05"));
        QCOMPARE(a.Prestaties[0]->Prestatie.str(), std::string());
        QCOMPARE(o.p.HuidigeCategorie, 0);
    }

    void enterEnPaginas() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& e = Onderdeel(c, "100m", Type::Sprint, 2);
        std::vector<Atleet> atleten;
        for (int i = 1; i <= 20; ++i) {
            // Fills heats of eight: number 8 gets heat 1, lane 8; number 9 heat 2, lane 1; number
            // 20 heat 3, lane 4.
            atleten.push_back({i, 1 + (i - 1) / 8, 1 + (i - 1) % 8});
        }
        SchrijfIn(c, e, atleten);
        Open(o, kJongensD, "100m");
        UitslagenPagina& pg = Pg(o);
        // A page shows 16 rows, so 20 athletes need two: numbers 1 to 16 and 17 to 20.
        QCOMPARE(pg.L_PaginaMax->text(), QStringLiteral("2"));
        TypAlleen(Prestatie(o, 0), QStringLiteral("12.00"));
        Toets(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Wind(o, 0)));
        Toets(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Prestatie(o, 1)));
        // Paging keeps the cursor's row.
        Prestatie(o, 4)->setFocus();
        pg.L_Down->click();
        VerwerkGebeurtenissen();
        QCOMPARE(pg.L_PaginaHuidig->text(), QStringLiteral("2"));
        // The cursor was in row 4, but the second page has only rows 0 to 3, so it moves to the
        // last one, with number 20.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Prestatie(o, 3)));
        QCOMPARE(pg.Rijen[3].Startnr->text(), QStringLiteral("20"));
        pg.L_Up->click();
        VerwerkGebeurtenissen();
        // Going back keeps row 3: the earlier row 4 is not remembered.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Prestatie(o, 3)));
        // The typed result was never stored, so it must come from the working rows and survive the
        // paging.
        QCOMPARE(Prestatie(o, 0)->text(), QStringLiteral("12.00"));
        // After the last row of a page Enter goes on to the next page.
        Wind(o, 15)->setFocus();
        Toets(Qt::Key_Return);
        QCOMPARE(pg.L_PaginaHuidig->text(), QStringLiteral("2"));
        // Enter in the last row turns the page and starts at its first result, number 17, so a
        // whole list can be typed without the mouse.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Prestatie(o, 0)));
        QCOMPARE(pg.Rijen[0].Startnr->text(), QStringLiteral("17"));
        o.p.PaginaWijziging = 0;
    }

    void andereKeuzeVraagtTeBewaren() {
        Opstelling o;
        TOnderdeel& e = Sprint(o);
        Open(o, kJongensD, "100m");
        o.Typ(Prestatie(o, 0), QStringLiteral("12.10"));
        o.gebruiker.VolgendAntwoord(Antwoord::Ja);
        // The same category is already current, so this changes nothing and raises no question.
        // The queued answer is still there for the next line.
        Kies(Pg(o).CB_CategorieenUitslagen, QString::fromUtf8(kJongensD));
        // Clearing the choice is a real change and must ask about the waiting 12.10 before the
        // rows are replaced.
        Pg(o).CB_CategorieenUitslagen->setCurrentIndex(-1);
        VerwerkGebeurtenissen();
        QCOMPARE(o.Getoond(), Teksten({kGewijzigd}));
        // Yes stores the result in its entry and leaves nothing waiting, although the choice that
        // led to it is already gone.
        QCOMPARE(e.Prestaties[0]->Prestatie.str(), std::string("12.10"));
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{0});
    }
};

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// after it because a Q_OBJECT class defined in a source file gets its meta-object code there;
// without it the test does not link.
QTEST_MAIN(UitslagenTest)
#include "test_ui_uitslagen.moc"

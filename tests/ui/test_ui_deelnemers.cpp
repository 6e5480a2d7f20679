// The participants page: the member list, the fields and their checks, the
// category proposal, the events check list in step with the entries,
// storing and "Toevoegen" by keyboard, removal, and its three dialogs.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include "model/deelnemerbeheer.h"
#include "model/deelnemerinvoer.h"
#include "model/programma.h"
#include "notation/datum.h"
#include "ui/dialogen/competitiedeelnemersdialoog.h"
#include "ui/dialogen/deelnemerzoekendialoog.h"
#include "ui/dialogen/estafetteploegendialoog.h"
#include "ui/dialogen/groepabdialoog.h"
#include "ui/dialogen/meerderecategorieendialoog.h"
#include "ui/dialogen/nieuweestafetteploegdialoog.h"
#include "ui/dialogen/startnummerwijzigendialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/paginas/deelnemerspagina.h"
#include "ui/paginas/ploegenpagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// The year has four digits on purpose: openen_data shows that the same day written as 01-06-25
// brings a warning and switches off the automatic choice of category. The year 2025 is also what
// the expected ages rest on, so another year here shifts the outcome of every test that types a
// birth date.
constexpr const char* kWedstrijdDatum = "01-06-2025";
// The tests compare shown messages as whole strings, so the texts below have to follow the
// program's wording to the letter, spaces at the joins included.
constexpr const char* kInconsistentie =
    "Het programma heeft een inconsistentie gedetecteerd in uw bestand en zal deze automatisch "
    "repareren.";
constexpr const char* kVerwijderVraag =
    "Weet u zeker dat u de geselecteerde atleet wilt verwijderen?";
constexpr const char* kLicentieVerplicht =
    "Het invoeren van een licentienummer is verplicht. Is dit nummer nu niet beschikbaar, voer "
    "dan nu een 0 (nul) in, maar corrigeer dit later met het correcte licentienummer.";
constexpr const char* kAlleenCijfers = "Hier kunnen alleen cijfers worden ingevoerd.";

// Hands back a reference to the event after ownership has gone to the category. The event lives
// behind a pointer, so the reference stays good when the category later gets more events, and
// callers can go on setting fields such as AantalGroepen or the parts of a multi-event.
TOnderdeel& Onderdeel(TCategorie& c, const char* naam, std::uint8_t type) {
    auto o = std::make_unique<TOnderdeel>(naam);
    o->TypeOnderdeel = type;
    c.VoegOnderdeelToe(std::move(o));
    return *c.Onderdelen.back();
}

// Both age limits are text and count as inside the category: "12" to "13" takes ages 12 and 13.
// Sex is 1 for boys and men and 0 for girls.
TCategorie& Categorie(Opstelling& o, const char* naam, std::uint8_t geslacht, const char* van,
                      const char* tot) {
    TCategorie& c = o.VoegCategorieToe(naam, false);
    c.Geslacht = geslacht;
    c.LeeftijdVan = van;
    c.LeeftijdTot = tot;
    return c;
}

// An open meet of 2025 with boys and girls D and men seniors, a member
// list of two and a club list of one.
void BouwWedstrijd(Opstelling& o) {
    // The order in which categories and events are added is part of the contract, as the tests
    // address them by index. Categories: 0 boys D, 1 girls D, 2 men seniors. Boys D events: 0
    // 100m, 1 4x100m, 2 Verspringen, 3 Vijfkamp. Girls D events: 0 100m, 1 Kogel. Add new ones at
    // the end, or the indices in the tests point at something else.
    o.p.Wedstrijd->Datum = kWedstrijdDatum;
    TCategorie& d = Categorie(o, kJongensD, 1, "12", "13");
    Onderdeel(d, "100m", Type::Sprint);
    Onderdeel(d, "4x100m", Type::Estafette);
    // More than one group is what makes the page ask for a group when someone is entered here. The
    // keyboard test and the hook test both depend on it.
    Onderdeel(d, "Verspringen", Type::Springen).AantalGroepen = 2;
    TOnderdeel& m = Onderdeel(d, "Vijfkamp", Type::Meerkamp);
    // A multi-event is entered through its parts, so tests look for the entry in m.Onderdelen (60m
    // and Hoog) and not in the multi-event itself.
    m.IsMeerkamp = 1;
    for (const char* deel : {"60m", "Hoog"}) {
        m.Onderdelen.push_back(std::make_unique<TOnderdeel>(deel));
    }
    TCategorie& md = Categorie(o, kMeisjesD, 0, "12", "13");
    Onderdeel(md, "100m", Type::Sprint);
    Onderdeel(md, "Kogel", Type::Werpen);
    Onderdeel(Categorie(o, kMannenSenioren, 1, "20", "34"), "100m", Type::Sprint);
    THDeelnemers lid;
    // Typing this number fills the whole form. Born in 2012, the member reaches 13 in 2025 and so
    // falls in boys D.
    lid.Licentienummer = 12345;
    lid.Voornaam = "Piet";
    lid.Tussenvoegsels = "van den";
    lid.Achternaam = "Berg";
    lid.Geboortedatum = "15-03-2012";
    lid.Vereniging = "AV Snel";
    o.p.Ledenlijst.push_back(lid);
    THVerenigingen club;
    // The code has exactly five characters. The page swaps it for the club name at that length,
    // which verenigingscode checks with one character fewer and one more.
    club.Code = "AVSNL";
    club.Naam = "AV Snel";
    o.p.Verenigingen.push_back(club);
}

DeelnemersPagina& DePagina(Opstelling& o) { return *o.venster->TS_InvoerenDeelnemers; }

// The meet is built before the action is triggered, so the page opens on a complete model. Tests
// that need another date, an extra category or a competition can't use this helper: they make
// their changes first and trigger the action themselves. A failing QCOMPARE in here leaves this
// function, not the calling test, which runs on but is still marked as failed.
void Open(Opstelling& o) {
    BouwWedstrijd(o);
    o.venster->A_InvoerenDeelnemers->trigger();
    VerwerkGebeurtenissen();
    QCOMPARE(o.venster->PageControl1->currentWidget(), static_cast<QWidget*>(&DePagina(o)));
}

// A stored participant in category `categorie`, with entries in the named
// events, made as the model's operations make it.
TDeelnemer& Deelnemer(Opstelling& o, std::int32_t s, int categorie, const char* achternaam,
                      std::initializer_list<const char*> onderdelen = {}) {
    TCategorie& c = *o.p.Wedstrijd->Categorie(categorie);
    auto d = std::make_unique<TDeelnemer>(s);
    d->Achternaam = achternaam;
    d->Voornaam = "Els";
    d->Geboortedatum = "01-01-2012";
    d->Vereniging = "AV Snel";
    d->Categorie = c.Naam;
    d->PloegNummer = "0";
    for (const char* naam : onderdelen) {
        c.Onderdeel(c.IndexOnderdeel(naam))->SchrijfIn(s, 0);
    }
    // The count is stored beside the entries and not derived from them, so the two can disagree.
    // inconsistentieWordtHersteld makes use of that by setting it back to 0.
    d->AantalOnderdelen = static_cast<std::uint8_t>(onderdelen.size());
    c.Ploegen[0]->Deelnemers.push_back(std::move(d));
    return *c.Ploegen[0]->Deelnemers.back();
}

// Finds a row by the event name in Qt::UserRole, because the visible text also holds the number of
// entries, as in "100m (0)", and changes while a test runs. Gives nullptr for an event that the
// current category doesn't have.
QListWidgetItem* Regel(DeelnemersPagina& pg, const QString& naam) {
    QListWidget* l = pg.CLB_OnderdelenDeelnemers;
    for (int i = 0; i < l->count(); ++i) {
        if (l->item(i)->data(Qt::UserRole).toString() == naam) {
            return l->item(i);
        }
    }
    return nullptr;
}

// Changing the check state in code sends the same item signal as a click of the user, so the
// page's own handling runs. For a stored participant that may ask a question or open a dialog at
// once: queue the answer or the dialog handler before calling this.
void Vink(DeelnemersPagina& pg, const QString& naam, bool aan) {
    QListWidgetItem* item = Regel(pg, naam);
    QVERIFY2(item != nullptr, qPrintable(naam));
    item->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    VerwerkGebeurtenissen();
}

// Keys go where the keyboard is, as the user's do.
QWidget* Focus() { return QApplication::focusWidget(); }
// The target is looked up anew at each call, so a run of calls follows the tab order of the page.
// A wrong order shows up as text in the wrong field or as a failing focus check.
void Toets(Qt::Key toets) {
    QVERIFY(Focus() != nullptr);
    QTest::keyClick(Focus(), toets);
    VerwerkGebeurtenissen();
}
void Tik(const QString& tekst) {
    QVERIFY(Focus() != nullptr);
    // Selecting first makes the typed text replace what the field holds, such as the "0" the page
    // puts in the licence number of a new form. A focused spin box is no QLineEdit, so there the
    // keys go in without this step.
    if (auto* e = qobject_cast<QLineEdit*>(Focus())) {
        e->selectAll();
    }
    QTest::keyClicks(Focus(), tekst);
    VerwerkGebeurtenissen();
}

} // namespace

// Qt Test runs the private slots one by one, and a slot named after a test with _data behind it
// supplies the rows for that test. Each test body makes its own Opstelling, so no meet, window or
// queued answer carries over from one test or row to the next.
class DeelnemersTest : public QObject {
    Q_OBJECT
  private slots:
    void openen_data();
    void openen();
    void uitDeLedenlijst();
    void licentienummer_data();
    void licentienummer();
    void verenigingscode_data();
    void verenigingscode();
    void geboortedatum_data();
    void geboortedatum();
    void categorieVoorstel_data();
    void categorieVoorstel();
    void verplichteVelden_data();
    void verplichteVelden();
    void tienDeelnemersMetHetToetsenbord();
    void toevoegenBijBezetVolgnummer();
    void vinkenVanEenBestaandeDeelnemer_data();
    void vinkenVanEenBestaandeDeelnemer();
    void estafetteEnGroepGaanDoorDeHaken();
    void estafettePloegViaHetVenster();
    void inconsistentieWordtHersteld();
    void categorieWijzigen_data();
    void categorieWijzigen();
    void extraCategorieEnVerwijderen();
    void startnummerWijzigen_data();
    void startnummerWijzigen();
    void zoeken();
    void wisselenMetOnopgeslagenWijzigingen_data();
    void wisselenMetOnopgeslagenWijzigingen();
    void competitiePloeg_data();
    void competitiePloeg();
    void extraCategorieUitvinken_data();
    void extraCategorieUitvinken();
    void extraCategorieMetOpenWijziging();
    void leeftijdBepaaltDeCategorie_data();
    void leeftijdBepaaltDeCategorie();
    void meisjeNaJongenMetHetToetsenbord();
    void enterOpToevoegenSlaatOp();
    void paginaVolgtDeCompetitieDeelnemers();
};

void DeelnemersTest::openen_data() {
    QTest::addColumn<QString>("datum");
    QTest::addColumn<bool>("melding");
    QTest::newRow("goede datum") << QString::fromLatin1(kWedstrijdDatum) << false;
    // A two-digit year is refused for the meet date, while the birth date field does complete one,
    // as geboortedatum_data shows.
    QTest::newRow("korte datum") << QStringLiteral("01-06-25") << true;
    QTest::newRow("leeg") << QString() << true;
}

void DeelnemersTest::openen() {
    QFETCH(QString, datum);
    QFETCH(bool, melding);
    Opstelling o;
    BouwWedstrijd(o);
    // Replaces the good date set by BouwWedstrijd and has to come before the trigger, since the
    // date is judged when the page opens.
    o.p.Wedstrijd->Datum = datum.toStdString();
    o.venster->A_InvoerenDeelnemers->trigger();
    VerwerkGebeurtenissen();
    DeelnemersPagina& pg = DePagina(o);
    // The list is tested for being empty first, because back() on an empty vector is undefined. A
    // bad date gives a warning and no more: the checks below hold for all three rows, so the page
    // opens with its categories filled either way.
    const bool gemeld =
        !o.Getoond().empty() &&
        o.Getoond().back() ==
            "De wedstrijddatum is niet correct ingevuld, de categorie van atleten kan dan niet "
            "automatisch worden bepaald.";
    QCOMPARE(gemeld, melding);
    QCOMPARE(pg.CB_CategorieDeelnemer->count(), 3);
    // An open meet takes the club as free text. In a competition the two club fields trade places,
    // as competitiePloeg checks.
    QVERIFY(pg.E_Vereniging->isVisible());
    QVERIFY(!pg.CB_Vereniging->isVisible());
    QVERIFY(pg.B_Meerderecategorieen->isVisible());
    QVERIFY(!pg.B_invoeren_deelnemers_competitiedeelnemers->isVisible());
    QCOMPARE(pg.L_VerenigingenGeladen->text(), QStringLiteral("Verenigingenlijst geladen"));
    QCOMPARE(Focus(), static_cast<QWidget*>(pg.SE_Startnummer));
    // -1 means that the form holds no stored participant. With one on show it is the index within
    // the team.
    QCOMPARE(o.p.HuidigeDeelnemer, -1);
}

// Follows one new athlete from the member list through to the store, and then checks what the form
// keeps for the next one.
void DeelnemersTest::uitDeLedenlijst() {
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    pg.SE_Startnummer->setValue(12);
    o.Typ(pg.E_Licentienummer, QStringLiteral("12345"));
    QCOMPARE(pg.E_Voornaam->text(), QStringLiteral("Piet"));
    QCOMPARE(pg.E_Tussenvoegsels->text(), QStringLiteral("van den"));
    QCOMPARE(pg.E_Achternaam->text(), QStringLiteral("Berg"));
    QCOMPARE(pg.E_Geboortedatum->text(), QStringLiteral("15-03-2012"));
    QCOMPARE(pg.E_Vereniging->text(), QStringLiteral("AV Snel"));
    // The category comes from the birth date filled in by the member list: 2025 - 2012 = 13, which
    // is boys D.
    QCOMPARE(pg.CB_CategorieDeelnemer->currentText(), QString::fromLatin1(kJongensD));
    // With the personal fields filled from the list there is nothing left to type, so the focus
    // skips them and goes to the events.
    QCOMPARE(Focus(), static_cast<QWidget*>(pg.CLB_OnderdelenDeelnemers));
    QCOMPARE(Regels(pg.CLB_OnderdelenDeelnemers),
             (QStringList{"100m (0)", "4x100m (0)", "Verspringen (0)", "Vijfkamp (0)"}));
    Vink(pg, QStringLiteral("100m"), true);
    Vink(pg, QStringLiteral("Vijfkamp"), true);
    // PaginaWijziging is 3 while the page holds edits that aren't stored, and 0 again after the
    // store further down.
    QCOMPARE(o.p.PaginaWijziging, 3);
    QTest::mouseClick(pg.B_OpslaanDeelnemer, Qt::LeftButton);
    VerwerkGebeurtenissen();
    const TDeelnemer* d = o.p.Wedstrijd->VindDeelnemer(12);
    QVERIFY(d != nullptr);
    QCOMPARE(d->Licentienummer, 12345);
    QCOMPARE(d->AantalOnderdelen, 2);
    const TCategorie& c = *o.p.Wedstrijd->Categorie(0);
    // ZoekPrestatie gives the index of the entry, or a negative number when there is none. Here 0
    // means found, as the first one; it doesn't mean false.
    QCOMPARE(c.Onderdeel(0)->ZoekPrestatie(12), 0);
    // The Vijfkamp was ticked as a single event, but the entry has to be present in its parts.
    // Looking at the second part shows that it didn't stop at the first.
    QCOMPARE(c.Onderdeel(3)->Onderdelen[1]->ZoekPrestatie(12), 0);
    // The next number is free: an empty form with 12's club, category and sex.
    QCOMPARE(pg.SE_Startnummer->value(), 13);
    QCOMPARE(o.p.HuidigeDeelnemer, -1);
    QCOMPARE(pg.E_Licentienummer->text(), QStringLiteral("0"));
    QCOMPARE(pg.E_Achternaam->text(), QString());
    QCOMPARE(pg.E_Vereniging->text(), QStringLiteral("AV Snel"));
    QCOMPARE(pg.CB_CategorieDeelnemer->currentText(), QString::fromLatin1(kJongensD));
    QVERIFY(pg.RB_GeslachtDeelnemerMan->isChecked());
    QVERIFY(Aangevinkt(pg.CLB_OnderdelenDeelnemers).isEmpty());
    // The count now includes number 12, while the tick itself is off for the new form. The count
    // belongs to the event, the tick to the participant on show.
    QCOMPARE(Regel(pg, QStringLiteral("100m"))->text(), QStringLiteral("100m (1)"));
    // The next start number is already filled in, so the focus begins one field further than when
    // the page opens.
    QCOMPARE(Focus(), static_cast<QWidget*>(pg.E_Licentienummer));
    QCOMPARE(o.p.PaginaWijziging, 0);
    QVERIFY(o.Getoond().empty());
}

void DeelnemersTest::licentienummer_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("melding");
    QTest::addColumn<QString>("achternaam");
    QTest::newRow("leeg") << QString() << QString::fromLatin1(kLicentieVerplicht) << QString();
    QTest::newRow("letters") << QStringLiteral("12a") << QString::fromLatin1(kAlleenCijfers)
                             << QString();
    // These are digits, so there is no message, yet member 12345 isn't found: a leading zero isn't
    // dropped before the lookup.
    QTest::newRow("voorloopnul") << QStringLiteral("012345") << QString() << QString();
    QTest::newRow("nul") << QStringLiteral("0") << QString() << QString();
    QTest::newRow("lid") << QStringLiteral("12345") << QString() << QStringLiteral("Berg");
}

// The number is judged on leaving the field. An empty or non-numeric text gives one message and
// brings the focus back. A number that belongs to no member is accepted in silence and leaves the
// name empty.
void DeelnemersTest::licentienummer() {
    QFETCH(QString, tekst);
    QFETCH(QString, melding);
    QFETCH(QString, achternaam);
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    pg.SE_Startnummer->setValue(3);
    // Drops what was shown during the set-up, so the comparison below can demand the exact list of
    // messages and not just the last one.
    o.Wis();
    pg.E_Licentienummer->setFocus();
    pg.E_Licentienummer->setText(tekst);
    o.Verlaat(pg.E_Licentienummer);
    const std::vector<std::string> verwacht = melding.isEmpty()
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{melding.toStdString()};
    QCOMPARE(o.Getoond(), verwacht);
    QCOMPARE(pg.E_Achternaam->text(), achternaam);
    if (!melding.isEmpty()) {
        QCOMPARE(Focus(), static_cast<QWidget*>(pg.E_Licentienummer));
    }
}

void DeelnemersTest::verenigingscode_data() {
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<QString>("getoond");
    QTest::newRow("code") << QStringLiteral("AVSNL") << QStringLiteral("AV Snel");
    QTest::newRow("vier tekens") << QStringLiteral("AVSN") << QStringLiteral("AVSN");
    QTest::newRow("zes tekens") << QStringLiteral("AVSNLX") << QStringLiteral("AVSNLX");
    // Same length as the code but in lower case: the lookup is case-sensitive, and the text stays
    // as typed.
    QTest::newRow("kleine letters") << QStringLiteral("avsnl") << QStringLiteral("avsnl");
}

void DeelnemersTest::verenigingscode() {
    QFETCH(QString, getypt);
    QFETCH(QString, getoond);
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    pg.SE_Startnummer->setValue(3);
    // Pasted at once: typed, a code is replaced the moment its fifth
    // character is there.
    pg.E_Vereniging->setText(getypt);
    QCOMPARE(pg.E_Vereniging->text(), getoond);
}

void DeelnemersTest::geboortedatum_data() {
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<QString>("getoond");
    QTest::addColumn<QString>("melding");
    QTest::addColumn<bool>("leeftijd");
    // Two-digit years are completed to either century: 09 becomes 2009 and 86 becomes 1986. The
    // rows don't pin down the year at which it turns over.
    QTest::newRow("twee cijfers jaar")
        << QStringLiteral("15-03-09") << QStringLiteral("15-03-2009") << QString() << false;
    QTest::newRow("vorige eeuw") << QStringLiteral("18-10-86") << QStringLiteral("18-10-1986")
                                 << QString() << false;
    // Well formed, but February has no 31st. It gets another message than "abc", which isn't a
    // date at all. In both cases the field is emptied.
    QTest::newRow("niet bestaand") << QStringLiteral("31-02-2000") << QString()
                                   << QString::fromLatin1(kGeenBestaandeDatum) << false;
    QTest::newRow("geen datum") << QStringLiteral("abc") << QString()
                                << QString::fromLatin1(kGeenGeldigeDatum) << false;
    // A bare number such as 12 is taken as an age: the text stays as it is and L_Leeftijd appears
    // beside it.
    QTest::newRow("leeftijd") << QStringLiteral("12") << QStringLiteral("12") << QString() << true;
    // Leaving the field empty is allowed here. That it must be filled is checked at storing, see
    // verplichteVelden.
    QTest::newRow("leeg") << QString() << QString() << QString() << false;
}

void DeelnemersTest::geboortedatum() {
    QFETCH(QString, getypt);
    QFETCH(QString, getoond);
    QFETCH(QString, melding);
    QFETCH(bool, leeftijd);
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    pg.SE_Startnummer->setValue(3);
    o.Wis();
    o.Typ(pg.E_Geboortedatum, getypt);
    QCOMPARE(pg.E_Geboortedatum->text(), getoond);
    QCOMPARE(pg.L_Leeftijd->isVisible(), leeftijd);
    if (melding.isEmpty()) {
        QVERIFY(o.Getoond().empty());
    } else {
        QCOMPARE(o.Getoond(), std::vector<std::string>{melding.toStdString()});
        QCOMPARE(Focus(), static_cast<QWidget*>(pg.E_Geboortedatum));
    }
}

void DeelnemersTest::categorieVoorstel_data() {
    QTest::addColumn<QString>("geboortedatum");
    QTest::addColumn<bool>("vrouw");
    QTest::addColumn<QString>("categorie");
    // Ages reached in 2025: the D are 12 and 13.
    QTest::newRow("11, te jong") << QStringLiteral("01-01-2014") << false << QString();
    // The age is the one reached in the calendar year, not the one on the day of the meet. Born on
    // 31-12-2013 the athlete is still 11 on 1 June 2025, but 2025 - 2013 = 12 counts, so boys D
    // fits. The row for 31-12-2011 is the mirror case: 13 on the day, 14 by year, and too old.
    QTest::newRow("12, jongste D")
        << QStringLiteral("31-12-2013") << false << QString::fromLatin1(kJongensD);
    QTest::newRow("13, oudste D") << QStringLiteral("01-01-2012") << false
                                  << QString::fromLatin1(kJongensD);
    QTest::newRow("14, te oud") << QStringLiteral("31-12-2011") << false << QString();
    QTest::newRow("meisje 13") << QStringLiteral("01-01-2012") << true
                               << QString::fromLatin1(kMeisjesD);
    // A year alone will do as a birth date: 2025 - 2005 = 20, the lower limit of the men seniors.
    QTest::newRow("senior 20") << QStringLiteral("2005") << false
                               << QString::fromLatin1(kMannenSenioren);
    QTest::newRow("leeftijd 13") << QStringLiteral("13") << false << QString::fromLatin1(kJongensD);
}

void DeelnemersTest::categorieVoorstel() {
    QFETCH(QString, geboortedatum);
    QFETCH(bool, vrouw);
    QFETCH(QString, categorie);
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    pg.SE_Startnummer->setValue(3);
    // The sex is set before the birth date because the proposal, read right after that field is
    // left, depends on both.
    if (vrouw) {
        pg.RB_GeslachtDeelnemerVrouw->click();
    }
    o.Typ(pg.E_Vereniging, QStringLiteral("AV Snel"));
    o.Typ(pg.E_Geboortedatum, geboortedatum);
    QCOMPARE(pg.CB_CategorieDeelnemer->currentText(), categorie);
    // The proposal keeps the club typed before it.
    QCOMPARE(pg.E_Vereniging->text(), QStringLiteral("AV Snel"));
    // Holds without a match too: the page's choice and HuidigeCategorie have to stay equal, or
    // later steps would work on a category that isn't on show.
    QCOMPARE(o.p.HuidigeCategorie, pg.CB_CategorieDeelnemer->currentIndex());
}

void DeelnemersTest::verplichteVelden_data() {
    QTest::addColumn<QString>("leeg");
    QTest::newRow("achternaam") << QStringLiteral("E_Achternaam");
    QTest::newRow("geboortedatum") << QStringLiteral("E_Geboortedatum");
    QTest::newRow("vereniging") << QStringLiteral("E_Vereniging");
    QTest::newRow("categorie") << QStringLiteral("CB_CategorieDeelnemer");
    QTest::newRow("licentienummer geen getal") << QStringLiteral("licentie");
}

// Starts from a form that could be stored and spoils one thing per row, so the refusal can be put
// down to that one field. A refused store must leave no trace: no participant, no entry, no change
// flag and no step to the next number.
void DeelnemersTest::verplichteVelden() {
    QFETCH(QString, leeg);
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    pg.SE_Startnummer->setValue(4);
    pg.E_Licentienummer->setText(QStringLiteral("0"));
    pg.E_Achternaam->setText(QStringLiteral("Jansen"));
    pg.E_Geboortedatum->setText(QStringLiteral("01-01-2012"));
    pg.E_Vereniging->setText(QStringLiteral("AV Snel"));
    // Setting the birth date has already brought the proposal: 2025 - 2012 = 13 gives boys D at
    // index 0. Without it the list would have no 100m to tick.
    QCOMPARE(pg.CB_CategorieDeelnemer->currentIndex(), 0);
    Vink(pg, QStringLiteral("100m"), true);
    if (leeg == QStringLiteral("CB_CategorieDeelnemer")) {
        pg.CB_CategorieDeelnemer->setCurrentIndex(-1);
    } else if (leeg == QStringLiteral("licentie")) {
        pg.E_Licentienummer->setText(QStringLiteral("12x"));
    } else {
        // The row holds the object name of the field, which findChild looks up. It returns null
        // for an unknown name, so a renamed field needs the same change in the data rows.
        pg.findChild<QLineEdit*>(leeg)->clear();
    }
    o.Wis();
    // The flag is cleared after the form has been filled, so that a value other than 0 at the end
    // can come from nothing but the refused store.
    o.p.Gewijzigd = 0;
    pg.B_OpslaanDeelnemer->click();
    VerwerkGebeurtenissen();
    const std::string melding =
        leeg == QStringLiteral("licentie") ? kLicentienummerGeenGetal : kVerplichteVelden;
    QCOMPARE(o.Getoond(), std::vector<std::string>{melding});
    QVERIFY(o.p.Wedstrijd->VindDeelnemer(4) == nullptr);
    // For a participant not yet stored a tick lives on the form alone. The entry is written at
    // storing, so a refusal may not leave one behind for number 4.
    QVERIFY(o.p.Wedstrijd->Categorie(0)->Onderdeel(0)->Prestaties.empty());
    QCOMPARE(pg.SE_Startnummer->value(), 4);
    QCOMPARE(o.p.Gewijzigd, 0);
}

// Enters ten athletes, 101 to 110, with keys only. The even rounds are boys and the odd ones
// girls, and every third round (0, 3, 6 and 9) takes a second event. The mouse is never used, so
// each focus check also guards the tab order.
void DeelnemersTest::tienDeelnemersMetHetToetsenbord() {
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    QCOMPARE(Focus(), static_cast<QWidget*>(pg.SE_Startnummer));
    Tik(QStringLiteral("101"));
    Toets(Qt::Key_Return);
    for (int i = 0; i < 10; ++i) {
        const bool meisje = i % 2 == 1;
        QCOMPARE(Focus(), static_cast<QWidget*>(pg.E_Licentienummer));
        Tik(QStringLiteral("0"));
        Toets(Qt::Key_Return);
        Tik(QStringLiteral("Voor%1").arg(i));
        Toets(Qt::Key_Return);
        Toets(Qt::Key_Return); // no prefix
        Tik(QStringLiteral("Achter%1").arg(i));
        Toets(Qt::Key_Return);
        // The sex: the group is one stop, the arrows choose.
        QVERIFY(qobject_cast<QRadioButton*>(Focus()) != nullptr);
        const bool isMan = pg.RB_GeslachtDeelnemerMan->isChecked();
        // True when the form shows the wrong sex: a girl while Man is on, or a boy while it is
        // off. The form keeps the sex of the athlete before, so an arrow is pressed just when it
        // has to change.
        if (meisje == isMan) {
            Toets(meisje ? Qt::Key_Right : Qt::Key_Left);
        }
        Toets(Qt::Key_Return);
        QCOMPARE(Focus(), static_cast<QWidget*>(pg.E_Geboortedatum));
        // The day runs from 01 to 09 and starts over in round 9, which keeps it at two characters
        // behind the fixed 0. The year 2012 gives age 13, so everyone falls in a D category.
        Tik(QStringLiteral("0%1-05-2012").arg(i % 9 + 1));
        Toets(Qt::Key_Return);
        QCOMPARE(Focus(), static_cast<QWidget*>(pg.E_Vereniging));
        // The club is typed once. Each next form takes it over from the athlete just stored, and
        // Enter passes it unchanged.
        if (i == 0) {
            Tik(QStringLiteral("AV Snel"));
        }
        Toets(Qt::Key_Return);
        QCOMPARE(Focus(), static_cast<QWidget*>(pg.CB_CategorieDeelnemer));
        QCOMPARE(pg.CB_CategorieDeelnemer->currentText(),
                 QString::fromLatin1(meisje ? kMeisjesD : kJongensD));
        Toets(Qt::Key_Return);
        QCOMPARE(Focus(), static_cast<QWidget*>(pg.CLB_OnderdelenDeelnemers));
        Toets(Qt::Key_Space); // the first event
        if (i % 3 == 0) {
            // From the first row two steps down reach Verspringen for the boys. The girls have two
            // events, so their second step has nowhere to go and the tick lands on Kogel.
            Toets(Qt::Key_Down);
            Toets(Qt::Key_Down);
            Toets(Qt::Key_Space);
        }
        if (i % 3 == 0 && !meisje) {
            // The boys' long jump is held in two groups: the group is asked
            // at storing, by keyboard too, and the next time the dialog
            // offers the group chosen last.
            BijDialoog<GroepABDialoog>([i](GroepABDialoog* g) {
                if (i == 0) {
                    g->SpinEdit1->selectAll();
                    QTest::keyClicks(g->SpinEdit1, QStringLiteral("2"));
                }
                QTest::keyClick(g->SpinEdit1, Qt::Key_Return);
            });
        }
        Toets(Qt::Key_F10);
        if (i % 3 == 0 && !meisje) {
            // The offscreen platform gives the activation back to the
            // window only when asked.
            o.venster->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
        }
    }
    for (int i = 0; i < 10; ++i) {
        const std::int32_t s = 101 + i;
        const TDeelnemer* d = o.p.Wedstrijd->VindDeelnemer(s);
        QVERIFY2(d != nullptr, qPrintable(QString::number(s)));
        QCOMPARE(Q(d->Achternaam), QStringLiteral("Achter%1").arg(i));
        QCOMPARE(Q(d->Vereniging), QStringLiteral("AV Snel"));
        QCOMPARE(d->Geslacht, i % 2 == 1 ? 0 : 1);
        QCOMPARE(Q(d->Categorie), QString::fromLatin1(i % 2 == 1 ? kMeisjesD : kJongensD));
        const TCategorie& c = *o.p.Wedstrijd->Categorie(i % 2);
        QVERIFY(c.Onderdeel(0)->ZoekPrestatie(s) >= 0);
        // Two steps down: the boys' long jump, the girls' last event.
        const TOnderdeel& tweede = *c.Onderdeel(i % 2 == 1 ? 1 : 2);
        QCOMPARE(tweede.ZoekPrestatie(s) >= 0, i % 3 == 0);
        if (i % 3 == 0 && i % 2 == 0) {
            QCOMPARE(tweede.Prestatie(tweede.ZoekPrestatie(s))->Groep, std::uint8_t{2});
        }
        QCOMPARE(d->AantalOnderdelen, i % 3 == 0 ? 2 : 1);
    }
    // After the tenth store, number 110, the form has moved on to 111, so no store was skipped or
    // done twice.
    QCOMPARE(pg.SE_Startnummer->value(), 111);
    QVERIFY(o.Getoond().empty());
}

// When the number after the stored one is taken, the form shows that participant in place of an
// empty form. The next athlete sits in another category, so category, events and counts all have
// to be loaded anew and not taken over from number 12.
void DeelnemersTest::toevoegenBijBezetVolgnummer() {
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    Deelnemer(o, 13, 1, "Volgende", {"Kogel"});
    pg.SE_Startnummer->setValue(12);
    pg.E_Licentienummer->setText(QStringLiteral("0"));
    pg.E_Achternaam->setText(QStringLiteral("Eerste"));
    pg.E_Geboortedatum->setText(QStringLiteral("01-01-2012"));
    pg.E_Vereniging->setText(QStringLiteral("AV Snel"));
    pg.B_OpslaanDeelnemer->click();
    VerwerkGebeurtenissen();
    QCOMPARE(pg.SE_Startnummer->value(), 13);
    // Number 13 is the first in the girls' team, hence index 0 and not -1: editing goes on with a
    // stored participant.
    QCOMPARE(o.p.HuidigeDeelnemer, 0);
    QCOMPARE(pg.E_Achternaam->text(), QStringLiteral("Volgende"));
    QCOMPARE(pg.CB_CategorieDeelnemer->currentText(), QString::fromLatin1(kMeisjesD));
    QCOMPARE(Aangevinkt(pg.CLB_OnderdelenDeelnemers), QStringList{"Kogel (1)"});
}

void DeelnemersTest::vinkenVanEenBestaandeDeelnemer_data() {
    QTest::addColumn<QString>("prestatie");
    QTest::addColumn<int>("antwoord"); // -1 none asked
    QTest::addColumn<bool>("blijft");
    QTest::newRow("zonder prestatie") << QString() << -1 << false;
    QTest::newRow("met prestatie, nee") << QStringLiteral("12.3") << int(Antwoord::Nee) << true;
    QTest::newRow("met prestatie, ja") << QStringLiteral("12.3") << int(Antwoord::Ja) << false;
}

// For a stored participant each tick goes straight into the model, without "Toevoegen". Unticking
// takes the entry out again, but asks first when it holds a result.
void DeelnemersTest::vinkenVanEenBestaandeDeelnemer() {
    QFETCH(QString, prestatie);
    QFETCH(int, antwoord);
    QFETCH(bool, blijft);
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    Deelnemer(o, 5, 0, "Vink");
    pg.SE_Startnummer->setValue(5);
    QCOMPARE(o.p.HuidigeDeelnemer, 0);
    Vink(pg, QStringLiteral("100m"), true);
    TOnderdeel& honderd = *o.p.Wedstrijd->Categorie(0)->Onderdeel(0);
    QCOMPARE(honderd.ZoekPrestatie(5), 0);
    QCOMPARE(Regel(pg, QStringLiteral("100m"))->text(), QStringLiteral("100m (1)"));
    QCOMPARE(o.p.Wedstrijd->VindDeelnemer(5)->AantalOnderdelen, 1);
    // An entry with an empty result counts as no result, so in the first row no question comes and
    // no answer is queued. With "12.3" the answer decides.
    honderd.Prestaties[0]->Prestatie = prestatie.toStdString();
    if (antwoord >= 0) {
        o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
    }
    Vink(pg, QStringLiteral("100m"), false);
    QCOMPARE(honderd.ZoekPrestatie(5) >= 0, blijft);
    // After "no" the tick has to come back. The user had already cleared it, and without that the
    // list would disagree with the entry that is kept.
    QCOMPARE(Regel(pg, QStringLiteral("100m"))->checkState() == Qt::Checked, blijft);
    QCOMPARE(o.p.Wedstrijd->VindDeelnemer(5)->AantalOnderdelen, blijft ? 1 : 0);
    QCOMPARE(Regel(pg, QStringLiteral("100m"))->text(),
             blijft ? QStringLiteral("100m (1)") : QStringLiteral("100m (0)"));
}

// KiesEstafettePloeg and KiesGroep are the page's hooks for choosing a relay team and a group.
// Replacing them lets the test see what the page passes on and decide the outcome without a
// dialog.
void DeelnemersTest::estafetteEnGroepGaanDoorDeHaken() {
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    QStringList estafettes;
    pg.KiesEstafettePloeg = [&](int onderdeel, std::int32_t s, const std::string& naam,
                                const std::string& club) {
        estafettes << QStringLiteral("%1 %2 %3 %4").arg(onderdeel).arg(s).arg(Q(naam), Q(club));
    };
    pg.KiesGroep = [](const TOnderdeel& onderdeel, const std::string&) {
        // Worked out: number 7 is already in Verspringen and number 6 has just been entered, so
        // the count is 2 and group 2 is returned. Were the hook called before the entry is made,
        // the count would be 1 and the check on the group would fail.
        return onderdeel.AantalPrestaties(1); // the new entry already counts in group 1
    };
    Deelnemer(o, 6, 0, "Loper");
    Deelnemer(o, 7, 0, "Springer", {"Verspringen"});
    pg.SE_Startnummer->setValue(6);
    Vink(pg, QStringLiteral("4x100m"), true);
    Vink(pg, QStringLiteral("Verspringen"), true);
    // One call, for the relay alone: event index 1, start number 6, then the full name and the
    // club.
    QCOMPARE(estafettes, QStringList{"1 6 Els Loper AV Snel"});
    const TCategorie& c = *o.p.Wedstrijd->Categorie(0);
    // The hook chose nothing, and -1 marks a relay entry without a team. A team index of 0 would
    // point at the first team.
    QCOMPARE(c.Onderdeel(1)->Prestaties[0]->PloegNummer, -1);
    // Entry 0 belongs to number 7, who was there first, so number 6 is entry 1.
    QCOMPARE(c.Onderdeel(2)->Prestaties[1]->Groep, 2);
    QCOMPARE(o.p.Wedstrijd->VindDeelnemer(6)->AantalEstafettes, 1);
}

// Ticking an event that already holds an entry for this athlete starts the repair. It has to bring
// the stored count back in line with the entries without adding a second entry, and mark the file
// as changed so that the repair isn't lost.
void DeelnemersTest::inconsistentieWordtHersteld() {
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    TDeelnemer& d = Deelnemer(o, 8, 0, "Scheef", {"100m"});
    d.AantalOnderdelen = 0; // the list shows no event, the event holds an entry
    pg.SE_Startnummer->setValue(8);
    QVERIFY(Aangevinkt(pg.CLB_OnderdelenDeelnemers).isEmpty());
    o.Wis();
    Vink(pg, QStringLiteral("100m"), true);
    QCOMPARE(o.Getoond(), (std::vector<std::string>{kInconsistentie, "Gereed."}));
    QCOMPARE(o.p.Wedstrijd->Categorie(0)->Onderdeel(0)->Prestaties.size(), std::size_t{1});
    QCOMPARE(o.p.Wedstrijd->VindDeelnemer(8)->AantalOnderdelen, 1);
    QCOMPARE(Aangevinkt(pg.CLB_OnderdelenDeelnemers), QStringList{"100m (1)"});
    QCOMPARE(o.p.Gewijzigd, 1);
}

void DeelnemersTest::categorieWijzigen_data() {
    QTest::addColumn<bool>("ja");
    QTest::newRow("ja") << true;
    QTest::newRow("nee") << false;
}

void DeelnemersTest::categorieWijzigen() {
    QFETCH(bool, ja);
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    Deelnemer(o, 9, 0, "Wissel", {"100m", "4x100m"});
    pg.SE_Startnummer->setValue(9);
    // The question comes while setCurrentIndex is still running, so the answer must be ready
    // before it.
    o.gebruiker.VolgendAntwoord(ja ? Antwoord::Ja : Antwoord::Nee);
    pg.CB_CategorieDeelnemer->setCurrentIndex(1);
    VerwerkGebeurtenissen();
    QCOMPARE(o.Getoond(), std::vector<std::string>{kWijzigCategorieVraag});
    // On "no" the page puts the old choice back, as otherwise the form would show a category the
    // athlete isn't in.
    QCOMPARE(pg.CB_CategorieDeelnemer->currentIndex(), ja ? 1 : 0);
    const TWedstrijd& w = *o.p.Wedstrijd;
    QCOMPARE(w.Categorie(1)->Ploegen[0]->IndexDeelnemer(9) >= 0, ja);
    // The 100m exists in both: its entry goes along; the relay does not.
    QCOMPARE(w.Categorie(1)->Onderdeel(0)->ZoekPrestatie(9) >= 0, ja);
    // Events are matched by name and not by position: index 1 is the relay for the boys but Kogel
    // for the girls. The girls have no relay, so that entry is dropped on "yes".
    QCOMPARE(w.Categorie(0)->Onderdeel(1)->ZoekPrestatie(9) >= 0, !ja);
    const QStringList aangevinkt =
        ja ? QStringList{"100m (1)"} : QStringList{"100m (1)", "4x100m (1)"};
    QCOMPARE(Aangevinkt(pg.CLB_OnderdelenDeelnemers), aangevinkt);
}

void DeelnemersTest::extraCategorieEnVerwijderen() {
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    Deelnemer(o, 10, 0, "Dubbel", {"100m", "Vijfkamp"});
    pg.SE_Startnummer->setValue(10);
    // The handler is registered before the click that opens the dialog, and does the user's work
    // from inside it. It must close the dialog at its end, otherwise the click wouldn't return to
    // the test.
    BijDialoog<MeerdereCategorieenDialoog>([&](MeerdereCategorieenDialoog* d) {
        QCOMPARE(d->ThuisCategorie, 0);
        QCOMPARE(d->CB_Categorie->count(), 3);
        d->CB_Categorie->setCurrentIndex(0);
        QCOMPARE(Aangevinkt(d->CLB_ExtraCategorie), (QStringList{"100m", "Vijfkamp"}));
        d->CB_Categorie->setCurrentIndex(1);
        QVERIFY(Aangevinkt(d->CLB_ExtraCategorie).isEmpty());
        // Row 1 of the girls D is Kogel, the first entry outside the home category.
        d->CLB_ExtraCategorie->item(1)->setCheckState(Qt::Checked);
        d->B_Sluiten->click();
    });
    pg.B_Meerderecategorieen->click();
    VerwerkGebeurtenissen();
    const TWedstrijd& w = *o.p.Wedstrijd;
    // "x" stands in the place of the category name once someone has entries in more than one
    // category. The count runs over all of them: 100m, Vijfkamp and Kogel make 3, with the
    // multi-event as one.
    QCOMPARE(Q(w.VindDeelnemer(10)->Categorie), QStringLiteral("x"));
    QCOMPARE(w.VindDeelnemer(10)->AantalOnderdelen, 3);
    QCOMPARE(w.Categorie(1)->Onderdeel(1)->ZoekPrestatie(10), 0);
    QVERIFY(pg.M_MeerdereCategorieen->isVisible());
    // With entries in two categories the list can't stand for one category, so changing it is
    // blocked and the label shows instead.
    QVERIFY(!pg.CB_CategorieDeelnemer->isEnabled());

    o.gebruiker.VolgendAntwoord(Antwoord::Ja);
    pg.B_Deelnemerverwijderen->click();
    VerwerkGebeurtenissen();
    QCOMPARE(o.Getoond().back(), std::string(kVerwijderVraag));
    QVERIFY(w.VindDeelnemer(10) == nullptr);
    // Removal has to reach every category. An entry left in the girls' Kogel would belong to a
    // number that no longer exists.
    for (const auto& c : w.Categorieen) {
        for (const auto& e : c->Onderdelen) {
            QVERIFY(!e->HeeftInschrijving(10, true));
        }
    }
    QCOMPARE(o.p.HuidigeDeelnemer, -1);
    // The window is asked for its focus widget here, not the application. The application has none
    // while no window is active, which can be so after the dialog.
    QCOMPARE(o.venster->focusWidget(), static_cast<QWidget*>(pg.SE_Startnummer));
}

void DeelnemersTest::startnummerWijzigen_data() {
    QTest::addColumn<int>("nieuw");
    QTest::addColumn<bool>("mag");
    QTest::newRow("vrij") << 9 << true;
    QTest::newRow("bezet") << 8 << false;
    // The athlete's own number counts as taken too, so saving without a change isn't offered.
    QTest::newRow("zichzelf") << 7 << false;
    QTest::newRow("negatief wordt 0, vrij") << -4 << true;
}

void DeelnemersTest::startnummerWijzigen() {
    QFETCH(int, nieuw);
    QFETCH(bool, mag);
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    Deelnemer(o, 7, 0, "Oud", {"100m", "Vijfkamp"});
    Deelnemer(o, 8, 0, "Ander", {"100m"});
    pg.SE_Startnummer->setValue(7);
    // The field has 0 as its lower limit, so -4 turns into 0. That number is free and therefore
    // allowed.
    const int verwacht = std::max(nieuw, 0);
    BijDialoog<StartnummerWijzigenDialoog>([&](StartnummerWijzigenDialoog* d) {
        QCOMPARE(d->L_naam->text(), QStringLiteral("Els Oud"));
        QCOMPARE(d->L_Startnummer->text(), QStringLiteral("7"));
        QCOMPARE(d->L_categorie->text(), QString::fromLatin1(kJongensD));
        d->SE_Startnr->setValue(nieuw);
        QCOMPARE(d->SE_Startnr->value(), verwacht);
        QCOMPARE(d->B_Opslaan->isEnabled(), mag);
        QCOMPARE(d->L_Fout1->isVisible(), !mag);
        if (mag) {
            d->B_Opslaan->click();
        } else {
            d->B_Annuleer->click();
        }
    });
    pg.B_WijzigStartnummer->click();
    VerwerkGebeurtenissen();
    const TCategorie& c = *o.p.Wedstrijd->Categorie(0);
    const std::int32_t nu = mag ? verwacht : 7;
    QCOMPARE(pg.SE_Startnummer->value(), nu);
    QCOMPARE(pg.E_Achternaam->text(), QStringLiteral("Oud"));
    // Still index 0, in front of the entry of number 8: the entry keeps its place and gets the new
    // number. Taking it out and adding it again would put it at index 1.
    QCOMPARE(c.Onderdeel(0)->ZoekPrestatie(nu), 0);
    // Each part of the multi-event has its own entry with the start number in it, so all of them
    // have to change along. After a refusal they keep the 7.
    for (const auto& deel : c.Onderdeel(3)->Onderdelen) {
        QCOMPARE(deel->ZoekPrestatie(nu), 0);
        QCOMPARE(deel->ZoekPrestatie(7) >= 0, !mag);
    }
}

void DeelnemersTest::zoeken() {
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    Deelnemer(o, 3, 0, "Berg").Tussenvoegsels = "van den";
    Deelnemer(o, 14, 1, "Bergman");
    Deelnemer(o, 15, 1, "Jansen");
    pg.B_ZoekenDeelnemers->click();
    VerwerkGebeurtenissen();
    // This dialog belongs to the page and stays open beside it, so the test can drive it directly
    // after the click, without a handler set beforehand.
    DeelnemerZoekenDialoog* d = pg.TF_DeelnemerZoeken;
    QVERIFY(d->isVisible());
    // Capitals find "Berg" and also "Bergman", so the search ignores case and accepts a part of
    // the name. "Jansen" stays out.
    o.Typ(d->E_Achternaam, QStringLiteral("BERG"));
    d->SpeedButton1->click();
    QCOMPARE(Regels(d->L_Gevonden), (QStringList{"zoeken....", "3-Els van den Berg-AV Snel",
                                                 "14-Els Bergman-AV Snel", "gereed."}));
    // Row 0 is the line "zoeken....", so the results begin at 1 and row 2 is number 14. Choosing
    // it loads that athlete in the page while the dialog stays open for the next search.
    d->L_GevondenClick(d->L_Gevonden->item(2));
    QCOMPARE(pg.SE_Startnummer->value(), 14);
    QCOMPARE(pg.E_Achternaam->text(), QStringLiteral("Bergman"));
    QVERIFY(d->isVisible());
    d->E_Achternaam->setText(QStringLiteral("xyz"));
    d->SpeedButton1->click();
    QCOMPARE(Regels(d->L_Gevonden),
             (QStringList{"zoeken....", "geen overeenkomstige atleten gevonden"}));
    d->close();
}

void DeelnemersTest::wisselenMetOnopgeslagenWijzigingen_data() {
    QTest::addColumn<int>("antwoord");
    QTest::addColumn<QString>("opgeslagen");
    QTest::newRow("ja slaat op") << int(Antwoord::Ja) << QStringLiteral("Nieuw");
    QTest::newRow("nee laat vallen") << int(Antwoord::Nee) << QStringLiteral("Oud");
}

void DeelnemersTest::wisselenMetOnopgeslagenWijzigingen() {
    QFETCH(int, antwoord);
    QFETCH(QString, opgeslagen);
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    Deelnemer(o, 20, 0, "Oud");
    Deelnemer(o, 21, 0, "Buur");
    pg.SE_Startnummer->setValue(20);
    // Storing refuses a licence field that isn't a number, so the "yes" row needs a valid one
    // here.
    pg.E_Licentienummer->setText(QStringLiteral("0"));
    o.Typ(pg.E_Achternaam, QStringLiteral("Nieuw"));
    QCOMPARE(o.p.PaginaWijziging, 3);
    o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
    // The question comes at the change of number. On "yes" the edits must be stored under number
    // 20, which the form is leaving, and not under 21. Either answer ends with 21 on show and
    // nothing pending.
    pg.SE_Startnummer->setValue(21);
    QCOMPARE(Q(o.p.Wedstrijd->VindDeelnemer(20)->Achternaam), opgeslagen);
    QCOMPARE(pg.E_Achternaam->text(), QStringLiteral("Buur"));
    QCOMPARE(o.p.PaginaWijziging, 0);
}

void DeelnemersTest::competitiePloeg_data() {
    QTest::addColumn<bool>("ja");
    QTest::newRow("ja") << true;
    QTest::newRow("nee") << false;
}

void DeelnemersTest::competitiePloeg() {
    QFETCH(bool, ja);
    Opstelling o;
    BouwWedstrijd(o);
    TWedstrijd& w = *o.p.Wedstrijd;
    // Type and teams are set before the page is opened, as they decide which club field it shows.
    w.WedstrijdType = 1;
    w.CompetitieKeuze = 7; // an own competition: extra categories stay
    TCategorie& c = *w.Categorie(0);
    c.Ploegen[0]->Naam = "AV Snel";
    c.Ploegen.push_back(std::make_unique<TPloeg>("Club B", 0));
    o.venster->A_InvoerenDeelnemers->trigger();
    VerwerkGebeurtenissen();
    DeelnemersPagina& pg = DePagina(o);
    QVERIFY(pg.CB_Vereniging->isVisible());
    QVERIFY(!pg.E_Vereniging->isVisible());
    QVERIFY(pg.B_invoeren_deelnemers_competitiedeelnemers->isVisible());

    pg.SE_Startnummer->setValue(30);
    pg.E_Licentienummer->setText(QStringLiteral("0"));
    pg.E_Achternaam->setText(QStringLiteral("Ploeger"));
    pg.E_Geboortedatum->setText(QStringLiteral("01-01-2012"));
    // The category goes first, because the club list holds the teams of the chosen category. Their
    // order is that of Ploegen, so index 1 in the list is team 1, "Club B".
    pg.CB_CategorieDeelnemer->setCurrentIndex(0);
    QCOMPARE(pg.CB_Vereniging->count(), 2);
    pg.CB_Vereniging->setCurrentIndex(1);
    Vink(pg, QStringLiteral("100m"), true);
    pg.B_OpslaanDeelnemer->click();
    VerwerkGebeurtenissen();
    QCOMPARE(c.Ploegen[1]->IndexDeelnemer(30), 0);
    // In a competition the club is the name of the chosen team, and the entry carries the team's
    // index as PloegNummer. All three must agree.
    QCOMPARE(Q(c.Ploegen[1]->Deelnemers[0]->Vereniging), QStringLiteral("Club B"));
    QCOMPARE(c.Onderdeel(0)->Prestaties[0]->PloegNummer, 1);
    // The next number takes the team along.
    QCOMPARE(pg.CB_Vereniging->currentIndex(), 1);

    // Back to the stored athlete: the store had moved the form on to the next number, and a change
    // of team asks its question for someone who is stored.
    pg.SE_Startnummer->setValue(30);
    QCOMPARE(pg.CB_Vereniging->currentText(), QStringLiteral("Club B"));
    o.gebruiker.VolgendAntwoord(ja ? Antwoord::Ja : Antwoord::Nee);
    o.Wis();
    pg.CB_Vereniging->setCurrentIndex(0);
    VerwerkGebeurtenissen();
    QCOMPARE(o.Getoond().size(), std::size_t{1});
    QCOMPARE(pg.CB_Vereniging->currentIndex(), ja ? 0 : 1);
    // Yes takes the athlete and his entries out; the form holds him anew.
    QCOMPARE(w.VindDeelnemer(30) == nullptr, ja);
    QCOMPARE(c.Onderdeel(0)->ZoekPrestatie(30) < 0, ja);
    QCOMPARE(o.p.HuidigeDeelnemer, ja ? -1 : 0);
    QCOMPARE(pg.E_Achternaam->text(), QStringLiteral("Ploeger"));
    // The entries went with the athlete and aren't carried to the other team, so the ticks are
    // off. Storing again puts him in team 0 and must not leave a copy in team 1.
    if (ja) {
        QVERIFY(Aangevinkt(pg.CLB_OnderdelenDeelnemers).isEmpty());
        pg.B_OpslaanDeelnemer->click();
        VerwerkGebeurtenissen();
        QCOMPARE(c.Ploegen[0]->IndexDeelnemer(30), 0);
        QCOMPARE(c.Ploegen[1]->AantalDeelnemers(), 0);
    }
}

void DeelnemersTest::extraCategorieUitvinken_data() {
    QTest::addColumn<bool>("ja");
    QTest::newRow("nee houdt alles") << false;
    QTest::newRow("ja verhuist naar de andere categorie") << true;
}

// The athlete has a result in its own category's only event and an entry
// in the girls' shot put; unticking its own event asks first.
void DeelnemersTest::extraCategorieUitvinken() {
    QFETCH(bool, ja);
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    TWedstrijd& w = *o.p.Wedstrijd;
    TDeelnemer& d = Deelnemer(o, 11, 0, "Verhuis", {"100m"});
    // The result is what brings up the question. Without it the entry would go at once, as in
    // vinkenVanEenBestaandeDeelnemer.
    w.Categorie(0)->Onderdeel(0)->Prestaties[0]->Prestatie = "13.1";
    w.Categorie(1)->Onderdeel(1)->SchrijfIn(11, 0);
    // Sets by hand the state that the extra category dialog leaves behind: the "x" mark and a
    // count of 2 over both categories, with the athlete still in the team of category 0.
    d.Categorie = "x";
    d.AantalOnderdelen = 2;
    pg.SE_Startnummer->setValue(11);
    QVERIFY(pg.M_MeerdereCategorieen->isVisible());
    o.gebruiker.VolgendAntwoord(ja ? Antwoord::Ja : Antwoord::Nee);
    BijDialoog<MeerdereCategorieenDialoog>([&](MeerdereCategorieenDialoog* dlg) {
        dlg->CB_Categorie->setCurrentIndex(0);
        dlg->CLB_ExtraCategorie->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(dlg->CLB_ExtraCategorie->item(0)->checkState() == Qt::Checked, !ja);
        dlg->B_Sluiten->click();
    });
    pg.B_Meerderecategorieen->click();
    VerwerkGebeurtenissen();
    QCOMPARE(o.Getoond(), std::vector<std::string>{kPrestatiesVerwijderenVraag});
    QCOMPARE(w.Categorie(0)->Onderdeel(0)->ZoekPrestatie(11) < 0, ja);
    // On "yes" nothing is left in the own category, so the athlete moves to the team of the
    // category where the last entry is. The mark then gives way to that category's name and the
    // count drops to 1.
    QCOMPARE(w.Categorie(1)->Ploegen[0]->IndexDeelnemer(11) >= 0, ja);
    QCOMPARE(w.Categorie(0)->Ploegen[0]->IndexDeelnemer(11) >= 0, !ja);
    const TDeelnemer* nu = w.VindDeelnemer(11);
    QCOMPARE(Q(nu->Categorie), ja ? QString::fromLatin1(kMeisjesD) : QStringLiteral("x"));
    QCOMPARE(nu->AantalOnderdelen, ja ? 1 : 2);
    // The page shows the athlete where it is now.
    QCOMPARE(pg.CB_CategorieDeelnemer->isEnabled(), ja);
    if (ja) {
        QCOMPARE(pg.CB_CategorieDeelnemer->currentText(), QString::fromLatin1(kMeisjesD));
        QCOMPARE(Aangevinkt(pg.CLB_OnderdelenDeelnemers), QStringList{"Kogel (1)"});
    }
}

// Ticking a relay opens the relay teams dialog of the page itself: a new
// team made there holds the athlete on the first leg.
void DeelnemersTest::estafettePloegViaHetVenster() {
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    Deelnemer(o, 6, 0, "Loper");
    pg.SE_Startnummer->setValue(6);
    // The checks on the relay dialog sit in a handler that runs when the dialog opens. This flag
    // catches the case that it never does.
    bool getoond = false;
    BijDialoog<EstafettePloegenDialoog>([&](EstafettePloegenDialoog* d) {
        getoond = true;
        // The second dialog opens on top of the first, during the click on B_PloegAanmaken, so its
        // handler is registered from within the first one, before that click.
        BijDialoog<NieuweEstafettePloegDialoog>([](NieuweEstafettePloegDialoog* n) {
            n->Edit1->setText(QStringLiteral("AV Snel 1"));
            n->B_Opslaan->click();
        });
        d->B_PloegAanmaken->click();
        d->Button1->click();
    });
    Vink(pg, QStringLiteral("4x100m"), true);
    QVERIFY(getoond);
    const TOnderdeel& estafette = *o.p.Wedstrijd->Categorie(0)->Onderdeel(1);
    QCOMPARE(estafette.EstafettePloegen.size(), std::size_t{1});
    QCOMPARE(estafette.EstafettePloegen[0].str(), std::string("AV Snel 1"));
    // PloegNummer is here an index in EstafettePloegen: 0 is the team just made, where -1 means
    // none. EstafettePositie counts from 1.
    QCOMPARE(estafette.Prestaties[0]->PloegNummer, 0);
    QCOMPARE(estafette.Prestaties[0]->EstafettePositie, std::uint8_t{1});
    QCOMPARE(o.p.Wedstrijd->VindDeelnemer(6)->AantalEstafettes, 1);
}

// Pending edits of an athlete, then an extra category: the athlete's "x"
// mark and his count over both categories survive the store.
void DeelnemersTest::extraCategorieMetOpenWijziging() {
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    Deelnemer(o, 10, 0, "Dubbel", {"100m"});
    pg.SE_Startnummer->setValue(10);
    o.Typ(pg.E_Voornaam, QStringLiteral("Anna"));
    QCOMPARE(o.p.PaginaWijziging, 3);
    o.gebruiker.VolgendAntwoord(Antwoord::Ja); // store the pending edits
    // The click meets two things in turn: the question about the pending edits, then the dialog.
    // Answer and handler are therefore both ready before it.
    BijDialoog<MeerdereCategorieenDialoog>([](MeerdereCategorieenDialoog* d) {
        d->CB_Categorie->setCurrentIndex(1);
        d->CLB_ExtraCategorie->item(1)->setCheckState(Qt::Checked); // Kogel
        d->B_Sluiten->click();
    });
    pg.B_Meerderecategorieen->click();
    VerwerkGebeurtenissen();
    const TDeelnemer* d = o.p.Wedstrijd->VindDeelnemer(10);
    QVERIFY(d != nullptr);
    QCOMPARE(o.p.Wedstrijd->Categorie(1)->Onderdeel(1)->ZoekPrestatie(10), 0);
    QCOMPARE(Q(d->Voornaam), QStringLiteral("Anna"));
    QCOMPARE(Q(d->Categorie), QStringLiteral("x"));
    // One event from before and one extra. The store of the pending edits knows just the boys'
    // category on the form and could have put the count back to 1.
    QCOMPARE(int(d->AantalOnderdelen), 2);
    QVERIFY(pg.M_MeerdereCategorieen->isVisible());
}

// An age typed for a new athlete gives the category of that age, also when
// the form already shows another one (as after "Toevoegen").
void DeelnemersTest::leeftijdBepaaltDeCategorie_data() {
    QTest::addColumn<QString>("leeftijd");
    QTest::addColumn<bool>("voorgekozen");
    QTest::addColumn<QString>("categorie");
    QTest::newRow("9, geen categorie") << "9" << false << "Jongens pupillen A";
    QTest::newRow("9, andere categorie") << "9" << true << "Jongens pupillen A";
    QTest::newRow("10, andere categorie") << "10" << true << "Jongens pupillen A";
    QTest::newRow("12, eigen categorie") << "12" << true << kJongensD;
    // No category takes age 40, so the choice already made stays. When nothing was chosen the
    // field remains empty, as categorieVoorstel shows.
    QTest::newRow("40, geen passende") << "40" << true << kJongensD;
}

void DeelnemersTest::leeftijdBepaaltDeCategorie() {
    QFETCH(QString, leeftijd);
    QFETCH(bool, voorgekozen);
    QFETCH(QString, categorie);
    Opstelling o;
    BouwWedstrijd(o);
    // Added before the page opens, so that it is in the list. It comes fourth, which leaves the
    // indices of the other three as they were.
    TCategorie& pup = Categorie(o, "Jongens pupillen A", 1, "9", "10");
    Onderdeel(pup, "60m", Type::Sprint);
    o.venster->A_InvoerenDeelnemers->trigger();
    VerwerkGebeurtenissen();
    DeelnemersPagina& pg = DePagina(o);
    pg.SE_Startnummer->setValue(3);
    if (voorgekozen) {
        pg.CB_CategorieDeelnemer->setCurrentIndex(0); // boys D
    }
    pg.RB_GeslachtDeelnemerMan->setChecked(true);
    o.Typ(pg.E_Geboortedatum, leeftijd);
    QCOMPARE(pg.CB_CategorieDeelnemer->currentText(), categorie);
}

// A girl typed after a boy, by keyboard only, with ages: she is stored in
// the girls' category, not in the boys' one the form still showed.
void DeelnemersTest::meisjeNaJongenMetHetToetsenbord() {
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    pg.SE_Startnummer->setFocus();
    Tik(QStringLiteral("50"));
    Toets(Qt::Key_Return);
    // Round 0 is the boy, round 1 the girl. Number 51 isn't typed: it comes from the step to the
    // next number after the first store.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(Focus(), static_cast<QWidget*>(pg.E_Licentienummer));
        Tik(QStringLiteral("0"));
        Toets(Qt::Key_Return);
        Tik(QStringLiteral("V"));
        Toets(Qt::Key_Return);
        Toets(Qt::Key_Return);
        Tik(QStringLiteral("A%1").arg(i));
        Toets(Qt::Key_Return);
        if (i == 1) {
            Toets(Qt::Key_Right); // Vrouw
        }
        Toets(Qt::Key_Return);
        QCOMPARE(Focus(), static_cast<QWidget*>(pg.E_Geboortedatum));
        // The same age for both, so the sex alone separates their categories. The girl's form
        // still shows boys D, and the proposal has to replace it.
        Tik(QStringLiteral("12"));
        Toets(Qt::Key_Return);
        if (i == 0) {
            Tik(QStringLiteral("AV Snel"));
        }
        Toets(Qt::Key_F10);
    }
    const TDeelnemer* jongen = o.p.Wedstrijd->VindDeelnemer(50);
    const TDeelnemer* meisje = o.p.Wedstrijd->VindDeelnemer(51);
    QVERIFY(jongen != nullptr && meisje != nullptr);
    QCOMPARE(Q(jongen->Categorie), QString::fromLatin1(kJongensD));
    QCOMPARE(int(meisje->Geslacht), 0);
    QCOMPARE(Q(meisje->Categorie), QString::fromLatin1(kMeisjesD));
}

// Enter on a focused "Toevoegen" stores, as Space and F10 do.
void DeelnemersTest::enterOpToevoegenSlaatOp() {
    Opstelling o;
    Open(o);
    DeelnemersPagina& pg = DePagina(o);
    pg.SE_Startnummer->setValue(4);
    pg.E_Licentienummer->setText(QStringLiteral("0"));
    pg.E_Achternaam->setText(QStringLiteral("Jansen"));
    pg.E_Geboortedatum->setText(QStringLiteral("01-01-2012"));
    pg.E_Vereniging->setText(QStringLiteral("AV Snel"));
    pg.B_OpslaanDeelnemer->setFocus();
    VerwerkGebeurtenissen();
    // The key goes to the focused widget. Without this check a lost focus would look like a button
    // that ignores Enter.
    QCOMPARE(Focus(), static_cast<QWidget*>(pg.B_OpslaanDeelnemer));
    Toets(Qt::Key_Return);
    QVERIFY(o.p.Wedstrijd->VindDeelnemer(4) != nullptr);
}

// After "Deelnemers comp." moved the shown athlete to another event, the
// page shows his events as they now are.
void DeelnemersTest::paginaVolgtDeCompetitieDeelnemers() {
    Opstelling o;
    // This meet is built by hand with one competition category and one team. The team is pushed by
    // hand too and has to be the first, as both PloegNummer and the entry refer to team 0.
    TWedstrijd& w = *o.p.Wedstrijd;
    w.Datum = kWedstrijdDatum;
    w.WedstrijdType = 1;
    w.CompetitieKeuze = 3;
    auto c = std::make_unique<TCategorie>("Jongens Junioren D");
    c->MaxAantalOnderdelen = 3;
    for (const char* n : {"60m", "Verspringen"}) {
        c->VoegOnderdeelToe(std::make_unique<TOnderdeel>(n));
    }
    auto ploeg = std::make_unique<TPloeg>("AV Hera", 0);
    auto d = std::make_unique<TDeelnemer>(100);
    d->Achternaam = "Lid";
    d->Voornaam = "Jan";
    d->Vereniging = "AV Hera";
    d->Geboortedatum = "01-01-2012";
    d->Categorie = "Jongens Junioren D";
    d->PloegNummer = "0";
    d->AantalOnderdelen = 1;
    // The entry is made while the parts are still at hand: after the moves below, d, ploeg and c
    // own nothing any more.
    c->Onderdeel(0)->SchrijfIn(100, 0);
    ploeg->VoegDeelnemerToe(std::move(d));
    c->Ploegen.push_back(std::move(ploeg));
    w.Categorieen.push_back(std::move(c));
    o.venster->A_InvoerenDeelnemers->trigger();
    VerwerkGebeurtenissen();
    DeelnemersPagina& pg = DePagina(o);
    pg.SE_Startnummer->setValue(100);
    VerwerkGebeurtenissen();
    QCOMPARE(Aangevinkt(pg.CLB_OnderdelenDeelnemers), QStringList{QStringLiteral("60m (1)")});
    BijDialoog<CompetitieDeelnemersDialoog>([](CompetitieDeelnemersDialoog* dlg) {
        dlg->CB_CategorieenCompetitie->setCurrentIndex(0);
        dlg->CB_PloegCompetitie->setCurrentIndex(0);
        // The choice field is reached by its object name. It stood for the athlete's 60m, and
        // choosing Verspringen moves the entry there.
        dlg->findChild<QComboBox*>(QStringLiteral("CB_onderdeel1_1"))
            ->setCurrentText(QStringLiteral("Verspringen"));
        dlg->Button1->click();
        // Button1 has already written the change to the model, so closing with reject doesn't undo
        // it, and the page has to reload even after a dialog that wasn't accepted.
        dlg->reject();
    });
    pg.B_invoeren_deelnemers_competitiedeelnemers->click();
    VerwerkGebeurtenissen();
    QCOMPARE(w.Categorie(0)->Onderdeel(1)->ZoekPrestatie(100), 0);
    // The list must drop the tick on 60m as well as set the new one. A stale tick would let the
    // next store work from events the athlete no longer has.
    QCOMPARE(Aangevinkt(pg.CLB_OnderdelenDeelnemers),
             QStringList{QStringLiteral("Verspringen (1)")});
}

// Makes the main function with a QApplication and runs the test slots. The .moc include after it
// is needed because a class with Q_OBJECT is defined in this .cpp itself.
QTEST_MAIN(DeelnemersTest)
#include "test_ui_deelnemers.moc"

// The results-per-person page: opened from "Extra gegevens", the rows of a
// participant in one category and in several, the best performance, group
// and relay team stored into his own entries, the start number field and
// the way back.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "model/programma.h"
#include "notation/prestatie.h"
#include "ui/gedeeld/controls.h"
#include "ui/paginas/deelnemerspagina.h"
#include "ui/paginas/prestatiesperpersoonpagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// The tests compare the last recorded message with this whole text, so a change in the program's
// wording, even of a space where the pieces join, has to be made here too.
constexpr const char* kPrestatieFout =
    "De prestatie is niet op de correcte manier ingevoerd. Voer prestaties in met de uren, "
    "minuten, of meters gescheiden door een punt. Bij handtijden, afronden op tiendes (bv 11.2), "
    "bij ET afronden op honderdsten (bv 11.13). Zie ook de helpfunctie (F1)";
// Letters, an empty field, 300 and -1 in the relay team field are all expected to give this one
// text; ploegNummer compares it in full.
constexpr const char* kAlleenCijfers = "Hier kunnen alleen cijfers worden ingevoerd.";

using PPP = PrestatiesPerPersoonPagina;

// The event is moved into the category, which owns it from then on. The reference comes from
// back(), so the helper relies on VoegOnderdeelToe adding at the end; BouwWedstrijd uses it to set
// further fields on the event just added.
TOnderdeel& Onderdeel(TCategorie& c, const std::string& naam, std::uint8_t type,
                      std::uint8_t grootheid) {
    auto o = std::make_unique<TOnderdeel>(naam);
    o->TypeOnderdeel = type;
    o->Prestatiegrootheid = grootheid;
    c.VoegOnderdeelToe(std::move(o));
    return *c.Onderdelen.back();
}

// Puts the participant straight into the category's first team, so the category must have a team
// before this is called. The start number is not checked for duplicates, and being in the team
// enters him in no event: that takes a separate SchrijfIn per event.
TDeelnemer& Deelnemer(TCategorie& c, std::int32_t s, const char* categorie) {
    auto d = std::make_unique<TDeelnemer>(s);
    // The spaces around the first name are deliberate input: eenCategorie expects "Els van Berg",
    // so the page has to trim the part before joining it to the others.
    d->Voornaam = " Els ";
    d->Tussenvoegsels = "van";
    d->Achternaam = "Berg";
    d->Geslacht = 0;
    d->Vereniging = "AV Snel";
    d->Categorie = categorie;
    d->PloegNummer = "0";
    c.Ploegen[0]->Deelnemers.push_back(std::move(d));
    return *c.Ploegen[0]->Deelnemers.back();
}

// Looks up the index of the start number and dereferences the entry found there without a check,
// so the participant must already be entered in the event. It returns a reference to the stored
// entry, which lets a test change the model directly as well as read what the page wrote.
TPrestatie& Inschrijving(TOnderdeel& o, std::int32_t s) { return *o.Prestatie(o.ZoekPrestatie(s)); }

// Boys D: a sprint, a relay, a long jump in two groups and a combined event
// of a 60m and a shot put. Girls D: a shot put.
// 5 does all of the boys' events (relay team 2, long-jump group 2, best
// 100m "12.00"); 6 runs the 100m and puts the girls' shot ("x"); 8 runs
// the 100m only.
void BouwWedstrijd(Opstelling& o) {
    o.p.Wedstrijd->Datum = "01-06-2025";
    TCategorie& j = o.VoegCategorieToe(kJongensD, false);
    Onderdeel(j, "100m", Type::Sprint, 2);
    Onderdeel(j, "4x100m", Type::Estafette, 2);
    // Two groups is what the group tests build on: groep expects 2 as the maximum of the field,
    // and groepBuitenHetOnderdeel stores 5 to get outside the range.
    Onderdeel(j, "Verspringen", Type::Springen, 11).AantalGroepen = 2;
    // The combined event is event 3 of the category and its parts are 0 and 1, the numbers
    // eenCategorie expects in the rows. No line enters participant 5 in a part separately, while
    // bestePrestatie looks up his entry there, so keep the parts added before he is entered in the
    // combined event below.
    TOnderdeel& m = Onderdeel(j, "Tweekamp", Type::Meerkamp, 15);
    m.IsMeerkamp = 1;
    auto deel = std::make_unique<TOnderdeel>("60m");
    deel->TypeOnderdeel = Type::Sprint;
    deel->Prestatiegrootheid = 2;
    m.Onderdelen.push_back(std::move(deel));
    deel = std::make_unique<TOnderdeel>("Kogel");
    deel->TypeOnderdeel = Type::Werpen;
    deel->Prestatiegrootheid = 11;
    m.Onderdelen.push_back(std::move(deel));
    TCategorie& md = o.VoegCategorieToe(kMeisjesD, false);
    Onderdeel(md, "Kogel", Type::Werpen, 11);

    // The count is written by hand next to the entries: 4 for participant 5, 2 for 6 and 1 for 8.
    // meerDanTienOnderdelen adds eight entries without raising it and still expects 13 rows, so
    // the rows have to follow from the entries.
    Deelnemer(j, 5, kJongensD).AantalOnderdelen = 4;
    for (TOnderdeel* e : {j.Onderdeel(0), j.Onderdeel(1), j.Onderdeel(2), j.Onderdeel(3)}) {
        e->SchrijfIn(5, 0);
    }
    // These three values differ from an empty or zero entry on purpose. A refused input can then
    // be told from a wiped one: after a bad time "12.00" must still be there, and after a bad team
    // number 2.
    Inschrijving(*j.Onderdeel(0), 5).BestePrestatie = "12.00";
    Inschrijving(*j.Onderdeel(1), 5).EstafettePloeg = 2;
    Inschrijving(*j.Onderdeel(2), 5).Groep = 2;
    // The category field holds "x", which names neither category of this meet. He stands in the
    // boys' team but is entered in an event of both categories, and meerdereCategorieen expects a
    // row from each, so the page has to find the category through the entries.
    Deelnemer(j, 6, "x").AantalOnderdelen = 2;
    j.Onderdeel(0)->SchrijfIn(6, 0);
    md.Onderdeel(0)->SchrijfIn(6, 0);
    TDeelnemer& acht = Deelnemer(j, 8, kJongensD);
    acht.AantalOnderdelen = 1;
    // With the middle part of the name empty, the startnummer test expects "Els Berg" with a
    // single space, so an empty part may not leave its separator behind.
    acht.Tussenvoegsels = "";
    j.Onderdeel(0)->SchrijfIn(8, 0);
}

PPP& DePagina(Opstelling& o) { return *o.venster->TS_PrestatiesPerPersoon; }

// Opens the page the user's way: the participant on the participants page,
// then "Extra gegevens".
void Open(Opstelling& o, std::int32_t startnummer) {
    // The meet has to exist before the page is opened, and the number has to be on the
    // participants form before the click, because the results page takes its participant from
    // there.
    BouwWedstrijd(o);
    o.venster->A_InvoerenDeelnemers->trigger();
    DeelnemersPagina& dp = *o.venster->TS_InvoerenDeelnemers;
    dp.SE_Startnummer->setValue(startnummer);
    dp.L_BestePrestaties->click();
    VerwerkGebeurtenissen();
    // QCOMPARE returns from the function it stands in. A failure here is reported and ends this
    // helper, but the calling test goes on with its own lines, so further failures may follow from
    // this one.
    QCOMPARE(o.venster->PageControl1->currentWidget(), static_cast<QWidget*>(&DePagina(o)));
    // Starts the record of messages afresh, so that a later check on Getoond() sees just what the
    // test's own input brought up.
    o.Wis();
}

// Gathers the event names of the visible rows from top to bottom. isVisible() is also false when
// the page itself is not on screen, so an empty list means "no rows" only while this page is the
// current one; zonderDeelnemer checks that first.
QStringList Onderdelen(const PPP& pg) {
    QStringList r;
    for (int i = 0; i < PPP::kRijen; ++i) {
        if (pg.L_PPP_Onderdeel[i]->isVisible()) {
            r << pg.L_PPP_Onderdeel[i]->text();
        }
    }
    return r;
}

// The rows whose control of the given column is shown.
QList<int> RijenMet(const std::array<QLineEdit*, PPP::kRijen>& kolom) {
    // Row indices are returned instead of a count, so a control shown on the wrong row is noticed:
    // for participant 5 the relay team edit must give {1}, the row of the 4x100m.
    QList<int> r;
    for (int i = 0; i < PPP::kRijen; ++i) {
        if (kolom[i]->isVisible()) {
            r << i;
        }
    }
    return r;
}

// The same search for frames. An array of QFrame pointers does not convert to an array of
// QLineEdit pointers, so the column type needs its own overload.
QList<int> RijenMet(const std::array<QFrame*, PPP::kRijen>& kolom) {
    QList<int> r;
    for (int i = 0; i < PPP::kRijen; ++i) {
        if (kolom[i]->isVisible()) {
            r << i;
        }
    }
    return r;
}

// Types into a row's edit, over what it holds, and leaves it.
void Typ(Opstelling& o, QLineEdit* e, const QString& tekst) {
    e->setFocus();
    e->selectAll();
    // The old text is removed with a key press because typing an empty string sends no keys at
    // all. Without it the cases with an empty text would leave the selected "12.00" or "2" in
    // place and test nothing.
    QTest::keyClick(e, Qt::Key_Backspace);
    o.Typ(e, tekst);
}

// Types over the number and stays in the field, unlike Typ above. The tests that use it look at
// the page straight afterwards, so the page must follow the number while it is being typed and may
// not wait for the field to be left.
void TypStartnummer(QSpinBox* se, const QString& tekst) {
    se->setFocus();
    se->selectAll();
    QTest::keyClick(se, Qt::Key_Backspace);
    QTest::keyClicks(se, tekst);
    VerwerkGebeurtenissen();
}

} // namespace

class PrestatiesPerPersoonTest : public QObject {
    Q_OBJECT
  private slots:
    void eenCategorie();
    void zonderDeelnemer();
    void meerdereCategorieen();
    void bestePrestatie_data();
    void bestePrestatie();
    void ploegNummer_data();
    void ploegNummer();
    void groep();
    void groepNogNietIngedeeld();
    void groepBuitenHetOnderdeel();
    void startnummer_data();
    void startnummer();
    void getyptWordtBewaardBijWisselen_data();
    void getyptWordtBewaardBijWisselen();
    void meerDanTienOnderdelen();
    void terugNaarInvoerenAtleten_data();
    void terugNaarInvoerenAtleten();
};

// A sprint, a relay with its team, a split event with its group and a
// combined event with a row per part.
void PrestatiesPerPersoonTest::eenCategorie() {
    Opstelling o;
    Open(o, 5);
    PPP& pg = DePagina(o);
    QCOMPARE(o.venster->L_MenuItem->text(), QStringLiteral("Invoeren extra onderdeel gegevens"));
    QCOMPARE(pg.SE_PPP_Startnummer->value(), 5);
    QCOMPARE(pg.L_PPP_Naam->text(), QStringLiteral("Els van Berg"));
    QCOMPARE(pg.L_PPP_Geslacht->text(), QStringLiteral("Vrouw"));
    QCOMPARE(pg.L_PPP_Vereniging->text(), QStringLiteral("AV Snel"));
    // Four events give five rows: the combined event has no row of its own but one for each of its
    // two parts. The parentheses around the list keep its commas from being read as extra
    // arguments of the macro.
    QCOMPARE(Onderdelen(pg), (QStringList{"100m", "4x100m", "Verspringen", "60m", "Kogel"}));
    QCOMPARE(RijenMet(pg.E_PPP_Onderdeel), (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(pg.E_PPP_Onderdeel[0]->text(), QStringLiteral("12.00"));
    QCOMPARE(Hint(pg.L_PPP_Onderdeel[3]), QStringLiteral("Categorie: ") + kJongensD);
    QCOMPARE(Hint(pg.E_PPP_Onderdeel[4]), Q(PrestatieHint(11)));
    QCOMPARE(RijenMet(pg.E_PloegNr), QList<int>{1});
    QCOMPARE(RijenMet(pg.S_GroepNr), QList<int>{1});
    QCOMPARE(pg.E_PloegNr[1]->text(), QStringLiteral("2"));
    QCOMPARE(RijenMet(pg.P_GroepAB), QList<int>{2});
    QCOMPARE(pg.SP_Groepnr[2]->value(), 2);
    for (QWidget* w :
         std::initializer_list<QWidget*>{pg.L_GrpAB, pg.L_PloegNr, pg.Shape6, pg.Shape9}) {
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    }
    QVERIFY(!pg.L_PPP_Meer->isVisible());
    // Each row knows where it writes: the parts by their index.
    const QList<QList<int>> plaats{{0, 0, -1}, {0, 1, -1}, {0, 2, -1}, {0, 3, 0}, {0, 3, 1}};
    for (int i = 0; i < plaats.size(); ++i) {
        const PersoonsRij* rij = pg.Rij(i);
        QVERIFY(rij != nullptr);
        QCOMPARE((QList<int>{rij->Categorie, rij->Onderdeel, rij->Deel}), plaats[i]);
    }
    // The meet gives five rows, 0 to 4, so index 5 is the first without a row and must give a null
    // pointer.
    QVERIFY(pg.Rij(5) == nullptr);

    // A participant without relay or split events shows neither column.
    pg.ToonStartnummer(8);
    QCOMPARE(Onderdelen(pg), QStringList{"100m"});
    for (QWidget* w : std::initializer_list<QWidget*>{pg.L_GrpAB, pg.L_PloegNr, pg.Shape6,
                                                      pg.Shape9, pg.E_PPP_Onderdeel[1]}) {
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
}

// "Extra gegevens" without a participant on the form opens an empty page,
// also when someone has number 0.
void PrestatiesPerPersoonTest::zonderDeelnemer() {
    Opstelling o;
    BouwWedstrijd(o);
    TCategorie& j = *o.p.Wedstrijd->Categorie(0);
    // Participant 0 has a real entry in the 100m. If the page took an empty field for number 0,
    // his row would appear and the check for an empty page would fail.
    Deelnemer(j, 0, kJongensD).AantalOnderdelen = 1;
    j.Onderdeel(0)->SchrijfIn(0, 0);
    o.venster->A_InvoerenDeelnemers->trigger();
    DeelnemersPagina& dp = *o.venster->TS_InvoerenDeelnemers;
    // The value -1 stands for a form without a participant; the results page must take it over as
    // an empty field and report -1 as the number shown.
    dp.SE_Startnummer->setValue(-1);
    dp.L_BestePrestaties->click();
    VerwerkGebeurtenissen();
    PPP& pg = DePagina(o);
    QCOMPARE(o.venster->PageControl1->currentWidget(), static_cast<QWidget*>(&pg));
    QCOMPARE(pg.SE_PPP_Startnummer->text().trimmed(), QString());
    QVERIFY(Onderdelen(pg).isEmpty());
    QCOMPARE(pg.GetoondStartnummer(), -1);
    QCOMPARE(o.p.HuidigeDeelnemer, -1);
}

void PrestatiesPerPersoonTest::meerdereCategorieen() {
    Opstelling o;
    Open(o, 6);
    PPP& pg = DePagina(o);
    // The category is added to the name because these rows come from two categories; in
    // eenCategorie, with one category, the names stand alone.
    QCOMPARE(Onderdelen(pg), (QStringList{QStringLiteral("100m (%1)").arg(kJongensD),
                                          QStringLiteral("Kogel (%1)").arg(kMeisjesD)}));
    QCOMPARE(Hint(pg.E_PPP_Onderdeel[1]), Q(PrestatieHint(11)));
    QVERIFY(RijenMet(pg.P_GroepAB).isEmpty());
    QVERIFY(RijenMet(pg.E_PloegNr).isEmpty());
    // The girls' shot put row writes into the girls' event.
    o.Typ(pg.E_PPP_Onderdeel[1], QStringLiteral("7.25"));
    QCOMPARE(Inschrijving(*o.p.Wedstrijd->Categorie(1)->Onderdeel(0), 6).BestePrestatie.str(),
             std::string("7.25"));
    // Storing also moves the program's current category to that of the row, here the girls' at
    // index 1, although the participant stands in a team of the boys.
    QCOMPARE(o.p.HuidigeCategorie, 1);
}

void PrestatiesPerPersoonTest::bestePrestatie_data() {
    QTest::addColumn<int>("rij");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("goed");
    QTest::newRow("100m in honderdsten") << 0 << QStringLiteral("11.13") << true;
    QTest::newRow("100m met drie decimalen") << 0 << QStringLiteral("11.134") << false;
    QTest::newRow("100m DNS") << 0 << QStringLiteral("DNS") << true;
    // An empty text is a valid input, not a refused one: it replaces the stored "12.00" by
    // nothing.
    QTest::newRow("100m leeg") << 0 << QString() << true;
    QTest::newRow("verspringen") << 2 << QStringLiteral("5.12") << true;
    QTest::newRow("verspringen met letter") << 2 << QStringLiteral("5.1x") << false;
    QTest::newRow("meerkampdeel 60m") << 3 << QStringLiteral("8.45") << true;
    // The part is judged by its own quantity, 11 for the shot put, so a text with two points is
    // refused there.
    QTest::newRow("meerkampdeel kogel in tijd") << 4 << QStringLiteral("1.02.3") << false;
}

// An accepted text lands in the participant's own entry of the row's event
// or part and nowhere else; a refused one keeps the focus and stores nothing.
void PrestatiesPerPersoonTest::bestePrestatie() {
    QFETCH(int, rij);
    QFETCH(QString, tekst);
    QFETCH(bool, goed);
    Opstelling o;
    Open(o, 5);
    PPP& pg = DePagina(o);
    // The target is found through the row, as the page reports it, which lets one test serve whole
    // events and parts. It comes back const while Inschrijving wants a mutable event; the casts
    // below only reach the entry for reading.
    const TOnderdeel* doel = OnderdeelVanRij(*o.p.Wedstrijd, *pg.Rij(rij));
    const std::string voor = Inschrijving(const_cast<TOnderdeel&>(*doel), 5).BestePrestatie.str();
    // Reset after opening the page, so that a 1 further on comes from this edit and not from
    // building the meet or opening the page.
    o.p.Gewijzigd = 0;
    Typ(o, pg.E_PPP_Onderdeel[rij], tekst);
    QCOMPARE(Inschrijving(const_cast<TOnderdeel&>(*doel), 5).BestePrestatie.str(),
             goed ? tekst.toStdString() : voor);
    QCOMPARE(o.Getoond().empty(), goed);
    if (goed) {
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
    } else {
        QCOMPARE(o.Getoond().back(), std::string(kPrestatieFout));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pg.E_PPP_Onderdeel[rij]));
    }
    // Nobody else's entry and not the combined event's own one.
    const TCategorie& j = *o.p.Wedstrijd->Categorie(0);
    // Participants 8 and 6 are in the same 100m, so a write to the wrong entry of the event shows
    // up here. The last line does the same for rows 3 and 4: a part's result may not end up in the
    // entry of the combined event.
    QCOMPARE(Inschrijving(*j.Onderdeel(0), 8).BestePrestatie.str(), std::string());
    QCOMPARE(Inschrijving(*j.Onderdeel(0), 6).BestePrestatie.str(), std::string());
    QCOMPARE(Inschrijving(*j.Onderdeel(3), 5).BestePrestatie.str(), std::string());
}

void PrestatiesPerPersoonTest::ploegNummer_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("ploeg"); // -1: refused
    QTest::newRow("3") << QStringLiteral("3") << 3;
    QTest::newRow("0") << QStringLiteral("0") << 0;
    QTest::newRow("letters") << QStringLiteral("a1") << -1;
    QTest::newRow("leeg") << QString() << -1;
    // This text consists of digits alone and is still refused, with the same message as letters,
    // so checking the characters is not enough; the number has to be in range too.
    QTest::newRow("groter dan een ploegnummer") << QStringLiteral("300") << -1;
    QTest::newRow("negatief") << QStringLiteral("-1") << -1;
}

void PrestatiesPerPersoonTest::ploegNummer() {
    QFETCH(QString, tekst);
    QFETCH(int, ploeg);
    Opstelling o;
    Open(o, 5);
    PPP& pg = DePagina(o);
    Typ(o, pg.E_PloegNr[1], tekst);
    const TPrestatie& pr = Inschrijving(*o.p.Wedstrijd->Categorie(0)->Onderdeel(1), 5);
    // A refused text must leave the 2 that BouwWedstrijd stored. The cast to int makes a failure
    // print as a number.
    QCOMPARE(static_cast<int>(pr.EstafettePloeg), ploeg < 0 ? 2 : ploeg);
    if (ploeg < 0) {
        QCOMPARE(o.Getoond(), std::vector<std::string>{kAlleenCijfers});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pg.E_PloegNr[1]));
    } else {
        QVERIFY(o.Getoond().empty());
    }
}

void PrestatiesPerPersoonTest::groep() {
    Opstelling o;
    Open(o, 5);
    PPP& pg = DePagina(o);
    QSpinBox* sp = pg.SP_Groepnr[2];
    // No more groups than the event has.
    QCOMPARE(sp->maximum(), 2);
    o.p.Gewijzigd = 0;
    sp->setValue(1);
    // The reference is taken once and read again after the second change, so the page has to write
    // into the existing entry rather than put another in its place.
    const TPrestatie& pr = Inschrijving(*o.p.Wedstrijd->Categorie(0)->Onderdeel(2), 5);
    QCOMPARE(pr.Groep, std::uint8_t{1});
    QCOMPARE(o.p.HuidigOnderdeel, 2);
    QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
    sp->setValue(2);
    QCOMPARE(pr.Groep, std::uint8_t{2});
}

void PrestatiesPerPersoonTest::groepNogNietIngedeeld() {
    Opstelling o;
    Open(o, 5);
    TPrestatie& pr = Inschrijving(*o.p.Wedstrijd->Categorie(0)->Onderdeel(2), 5);
    pr.Groep = 0;
    // The page already shows 5. Asking for the same number must read the entry again, or the group
    // changed behind its back would stay 2 on screen.
    DePagina(o).ToonStartnummer(5);
    QSpinBox* sp = DePagina(o).SP_Groepnr[2];
    QCOMPARE(sp->value(), 0);
    QCOMPARE(sp->text(), QStringLiteral("-"));
    o.p.Gewijzigd = 0;
    sp->setFocus();
    // One step up from "-", the display of group 0, has to give group 1 and store it at once,
    // without the field being left.
    QTest::keyClick(sp, Qt::Key_Up);
    QCOMPARE(sp->text(), QStringLiteral("1"));
    QCOMPARE(pr.Groep, std::uint8_t{1});
    QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
}

// A group the event no longer has shows as it is stored, and one of the
// event's groups can be chosen from there.
void PrestatiesPerPersoonTest::groepBuitenHetOnderdeel() {
    Opstelling o;
    Open(o, 5);
    TPrestatie& pr = Inschrijving(*o.p.Wedstrijd->Categorie(0)->Onderdeel(2), 5);
    pr.Groep = 5; // the long jump has two groups
    DePagina(o).ToonStartnummer(5);
    QSpinBox* sp = DePagina(o).SP_Groepnr[2];
    // The stored 5 lies above the event's two groups. It has to appear unchanged: a field that cut
    // it down to 2 would show the user a group that is not in the entry.
    QCOMPARE(sp->text(), QStringLiteral("5"));
    sp->setFocus();
    sp->selectAll();
    QTest::keyClicks(sp, QStringLiteral("2"));
    VerwerkGebeurtenissen();
    QCOMPARE(pr.Groep, std::uint8_t{2});
}

void PrestatiesPerPersoonTest::startnummer_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("veld"); // what the field shows afterwards
    QTest::addColumn<QString>("naam");
    // In the cases below an empty name means that no participant is expected, and the test derives
    // from it that there are no rows and that the number shown is -1.
    QTest::newRow("leeg") << QString() << QString() << QString();
    QTest::newRow("alleen een min") << QStringLiteral("-") << QStringLiteral("0") << QString();
    // A minus typed first already gives 0; the arrows go below it.
    QTest::newRow("negatief met de pijl")
        << QStringLiteral("pijl") << QStringLiteral("0") << QString();
    QTest::newRow("onbekend") << QStringLiteral("99") << QStringLiteral("99") << QString();
    QTest::newRow("een ander") << QStringLiteral("6") << QStringLiteral("6")
                               << QStringLiteral("Els van Berg");
    QTest::newRow("zonder tussenvoegsel")
        << QStringLiteral("8") << QStringLiteral("8") << QStringLiteral("Els Berg");
}

void PrestatiesPerPersoonTest::startnummer() {
    QFETCH(QString, tekst);
    QFETCH(QString, veld);
    QFETCH(QString, naam);
    Opstelling o;
    Open(o, 5);
    PPP& pg = DePagina(o);
    o.p.Gewijzigd = 0;
    // "pijl" is a marker, not a text to type: it selects the path that types 0 and then steps down
    // once. The field must stay at 0, because -1 is the value for a field without a participant.
    if (tekst == QStringLiteral("pijl")) {
        TypStartnummer(pg.SE_PPP_Startnummer, QStringLiteral("0"));
        pg.SE_PPP_Startnummer->stepDown();
        VerwerkGebeurtenissen();
    } else {
        TypStartnummer(pg.SE_PPP_Startnummer, tekst);
    }
    QCOMPARE(pg.SE_PPP_Startnummer->text(), veld);
    QCOMPARE(pg.L_PPP_Naam->text(), naam);
    QCOMPARE(Onderdelen(pg).isEmpty(), naam.isEmpty());
    // The number in the field and the participant shown are two things: after 99 the field keeps
    // 99 while the page reports -1, as nobody has that number. After 6 both are 6.
    QCOMPARE(pg.GetoondStartnummer(), naam.isEmpty() ? -1 : veld.toInt());
    QVERIFY(!pg.E_PPP_Onderdeel[0]->isVisible() || !naam.isEmpty());
    // Neither 6 nor 8 is in the long jump, so the group heading left from participant 5 must be
    // gone in each of these cases.
    QVERIFY(!pg.L_GrpAB->isVisible());
    if (tekst.isEmpty()) {
        QCOMPARE(o.p.HuidigeDeelnemer, -1);
        QCOMPARE(o.p.HuidigePloeg, -1);
    }
    QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
    QVERIFY(o.Getoond().empty());
}

void PrestatiesPerPersoonTest::getyptWordtBewaardBijWisselen_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("naarDeelnemers"); // else: another start number
    QTest::newRow("ander startnummer") << QStringLiteral("11.50") << false;
    QTest::newRow("andere pagina") << QStringLiteral("11.50") << true;
    QTest::newRow("foute prestatie houdt de deelnemer") << QStringLiteral("11,5") << false;
}

// Typed and not left: changing the start number or the page stores it for
// the participant it was typed for; a refused text keeps him on the page.
void PrestatiesPerPersoonTest::getyptWordtBewaardBijWisselen() {
    QFETCH(QString, tekst);
    QFETCH(bool, naarDeelnemers);
    Opstelling o;
    Open(o, 5);
    PPP& pg = DePagina(o);
    QLineEdit* e = pg.E_PPP_Onderdeel[0];
    e->setFocus();
    e->selectAll();
    // The selected text is replaced by the first key, so no separate clearing is needed. The edit
    // keeps the focus, which leaves the new text typed but not yet stored.
    QTest::keyClicks(e, tekst);
    if (naarDeelnemers) {
        o.KlikStap(QStringLiteral("Deelnemers"));
    } else {
        // A click on the field's arrow: the number changes before the
        // edit's exit has run.
        pg.SE_PPP_Startnummer->setFocus();
        pg.SE_PPP_Startnummer->setValue(8);
    }
    VerwerkGebeurtenissen();
    const TCategorie& j = *o.p.Wedstrijd->Categorie(0);
    // The outcome is worked out with the program's own check for quantity 2, that of the 100m:
    // "11.50" passes and is stored, "11,5" has a comma, is refused and leaves "12.00".
    const bool goed = ControleerWaarde(tekst.toStdString(), 2);
    QCOMPARE(Q(Inschrijving(*j.Onderdeel(0), 5).BestePrestatie.str()),
             goed ? tekst : QStringLiteral("12.00"));
    QCOMPARE(Inschrijving(*j.Onderdeel(0), 8).BestePrestatie.str(), std::string());
    // The field was set to 8, but a refused text must bring both the field and the page back to 5,
    // so that the user can correct it for the right participant.
    if (!goed) {
        QCOMPARE(pg.GetoondStartnummer(), 5);
        QCOMPARE(pg.SE_PPP_Startnummer->value(), 5);
        QCOMPARE(o.Getoond().back(), std::string(kPrestatieFout));
    } else if (!naarDeelnemers) {
        QCOMPARE(pg.GetoondStartnummer(), 8);
    }
}

// The rows end at ten: the page says so and pages through the rest, and
// what was typed goes with the row it was typed in.
void PrestatiesPerPersoonTest::meerDanTienOnderdelen() {
    Opstelling o;
    BouwWedstrijd(o);
    TCategorie& j = *o.p.Wedstrijd->Categorie(0);
    for (int i = 0; i < 8; ++i) {
        // Participant 5 now has 13 rows: three plain events, two parts and these eight. The first
        // page holds ten, so it ends at "Extra 5" and three are left for the second.
        Onderdeel(j, "Extra " + std::to_string(i + 1), Type::Sprint, 2).SchrijfIn(5, 0);
    }
    o.venster->A_InvoerenPrestatiePerPersoon->trigger();
    PPP& pg = DePagina(o);
    pg.ToonStartnummer(5);
    QCOMPARE(Onderdelen(pg).size(), 10);
    QCOMPARE(Onderdelen(pg).last(), QStringLiteral("Extra 5"));
    QVERIFY(pg.L_PPP_Meer->isVisible());
    QVERIFY(pg.L_PPP_Meer->text().contains(QStringLiteral("1 t/m 10 van de 13")));
    QVERIFY(!pg.B_PPP_Vorige->isEnabled());
    QVERIFY(pg.B_PPP_Volgende->isEnabled());

    // Typed in the last row and not left: paging stores it first.
    QLineEdit* laatste = pg.E_PPP_Onderdeel[9];
    laatste->setFocus();
    QTest::keyClicks(laatste, QStringLiteral("13.10"));
    pg.B_PPP_Volgende->setFocus();
    pg.B_PPP_Volgende->click();
    VerwerkGebeurtenissen();
    // The four events of the meet are 0 to 3, so "Extra 1" is event 4 and "Extra 5" is event 8.
    QCOMPARE(Inschrijving(*j.Onderdeel(8), 5).BestePrestatie.str(), std::string("13.10"));
    QCOMPARE(Onderdelen(pg), (QStringList{"Extra 6", "Extra 7", "Extra 8"}));
    QVERIFY(pg.L_PPP_Meer->text().contains(QStringLiteral("11 t/m 13 van de 13")));
    QVERIFY(!pg.B_PPP_Volgende->isEnabled());
    // Rows are counted from the top of the current page: row 0 is now "Extra 6", event 9, and row
    // 3 has nothing although there are 13 rows in total. The edit in row 2 must therefore write to
    // event 11, "Extra 8".
    QCOMPARE(pg.Rij(0)->Onderdeel, 9);
    QVERIFY(pg.Rij(3) == nullptr);
    o.Typ(pg.E_PPP_Onderdeel[2], QStringLiteral("12.50"));
    QCOMPARE(Inschrijving(*j.Onderdeel(11), 5).BestePrestatie.str(), std::string("12.50"));
    pg.B_PPP_Vorige->click();
    VerwerkGebeurtenissen();
    QCOMPARE(pg.E_PPP_Onderdeel[9]->text(), QStringLiteral("13.10"));

    // Changing to a participant with one row is done from a page that had more, so the paging
    // controls must disappear again.
    pg.ToonStartnummer(8);
    QVERIFY(!pg.L_PPP_Meer->isVisible());
    QVERIFY(!pg.B_PPP_Volgende->isVisible());
}

void PrestatiesPerPersoonTest::terugNaarInvoerenAtleten_data() {
    QTest::addColumn<QString>("startnummer");
    QTest::addColumn<int>("terug");
    QTest::newRow("deelnemer") << QStringLiteral("6") << 6;
    // An emptied field must go back as a form without a participant, -1, and not bring back number
    // 5, with which the page was opened.
    QTest::newRow("leeg veld") << QString() << -1;
}

void PrestatiesPerPersoonTest::terugNaarInvoerenAtleten() {
    QFETCH(QString, startnummer);
    QFETCH(int, terug);
    Opstelling o;
    Open(o, 5);
    PPP& pg = DePagina(o);
    TypStartnummer(pg.SE_PPP_Startnummer, startnummer);
    QCOMPARE(pg.Button1->text(), QStringLiteral("Terug naar invoeren atleten"));
    pg.Button1->click();
    VerwerkGebeurtenissen();
    DeelnemersPagina& dp = *o.venster->TS_InvoerenDeelnemers;
    QCOMPARE(o.venster->PageControl1->currentWidget(), static_cast<QWidget*>(&dp));
    QCOMPARE(dp.SE_Startnummer->value(), terug);
    // Participants 5 and 6 share this surname, so it proves just that the form is filled; the
    // number on the line above tells who it is.
    QCOMPARE(dp.E_Achternaam->text(), terug < 0 ? QString() : QStringLiteral("Berg"));
}

QTEST_MAIN(PrestatiesPerPersoonTest)
#include "test_ui_prestatiesperpersoon.moc"

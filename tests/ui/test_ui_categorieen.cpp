// The categories page with its dialogs: ticking and unticking, categories
// of one's own, split, merge and moves, and the competition catalogue.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include "model/categoriebeheer.h"
#include "model/programma.h"
#include "ui/dialogen/categoriedialoog.h"
#include "ui/dialogen/categorieoptiesdialoog.h"
#include "ui/paginas/categorieenpagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Compared word for word in uitvinkenMetOnderdelen(), so it has to change together with the
// program's text.
constexpr const char* kLetOp =
    "LET OP: Bij deze categorie zijn al onderdelen ingevoerd, als u deze categorie verwijdert, dan "
    "gaan ook alle onderdeel en atleetgegevens verloren die bij deze categorie horen. Wilt u deze "
    "categorie verwijderen?";

CategorieenPagina& DePagina(Opstelling& o) { return *o.venster->TS_Categorie; }

// Clicks the check box of a line, as the user does.
void Vink(QListWidget* lijst, const QString& tekst) {
    // The check below leaves this helper when the line is missing, so no click is attempted on a
    // null item; the test itself runs on, marked as failed.
    QListWidgetItem* item = Item(lijst, tekst);
    QVERIFY2(item != nullptr, qPrintable(tekst));
    const QRect r = lijst->visualItemRect(item);
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list. Ten pixels from the left, halfway down the line, is where the check box stands;
    // a click on the text would select the line without ticking it.
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
    VerwerkGebeurtenissen();
}

// Gives the order of the meet itself, which can differ from the order in which the page lists the
// categories. Tests on ticking, splitting and moving compare this order.
QStringList MeetNamen(const Programma& p) {
    QStringList r;
    for (const auto& c : p.Wedstrijd->Categorieen) {
        r << QString::fromStdString(c->Naam);
    }
    return r;
}

void Selecteer(QListWidget* lijst, const QString& tekst) {
    QListWidgetItem* item = Item(lijst, tekst);
    QVERIFY2(item != nullptr, qPrintable(tekst));
    // Selects without a mouse click, so a check box in the line is not changed by accident.
    lijst->setCurrentItem(item);
}

// Opens the options dialog, lets `doe` work in it and closes it.
void InOpties(Opstelling& o, std::function<void(CategorieOptiesDialoog*)> doe) {
    // The work is handed over before the click, because the click does not come back until the
    // dialog has closed. A check that fails inside `doe` returns from `doe` alone, so accept() is
    // still reached and the test does not hang in an open dialog.
    BijDialoog<CategorieOptiesDialoog>([doe](CategorieOptiesDialoog* d) {
        doe(d);
        d->accept();
    });
    QTest::mouseClick(DePagina(o).B_CategorieOpties, Qt::LeftButton);
    VerwerkGebeurtenissen();
}

// The fields are texts as the user types them, so that a test can also enter what the dialog has
// to refuse, such as the age "121".
struct Invoer {
    QString naam;
    QString van;
    QString tot;
    QString geslacht;
};

// Fills the category dialog and presses "Opslaan"; the dialog is closed
// afterwards whether it accepted or not.
void VulDialoog(const Invoer& in, std::function<void(CategorieDialoog*)> daarna = {}) {
    // Both arguments are captured by copy: this function returns before the dialog opens, and
    // references to its parameters would be dead by then.
    BijDialoog<CategorieDialoog>([in, daarna](CategorieDialoog* d) {
        d->E_NaamCategorie->setText(in.naam);
        d->E_GebJaarVan->setText(in.van);
        d->E_GebJaarTot->setText(in.tot);
        // Sets the text as if typed, so it also takes words that are not in the list, such as
        // "man" in lower case.
        d->CB_Geslacht->setEditText(in.geslacht);
        QTest::mouseClick(d->B_Opslaan, Qt::LeftButton);
        // Runs after "Opslaan" but before the dialog is closed, which is the one moment to see
        // whether the entry was refused and the dialog stayed open.
        if (daarna) {
            daarna(d);
        }
        // A refused entry leaves the dialog open; without reject() the click that opened it would
        // not return.
        if (d->isVisible()) {
            d->reject();
        }
    });
}

} // namespace

// Tests prepare the meet in the model first and then go to the "Categorieën" step, so that the
// page shows what was prepared. Work inside a dialog is registered before the click that opens it.
// Afterwards both the meet and the lists on the page are compared, because a change has to reach
// the two of them.
class CategorieenTest : public QObject {
    Q_OBJECT
  private slots:
    void aanEnUitvinken() {
        Opstelling o;
        o.KlikStap(QStringLiteral("Categorieën"));
        CategorieenPagina& pg = DePagina(o);
        // The list offers the catalogue even though the meet has no categories yet.
        QCOMPARE(Regels(pg.CLB_BestaandeCategorieen),
                 (QStringList{kJongensD, kMeisjesD, kMannenSenioren}));
        QVERIFY(!pg.P_Categorieen->isHidden());
        // With nothing split the list holds one line of explanation, so its number of lines does
        // not tell how many pairs there are.
        QCOMPARE(Regels(pg.LB_Gesplitstecategorieen),
                 QStringList{QStringLiteral("Er zijn geen categorieën gesplitst")});
        Vink(pg.CLB_BestaandeCategorieen, kMeisjesD);
        Vink(pg.CLB_BestaandeCategorieen, kJongensD);
        // Ticked girls first and boys second, and the meet keeps that order, although the page
        // lists the boys first.
        QCOMPARE(MeetNamen(o.p), (QStringList{kMeisjesD, kJongensD}));
        // An open meet's category holds its participants in one team.
        const TCategorie& j = *o.p.Wedstrijd->Categorie(1);
        QCOMPARE(j.AantalPloegen(), 1);
        QCOMPARE(j.Ploeg(0)->Nummer, 1);
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        // Without events it goes without a question.
        Vink(pg.CLB_BestaandeCategorieen, kMeisjesD);
        QCOMPARE(MeetNamen(o.p), QStringList{kJongensD});
        QVERIFY(o.Getoond().empty());
    }

    void uitvinkenMetOnderdelen() {
        Opstelling o;
        o.VoegCategorieToe(kJongensD, true);
        o.KlikStap(QStringLiteral("Categorieën"));
        CategorieenPagina& pg = DePagina(o);
        QCOMPARE(Aangevinkt(pg.CLB_BestaandeCategorieen), QStringList{kJongensD});
        // The meet has events in this category, so unticking asks first. No is tried before Yes,
        // because after Yes there is nothing left to untick.
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        Vink(pg.CLB_BestaandeCategorieen, kJongensD);
        QCOMPARE(o.Getoond(), std::vector<std::string>{kLetOp});
        QCOMPARE(MeetNamen(o.p), QStringList{kJongensD});
        // The click has already changed the box by the time No is answered, so the page has to put
        // the tick back.
        QCOMPARE(Aangevinkt(pg.CLB_BestaandeCategorieen), QStringList{kJongensD});
        o.gebruiker.VolgendAntwoord(Antwoord::Ja);
        Vink(pg.CLB_BestaandeCategorieen, kJongensD);
        QVERIFY(MeetNamen(o.p).isEmpty());
        // The category's events must leave the timetable too, or it would keep entries without a
        // category.
        QVERIFY(o.p.Chronoloog.empty());
    }

    void eigenCategorieStaatAchteraan() {
        Opstelling o;
        TCategorie& eigen = o.VoegCategorieToe("Recreanten", false);
        // Marks the category as the user's own. The catalogue does not know it, so the page can
        // list it only because it is in the meet.
        eigen.ZelfAangemaakt = 1;
        o.VoegCategorieToe(kMannenSenioren, false);
        o.KlikStap(QStringLiteral("Categorieën"));
        CategorieenPagina& pg = DePagina(o);
        // "Recreanten" was added to the meet first but is listed after the three catalogue
        // categories.
        QCOMPARE(Regels(pg.CLB_BestaandeCategorieen),
                 (QStringList{kJongensD, kMeisjesD, kMannenSenioren, "Recreanten"}));
        QCOMPARE(Aangevinkt(pg.CLB_BestaandeCategorieen),
                 (QStringList{kMannenSenioren, "Recreanten"}));
        // Unticked it is gone; the catalogue cannot bring it back, so a new
        // tick must not show it as taking part.
        Vink(pg.CLB_BestaandeCategorieen, QStringLiteral("Recreanten"));
        QCOMPARE(MeetNamen(o.p), QStringList{kMannenSenioren});
        Vink(pg.CLB_BestaandeCategorieen, QStringLiteral("Recreanten"));
        // The second click meets a line without a category behind it: the meet stays as it was,
        // and the tick must not remain.
        QCOMPARE(MeetNamen(o.p), QStringList{kMannenSenioren});
        QCOMPARE(Aangevinkt(pg.CLB_BestaandeCategorieen), QStringList{kMannenSenioren});
    }

    void nieuweCategorie() {
        Opstelling o;
        o.KlikStap(QStringLiteral("Categorieën"));
        CategorieenPagina& pg = DePagina(o);
        // The starting values are checked before anything is filled in. RadioButton2 is then left
        // alone, so the VanDitJaar of 1 further down comes from that default.
        BijDialoog<CategorieDialoog>([](CategorieDialoog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Nieuwe categorie aanmaken"));
            QVERIFY(d->RadioButton2->isChecked());
            QVERIFY(d->RB_WavaCorrectieNee->isChecked());
            QCOMPARE(d->CB_GelijkAanCategorie->count(), 3);
            d->E_NaamCategorie->setText(QStringLiteral("Recreanten"));
            d->E_GebJaarVan->setText(QStringLiteral("16"));
            d->E_GebJaarTot->setText(QStringLiteral("99"));
            // Chosen against the later check that TotDitJaar is 0, so the two year choices of one
            // category end up different and a mix-up between them would show.
            d->RadioButton3->setChecked(true);
            d->CB_Geslacht->setCurrentIndex(2);
            d->RB_WavaCorrectieJa->setChecked(true);
            // Index 2 is the third catalogue category, so GelijkAanCategorie has to come back as
            // the name kMannenSenioren and not as a number.
            d->CB_GelijkAanCategorie->setCurrentIndex(2);
            d->SE_MaxNrOnderdelen->setValue(3);
            d->SE_MaxNrEstafettes->setValue(1);
            QTest::mouseClick(d->B_Opslaan, Qt::LeftButton);
        });
        QTest::mouseClick(pg.L_Nieuwe_categorie_aanmaken, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QVERIFY(o.Getoond().empty());
        QCOMPARE(MeetNamen(o.p), QStringList{"Recreanten"});
        const TCategorie& c = *o.p.Wedstrijd->Categorie(0);
        QCOMPARE(c.LeeftijdVan.str(), std::string("16"));
        QCOMPARE(c.LeeftijdTot.str(), std::string("99"));
        QCOMPARE(c.VanDitJaar, std::uint8_t{1});
        QCOMPARE(c.TotDitJaar, std::uint8_t{0});
        QCOMPARE(c.Geslacht, std::uint8_t{2});
        QCOMPARE(c.WavaCorrectie, std::uint8_t{1});
        QCOMPARE(c.GelijkAanCategorie.str(), std::string(kMannenSenioren));
        QCOMPARE(c.MaxAantalOnderdelen, std::uint8_t{3});
        QCOMPARE(c.MaxAantalEstafettes, std::uint8_t{1});
        // The dialog has to set this mark itself. It is what makes the category editable later on,
        // as bewerken() shows.
        QCOMPARE(c.ZelfAangemaakt, std::uint8_t{1});
        // Like a category ticked in the list of an open meet, a category of one's own starts with
        // one team.
        QCOMPARE(c.AantalPloegen(), 1);
        QCOMPARE(Aangevinkt(pg.CLB_BestaandeCategorieen), QStringList{"Recreanten"});
    }

    void nieuweCategorieGeweigerd_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("van");
        QTest::addColumn<QString>("geslacht");
        QTest::addColumn<QStringList>("meldingen");
        const QString bestaat = QStringLiteral(
            "Deze naam bestaat al voor een andere categorie, voer een nieuwe naam in.");
        // Each row breaks one rule and keeps the other fields valid, so one message is expected.
        // The upper age is not in the table; the test fills in 13 for every row.
        QTest::addRow("naam bestaat") << QString::fromUtf8(kJongensD) << "12"
                                      << "Man" << QStringList{bestaat};
        // After the split the meet holds just the two halves, so this name looks free. Taking it
        // would give two categories the same name once the pair is merged.
        QTest::addRow("naam van een gesplitst paar")
            << QString::fromUtf8(kMeisjesD) << "12"
            << "Man"
            << QStringList{
                   "Deze naam is de naam van een gesplitste categorie (1e/2e jaars) en komt "
                   "bij het samenvoegen terug, voer een nieuwe naam in."};
        // Three spaces have to count as an empty name.
        QTest::addRow("lege naam")
            << "   "
            << "12"
            << "Man" << QStringList{"De naam van deze categorie mag niet leeg zijn."};
        // The lower-case "man" has to be refused, so capitals matter in this field.
        QTest::addRow("geslacht") << "Nieuw"
                                  << "12"
                                  << "man"
                                  << QStringList{"Voer hier in: Man, Vrouw, of Gecombineerd."};
        // The first value above the limit; 120 itself is accepted in leeftijdBijVerlaten().
        QTest::addRow("leeftijd 121") << "Nieuw"
                                      << "121"
                                      << "Man" << QStringList{"Voer een leeftijd in van 0 t/m 120"};
    }

    void nieuweCategorieGeweigerd() {
        QFETCH(QString, naam);
        QFETCH(QString, van);
        QFETCH(QString, geslacht);
        QFETCH(QStringList, meldingen);
        Opstelling o;
        o.VoegCategorieToe(kJongensD, false);
        // The girls split into a pair, which a merge gives back their name.
        o.VoegCategorieToe(kMeisjesD, false);
        // Index 1 is the girls' category, the second one added above.
        Splits(o.p, 1);
        const QStringList voor = MeetNamen(o.p);
        o.KlikStap(QStringLiteral("Categorieën"));
        // Starts as false, so the test also fails when the dialog does not open at all. The
        // variable outlives the click, which lets the callback refer to it.
        bool blijftOpen = false;
        VulDialoog({naam, van, QStringLiteral("13"), geslacht},
                   [&blijftOpen](CategorieDialoog* d) { blijftOpen = d->isVisible(); });
        QTest::mouseClick(DePagina(o).L_Nieuwe_categorie_aanmaken, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QVERIFY(blijftOpen);
        QStringList getoond;
        for (const auto& t : o.Getoond()) {
            getoond << QString::fromStdString(t);
        }
        // Compares the whole list, so a second message after the right one would fail too.
        QCOMPARE(getoond, meldingen);
        QCOMPARE(MeetNamen(o.p), voor);
    }

    // The rows lie on both sides of the limits and include texts that are not numbers. Leading
    // digits count, so "12a" passes as 12, and "abc" passes as 0, while "-5" falls below the
    // range.
    void leeftijdBijVerlaten_data() {
        QTest::addColumn<QString>("leeftijd");
        QTest::addColumn<bool>("goed");
        QTest::addRow("12") << "12" << true;
        QTest::addRow("120") << "120" << true;
        QTest::addRow("121") << "121" << false;
        QTest::addRow("abc telt als 0") << "abc" << true;
        QTest::addRow("leeg") << "" << true;
        QTest::addRow("12a begint met 12") << "12a" << true;
        QTest::addRow("-5") << "-5" << false;
    }

    void leeftijdBijVerlaten() {
        QFETCH(QString, leeftijd);
        QFETCH(bool, goed);
        // Calls the check directly; leeftijdVeldKrijgtFocusTerug() covers how the dialog uses it
        // when a field is left.
        QCOMPARE(IsGeldigeLeeftijd(leeftijd), goed);
    }

    void leeftijdVeldKrijgtFocusTerug() {
        Opstelling o;
        o.KlikStap(QStringLiteral("Categorieën"));
        bool focusTerug = false;
        BijDialoog<CategorieDialoog>([&o, &focusTerug](CategorieDialoog* d) {
            d->E_GebJaarVan->setFocus();
            QTest::keyClicks(d->E_GebJaarVan, QStringLiteral("130"));
            // Tab leaves the field and so starts the check of the age. The events are handled
            // before looking at the focus, which would otherwise be read too early.
            QTest::keyClick(d->E_GebJaarVan, Qt::Key_Tab);
            VerwerkGebeurtenissen();
            // Has to be read while the dialog is still open, because the focus moves on when it
            // closes; the result is kept and verified after the click.
            focusTerug = QApplication::focusWidget() == d->E_GebJaarVan;
            QCOMPARE(o.Getoond(), std::vector<std::string>{"Voer een leeftijd in van 0 t/m 120"});
            d->reject();
        });
        QTest::mouseClick(DePagina(o).L_Nieuwe_categorie_aanmaken, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QVERIFY(focusTerug);
        QVERIFY(o.p.Wedstrijd->Categorieen.empty());
    }

    // Tries the button with nothing selected, with a catalogue category and with one of the user's
    // own. The own one is first saved under its old name and then refused under the name of
    // another category.
    void bewerken() {
        Opstelling o;
        TCategorie& eigen = o.VoegCategorieToe("Recreanten", false);
        eigen.ZelfAangemaakt = 1;
        // Values that the dialog must show again: Geslacht 1 appears as "Vrouw" and VanDitJaar 0
        // as a checked RadioButton1.
        eigen.Geslacht = 1;
        eigen.LeeftijdVan = "16";
        eigen.VanDitJaar = 0;
        o.VoegCategorieToe(kJongensD, false);
        o.KlikStap(QStringLiteral("Categorieën"));
        CategorieenPagina& pg = DePagina(o);

        pg.CLB_BestaandeCategorieen->clearSelection();
        QTest::mouseClick(pg.L_Categorie_Bewerken, Qt::LeftButton);
        QCOMPARE(o.Getoond(),
                 std::vector<std::string>{"Selecteer eerst in categorie uit bovenstaand rijtje"});
        // Clears the recorded messages, so that the next comparison sees only what its own click
        // brings.
        o.Wis();
        Selecteer(pg.CLB_BestaandeCategorieen, kJongensD);
        QTest::mouseClick(pg.L_Categorie_Bewerken, Qt::LeftButton);
        QCOMPARE(o.Getoond(), std::vector<std::string>{
                                  "Alleen zelf aangemaakte categorieën kunnen bewerkt worden."});
        o.Wis();

        // Keeping its own name is allowed.
        Selecteer(pg.CLB_BestaandeCategorieen, QStringLiteral("Recreanten"));
        BijDialoog<CategorieDialoog>([](CategorieDialoog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Categorie bewerken"));
            QCOMPARE(d->E_NaamCategorie->text(), QStringLiteral("Recreanten"));
            QCOMPARE(d->E_GebJaarVan->text(), QStringLiteral("16"));
            QVERIFY(d->RadioButton1->isChecked());
            QCOMPARE(d->CB_Geslacht->currentText(), QStringLiteral("Vrouw"));
            // The name stays as it is, so the test for duplicate names must not count the category
            // that is being edited.
            d->E_GebJaarTot->setText(QStringLiteral("70"));
            QTest::mouseClick(d->B_Opslaan, Qt::LeftButton);
        });
        QTest::mouseClick(pg.L_Categorie_Bewerken, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QVERIFY(o.Getoond().empty());
        QCOMPARE(o.p.Wedstrijd->Categorie(0)->LeeftijdTot.str(), std::string("70"));
        QCOMPARE(o.p.Wedstrijd->Categorie(0)->ZelfAangemaakt, std::uint8_t{1});

        // The name of another category is not.
        Selecteer(pg.CLB_BestaandeCategorieen, QStringLiteral("Recreanten"));
        // Registered before the click below. It fills in valid ages and a valid sex, so the name
        // is the one thing that can be refused.
        VulDialoog({QString::fromUtf8(kJongensD), "16", "70", "Vrouw"});
        QTest::mouseClick(pg.L_Categorie_Bewerken, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QCOMPARE(o.Getoond(),
                 std::vector<std::string>{
                     "Deze naam bestaat al voor een andere categorie, voer een nieuwe naam in."});
        // The refused name must not have reached the meet.
        QCOMPARE(MeetNamen(o.p), (QStringList{"Recreanten", kJongensD}));
    }

    void splitsenEnSamenvoegen() {
        Opstelling o;
        o.VoegCategorieToe(kMannenSenioren, false);
        TCategorie& d = o.VoegCategorieToe(kJongensD, true, true);
        // A range of two years gives each half a year of its own: 12 to 13 becomes 12 to 12 for
        // the first half, as checked below.
        d.LeeftijdVan = "12";
        d.LeeftijdTot = "13";
        o.KlikStap(QStringLiteral("Categorieën"));
        CategorieenPagina& pg = DePagina(o);

        InOpties(o, [](CategorieOptiesDialoog* opties) {
            Selecteer(opties->LB_Categorieen, kJongensD);
            QTest::mouseClick(opties->SB_Splitsen, Qt::LeftButton);
            QCOMPARE(Regels(opties->LB_Gesplitst), QStringList{kJongensD});
        });
        const QString een = QString::fromUtf8(kJongensD) + QStringLiteral("(1e jrs)");
        const QString twee = QString::fromUtf8(kJongensD) + QStringLiteral("(2e jrs)");
        // The halves take the place of the category they came from, after the men, and the
        // first-years come first.
        QCOMPARE(MeetNamen(o.p), (QStringList{kMannenSenioren, een, twee}));
        const TCategorie& eerste = *o.p.Wedstrijd->Categorie(1);
        QCOMPARE(eerste.LeeftijdVan.str(), std::string("12"));
        QCOMPARE(eerste.LeeftijdTot.str(), std::string("12"));
        // The event does not get copied: the first half starts with none and the second half keeps
        // the one there was.
        QCOMPARE(eerste.AantalOnderdelen(), 0);
        QCOMPARE(o.p.Wedstrijd->Categorie(2)->AantalOnderdelen(), 1);
        // Closing the dialog shows the page again: the pair once, ticked.
        QCOMPARE(Regels(pg.CLB_BestaandeCategorieen),
                 (QStringList{kJongensD, kMeisjesD, kMannenSenioren}));
        QCOMPARE(Aangevinkt(pg.CLB_BestaandeCategorieen),
                 (QStringList{kJongensD, kMannenSenioren}));
        QCOMPARE(Regels(pg.LB_Gesplitstecategorieen), QStringList{kJongensD});
        // Still one entry in the timetable, so the split has neither lost the event nor doubled
        // it.
        QCOMPARE(o.p.Chronoloog.size(), std::size_t{1});

        InOpties(o, [](CategorieOptiesDialoog* opties) {
            // The dialog shows the pair as one line under the old name, in the order of the meet;
            // the page uses the order of the catalogue.
            QCOMPARE(Regels(opties->LB_Categorieen), (QStringList{kMannenSenioren, kJongensD}));
            Selecteer(opties->LB_Gesplitst, kJongensD);
            QTest::mouseClick(opties->SB_Samenvoegen, Qt::LeftButton);
            QVERIFY(Regels(opties->LB_Gesplitst).isEmpty());
        });
        QCOMPARE(MeetNamen(o.p), (QStringList{kMannenSenioren, kJongensD}));
        const TCategorie& samen = *o.p.Wedstrijd->Categorie(1);
        QCOMPARE(samen.Gesplitst, std::uint8_t{0});
        QCOMPARE(samen.AantalOnderdelen(), 1);
        // The participant has come through the split and the merge, and is in the team once.
        QCOMPARE(samen.Ploeg(0)->AantalDeelnemers(), 1);
        QVERIFY(o.Getoond().empty());
    }

    // A base name of 29 characters: the halves' names are cut so that their
    // suffixes survive, and the merge button still finds the pair.
    void langeNaamSplitsenEnSamenvoegen() {
        Opstelling o;
        const std::string lang = "Pupillen A meisjes en jongens"; // 29 characters
        o.VoegCategorieToe(lang, true, true);
        o.KlikStap(QStringLiteral("Categorieën"));
        const QString naam = QString::fromStdString(lang);
        // Captures by reference, which is allowed because InOpties does not return until the
        // dialog has closed.
        InOpties(o, [&](CategorieOptiesDialoog* opties) {
            Selecteer(opties->LB_Categorieen, naam);
            QTest::mouseClick(opties->SB_Splitsen, Qt::LeftButton);
            QCOMPARE(Regels(opties->LB_Gesplitst), QStringList{naam});
        });
        QCOMPARE(o.p.Wedstrijd->AantalCategorieen(), 2);
        // The suffix "(1e jrs)" has eight characters, so the full name would have 37. If the cut
        // took the end of that name instead of the end of the base name, the two halves would be
        // called the same.
        QVERIFY(o.p.Wedstrijd->Categorie(0)->Naam.str() != o.p.Wedstrijd->Categorie(1)->Naam.str());
        InOpties(o, [&](CategorieOptiesDialoog* opties) {
            // The list has to show the full base name, although neither half can be relied on to
            // hold it whole.
            Selecteer(opties->LB_Gesplitst, naam);
            QTest::mouseClick(opties->SB_Samenvoegen, Qt::LeftButton);
            QVERIFY(Regels(opties->LB_Gesplitst).isEmpty());
        });
        QCOMPARE(MeetNamen(o.p), QStringList{naam});
        QCOMPARE(o.p.Wedstrijd->Categorie(0)->Ploeg(0)->AantalDeelnemers(), 1);
    }

    void gesplitstPaarUitvinken() {
        Opstelling o;
        o.VoegCategorieToe(kJongensD, true);
        o.KlikStap(QStringLiteral("Categorieën"));
        InOpties(o, [](CategorieOptiesDialoog* opties) {
            Selecteer(opties->LB_Categorieen, kJongensD);
            QTest::mouseClick(opties->SB_Splitsen, Qt::LeftButton);
        });
        // Makes sure that there really is a pair; with one category left, the click below would
        // test ordinary unticking.
        QCOMPARE(o.p.Wedstrijd->AantalCategorieen(), 2);
        // Both halves go, without the question about its events.
        Vink(DePagina(o).CLB_BestaandeCategorieen, kJongensD);
        QVERIFY(MeetNamen(o.p).isEmpty());
        QVERIFY(o.Getoond().empty());
        QCOMPARE(Regels(DePagina(o).LB_Gesplitstecategorieen),
                 QStringList{QStringLiteral("Er zijn geen categorieën gesplitst")});
    }

    // The order goes from men, girls, boys through a split and two moves. The boys pass both
    // halves in one click, then the pair passes the boys in one click, which brings the meet back
    // to men, first half, second half, boys.
    void verplaatsen() {
        Opstelling o;
        o.VoegCategorieToe(kMannenSenioren, false);
        o.VoegCategorieToe(kMeisjesD, false);
        o.VoegCategorieToe(kJongensD, false);
        o.KlikStap(QStringLiteral("Categorieën"));
        InOpties(o, [&o](CategorieOptiesDialoog* opties) {
            // Split the girls, then move the boys up past the pair.
            Selecteer(opties->LB_Categorieen, kMeisjesD);
            QTest::mouseClick(opties->SB_Splitsen, Qt::LeftButton);
            Selecteer(opties->LB_Categorieen, kJongensD);
            QTest::mouseClick(opties->SB_VerplaatsUp, Qt::LeftButton);
            QCOMPARE(Regels(opties->LB_Categorieen),
                     (QStringList{kMannenSenioren, kJongensD, kMeisjesD}));
            QVERIFY(opties->LB_Categorieen->selectedItems().isEmpty());
            // The pair passes the single above it as a whole; the selection
            // is gone after a move, so the next click has nothing to move.
            Selecteer(opties->LB_Categorieen, kMeisjesD);
            // Moves the pair back above the boys. The click on the down arrow after it finds no
            // selection, so it has to give the message and leave the order alone.
            QTest::mouseClick(opties->SB_VerplaatsUp, Qt::LeftButton);
            QTest::mouseClick(opties->SB_VerplaatsDown, Qt::LeftButton);
            QCOMPARE(o.Getoond(), std::vector<std::string>{
                                      "Selecteer eerst een categorie in bovenstaande lijst."});
        });
        const QString d = QString::fromUtf8(kMeisjesD);
        // Read from the meet after the dialog has closed, because the dialog's own list shows the
        // pair as one line and could not reveal halves that were swapped or separated.
        QCOMPARE(MeetNamen(o.p),
                 (QStringList{kMannenSenioren, d + "(1e jrs)", d + "(2e jrs)", kJongensD}));
    }

    void vinkjesPassenInHunRegels() {
        Opstelling o;
        o.KlikStap(QStringLiteral("Categorieën"));
        QListWidget* lijst = DePagina(o).CLB_BestaandeCategorieen;
        // The height of a check box depends on the style in use, so it is asked from the list's
        // own style instead of being written here as a number.
        const int vakje = lijst->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, lijst);
        // An empty list would let the loop below pass without checking a line.
        QVERIFY(lijst->count() > 0);
        for (int i = 0; i < lijst->count(); ++i) {
            // Room above and below the box, so that boxes do not touch.
            QVERIFY(lijst->visualItemRect(lijst->item(i)).height() >= vakje + 4);
        }
    }

    void dialoogVeldenOnderElkaar() {
        Opstelling o;
        // Uses the window's own dialog and show(), which returns at once, so the fields can be
        // measured here without a registered callback.
        CategorieDialoog& d = *o.venster->Form2;
        d.Setstatus(QStringLiteral("nieuw"));
        d.show();
        // The layout gives the fields their places once the dialog is shown and its events are
        // handled; measured earlier, the positions would mean nothing.
        VerwerkGebeurtenissen();
        // A widget's own x() counts from its parent, and fields may have different parents.
        // Mapping to the dialog makes the left edges comparable.
        const int links = d.E_NaamCategorie->mapTo(&d, QPoint(0, 0)).x();
        for (const QWidget* veld : std::initializer_list<const QWidget*>{
                 d.E_GebJaarVan, d.E_GebJaarTot, d.CB_Geslacht, d.RB_WavaCorrectieJa,
                 d.CB_GelijkAanCategorie, d.SE_MaxNrOnderdelen, d.SE_MaxNrEstafettes}) {
            QVERIFY2(veld->mapTo(&d, QPoint(0, 0)).x() == links, qPrintable(veld->objectName()));
        }
        d.hide();
    }

    void pijlenLeesbaar() {
        Opstelling o;
        CategorieOptiesDialoog& d = *o.venster->F_OptiesCategorieen;
        d.show();
        VerwerkGebeurtenissen();
        for (QToolButton* b :
             {d.SB_VerplaatsUp, d.SB_VerplaatsDown, d.SB_Splitsen, d.SB_Samenvoegen}) {
            // A readable arrow covers more than a few dark pixels.
            const QImage beeld = b->grab().toImage();
            int donker = 0;
            for (int y = 0; y < beeld.height(); ++y) {
                for (int x = 0; x < beeld.width(); ++x) {
                    // qGray runs from 0 for black to 255 for white, so a pixel counts as dark
                    // below 100.
                    donker += qGray(beeld.pixel(x, y)) < 100 ? 1 : 0;
                }
            }
            QVERIFY2(donker >= 50,
                     qPrintable(b->objectName() + QStringLiteral(": ") + QString::number(donker)));
        }
        d.hide();
    }

    void standaardCompetitie() {
        Opstelling o;
        TWedstrijd& w = *o.p.Wedstrijd;
        // Type and competition are set before the step is opened, because the page picks its
        // catalogue and hides its controls on the strength of them.
        w.WedstrijdType = 1;
        w.CompetitieKeuze = 6;
        // Set before the tick, so that the event which comes with the category can be seen to take
        // it over.
        w.Tijdwaarneming = 1;
        o.KlikStap(QStringLiteral("Categorieën"));
        CategorieenPagina& pg = DePagina(o);
        // In a competition the categories are fixed: the split list and the links for creating and
        // editing have to be gone, and one category is left to tick.
        QVERIFY(pg.P_Categorieen->isHidden());
        QVERIFY(pg.L_Nieuwe_categorie_aanmaken->isHidden());
        QVERIFY(pg.L_Categorie_Bewerken->isHidden());
        QVERIFY(pg.L_Categorie->isHidden());
        QCOMPARE(Regels(pg.CLB_BestaandeCategorieen), QStringList{kCompetitieCategorie});
        Vink(pg.CLB_BestaandeCategorieen, kCompetitieCategorie);
        QCOMPARE(MeetNamen(o.p), QStringList{kCompetitieCategorie});
        const TCategorie& c = *w.Categorie(0);
        // A competition category brings its events, set to the meet's timing,
        // and no team of its own.
        QCOMPARE(c.AantalOnderdelen(), 1);
        QCOMPARE(c.Onderdeel(0)->Tijdwaarneming, std::uint8_t{1});
        QCOMPARE(c.Onderdeel(0)->Prestatiegrootheid, std::uint8_t{1});
        // Unlike a category in an open meet, which starts with one team, this one has to start
        // without any.
        QCOMPARE(c.AantalPloegen(), 0);
        // Another page drops the catalogue.
        o.KlikStap(QStringLiteral("Wedstrijd"));
        // The catalogue belongs to the categories step, so code that runs on another page cannot
        // count on it being filled.
        QVERIFY(o.p.CategorieCatalogus.empty());
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots of the class.
// The moc include has to follow because the class is declared in this .cpp file.
QTEST_MAIN(CategorieenTest)
#include "test_ui_categorieen.moc"

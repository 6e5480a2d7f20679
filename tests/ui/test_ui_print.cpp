// The print dialog: the lists of a meet, the choices of category, event
// and round with the preview they build, the label range, paging and
// zoom, printing, the PDF, and opening it from the file menu and from the
// results page.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "events/rondes.h"
#include "model/chronoloog.h"
#include "model/programma.h"
#include "ui/dialogen/etiketdialoog.h"
#include "ui/dialogen/printdialoog.h"
#include "ui/gedeeld/afdrukvoorbeeld.h"
#include "ui/paginas/uitslagenpagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// The order counts: the whole list is compared with the items of the dialog, and
// openenVanafDeUitslagenpagina expects index 1 to be "Uitslagen".
const QStringList kZesLijsten{
    QStringLiteral("Jurylijst"), QStringLiteral("Uitslagen"), QStringLiteral("Deelnemerslijst"),
    QStringLiteral("Etiketten"), QStringLiteral("Diploma's"), QStringLiteral("Aantal deelnemers")};

// Adds a sprint and returns it through back(), which relies on VoegOnderdeelToe adding at the end.
// The category owns the event. Meet calls this for the 100m and then the 200m, so they are events
// 0 and 1.
TOnderdeel& Onderdeel(TCategorie& c, const char* naam) {
    auto e = std::make_unique<TOnderdeel>(naam);
    e->TypeOnderdeel = Type::Sprint;
    e->Prestatiegrootheid = 2;
    c.VoegOnderdeelToe(std::move(e));
    return *c.Onderdelen.back();
}

// Participants 1 .. aantal of the category's first team, entered in the
// event, from start number `vanaf`.
void SchrijfIn(TCategorie& c, TOnderdeel& e, int aantal, int vanaf = 1) {
    TPloeg& ploeg = *c.Ploegen.front();
    for (int n = vanaf; n < vanaf + aantal; ++n) {
        // Participants that exist already are used again. Meet enters 1 to 3 in the 100m and then
        // 1 and 2 in the 200m; without this check those two would stand in the team twice.
        if (ploeg.IndexDeelnemer(n) < 0) {
            auto d = std::make_unique<TDeelnemer>(n);
            d->Achternaam = "Atleet" + std::to_string(n);
            d->Voornaam = "Jan";
            d->Vereniging = "AV Snel";
            d->Categorie = c.Naam;
            ploeg.VoegDeelnemerToe(std::move(d));
        }
        e.SchrijfIn(n, 0);
    }
}

// The boys D with a 100m of `aantal` entries and a 200m with a finale.
TCategorie& Meet(Opstelling& o, int aantal = 3) {
    TCategorie& c = o.VoegCategorieToe(kJongensD, false);
    SchrijfIn(c, Onderdeel(c, "100m"), aantal);
    TOnderdeel& metFinale = Onderdeel(c, "200m");
    // The finale is set before the entries are made. It gives the 200m a round of its own, so that
    // the dialog has something to offer in the choice of rounds.
    ZetFinaleAan(metFinale);
    SchrijfIn(c, metFinale, 2);
    return c;
}

// A combo box signals a new index only when it differs from the current one, so choosing the item
// that is already selected sets nothing in motion. A text that is not found is reported, but the
// check leaves just this helper and not the test.
void Kies(QComboBox* cb, const QString& tekst) {
    const int i = cb->findText(tekst);
    QVERIFY2(i >= 0, qPrintable(tekst));
    cb->setCurrentIndex(i);
    VerwerkGebeurtenissen();
}

// A click on the button's circle, where a radio button takes it.
void KlikKnop(QRadioButton* rb) {
    QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(8, rb->height() / 2));
    VerwerkGebeurtenissen();
}

void KiesLijst(PrintDialoog& d, const QString& lijst) {
    // The place in the list of names is used as the place in the list of buttons, so the two must
    // run in the same order. An unknown name gives -1 and stops at the check, before it could be
    // used as an index.
    const int i = static_cast<int>(d.RG_AfdrukLijsten->Items().indexOf(lijst));
    QVERIFY2(i >= 0, qPrintable(lijst));
    KlikKnop(d.RG_AfdrukLijsten->Knoppen[static_cast<std::size_t>(i)]);
}

QStringList Items(const QComboBox* cb) {
    QStringList r;
    for (int i = 0; i < cb->count(); ++i) {
        r << cb->itemText(i);
    }
    return r;
}

// The dialog is opened with show(), which returns at once, so the test can go on working it. It
// has the main window as parent but belongs to the caller's pointer: declare it after the
// Opstelling, so that it is destroyed first and the window does not delete it as its child.
std::unique_ptr<PrintDialoog> Dialoog(Opstelling& o) {
    auto d =
        std::make_unique<PrintDialoog>(o.p, o.kiezer, o.venster->mappen().Etiket, o.venster.get());
    d->show();
    VerwerkGebeurtenissen();
    return d;
}

// The text pdftotext reads from a PDF; pages are separated by form feeds.
QString PdfTekst(const QString& pad) {
    // Needs the pdftotext program on the search path. If it does not start, takes more than 20
    // seconds or ends with an error, the result is empty, which makes the text searches of the
    // callers fail and counts as 0 pages.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pad, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(20000) || pdftotext.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

int PdfPaginas(const QString& tekst) {
    // pdftotext ends every page with a form feed.
    return static_cast<int>(tekst.count(QLatin1Char('\f')));
}

} // namespace

class PrintTest : public QObject {
    Q_OBJECT
  private slots:
    void lijstenPerSoortWedstrijd() {
        Opstelling o;
        Meet(o);
        {
            // The block ends the life of the first dialog before the kind of meet is changed, so
            // the second one is built for the new kind.
            auto d = Dialoog(o);
            QCOMPARE(d->windowTitle(), QStringLiteral("Printen..."));
            QCOMPARE(d->RG_AfdrukLijsten->Items(), kZesLijsten);
            QCOMPARE(Items(d->CB_Categorie), (QStringList{QStringLiteral("Alle categorieën"),
                                                          QString::fromUtf8(kJongensD)}));
            QCOMPARE(d->CB_Categorie->currentIndex(), -1);
            QVERIFY(d->CB_Onderdeel->isHidden());
        }
        o.p.Wedstrijd->WedstrijdType = 1;
        auto d = Dialoog(o);
        QCOMPARE(d->RG_AfdrukLijsten->Items(),
                 kZesLijsten + QStringList{QStringLiteral("Competitiestanden")});
        // Showing the dialog again fills its lists again. The count must stay at seven; adding to
        // the old items instead of replacing them would give more.
        d->hide();
        d->show();
        VerwerkGebeurtenissen();
        QCOMPARE(d->RG_AfdrukLijsten->Aantal(), 7);
        // The standings need no event.
        KiesLijst(*d, QStringLiteral("Competitiestanden"));
        Kies(d->CB_Categorie, QString::fromUtf8(kJongensD));
        QVERIFY(d->CB_Onderdeel->isHidden());
    }

    // Until a list is chosen there is no category to choose, and nothing is
    // built; the choices scroll on a low screen so the buttons stay.
    void zonderLijstNietsEnLaagScherm() {
        Opstelling o;
        Meet(o);
        auto d = Dialoog(o);
        QCOMPARE(d->RG_AfdrukLijsten->ItemIndex(), -1);
        QVERIFY(d->CB_Categorie->isHidden());
        // The category box is hidden, so a user could not do this; the index is set from code to
        // show that a category without a list still builds nothing.
        d->CB_Categorie->setCurrentIndex(0);
        VerwerkGebeurtenissen();
        QCOMPARE(d->GmPreview1->PaginaAantal(), 0);
        KiesLijst(*d, QStringLiteral("Etiketten"));
        QVERIFY(!d->CB_Categorie->isHidden());
        d->resize(900, 600);
        VerwerkGebeurtenissen();
        QVERIFY2(d->height() <= 600, qPrintable(QString::number(d->height())));
        QVERIFY(d->Button1->isVisible());
        // The button's bottom edge is converted to the coordinates of the dialog, as the button
        // may sit inside another widget. Being visible is not enough: it could still lie below the
        // edge of the 600 pixel window.
        const QPoint onder = d->Button1->mapTo(d.get(), QPoint(0, d->Button1->height()));
        QVERIFY(onder.y() <= d->height());
    }

    // The schedule belongs to no category: one click shows it, and a list
    // chosen after it asks for its category again.
    void tijdschemaZonderCategorie() {
        Opstelling o;
        Meet(o);
        auto d = Dialoog(o);
        // A list and a category are chosen first, so that there is something for the schedule to
        // clear: afterwards no list is selected and the category box is hidden.
        KiesLijst(*d, QStringLiteral("Deelnemerslijst"));
        Kies(d->CB_Categorie, QString::fromUtf8(kJongensD));
        QTest::mouseClick(d->B_Tijdschema, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QCOMPARE(d->GekozenLijst(), afdruk::Lijst::Tijdschema);
        QCOMPARE(d->RG_AfdrukLijsten->ItemIndex(), -1);
        QVERIFY(d->CB_Categorie->isHidden());
        QVERIFY(d->CB_Onderdeel->isHidden());
        QCOMPARE(d->GmPreview1->PaginaAantal(), 1);
        // The text is searched for among the pieces on the first page, because one page alone does
        // not prove that it is the schedule and not the participant list chosen before.
        bool tijdschema = false;
        for (const auto& t : d->GmPreview1->Document().Paginas[0].Teksten) {
            tijdschema = tijdschema || t.Tekst == "Tijdschema";
        }
        QVERIFY(tijdschema);
        KiesLijst(*d, QStringLiteral("Uitslagen"));
        QCOMPARE(d->GekozenLijst(), afdruk::Lijst::Uitslagen);
        QVERIFY(!d->CB_Categorie->isHidden());
        // The category chosen before the schedule may not come back by itself; the user has to
        // pick one again.
        QCOMPARE(d->CB_Categorie->currentIndex(), -1);
    }

    void keuzesBouwenHetVoorbeeld() {
        Opstelling o;
        Meet(o);
        auto d = Dialoog(o);
        QCOMPARE(d->GmPreview1->LeegTekst(),
                 QStringLiteral("Kies een lijst, een categorie en een onderdeel."));
        KiesLijst(*d, QStringLiteral("Deelnemerslijst"));
        QVERIFY(!d->CB_Categorie->isHidden());
        QVERIFY(d->CB_Onderdeel->isHidden());
        Kies(d->CB_Categorie, QString::fromUtf8(kJongensD));
        // A category waits for its event.
        QCOMPARE(d->GmPreview1->PaginaAantal(), 0);
        QCOMPARE(Items(d->CB_Onderdeel),
                 (QStringList{QStringLiteral("Alle onderdelen"), QStringLiteral("100m"),
                              QStringLiteral("200m")}));
        QVERIFY(d->CB_Onderdeel->isEnabled());
        Kies(d->CB_Onderdeel, QStringLiteral("100m"));
        QCOMPARE(d->GmPreview1->PaginaAantal(), 1);
        QCOMPARE(d->lblPage->text(), QStringLiteral("Pagina: 1 van 1"));
        QVERIFY(d->SpeedButton7->isEnabled());
        QVERIFY(!d->GmPreview1->Beeld().isNull());
        QCOMPARE(d->GmPreview1->Document().Titel, o.p.Wedstrijd->Naam.str());
        QCOMPARE(d->GmThumbnails1->count(), 1);
        QCOMPARE(d->GmThumbnails1->item(0)->text(), QStringLiteral("Pagina 1"));
        // "Alle onderdelen" gives both events' lists.
        Kies(d->CB_Onderdeel, QStringLiteral("Alle onderdelen"));
        // The number of pages for both events is kept for the next step: the meet has one
        // category, so "Alle categorieën" has to give just as many.
        const int beide = d->GmPreview1->PaginaAantal();
        QVERIFY(beide >= 1);
        // "Alle categorieën" builds at once, its event choice fixed.
        Kies(d->CB_Categorie, QStringLiteral("Alle categorieën"));
        QCOMPARE(Items(d->CB_Onderdeel), QStringList{QStringLiteral("Alle onderdelen")});
        QVERIFY(!d->CB_Onderdeel->isEnabled());
        QCOMPARE(d->GmPreview1->PaginaAantal(), beide);
        // An event without entries has no participant list.
        o.VoegCategorieToe(kMeisjesD, true);
        // The open dialog does not know the new category yet. Calling the show handler directly
        // loads the categories again; the list has to be chosen again after that.
        d->FormShow();
        KiesLijst(*d, QStringLiteral("Deelnemerslijst"));
        Kies(d->CB_Categorie, QString::fromUtf8(kMeisjesD));
        Kies(d->CB_Onderdeel, QStringLiteral("60m"));
        QCOMPARE(d->GmPreview1->PaginaAantal(), 0);
        QCOMPARE(d->lblPage->text(), QStringLiteral("Pagina: 0 van 0"));
        QCOMPARE(d->GmPreview1->LeegTekst(),
                 QStringLiteral("Er is niets af te drukken voor deze keuze."));
        QVERIFY(!d->SpeedButton7->isEnabled());
        // Another list waits for the category again.
        KiesLijst(*d, QStringLiteral("Aantal deelnemers"));
        QCOMPARE(d->CB_Categorie->currentIndex(), -1);
        QVERIFY(d->CB_Onderdeel->isHidden());
        QVERIFY(o.Getoond().empty());
    }

    void rondesWachtenAlleenWaarZeTellen_data() {
        QTest::addColumn<QString>("lijst");
        QTest::addColumn<bool>("rondeKeuze");
        QTest::newRow("results") << QStringLiteral("Uitslagen") << true;
        QTest::newRow("judges") << QStringLiteral("Jurylijst") << true;
        QTest::newRow("diplomas") << QStringLiteral("Diploma's") << true;
        QTest::newRow("participants") << QStringLiteral("Deelnemerslijst") << false;
    }

    void rondesWachtenAlleenWaarZeTellen() {
        QFETCH(QString, lijst);
        QFETCH(bool, rondeKeuze);
        Opstelling o;
        Meet(o);
        auto d = Dialoog(o);
        KiesLijst(*d, lijst);
        Kies(d->CB_Categorie, QString::fromUtf8(kJongensD));
        Kies(d->CB_Onderdeel, QStringLiteral("200m"));
        // isHidden() looks at the box's own state, where isVisible() would also depend on the
        // widgets around it.
        QCOMPARE(d->CB_SubOnderdeel->isHidden(), !rondeKeuze);
        QCOMPARE(d->HuidigOnderdeel, 1);
        if (!rondeKeuze) {
            QCOMPARE(d->GmPreview1->PaginaAantal(), 1);
            return;
        }
        // With a round to choose, the event alone builds nothing yet. The participant list,
        // handled above, does not ask for the round and has its page at once.
        QCOMPARE(d->GmPreview1->PaginaAantal(), 0);
        QCOMPARE(Items(d->CB_SubOnderdeel),
                 (QStringList{QStringLiteral("200m"), QStringLiteral("200m - finale")}));
        // The finale is chosen first, so the index really changes twice: to 0 for the first round
        // below the event, then to -1 for the event itself.
        Kies(d->CB_SubOnderdeel, QStringLiteral("200m - finale"));
        QCOMPARE(d->HuidigSubOnderdeel, 0);
        Kies(d->CB_SubOnderdeel, QStringLiteral("200m"));
        QCOMPARE(d->HuidigSubOnderdeel, -1);
    }

    void etiketBereikBlijftOplopen_data() {
        QTest::addColumn<bool>("vanGewijzigd");
        QTest::addColumn<int>("van");
        QTest::addColumn<int>("tot");
        QTest::addColumn<int>("vanDaarna");
        QTest::addColumn<int>("totDaarna");
        // The field changed last is the one that gives way. With "from" set to 20 and "to" at 10,
        // "from" becomes 9, one below "to". In the next row "to" is changed to 5 while "from" is
        // 8, so "to" becomes 9.
        QTest::newRow("from 20 past to 10") << true << 20 << 10 << 9 << 10;
        QTest::newRow("to 5 below from 8") << false << 8 << 5 << 8 << 9;
        // Equal values count as out of order too, so 10 and 10 become 9 and 10.
        QTest::newRow("from equal to to") << true << 10 << 10 << 9 << 10;
        QTest::newRow("increasing stays") << true << 3 << 10 << 3 << 10;
        // The exception: "to" is 1, and one below that would be 0. The expected "from" is 1, so
        // here the two end up equal.
        QTest::newRow("lowest to") << true << 4 << 1 << 1 << 1;
    }

    void etiketBereikBlijftOplopen() {
        QFETCH(bool, vanGewijzigd);
        QFETCH(int, van);
        QFETCH(int, tot);
        QFETCH(int, vanDaarna);
        QFETCH(int, totDaarna);
        Opstelling o;
        Meet(o);
        auto d = Dialoog(o);
        KiesLijst(*d, QStringLiteral("Etiketten"));
        QVERIFY(!d->P_PrintEtiket->isHidden());
        QCOMPARE(d->SP_Etiket1->value(), 1);
        QCOMPARE(d->SP_Etiket2->value(), 999);
        QCOMPARE(d->RG_EtikettenSorteren->ItemIndex(), 1);
        // The other field first, so that the field under test is the last
        // one changed.
        if (vanGewijzigd) {
            d->SP_Etiket2->setValue(tot);
            d->SP_Etiket1->setValue(van);
        } else {
            d->SP_Etiket1->setValue(van);
            d->SP_Etiket2->setValue(tot);
        }
        // The correction waits a second and a half after the last change, which leaves a user time
        // to finish typing: on the way to 20 the field first holds 2.
        QVERIFY(d->Timer1->isActive());
        QCOMPARE(d->Timer1->interval(), 1500);
        // Nothing changes before the timer fires.
        QCOMPARE(d->SP_Etiket1->value(), van);
        // The handler is called directly instead of waiting for the timer. It also has to stop the
        // timer itself, as the next line checks.
        d->Timer1Timer();
        QVERIFY(!d->Timer1->isActive());
        QCOMPARE(d->SP_Etiket1->value(), vanDaarna);
        QCOMPARE(d->SP_Etiket2->value(), totDaarna);
        // Putting the range right is no change of the user's.
        QVERIFY(!d->Timer1->isActive());
    }

    void etiketTonenKanPerKeuze() {
        Opstelling o;
        Meet(o);
        auto d = Dialoog(o);
        KiesLijst(*d, QStringLiteral("Etiketten"));
        QVERIFY(!d->EtiketTonenKan());
        TEtiket etiket;
        etiket.Naam = "Vel 3x8";
        etiket.AantalRijen = 8;
        etiket.AantalKolommen = 3;
        etiket.Breedte = 70;
        etiket.Hoogte = 37;
        // The format is put straight into the program, past the dialog that normally chooses it,
        // so this test depends on no file.
        o.p.HuidigEtiket = etiket;
        // A format alone is not enough: a category is chosen too.
        QVERIFY(!d->EtiketTonenKan());
        Kies(d->CB_Categorie, QString::fromUtf8(kJongensD));
        QVERIFY(d->EtiketTonenKan());
        // Labels are made for a whole category, so the event box holds one fixed item and cannot
        // be changed.
        QCOMPARE(Items(d->CB_Onderdeel), QStringList{QStringLiteral("Alle onderdelen")});
        QVERIFY(!d->CB_Onderdeel->isEnabled());
        QVERIFY(!d->RG_EtikettenSorteren->isHidden());
        QCOMPARE(d->Keuze().etiket->Naam.str(), std::string("Vel 3x8"));
        // The category is still chosen at this point, so it is the missing format alone that makes
        // labels impossible again and leaves the choice without one.
        o.p.HuidigEtiket.reset();
        QVERIFY(!d->EtiketTonenKan());
        QVERIFY(!d->Keuze().etiket);
    }

    void kiesEtiketToontHetFormaat() {
        Opstelling o;
        Meet(o);
        {
            // The block closes the file, which writes its buffer to disk, before the dialog gets
            // to read it.
            QFile f(o.venster->mappen().Etiket + QStringLiteral("vel.zet"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One value per line: the name, then 8 rows, 3 columns, a width of 70 and a height of
            // 37. The check on 3 columns further on would fail if rows and columns were swapped in
            // reading.
            f.write("Vel 3x8\n8\n3\n70\n37\n0\n0\n0\n0\n");
        }
        auto d = Dialoog(o);
        KiesLijst(*d, QStringLiteral("Etiketten"));
        QCOMPARE(d->L_Etiket->text(), QStringLiteral("Geen etiket formaat gekozen"));
        Kies(d->CB_Categorie, QString::fromUtf8(kJongensD));
        // The steps for the format dialog are handed over before the click that opens it, because
        // the test itself gets no turn while that dialog is open.
        BijDialoog<EtiketDialoog>([](EtiketDialoog* e) {
            e->ComboBox1->setCurrentIndex(e->ComboBox1->findText(QStringLiteral("vel.zet")));
            // Called by hand because setting the index gives no signal if "vel.zet" was already
            // the selected item; the chosen file is then handled in either case.
            e->ComboBox1Change();
            QTest::mouseClick(e->B_OK_Etiket, Qt::LeftButton);
        });
        QTest::mouseClick(d->B_KiesEtiketFormaat, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QVERIFY(o.p.HuidigEtiket.has_value());
        QCOMPARE(d->L_Etiket->text(), QStringLiteral("Vel 3x8"));
        QVERIFY(d->EtiketTonenKan());
        QCOMPARE(d->Keuze().etiket->AantalKolommen, 3);
        // The format stays chosen for the next use of the dialog.
        auto opnieuw = Dialoog(o);
        QCOMPARE(opnieuw->L_Etiket->text(), QStringLiteral("Vel 3x8"));
    }

    void diplomaFormaatEnMarges() {
        Opstelling o;
        Meet(o);
        // One margin is negative and the two differ, so a lost sign or a swap of horizontal and
        // vertical would be noticed in the choice below.
        o.p.Instellingen.PrintMargeHorizontaal = -7;
        o.p.Instellingen.PrintMargeVerticaal = 12;
        auto d = Dialoog(o);
        KiesLijst(*d, QStringLiteral("Diploma's"));
        QVERIFY(!d->P_Diploma->isHidden());
        QVERIFY(d->P_PrintEtiket->isHidden());
        QCOMPARE(
            d->RG_DiplomaFormaat->Items(),
            (QStringList{QStringLiteral("ORVA diploma 2005"), QStringLiteral("ORVA diploma 2006"),
                         QStringLiteral("ORVA diploma 2006 V2")}));
        QCOMPARE(d->RG_DiplomaFormaat->ItemIndex(), 0);
        // The button's index is also the number of the format in the choice: the third button has
        // to give 2.
        KlikKnop(d->RG_DiplomaFormaat->Knoppen[2]);
        const afdruk::AfdrukKeuze k = d->Keuze();
        QVERIFY(k.lijst == afdruk::Lijst::Diplomas);
        QCOMPARE(k.diplomaFormaat, 2);
        QCOMPARE(k.margeHorizontaal, -7);
        QCOMPARE(k.margeVerticaal, 12);
    }

    void paginasEnZoom() {
        Opstelling o;
        // Enough entries for three pages of the participant list.
        Meet(o, 130);
        auto d = Dialoog(o);
        KiesLijst(*d, QStringLiteral("Deelnemerslijst"));
        Kies(d->CB_Categorie, QString::fromUtf8(kJongensD));
        Kies(d->CB_Onderdeel, QStringLiteral("100m"));
        const int n = d->GmPreview1->PaginaAantal();
        QVERIFY2(n >= 3, qPrintable(QString::number(n)));
        const QString van = QStringLiteral(" van %1").arg(n);
        QCOMPARE(d->lblPage->text(), QStringLiteral("Pagina: 1") + van);
        // The steps build on each other, each starting from the page where the last one ended.
        // With three pages they go 2, 3, 3, 2, 1, 1: the third and the last press a button at the
        // end of the range and must stay where they are.
        const struct {
            QToolButton* knop;
            int pagina;
        } stappen[] = {{d->SpeedButton3, 2},     {d->SpeedButton4, n}, {d->SpeedButton3, n},
                       {d->SpeedButton2, n - 1}, {d->SpeedButton1, 1}, {d->SpeedButton2, 1}};
        for (const auto& s : stappen) {
            QTest::mouseClick(s.knop, Qt::LeftButton);
            QCOMPARE(d->GmPreview1->HuidigePagina(), s.pagina);
            QCOMPARE(d->lblPage->text(), QStringLiteral("Pagina: %1").arg(s.pagina) + van);
        }
        // The keys of the preview turn the pages too.
        d->GmPreview1->setFocus();
        QTest::keyClick(d->GmPreview1, Qt::Key_PageDown);
        QCOMPARE(d->GmPreview1->HuidigePagina(), 2);
        QTest::keyClick(d->GmPreview1, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(d->GmPreview1->HuidigePagina(), n);
        QTest::keyClick(d->GmPreview1, Qt::Key_PageUp);
        QCOMPARE(d->GmPreview1->HuidigePagina(), n - 1);
        // A thumbnail goes to its page.
        d->GmThumbnails1->itemClicked(d->GmThumbnails1->item(1));
        QCOMPARE(d->lblPage->text(), QStringLiteral("Pagina: 2") + van);
        VerwerkGebeurtenissen();
        QVERIFY(d->GmThumbnails1->GetekendeMiniaturen() >= 1);

        QCOMPARE(d->lblZoom->text(), QStringLiteral("70 %"));
        const int breed70 = d->GmPreview1->Beeld().width();
        QTest::mouseClick(d->SpeedButton5, Qt::LeftButton);
        QCOMPARE(d->lblZoom->text(), QStringLiteral("80 %"));
        QVERIFY(d->GmPreview1->Beeld().width() > breed70);
        QTest::mouseClick(d->SpeedButton6, Qt::LeftButton);
        QTest::mouseClick(d->SpeedButton6, Qt::LeftButton);
        QCOMPARE(d->lblZoom->text(), QStringLiteral("60 %"));
        // From 60 % five clicks reach 10 %; the other five must have no effect.
        for (int i = 0; i < 10; ++i) {
            QTest::mouseClick(d->SpeedButton6, Qt::LeftButton);
        }
        QCOMPARE(d->lblZoom->text(), QStringLiteral("10 %"));
        // From 10 % it takes 19 clicks to reach 200 %, so the last six test the upper limit.
        for (int i = 0; i < 25; ++i) {
            QTest::mouseClick(d->SpeedButton5, Qt::LeftButton);
        }
        QCOMPARE(d->lblZoom->text(), QStringLiteral("200 %"));
    }

    void miniaturenPasAlsZeInBeeldKomen() {
        Opstelling o;
        // There have to be more pages than the strip of thumbnails can show at once, otherwise the
        // first drawing would already cover them all and the check that some are left would fail.
        Meet(o, 700);
        auto d = Dialoog(o);
        KiesLijst(*d, QStringLiteral("Deelnemerslijst"));
        Kies(d->CB_Categorie, QString::fromUtf8(kJongensD));
        Kies(d->CB_Onderdeel, QStringLiteral("100m"));
        PaginaMiniaturen& m = *d->GmThumbnails1;
        const int n = d->GmPreview1->PaginaAantal();
        QCOMPARE(m.count(), n);
        QCOMPARE(m.item(n - 1)->text(), QStringLiteral("Pagina %1").arg(n));
        VerwerkGebeurtenissen();
        const int eerst = m.GetekendeMiniaturen();
        // At least one picture is drawn and at least one is not, although the strip already has an
        // item with its label for each page.
        QVERIFY2(eerst >= 1 && eerst < n, qPrintable(QStringLiteral("%1 of %2").arg(eerst).arg(n)));
        // The last page in view: the preview follows and its picture is drawn.
        QTest::mouseClick(d->SpeedButton4, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QVERIFY(m.GetekendeMiniaturen() > eerst);
        QCOMPARE(m.currentRow(), n - 1);
    }

    void pdfOpslaan() {
        Opstelling o;
        Meet(o);
        o.p.Wedstrijd->Naam = "Pupillenmeeting";
        auto d = Dialoog(o);
        // Points the dialog at the test's own folder, so that it does not start from a folder of
        // the user.
        d->PdfMap = o.ProgrammaMap();
        // Nothing to save before there are pages.
        QVERIFY(!d->B_OpslaanPdf->isEnabled());
        KiesLijst(*d, QStringLiteral("Deelnemerslijst"));
        Kies(d->CB_Categorie, QString::fromUtf8(kJongensD));
        Kies(d->CB_Onderdeel, QStringLiteral("100m"));
        QVERIFY(d->B_OpslaanPdf->isEnabled());
        // The name has no extension. The dialog has to add ".pdf" itself, and the file is read
        // back under that longer name.
        const QString zonder = o.ProgrammaMap() + QStringLiteral("lijst");
        o.kiezer.VolgendBestand(zonder);
        QTest::mouseClick(d->B_OpslaanPdf, Qt::LeftButton);
        QCOMPARE(o.kiezer.Gevraagd().back().StandaardExtensie, QStringLiteral("pdf"));
        QVERIFY(o.kiezer.Gevraagd().back().VraagOverschrijven);
        const QString tekst = PdfTekst(zonder + QStringLiteral(".pdf"));
        QVERIFY2(tekst.contains(QStringLiteral("Atleet1")), qPrintable(tekst));
        QVERIFY(o.Getoond().empty());
        // The same name again: the added extension makes the question ours.
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        o.kiezer.VolgendBestand(zonder);
        // The existing file is cut to 0 bytes as a marker. If the answer "no" were ignored, a new
        // PDF would be written and the size would no longer be 0.
        QFile::resize(zonder + QStringLiteral(".pdf"), 0);
        QTest::mouseClick(d->B_OpslaanPdf, Qt::LeftButton);
        QCOMPARE(QFileInfo(zonder + QStringLiteral(".pdf")).size(), 0);
        // A folder that does not exist.
        o.Wis();
        // The file dialog's answer names a folder that is not there, so writing has to fail.
        // Exactly one message is expected, and the record was cleared just before.
        o.kiezer.VolgendBestand(o.ProgrammaMap() + QStringLiteral("nergens/lijst.pdf"));
        QTest::mouseClick(d->B_OpslaanPdf, Qt::LeftButton);
        QCOMPARE(o.Getoond().size(), std::size_t{1});
        QVERIFY(QString::fromStdString(o.Getoond().front())
                    .startsWith(QStringLiteral("De PDF is niet opgeslagen: ")));
    }

    void printenVanPaginas_data() {
        QTest::addColumn<int>("bereik");
        QTest::addColumn<int>("van");
        QTest::addColumn<int>("tot");
        QTest::addColumn<int>("paginas");
        // The rows are for a list of three pages. The range 2 to 3 gives two pages, and -1 is no
        // print range of Qt but the marker for a cancelled printer dialog.
        QTest::newRow("all") << int(QPrinter::AllPages) << 0 << 0 << 3;
        QTest::newRow("current page") << int(QPrinter::Selection) << 0 << 0 << 1;
        QTest::newRow("range") << int(QPrinter::PageRange) << 2 << 3 << 2;
        QTest::newRow("cancelled") << -1 << 0 << 0 << 0;
    }

    void printenVanPaginas() {
        QFETCH(int, bereik);
        QFETCH(int, van);
        QFETCH(int, tot);
        QFETCH(int, paginas);
        Opstelling o;
        Meet(o, 130);
        auto d = Dialoog(o);
        KiesLijst(*d, QStringLiteral("Deelnemerslijst"));
        Kies(d->CB_Categorie, QString::fromUtf8(kJongensD));
        Kies(d->CB_Onderdeel, QStringLiteral("100m"));
        QCOMPARE(d->GmPreview1->PaginaAantal(), 3);
        // The preview is moved off page 1, so that printing the current page can be told from
        // printing the first one.
        d->GmPreview1->GaNaarPagina(2);
        const QString pad = o.ProgrammaMap() + QStringLiteral("printer.pdf");
        int gevraagdAantal = 0;
        int gevraagdHuidige = 0;
        std::pair<int, int> voorstel;
        // Takes the place of the printer dialog. It notes what it was offered before changing
        // anything, and returns false for a cancelled dialog, after which no file may appear. It
        // holds references to local variables, so these have to live until the click below is
        // handled.
        d->KiesPrinter = [&](QPrinter& printer, int huidige, int aantal) -> bool {
            gevraagdAantal = aantal;
            gevraagdHuidige = huidige;
            voorstel = {printer.fromPage(), printer.toPage()};
            if (bereik < 0) {
                return false;
            }
            // Printing goes to a PDF file, which needs no printer and lets the pages be counted
            // afterwards.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pad);
            printer.setPrintRange(static_cast<QPrinter::PrintRange>(bereik));
            if (van > 0) {
                printer.setFromTo(van, tot);
            }
            return true;
        };
        QTest::mouseClick(d->SpeedButton7, Qt::LeftButton);
        QCOMPARE(gevraagdAantal, 3);
        QCOMPARE(gevraagdHuidige, 2);
        QCOMPARE(voorstel, std::make_pair(1, 3));
        if (paginas == 0) {
            QVERIFY(!QFile::exists(pad));
            return;
        }
        const QString tekst = PdfTekst(pad);
        QCOMPARE(PdfPaginas(tekst), paginas);
        // The current page is page 2: not the first entries.
        QCOMPARE(tekst.contains(QRegularExpression(QStringLiteral("\\bAtleet1\\b"))),
                 bereik == int(QPrinter::AllPages));
    }

    void langeOpbouwLaatBladerenToe() {
        Opstelling o;
        Meet(o, 130);
        auto d = Dialoog(o);
        // With no waiting time the progress bar appears at once, so the test does not depend on
        // how long the building takes.
        d->VoortgangNaMs = 0;
        KiesLijst(*d, QStringLiteral("Deelnemerslijst"));
        Kies(d->CB_Categorie, QString::fromUtf8(kJongensD));
        bool tijdensOpbouw = false;
        bool voortgangGetoond = false;
        bool keuzesUit = false;
        // This runs when the dialog handles events during the build that the last choice below
        // starts. It just notes what it sees, and the checks follow afterwards. Should it run
        // after the build instead, Bouwt() is false and the first check fails.
        QTimer::singleShot(0, d.get(), [&] {
            tijdensOpbouw = d->Bouwt();
            voortgangGetoond = d->PB_Voortgang->isVisible();
            keuzesUit = !d->CB_Categorie->isEnabled();
            // Closing waits until the pages are made.
            d->close();
        });
        Kies(d->CB_Onderdeel, QStringLiteral("Alle onderdelen"));
        QVERIFY(tijdensOpbouw);
        QVERIFY(voortgangGetoond);
        QVERIFY(keuzesUit);
        // Closing was asked for halfway. By now the build has ended, the dialog has closed after
        // all, and the progress bar and the category box are back in their resting state.
        QVERIFY(!d->Bouwt());
        QVERIFY(!d->isVisible());
        QVERIFY(d->PB_Voortgang->isHidden());
        QVERIFY(d->CB_Categorie->isEnabled());
    }

    void selectieEnWerklijstBlijven() {
        Opstelling o;
        TCategorie& c = Meet(o);
        // The selection and the work list are given values as if a page were using them. No
        // participant has number 77, so a list rebuilt by the dialog cannot contain it by chance.
        o.p.HuidigeCategorie = 0;
        o.p.HuidigOnderdeel = 1;
        o.p.HuidigSubOnderdeel = 0;
        o.p.Uitslagen.resize(1);
        o.p.Uitslagen.front().Startnummer = 77;
        auto d = Dialoog(o);
        KiesLijst(*d, QStringLiteral("Deelnemerslijst"));
        // The widest choice is taken, since building it goes through the whole meet and would
        // disturb the selection most easily.
        Kies(d->CB_Categorie, QStringLiteral("Alle categorieën"));
        QVERIFY(d->GmPreview1->PaginaAantal() >= 1);
        QCOMPARE(o.p.HuidigeCategorie, 0);
        QCOMPARE(o.p.HuidigOnderdeel, 1);
        QCOMPARE(o.p.HuidigSubOnderdeel, 0);
        QCOMPARE(o.p.Uitslagen.size(), std::size_t{1});
        QCOMPARE(o.p.Uitslagen.front().Startnummer, 77);
        QCOMPARE(c.Onderdelen.size(), std::size_t{2});
        // Closing clears the preview and the choices.
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->GmPreview1->PaginaAantal(), 0);
        QCOMPARE(d->CB_Categorie->count(), 0);
    }

    void openenUitHetBestandsmenu() {
        Opstelling o;
        Meet(o);
        // The checks on the dialog stand in a callback. If the menu opened no dialog they would be
        // skipped without a word; this flag turns that into a failure.
        bool gezien = false;
        BijDialoog<PrintDialoog>([&](PrintDialoog* d) {
            gezien = true;
            QVERIFY(!d->VanuitOnderdeel);
            QCOMPARE(d->RG_AfdrukLijsten->ItemIndex(), -1);
            QCOMPARE(d->CB_Categorie->count(), 2);
            QCOMPARE(d->GmPreview1->PaginaAantal(), 0);
            QVERIFY(d->width() >= 1000);
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        });
        o.KlikHoofdMenu(QStringLiteral("Afdrukken"));
        QVERIFY(gezien);
        // The dialog must be gone from the main window after closing and not just hidden, or one
        // would be left behind each time it is opened.
        QVERIFY(o.venster->findChildren<PrintDialoog*>().isEmpty());
    }

    void openenVanafDeUitslagenpagina() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& e = Onderdeel(c, "100m");
        ZetFinaleAan(e);
        e.TypeSeries = 3;
        // The rounds have to be made before anyone is entered in them: the first one,
        // Onderdelen[0], is the "100m - 1/2 finale" chosen further on.
        MaakRondes(e);
        SchrijfIn(c, e, 3);
        // Two entries in the round against three in the event itself, so the size of the work list
        // at the end tells which of them the page is showing.
        SchrijfIn(c, *e.Onderdelen[0], 2);
        BouwChronoloog(o.p);
        o.KlikStap(QStringLiteral("Prestaties"));
        UitslagenPagina& pg = *o.venster->TS_Uitslagen;
        Kies(pg.CB_CategorieenUitslagen, QString::fromUtf8(kJongensD));
        Kies(pg.CB_OnderdelenUitslagen, QStringLiteral("100m"));
        Kies(pg.CB_OnderdelenMeerkampuitslagen, QStringLiteral("100m - 1/2 finale"));
        QCOMPARE(o.p.HuidigSubOnderdeel, 0);
        bool gezien = false;
        BijDialoog<PrintDialoog>([&](PrintDialoog* d) {
            gezien = true;
            QVERIFY(d->VanuitOnderdeel);
            // The dialog opens on "Uitslagen", with the category, event and round of the page
            // filled in, where opening from the file menu leaves these choices empty.
            QCOMPARE(d->RG_AfdrukLijsten->ItemIndex(), 1);
            QCOMPARE(d->CB_Categorie->currentText(), QString::fromUtf8(kJongensD));
            QCOMPARE(d->CB_Onderdeel->currentText(), QStringLiteral("100m"));
            QVERIFY(!d->CB_SubOnderdeel->isHidden());
            QCOMPARE(d->CB_SubOnderdeel->currentText(), QStringLiteral("100m - 1/2 finale"));
            QCOMPARE(d->HuidigeCategorie, 0);
            QCOMPARE(d->HuidigOnderdeel, 0);
            QCOMPARE(d->HuidigSubOnderdeel, 0);
            d->close();
        });
        // The step is found by the start of its text, so the rest of the name does not matter
        // here; exactly one step may match.
        const QStringList afdrukken =
            o.StapItems().filter(QRegularExpression(QStringLiteral("^Afdrukken ")));
        QCOMPARE(afdrukken.size(), 1);
        o.KlikStap(afdrukken.front());
        QVERIFY(gezien);
        // The page goes on with its own round.
        QCOMPARE(o.p.HuidigSubOnderdeel, 0);
        // Two results means that the page still has the list of its round. Three would point to
        // the event, whose results the dialog could have left behind.
        QCOMPARE(o.p.Uitslagen.size(), std::size_t{2});
    }
};

QTEST_MAIN(PrintTest)
#include "test_ui_print.moc"

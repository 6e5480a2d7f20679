// The photo-finish in the window: the start lists from the heats page into
// a folder chosen once, and results read into the results page's rows, by
// command and from the watched folder, stored only with F10.
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "io/fotofinish.h"
#include "io/instellingenbestand.h"
#include "model/chronoloog.h"
#include "model/programma.h"
#include "ui/dialogen/instellingendialoog.h"
#include "ui/gedeeld/fotofinishmap.h"
#include "ui/paginas/serieindelingpagina.h"
#include "ui/paginas/uitslagenpagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Ownership of the event passes to the category. The local pointer is empty after the move, so the
// reference has to be taken from the back of the category's list.
TOnderdeel& Loop(TCategorie& c, const char* naam) {
    auto e = std::make_unique<TOnderdeel>(naam);
    e->TypeOnderdeel = Type::Sprint;
    e->Prestatiegrootheid = 2;
    c.VoegOnderdeelToe(std::move(e));
    return *c.Onderdelen.back();
}

// Start numbers 1..4 in the 100m (heats 1 and 2) and 1 and 2 in the 200m,
// which therefore share athletes with the 100m.
struct Wedstrijd {
    // Both pointers only borrow: the events belong to the category inside the Opstelling, so a
    // Wedstrijd must not be used after its Opstelling is gone.
    TOnderdeel* honderd = nullptr;
    TOnderdeel* tweehonderd = nullptr;
};

// Fills the meet in the order the steps depend on: athletes first, then events and entries, then
// the photo-finish numbers, and the chronology last. The returned pointers let a test reach both
// events without searching for them.
Wedstrijd Bouw(Opstelling& o) {
    TCategorie& c = o.VoegCategorieToe(kJongensD, false);
    TPloeg& ploeg = *c.Ploegen.front();
    for (std::int32_t n = 1; n <= 4; ++n) {
        auto d = std::make_unique<TDeelnemer>(n);
        d->Achternaam = "Atleet" + std::to_string(n);
        d->Voornaam = "Jan";
        d->Vereniging = "AV Snel";
        d->Categorie = c.Naam;
        ploeg.VoegDeelnemerToe(std::move(d));
    }
    Wedstrijd w;
    w.honderd = &Loop(c, "100m");
    w.tweehonderd = &Loop(c, "200m");
    for (std::int32_t n = 1; n <= 4; ++n) {
        TPrestatie& pr = w.honderd->SchrijfIn(n, 0);
        // Two athletes per heat: n = 1 and 2 give heat 1, n = 3 and 4 give heat 2. The lane starts
        // again in each heat, so athlete 3 gets (3 - 1) % 2 + 1 = lane 1 and athlete 4 gets lane
        // 2.
        pr.Serie = static_cast<std::uint8_t>(n <= 2 ? 1 : 2);
        pr.Baan = (n - 1) % 2 + 1;
    }
    for (std::int32_t n = 1; n <= 2; ++n) {
        TPrestatie& pr = w.tweehonderd->SchrijfIn(n, 0);
        pr.Serie = 1;
        pr.Baan = n;
    }
    // The numbers must exist before a test calls Lif, which puts the event's number at the head of
    // the result file it makes.
    KenFotofinishNummersToe(*o.p.Wedstrijd);
    BouwChronoloog(o.p);
    return w;
}

// Writes a whole file, replacing what was there. The file closes when f goes out of scope, so the
// contents are on disk when the call returns. A failed QVERIFY here marks the test as failed but
// only leaves this helper; the calling test runs on.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhoud), inhoud.size());
}

// A .lif of heat `serie` of the event, its athlete lines as given.
QByteArray Lif(const TOnderdeel& e, int serie, const QByteArray& regels) {
    // The heading holds number, round, heat, name and wind. The round is fixed at 1 and the wind
    // at +1.2, so heat 2 of the 100m with number N becomes "N,1,2,100m,+1.2". That wind is what
    // comes back in the expected rows.
    return QByteArray::number(FotofinishNummer(e)) + ",1," + QByteArray::number(serie) + "," +
           QByteArray::fromStdString(e.Naam.str()) + ",+1.2\r\n" + regels;
}

// A file that is missing or cannot be opened gives the same empty array as an empty file, so the
// tests can use isEmpty for "nothing was written".
QByteArray LeesBestand(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

UitslagenPagina& Pg(Opstelling& o) { return *o.venster->TS_Uitslagen; }

// Goes to the results page and picks the category before the event. The events are handled after
// each choice, so whatever the first one sets off is finished before the second box is searched. A
// text that is not in its box fails the test instead of selecting nothing.
void OpenUitslagen(Opstelling& o, const char* onderdeel) {
    o.KlikStap(QStringLiteral("Prestaties"));
    QCOMPARE(o.venster->PageControl1->currentWidget(), static_cast<QWidget*>(&Pg(o)));
    for (auto [cb, tekst] : {std::pair{Pg(o).CB_CategorieenUitslagen, kJongensD},
                             std::pair{Pg(o).CB_OnderdelenUitslagen, onderdeel}}) {
        const int i = cb->findText(QString::fromUtf8(tekst));
        QVERIFY(i >= 0);
        cb->setCurrentIndex(i);
        VerwerkGebeurtenissen();
    }
}

// Start number, performance, wind and place of every row shown.
QStringList Rijen(Opstelling& o) {
    // Reads the widgets, not the meet, so it shows what the user sees, stored or not. The first
    // row without a start number ends the list. Trimming drops the blanks of empty last fields: a
    // row without a result is just "1", and one without wind or place is "4 DNS".
    QStringList r;
    for (const UitslagenPagina::Rij& rij : Pg(o).Rijen) {
        if (rij.Startnr->text().isEmpty()) {
            break;
        }
        r << QStringLiteral("%1 %2 %3 %4")
                 .arg(rij.Startnr->text(), rij.Prestatie->text(), rij.Wind->text(),
                      rij.Plaats->text())
                 .trimmed();
    }
    return r;
}

QString HintBalk(Opstelling& o) { return o.venster->M_Help->toPlainText(); }

// Reads the meet itself, so comparing it with Rijen tells a stored result from one that is only on
// the page. The athlete must be entered in the event, since the position found is used without a
// check.
std::string Opgeslagen(const TOnderdeel& e, std::int32_t startnummer) {
    return e.Prestatie(e.ZoekPrestatie(startnummer))->Prestatie.str();
}

// Typing as the user does: the field has the focus, keys arrive one by one.
void TypIn(QLineEdit* veld, const QString& tekst) {
    // A widget only gets the real keyboard focus while its window is active, so the window is
    // activated and waited for before setFocus. Tests that look at the focus widget depend on
    // this.
    veld->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(veld->window()));
    veld->setFocus();
    QTest::keyClicks(veld, tekst);
}

// The heats page showing the 100m.
SerieIndelingPagina& OpenSeries(Opstelling& o) {
    o.KlikStap(QStringLiteral("Serie-indelingen"));
    SerieIndelingPagina& s = *o.venster->TS_SerieIndeling;
    for (auto [cb, tekst] : {std::pair{s.CB_CategorieenSerie, QString::fromUtf8(kJongensD)},
                             std::pair{s.CB_OnderdelenSerie, QStringLiteral("100m")}}) {
        const int i = cb->findText(tekst);
        cb->setCurrentIndex(i);
        // In Qt, setCurrentIndex does not emit activated, which is reserved for a choice by the
        // user. It is emitted by hand here so that the page reacts as it would to a real choice.
        emit cb->activated(i);
    }
    return s;
}

} // namespace

class FotofinishTest : public QObject {
    Q_OBJECT
  private slots:
    // The folder is asked for the first time only, and kept in the
    // settings file.
    void exportVraagtDeMapEenKeer() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        QTemporaryDir finish;
        o.KlikStap(QStringLiteral("Serie-indelingen"));
        SerieIndelingPagina& pg = *o.venster->TS_SerieIndeling;
        // The answer is queued before the click, because the folder dialog is asked for and
        // answered while the click is being handled.
        o.kiezer.VolgendBestand(finish.path());
        pg.B_ExportFotofinish->click();
        QCOMPARE(o.kiezer.Gevraagd().size(), std::size_t{1});
        QVERIFY(o.kiezer.Gevraagd().front().Doel == BestandsDialoog::Soort::Map);
        TInstellingen bewaard;
        // The settings are read back from disk into a fresh object, so this proves that the folder
        // was saved and not merely kept in memory.
        LeesInstellingen(bewaard, Pad(o.venster->mappen().Instellingen));
        // Comparing as QDir instead of as text keeps differences in how the path is written from
        // failing the test.
        QCOMPARE(QDir(QString::fromStdString(bewaard.FotofinishMap)), QDir(finish.path()));
        const QByteArray evt = LeesBestand(finish.filePath(kLynxEvt));
        // A heading is number, round, heat and name. Bouw fills heats 1 and 2, so both headings
        // must be there under the same event number.
        QVERIFY(evt.contains(QByteArray::number(FotofinishNummer(*w.honderd)) +
                             ",1,1,Jongens junioren D 100m"));
        QVERIFY(evt.contains(QByteArray::number(FotofinishNummer(*w.honderd)) +
                             ",1,2,Jongens junioren D 100m"));
        // Athlete 3 runs in lane 1, hence "3,1". The comma in front closes an empty first field,
        // the one that holds the place or DNS in a result file.
        QVERIFY(evt.contains(",3,1,Atleet3,Jan,AV Snel"));
        QVERIFY(LeesBestand(finish.filePath(kLynxPpl)).contains("4,Atleet4,Jan,AV Snel"));
        QVERIFY(!LeesBestand(finish.filePath(kLynxSch)).isEmpty());
        QVERIFY(HintBalk(o).contains(QStringLiteral("Fotofinish")));

        // With the first file removed, its presence after the second click can only come from a
        // second export. The number of folder questions must still be 1 by then.
        QFile::remove(finish.filePath(kLynxEvt));
        pg.B_ExportFotofinish->click();
        QCOMPARE(o.kiezer.Gevraagd().size(), std::size_t{1});
        QCOMPARE(o.kiezer.OnverwachteDialogen(), 0);
        QVERIFY(QFile::exists(finish.filePath(kLynxEvt)));
        QVERIFY(o.Getoond().empty());
    }

    void exportAfgebrokenSchrijftNiets() {
        Opstelling o;
        Bouw(o);
        o.KlikStap(QStringLiteral("Serie-indelingen"));
        // An empty optional stands for a dialog that the user cancels. The folder setting must
        // then stay empty, so that the next export asks again, and no message follows.
        o.kiezer.VolgendBestand(std::nullopt);
        o.venster->TS_SerieIndeling->B_ExportFotofinish->click();
        QVERIFY(o.p.Instellingen.FotofinishMap.empty());
        QVERIFY(o.Getoond().empty());
    }

    void exportNaarOnbeschrijfbareMapMeldtDeOorzaak() {
        Opstelling o;
        Bouw(o);
        QTemporaryDir finish;
        // A file where the folder should be: nothing can be written in it.
        const QString geenMap = finish.filePath(QStringLiteral("bezet"));
        Schrijf(geenMap, "x");
        // Setting the folder directly skips the question, so the export goes straight to writing
        // and meets the obstacle there.
        o.p.Instellingen.FotofinishMap = geenMap.toStdString();
        o.KlikStap(QStringLiteral("Serie-indelingen"));
        o.venster->TS_SerieIndeling->B_ExportFotofinish->click();
        QCOMPARE(o.Getoond().size(), std::size_t{1});
        // The message has to name the path, so the user can tell which setting is wrong. The file
        // that is in the way must keep its contents.
        QVERIFY(QString::fromStdString(o.Getoond().front()).contains(geenMap));
        QCOMPARE(LeesBestand(geenMap), QByteArray("x"));
    }

    // All heats of the shown event are read; the meet keeps its results
    // until F10.
    void inlezenVultDeRijenTotF10() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        QTemporaryDir finish;
        o.p.Instellingen.FotofinishMap = finish.path().toStdString();
        // The file lists athletes in order of finish, 2 before 1, while the rows keep their own
        // order. A line must therefore be matched by start number and not by its position.
        Schrijf(finish.filePath(QStringLiteral("s1.lif")),
                Lif(*w.honderd, 1,
                    "1,2,2,Atleet2,Jan,AV Snel,11.23\r\n2,1,1,Atleet1,Jan,AV "
                    "Snel,11.45\r\n"));
        Schrijf(finish.filePath(QStringLiteral("s2.lif")),
                Lif(*w.honderd, 2,
                    "1,3,1,Atleet3,Jan,AV Snel,12.07\r\nDNS,4,2,Atleet4,Jan,AV "
                    "Snel,\r\n"));
        // The 200m of the same athletes stays out of the 100m.
        Schrijf(finish.filePath(QStringLiteral("t1.lif")),
                Lif(*w.tweehonderd, 1, "1,1,1,Atleet1,Jan,AV Snel,23.10\r\n"));
        OpenUitslagen(o, "100m");
        QVERIFY(Pg(o).B_FotofinishInlezen->isEnabled());
        Pg(o).B_FotofinishInlezen->click();
        // Places count per heat: 11.45 is second behind 11.23 in heat 1, while 12.07 is first in
        // heat 2 although it is slower than both. The DNS row gets neither wind nor place.
        QCOMPARE(Rijen(o),
                 (QStringList{"1 11.45 +1.2 2", "2 11.23 +1.2 1", "3 12.07 +1.2 1", "4 DNS"}));
        QVERIFY(HintBalk(o).contains(QStringLiteral("series 1, 2 ingelezen")));
        QVERIFY(o.Getoond().empty());
        // The page is marked as changed while the meet still holds an empty result, so reading a
        // file counts as typing and not as storing.
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{4});
        QCOMPARE(Opgeslagen(*w.honderd, 2), std::string());

        Pg(o).L_OpslaanPrestaties->click();
        QCOMPARE(Opgeslagen(*w.honderd, 2), std::string("11.23"));
        QCOMPARE(Opgeslagen(*w.honderd, 4), std::string("DNS"));
        // Athlete 1 also runs the 200m and has a result file for it in the same folder. Storing
        // the 100m must leave that other event empty.
        QCOMPARE(Opgeslagen(*w.tweehonderd, 1), std::string());
    }

    // Merged events run as one race under the first one's number; the
    // second one's page shows and fills the rows of both.
    void samengevoegdOnderdeel() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        TCategorie& m = o.VoegCategorieToe(kMeisjesD, false);
        auto d = std::make_unique<TDeelnemer>(40);
        d->Achternaam = "Bos";
        d->Voornaam = "Eva";
        d->Categorie = m.Naam;
        m.Ploegen.front()->VoegDeelnemerToe(std::move(d));
        TOnderdeel& sprint = Loop(m, "100m");
        TPrestatie& pr = sprint.SchrijfIn(40, 0);
        pr.Serie = 1;
        pr.Baan = 3;
        // Both events, the first one included, point at category 0, event 0, which is the boys'
        // 100m. That makes it the one under whose number the joint race runs.
        for (TOnderdeel* e : {w.honderd, &sprint}) {
            e->SamenvoegenCategorie = 0;
            e->SamenvoegenOnderdeel = 0;
            e->SamenvoegenSubOnderdeel = -1;
        }
        // Bouw gave out numbers before the merge existed, so numbers and chronology are made
        // again. This has to come before Lif, which reads the number of the boys' event.
        KenFotofinishNummersToe(*o.p.Wedstrijd);
        BouwChronoloog(o.p);
        QTemporaryDir finish;
        o.p.Instellingen.FotofinishMap = finish.path().toStdString();
        Schrijf(finish.filePath(QStringLiteral("s1.lif")),
                Lif(*w.honderd, 1, "1,40,3,Bos,Eva,,12.51\r\n2,1,1,Atleet1,Jan,AV Snel,12.60\r\n"));
        o.KlikStap(QStringLiteral("Prestaties"));
        for (auto [cb, tekst] : {std::pair{Pg(o).CB_CategorieenUitslagen, kMeisjesD},
                                 std::pair{Pg(o).CB_OnderdelenUitslagen, "100m"}}) {
            cb->setCurrentIndex(cb->findText(QString::fromUtf8(tekst)));
            VerwerkGebeurtenissen();
        }
        Pg(o).B_FotofinishInlezen->click();
        // The places run across both categories: 12.51 from the girls' event is first and 12.60
        // from the boys' event second. The order of the rows is not tested here, hence contains.
        QVERIFY(Rijen(o).contains(QStringLiteral("40 12.51 +1.2 1")));
        QVERIFY(Rijen(o).contains(QStringLiteral("1 12.60 +1.2 2")));
        QVERIFY(o.Getoond().empty());
        Pg(o).L_OpslaanPrestaties->click();
        // One race on the page is split again when it is stored: each result goes to the event in
        // which the athlete is entered.
        QCOMPARE(Opgeslagen(sprint, 40), std::string("12.51"));
        QCOMPARE(Opgeslagen(*w.honderd, 1), std::string("12.60"));
    }

    // The timing system sees running events only.
    void nietVoorEenTechnischNummer() {
        Opstelling o;
        Bouw(o);
        TCategorie& c = *o.p.Wedstrijd->Categorieen.front();
        auto kogel = std::make_unique<TOnderdeel>("Kogelstoten");
        kogel->TypeOnderdeel = Type::Werpen;
        kogel->Prestatiegrootheid = 11;
        c.VoegOnderdeelToe(std::move(kogel));
        c.Onderdelen.back()->SchrijfIn(1, 0);
        BouwChronoloog(o.p);
        OpenUitslagen(o, "Kogelstoten");
        // The results panel is checked first, so the disabled button is known to come from the
        // kind of event and not from a page with nothing to show.
        QVERIFY(!Pg(o).P_AlleUitslagen->isHidden());
        QVERIFY(!Pg(o).B_FotofinishInlezen->isEnabled());
        // Going back to the first event must enable the button again, which shows that its state
        // follows the choice in the box.
        Pg(o).CB_OnderdelenUitslagen->setCurrentIndex(0);
        VerwerkGebeurtenissen();
        QVERIFY(Pg(o).B_FotofinishInlezen->isEnabled());
    }

    // A meet whose start lists were written by the command line, which
    // keeps no numbers, finds its events by the numbers it would give.
    void wedstrijdZonderBewaardeNummers() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        QTemporaryDir finish;
        o.p.Instellingen.FotofinishMap = finish.path().toStdString();
        Schrijf(finish.filePath(QStringLiteral("s1.lif")),
                Lif(*w.honderd, 1, "1,1,1,Atleet1,Jan,AV Snel,11.40\r\n"));
        // The result file is written first, while the numbers still exist, and only then are the
        // stored numbers cleared. The other way round, Lif could not put the right number in the
        // heading.
        o.p.Wedstrijd->ReserveTekst = "";
        for (TOnderdeel* e : {w.honderd, w.tweehonderd}) {
            e->Reserve1 = "";
        }
        OpenUitslagen(o, "100m");
        Pg(o).B_FotofinishInlezen->click();
        QCOMPARE(Rijen(o).front(), QStringLiteral("1 11.40 +1.2 1"));
        // Reading has given the event a number again. That is a change to the meet itself, apart
        // from the rows on the page, and so the meet is marked as changed.
        QVERIFY(FotofinishNummer(*w.honderd) > 0);
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
    }

    void inlezenZonderMapVraagtErOm() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        QTemporaryDir finish;
        Schrijf(finish.filePath(QStringLiteral("s1.lif")),
                Lif(*w.honderd, 1, "1,1,1,Atleet1,Jan,AV Snel,11.40\r\n"));
        OpenUitslagen(o, "100m");
        // The page is already open when the folder becomes known. One click must ask for it, read
        // the file and start the watcher, without the page being opened again.
        o.kiezer.VolgendBestand(finish.path());
        Pg(o).B_FotofinishInlezen->click();
        QCOMPARE(o.kiezer.Gevraagd().size(), std::size_t{1});
        QCOMPARE(Rijen(o).front(), QStringLiteral("1 11.40 +1.2 1"));
        QVERIFY(Pg(o).FotofinishWachter()->Actief());
    }

    void onplaatsbareRegelGeeftMelding() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        QTemporaryDir finish;
        o.p.Instellingen.FotofinishMap = finish.path().toStdString();
        // Number 99 is not in the meet. The good line above it must still fill its row, and one
        // message must name the file and the number that had no place.
        Schrijf(finish.filePath(QStringLiteral("s1.lif")),
                Lif(*w.honderd, 1,
                    "1,1,1,Atleet1,Jan,AV Snel,11.40\r\n2,99,2,Vreemd,Piet,AV "
                    "Elders,11.50\r\n"));
        OpenUitslagen(o, "100m");
        Pg(o).B_FotofinishInlezen->click();
        QCOMPARE(Rijen(o).front(), QStringLiteral("1 11.40 +1.2 1"));
        QCOMPARE(o.Getoond().size(), std::size_t{1});
        const QString melding = QString::fromStdString(o.Getoond().front());
        QVERIFY2(melding.startsWith(
                     QStringLiteral("Niet alle regels van s1.lif konden worden ingelezen:\n")),
                 qPrintable(melding));
        QVERIFY2(melding.contains(QStringLiteral("99")), qPrintable(melding));
    }

    void geenUitslagVanDitOnderdeel() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        QTemporaryDir finish;
        o.p.Instellingen.FotofinishMap = finish.path().toStdString();
        Schrijf(finish.filePath(QStringLiteral("t1.lif")),
                Lif(*w.tweehonderd, 1, "1,1,1,Atleet1,Jan,AV Snel,23.10\r\n"));
        OpenUitslagen(o, "100m");
        Pg(o).B_FotofinishInlezen->click();
        QCOMPARE(o.Getoond(), (std::vector<std::string>{
                                  "In de map " + finish.path().toStdString() +
                                  " is geen fotofinishuitslag van dit onderdeel gevonden."}));
        // A bare "1" means the row was left without a result, although athlete 1 does have a time
        // in the 200m file. With nothing filled in, the page must not be marked as changed either.
        QCOMPARE(Rijen(o).front(), QStringLiteral("1"));
        QCOMPARE(o.p.PaginaWijziging, std::uint8_t{0});
    }

    // While the page is shown a result file arriving in the folder fills
    // its rows; one of another event does not; one still being written is
    // read once it is whole; leaving the page stops the watching.
    void bewaakteMapVultDeRijen() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        QTemporaryDir finish;
        o.p.Instellingen.FotofinishMap = finish.path().toStdString();
        OpenUitslagen(o, "100m");
        LifWachter& wachter = *Pg(o).FotofinishWachter();
        QVERIFY(wachter.Actief());
        // A low value makes the watcher react quickly, well within the 5000 ms that the checks
        // below allow.
        wachter.Wachttijd = 20;

        // The 200m file is written first, so by the time the heat 2 result shows, a wrongly
        // accepted 200m time would have had its chance to appear in row 1.
        Schrijf(finish.filePath(QStringLiteral("t1.lif")),
                Lif(*w.tweehonderd, 1, "1,1,1,Atleet1,Jan,AV Snel,23.10\r\n"));
        Schrijf(finish.filePath(QStringLiteral("s2.lif")),
                Lif(*w.honderd, 2, "1,4,2,Atleet4,Jan,AV Snel,11.90\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(Rijen(o), (QStringList{"1", "2", "3", "4 11.90 +1.2 1"}), 5000);
        QVERIFY(HintBalk(o).contains(QStringLiteral("Fotofinish: serie 2 ingelezen")));
        QCOMPARE(Opgeslagen(*w.honderd, 4), std::string());

        // Half a first line: not yet readable, and no harm done.
        const QString s1 = finish.filePath(QStringLiteral("s1.lif"));
        Schrijf(s1, QByteArray::number(FotofinishNummer(*w.honderd)) + ",1");
        QTest::qWait(200);
        QCOMPARE(Rijen(o).front(), QStringLiteral("1"));
        QVERIFY(o.Getoond().empty());
        Schrijf(s1, Lif(*w.honderd, 1, "1,1,1,Atleet1,Jan,AV Snel,11.50\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(Rijen(o).front(), QStringLiteral("1 11.50 +1.2 1"), 5000);
        QVERIFY(HintBalk(o).contains(QStringLiteral("Fotofinish: serie 1 ingelezen")));

        // A corrected result replaces the first one, even with the same
        // size and, as on a share that keeps whole seconds, the same time.
        const QDateTime tijd = QFileInfo(s1).lastModified();
        Schrijf(s1, Lif(*w.honderd, 1, "1,1,1,Atleet1,Jan,AV Snel,11.48\r\n"));
        {
            QFile f(s1);
            // ReadWrite opens the file without emptying it, so only the time changes and the
            // corrected result stays in place.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(tijd, QFileDevice::FileModificationTime));
        }
        QTRY_COMPARE_WITH_TIMEOUT(Rijen(o).front(), QStringLiteral("1 11.48 +1.2 1"), 5000);
        QVERIFY(o.Getoond().empty());

        // A time mended by hand stays when another heat's file changes:
        // each file is read once per change of its own.
        o.Typ(Pg(o).Rijen[0].Prestatie, QStringLiteral("11.47"));
        Schrijf(finish.filePath(QStringLiteral("s2.lif")),
                Lif(*w.honderd, 2, "1,4,2,Atleet4,Jan,AV Snel,11.95\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(Rijen(o).back(), QStringLiteral("4 11.95 +1.2 1"), 5000);
        QCOMPARE(Rijen(o).front(), QStringLiteral("1 11.47 +1.2 1"));
        QVERIFY(o.Getoond().empty());

        // Leaving asks about the rows filled but not stored, as after typing.
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        o.KlikStap(QStringLiteral("Wedstrijd"));
        QCOMPARE(o.Getoond(),
                 (std::vector<std::string>{"De gegevens zijn gewijzigd, wilt u deze opslaan?"}));
        QVERIFY(!wachter.Actief());
        QCOMPARE(Opgeslagen(*w.tweehonderd, 1), std::string());
    }

    // A file arriving while a time is half typed waits until the field
    // holds a time the row has: the typing goes on, nothing is refused.
    void typenGaatVoorDeBewaakteMap() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        QTemporaryDir finish;
        o.p.Instellingen.FotofinishMap = finish.path().toStdString();
        OpenUitslagen(o, "100m");
        LifWachter& wachter = *Pg(o).FotofinishWachter();
        wachter.Wachttijd = 20;
        wachter.Herhaaltijd = 20;
        QLineEdit* veld = Pg(o).Rijen[0].Prestatie;
        // "11.4" is a time with its last digit still to come. Until "11.45" is complete, the
        // waiting file may not touch any row, not even that of athlete 4.
        TypIn(veld, QStringLiteral("11.4"));
        Schrijf(finish.filePath(QStringLiteral("s2.lif")),
                Lif(*w.honderd, 2, "1,4,2,Atleet4,Jan,AV Snel,11.90\r\n"));
        // The wait is many times the two intervals of 20, so a watcher that ignored the typing
        // would have filled row 4 by now.
        QTest::qWait(300);
        QCOMPARE(veld->text(), QStringLiteral("11.4"));
        QCOMPARE(Rijen(o).back(), QStringLiteral("4"));
        QTest::keyClicks(veld, QStringLiteral("5"));
        QTRY_COMPARE_WITH_TIMEOUT(Rijen(o).back(), QStringLiteral("4 11.90 +1.2 1"), 5000);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(veld));
        // The cursor stayed at the end: typing goes on in the same text.
        QTest::keyClick(veld, Qt::Key_Backspace);
        QTest::keyClicks(veld, QStringLiteral("6"));
        QCOMPARE(veld->text(), QStringLiteral("11.46"));
        QVERIFY(o.Getoond().empty());
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        o.KlikStap(QStringLiteral("Wedstrijd"));
    }

    // A file of the shown event whose round or heat the meet lacks fills
    // nothing and says why, whether read by the button (or its key) or
    // found by the watcher; once per change of the file.
    void onbekendeRondeOfSerieMeldtHet() {
        struct Geval {
            const char* naam;
            QByteArray kop; // round and heat of the 100m
            const char* melding;
            bool wachter;
        } gevallen[] = {
            {"serie, knop", ",1,3,", "deze serie bestaat niet; niets ingelezen.", false},
            {"ronde, knop", ",2,1,", "deze ronde bestaat niet; niets ingelezen.", false},
            {"serie, wachter", ",1,3,", "deze serie bestaat niet; niets ingelezen.", true},
            {"ronde, wachter", ",2,1,", "deze ronde bestaat niet; niets ingelezen.", true},
        };
        for (const Geval& g : gevallen) {
            Opstelling o;
            const Wedstrijd w = Bouw(o);
            QTemporaryDir finish;
            o.p.Instellingen.FotofinishMap = finish.path().toStdString();
            // The heading is put together here because Lif always writes round 1. It also leaves
            // out the wind.
            const QByteArray lif = QByteArray::number(FotofinishNummer(*w.honderd)) + g.kop +
                                   "100m\r\n1,1,1,Atleet1,Jan,AV Snel,11.40\r\n";
            const QString pad = finish.filePath(QStringLiteral("x.lif"));
            // For the key the file is there before the page opens; for the watcher it must arrive
            // afterwards, so that it counts as a new file.
            if (!g.wachter) {
                Schrijf(pad, lif);
            }
            OpenUitslagen(o, "100m");
            if (g.wachter) {
                Pg(o).FotofinishWachter()->Wachttijd = 20;
                Schrijf(pad, lif);
                QTRY_COMPARE_WITH_TIMEOUT(o.Getoond().size(), std::size_t{1}, 5000);
                QVERIFY2(HintBalk(o).contains(QStringLiteral("x.lif is niet ingelezen")), g.naam);
                // The watcher gets time for several more turns. A message repeated for the
                // unchanged file would make the count below 2 instead of 1.
                QTest::qWait(300);
            } else {
                QTest::keyClick(o.venster.get(), Qt::Key_F8);
            }
            QCOMPARE(o.Getoond().size(), std::size_t{1});
            const QString melding = QString::fromStdString(o.Getoond().front());
            QVERIFY2(melding.contains(QStringLiteral("x.lif is niet ingelezen:\n")),
                     qPrintable(melding));
            QVERIFY2(melding.contains(QString::fromUtf8(g.melding)), qPrintable(melding));
            QCOMPARE(Rijen(o).front(), QStringLiteral("1"));
            QCOMPARE(o.p.PaginaWijziging, std::uint8_t{0});
        }
    }

    // The report of lines that could not be placed stays readable however
    // damaged the file is.
    void langeMeldingWordtAfgekort() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        QTemporaryDir finish;
        o.p.Instellingen.FotofinishMap = finish.path().toStdString();
        QByteArray regels = "1,1,1,Atleet1,Jan,AV Snel,11.40\r\n";
        for (int i = 0; i < 30; ++i) {
            regels += "2,99,2,Vreemd,Piet,,11.50\r\n";
        }
        Schrijf(finish.filePath(QStringLiteral("s1.lif")), Lif(*w.honderd, 1, regels));
        OpenUitslagen(o, "100m");
        Pg(o).B_FotofinishInlezen->click();
        QCOMPARE(Rijen(o).front(), QStringLiteral("1 11.40 +1.2 1"));
        QCOMPARE(o.Getoond().size(), std::size_t{1});
        const QStringList melding = QString::fromStdString(o.Getoond().front()).split('\n');
        QCOMPARE(melding.size(), 22);
        QVERIFY(melding[1].startsWith(QStringLiteral("Regel 3: nummer 99")));
        QVERIFY(melding[20].startsWith(QStringLiteral("Regel 22: nummer 99")));
        QCOMPARE(melding[21], QStringLiteral("\u2026 en nog 10 regels."));
    }

    // A file whose last line has no line end is still being written: the
    // watcher waits for the rest, or reads it once it has rested; no
    // message meanwhile.
    void halfGeschrevenBestandWacht() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        QTemporaryDir finish;
        o.p.Instellingen.FotofinishMap = finish.path().toStdString();
        OpenUitslagen(o, "100m");
        LifWachter& wachter = *Pg(o).FotofinishWachter();
        wachter.Wachttijd = 20;
        wachter.Herhaaltijd = 20;
        // The rest time is longer than the 300 ms waits below, so those can show that nothing is
        // read yet, and far shorter than the 5000 ms in which the file must be read in the end.
        wachter.Rusttijd = 800;
        const QString s1 = finish.filePath(QStringLiteral("s1.lif"));
        Schrijf(s1, Lif(*w.honderd, 1,
                        "1,2,2,Atleet2,Jan,AV Snel,11.23\r\n2,1,1,Atleet1,Jan,AV Snel,11.4"));
        QTest::qWait(300);
        // The line of athlete 2 was already complete, yet its row stays empty too: an unfinished
        // file is held back as a whole and not read line by line.
        QCOMPARE(Rijen(o).mid(0, 2), (QStringList{"1", "2"}));
        QVERIFY(o.Getoond().empty());
        Schrijf(s1, Lif(*w.honderd, 1,
                        "1,2,2,Atleet2,Jan,AV Snel,11.23\r\n2,1,1,Atleet1,Jan,AV Snel,11.42\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(Rijen(o).front(), QStringLiteral("1 11.42 +1.2 2"), 5000);

        // Never ended: read after it rested.
        Schrijf(finish.filePath(QStringLiteral("s2.lif")),
                Lif(*w.honderd, 2, "1,4,2,Atleet4,Jan,AV Snel,11.90"));
        QTest::qWait(300);
        QCOMPARE(Rijen(o).back(), QStringLiteral("4"));
        QTRY_COMPARE_WITH_TIMEOUT(Rijen(o).back(), QStringLiteral("4 11.90 +1.2 1"), 5000);
        QVERIFY(o.Getoond().empty());
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        o.KlikStap(QStringLiteral("Wedstrijd"));
    }

    // Heats typed but not stored when the start lists are written: stored
    // first (Ja), left on the page and out of the files (Nee: leaving
    // still asks), or nothing written (Annuleer).
    void exportMetGetypteSeries() {
        struct Geval {
            Antwoord antwoord;
            bool geschreven;
            bool serie3InBestand;
            std::uint8_t wijziging;
        } gevallen[] = {
            {Antwoord::Ja, true, true, 0},
            {Antwoord::Nee, true, false, 6},
            {Antwoord::Annuleer, false, false, 6},
        };
        for (const Geval& g : gevallen) {
            Opstelling o;
            const Wedstrijd w = Bouw(o);
            QTemporaryDir finish;
            o.p.Instellingen.FotofinishMap = finish.path().toStdString();
            SerieIndelingPagina& s = OpenSeries(o);
            // Heat 3 is one that Bouw never fills, so a heading for it in the start list can only
            // come from the value typed here.
            o.Typ(s.SerieEdit(1), QStringLiteral("3"));
            QCOMPARE(o.p.PaginaWijziging, std::uint8_t{6});
            o.gebruiker.VolgendAntwoord(g.antwoord);
            s.B_ExportFotofinish->click();
            const QByteArray evt = LeesBestand(finish.filePath(kLynxEvt));
            QCOMPARE(!evt.isEmpty(), g.geschreven);
            const QByteArray kop3 = QByteArray::number(FotofinishNummer(*w.honderd)) + ",1,3,";
            QCOMPARE(evt.contains(kop3), g.serie3InBestand);
            QCOMPARE(o.p.PaginaWijziging, g.wijziging);
            // Whatever the answer, the typed value stays on the page: export may store it or pass
            // over it, but never undo it.
            QCOMPARE(s.SerieEdit(1)->text(), QStringLiteral("3"));
            if (g.wijziging == 6) {
                // The export has already shown its own question, so the list of messages is
                // cleared first. What remains afterwards is only the question asked on leaving.
                o.Wis();
                o.gebruiker.VolgendAntwoord(Antwoord::Nee);
                o.KlikStap(QStringLiteral("Wedstrijd"));
                QCOMPARE(o.Getoond(), (std::vector<std::string>{
                                          "De gegevens zijn gewijzigd, wilt u deze opslaan?"}));
            }
        }
    }

    // Another folder chosen in the settings while the page shows is the
    // one watched from then on.
    void andereMapInDeInstellingen() {
        Opstelling o;
        const Wedstrijd w = Bouw(o);
        QTemporaryDir eerste, tweede;
        o.p.Instellingen.FotofinishMap = eerste.path().toStdString();
        OpenUitslagen(o, "100m");
        LifWachter& wachter = *Pg(o).FotofinishWachter();
        QCOMPARE(wachter.Map(), eerste.path());
        // The handler is set up before the menu is clicked, because the dialog opens within that
        // click and has to be filled in and closed from there.
        BijDialoog<InstellingenDialoog>([&tweede](InstellingenDialoog* d) {
            d->E_FotofinishMap->setText(tweede.path());
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        });
        o.KlikHoofdMenu(QStringLiteral("Instellingen"));
        // The results page must still be the current one, so the new folder reached the watcher
        // without the page being left and opened again.
        QCOMPARE(o.venster->PageControl1->currentWidget(), static_cast<QWidget*>(&Pg(o)));
        QCOMPARE(wachter.Map(), tweede.path());
        wachter.Wachttijd = 20;
        Schrijf(QDir(tweede.path()).filePath(QStringLiteral("s1.lif")),
                Lif(*w.honderd, 1, "1,1,1,Atleet1,Jan,AV Snel,11.40\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(Rijen(o).front(), QStringLiteral("1 11.40 +1.2 1"), 5000);
    }
};

// Supplies main with an application object and runs each private slot as a separate test. The
// class is declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(FotofinishTest)
#include "test_ui_fotofinish.moc"

/*
 * Sets up a real main window for the window tests, on a temporary program folder filled with small
 * catalogues and the help pages. The Opstelling constructor writes those files first and only then
 * builds the window, which gets the folder paths. Tests drive the window through mouse clicks and
 * keys, and the helpers process the waiting events afterwards so that handlers have run before a
 * result is read. The destructor settles the account: an unexpected question or file dialog, or a
 * prepared answer that was not used, fails the test.
 */
#include "venstertest.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "io/referentie.h"
#include "model/categorie.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/gedeeld/toepassing.h"
#include "ui/hoofdvenster/menuiconen.h"

namespace zul::test {
namespace {

// Geslacht is 1 for the boys and men here and 0 for the girls; the ages are passed as text.
std::unique_ptr<TCategorie> Categorie(const char* naam, std::uint8_t geslacht, const char* van,
                                      const char* tot) {
    auto c = std::make_unique<TCategorie>(naam);
    c->Geslacht = geslacht;
    c->LeeftijdVan = van;
    c->LeeftijdTot = tot;
    return c;
}

// `sysfiles` must end in a slash, because the file names are simply put behind it. QVERIFY returns
// without a value when it fails, so a helper that uses it has to be void.
void SchrijfCatalogi(const QString& sysfiles) {
    QDir().mkpath(sysfiles);
    CategorieLijst open;
    open.push_back(Categorie(kJongensD, 1, "12", "13"));
    open.push_back(Categorie(kMeisjesD, 0, "12", "13"));
    open.push_back(Categorie(kMannenSenioren, 1, "20", "34"));
    // The false says that the categories are written without events; the three catalogues below
    // carry events and pass true.
    QVERIFY(SchrijfCatalogus(Pad(sysfiles + QStringLiteral("categorieen.zdl")), open, false, 32.0,
                             kCategorieTag));
    CategorieLijst competitie;
    auto c = Categorie(kCompetitieCategorie, 1, "12", "13");
    c->ZelfAangemaakt = 1;
    // The name comes from the same constant as the category in categorieen.zdl, so the two texts
    // can't drift apart.
    c->GelijkAanCategorie = kJongensD;
    auto o = std::make_unique<TOnderdeel>("60m");
    o->TypeOnderdeel = Type::Sprint;
    o->Prestatiegrootheid = 2;
    c->VoegOnderdeelToe(std::move(o));
    competitie.push_back(std::move(c));
    QVERIFY(SchrijfCatalogus(Pad(sysfiles + QStringLiteral("juncompc.zdl")), competitie, true, 32.0,
                             kCategorieTag));
    // Outdoor and indoor catalogues differ in their one event.
    for (const auto& [bestand, onderdeel] : {std::pair{"onderdelen.zdl", kOutdoorOnderdeel},
                                             std::pair{"indoorond.zdl", kIndoorOnderdeel}}) {
        // A fresh list in each round keeps the outdoor event out of the indoor file.
        CategorieLijst onderdelen;
        auto metOnderdeel = Categorie(kJongensD, 1, "12", "13");
        metOnderdeel->VoegOnderdeelToe(std::make_unique<TOnderdeel>(onderdeel));
        onderdelen.push_back(std::move(metOnderdeel));
        QVERIFY(SchrijfCatalogus(Pad(sysfiles + QString::fromLatin1(bestand)), onderdelen, true,
                                 32.0, kOnderdelenTag));
    }
}

// `doel` must end in a slash too. QFile::copy does not overwrite, which is enough for a folder
// that has just been made.
void KopieerHelp(const QString& doel) {
    QDir().mkpath(doel);
    const QDir bron(QStringLiteral(ZUL_HELPMAP));
    for (const QString& naam : bron.entryList(QDir::Files)) {
        QFile::copy(bron.filePath(naam), doel + naam);
    }
}

void KlikItem(QListWidget* lijst, const QString& caption) {
    const auto items = lijst->findItems(caption, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!items.isEmpty(), qPrintable(QStringLiteral("no menu item ") + caption));
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget itself. If several items have this caption the first one is clicked.
    const QRect r = lijst->visualItemRect(items.first());
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, r.center());
    VerwerkGebeurtenissen();
}

} // namespace

// Unlike KlikItem this does not fail when nothing matches, so a test can also check that a line is
// absent.
QListWidgetItem* Item(QListWidget* lijst, const QString& tekst) {
    const auto items = lijst->findItems(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return items.isEmpty() ? nullptr : items.first();
}

QStringList Regels(const QListWidget* lijst) {
    QStringList r;
    for (int i = 0; i < lijst->count(); ++i) {
        r << lijst->item(i)->text();
    }
    return r;
}

QStringList Aangevinkt(const QListWidget* lijst) {
    QStringList r;
    for (int i = 0; i < lijst->count(); ++i) {
        // A partly checked line does not count as ticked.
        if (lijst->item(i)->checkState() == Qt::Checked) {
            r << lijst->item(i)->text();
        }
    }
    return r;
}

void VerwerkGebeurtenissen() {
    // A handler may post new events of its own; the extra rounds give those a turn as well.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

Opstelling::Opstelling() {
    // The program's own application set-up, so that tests see its texts.
    RichtToepassingIn(*qApp);
    // Recording starts before the window exists, so texts shown while it is being built are caught
    // too.
    gebruiker.ZetOpnameModus(true);
    const ProgrammaMappen mappen = ProgrammaMappen::Bepaal(map.path(), true, {}, {});
    SchrijfCatalogi(mappen.Sysfiles);
    KopieerHelp(mappen.Help);
    venster = std::make_unique<HoofdVenster>(p, mappen, kiezer);
    venster->show();
    venster->activateWindow();
    // Where a window is never made active, a visible one is good enough to go on with.
    QVERIFY(QTest::qWaitForWindowActive(venster.get()) || venster->isVisible());
    VerwerkGebeurtenissen();
}

Opstelling::~Opstelling() {
    // Nothing may be left waiting: every question had its answer.
    if (gebruiker.OnverwachteVragen() != 0) {
        // qFail only reports and lets the code run on. A QVERIFY would return at once and skip the
        // other checks and the clean-up below.
        QTest::qFail("a question was asked that the test did not expect", __FILE__, __LINE__);
    }
    if (kiezer.OnverwachteDialogen() != 0) {
        QTest::qFail("a file dialog was opened that the test did not expect", __FILE__, __LINE__);
    }
    if (!gebruiker.AlleAntwoordenGebruikt()) {
        QTest::qFail("a prepared answer was not used", __FILE__, __LINE__);
    }
    // Closing the window here would ask to save; the test is over.
    venster->hide();
    // The window goes first, while the programme data and the file chooser it was built with still
    // exist.
    venster.reset();
}

void Opstelling::KlikStap(const QString& caption) { KlikItem(venster->LV_ContextMenu, caption); }

void Opstelling::KlikHoofdMenu(const QString& caption) { KlikItem(venster->LV_HoofdMenu, caption); }

QStringList Opstelling::StapItems() const {
    QStringList r;
    for (int i = 0; i < venster->LV_ContextMenu->count(); ++i) {
        r << venster->LV_ContextMenu->item(i)->text();
    }
    return r;
}

QStringList Opstelling::GemarkeerdeStappen() const {
    QStringList r;
    const QListWidget* lv = venster->LV_ContextMenu;
    // Copies of one QIcon share a cache key, so a marked item is recognised without comparing
    // pictures. This needs MenuIcoon(1) to give the same icon on each call.
    const qint64 merk = MenuIcoon(1).cacheKey();
    for (int i = 0; i < lv->count(); ++i) {
        if (lv->item(i)->icon().cacheKey() == merk) {
            r << lv->item(i)->text();
        }
    }
    return r;
}

QString Opstelling::HuidigeStap() const {
    const QListWidgetItem* item = venster->LV_ContextMenu->currentItem();
    // The list has no current item when nothing has been selected, hence the test for null.
    return item != nullptr ? item->text() : QString();
}

void Opstelling::Typ(QLineEdit* veld, const QString& tekst) {
    // A closed dialog may have left no window active; focus changes need one.
    veld->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(veld->window()));
    veld->setFocus();
    // With everything selected, the first key typed replaces the old contents.
    veld->selectAll();
    QTest::keyClicks(veld, tekst);
    Verlaat(veld);
}

void Opstelling::Verlaat(QWidget* veld) {
    // Tab moves on as the user would; the exit handler runs after the
    // focus change.
    QTest::keyClick(veld, Qt::Key_Tab);
    VerwerkGebeurtenissen();
}

// The result refers to the category itself, which the list holds through a unique_ptr, so it stays
// good when more categories are added. Only the meet is changed here; the window is not filled
// again.
TCategorie& Opstelling::VoegCategorieToe(const std::string& naam, bool metOnderdeel,
                                         bool metDeelnemer) {
    auto c = std::make_unique<TCategorie>(naam);
    // The count is taken before the category is added, so the first one passes 0. The team must be
    // there before a participant is, because Ploegen.front() below needs one.
    c->VoegStandaardPloegToe(p.Wedstrijd->AantalCategorieen());
    if (metOnderdeel) {
        c->VoegOnderdeelToe(std::make_unique<TOnderdeel>("60m"));
    }
    if (metDeelnemer) {
        c->Ploegen.front()->VoegDeelnemerToe(std::make_unique<TDeelnemer>(1));
    }
    p.Wedstrijd->Categorieen.push_back(std::move(c));
    return *p.Wedstrijd->Categorieen.back();
}

} // namespace zul::test

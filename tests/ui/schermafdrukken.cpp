// Screenshots of the main window's pages and its dialogs, to look at the
// layout: schermafdrukken <output folder> [program folder] [meet file].
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "lokaleserver.h"
#include "model/deelnemerbeheer.h"
#include "model/onderdeelbeheer.h"
#include "model/programma.h"
#include "ui/dialogen/beginpuntendialoog.h"
#include "ui/dialogen/categoriedialoog.h"
#include "ui/dialogen/categorieoptiesdialoog.h"
#include "ui/dialogen/competitiecontroledialoog.h"
#include "ui/dialogen/competitiedeelnemersdialoog.h"
#include "ui/dialogen/competitiekeuzedialoog.h"
#include "ui/dialogen/deelnemerzoekendialoog.h"
#include "ui/dialogen/etiketdialoog.h"
#include "ui/dialogen/exportdialoog.h"
#include "ui/dialogen/exportsjabloondialoog.h"
#include "ui/dialogen/extratijdstippendialoog.h"
#include "ui/dialogen/importdialoog.h"
#include "ui/dialogen/instellingendialoog.h"
#include "ui/dialogen/lootvolgordedialoog.h"
#include "ui/dialogen/meerderecategorieendialoog.h"
#include "ui/dialogen/nieuwetiketdialoog.h"
#include "ui/dialogen/nieuwonderdeeldialoog.h"
#include "ui/dialogen/printdialoog.h"
#include "ui/dialogen/startnummerwijzigendialoog.h"
#include "ui/dialogen/updatedialoog.h"
#include "ui/dialogen/voluitslagendialoog.h"
#include "ui/dialogen/waaromdialoog.h"
#include "ui/gedeeld/helpvenster.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/gedeeld/qtgebruiker.h"
#include "ui/gedeeld/toepassing.h"
#include "ui/gedeeld/voortgangsvenster.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/categorieenpagina.h"
#include "ui/paginas/deelnemerspagina.h"
#include "ui/paginas/onderdelenpagina.h"
#include "ui/paginas/ploegenpagina.h"
#include "ui/paginas/prestatiesperpersoonpagina.h"
#include "ui/paginas/serieindelingpagina.h"
#include "ui/paginas/uitslagenpagina.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"

using namespace zul;

namespace {

// Put directly before each file name, so it must end in a separator; main fills it before the
// first capture.
QString uit;

// Pending events are handled first, so that layout and updates caused by the preceding calls are
// done before the widget is grabbed. A file of the same name is overwritten, which is why callers
// pass a prefix for each kind of meet.
void Bewaar(QWidget* w, const QString& naam) {
    QCoreApplication::processEvents();
    w->grab().save(uit + naam + QStringLiteral(".png"));
}

// A dialog is shown without its own event loop, grabbed and hidden.
void BewaarDialoog(QDialog* d, const QString& naam) {
    d->show();
    d->adjustSize();
    Bewaar(d, naam);
    d->hide();
}

// The file dialogs fill their lists from a thread of their own.
void Wacht(int milliseconden) {
    // Keeps handling events until the time has passed, in turns of at most 20 ms. A plain sleep
    // would block the loop, and what the thread reports would not reach the dialog.
    QElapsedTimer klok;
    klok.start();
    while (klok.elapsed() < milliseconden) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The description is taken by value, so setting its folder here leaves the main window's own copy
// as it was. The dialog is shown, not executed, so nothing waits for a choice.
void BewaarBestandsDialoog(BestandsDialoog d, const QString& map, const QString& naam) {
    d.Map = map;
    const auto fd = MaakBestandsDialoog(d, nullptr);
    fd->show();
    Wacht(400);
    Bewaar(fd.get(), naam);
    fd->hide();
}

// Every visible tab of each event of the events page that the meet holds,
// one screenshot per tab: "onderdeel-<category>-<event>-<tab>".
void BewaarOnderdelen(HoofdVenster& v, const QString& voorvoegsel, int alleenCategorie = -1) {
    // Pages are opened through the window's own actions, the same way a menu choice would open
    // them.
    v.A_InvoerenWedstrijdOnderdelen->trigger();
    OnderdelenPagina& pagina = *v.TS_Onderdelen;
    Bewaar(&v, voorvoegsel + QStringLiteral("onderdelen"));
    for (int c = 0; c < pagina.C_Categorieen->count(); ++c) {
        // A negative number takes every category; any other value is the index of the single one
        // to capture.
        if (alleenCategorie >= 0 && c != alleenCategorie) {
            continue;
        }
        pagina.C_Categorieen->setCurrentIndex(c);
        QListWidget* lijst = pagina.CLB_SelecteerOnderdelen_Naam;
        for (int i = 0; i < lijst->count(); ++i) {
            QListWidgetItem* item = lijst->item(i);
            // The tick marks the events the meet holds; the others have nothing to show.
            if (item->checkState() != Qt::Checked) {
                continue;
            }
            pagina.CLB_SelecteerOnderdelen_NaamClick(item);
            // The slash is replaced because it would be read as a folder separator in the file
            // name. Category 2 with event "100m" gives "onderdeel-2-100m-", to which the tab's
            // text is added.
            const QString basis =
                voorvoegsel + QStringLiteral("onderdeel-%1-%2-")
                                  .arg(c)
                                  .arg(item->text().replace(QLatin1Char('/'), QLatin1Char('_')));
            // Asked after the click above, which decides whether the list of parts is in view. The
            // list is captured first; then its first row is chosen, so that the tabs below are
            // walked with a part selected.
            if (pagina.P_Lijst_MeerkampOnderdelen->isVisible()) {
                Bewaar(&v, basis + QStringLiteral("meerkamp"));
                pagina.LB_LijstMeerkampOnderdelen->setCurrentRow(0);
            }
            QTabWidget* tabs = pagina.PC_SelecteerOnderdelen;
            for (int t = 0; t < tabs->count(); ++t) {
                // Which tabs are visible depends on the event, and hidden ones keep their index,
                // so the count alone does not tell which to take.
                if (tabs->isTabVisible(t)) {
                    tabs->setCurrentIndex(t);
                    Bewaar(&v,
                           basis + tabs->tabText(t).replace(QLatin1Char('/'), QLatin1Char('_')));
                }
            }
        }
    }
}

// The participants page and its dialogs on a small meet built here: the
// boys D with five events and three athletes, in one team or, in a
// competition, two club teams.
void BewaarDeelnemers(HoofdVenster& v, Programma& p, const QString& voorvoegsel) {
    TWedstrijd& w = *p.Wedstrijd;
    w.Datum = "01-06-2025";
    // Throws away the categories of the meet in memory, so captures that need a loaded meet's own
    // categories must come before this call.
    w.Categorieen.clear();
    auto c = std::make_unique<TCategorie>("Jongens junioren D");
    c->Geslacht = 1;
    // In a competition all three athletes go into the first team, so "Club B" stays empty.
    if (w.IsCompetitie()) {
        c->Ploegen.push_back(std::make_unique<TPloeg>("AV Snel", 0));
        c->Ploegen.push_back(std::make_unique<TPloeg>("Club B", 0));
    } else {
        c->VoegStandaardPloegToe(0);
    }
    for (const char* naam : {"100m", "4x100m", "Verspringen", "Kogelstoten", "Vijfkamp"}) {
        c->VoegOnderdeelToe(std::make_unique<TOnderdeel>(naam));
    }
    // "Berg" and "Bergman" begin alike, which gives the search for "berg" further down more than
    // one name to match.
    const char* namen[] = {"Berg", "Bergman", "Jansen"};
    for (int i = 0; i < 3; ++i) {
        auto d = std::make_unique<TDeelnemer>(i + 1);
        d->Voornaam = "Piet";
        d->Tussenvoegsels = i == 0 ? "van den" : "";
        d->Achternaam = namen[i];
        d->Licentienummer = 12340 + i;
        d->Geboortedatum = "15-03-2012";
        d->Vereniging = "AV Snel";
        d->Categorie = c->Naam;
        d->PloegNummer = "0";
        d->AantalOnderdelen = 2;
        // Index 0 is the 100m and index 2 the long jump, by the order of the list above. These two
        // entries match the AantalOnderdelen of 2 set just before.
        c->Onderdelen[0]->SchrijfIn(i + 1, 0);
        c->Onderdelen[2]->SchrijfIn(i + 1, 0);
        c->Ploegen[0]->Deelnemers.push_back(std::move(d));
    }
    // c is empty after the move, so the second category is reached through Categorieen.back().
    w.Categorieen.push_back(std::move(c));
    w.Categorieen.push_back(std::make_unique<TCategorie>("Meisjes junioren D"));
    w.Categorieen.back()->VoegStandaardPloegToe(1);
    w.Categorieen.back()->VoegOnderdeelToe(std::make_unique<TOnderdeel>("Hoogspringen"));
    v.A_InvoerenDeelnemers->trigger();
    DeelnemersPagina& pg = *v.TS_InvoerenDeelnemers;
    pg.SE_Startnummer->setValue(1);
    Bewaar(&v, voorvoegsel + QStringLiteral("deelnemers-bestaand"));
    // Numbers 1 to 3 exist, so 4 is the first free one and shows the page for a new participant.
    pg.SE_Startnummer->setValue(4);
    Bewaar(&v, voorvoegsel + QStringLiteral("deelnemers-nieuw"));
    pg.SE_Startnummer->setValue(1);
    BewaarDialoog(pg.TF_StartnummerWijzigen, voorvoegsel + QStringLiteral("dialoog-startnummer"));
    pg.TF_StartnummerWijzigen->SE_Startnr->setValue(2);
    pg.TF_StartnummerWijzigen->show();
    // Number 2 belongs to the second athlete, so the dialog is captured with a number already in
    // use. The value is set once more now that the dialog is open.
    pg.TF_StartnummerWijzigen->SE_Startnr->setValue(2);
    Bewaar(pg.TF_StartnummerWijzigen, voorvoegsel + QStringLiteral("dialoog-startnummer-bezet"));
    pg.TF_StartnummerWijzigen->hide();
    pg.TF_MeerdereCategorieen->show();
    pg.TF_MeerdereCategorieen->CB_Categorie->setCurrentIndex(0);
    Bewaar(pg.TF_MeerdereCategorieen, voorvoegsel + QStringLiteral("dialoog-extra-categorie"));
    pg.TF_MeerdereCategorieen->hide();
    pg.TF_DeelnemerZoeken->E_Achternaam->setText(QStringLiteral("berg"));
    // The button's handler is called directly, so that the results are filled in before the dialog
    // is captured.
    pg.TF_DeelnemerZoeken->SpeedButton1Click();
    BewaarDialoog(pg.TF_DeelnemerZoeken, voorvoegsel + QStringLiteral("dialoog-zoeken"));
    // Clears the change mark left by the values set above before another page is opened.
    p.PaginaWijziging = 0;
}

// The heats page on a sprint of 20 entries, assigned by the program (page
// 1), and on a long jump, which has no heats.
void BewaarSerieIndeling(HoofdVenster& v, Programma& p, const QString& voorvoegsel) {
    TWedstrijd& w = *p.Wedstrijd;
    w.Categorieen.clear();
    auto c = std::make_unique<TCategorie>("Jongens junioren C");
    c->VoegStandaardPloegToe(0);
    c->VoegOnderdeelToe(std::make_unique<TOnderdeel>("100m"));
    c->Onderdelen[0]->TypeOnderdeel = Type::Sprint;
    c->VoegOnderdeelToe(std::make_unique<TOnderdeel>("Verspringen"));
    c->Onderdelen[1]->TypeOnderdeel = Type::Springen;
    const char* namen[] = {"Berg", "Bakker", "Visser", "Smit", "Meijer"};
    const char* clubs[] = {"AV Snel", "Phanos", "AV Haarlem", "Atletiekvereniging Zuid-West"};
    // Start numbers run from 101 to 120. With five names and four clubs taken in turn, the twenty
    // athletes get each pair of name and club exactly once.
    for (int i = 0; i < 20; ++i) {
        auto d = std::make_unique<TDeelnemer>(101 + i);
        d->Voornaam = i % 3 == 0 ? "Jan-Willem" : "Piet";
        // The longer names and prefixes fall on different athletes: every third has the long first
        // name and every fourth the prefix, so the columns show short and long texts mixed.
        d->Tussenvoegsels = i % 4 == 0 ? "van den" : "";
        d->Achternaam = namen[i % 5];
        d->Vereniging = clubs[i % 4];
        c->Onderdelen[0]->SchrijfIn(101 + i, 0);
        // The first nine, 101 to 109, are in the long jump as well as in the sprint.
        if (i < 9) {
            c->Onderdelen[1]->SchrijfIn(101 + i, 0);
        }
        c->Ploegen[0]->Deelnemers.push_back(std::move(d));
    }
    w.Categorieen.push_back(std::move(c));
    v.A_InvoerenSerieIndelingen->trigger();
    SerieIndelingPagina& pg = *v.TS_SerieIndeling;
    pg.CB_CategorieenSerie->setCurrentIndex(0);
    // Setting an index that is already current emits no signal, so the handler is called by hand.
    // The category comes first because the list of events depends on it.
    pg.CB_CategorieenSerieChange();
    pg.CB_OnderdelenSerie->setCurrentIndex(0);
    pg.CB_OnderdelenSerieChange();
    // Works on the event chosen above, so the selection has to be complete by now.
    pg.AutoSerieIndeling();
    Bewaar(&v, voorvoegsel + QStringLiteral("serieindeling-sprint"));
    p.PaginaWijziging = 0;
    // Index 1 is the long jump, entered by nine athletes.
    pg.CB_OnderdelenSerie->setCurrentIndex(1);
    pg.CB_OnderdelenSerieChange();
    pg.AutoSerieIndeling();
    Bewaar(&v, voorvoegsel + QStringLiteral("serieindeling-verspringen"));
    p.PaginaWijziging = 0;
    // "Waarom??" on the sprint, with every line an event can add.
    TOnderdeel& sprint = *w.Categorieen[0]->Onderdelen[0];
    sprint.AantalGroepen = 2;
    sprint.Baan1Gebruiken = 0;
    sprint.MaxAantalDPS = 8;
    // The sprint is selected again after its fields were changed, so the page handles the
    // selection with the new values in place.
    pg.CB_OnderdelenSerie->setCurrentIndex(0);
    pg.CB_OnderdelenSerieChange();
    BewaarDialoog(v.FormWaarom, voorvoegsel + QStringLiteral("dialoog-waarom-serieindeling"));
}
// The results page on a small meet built here: a sprint with wind in two
// heats, a relay, a part of a combined event and, in a competition, a
// relay with its penalty column.
void BewaarUitslagen(HoofdVenster& v, Programma& p, const QString& voorvoegsel, bool competitie) {
    TWedstrijd& w = *p.Wedstrijd;
    // Both fields are written in either case, because BewaarPloegen runs earlier and leaves
    // competition values behind.
    w.WedstrijdType = competitie ? 1 : 2;
    w.CompetitieKeuze = competitie ? 6 : 0;
    w.Categorieen.clear();
    auto c = std::make_unique<TCategorie>("Jongens junioren C");
    c->VoegStandaardPloegToe(0);
    // Adds an event to c and returns a reference to it. The events are held by unique_ptr, so a
    // reference stays valid when later calls make the list grow and when c itself is moved into
    // the meet.
    auto maak = [&](const char* naam, std::uint8_t type, std::uint8_t grootheid) -> TOnderdeel& {
        auto o = std::make_unique<TOnderdeel>(naam);
        o->TypeOnderdeel = type;
        o->Prestatiegrootheid = grootheid;
        c->VoegOnderdeelToe(std::move(o));
        return *c->Onderdelen.back();
    };
    TOnderdeel& sprint = maak("100m", Type::Sprint, 2);
    TOnderdeel& estafette = maak("4x100m", Type::Estafette, 2);
    // The two names belong to team indexes 0 and 1, which the loop below computes as i / 4.
    estafette.EstafettePloegen = {Tekst<30>("AV Snel A"), Tekst<30>("AV Snel B")};
    TOnderdeel& meerkamp = maak("Vijfkamp", Type::Meerkamp, 15);
    meerkamp.IsMeerkamp = 1;
    // The parts are added before anyone is entered, because the loop below expects the first part
    // to have an entry for each athlete.
    for (const char* deel : {"80m horden", "Verspringen", "Kogelstoten"}) {
        auto o = std::make_unique<TOnderdeel>(deel);
        // The first character of the name picks the type: '8' for the hurdles, 'V' for the long
        // jump, anything else for the throw.
        o->TypeOnderdeel = deel[0] == '8'   ? Type::HordenSprint
                           : deel[0] == 'V' ? Type::Springen
                                            : Type::Werpen;
        o->Prestatiegrootheid = deel[0] == '8' ? 2 : 11;
        meerkamp.Onderdelen.push_back(std::move(o));
    }
    const char* namen[] = {"Berg", "Bergman", "Jansen", "de Vries", "Visser",
                           "Smit", "Mulder",  "Bakker", "Meijer",   "de Boer"};
    // Read by the same index as the names. It mixes times, a missing result and a DNS, so the page
    // shows each of these.
    const char* tijden[] = {"12.31", "12.05", "", "DNS", "11.98", "12.40", "", "", "", ""};
    for (int i = 0; i < 10; ++i) {
        auto d = std::make_unique<TDeelnemer>(i + 1);
        d->Voornaam = i % 2 == 0 ? "Piet" : "Kees";
        d->Tussenvoegsels = i == 0 ? "van den" : "";
        d->Achternaam = namen[i];
        d->Geboortedatum = "15-03-2011";
        d->Vereniging = i < 5 ? "AV Snel" : "Atletiekvereniging Lycurgus";
        d->Categorie = c->Naam;
        TPrestatie& pr = sprint.SchrijfIn(i + 1, 0);
        // Six athletes to a heat: i = 5 gets heat 1, lane 6 and i = 6 gets heat 2, lane 1.
        pr.Serie = static_cast<std::uint8_t>(1 + i / 6);
        pr.Baan = 1 + i % 6;
        pr.Prestatie = tijden[i];
        // The first six get a wind reading except index 2, who has no result; the second heat has
        // none at all.
        pr.Wind = i < 6 && i != 2 ? "+1.2" : "";
        // Must agree with the times above: 11.98 at index 4 is first, 12.05 at index 1 is second,
        // and the rest get -1.
        pr.Plaatsing = i == 1 ? 2 : (i == 4 ? 1 : -1);
        // Eight athletes make two relay teams of four: 0 to 3 run in lane 3 as team 0, 4 to 7 in
        // lane 4 as team 1.
        if (i < 8) {
            TPrestatie& e = estafette.SchrijfIn(i + 1, i / 4);
            e.Serie = 1;
            e.Baan = 3 + i / 4;
            e.Kwalificatie = i == 4 ? 3 : 0;
        }
        // Entering someone in the combined event must also enter him in its parts, since the next
        // lines index the first part's Prestaties by i without a check.
        TPrestatie& m = meerkamp.SchrijfIn(i + 1, 0);
        m.Punten = 1200 + 37 * i;
        meerkamp.Onderdelen[0]->Prestaties[static_cast<std::size_t>(i)]->Baan = 1 + i % 6;
        meerkamp.Onderdelen[0]->Prestaties[static_cast<std::size_t>(i)]->Serie =
            static_cast<std::uint8_t>(1 + i / 6);
        c->Ploegen[0]->Deelnemers.push_back(std::move(d));
    }
    w.Categorieen.push_back(std::move(c));
    v.A_InvoerenUitslagen->trigger();
    UitslagenPagina& pg = *v.TS_Uitslagen;
    pg.CB_CategorieenUitslagen->setCurrentIndex(0);
    // A competition needs the relay alone, at index 1; the change mark is cleared here as well
    // because of the early return.
    if (competitie) {
        pg.CB_OnderdelenUitslagen->setCurrentIndex(1);
        Bewaar(&v, voorvoegsel + QStringLiteral("uitslagen-competitie-estafette"));
        p.PaginaWijziging = 0;
        return;
    }
    pg.CB_OnderdelenUitslagen->setCurrentIndex(0);
    // Gives the second row the focus, so the capture shows the page with a row in use.
    pg.Rijen[1].Prestatie->setFocus();
    Bewaar(&v, voorvoegsel + QStringLiteral("uitslagen-sprint"));
    pg.CB_OnderdelenUitslagen->setCurrentIndex(1);
    Bewaar(&v, voorvoegsel + QStringLiteral("uitslagen-estafette"));
    // Index 2 is the combined event; the second box then picks its first part, the hurdles, whose
    // heats and lanes were set above.
    pg.CB_OnderdelenUitslagen->setCurrentIndex(2);
    pg.CB_OnderdelenMeerkampuitslagen->setCurrentIndex(0);
    Bewaar(&v, voorvoegsel + QStringLiteral("uitslagen-meerkamp-onderdeel"));
    p.PaginaWijziging = 0;
}

} // namespace

// The competition teams: a first-division category with club teams, the
// teams page, the check with findings and the team dialogs.
void BewaarPloegen(HoofdVenster& v, Programma& p, const QString& voorvoegsel) {
    p.Wedstrijd->WedstrijdType = 1;
    p.Wedstrijd->CompetitieKeuze = 2;
    auto c = std::make_unique<TCategorie>("Mannen Senioren ere divisie");
    c->MaxAantalOnderdelen = 2;
    c->MaxAantalEstafettes = 1;
    // Taken before the category is added, so it equals the index the category will get. The teams
    // store it, and it selects the category in the boxes below.
    const int ci = p.Wedstrijd->AantalCategorieen();
    for (const char* naam : {"100m", "200m", "Verspringen", "Kogelstoten"}) {
        auto o = std::make_unique<TOnderdeel>(naam);
        o->MaxAantalDeelnemers = 2;
        c->VoegOnderdeelToe(std::move(o));
    }
    const char* clubs[] = {"AV Hera", "Atletiekvereniging Lycurgus", "Phoenix", "AV Hera II"};
    for (int t = 0; t < 4; ++t) {
        auto ploeg = std::make_unique<TPloeg>(clubs[t], ci);
        ploeg->Lootvolgorde = t + 1;
        ploeg->BeginPunten = t == 0 ? 412 : 0;
        for (int i = 0; i < 4; ++i) {
            // The hundreds give the team and the last digit the member: team index 1, member 2
            // becomes 202. Numbers stay unique as long as a team has fewer than a hundred members.
            auto d = std::make_unique<TDeelnemer>(100 * (t + 1) + i);
            d->Voornaam = i % 2 == 0 ? "Pieter" : "Kees";
            d->Tussenvoegsels = i == 1 ? "van der" : "";
            d->Achternaam = i % 2 == 0 ? "Jansen" : "Berg";
            d->PloegNummer = std::to_string(t);
            // Team index 1 enters each member in all four events, above the limit of 2 events each
            // and 2 participants per event. In the other teams member i takes events i and i + 1,
            // which puts exactly two in each event. The check therefore has findings on these
            // limits for that team.
            for (int e = 0; e < (t == 1 ? 4 : 2); ++e) {
                SchrijfIn(*c->Onderdeel((i + e) % 4), d->Startnummer, t);
            }
            ploeg->VoegDeelnemerToe(std::move(d));
        }
        c->Ploegen.push_back(std::move(ploeg));
    }
    p.Wedstrijd->Categorieen.push_back(std::move(c));
    // Called once the meet is a competition with its teams in place, and before the action for the
    // teams page is used.
    v.CreateStartSubMenu(QString());
    v.A_InvoerenPloegen->trigger();
    PloegenPagina& pg = *v.TS_InvoerenPloegen;
    pg.CB_Competitiecategorieen->setCurrentIndex(ci);
    // Row 1 is the team that exceeds the limits.
    pg.LB_ToonPloegen->setCurrentRow(1);
    Bewaar(&v, voorvoegsel + QStringLiteral("ploegen"));
    // Opened by its own method and not by BewaarDialoog, so the check can fill the window before
    // it is captured.
    pg.F_CompetitieControle->Toon();
    Bewaar(pg.F_CompetitieControle, voorvoegsel + QStringLiteral("dialoog-competitiecontrole"));
    pg.F_CompetitieControle->hide();
    BewaarDialoog(pg.CompetitieVolgordeWijzigen,
                  voorvoegsel + QStringLiteral("dialoog-lootvolgorde"));
    BewaarDialoog(pg.CompetitieBeginPuntenWijzigen,
                  voorvoegsel + QStringLiteral("dialoog-beginpunten"));
    CompetitieDeelnemersDialoog& d = *pg.FormDeelnemersComp;
    // FormShow and FormClose are called by hand around the capture. The boxes are set after
    // FormShow, so that their lists exist when an index is chosen.
    d.FormShow();
    d.show();
    d.CB_CategorieenCompetitie->setCurrentIndex(ci);
    d.CB_PloegCompetitie->setCurrentIndex(1);
    Bewaar(&d, voorvoegsel + QStringLiteral("dialoog-competitiedeelnemers"));
    d.FormClose();
    d.hide();
}

// The full-results grid of a long jump with wind and of a high jump, on a
// small meet of their own.
void BewaarVolledigeUitslagen(Gebruiker& gebruiker) {
    // A Programma of its own keeps this meet apart from the one in the main window. It outlives
    // the dialogs below, which are given references into it.
    Programma p(gebruiker);
    auto c = std::make_unique<TCategorie>("Meisjes junioren A");
    c->VoegStandaardPloegToe(0);
    const char* namen[] = {"Jansen", "de Vries", "Bakker", "Visser",
                           "Smit",   "Meijer",   "Mulder", "Bos"};
    for (int i = 0; i < 8; ++i) {
        auto d = std::make_unique<TDeelnemer>(101 + i);
        d->Voornaam = "Anna";
        d->Achternaam = namen[i];
        c->Ploegen.front()->VoegDeelnemerToe(std::move(d));
    }
    auto ver = std::make_unique<TOnderdeel>("Verspringen");
    ver->TypeOnderdeel = Type::Springen;
    ver->Prestatiegrootheid = 11;
    ver->AantalPogingen = 3;
    ver->AantalPogingenFinale = 3;
    auto hoog = std::make_unique<TOnderdeel>("Hoogspringen");
    hoog->TypeOnderdeel = Type::HoogPolshoog;
    hoog->Prestatiegrootheid = 11;
    hoog->Aanvangshoogte = "140";
    const char* markeringen[] = {"O", "XO", "XXO", "XXX"};
    for (int i = 0; i < 8; ++i) {
        TPrestatie& v = ver->SchrijfIn(101 + i, 0);
        // Runs from 10 to 59 for the eight athletes, so it has two digits each time and "5." plus
        // this is a proper distance.
        const std::string cm = std::to_string(10 + 7 * i);
        // The list goes in pairs of distance and wind. For i = 1 that is 5.17 with +1.2, an empty
        // second attempt, then 5.25 with -0.4.
        v.Pogingen = {"5." + cm, "+1.2", "", "", "5." + std::to_string(20 + 5 * i), "-0.4"};
        if (i < 5) {
            TPrestatie& h = hoog->SchrijfIn(101 + i, 0);
            // Pairs of height and marks. The first height is cleared by all five, since i % 3
            // never reaches "XXX", and the last is failed by all. For i = 0 the row reads 140 O,
            // 145 XO, 150 XXX.
            h.Pogingen = {"140", markeringen[i % 3], "145", markeringen[(i + 1) % 4],
                          "150", markeringen[3]};
        }
    }
    c->Onderdelen.push_back(std::move(ver));
    c->Onderdelen.push_back(std::move(hoog));
    p.Wedstrijd->Categorieen.push_back(std::move(c));
    // Index 0 is the long jump and 1 the high jump, in the order they were added. Each dialog is
    // destroyed at the end of its turn.
    for (std::size_t o = 0; o < 2; ++o) {
        VolUitslagenDialoog d(p, *p.Wedstrijd->Categorieen[0]->Onderdelen[o]);
        d.show();
        Bewaar(&d, o == 0 ? QStringLiteral("dialoog-volledig-verspringen")
                          : QStringLiteral("dialoog-volledig-hoogspringen"));
    }
}

// The results-per-person page for an athlete with a sprint, a relay with
// his team number, a long jump in two groups and a combined event.
void BewaarPrestatiesPerPersoon(HoofdVenster& v, Programma& p, const QString& voorvoegsel) {
    TWedstrijd& w = *p.Wedstrijd;
    w.Categorieen.clear();
    auto c = std::make_unique<TCategorie>("Jongens junioren C");
    c->VoegStandaardPloegToe(0);
    const std::pair<const char*, std::uint8_t> onderdelen[] = {{"100m", Type::Sprint},
                                                               {"4x100m", Type::Estafette},
                                                               {"Verspringen", Type::Springen},
                                                               {"Vierkamp", Type::Meerkamp}};
    for (const auto& [naam, type] : onderdelen) {
        auto o = std::make_unique<TOnderdeel>(naam);
        o->TypeOnderdeel = type;
        c->VoegOnderdeelToe(std::move(o));
    }
    c->Onderdelen[2]->AantalGroepen = 2;
    TOnderdeel& meerkamp = *c->Onderdelen[3];
    meerkamp.IsMeerkamp = 1;
    for (const char* deel : {"80m horden", "Hoogspringen", "Kogelstoten", "1000m"}) {
        meerkamp.Onderdelen.push_back(std::make_unique<TOnderdeel>(deel));
    }
    auto d = std::make_unique<TDeelnemer>(17);
    d->Voornaam = "Daan";
    d->Tussenvoegsels = "de";
    d->Achternaam = "Vries";
    d->Vereniging = "Atletiekvereniging Lycurgus";
    d->Categorie = c->Naam;
    d->PloegNummer = "0";
    d->AantalOnderdelen = 4;
    // The athlete is entered everywhere before the lines below use Prestaties[0]. He is the sole
    // participant, so index 0 is his entry in each event.
    for (auto& o : c->Onderdelen) {
        o->SchrijfIn(17, 0);
    }
    c->Onderdelen[0]->Prestaties[0]->BestePrestatie = "12.84";
    c->Onderdelen[1]->Prestaties[0]->EstafettePloeg = 2;
    c->Onderdelen[2]->Prestaties[0]->Groep = 2;
    c->Ploegen[0]->Deelnemers.push_back(std::move(d));
    w.Categorieen.push_back(std::move(c));
    v.A_InvoerenDeelnemers->trigger();
    // The number is set first, because the click below opens the results of the athlete shown on
    // the participants page.
    v.TS_InvoerenDeelnemers->SE_Startnummer->setValue(17);
    v.TS_InvoerenDeelnemers->L_BestePrestaties1Click();
    Bewaar(&v, voorvoegsel + QStringLiteral("prestaties-per-persoon"));
    // More events than the page has rows.
    TCategorie& cat = *w.Categorieen.back();
    // Five more events on top of the four make nine.
    for (const char* naam : {"60m", "150m", "300m", "600m", "60m horden"}) {
        cat.VoegOnderdeelToe(std::make_unique<TOnderdeel>(naam));
        cat.Onderdelen.back()->SchrijfIn(17, 0);
    }
    // The events were added directly to the data, so the page is asked to show the athlete again.
    v.TS_PrestatiesPerPersoon->ToonStartnummer(17);
    Bewaar(&v, voorvoegsel + QStringLiteral("prestaties-per-persoon-meer"));
    p.Gewijzigd = 0;
}

// The print dialog at a common size: the participant lists of the whole
// meet, then the label and diploma options.
void BewaarPrint(HoofdVenster& v, Programma& p, const QString& voorvoegsel) {
    PrintDialoog d(p, v.kiezer(), v.mappen().Etiket, &v);
    d.show();
    d.resize(1100, 750);
    // Chooses a list by number and calls the click handler itself, so the options for that list
    // are set up before the first category is picked.
    const auto kies = [&d](int lijst) {
        d.RG_AfdrukLijsten->ZetItemIndex(lijst);
        d.RG_AfdrukLijstenClick();
        d.CB_Categorie->setCurrentIndex(0);
    };
    kies(static_cast<int>(afdruk::Lijst::Deelnemerslijst));
    Bewaar(&d, voorvoegsel + QStringLiteral("dialoog-print"));
    kies(static_cast<int>(afdruk::Lijst::Etiketten));
    Bewaar(&d, voorvoegsel + QStringLiteral("dialoog-print-etiketten"));
    kies(static_cast<int>(afdruk::Lijst::Diplomas));
    Bewaar(&d, voorvoegsel + QStringLiteral("dialoog-print-diplomas"));
    d.hide();
}

// The update window after a check against a server on this machine: a
// necessary update with its text, a plain one and the program.
void BewaarUpdate(HoofdVenster& v, Programma& p, const QString& voorvoegsel) {
    test::LokaleServer server;
    // Without a port the update captures are skipped. No setting has been changed yet, so nothing
    // needs restoring.
    if (!server.Start()) {
        return;
    }
    // Kept to be put back at the end: the server is gone when this function returns, and its
    // address would then lead nowhere.
    const std::string oud = p.Instellingen.UpdateMap;
    p.Instellingen.UpdateMap = server.Adres().toStdString();
    // The text carries tags, an ampersand and a letter written as two UTF-8 bytes, so the capture
    // shows how the window renders them.
    server.Zet(QStringLiteral("/zulcheck.txt"),
               "categorieen:99\nverplicht:\ninfo:De nieuwe leeftijdsgrenzen van dit seizoen, "
               "met de <b>Masters</b>-categorie\xc3\xabn & meer.\n"
               "onderdelen:99\ninfo:<br>Nieuw: 300m horden.\nZUL:1151\n");
    UpdateDialoog* d = v.FormUpdate;
    d->show();
    // The server lives on this same thread and answers while the check lets events be handled.
    d->B_ControleClick();
    Bewaar(d, voorvoegsel + QStringLiteral("dialoog-update"));
    // At its smallest size the window shows whether the texts still fit.
    d->resize(d->minimumSizeHint());
    Bewaar(d, voorvoegsel + QStringLiteral("dialoog-update-klein"));
    d->hide();
    p.Instellingen.UpdateMap = oud;
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    RichtToepassingIn(app);
    if (argc < 2) {
        // The output folder is required; without it nothing is drawn and the exit code is 2.
        return 2;
    }
    uit = MetScheiding(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent folders too; saving a picture does not create them.
    QDir().mkpath(uit);
    const QString programmaMap =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QCoreApplication::applicationDirPath();
    QtGebruiker gebruiker;
    // Messages given during the run are collected and printed at the end of main. A box waiting
    // for a click would hold up a run without a user.
    gebruiker.ZetOpnameModus(true);
    // The order of these objects matters: the program refers to gebruiker and the window to the
    // program and kiezer, and they are destroyed in reverse order.
    Programma p(gebruiker);
    VasteBestandsKiezer kiezer;
    HoofdVenster v(p, ProgrammaMappen::Bepaal(programmaMap, true, {}, {}), kiezer);
    v.show();
    // Keeps the pictures of a run with a meet file apart from those of an empty run in the same
    // folder.
    const QString voorvoegsel = argc > 3 ? QStringLiteral("meet-") : QStringLiteral("leeg-");
    if (argc > 3) {
        v.OpenBestand(QString::fromLocal8Bit(argv[3]));
    }
    Bewaar(&v, voorvoegsel + QStringLiteral("wedstrijdgegevens"));
    v.A_InvoerenWedstrijdCategorieen->trigger();
    Bewaar(&v, voorvoegsel + QStringLiteral("categorieen"));
    v.A_InvoerenDeelnemers->trigger();
    Bewaar(&v, voorvoegsel + QStringLiteral("deelnemers"));
    v.A_InvoerenWedstrijdCategorieen->trigger();
    if (argc > 3) {
        BewaarOnderdelen(v, voorvoegsel);
        // An event of one's own shows its points scheme.
        NieuwOnderdeelGegevens eigen{"Sprint 50m", Type::Sprint, 2, {}};
        MaakNieuwOnderdeel(p, 0, eigen);
        OnderdelenPagina& pagina = *v.TS_Onderdelen;
        // Going to 1 first makes the return to 0 a real change of index, so the list of events is
        // filled again with the event just made.
        pagina.C_Categorieen->setCurrentIndex(1);
        pagina.C_Categorieen->setCurrentIndex(0);
        QListWidget* lijst = pagina.CLB_SelecteerOnderdelen_Naam;
        // The new event is the last in the list.
        pagina.CLB_SelecteerOnderdelen_NaamClick(lijst->item(lijst->count() - 1));
        pagina.PC_SelecteerOnderdelen->setCurrentWidget(pagina.TS_Puntentelling);
        pagina.E_Formule->setText(QStringLiteral("1000 - 50x"));
        pagina.E_VoorbeeldPrestatie->setText(QStringLiteral("7.45"));
        Bewaar(&v, voorvoegsel + QStringLiteral("onderdeel-eigen-Puntentelling"));
        // The bracket is left open on purpose, to capture how the page shows a formula it cannot
        // read.
        pagina.E_Formule->setText(QStringLiteral("1000 - 50*(x"));
        Bewaar(&v, voorvoegsel + QStringLiteral("onderdeel-eigen-Puntentelling-fout"));
        p.Gewijzigd = 0;
    }
    v.A_InvoerenWedstrijdCategorieen->trigger();

    v.Form2->Setstatus(QStringLiteral("nieuw"));
    BewaarDialoog(v.Form2, voorvoegsel + QStringLiteral("dialoog-categorie"));
    BewaarDialoog(v.Form4, voorvoegsel + QStringLiteral("dialoog-competitie"));
    BewaarDialoog(v.F_OptiesCategorieen, voorvoegsel + QStringLiteral("dialoog-opties"));
    BewaarDialoog(v.FormInstellingen, voorvoegsel + QStringLiteral("dialoog-instellingen"));
    // Just a line in the list box; no such file has to exist for the capture.
    v.FormImport->ListBox1->addItem(v.mappen().Bestanden + QStringLiteral("inschrijvingen.zim"));
    BewaarDialoog(v.FormImport, voorvoegsel + QStringLiteral("dialoog-import"));
    v.FormImport->show();
    // The second tab is filled with a fixed sample text, so no import has to run. Afterwards the
    // first tab is chosen again.
    v.FormImport->PageControl1->setCurrentIndex(1);
    v.FormImport->RichEdit1->setPlainText(
        QStringLiteral("ERROR: Atleet met licnr: 1234567 Foutcode: Onderdeel: Kogelstoten bestaat "
                       "niet in huidige ZUL setup\nAtleet had ingeschreven voor: Kogelstoten(9.10) "
                       "\nImporteren is voltooid.\n"));
    Bewaar(v.FormImport, voorvoegsel + QStringLiteral("dialoog-import-status"));
    v.FormImport->hide();
    v.FormImport->PageControl1->setCurrentIndex(0);
    // Tells the dialog which category it is for before it is shown.
    v.TS_Onderdelen->Form3->Editcategorie(0);
    BewaarDialoog(v.TS_Onderdelen->Form3, voorvoegsel + QStringLiteral("dialoog-nieuw-onderdeel"));
    BewaarDialoog(v.TS_Onderdelen->F_ExtraTijdstippen,
                  voorvoegsel + QStringLiteral("dialoog-extra-tijdstippen"));
    {
        EtiketDialoog etiket(p, v.mappen().Etiket, kiezer, &v);
        etiket.show();
        // Without any label in the folder the dialog is captured with nothing chosen.
        if (etiket.ComboBox1->count() > 0) {
            etiket.ComboBox1->setCurrentIndex(0);
            etiket.ComboBox1Change();
        }
        etiket.adjustSize();
        Bewaar(&etiket, voorvoegsel + QStringLiteral("dialoog-etiket"));
        etiket.hide();
        BewaarDialoog(etiket.TNieuwEtiket, voorvoegsel + QStringLiteral("dialoog-nieuw-etiket"));
    }
    BewaarDialoog(v.FExport, voorvoegsel + QStringLiteral("dialoog-export"));
    BewaarUpdate(v, p, voorvoegsel);
    BewaarDialoog(v.FExport->Form5, voorvoegsel + QStringLiteral("dialoog-export-sjabloon"));
    BewaarPrint(v, p, voorvoegsel);
    BewaarBestandsDialoog(v.OpenDialog1, v.mappen().Bestanden,
                          voorvoegsel + QStringLiteral("dialoog-openen"));
    BewaarBestandsDialoog(v.SaveDialog1, v.mappen().Bestanden,
                          voorvoegsel + QStringLiteral("dialoog-opslaan-als"));
    {
        // The caller owns this menu, hence the delete below. It is shown and not executed, because
        // exec() would wait for a choice.
        QMenu* menu = v.TS_WedstrijdGegevens->E_NaamWedstrijd->createStandardContextMenu();
        menu->show();
        Bewaar(menu, voorvoegsel + QStringLiteral("contextmenu-invoerveld"));
        delete menu;
    }
    {
        VoortgangsVenster voortgang(&v, QStringLiteral("De wedstrijd wordt opgeslagen..."), 0);
        voortgang.Stap(3, 6);
        // The progress dialog is found by its object name among the children of the window; when
        // there is none, no picture is made.
        if (auto* d = v.findChild<QProgressDialog*>(QStringLiteral("Voortgang"))) {
            Bewaar(d, voorvoegsel + QStringLiteral("voortgang"));
        }
    }
    v.ToonHelp(3);
    Bewaar(v.HelpVenster, voorvoegsel + QStringLiteral("help"));
    v.HelpVenster->hide();

    // From here the categories in memory are replaced by small sets built in code, so the captures
    // of the loaded meet's own categories come before this.
    BewaarDeelnemers(v, p, voorvoegsel);
    // The same window serves several pages, so it is captured while the participants page is
    // current.
    BewaarDialoog(v.FormWaarom, voorvoegsel + QStringLiteral("dialoog-waarom-deelnemers"));
    BewaarSerieIndeling(v, p, voorvoegsel);
    BewaarPrestatiesPerPersoon(v, p, voorvoegsel);

    // A competition meet: other controls on both pages.
    p.Wedstrijd->WedstrijdType = 1;
    p.Wedstrijd->CompetitieKeuze = 6;
    v.A_InvoerenWedstrijdgegevens->trigger();
    Bewaar(&v, voorvoegsel + QStringLiteral("competitie-wedstrijdgegevens"));
    v.A_InvoerenWedstrijdCategorieen->trigger();
    Bewaar(&v, voorvoegsel + QStringLiteral("competitie-categorieen"));
    BewaarDeelnemers(v, p, voorvoegsel + QStringLiteral("competitie-"));
    BewaarDialoog(v.FormWaarom,
                  voorvoegsel + QStringLiteral("competitie-dialoog-waarom-deelnemers"));
    if (argc > 3) {
        // A single category, index 6, is enough to see the controls of a competition.
        BewaarOnderdelen(v, voorvoegsel + QStringLiteral("competitie-"), 6);
    }

    // The tab order of the meet data page, for checking by eye.
    v.A_InvoerenWedstrijdgegevens->trigger();
    QStringList volgorde;
    QWidget* w = v.TS_WedstrijdGegevens->E_NaamWedstrijd;
    // The focus chain is a ring without an end, so the count of 40 stops the walk. In a shorter
    // ring the first names come round again.
    for (int i = 0; i < 40 && w != nullptr; ++i, w = w->nextInFocusChain()) {
        // Lists what the Tab key can reach: widgets that accept tab focus, are not hidden within
        // the window and have a name to print.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&v) && !w->objectName().isEmpty()) {
            volgorde << w->objectName();
        }
    }
    qInfo("tab: %s", qPrintable(volgorde.join(QStringLiteral(" > "))));
    // Adds its category behind those already there, while BewaarUitslagen further down clears the
    // list first.
    BewaarPloegen(v, p, voorvoegsel);
    BewaarVolledigeUitslagen(gebruiker);
    BewaarUitslagen(v, p, voorvoegsel, false);
    BewaarUitslagen(v, p, voorvoegsel, true);

    // Prints the collected messages, so that an unexpected one during the run is noticed.
    for (const auto& b : gebruiker.Getoond()) {
        qInfo("%s: %s", SoortNaam(b.soort), b.tekst.c_str());
    }
    // The meets built here are not meant to be saved, so the changed mark is cleared before the
    // window and the program are destroyed.
    p.Gewijzigd = 0;
    return 0;
}

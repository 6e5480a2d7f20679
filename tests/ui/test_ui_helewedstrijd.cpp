// A whole meet run through the window only, the way an official runs it:
// a new meet with its data, two categories from the shipped catalogues,
// a sprint with heats and a final, a long jump entered in full, a relay
// and a three-event combined event, eight athletes, heats for everything,
// results typed, ranked and stored with their points, the qualifiers sent
// to the final, and the file saved and opened again.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "model/programma.h"
#include "ui/dialogen/estafetteploegendialoog.h"
#include "ui/dialogen/nieuweestafetteploegdialoog.h"
#include "ui/dialogen/voluitslagendialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/paginas/categorieenpagina.h"
#include "ui/paginas/deelnemerspagina.h"
#include "ui/paginas/onderdelenpagina.h"
#include "ui/paginas/serieindelingpagina.h"
#include "ui/paginas/uitslagenpagina.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

constexpr const char* kJunioren = "Jongens junioren C";
constexpr const char* kPupillen = "Jongens pupillen A";

// The program's reference files as the build makes them for shipping, in
// place of the small catalogues of the test folder.
void KopieerReferentiebestanden(Opstelling& o) {
    const QDir bron(qEnvironmentVariable("ZUL_BINARY_DIR") + QStringLiteral("/bin/sysfiles"));
    const QString doel = o.venster->mappen().Sysfiles;
    for (const char* naam : {"categorieen.zdl", "onderdelen.zdl", "indoorond.zdl"}) {
        const QString pad = doel + QString::fromLatin1(naam);
        QFile::remove(pad);
        QVERIFY2(QFile::copy(bron.filePath(QString::fromLatin1(naam)), pad), naam);
    }
}

// A mouse click on a line, press and release apart as the user's are.
void KlikRegel(QListWidget* lijst, const QString& tekst, bool opVinkje) {
    QListWidgetItem* item = Item(lijst, tekst);
    QVERIFY2(item != nullptr, qPrintable(tekst));
    lijst->scrollToItem(item);
    const QRect r = lijst->visualItemRect(item);
    const QPoint plek = opVinkje ? QPoint(r.left() + 10, r.center().y()) : r.center();
    QTest::mousePress(lijst->viewport(), Qt::LeftButton, {}, plek);
    VerwerkGebeurtenissen();
    QTest::mouseRelease(lijst->viewport(), Qt::LeftButton, {}, plek);
    VerwerkGebeurtenissen();
}

void Klik(QAbstractButton* knop) {
    QTest::mousePress(knop, Qt::LeftButton);
    VerwerkGebeurtenissen();
    QTest::mouseRelease(knop, Qt::LeftButton);
    VerwerkGebeurtenissen();
}

// A choice made as the user makes it: a click opens the list, the item is
// taken with Enter, also when it was the current one.
void Kies(QComboBox* cb, const QString& tekst) {
    const int i = cb->findText(tekst);
    QVERIFY2(i >= 0, qPrintable(tekst));
    cb->window()->activateWindow();
    QTest::mouseClick(cb, Qt::LeftButton);
    VerwerkGebeurtenissen();
    QAbstractItemView* lijst = cb->view();
    QVERIFY(lijst->isVisible());
    lijst->setCurrentIndex(cb->model()->index(i, 0));
    QTest::keyClick(lijst, Qt::Key_Return);
    VerwerkGebeurtenissen();
    QCOMPARE(cb->currentIndex(), i);
}

// A step of the step menu; while the menu shows the schedule of a results
// page, "Wedstrijd" brings the steps back first, as the user does.
void NaarStap(Opstelling& o, const QString& stap) {
    if (!o.StapItems().contains(stap)) {
        o.KlikStap(QStringLiteral("Wedstrijd"));
    }
    o.KlikStap(stap);
}

void TerugInHetVenster(Opstelling& o) {
    o.venster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
}

struct Atleet {
    std::int32_t startnummer;
    const char* voornaam;
    const char* achternaam;
    const char* geboortedatum;
    const char* categorie;
    std::vector<const char*> onderdelen;
};

// Eight athletes: six boys C in the sprint, four of them in the relay and
// the long jump for five; two pupils in the combined event.
const std::vector<Atleet> kAtleten = {
    {1, "Daan", "Aarts", "03-02-2011", kJunioren, {"100m", "4x100m", "Verspringen"}},
    {2, "Bram", "Bos", "14-04-2011", kJunioren, {"100m", "4x100m", "Verspringen"}},
    {3, "Cas", "Claes", "22-06-2011", kJunioren, {"100m", "4x100m", "Verspringen"}},
    {4, "Dirk", "Dekker", "30-08-2011", kJunioren, {"100m", "4x100m", "Verspringen"}},
    {5, "Emre", "Ekinci", "11-10-2011", kJunioren, {"100m", "Verspringen"}},
    {6, "Finn", "Faber", "19-12-2011", kJunioren, {"100m"}},
    {7, "Gijs", "Gerrits", "05-03-2015", kPupillen, {"Driekamp"}},
    {8, "Hugo", "Hendriks", "17-07-2014", kPupillen, {"Driekamp"}},
};

// Times of the sprint's heats and of its final, by start number.
const std::map<std::int32_t, QString> kSerieTijden = {{1, "11.50"}, {2, "11.20"}, {3, "11.80"},
                                                      {4, "11.10"}, {5, "12.00"}, {6, "11.60"}};
const std::map<std::int32_t, QString> kFinaleTijden = {{1, "11.45"}, {2, "11.05"}, {3, "11.70"},
                                                       {4, "11.15"}, {5, "11.90"}, {6, "11.55"}};

// The results page's row of a start number on the page shown; nullptr
// when it is not there.
const UitslagenPagina::Rij* RijVan(const UitslagenPagina& pg, std::int32_t startnummer) {
    for (const auto& rij : pg.Rijen) {
        if (rij.Startnr->text() == QString::number(startnummer)) {
            return &rij;
        }
    }
    return nullptr;
}

const TPrestatie& Inschrijving(const TOnderdeel& e, std::int32_t startnummer) {
    const int i = e.ZoekPrestatie(startnummer);
    if (i < 0) {
        QTest::qFail("no entry", __FILE__, __LINE__);
    }
    return *e.Prestatie(i);
}

} // namespace

class HeleWedstrijdTest : public QObject {
    Q_OBJECT
  private slots:
    void eenWedstrijdVanBeginTotEind();

  private:
    void Wedstrijdgegevens(Opstelling& o);
    void Categorieen(Opstelling& o);
    void Onderdelen(Opstelling& o);
    void Deelnemers(Opstelling& o);
    void Series(Opstelling& o);
    void Sprint(Opstelling& o);
    void Verspringen(Opstelling& o);
    void Estafette(Opstelling& o);
    void Driekamp(Opstelling& o);
    void OpslaanEnOpenen(Opstelling& o);
    void Controleer(const Programma& p);

    // Types the results of the rows on the page shown, performance and a
    // wind for the first row of each heat, which the question then gives
    // the whole heat.
    void TypPrestaties(Opstelling& o, const std::map<std::int32_t, QString>& tijden, bool metWind);
};

void HeleWedstrijdTest::Wedstrijdgegevens(Opstelling& o) {
    o.gebruiker.VolgendAntwoord(Antwoord::Nee); // nothing to keep of the old meet
    o.KlikHoofdMenu(QStringLiteral("Nieuw"));
    o.KlikStap(QStringLiteral("Wedstrijd"));
    WedstrijdgegevensPagina& pg = *o.venster->TS_WedstrijdGegevens;
    o.Typ(pg.E_NaamWedstrijd, QStringLiteral("Clubkampioenschappen"));
    o.Typ(pg.E_WedstrijdPlaats, QStringLiteral("Ede"));
    o.Typ(pg.E_VerenigingsNaam, QStringLiteral("AV Snel"));
    o.Typ(pg.E_WedstrijdDatum, QStringLiteral("14-06-2025"));
    QCOMPARE(o.p.Wedstrijd->Datum.str(), std::string("14-06-2025"));
    // A small track: four lanes on the straight, so the final has room
    // for four.
    pg.SE_AantalSprintLanen->setFocus();
    pg.SE_AantalSprintLanen->selectAll();
    QTest::keyClicks(pg.SE_AantalSprintLanen, QStringLiteral("4"));
    o.Verlaat(pg.SE_AantalSprintLanen);
    QCOMPARE(int(o.p.Wedstrijd->AantalSprintLanen), 4);
}

void HeleWedstrijdTest::Categorieen(Opstelling& o) {
    o.KlikStap(QStringLiteral("Categorieën"));
    CategorieenPagina& pg = *o.venster->TS_Categorie;
    KlikRegel(pg.CLB_BestaandeCategorieen, QString::fromLatin1(kJunioren), true);
    KlikRegel(pg.CLB_BestaandeCategorieen, QString::fromLatin1(kPupillen), true);
    QCOMPARE(o.p.Wedstrijd->AantalCategorieen(), 2);
}

void HeleWedstrijdTest::Onderdelen(Opstelling& o) {
    o.KlikStap(QStringLiteral("Onderdelen"));
    OnderdelenPagina& pg = *o.venster->TS_Onderdelen;
    Kies(pg.C_Categorieen, QString::fromLatin1(kJunioren));
    for (const char* naam : {"100m", "4x100m", "Verspringen"}) {
        KlikRegel(pg.CLB_SelecteerOnderdelen_Naam, QString::fromLatin1(naam), true);
    }
    // The sprint: heats of at most three, and a final of four.
    KlikRegel(pg.CLB_SelecteerOnderdelen_Naam, QStringLiteral("100m"), false);
    pg.PC_SelecteerOnderdelen->setCurrentWidget(pg.TS_Loop);
    o.Typ(pg.E_MaxAantalDeelnemersSerie, QStringLiteral("3"));
    pg.PC_SelecteerOnderdelen->setCurrentWidget(pg.TS_Algemeen);
    o.gebruiker.VolgendAntwoord(Antwoord::Ja); // the finals question
    Klik(pg.RB_FinaleOnderdeel_Ja);
    // The long jump is entered attempt by attempt.
    KlikRegel(pg.CLB_SelecteerOnderdelen_Naam, QStringLiteral("Verspringen"), false);
    pg.PC_SelecteerOnderdelen->setCurrentWidget(pg.TS_Technisch);
    Klik(pg.RB_Volledig);
    Kies(pg.C_Categorieen, QString::fromLatin1(kPupillen));
    KlikRegel(pg.CLB_SelecteerOnderdelen_Naam, QStringLiteral("Driekamp"), true);

    const TCategorie& j = *o.p.Wedstrijd->Categorie(0);
    QCOMPARE(j.AantalOnderdelen(), 3);
    const TOnderdeel& sprint = *j.Onderdeel(j.IndexOnderdeel("100m"));
    QCOMPARE(int(sprint.Finale), 1);
    QCOMPARE(sprint.AantalSubOnderdelen(), 1);
    QCOMPARE(int(sprint.MaxAantalDPS), 3);
    QCOMPARE(int(j.Onderdeel(j.IndexOnderdeel("Verspringen"))->UitslagenType), 2);
    const TCategorie& pup = *o.p.Wedstrijd->Categorie(1);
    QCOMPARE(pup.Onderdeel(0)->AantalSubOnderdelen(), 3);
}

void HeleWedstrijdTest::Deelnemers(Opstelling& o) {
    o.KlikStap(QStringLiteral("Deelnemers"));
    DeelnemersPagina& pg = *o.venster->TS_InvoerenDeelnemers;
    bool eersteLoper = true;
    for (const Atleet& a : kAtleten) {
        pg.SE_Startnummer->setValue(a.startnummer);
        VerwerkGebeurtenissen();
        o.Typ(pg.E_Licentienummer, QStringLiteral("0"));
        o.Typ(pg.E_Voornaam, QString::fromLatin1(a.voornaam));
        o.Typ(pg.E_Achternaam, QString::fromLatin1(a.achternaam));
        o.Typ(pg.E_Geboortedatum, QString::fromLatin1(a.geboortedatum));
        QCOMPARE(pg.CB_CategorieDeelnemer->currentText(), QString::fromLatin1(a.categorie));
        o.Typ(pg.E_Vereniging, QStringLiteral("AV Snel"));
        for (const char* naam : a.onderdelen) {
            if (QString::fromLatin1(naam) == QStringLiteral("4x100m")) {
                // The first runner makes the club's relay team; the others
                // join it.
                const bool maakPloeg = eersteLoper;
                eersteLoper = false;
                BijDialoog<EstafettePloegenDialoog>([maakPloeg](EstafettePloegenDialoog* d) {
                    if (maakPloeg) {
                        BijDialoog<NieuweEstafettePloegDialoog>(
                            [](NieuweEstafettePloegDialoog* n) { n->B_Opslaan->click(); });
                        d->B_PloegAanmaken->click();
                    } else {
                        d->LB_Ploegen->setCurrentRow(0);
                        d->LB_Ploegen->itemClicked(d->LB_Ploegen->item(0));
                    }
                    d->Button1->click();
                });
            }
            QListWidgetItem* item = nullptr;
            for (int i = 0; i < pg.CLB_OnderdelenDeelnemers->count(); ++i) {
                if (pg.CLB_OnderdelenDeelnemers->item(i)->data(Qt::UserRole).toString() ==
                    QString::fromLatin1(naam)) {
                    item = pg.CLB_OnderdelenDeelnemers->item(i);
                }
            }
            QVERIFY2(item != nullptr, naam);
            item->setCheckState(Qt::Checked);
            VerwerkGebeurtenissen();
        }
        Klik(pg.B_OpslaanDeelnemer);
        TerugInHetVenster(o);
        const TDeelnemer* d = o.p.Wedstrijd->VindDeelnemer(a.startnummer);
        QVERIFY2(d != nullptr, a.achternaam);
        QCOMPARE(int(d->AantalOnderdelen), static_cast<int>(a.onderdelen.size()));
    }
    const TCategorie& j = *o.p.Wedstrijd->Categorie(0);
    const TOnderdeel& estafette = *j.Onderdeel(j.IndexOnderdeel("4x100m"));
    QCOMPARE(estafette.EstafettePloegen.size(), std::size_t{1});
    for (int leg = 1; leg <= 4; ++leg) {
        const TPrestatie& pr = *estafette.Prestatie(estafette.ZoekPrestatie(leg));
        QCOMPARE(pr.PloegNummer, 0);
        QCOMPARE(int(pr.EstafettePositie), leg);
    }
}

void HeleWedstrijdTest::Series(Opstelling& o) {
    NaarStap(o, QStringLiteral("Serie-indelingen"));
    SerieIndelingPagina& pg = *o.venster->TS_SerieIndeling;
    Kies(pg.CB_CategorieenSerie, QString::fromLatin1(kJunioren));
    // Every event of the meet at once: both warnings, then no seeding.
    o.gebruiker.VolgendAntwoord(Antwoord::Ja);
    o.gebruiker.VolgendAntwoord(Antwoord::Ja);
    o.gebruiker.VolgendAntwoord(Antwoord::Nee);
    Klik(pg.Button4);
    TerugInHetVenster(o);
    for (const auto& cat : o.p.Wedstrijd->Categorieen) {
        for (const auto& e : cat->Onderdelen) {
            const auto* deel = e->IsMeerkamp == 1 ? e->Onderdelen.front().get() : e.get();
            for (const auto& pr : deel->Prestaties) {
                QVERIFY2(pr->Baan > 0, e->Naam.str().c_str());
            }
        }
    }
    // Six sprinters in heats of at most three.
    const TCategorie& j = *o.p.Wedstrijd->Categorie(0);
    const TOnderdeel& sprint = *j.Onderdeel(j.IndexOnderdeel("100m"));
    std::map<int, int> perSerie;
    for (const auto& pr : sprint.Prestaties) {
        ++perSerie[pr->Serie];
    }
    QCOMPARE(perSerie, (std::map<int, int>{{1, 3}, {2, 3}}));
    QCOMPARE(int(o.p.PaginaWijziging), 0);
}

void HeleWedstrijdTest::TypPrestaties(Opstelling& o, const std::map<std::int32_t, QString>& tijden,
                                      bool metWind) {
    UitslagenPagina& pg = *o.venster->TS_Uitslagen;
    std::set<QString> seriesMetWind;
    for (const auto& [s, tijd] : tijden) {
        const UitslagenPagina::Rij* rij = RijVan(pg, s);
        QVERIFY2(rij != nullptr, qPrintable(QString::number(s)));
        o.Typ(rij->Prestatie, tijd);
        if (metWind && seriesMetWind.insert(rij->Serie->text()).second) {
            QVERIFY(rij->Wind->isVisible());
            o.gebruiker.VolgendAntwoord(Antwoord::Ja); // for the whole heat
            o.Typ(rij->Wind, QStringLiteral("+0.8"));
        }
    }
}

void HeleWedstrijdTest::Sprint(Opstelling& o) {
    NaarStap(o, QStringLiteral("Prestaties"));
    UitslagenPagina& pg = *o.venster->TS_Uitslagen;
    Kies(pg.CB_CategorieenUitslagen, QString::fromLatin1(kJunioren));
    Kies(pg.CB_OnderdelenUitslagen, QStringLiteral("100m"));
    Kies(pg.CB_OnderdelenMeerkampuitslagen, QStringLiteral("100m"));
    TypPrestaties(o, kSerieTijden, true);
    // Rank, store, and send the qualifiers to the final.
    Klik(pg.L_PlaatsBepaling);
    Klik(pg.L_kwalificatie);
    TerugInHetVenster(o);

    // The final's lanes, seeded by the heats' times.
    NaarStap(o, QStringLiteral("Serie-indelingen"));
    SerieIndelingPagina& s = *o.venster->TS_SerieIndeling;
    Kies(s.CB_CategorieenSerie, QString::fromLatin1(kJunioren));
    Kies(s.CB_OnderdelenSerie, QStringLiteral("100m"));
    Kies(s.CB_OnderdelenMeerkampSerie, QStringLiteral("100m - finale"));
    o.gebruiker.VolgendAntwoord(Antwoord::Ja); // with the performances
    Klik(s.L_AutoSerie);
    Klik(s.L_OpslaanSerie);

    NaarStap(o, QStringLiteral("Prestaties"));
    Kies(pg.CB_CategorieenUitslagen, QString::fromLatin1(kJunioren));
    Kies(pg.CB_OnderdelenUitslagen, QStringLiteral("100m"));
    Kies(pg.CB_OnderdelenMeerkampuitslagen, QStringLiteral("100m - finale"));
    const TCategorie& j = *o.p.Wedstrijd->Categorie(0);
    const TOnderdeel& finale = *j.Onderdeel(j.IndexOnderdeel("100m"))->SubOnderdeel(0);
    std::map<std::int32_t, QString> tijden;
    for (const auto& pr : finale.Prestaties) {
        tijden[pr->Startnummer] = kFinaleTijden.at(pr->Startnummer);
    }
    TypPrestaties(o, tijden, true);
    Klik(pg.L_PlaatsBepaling);
    Klik(pg.L_OpslaanPrestaties);
}

void HeleWedstrijdTest::Verspringen(Opstelling& o) {
    UitslagenPagina& pg = *o.venster->TS_Uitslagen;
    // Two attempts of each jumper, each with its wind.
    const std::map<std::int32_t, std::pair<QString, QString>> sprongen = {{1, {"5.10", "5.40"}},
                                                                          {2, {"5.60", "5.20"}},
                                                                          {3, {"4.90", ""}},
                                                                          {4, {"5.35", "5.38"}},
                                                                          {5, {"5.58", "5.55"}}};
    BijDialoog<VolUitslagenDialoog>([&sprongen](VolUitslagenDialoog* d) {
        QCOMPARE(d->AantalPogingen(), 6);
        QVERIFY(d->MetWind());
        for (auto& rij : d->Rijen) {
            const auto& [eerste, tweede] = sprongen.at(rij.Prestatie->Startnummer);
            QTest::keyClicks(rij.E_poging[0], eerste);
            QTest::keyClicks(rij.E_wind[0], QStringLiteral("+1.1"));
            QTest::keyClicks(rij.E_poging[1], tweede);
            QTest::keyClicks(rij.E_wind[1], QStringLiteral("-0.3"));
        }
        d->B_Opslaan->click();
    });
    Kies(pg.CB_OnderdelenUitslagen, QStringLiteral("Verspringen"));
    TerugInHetVenster(o);
}

void HeleWedstrijdTest::Estafette(Opstelling& o) {
    UitslagenPagina& pg = *o.venster->TS_Uitslagen;
    Kies(pg.CB_OnderdelenUitslagen, QStringLiteral("4x100m"));
    // One row for the team, under its first runner.
    QCOMPARE(pg.L_PaginaMax->text(), QStringLiteral("1"));
    o.Typ(pg.Rijen[0].Prestatie, QStringLiteral("46.20"));
    Klik(pg.L_PlaatsBepaling);
    Klik(pg.L_OpslaanPrestaties);
}

void HeleWedstrijdTest::Driekamp(Opstelling& o) {
    UitslagenPagina& pg = *o.venster->TS_Uitslagen;
    Kies(pg.CB_CategorieenUitslagen, QString::fromLatin1(kPupillen));
    Kies(pg.CB_OnderdelenUitslagen, QStringLiteral("Driekamp"));
    const std::vector<std::tuple<QString, std::map<std::int32_t, QString>, bool>> delen = {
        {"60m", {{7, "9.20"}, {8, "9.50"}}, true},
        {"Verspringen", {{7, "3.80"}, {8, "3.60"}}, false},
        {"Balwerpen", {{7, "35.50"}, {8, "30.00"}}, false}};
    for (const auto& [deel, prestaties, wind] : delen) {
        Kies(pg.CB_OnderdelenMeerkampuitslagen, deel);
        TypPrestaties(o, prestaties, wind);
        Klik(pg.L_PlaatsBepaling);
        Klik(pg.L_OpslaanPrestaties);
    }
}

void HeleWedstrijdTest::OpslaanEnOpenen(Opstelling& o) {
    const QString pad = o.Bestand(QStringLiteral("clubkampioenschappen.zul"));
    o.kiezer.VolgendBestand(pad);
    o.KlikHoofdMenu(QStringLiteral("Opslaan Als"));
    QVERIFY(QFile::exists(pad));
    QCOMPARE(int(o.p.Gewijzigd), 0);
    o.gebruiker.VolgendAntwoord(Antwoord::Nee); // the file holds it all
    o.KlikHoofdMenu(QStringLiteral("Nieuw"));
    QCOMPARE(o.p.Wedstrijd->AantalCategorieen(), 0);
    o.kiezer.VolgendBestand(pad);
    o.KlikHoofdMenu(QStringLiteral("Openen"));
    QCOMPARE(o.p.Wedstrijd->AantalCategorieen(), 2);
}

// What the meet holds after it was read back from its file.
void HeleWedstrijdTest::Controleer(const Programma& p) {
    const TCategorie& j = *p.Wedstrijd->Categorie(0);
    const TOnderdeel& sprint = *j.Onderdeel(j.IndexOnderdeel("100m"));
    // In each heat the faster sprinter has the better place.
    for (const auto& a : sprint.Prestaties) {
        QCOMPARE(a->Prestatie.str(), kSerieTijden.at(a->Startnummer).toStdString());
        QVERIFY(a->Plaatsing >= 1);
        for (const auto& b : sprint.Prestaties) {
            if (a->Serie == b->Serie && a->Prestatie.str() < b->Prestatie.str()) {
                QVERIFY(a->Plaatsing < b->Plaatsing);
            }
        }
    }
    // The final holds exactly the athletes marked as qualifiers in the
    // heats, the fastest among them, with their heat times as seeds; its
    // places follow the final's times.
    const TOnderdeel& finale = *sprint.SubOnderdeel(0);
    std::set<std::int32_t> gekwalificeerd;
    for (const auto& pr : sprint.Prestaties) {
        if (pr->Kwalificatie == 1 || pr->Kwalificatie == 2) {
            gekwalificeerd.insert(pr->Startnummer);
        }
    }
    std::set<std::int32_t> veld;
    for (const auto& pr : finale.Prestaties) {
        veld.insert(pr->Startnummer);
        QCOMPARE(pr->BestePrestatie.str(), kSerieTijden.at(pr->Startnummer).toStdString());
        QVERIFY(pr->Baan > 0);
    }
    QCOMPARE(veld.size(), std::size_t{4});
    QCOMPARE(veld, gekwalificeerd);
    QVERIFY(veld.count(4) == 1 && veld.count(2) == 1);
    std::vector<std::pair<QString, std::int32_t>> volgorde;
    for (std::int32_t s : veld) {
        volgorde.emplace_back(kFinaleTijden.at(s), s);
    }
    std::sort(volgorde.begin(), volgorde.end());
    for (std::size_t i = 0; i < volgorde.size(); ++i) {
        QCOMPARE(Inschrijving(finale, volgorde[i].second).Plaatsing, static_cast<int>(i + 1));
        QCOMPARE(Inschrijving(finale, volgorde[i].second).Wind.str(), std::string("+0.8"));
    }
    // An open meet gives no points outside the combined event.
    QCOMPARE(Inschrijving(finale, 2).Punten, -1);

    // The long jump: six attempts with their winds, the best attempt as
    // the result, and places.
    const TOnderdeel& ver = *j.Onderdeel(j.IndexOnderdeel("Verspringen"));
    const TPrestatie& bram = Inschrijving(ver, 2);
    QCOMPARE(bram.Pogingen.size(), std::size_t{12});
    QCOMPARE(bram.Pogingen[0].str(), std::string("5.60"));
    QCOMPARE(bram.Pogingen[1].str(), std::string("+1.1"));
    QCOMPARE(bram.Prestatie.str(), std::string("5.60"));
    QCOMPARE(bram.Wind.str(), std::string("+1.1"));
    QCOMPARE(Inschrijving(ver, 1).Prestatie.str(), std::string("5.40"));
    QCOMPARE(Inschrijving(ver, 1).Wind.str(), std::string("-0.3"));
    const std::vector<std::pair<std::int32_t, int>> plaatsen = {
        {2, 1}, {5, 2}, {1, 3}, {4, 4}, {3, 5}};
    for (const auto& [s, plaats] : plaatsen) {
        QCOMPARE(Inschrijving(ver, s).Plaatsing, plaats);
    }

    // The relay: the team's time and place with its first runner.
    const TOnderdeel& estafette = *j.Onderdeel(j.IndexOnderdeel("4x100m"));
    const TPrestatie& loper = Inschrijving(estafette, 1);
    QCOMPARE(loper.Prestatie.str(), std::string("46.20"));
    QCOMPARE(loper.Plaatsing, 1);

    // The combined event: points for every part by the table, the total
    // their sum, and the better pupil ahead in each part.
    const TOnderdeel& driekamp = *p.Wedstrijd->Categorie(1)->Onderdeel(0);
    for (std::int32_t s : {7, 8}) {
        int som = 0;
        for (const auto& deel : driekamp.Onderdelen) {
            const int punten = Inschrijving(*deel, s).Punten;
            QVERIFY2(punten > 0, deel->Naam.str().c_str());
            som += punten;
        }
        QCOMPARE(Inschrijving(driekamp, s).Punten, som);
    }
    for (const auto& deel : driekamp.Onderdelen) {
        QCOMPARE(Inschrijving(*deel, 7).Plaatsing, 1);
        QCOMPARE(Inschrijving(*deel, 8).Plaatsing, 2);
        QVERIFY(Inschrijving(*deel, 7).Punten > Inschrijving(*deel, 8).Punten);
    }
}

void HeleWedstrijdTest::eenWedstrijdVanBeginTotEind() {
    Opstelling o;
    KopieerReferentiebestanden(o);
    Wedstrijdgegevens(o);
    Categorieen(o);
    Onderdelen(o);
    Deelnemers(o);
    Series(o);
    Sprint(o);
    Verspringen(o);
    Estafette(o);
    Driekamp(o);
    OpslaanEnOpenen(o);
    Controleer(o.p);
}

QTEST_MAIN(HeleWedstrijdTest)
#include "test_ui_helewedstrijd.moc"

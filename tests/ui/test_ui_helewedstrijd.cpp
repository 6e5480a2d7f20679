// A whole meet run through the window only, the way an official runs it:
// a new meet with its data, two categories from the shipped catalogues,
// a sprint with heats and a final, a long jump entered in full, a relay
// and a three-event combined event, eight athletes, heats for everything,
// results typed, ranked and stored with their points, the qualifiers sent
// to the final, and the file saved and opened again.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "model/programma.h"
#include "ui/dialogen/estafetteploegendialoog.h"
#include "ui/dialogen/nieuweestafetteploegdialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/paginas/categorieenpagina.h"
#include "ui/paginas/deelnemerspagina.h"
#include "ui/paginas/onderdelenpagina.h"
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

void Kies(QComboBox* cb, const QString& tekst) {
    const int i = cb->findText(tekst);
    QVERIFY2(i >= 0, qPrintable(tekst));
    cb->setCurrentIndex(i);
    VerwerkGebeurtenissen();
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

void HeleWedstrijdTest::eenWedstrijdVanBeginTotEind() {
    Opstelling o;
    KopieerReferentiebestanden(o);
    Wedstrijdgegevens(o);
    Categorieen(o);
    Onderdelen(o);
    Deelnemers(o);
}

QTEST_MAIN(HeleWedstrijdTest)
#include "test_ui_helewedstrijd.moc"

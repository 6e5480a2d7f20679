// The meet file through the main window: new, open, save, save as and the
// question when the program closes.
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "io/meetbestand.h"
#include "model/programma.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

constexpr const char* kAfsluitVraag =
    "Het bestand is niet opgeslagen, wilt u het bestand eerst opslaan voordat u afsluit?";
constexpr const char* kNieuwVraag =
    "Wilt u uw gegevens eerst opslaan voordat u een nieuw bestand opent? Als u nee kiest verliest "
    "u alle niet opgeslagen gegevens.";

void GeefNaam(Opstelling& o, const QString& naam) {
    o.Typ(o.venster->TS_WedstrijdGegevens->E_NaamWedstrijd, naam);
}

} // namespace

class BestandTest : public QObject {
    Q_OBJECT
  private slots:
    void opslaanAlsEnOpenen() {
        Opstelling o;
        HoofdVenster& v = *o.venster;
        GeefNaam(o, QStringLiteral("Pupillendag"));
        o.VoegCategorieToe(kJongensD, true);
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        const QString pad = o.Bestand(QStringLiteral("pupillendag.zul"));
        o.kiezer.VolgendBestand(pad);
        o.KlikHoofdMenu(QStringLiteral("Opslaan Als"));
        QCOMPARE(o.kiezer.Gevraagd().back().Map, o.ProgrammaMap() + QStringLiteral("bestanden/"));
        QCOMPARE(o.kiezer.Gevraagd().back().FilterTeksten().first(), QStringLiteral("ZUL (*.zul)"));
        QVERIFY(o.kiezer.Gevraagd().back().VraagOverschrijven);
        QVERIFY(QFile::exists(pad));
        QVERIFY(QFile::exists(pad + QStringLiteral(".bak")));
        QCOMPARE(v.windowTitle(), QStringLiteral("ZUL - ") + pad);
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});

        // "Nieuw" answered No: an empty meet.
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        o.KlikHoofdMenu(QStringLiteral("Nieuw"));
        QCOMPARE(o.Getoond(), std::vector<std::string>{kNieuwVraag});
        QVERIFY(o.p.Wedstrijd->Naam.empty());
        QCOMPARE(o.p.Wedstrijd->AantalCategorieen(), 0);
        QCOMPARE(v.windowTitle(), QStringLiteral("ORVA ZUL"));
        QVERIFY(v.TS_WedstrijdGegevens->E_NaamWedstrijd->text().isEmpty());

        o.kiezer.VolgendBestand(pad);
        o.KlikHoofdMenu(QStringLiteral("Openen"));
        QCOMPARE(o.kiezer.Gevraagd().back().FilterTeksten(),
                 (QStringList{"ZUL (*.zul)", "Zul export (*.zex)", "Zul import (*.zim *.zii)",
                              "Zul diploma (*.zdp)"}));
        QCOMPARE(o.p.Wedstrijd->Naam.str(), std::string("Pupillendag"));
        QCOMPARE(o.p.Wedstrijd->AantalCategorieen(), 1);
        QCOMPARE(v.TS_WedstrijdGegevens->E_NaamWedstrijd->text(), QStringLiteral("Pupillendag"));
        QCOMPARE(v.windowTitle(), QStringLiteral("ZUL - ") + pad);
        QCOMPARE(o.p.BestandsNaam, pad.toStdString());

        // Ctrl+S writes to the same file, taking in the field being typed.
        v.TS_WedstrijdGegevens->E_WedstrijdPlaats->setFocus();
        QTest::keyClicks(v.TS_WedstrijdGegevens->E_WedstrijdPlaats, QStringLiteral("Ede"));
        QTest::keyClick(v.TS_WedstrijdGegevens->E_WedstrijdPlaats, Qt::Key_S, Qt::ControlModifier);
        VerwerkGebeurtenissen();
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        o.KlikHoofdMenu(QStringLiteral("Nieuw"));
        v.OpenBestand(pad);
        QCOMPARE(o.p.Wedstrijd->Plaats.str(), std::string("Ede"));
        QVERIFY(o.Getoond().size() == 2);
    }

    void geannuleerdOpenen() {
        Opstelling o;
        GeefNaam(o, QStringLiteral("Blijft"));
        o.kiezer.VolgendBestand(std::nullopt);
        o.KlikHoofdMenu(QStringLiteral("Openen"));
        QCOMPARE(o.p.Wedstrijd->Naam.str(), std::string("Blijft"));
        QCOMPARE(o.venster->windowTitle(), QStringLiteral("ORVA ZUL"));
    }

    void openenVraagtNaOngeslagenWerk() {
        Opstelling o;
        const QString pad = o.Bestand(QStringLiteral("ander.zul"));
        o.p.Wedstrijd->Naam = "Ander";
        o.p.Wedstrijd->WedstrijdType = 1;
        o.p.Wedstrijd->CompetitieKeuze = 7;
        QVERIFY(SchrijfWedstrijd(o.p, pad.toStdString()));
        o.p.BestandsNaam.clear();
        o.p.Wedstrijd->WedstrijdType = 2;
        GeefNaam(o, QStringLiteral("Niet opgeslagen"));
        o.kiezer.VolgendBestand(pad);
        o.gebruiker.VolgendAntwoord(Antwoord::Annuleer);
        o.KlikHoofdMenu(QStringLiteral("Openen"));
        QCOMPARE(o.Getoond(), std::vector<std::string>{kNieuwVraag});
        QCOMPARE(o.p.Wedstrijd->Naam.str(), std::string("Niet opgeslagen"));
        o.kiezer.VolgendBestand(pad);
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        o.KlikHoofdMenu(QStringLiteral("Openen"));
        QCOMPARE(o.p.Wedstrijd->Naam.str(), std::string("Ander"));
        // The competition read from the file shows its teams step.
        QCOMPARE(o.StapItems().size(), 7);
    }

    void ctrlONeemtHetVeldMee() {
        Opstelling o;
        const QString ander = o.Bestand(QStringLiteral("ander.zul"));
        o.p.Wedstrijd->Naam = "Ander";
        QVERIFY(SchrijfWedstrijd(o.p, ander.toStdString()));
        const QString eigen = o.Bestand(QStringLiteral("eigen.zul"));
        o.p.Wedstrijd->Naam = "";
        o.p.BestandsNaam = eigen.toStdString();
        // Typed, not yet left: the shortcut does not move the focus.
        QLineEdit* naam = o.venster->TS_WedstrijdGegevens->E_NaamWedstrijd;
        naam->setFocus();
        QTest::keyClicks(naam, QStringLiteral("Clubdag"));
        o.kiezer.VolgendBestand(ander);
        o.gebruiker.VolgendAntwoord(Antwoord::Ja);
        QTest::keyClick(naam, Qt::Key_O, Qt::ControlModifier);
        VerwerkGebeurtenissen();
        QCOMPARE(o.Getoond(), std::vector<std::string>{kNieuwVraag});
        QCOMPARE(o.p.Wedstrijd->Naam.str(), std::string("Ander"));
        // The meet saved on the way holds what was typed.
        QtGebruiker stil;
        stil.ZetOpnameModus(true);
        Programma gelezen(stil);
        QVERIFY(LeesWedstrijd(gelezen, eigen.toStdString()).Gelezen());
        QCOMPARE(gelezen.Wedstrijd->Naam.str(), std::string("Clubdag"));
    }

    void nieuwZonderOpslaanHoudtDeWedstrijd_data() {
        QTest::addColumn<int>("antwoord");
        QTest::addRow("annuleer") << static_cast<int>(Antwoord::Annuleer);
        QTest::addRow("ja, opslaan als geannuleerd") << static_cast<int>(Antwoord::Ja);
    }

    void nieuwZonderOpslaanHoudtDeWedstrijd() {
        QFETCH(int, antwoord);
        Opstelling o;
        GeefNaam(o, QStringLiteral("Houden"));
        o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
        if (static_cast<Antwoord>(antwoord) == Antwoord::Ja) {
            o.kiezer.VolgendBestand(std::nullopt);
        }
        o.KlikHoofdMenu(QStringLiteral("Nieuw"));
        QCOMPARE(o.p.Wedstrijd->Naam.str(), std::string("Houden"));
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
    }

    void opslaanZonderNaamIsOpslaanAls() {
        Opstelling o;
        o.kiezer.VolgendBestand(std::nullopt);
        o.KlikHoofdMenu(QStringLiteral("Opslaan"));
        QCOMPARE(o.kiezer.Gevraagd().size(), std::size_t{1});
        QVERIFY(o.p.BestandsNaam.empty());
    }

    void mislukteOpslagBlijftGewijzigd() {
        Opstelling o;
        GeefNaam(o, QStringLiteral("Kan niet"));
        // A folder stands where the file should go.
        const QString pad = o.Bestand(QStringLiteral("map.zul"));
        QVERIFY(QDir().mkpath(pad));
        o.kiezer.VolgendBestand(pad);
        o.KlikHoofdMenu(QStringLiteral("Opslaan Als"));
        QCOMPARE(o.Getoond().size(), std::size_t{1});
        QVERIFY(o.Getoond().front().starts_with("Het opslaan is misluk."));
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        QCOMPARE(o.venster->windowTitle(), QStringLiteral("ORVA ZUL"));
        QVERIFY(o.p.BestandsNaam.empty());
    }

    void afsluiten_data() {
        QTest::addColumn<bool>("gewijzigd");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("kiesBestand"); // the save-as dialog gives a file
        QTest::addColumn<bool>("sluit");
        QTest::addRow("niets gewijzigd") << false << -1 << false << true;
        QTest::addRow("ja en opgeslagen") << true << static_cast<int>(Antwoord::Ja) << true << true;
        QTest::addRow("ja, opslaan als geannuleerd")
            << true << static_cast<int>(Antwoord::Ja) << false << false;
        QTest::addRow("nee") << true << static_cast<int>(Antwoord::Nee) << false << true;
        QTest::addRow("annuleer") << true << static_cast<int>(Antwoord::Annuleer) << false << false;
    }

    void afsluiten() {
        QFETCH(bool, gewijzigd);
        QFETCH(int, antwoord);
        QFETCH(bool, kiesBestand);
        QFETCH(bool, sluit);
        Opstelling o;
        if (gewijzigd) {
            GeefNaam(o, QStringLiteral("Afsluiten"));
        }
        if (antwoord >= 0) {
            o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
        }
        const QString pad = o.Bestand(QStringLiteral("afsluiten.zul"));
        if (static_cast<Antwoord>(antwoord) == Antwoord::Ja) {
            o.kiezer.VolgendBestand(kiesBestand ? std::optional<QString>(pad) : std::nullopt);
        }
        QCOMPARE(o.venster->close(), sluit);
        QCOMPARE(o.Getoond().size(), std::size_t{gewijzigd ? 1u : 0u});
        if (gewijzigd) {
            QCOMPARE(o.Getoond().front(), std::string(kAfsluitVraag));
        }
        QCOMPARE(QFile::exists(pad), kiesBestand);
        // A closed window has closed its meet.
        QCOMPARE(o.p.Wedstrijd == nullptr, sluit);
        if (!sluit) {
            QVERIFY(o.venster->isVisible());
            o.p.Gewijzigd = 0;
        }
    }
};

QTEST_MAIN(BestandTest)
#include "test_ui_bestand.moc"

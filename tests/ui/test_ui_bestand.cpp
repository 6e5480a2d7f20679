// The meet file through the main window: new, open, save, save as and the
// question when the program closes.
#include <cstring>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "io/meetbestand.h"
#include "model/programma.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Compared word for word in afsluiten(), so a change to the wording of the closing question has to
// be made here too.
constexpr const char* kAfsluitVraag =
    "Het bestand is niet opgeslagen, wilt u het bestand eerst opslaan voordat u afsluit?";
// Expected for "Nieuw", "Openen" and Ctrl+O alike: the tests take these three ways of leaving the
// current meet to ask the same question.
constexpr const char* kNieuwVraag =
    "Wilt u uw gegevens eerst opslaan voordat u een nieuw bestand opent? Als u nee kiest verliest "
    "u alle niet opgeslagen gegevens.";

// Goes through the input field instead of setting Wedstrijd->Naam. Several tests rely on this
// typing to make Gewijzigd 1, which a direct change of the model in a test would not show.
void GeefNaam(Opstelling& o, const QString& naam) {
    o.Typ(o.venster->TS_WedstrijdGegevens->E_NaamWedstrijd, naam);
}

// A file that cannot be opened gives an empty array, so an empty result does not tell a missing
// file from an empty one.
QByteArray Inhoud(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate matters when the new content is shorter than the old, because otherwise the old tail
// would stay behind it. A failing check returns from this helper and marks the test as failed, but
// the caller runs on.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhoud), inhoud.size());
}

// How a test spoils a meet file that was written whole.
enum class Bederf { Afgekapt, NieuwereVersie, OudeBetaversie };

// Reads the whole file, spoils one thing and writes it back under the same name; the ".bak" beside
// it is left alone. The size check comes first because both kinds of damage count on bytes being
// there: the cut at 300, and the version in bytes 11 to 18.
void Bederf_(const QString& pad, Bederf bederf) {
    QByteArray b = Inhoud(pad);
    QVERIFY(b.size() > 300);
    if (bederf == Bederf::Afgekapt) {
        b.truncate(300); // ends inside the first category's events
    } else {
        // The version is the little-endian real after the 11 magic bytes.
        const double versie = bederf == Bederf::NieuwereVersie ? 33.0 : 15.0;
        // Copies the eight bytes as this machine holds them, so the test needs a little-endian
        // machine to match the file. The rest of the file stays whole, which makes the version the
        // one reason to refuse it: 33.0 has to draw kNieuwereVersie and 15.0 kOudeBetaversie.
        std::memcpy(b.data() + 11, &versie, sizeof versie);
    }
    Schrijf(pad, b);
}

// Every progress dialog as the user sees it appear and go.
class VoortgangKijker : public QObject {
  public:
    // One record per time a dialog is shown, filled in two moments: text, maximum and button at
    // Show, the closing text and value at Hide. A dialog that was not hidden yet keeps an empty
    // closing text and the value 0.
    struct Gezien {
        QString tekstBijTonen;
        QString tekstBijSluiten;
        int maximum = 0;
        int waardeBijSluiten = 0;
        bool annuleerKnop = false;
    };
    std::vector<Gezien> gezien;

    // Installed on the application object, so it sees the events of dialogs that the test has no
    // pointer to. The destructor takes it off again, also when a failed check leaves the test
    // early.
    VoortgangKijker() { qApp->installEventFilter(this); }
    ~VoortgangKijker() override { qApp->removeEventFilter(this); }
    VoortgangKijker(const VoortgangKijker&) = delete;
    VoortgangKijker& operator=(const VoortgangKijker&) = delete;

    bool eventFilter(QObject* object, QEvent* event) override {
        const auto* d = qobject_cast<QProgressDialog*>(object);
        if (d != nullptr && event->type() == QEvent::Show) {
            // The values follow the order of the fields in Gezien; the empty text and the 0 are
            // filled in at Hide. A cancel button is a QPushButton inside the dialog, so finding
            // none means that the user cannot cancel.
            gezien.push_back(
                {d->labelText(), {}, d->maximum(), 0, d->findChild<QPushButton*>() != nullptr});
        } else if (d != nullptr && event->type() == QEvent::Hide && !gezien.empty()) {
            // A Hide is booked on the latest record, which holds as long as one progress dialog
            // closes before the next one appears. The check for an empty list covers a dialog that
            // was already open when the watcher was made.
            gezien.back().tekstBijSluiten = d->labelText();
            gezien.back().waardeBijSluiten = d->value();
        }
        // False passes the event on to its object; true would swallow it and the application would
        // stop working under the watcher.
        return false;
    }
};

} // namespace

// Each test builds its own Opstelling, with its own window, meet and recorded messages. Answers
// and file choices are queued before the click or key that needs them, because the program asks
// for them while it is still handling that action. The tests then compare the model, the window
// and the files on disk. A slot ending in _data supplies the rows for the slot of the same name.
class BestandTest : public QObject {
    Q_OBJECT
  private slots:
    // Follows one meet through save as, new, open, Ctrl+S, new and open again. The steps build on
    // each other: the file written first is the one read and overwritten later.
    void opslaanAlsEnOpenen() {
        Opstelling o;
        HoofdVenster& v = *o.venster;
        GeefNaam(o, QStringLiteral("Pupillendag"));
        o.VoegCategorieToe(kJongensD, true);
        // Checked before saving, so that the 0 further down is shown to be the work of the save.
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        const QString pad = o.Bestand(QStringLiteral("pupillendag.zul"));
        o.kiezer.VolgendBestand(pad);
        o.KlikHoofdMenu(QStringLiteral("Opslaan Als"));
        QCOMPARE(o.kiezer.Gevraagd().back().Map, o.ProgrammaMap() + QStringLiteral("bestanden/"));
        QCOMPARE(o.kiezer.Gevraagd().back().FilterTeksten().first(), QStringLiteral("ZUL (*.zul)"));
        QVERIFY(o.kiezer.Gevraagd().back().VraagOverschrijven);
        QVERIFY(QFile::exists(pad));
        // The very first save already leaves a second copy, not just a save over an existing file.
        QVERIFY(QFile::exists(pad + QStringLiteral(".bak")));
        QCOMPARE(v.windowTitle(), QStringLiteral("ZUL - ") + pad);
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});

        // "Nieuw" answered No: an empty meet.
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        o.KlikHoofdMenu(QStringLiteral("Nieuw"));
        // The question is expected even though the save just before left Gewijzigd at 0.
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
        // The model and the field are checked separately: a load that fills the meet but does not
        // refresh the page would pass the first check and fail here.
        QCOMPARE(v.TS_WedstrijdGegevens->E_NaamWedstrijd->text(), QStringLiteral("Pupillendag"));
        QCOMPARE(v.windowTitle(), QStringLiteral("ZUL - ") + pad);
        QCOMPARE(o.p.BestandsNaam, pad.toStdString());

        // Ctrl+S writes to the same file, taking in the field being typed.
        v.TS_WedstrijdGegevens->E_WedstrijdPlaats->setFocus();
        QTest::keyClicks(v.TS_WedstrijdGegevens->E_WedstrijdPlaats, QStringLiteral("Ede"));
        QTest::keyClick(v.TS_WedstrijdGegevens->E_WedstrijdPlaats, Qt::Key_S, Qt::ControlModifier);
        VerwerkGebeurtenissen();
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
        // Emptying the meet first means that the "Ede" found below can only have come from the
        // file.
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        o.KlikHoofdMenu(QStringLiteral("Nieuw"));
        v.OpenBestand(pad);
        QCOMPARE(o.p.Wedstrijd->Plaats.str(), std::string("Ede"));
        // One question for each of the two clicks on "Nieuw". Opening a file over the empty meet
        // added no message, neither through the menu nor through OpenBestand.
        QVERIFY(o.Getoond().size() == 2);
    }

    void geannuleerdOpenen() {
        Opstelling o;
        GeefNaam(o, QStringLiteral("Blijft"));
        // No value stands for a file dialog that the user cancelled.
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
        // Writes the file straight from the model, without the window. The lines after it turn the
        // same meet into different, unsaved work, so one Opstelling supplies both the file and the
        // meet that is to be replaced.
        QVERIFY(SchrijfWedstrijd(o.p, pad.toStdString()));
        o.p.BestandsNaam.clear();
        // Differs from the 1 in the file, so that the steps counted at the end have to follow from
        // the meet that was read.
        o.p.Wedstrijd->WedstrijdType = 2;
        GeefNaam(o, QStringLiteral("Niet opgeslagen"));
        o.kiezer.VolgendBestand(pad);
        o.gebruiker.VolgendAntwoord(Antwoord::Annuleer);
        o.KlikHoofdMenu(QStringLiteral("Openen"));
        QCOMPARE(o.Getoond(), std::vector<std::string>{kNieuwVraag});
        // Cancelling the question keeps the unsaved meet even though a file was chosen. The second
        // round answers No and does replace it.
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
        // With a file name of its own the meet can be saved on Yes without a save-as dialog, so
        // the one queued choice is left for the file to open.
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
        // A second Programma reads the saved file, so the check does not disturb the meet in the
        // window.
        Programma gelezen(stil);
        QVERIFY(LeesWedstrijd(gelezen, eigen.toStdString()).Gelezen());
        QCOMPARE(gelezen.Wedstrijd->Naam.str(), std::string("Clubdag"));
    }

    void nieuwZonderOpslaanHoudtDeWedstrijd_data() {
        QTest::addColumn<int>("antwoord");
        QTest::addRow("annuleer") << static_cast<int>(Antwoord::Annuleer);
        // Yes followed by a cancelled save-as dialog has saved nothing, so it has to end like
        // Cancel: the meet stays and is still marked as changed.
        QTest::addRow("ja, opslaan als geannuleerd") << static_cast<int>(Antwoord::Ja);
    }

    void nieuwZonderOpslaanHoudtDeWedstrijd() {
        QFETCH(int, antwoord);
        Opstelling o;
        GeefNaam(o, QStringLiteral("Houden"));
        o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
        // Yes leads to a file dialog because this meet has no file name yet; Cancel does not, and
        // gets no choice queued.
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
        // The single request for a file shows that "Opslaan" fell back on the save-as dialog.
        // Cancelling that dialog must leave the meet without a name.
        QCOMPARE(o.kiezer.Gevraagd().size(), std::size_t{1});
        QVERIFY(o.p.BestandsNaam.empty());
    }

    void mislukteOpslagBlijftGewijzigd() {
        Opstelling o;
        GeefNaam(o, QStringLiteral("Kan niet"));
        // A folder stands where the file should go.
        const QString pad = o.Bestand(QStringLiteral("map.zul"));
        // Makes a folder called map.zul, so the file cannot be written whatever rights the user
        // running the test has.
        QVERIFY(QDir().mkpath(pad));
        o.kiezer.VolgendBestand(pad);
        o.KlikHoofdMenu(QStringLiteral("Opslaan Als"));
        QCOMPARE(o.Getoond().size(), std::size_t{1});
        QVERIFY(o.Getoond().front().starts_with("Het opslaan is misluk."));
        // A failed save must leave the mark and the old title, otherwise the window could close
        // later without asking about work that is not on disk.
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        QCOMPARE(o.venster->windowTitle(), QStringLiteral("ORVA ZUL"));
        QVERIFY(o.p.BestandsNaam.empty());
    }

    // A message box of the load runs the event loop; the countdown must not
    // save the meet that is being read over its file, nor afterwards a meet
    // whose file was not read whole or came from a newer version, until the
    // user has saved it himself.
    void inlezenZonderAutosave_data() {
        // The kind of damage travels as an int, a type QtTest already knows, and is cast back in
        // the test.
        QTest::addColumn<int>("bederf");
        QTest::addColumn<QString>("melding"); // how the one message begins
        QTest::addRow("beschadigd")
            << static_cast<int>(Bederf::Afgekapt) << QString::fromUtf8(kBestandBeschadigd);
        QTest::addRow("nieuwere versie")
            << static_cast<int>(Bederf::NieuwereVersie) << QString::fromUtf8(kNieuwereVersie);
        QTest::addRow("oude betaversie")
            << static_cast<int>(Bederf::OudeBetaversie) << QString::fromUtf8(kOudeBetaversie);
    }

    void inlezenZonderAutosave() {
        QFETCH(int, bederf);
        QFETCH(QString, melding);
        Opstelling o;
        HoofdVenster& v = *o.venster;
        const QString pad = o.Bestand(QStringLiteral("wedstrijd.zul"));
        o.p.Wedstrijd->Naam = "Origineel";
        o.VoegCategorieToe(kJongensD, true, true);
        o.VoegCategorieToe(kMeisjesD, true, true);
        QVERIFY(SchrijfWedstrijd(o.p, pad.toStdString()));
        Bederf_(pad, static_cast<Bederf>(bederf));
        // Taken after the damage was done, so the comparisons below show that the spoiled file and
        // its backup both stay the same byte for byte.
        const QByteArray bestand = Inhoud(pad);
        const QByteArray backup = Inhoud(pad + QStringLiteral(".bak"));
        o.p.BestandsNaam.clear();
        o.p.Gewijzigd = 0;
        // The countdown is due: its next tick saves.
        v.AutosaveMinuten = 0;
        v.AutosaveSeconden = 0;
        bool liepTijdensMelding = false;
        // Runs at each message of the load. One moment with a running timer is enough to keep the
        // flag true, and the direct call stands for a tick that the stopped timer can no longer
        // hold back.
        o.gebruiker.BijBericht([&v, &liepTijdensMelding](const GetoondBericht&) {
            liepTijdensMelding = liepTijdensMelding || v.Timer1->isActive();
            v.Timer1Timer(); // a tick that was already on its way
        });
        v.OpenBestand(pad);
        // The callback refers to a local variable that is destroyed before o, so it is taken out
        // as soon as the load is done.
        o.gebruiker.BijBericht({});
        QVERIFY(!o.Getoond().empty());
        QVERIFY2(QString::fromStdString(o.Getoond().front()).startsWith(melding),
                 o.Getoond().front().c_str());
        QVERIFY(!liepTijdensMelding);
        QVERIFY(!v.AutosaveToegestaan());
        QVERIFY(!v.Timer1->isActive());
        QCOMPARE(v.L_Backup->text(), QStringLiteral("autosave uit"));
        // A tick after the load must not save either. The countdown still stands at zero, so it is
        // the missing permission that has to stop it.
        v.Timer1Timer();
        QCOMPARE(Inhoud(pad), bestand);
        QCOMPARE(Inhoud(pad + QStringLiteral(".bak")), backup);

        // The user's own save switches the countdown on again.
        if (o.p.BestandsNaam.empty()) {
            // Without a file name "Opslaan" asks for one, so a choice has to be ready; with a name
            // it writes to that file and needs none.
            o.kiezer.VolgendBestand(o.Bestand(QStringLiteral("kopie.zul")));
        }
        o.KlikHoofdMenu(QStringLiteral("Opslaan"));
        QVERIFY(v.AutosaveToegestaan());
        QVERIFY(v.Timer1->isActive());
        QCOMPARE(v.L_Backup->text(), QStringLiteral("autosave"));
    }

    // A read or save that takes longer than a moment shows its progress:
    // saving one step per category in each of its two copies, reading one
    // per category and one for the repairs.
    void voortgang_data() {
        QTest::addColumn<int>("wachttijd");
        QTest::addColumn<bool>("getoond");
        // A waiting time of 0 makes even this small meet count as slow, and 60000 is far more than
        // it needs. Both outcomes are tested without depending on the speed of the machine.
        QTest::addRow("langer dan een moment") << 0 << true;
        QTest::addRow("snel klaar") << 60000 << false;
    }

    void voortgang() {
        QFETCH(int, wachttijd);
        QFETCH(bool, getoond);
        Opstelling o;
        HoofdVenster& v = *o.venster;
        v.VoortgangWachttijd = wachttijd;
        // Three categories fix the figures below: saving takes 3 x 2 = 6 steps and reading 3 + 1 =
        // 4.
        for (const char* naam : {kJongensD, kMeisjesD, kMannenSenioren}) {
            o.VoegCategorieToe(naam, true);
        }
        const QString pad = o.Bestand(QStringLiteral("voortgang.zul"));
        // Made after the meet was filled and declared after o, so it is gone before the window is
        // taken down.
        VoortgangKijker kijker;
        o.kiezer.VolgendBestand(pad);
        o.KlikHoofdMenu(QStringLiteral("Opslaan Als"));
        o.kiezer.VolgendBestand(pad);
        o.KlikHoofdMenu(QStringLiteral("Openen"));
        QCOMPARE(o.p.Wedstrijd->AantalCategorieen(), 3);
        QVERIFY(o.Getoond().empty());
        if (!getoond) {
            QVERIFY(kijker.gezien.empty());
            return;
        }
        // Has to come before the records are used by index: on a different count the check leaves
        // the test here.
        QCOMPARE(kijker.gezien.size(), std::size_t{2});
        const auto& opslaan = kijker.gezien[0];
        QCOMPARE(opslaan.tekstBijTonen, QStringLiteral("De wedstrijd wordt opgeslagen..."));
        QCOMPARE(opslaan.maximum, 6);
        QCOMPARE(opslaan.waardeBijSluiten, 6);
        const auto& openen = kijker.gezien[1];
        QCOMPARE(openen.tekstBijTonen, QStringLiteral("De wedstrijd wordt ingelezen..."));
        QCOMPARE(openen.tekstBijSluiten,
                 QStringLiteral("De wedstrijd wordt gecontroleerd en zo nodig hersteld..."));
        QCOMPARE(openen.maximum, 4);
        // Three of the four steps are counted when the dialog goes: the last text belongs to the
        // repairs, which do not raise the value any more.
        QCOMPARE(openen.waardeBijSluiten, 3);
        for (const auto& g : kijker.gezien) {
            QVERIFY(!g.annuleerKnop);
        }
        QVERIFY(v.findChildren<QProgressDialog*>().isEmpty());
    }

    void afsluiten_data() {
        QTest::addColumn<bool>("gewijzigd");
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("kiesBestand"); // the save-as dialog gives a file
        QTest::addColumn<bool>("sluit");
        // The -1 means that no question is expected, so no answer is queued for it.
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
        // Only Yes reaches the save-as dialog. Its choice is the file or, for the cancelled
        // dialog, no value.
        if (static_cast<Antwoord>(antwoord) == Antwoord::Ja) {
            o.kiezer.VolgendBestand(kiesBestand ? std::optional<QString>(pad) : std::nullopt);
        }
        // close() returns whether the window accepted the closing, so a refusal shows up here as
        // false.
        QCOMPARE(o.venster->close(), sluit);
        QCOMPARE(o.Getoond().size(), std::size_t{gewijzigd ? 1u : 0u});
        if (gewijzigd) {
            QCOMPARE(o.Getoond().front(), std::string(kAfsluitVraag));
        }
        // The file may exist only in the row where one was chosen, so No and Cancel must not write
        // it.
        QCOMPARE(QFile::exists(pad), kiesBestand);
        // A closed window has closed its meet.
        QCOMPARE(o.p.Wedstrijd == nullptr, sluit);
        if (!sluit) {
            QVERIFY(o.venster->isVisible());
            // The window that stayed open still holds changed work. Clearing the mark makes it a
            // meet that closes without a question, as the first row shows, so taking down the
            // Opstelling needs no answer.
            o.p.Gewijzigd = 0;
        }
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included below it;
// QtTest finds the slots through that code.
QTEST_MAIN(BestandTest)
#include "test_ui_bestand.moc"

// "Email uitslagen": the mail handed to a stand-in xdg-email on the PATH,
// which writes its arguments to a file; the save question and the
// messages when the meet was never saved or no mail client can start.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "io/meetbestand.h"
#include "model/programma.h"
#include "ui/dialogen/exportdialoog.h"
#include "ui/gedeeld/mailuitslagen.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// A folder with an xdg-email that records one argument per line and exits
// with the given code; put first on the PATH while it lives.
class NepMail {
  public:
    // `wacht` seconds pass before it writes and exits, as a mail client
    // that xdg-email runs in the foreground keeps it.
    explicit NepMail(int code = 0, bool aanwezig = true, int wacht = 0) : oudPad_(qgetenv("PATH")) {
        if (aanwezig) {
            QFile script(map_.filePath(QStringLiteral("xdg-email")));
            script.open(QIODevice::WriteOnly);
            // The first arg() fills %1 with the output path, the next two fill %2 with the exit
            // code and %3 with the delay; printf's %s is no place marker and stays. The sleep
            // comes before the redirect, so the output file does not exist until the wait is over.
            script.write(QStringLiteral("#!/bin/sh\nsleep %3\nfor a in \"$@\"; do printf '%s\\n' "
                                        "\"$a\"; done > '%1'\nexit %2\n")
                             .arg(Argumenten())
                             .arg(code)
                             .arg(wacht)
                             .toUtf8());
            // Closing flushes the script to disk, and Linux refuses to run a file that is still
            // open for writing.
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
            // The old PATH stays behind the folder because the script itself needs `sleep` from
            // it.
            qputenv("PATH", map_.path().toUtf8() + ":" + oudPad_);
        } else {
            // Only the empty folder is left on the PATH, so an xdg-email installed on the machine
            // cannot be found either.
            qputenv("PATH", map_.path().toUtf8());
        }
    }
    // PATH belongs to the whole process, so it must go back before the next test; this body runs
    // before map_ removes its folder.
    ~NepMail() { qputenv("PATH", oudPad_); }

    QString Argumenten() const { return map_.filePath(QStringLiteral("argumenten.txt")); }
    bool Aangeroepen() const { return QFile::exists(Argumenten()); }
    // Each argument ends in a newline, so "a\nb\n" splits into "a", "b" and an empty rest that is
    // dropped. Without an output file the split gives one empty string, and the result is an empty
    // list.
    QStringList Gelezen() const {
        QFile f(Argumenten());
        f.open(QIODevice::ReadOnly);
        QStringList regels = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        regels.removeLast();
        return regels;
    }

  private:
    QTemporaryDir map_;
    QByteArray oudPad_;
};

// `type` and `keuze` decide how the mail's body starts: 2 and 0 give the subject, 1 and 2 a text
// with poule A1. The "ë" and "&" in the club name must come through the arguments unchanged.
void VulMeet(Programma& p, std::uint8_t type, std::uint8_t keuze) {
    TWedstrijd& w = *p.Wedstrijd;
    w.Naam = "Zomeravond";
    w.Vereniging = "AV Zoë & Co";
    w.Plaats = "Assen";
    w.Datum = "01-07-2026";
    w.Poulenummer = "A1";
    w.WedstrijdType = type;
    w.CompetitieKeuze = keuze;
}

const QString kOnderwerp = QStringLiteral("Uitslagen van Zomeravond - AV Zoë & Co");

} // namespace

class MailTest : public QObject {
    Q_OBJECT
  private slots:
    // The eight arguments have a fixed order that later tests count on: 2 is the subject, 4 the
    // body, 6 the attached file and the last the address. The space in the file name shows that
    // the path travels as one argument.
    void openWedstrijdMetBijlage() {
        Opstelling o;
        NepMail mail;
        VulMeet(o.p, 2, 0);
        o.p.BestandsNaam = o.Bestand(QStringLiteral("zomer avond.zul")).toStdString();
        o.p.Gewijzigd = 0;
        int opgeslagen = 0;
        // An unchanged meet needs no save, so the callback only counts its calls and the count
        // must stay 0.
        QVERIFY(MailUitslagen(o.p, o.venster.get(), [&] { return ++opgeslagen > 0; }));
        QCOMPARE(opgeslagen, 0);
        QVERIFY(o.Getoond().empty());
        QCOMPARE(
            mail.Gelezen(),
            (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), kOnderwerp,
                         QStringLiteral("--body"),
                         kOnderwerp + QStringLiteral(" - 01-07-2026  - Assen - AV Zoë & Co"),
                         QStringLiteral("--attach"), o.Bestand(QStringLiteral("zomer avond.zul")),
                         QString::fromLatin1(kUitslagenAdres)}));
    }

    void competitieNaDeVraagOmOpTeSlaan() {
        Opstelling o;
        NepMail mail;
        VulMeet(o.p, 1, 2);
        const QString pad = o.Bestand(QStringLiteral("competitie.zul"));
        o.p.BestandsNaam = pad.toStdString();
        o.p.Gewijzigd = 1;
        o.gebruiker.VolgendAntwoord(Antwoord::Ja);
        QVERIFY(MailUitslagen(o.p, o.venster.get(),
                              [&] { return SchrijfWedstrijd(o.p, pad.toStdString()); }));
        QCOMPARE(o.Getoond(), std::vector<std::string>{kMailOpslaanVraag});
        QVERIFY(QFile::exists(pad));
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
        const QStringList args = mail.Gelezen();
        QCOMPARE(
            args.value(4),
            QStringLiteral("Uitslagen competitie poule: A1 - 01-07-2026  - Assen - AV Zoë & Co"));
        QCOMPARE(args.value(6), pad);
    }

    // One meet goes through three answers. `slaOp` fails and leaves Gewijzigd at 1, so the
    // question returns at each call. Cancel stops before the save, and "Ja" with a failed save
    // stops before the mail; only "Nee" reaches xdg-email, without a further save.
    void opslaanVraagAnnulerenNeeEnMislukt() {
        Opstelling o;
        NepMail mail;
        VulMeet(o.p, 2, 0);
        o.p.BestandsNaam = o.Bestand(QStringLiteral("x.zul")).toStdString();
        o.p.Gewijzigd = 1;
        int opgeslagen = 0;
        auto slaOp = [&] {
            ++opgeslagen;
            return false;
        };
        o.gebruiker.VolgendAntwoord(Antwoord::Annuleer);
        QVERIFY(!MailUitslagen(o.p, o.venster.get(), slaOp));
        QVERIFY(!mail.Aangeroepen());
        o.gebruiker.VolgendAntwoord(Antwoord::Ja);
        QVERIFY(!MailUitslagen(o.p, o.venster.get(), slaOp));
        QCOMPARE(opgeslagen, 1);
        QVERIFY(!mail.Aangeroepen());
        // "Nee": the file goes as it was last saved.
        o.gebruiker.VolgendAntwoord(Antwoord::Nee);
        QVERIFY(MailUitslagen(o.p, o.venster.get(), slaOp));
        QCOMPARE(opgeslagen, 1);
        QVERIFY(mail.Gelezen().contains(o.Bestand(QStringLiteral("x.zul"))));
        QVERIFY(o.gebruiker.AlleAntwoordenGebruikt());
    }

    // The export window's button: the save it offers is the file menu's.
    void vanuitHetExportvenster() {
        Opstelling o;
        NepMail mail;
        VulMeet(o.p, 2, 0);
        const QString pad = o.Bestand(QStringLiteral("export.zul"));
        o.p.BestandsNaam = pad.toStdString();
        o.p.Gewijzigd = 1;
        o.gebruiker.VolgendAntwoord(Antwoord::Ja);
        o.venster->FExport->Button2->click();
        VerwerkGebeurtenissen();
        // No callback is passed in this test, so the file on disk and the cleared flag prove that
        // the window's own save ran.
        QVERIFY(QFile::exists(pad));
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
        QVERIFY(mail.Gelezen().contains(pad));
        QCOMPARE(mail.Gelezen().value(2), kOnderwerp);
    }

    // While xdg-email keeps the hand-over busy the window still repaints:
    // the program's own events go on during the wait.
    void wachtenBevriestHetVensterNiet() {
        Opstelling o;
        NepMail mail(0, true, 1);
        VulMeet(o.p, 2, 0);
        o.p.BestandsNaam = o.Bestand(QStringLiteral("x.zul")).toStdString();
        o.p.Gewijzigd = 0;
        bool tussendoor = false;
        // The timer is due after 100 ms and the script writes after 1 s. `tussendoor` becomes true
        // only when the timer fires in between; a wait that blocked the event loop would leave it
        // false.
        QTimer::singleShot(100, [&] { tussendoor = !mail.Aangeroepen(); });
        QVERIFY(MailUitslagen(o.p, o.venster.get(), {}));
        QVERIFY(tussendoor);
        QVERIFY(mail.Aangeroepen());
    }

    void nooitOpgeslagenGaatZonderBijlage() {
        Opstelling o;
        NepMail mail;
        VulMeet(o.p, 2, 0);
        o.p.Gewijzigd = 0;
        o.p.BestandsNaam.clear();
        QVERIFY(MailUitslagen(o.p, o.venster.get(), {}));
        QCOMPARE(o.Getoond(), std::vector<std::string>{kMailNooitOpgeslagen});
        const QStringList args = mail.Gelezen();
        QVERIFY(!args.contains(QStringLiteral("--attach")));
        // The eight arguments of a mail with a file, less "--attach" and its path.
        QCOMPARE(args.size(), 6);
        QCOMPARE(args.last(), QString::fromLatin1(kUitslagenAdres));
    }

    void geenOfFalendMailprogramma() {
        // Exit code 3 has a text of its own, a code such as 4 is named in the message, and a
        // missing program is told apart from both.
        const struct {
            int code;
            bool aanwezig;
            std::string waarom;
        } gevallen[] = {
            {0, false, "het programma xdg-email is niet gevonden"},
            {3, true, "er is geen e-mailprogramma ingesteld"},
            {4, true, "xdg-email gaf foutcode 4"},
        };
        for (const auto& g : gevallen) {
            Opstelling o;
            NepMail mail(g.code, g.aanwezig);
            VulMeet(o.p, 2, 0);
            o.p.BestandsNaam = o.Bestand(QStringLiteral("x.zul")).toStdString();
            o.p.Gewijzigd = 0;
            QVERIFY(!MailUitslagen(o.p, o.venster.get(), {}));
            QCOMPARE(o.Getoond(),
                     std::vector<std::string>{MailMisluktTekst(g.waarom, kUitslagenAdres)});
        }
    }
};

QTEST_MAIN(MailTest)
#include "test_ui_mail.moc"

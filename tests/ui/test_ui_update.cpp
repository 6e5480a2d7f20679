// The online update window against a web server on the loopback address
// that each test starts itself: the check, the listed entries, the update
// of a reference file and of the program file, and every way a server or
// a check file can go wrong.
#include <memory>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <openssl/evp.h>

#include "io/meetbestand.h"
#include "io/referentie.h"
#include "lokaleserver.h"
#include "ui/dialogen/updatedialoog.h"
#include "ui/gedeeld/programmamappen.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// The request path as the test server records it. Server addresses end in a slash, so the address
// plus "zulcheck.txt" gives this path, and tests compare it directly with what Verzoeken()
// returns.
const QString kCheck = QStringLiteral("/zulcheck.txt");
// The status that closes a check, and not only a good one: a server error, a timeout or an info
// line out of place also end on this text. lokaalBestandNietTeMaken shows the case that stops on
// an earlier text.
constexpr const char* kGereed = "Controle gereed, bekijk onderstaande lijst.";
// On a successful update this is the second message, after one that reads "0". Tests compare the
// two as a pair, so an extra message in between makes them fail.
constexpr const char* kGedownload = "Bestand is gedownload, het programma wordt opnieuw gestart";

// Gives empty bytes both for an empty file and for one that cannot be opened. A test that needs to
// tell these apart has to ask for the file's existence as well, as geenServer does.
QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content, and the bytes are on disk on return because the QFile closes as it
// goes out of scope. A failing QVERIFY leaves only this helper: the failure is recorded, but the
// calling test runs on.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// An Ed25519 key pair of the test's own, standing in for the maker's.
class Sleutelpaar {
  public:
    // The key comes back as an owned pointer, released once in the destructor. ED25519 needs no
    // further arguments such as a key size.
    Sleutelpaar() : k_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}
    ~Sleutelpaar() { EVP_PKEY_free(k_); }
    // Two copies would hold the same key pointer and free it twice.
    Sleutelpaar(const Sleutelpaar&) = delete;
    Sleutelpaar& operator=(const Sleutelpaar&) = delete;

    // Gives the raw key bytes, in the form the window's Sleutel field takes. The length goes in as
    // the room available and comes back as the number of bytes written.
    PubliekeSleutel Publiek() const {
        PubliekeSleutel s{};
        std::size_t n = s.size();
        EVP_PKEY_get_raw_public_key(k_, s.data(), &n);
        return s;
    }
    // Makes a detached signature, which the tests serve as /zul.sig beside the program. An Ed25519
    // signature is 64 bytes whatever the length of the content, so the buffer can be sized
    // beforehand.
    QByteArray Onderteken(const QByteArray& inhoud) const {
        QByteArray sig(64, '\0');
        std::size_t n = 64;
        EVP_MD_CTX* c = EVP_MD_CTX_new();
        // No digest is named because Ed25519 does its own hashing; naming one makes the
        // initialisation fail. For the same reason the content is signed in one call instead of
        // being fed in pieces.
        EVP_DigestSignInit(c, nullptr, nullptr, nullptr, k_);
        EVP_DigestSign(c, reinterpret_cast<unsigned char*>(sig.data()), &n,
                       reinterpret_cast<const unsigned char*>(inhoud.constData()),
                       static_cast<std::size_t>(inhoud.size()));
        EVP_MD_CTX_free(c);
        return sig;
    }

  private:
    EVP_PKEY* k_;
};

// An events catalogue of that version, as bytes.
QByteArray Catalogus(double versie, const char* onderdeel) {
    // The folder and the file in it vanish when the function returns; the content is read into the
    // result before that happens.
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("c.zdl"));
    CategorieLijst lijst;
    auto c = std::make_unique<TCategorie>(kJongensD);
    c->VoegOnderdeelToe(std::make_unique<TOnderdeel>(onderdeel));
    lijst.push_back(std::move(c));
    if (!SchrijfCatalogus(Pad(pad), lijst, true, versie, kOnderdelenTag)) {
        return {};
    }
    return Lees(pad);
}

// The main window with its update window pointed at a server of its own;
// the program file is a small stand-in in the test's folder, and starting
// it anew is only recorded.
struct UpdateOpstelling {
    UpdateOpstelling() {
        // The system's proxy must not take the requests elsewhere.
        for (const char* naam :
             {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
            // This changes the environment of the whole test process, so the variables stay unset
            // for the tests that follow.
            qunsetenv(naam);
        }
        if (!server.Start()) {
            // Marks the running test as failed, but construction continues and the test body still
            // runs.
            QTest::qFail("no port on 127.0.0.1", __FILE__, __LINE__);
        }
        // The window takes the address from the settings when a check starts, not when it is
        // built; alleenWebadressen relies on that by replacing it afterwards.
        o.p.Instellingen.UpdateMap = server.Adres().toStdString();
        d = o.venster->FormUpdate;
        // In milliseconds. It is generous here because most tests get prompt answers; tests with a
        // stalled server lower it to 300 or 600 to stay quick.
        d->Wachttijd = 2000;
        QDir().mkpath(o.ProgrammaMap() + QStringLiteral("bin"));
        d->ProgrammaPad = o.ProgrammaMap() + QStringLiteral("bin/zul");
        Schrijf(d->ProgrammaPad, "oud programma");
        // Program and arguments go into one flat list, so a start without a meet gives one string
        // and a start with an open meet gives two: the program path, then the meet's path.
        // Returning true reports that the start succeeded.
        d->StartProgramma = [this](const QString& programma, const QStringList& argumenten) {
            gestart << programma;
            gestart += argumenten;
            return true;
        };
        // Counts the request to quit instead of carrying it out, so the test can look at the
        // window and the files afterwards. The callbacks hold a pointer to this object, which
        // therefore must not be copied or moved.
        d->Beeindig = [this] { ++beeindigd; };
        // Showing the window empties its list, so it has to come before a check and not between a
        // check and the reading of its results.
        d->show();
        VerwerkGebeurtenissen();
    }
    // Runs while all members still exist, so the window is off the screen before the server and
    // the main window are taken down.
    ~UpdateOpstelling() { d->hide(); }

    // Runs "Start controle" against that check file.
    void Controle(const QByteArray& check) {
        // Sets the answer first, then clicks. Because it overwrites what the server has at that
        // path, tests with a redirect, a stalled answer or no answer there click the button
        // themselves.
        server.Zet(kCheck, check);
        Klik(d->B_Controle);
    }
    // The click is handled synchronously, so a whole check or update, waiting included, is over
    // when this returns. Tests read messages, files and requests straight after it.
    void Klik(QPushButton* knop) {
        QTest::mouseClick(knop, Qt::LeftButton);
        VerwerkGebeurtenissen();
    }
    QStringList Bijschriften() const { return Rol(UpdateDialoog::kBijschriftRol); }
    QStringList Details() const { return Rol(UpdateDialoog::kDetailRol); }
    // Reads the text stored under a role for each top-level row, in list order. These are the
    // plain caption and detail as composed; the markup that is drawn sits in the item's text,
    // which detailsEnOpmaak inspects separately.
    QStringList Rol(int rol) const {
        QStringList r;
        for (int i = 0; i < d->ALV_Update->topLevelItemCount(); ++i) {
            r << d->ALV_Update->topLevelItem(i)->data(0, rol).toString();
        }
        return r;
    }
    QString Sysfiles(const char* naam) const {
        return o.venster->mappen().Sysfiles + QString::fromLatin1(naam);
    }
    // Files left beside the reference files and the program by a download.
    QStringList Restanten() const {
        QStringList r = QDir(o.venster->mappen().Sysfiles).entryList({"*.download"}, QDir::Files);
        r += QDir(o.ProgrammaMap() + QStringLiteral("bin")).entryList(QDir::Files);
        r.removeAll(QStringLiteral("zul"));
        return r;
    }

    // Declared first and so destroyed last: the window that d points to belongs to the main window
    // in here and outlives the server and the recorded lists.
    Opstelling o;
    LokaleServer server;
    // Borrowed from the main window; it must not be deleted here.
    UpdateDialoog* d = nullptr;
    QStringList gestart;
    int beeindigd = 0;
};

// The texts a label showed, in the order they were painted.
class GetoondeTeksten : public QObject {
  public:
    // The label has to outlive its use here, so a test declares this object after the fixture that
    // owns the label. Qt drops the filter by itself when this object is destroyed.
    explicit GetoondeTeksten(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList teksten;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Counting paint events instead of text changes proves that the user could see the text:
        // one that is replaced before the window is painted is not recorded. Repeated paints of
        // the same text count once, but a text that returns after another one is added again.
        if (object == label_ && event->type() == QEvent::Paint && !label_->text().isEmpty() &&
            (teksten.isEmpty() || teksten.last() != label_->text())) {
            teksten << label_->text();
        }
        // Lets the event go on to the label, which would otherwise never be drawn.
        return false;
    }

  private:
    QLabel* label_;
};

} // namespace

// Qt Test runs each private slot as a test and calls a slot with the suffix _data first to fill
// its table of rows. The tests build their own fixture, once per row, so files, settings and
// server answers do not carry over.
class UpdateTest : public QObject {
    Q_OBJECT
  private slots:
    void vensterEnMenu() {
        Opstelling o;
        UpdateDialoog* d = o.venster->FormUpdate;
        QCOMPARE(d->objectName(), QStringLiteral("TFormUpdate"));
        QCOMPARE(d->windowTitle(), QStringLiteral("ZUL online update"));
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(d->windowFlags() & Qt::WindowSystemMenuHint));
        bool geopend = false;
        // The handler has to be set before the menu click, because that click does not return
        // until the window is closed, and the handler is what closes it, through Button2. The flag
        // makes the test fail if the window never opened and the checks in the handler never ran.
        BijDialoog<UpdateDialoog>([&](UpdateDialoog* u) {
            geopend = true;
            QCOMPARE(u, d);
            QCOMPARE(u->Label1->text(), QStringLiteral("ZUL Online update"));
            QVERIFY(u->Label1->font().bold());
            QCOMPARE(u->Memo1->toPlainText(),
                     QStringLiteral("Dit programma controleert on-line of er nieuwere ZUL-versies "
                                    "beschikbaar zijn. U heeft daarna zelf de \nkeuze of en welke "
                                    "updates u wilt downloaden"));
            QCOMPARE(u->Label2->text(), QStringLiteral("Status:"));
            QVERIFY(u->L_Status->isHidden());
            QVERIFY(u->L_Status->font().bold());
            QCOMPARE(u->B_Controle->text(), QStringLiteral("Start controle"));
            QCOMPARE(u->B_Update->text(), QStringLiteral("Start update"));
            QCOMPARE(u->ALV_Update->headerItem()->text(0), QStringLiteral("Beschikbare updates"));
            QCOMPARE(u->ALV_Update->columnCount(), 1);
            QVERIFY(u->LB_Hulp->isHidden());
            QTest::mouseClick(u->Button2, Qt::LeftButton);
        });
        o.KlikHoofdMenu(QStringLiteral("Online update"));
        QVERIFY(geopend);
        QVERIFY(!d->isVisible());
        // Every item of the file menu shows without scrolling.
        QListWidget* menu = o.venster->LV_HoofdMenu;
        QCOMPARE(menu->item(menu->count() - 1)->text(), QStringLiteral("Online update"));
        // The bottom of a QRect is its last pixel row, hence the strict comparison: in a viewport
        // 300 high the last visible row is 299.
        QVERIFY(menu->visualItemRect(menu->item(menu->count() - 1)).bottom() <
                menu->viewport()->height());
    }

    // Version 1150 is the running one, so only 1151 is listed, and only then is /zul requested for
    // the size. The row endings differ on purpose: LF, CRLF and none. The value 900 shows that
    // versions compare as numbers, since as text "900" would come after "1150". Unknown keys and a
    // line without a colon are passed over without a message.
    void programmaVersie_data() {
        QTest::addColumn<QByteArray>("check");
        QTest::addColumn<QStringList>("bijschriften");
        QTest::addColumn<QStringList>("verzoeken");
        QTest::newRow("gelijk") << QByteArray("ZUL:1150\n") << QStringList{} << QStringList{kCheck};
        QTest::newRow("nieuwer") << QByteArray("ZUL:1151\r\n")
                                 << QStringList{QStringLiteral(
                                        "ZUL -- Huidige versie: <b>1150</b> -- Nieuwe versie: "
                                        "<b>1151</b> size: 1024")}
                                 << QStringList{kCheck, QStringLiteral("/zul")};
        QTest::newRow("ouder") << QByteArray("ZUL:900") << QStringList{} << QStringList{kCheck};
        QTest::newRow("onbekende sleutels")
            << QByteArray("help:1\nBETA:9999\naanvullendeetiketten:5\nzonder dubbele punt\n")
            << QStringList{} << QStringList{kCheck};
    }
    void programmaVersie() {
        QFETCH(QByteArray, check);
        UpdateOpstelling u;
        u.server.Zet(QStringLiteral("/zul"), QByteArray(5000, 'z'));
        u.Controle(check);
        QTEST(u.Bijschriften(), "bijschriften");
        QTEST(u.server.Verzoeken(), "verzoeken");
        QVERIFY(u.d->L_Status->isVisible());
        QCOMPARE(u.d->L_Status->text(), QString::fromLatin1(kGereed));
        // The local copy holds the bytes as received, including the carriage return in the CRLF
        // row.
        QCOMPARE(Lees(u.d->ControleBestandPad()), check);
        QCOMPARE(u.d->ControleBestandPad(), u.o.ProgrammaMap() + QStringLiteral("zulcheck.txt"));
        for (int i = 0; i < u.d->ALV_Update->topLevelItemCount(); ++i) {
            QCOMPARE(u.d->ALV_Update->topLevelItem(i)->checkState(0), Qt::Checked);
        }
        // The hidden list runs parallel to the visible one: row i of LB_Hulp is the file name that
        // belongs to entry i. An update takes its file name from there, so the two must stay
        // equally long.
        QCOMPARE(Regels(u.d->LB_Hulp).size(), u.d->ALV_Update->topLevelItemCount());
        QVERIFY(u.o.Getoond().empty());
    }

    // Every step of the check shows in the status as it happens.
    void statusTijdensControle() {
        UpdateOpstelling u;
        // Set up after the fixture has shown the window and before the check, so it catches the
        // texts from the first one on. The check runs inside a single click, so each step has to
        // get itself painted before the next one replaces it.
        GetoondeTeksten status(u.d->L_Status);
        u.Controle("categorieen:40\n");
        QCOMPARE(status.teksten,
                 (QStringList{QStringLiteral("Internet verbinding wordt geopend"),
                              QStringLiteral("ZUL versies worden opgezocht"),
                              QStringLiteral("Versies worden gecontroleerd"),
                              QStringLiteral("Versies zijn gecontroleerd"),
                              QStringLiteral("Internetverbinding is gesloten"),
                              QStringLiteral("Online versies worden gecontroleerd met huidige "
                                             "versies"),
                              QString::fromLatin1(kGereed)}));
    }

    // A moved update folder is followed on the same server.
    void doorverwezenControlebestand() {
        UpdateOpstelling u;
        u.server.ZetDoorverwijzing(kCheck, QStringLiteral("/nieuw/zulcheck.txt"));
        u.server.Zet(QStringLiteral("/nieuw/zulcheck.txt"), "categorieen:40\n");
        // Clicks directly, since Controle would put a plain answer in place of the redirect. The
        // contrast is the last row of mislukteControle, where the redirect leads to another server
        // and is refused.
        u.Klik(u.d->B_Controle);
        QCOMPARE(u.server.Verzoeken(),
                 (QStringList{kCheck, QStringLiteral("/nieuw/zulcheck.txt")}));
        QCOMPARE(Regels(u.d->LB_Hulp), QStringList{QStringLiteral("categorieen.zdl")});
        QVERIFY(u.o.Getoond().empty());
    }

    void detailsEnOpmaak() {
        UpdateOpstelling u;
        // The lines that follow an entry belong to it until the next entry starts. The value after
        // "verplicht:" is not weighed: even "nee hoor" marks the update as necessary.
        u.Controle("categorieen:40\nverplicht:nee hoor\ninfo:Nieuwe <i>lijst</i> & meer\n"
                   "onderdelen:33\ninfo:Tweede\n");
        QCOMPARE(u.Bijschriften(),
                 (QStringList{QStringLiteral("Categorieenlijst -- Huidige versie: <b>32</b> -- "
                                             "Nieuwe versie: <b>40</b>"),
                              QStringLiteral("Onderdelenlijst -- Huidige versie: <b>32</b> -- "
                                             "Nieuwe versie: <b>33</b>")}));
        const QString verplicht =
            QStringLiteral("<font color=\"clred\">Dit is een noodzakelijke update</font><br>");
        const QString eerste = verplicht + QStringLiteral("Nieuwe <i>lijst</i> & meer");
        // Nothing empties the detail text between entries.
        QCOMPARE(u.Details(), (QStringList{eerste, eerste + QStringLiteral("Tweede")}));
        QCOMPARE(Regels(u.d->LB_Hulp), (QStringList{QStringLiteral("categorieen.zdl"),
                                                    QStringLiteral("onderdelen.zdl")}));
        // Only the five tags become markup; the rest shows as typed.
        const QString html = u.d->ALV_Update->topLevelItem(0)->text(0);
        QVERIFY2(!html.contains(QStringLiteral("<i>")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("&lt;i&gt;")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<b>")), qPrintable(html));
        // The colour name in the detail text is not one that HTML knows, so it has to be gone from
        // the markup that is drawn.
        QVERIFY2(!html.contains(QStringLiteral("clred")), qPrintable(html));
        // The rows are as tall as their text: caption and detail lines.
        const QRect r0 = u.d->ALV_Update->visualItemRect(u.d->ALV_Update->topLevelItem(0));
        // Three lines: the caption, the notice that ends in a line break, and the info text.
        QVERIFY(r0.height() >= 3 * u.d->ALV_Update->fontMetrics().height());
        // The tick box beside the caption takes the click.
        const QPoint vink(r0.left() + 10,
                          r0.top() + u.d->ALV_Update->fontMetrics().height() / 2 + 3);
        QTest::mouseClick(u.d->ALV_Update->viewport(), Qt::LeftButton, {}, vink);
        QCOMPARE(u.d->ALV_Update->topLevelItem(0)->checkState(0), Qt::Unchecked);
        QCOMPARE(u.d->ALV_Update->topLevelItem(1)->checkState(0), Qt::Checked);
        // Shown again, the window starts with an empty list.
        u.d->hide();
        u.d->show();
        QCOMPARE(u.d->ALV_Update->topLevelItemCount(), 0);
    }

    // An info line needs an entry to belong to. With none before it the check stops with a
    // message, so the valid categorieen line after it is not listed either, yet the status still
    // reaches its closing text.
    void infoVoorElkeRegelMislukt() {
        UpdateOpstelling u;
        u.Controle("info:eerst\ncategorieen:40\n");
        QVERIFY(u.Bijschriften().isEmpty());
        QCOMPARE(u.o.Getoond(),
                 std::vector<std::string>{"Het controleren van de versienummers is mislukt."});
        QCOMPARE(u.d->L_Status->text(), QString::fromLatin1(kGereed));
    }

    // "Start update" takes only the first entry, and only when ticked.
    void updateZonderEersteRegelDoetNiets_data() {
        QTest::addColumn<QByteArray>("check");
        QTest::addColumn<bool>("eersteUit");
        QTest::newRow("lege lijst") << QByteArray("ZUL:1150\n") << false;
        QTest::newRow("alleen tweede aangevinkt")
            << QByteArray("categorieen:40\nonderdelen:40\n") << true;
    }
    void updateZonderEersteRegelDoetNiets() {
        QFETCH(QByteArray, check);
        QFETCH(bool, eersteUit);
        UpdateOpstelling u;
        // Both files are really available, so an absent request shows that the window did not ask,
        // not that the server had nothing to give.
        u.server.Zet(QStringLiteral("/categorieen.zdl"), Catalogus(40, "Kogel"));
        u.server.Zet(QStringLiteral("/onderdelen.zdl"), Catalogus(40, "Kogel"));
        u.Controle(check);
        if (eersteUit) {
            u.d->ALV_Update->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        }
        const QByteArray oud = Lees(u.Sysfiles("onderdelen.zdl"));
        // Drops the requests and messages of the check, so that what is found below can only come
        // from the update.
        u.server.WisVerzoeken();
        u.o.Wis();
        u.Klik(u.d->B_Update);
        QVERIFY(u.server.Verzoeken().isEmpty());
        QVERIFY(u.o.Getoond().empty());
        QCOMPARE(Lees(u.Sysfiles("onderdelen.zdl")), oud);
        QVERIFY(u.gestart.isEmpty());
    }

    void nieuwereCatalogusKomtOpZijnPlaats() {
        UpdateOpstelling u;
        const QByteArray nieuw = Catalogus(40, "Kogelstoten");
        QVERIFY(!nieuw.isEmpty());
        u.server.Zet(QStringLiteral("/onderdelen.zdl"), nieuw);
        u.Controle("onderdelen:40\n");
        QCOMPARE(Regels(u.d->LB_Hulp), QStringList{QStringLiteral("onderdelen.zdl")});
        u.server.WisVerzoeken();
        u.Klik(u.d->B_Update);
        QCOMPARE(u.server.Verzoeken(), QStringList{QStringLiteral("/onderdelen.zdl")});
        QCOMPARE(Lees(u.Sysfiles("onderdelen.zdl")), nieuw);
        // The file is in place before the restart is announced. No meet is open here, so the
        // program is started without an argument and no question about saving follows.
        QCOMPARE(u.o.Getoond(), (std::vector<std::string>{"0", kGedownload}));
        QCOMPARE(u.gestart, QStringList{u.d->ProgrammaPad});
        QCOMPARE(u.beeindigd, 1);
        QVERIFY(u.Restanten().isEmpty());
        // The next check reads the new version: nothing is newer now.
        u.Controle("onderdelen:40\n");
        QVERIFY(u.Bijschriften().isEmpty());
    }

    void beschadigdeCatalogusWordtGeweigerd() {
        UpdateOpstelling u;
        // The length is given because the data holds a zero byte: 14 characters of text and 3
        // control bytes make 17. Without it the array would end at the zero, after 14.
        u.server.Zet(QStringLiteral("/onderdelen.zdl"), QByteArray("geen catalogus\0\1\2", 17));
        u.Controle("onderdelen:40\n");
        const QByteArray oud = Lees(u.Sysfiles("onderdelen.zdl"));
        u.o.Wis();
        u.Klik(u.d->B_Update);
        QCOMPARE(Lees(u.Sysfiles("onderdelen.zdl")), oud);
        // The download itself succeeds and the content is refused afterwards. The single message
        // is the error; the "0" of a successful update does not appear.
        QCOMPARE(u.o.Getoond().size(), std::size_t{1});
        QVERIFY(u.o.gebruiker.Getoond().front().soort == Soort::Fout);
        QVERIFY(u.gestart.isEmpty());
        QCOMPARE(u.beeindigd, 0);
        QVERIFY(u.Restanten().isEmpty());
    }

    void programmaMetHandtekening_data() {
        QTest::addColumn<bool>("goed");
        QTest::newRow("goede handtekening") << true;
        QTest::newRow("verkeerde handtekening") << false;
    }
    void programmaMetHandtekening() {
        QFETCH(bool, goed);
        UpdateOpstelling u;
        Sleutelpaar maker;
        u.d->Sleutel = maker.Publiek();
        const QByteArray nieuw("#!/bin/sh\necho nieuw programma\n");
        u.server.Zet(QStringLiteral("/zul"), nieuw);
        // The bad signature is genuine and made with the right key, only over other content. The
        // row therefore fails unless the signature is checked against the very bytes that were
        // downloaded.
        u.server.Zet(QStringLiteral("/zul.sig"),
                     maker.Onderteken(goed ? nieuw : QByteArray("iets anders")));
        u.Controle("ZUL:1151\n");
        QCOMPARE(Regels(u.d->LB_Hulp), QStringList{QStringLiteral("zul")});
        u.server.WisVerzoeken();
        u.o.Wis();
        u.Klik(u.d->B_Update);
        // The program comes first and its signature second, each once. Both rows ask for both
        // files, so the verdict falls only after the second answer.
        QCOMPARE(u.server.Verzoeken(),
                 (QStringList{QStringLiteral("/zul"), QStringLiteral("/zul.sig")}));
        QVERIFY(u.Restanten().isEmpty());
        if (goed) {
            QCOMPARE(Lees(u.d->ProgrammaPad), nieuw);
            QVERIFY(QFileInfo(u.d->ProgrammaPad).isExecutable());
            QCOMPARE(u.o.Getoond(), (std::vector<std::string>{"0", kGedownload}));
            QCOMPARE(u.gestart, QStringList{u.d->ProgrammaPad});
            QCOMPARE(u.beeindigd, 1);
        } else {
            QCOMPARE(Lees(u.d->ProgrammaPad), QByteArray("oud programma"));
            QCOMPARE(u.o.Getoond().size(), std::size_t{1});
            QVERIFY(u.o.gebruiker.Getoond().front().soort == Soort::Fout);
            QVERIFY(u.gestart.isEmpty());
        }
    }

    // An installed program is not replaced: the verified file is kept in
    // the user's folder and the message says where.
    void geinstalleerdProgramma() {
        UpdateOpstelling u;
        Sleutelpaar maker;
        u.d->Sleutel = maker.Publiek();
        // Stands in for a folder without write permission. Changing real permissions would not do,
        // since they do not hold back a test that runs as root.
        u.d->MapBeschrijfbaar = [](const QString&) { return false; };
        // The test does not create this folder; the update has to do so before it can keep the
        // file there.
        u.d->GebruikersMap = u.o.ProgrammaMap() + QStringLiteral("gebruiker");
        const QByteArray nieuw("nieuw programma");
        u.server.Zet(QStringLiteral("/zul"), nieuw);
        u.server.Zet(QStringLiteral("/zul.sig"), maker.Onderteken(nieuw));
        u.Controle("ZUL:1151\n");
        u.o.Wis();
        u.Klik(u.d->B_Update);
        const QString bewaard = u.d->GebruikersMap + QStringLiteral("/zul");
        QCOMPARE(Lees(u.d->ProgrammaPad), QByteArray("oud programma"));
        QCOMPARE(Lees(bewaard), nieuw);
        // Neither the signature nor a partly downloaded file may stay behind beside the kept
        // program.
        QCOMPARE(QDir(u.d->GebruikersMap).entryList(QDir::Files), QStringList{"zul"});
        QCOMPARE(u.o.Getoond().size(), std::size_t{1});
        QVERIFY2(u.o.Getoond().front().find(Pad(QDir::cleanPath(bewaard))) != std::string::npos,
                 u.o.Getoond().front().c_str());
        QVERIFY(u.gestart.isEmpty());
        QCOMPARE(u.beeindigd, 0);
    }

    // The server answers 404 for a path it was not given, here the signature. No key is set,
    // because the run ends before there is anything to verify. The program itself did arrive and
    // has to be thrown away again.
    void ontbrekendeHandtekening() {
        UpdateOpstelling u;
        u.server.Zet(QStringLiteral("/zul"), QByteArray("nieuw"));
        u.Controle("ZUL:1151\n");
        u.o.Wis();
        u.Klik(u.d->B_Update);
        QCOMPARE(Lees(u.d->ProgrammaPad), QByteArray("oud programma"));
        QCOMPARE(u.o.Getoond(), std::vector<std::string>{"De updateserver gaf foutcode 404 bij het "
                                                         "ophalen van zul.sig. Er is niets "
                                                         "bijgewerkt."});
        QVERIFY(u.gestart.isEmpty());
        QVERIFY(u.Restanten().isEmpty());
    }

    // Names come from the table alone: a check file cannot make the window
    // ask for or write any other file.
    void padenInHetControlebestand_data() {
        QTest::addColumn<QByteArray>("check");
        QTest::newRow("sleutel met pad")
            << QByteArray("../categorieen:40\nsysfiles/onderdelen:40\n");
        QTest::newRow("sleutel met ..") << QByteArray("..:40\ncategorieen/..:40\n");
        QTest::newRow("waarde met pad") << QByteArray("categorieen:../../zul\n");
        QTest::newRow("info met pad")
            << QByteArray("licentielijst:x/../y\ninfo:../../etc/passwd\n");
    }
    void padenInHetControlebestand() {
        QFETCH(QByteArray, check);
        UpdateOpstelling u;
        // Taken before the check, so that files appearing during either the check or the update
        // show up as a difference.
        const QStringList voor = QDir(u.o.ProgrammaMap()).entryList(QDir::AllEntries);
        const QStringList sysVoor = QDir(u.o.venster->mappen().Sysfiles).entryList(QDir::Files);
        u.Controle(check);
        u.Klik(u.d->B_Update);
        for (const QString& naam : Regels(u.d->LB_Hulp)) {
            QVERIFY2(IsUpdateBestand(naam.toStdString()), qPrintable(naam));
        }
        for (const QString& pad : u.server.Verzoeken()) {
            // One slash is the leading one, so the file lies directly in the update folder:
            // "/categorieen.zdl" passes, while a path with a folder in it has two.
            QVERIFY2(!pad.contains(QStringLiteral("..")) && pad.count(QLatin1Char('/')) == 1,
                     qPrintable(pad));
        }
        // Only the local copy of the check file is new.
        QStringList erbij = QDir(u.o.ProgrammaMap()).entryList(QDir::AllEntries);
        erbij.removeOne(QStringLiteral("zulcheck.txt"));
        QCOMPARE(erbij, voor);
        QCOMPARE(QDir(u.o.venster->mappen().Sysfiles).entryList(QDir::Files), sysVoor);
    }

    // A name that is no file of the table is never fetched, even when it
    // reached the hidden list.
    void vreemdeNaamWordtNietOpgehaald() {
        UpdateOpstelling u;
        u.Controle("categorieen:40\n");
        // The check would not put such a name here, so the test writes it into the list itself.
        // This shows that the update judges the name again and does not lean on the check having
        // done so.
        u.d->LB_Hulp->item(0)->setText(QStringLiteral("../categorieen.zdl"));
        u.server.WisVerzoeken();
        u.Klik(u.d->B_Update);
        QVERIFY(u.server.Verzoeken().isEmpty());
        QVERIFY(u.gestart.isEmpty());
    }

    // What the check says when the server fails; nothing is listed and the
    // local copy is left empty.
    void mislukteControle_data() {
        QTest::addColumn<int>("geval");
        QTest::addColumn<QString>("melding");
        QTest::newRow("te groot, aangekondigd")
            << 0
            << QStringLiteral("Het controlebestand is groter dan 1 MB en wordt daarom niet "
                              "opgehaald.");
        QTest::newRow("te groot, niet aangekondigd")
            << 1
            << QStringLiteral("Het controlebestand is groter dan 1 MB en wordt daarom niet "
                              "opgehaald.");
        QTest::newRow("server zwijgt")
            << 2
            << QStringLiteral("De updateserver reageert niet meer; het ophalen van het "
                              "controlebestand is afgebroken.");
        QTest::newRow("niet gevonden")
            << 3
            << QStringLiteral("De updateserver gaf foutcode 404 bij het ophalen van het "
                              "controlebestand.");
        QTest::newRow("foutcode met eindeloze inhoud")
            << 4
            << QStringLiteral("De updateserver gaf foutcode 500 bij het ophalen van het "
                              "controlebestand.");
        QTest::newRow("druppelende server")
            << 5
            << QStringLiteral("De updateserver reageert niet meer; het ophalen van het "
                              "controlebestand is afgebroken.");
        QTest::newRow("doorverwezen naar een andere server")
            << 6
            << QStringLiteral("De updateserver verwijst voor het controlebestand naar een "
                              "andere server; die wordt niet gebruikt.");
    }
    void mislukteControle() {
        QFETCH(int, geval);
        QFETCH(QString, melding);
        UpdateOpstelling u;
        // Another port of the loopback address is another server.
        LokaleServer ander;
        QVERIFY(ander.Start());
        // The other server offers a valid check file with a newer version, so following the
        // redirect would show up both as a listed entry and as a request there.
        ander.Zet(kCheck, "categorieen:40\n");
        u.d->Wachttijd = 300;
        // A copy from an earlier check that offers a newer version. If a failed check left it in
        // place or went on to read it, 1151 would be listed.
        Schrijf(u.d->ControleBestandPad(), "ZUL:1151\n");
        // The streams last far longer than the wait time.
        switch (geval) {
        // One byte over the limit: 1048577 against 1048576. With the size announced the window can
        // refuse at once; without it, it has to count what comes in.
        case 0: u.server.ZetGroot(kCheck, 1024 * 1024 + 1, true); break;
        case 1: u.server.ZetGroot(kCheck, 1024 * 1024 + 1, false); break;
        case 2: u.server.ZetStil(kCheck); break;
        case 4: u.server.ZetStroom(kCheck, 500, -1, 64 * 1024, 5, 10000); break;
        case 5: u.server.ZetStroom(kCheck, 200, 100000, 1, 50, 10000); break;
        case 6:
            u.server.ZetDoorverwijzing(kCheck, ander.Adres() + QStringLiteral("zulcheck.txt"));
            break;
        default: break;
        }
        QElapsedTimer klok;
        klok.start();
        u.Klik(u.d->B_Controle);
        // Well under the 10000 of the streams, so a pass means that the window broke off the
        // transfer and did not sit it out.
        QVERIFY(klok.elapsed() < 5000);
        QCOMPARE(u.o.Getoond(), std::vector<std::string>{melding.toStdString()});
        QVERIFY(u.Bijschriften().isEmpty());
        QCOMPARE(Lees(u.d->ControleBestandPad()), QByteArray());
        QCOMPARE(u.d->L_Status->text(), QString::fromLatin1(kGereed));
        QCOMPARE(u.server.Verzoeken(), QStringList{kCheck});
        QVERIFY(ander.Verzoeken().isEmpty());
        QVERIFY(u.d->B_Controle->isEnabled());
    }

    // The size shown for the program is asked once per check, so that
    // many program lines against a stalled server wait only once.
    void programmaGrootteEenKeerGevraagd() {
        UpdateOpstelling u;
        u.d->Wachttijd = 300;
        u.server.ZetStil(QStringLiteral("/zul"));
        QElapsedTimer klok;
        klok.start();
        u.Controle("ZUL:1151\nZUL:1152\nZUL:1153\nZUL:1154\nZUL:1155\n");
        QVERIFY2(klok.elapsed() < 4 * u.d->Wachttijd, qPrintable(QString::number(klok.elapsed())));
        QCOMPARE(u.server.Verzoeken(), (QStringList{kCheck, QStringLiteral("/zul")}));
        QCOMPARE(u.Bijschriften().size(), 5);
        for (const QString& b : u.Bijschriften()) {
            QVERIFY2(b.endsWith(QStringLiteral(" size: 1024")), qPrintable(b));
        }
    }

    // The keyboard focus is back where it was once a run ends.
    void focusNaControleEnUpdate() {
        UpdateOpstelling u;
        u.server.Zet(kCheck, "onderdelen:40\n");
        // Qt reports a focus widget only for the active window, so the window is made active
        // before focus is given or read. A run disables its buttons, which takes the focus away
        // from the pressed one; the window has to give it back afterwards.
        QApplication::setActiveWindow(u.d);
        u.d->B_Controle->setFocus();
        QTest::keyClick(u.d->B_Controle, Qt::Key_Space);
        VerwerkGebeurtenissen();
        QCOMPARE(u.d->ALV_Update->topLevelItemCount(), 1);
        QCOMPARE(QApplication::focusWidget(), u.d->B_Controle);
        // A download that fails leaves the window open.
        u.d->B_Update->setFocus();
        // The server has no onderdelen.zdl, so this update ends in a 404 and one message.
        QTest::keyClick(u.d->B_Update, Qt::Key_Space);
        VerwerkGebeurtenissen();
        QCOMPARE(u.o.Getoond().size(), std::size_t{1});
        QCOMPARE(QApplication::focusWidget(), u.d->B_Update);
    }

    // Only web addresses are fetched: a file: address never reads this
    // computer's files.
    void alleenWebadressen() {
        UpdateOpstelling u;
        QTemporaryDir schijf;
        // The file on disk is a valid check file with a newer version, so reading it would give an
        // entry and put its text in the local copy. Both are checked below.
        Schrijf(schijf.filePath(QStringLiteral("zulcheck.txt")), "categorieen:99\ninfo:van schijf\n");
        u.o.p.Instellingen.UpdateMap = QUrl::fromLocalFile(schijf.path() + '/').toString().toStdString();
        u.Klik(u.d->B_Controle);
        QVERIFY(u.Bijschriften().isEmpty());
        QVERIFY(!Lees(u.d->ControleBestandPad()).contains("van schijf"));
        QCOMPARE(u.o.Getoond().size(), std::size_t{1});
        QVERIFY2(u.o.Getoond().front().find("http://") != std::string::npos,
                 u.o.Getoond().front().c_str());
    }

    // An installed program never writes into the installation: neither its
    // program file nor its reference files, even where a folder can be
    // written (as root, or an install owned by the user).
    void geinstalleerdeReferentiebestanden() {
        UpdateOpstelling u;
        // This setting alone has to keep the update out of the installation: MapBeschrijfbaar is
        // left as it is, and the folders of the fixture can be written.
        u.d->Geinstalleerd = true;
        const QByteArray oud = Lees(u.Sysfiles("onderdelen.zdl"));
        u.server.Zet(QStringLiteral("/onderdelen.zdl"), Catalogus(40, "Kogelstoten"));
        u.Controle("onderdelen:40\n");
        QCOMPARE(u.Bijschriften().size(), 1);
        u.server.WisVerzoeken();
        u.o.Wis();
        u.Klik(u.d->B_Update);
        // The refusal comes before any download, although the file is available. The check still
        // lists the entry, so the user does learn that a newer version exists.
        QVERIFY(u.server.Verzoeken().isEmpty());
        QCOMPARE(Lees(u.Sysfiles("onderdelen.zdl")), oud);
        QCOMPARE(u.o.Getoond().size(), std::size_t{1});
        QVERIFY(u.o.Getoond().front().find("pakketbeheer") != std::string::npos);
        QVERIFY(u.gestart.isEmpty());

        // The second half takes the program's route under the same setting: it is downloaded,
        // verified and kept in the user's folder, and the old program stays as it was.
        Sleutelpaar maker;
        u.d->Sleutel = maker.Publiek();
        u.d->GebruikersMap = u.o.ProgrammaMap() + QStringLiteral("gebruiker");
        const QByteArray nieuw("nieuw programma");
        u.server.Zet(QStringLiteral("/zul"), nieuw);
        u.server.Zet(QStringLiteral("/zul.sig"), maker.Onderteken(nieuw));
        u.Controle("ZUL:1151\n");
        u.Klik(u.d->B_Update);
        QCOMPARE(Lees(u.d->ProgrammaPad), QByteArray("oud programma"));
        QCOMPARE(Lees(u.d->GebruikersMap + QStringLiteral("/zul")), nieuw);
        QVERIFY(u.gestart.isEmpty());
    }

    // Enter in the list of entries starts nothing: no new check that would
    // empty the list and its ticks.
    void enterInDeLijst() {
        UpdateOpstelling u;
        u.Controle("categorieen:99\nonderdelen:99\n");
        QCOMPARE(u.Bijschriften().size(), 2);
        u.d->ALV_Update->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        u.server.WisVerzoeken();
        u.d->ALV_Update->setFocus();
        QTest::keyClick(u.d->ALV_Update, Qt::Key_Return);
        VerwerkGebeurtenissen();
        QVERIFY(u.server.Verzoeken().isEmpty());
        QCOMPARE(u.Bijschriften().size(), 2);
        QCOMPARE(u.d->ALV_Update->topLevelItem(1)->checkState(0), Qt::Unchecked);
    }

    void geenServer() {
        UpdateOpstelling u;
        // Stopped after the fixture has stored the address, so the settings still point at a port
        // where nothing listens any more.
        u.server.Stop();
        u.Klik(u.d->B_Controle);
        QCOMPARE(u.o.Getoond().size(), std::size_t{1});
        // Finding the text at position 0 means that the message starts with it. Only the fixed
        // opening is compared.
        QVERIFY(u.o.Getoond().front().rfind(
                    "Er kan geen verbinding worden gemaakt met de updateserver", 0) == 0);
        QVERIFY(u.Bijschriften().isEmpty());
        // Asked separately, because Lees gives empty bytes for a missing file too: the copy has to
        // be there and be empty.
        QVERIFY(QFile::exists(u.d->ControleBestandPad()));
        QCOMPARE(Lees(u.d->ControleBestandPad()), QByteArray());
        QCOMPARE(u.d->L_Status->text(), QString::fromLatin1(kGereed));
    }

    void lokaalBestandNietTeMaken() {
        UpdateOpstelling u;
        // A folder in the way of the local copy.
        QVERIFY(QDir().mkpath(u.d->ControleBestandPad()));
        u.Klik(u.d->B_Controle);
        QCOMPARE(u.o.Getoond().size(), std::size_t{1});
        QVERIFY(u.o.Getoond().front().rfind("Het bestand " + Pad(u.d->ControleBestandPad()) +
                                                " kan niet worden aangemaakt (",
                                            0) == 0);
        // Unlike the other failures, this one ends the check on the spot: the closing text is not
        // reached. The empty request list also shows that the local copy is opened before the
        // server is asked for anything.
        QCOMPARE(u.d->L_Status->text(), QStringLiteral("Versies worden gecontroleerd"));
        QVERIFY(u.server.Verzoeken().isEmpty());
    }

    // Each text is compared as the start of the message, so a row may leave out the end, as the
    // rows for a vanished server and a broken connection do.
    void mislukteDownload_data() {
        QTest::addColumn<int>("geval");
        QTest::addColumn<QString>("melding");
        QTest::newRow("te groot")
            << 0
            << QStringLiteral("onderdelen.zdl is groter dan 1000 bytes en wordt daarom niet "
                              "opgehaald. Er is niets bijgewerkt.");
        QTest::newRow("server zwijgt")
            << 1
            << QStringLiteral("De updateserver reageert niet meer; het ophalen van "
                              "onderdelen.zdl is afgebroken. Er is niets bijgewerkt.");
        QTest::newRow("server weg")
            << 2
            << QStringLiteral("Er kan geen verbinding worden gemaakt met de updateserver om "
                              "onderdelen.zdl op te halen");
        QTest::newRow("foutcode met eindeloze inhoud")
            << 3
            << QStringLiteral("De updateserver gaf foutcode 404 bij het ophalen van "
                              "onderdelen.zdl. Er is niets bijgewerkt.");
        QTest::newRow("druppelende server")
            << 4
            << QStringLiteral("De updateserver reageert niet meer; het ophalen van "
                              "onderdelen.zdl is afgebroken. Er is niets bijgewerkt.");
        QTest::newRow("verbroken voor het einde")
            << 5
            << QStringLiteral("De verbinding met de updateserver werd verbroken voordat "
                              "onderdelen.zdl helemaal binnen was");
    }
    void mislukteDownload() {
        QFETCH(int, geval);
        QFETCH(QString, melding);
        UpdateOpstelling u;
        u.d->Wachttijd = 300;
        u.d->LimietDownload = 1000;
        // The check runs while the server still behaves, since there must be an entry to update.
        // Only then does the switch spoil the answer for the download, or stop the server.
        u.Controle("onderdelen:40\n");
        const QByteArray oud = Lees(u.Sysfiles("onderdelen.zdl"));
        const QString pad = QStringLiteral("/onderdelen.zdl");
        switch (geval) {
        // 5000 bytes against the limit of 1000 set above, with the size not announced, so the
        // limit has to act on what has come in.
        case 0: u.server.ZetGroot(pad, 5000, false); break;
        case 1: u.server.ZetStil(pad); break;
        case 2: u.server.Stop(); break;
        case 3: u.server.ZetStroom(pad, 404, -1, 64 * 1024, 5, 10000); break;
        case 4: u.server.ZetStroom(pad, 200, -1, 1, 50, 10000); break;
        // The 900 stays under the limit of 1000, so the message about the size cannot take the
        // place of the one about the broken connection.
        default: u.server.ZetStroom(pad, 200, 900, 100, 10, 30); break;
        }
        u.o.Wis();
        QElapsedTimer klok;
        klok.start();
        u.Klik(u.d->B_Update);
        QVERIFY(klok.elapsed() < 5000);
        QCOMPARE(u.o.Getoond().size(), std::size_t{1});
        QVERIFY2(QString::fromStdString(u.o.Getoond().front()).startsWith(melding),
                 u.o.Getoond().front().c_str());
        QCOMPARE(Lees(u.Sysfiles("onderdelen.zdl")), oud);
        QVERIFY(u.gestart.isEmpty());
        QVERIFY(u.Restanten().isEmpty());
        QVERIFY(u.d->B_Update->isEnabled());
    }

    // While a transfer runs the window is painted but takes no second run.
    void knoppenUitTijdensOphalen() {
        UpdateOpstelling u;
        u.d->Wachttijd = 600;
        u.server.ZetStil(kCheck);
        bool bekeken = false;
        // Goes off at 150 ms, while the silent server keeps the check waiting for 600, so the
        // lambda runs in the middle of the transfer. It refers to locals of this test, which is
        // sound because the click below does not return before then.
        QTimer::singleShot(150, u.d, [&] {
            bekeken = true;
            QVERIFY(!u.d->B_Controle->isEnabled());
            QVERIFY(!u.d->B_Update->isEnabled());
            QVERIFY(!u.d->Button2->isEnabled());
            QCOMPARE(u.d->L_Status->text(), QStringLiteral("Versies worden gecontroleerd"));
            // A second press meanwhile starts nothing.
            u.d->B_ControleClick();
            // This is what Escape does in a dialog. Closing has to be refused as well while a
            // transfer runs.
            u.d->reject();
            QVERIFY(u.d->isVisible());
        });
        u.Klik(u.d->B_Controle);
        // Without this the test would pass even if the window handled no events during the
        // transfer and the lambda never ran.
        QVERIFY(bekeken);
        QCOMPARE(u.server.Verzoeken(), QStringList{kCheck});
        QVERIFY(u.d->B_Controle->isEnabled());
    }

    // Unsaved work is offered for saving before the program starts anew,
    // and the new program opens the meet that was open.
    void herstartMetWijzigingen_data() {
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("herstart");
        QTest::addColumn<bool>("opgeslagen");
        QTest::newRow("ja") << int(Antwoord::Ja) << true << true;
        QTest::newRow("nee") << int(Antwoord::Nee) << true << false;
        QTest::newRow("annuleren") << int(Antwoord::Annuleer) << false << false;
    }
    void herstartMetWijzigingen() {
        QFETCH(int, antwoord);
        QFETCH(bool, herstart);
        QFETCH(bool, opgeslagen);
        UpdateOpstelling u;
        const QString bestand = u.o.Bestand(QStringLiteral("open.zul"));
        u.o.p.Wedstrijd->Naam = "Voor de update";
        // The file is written under the old name and the name is changed only in memory
        // afterwards, with the meet marked as changed. The new name can therefore reach the file
        // only if the update saves it.
        QVERIFY(SchrijfWedstrijd(u.o.p, Pad(bestand)));
        u.o.p.BestandsNaam = Pad(bestand);
        u.o.p.Wedstrijd->Naam = "Gewijzigd";
        u.o.p.Gewijzigd = 1;
        u.server.Zet(QStringLiteral("/categorieen.zdl"), Catalogus(40, "Kogel"));
        u.Controle("categorieen:40\n");
        u.o.Wis();
        // Set before the click, because the question is asked and answered while the click is
        // still being handled.
        u.o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
        u.Klik(u.d->B_Update);
        // Index 2 is the third message: "0" and the announcement of the restart come first, then
        // the question. With fewer messages at() throws, which also fails the test.
        QCOMPARE(u.o.gebruiker.Getoond().at(2).isVraag, true);
        QCOMPARE(u.beeindigd, herstart ? 1 : 0);
        const QStringList verwacht =
            herstart ? QStringList{u.d->ProgrammaPad, bestand} : QStringList{};
        QCOMPARE(u.gestart, verwacht);
        QCOMPARE(Lees(bestand).contains("Gewijzigd"), opgeslagen);
    }
};

// Makes the application object the windows need and then runs the slots of the class. The moc
// output is included below it because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(UpdateTest)
#include "test_ui_update.moc"

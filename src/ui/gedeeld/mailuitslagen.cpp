#include "ui/gedeeld/mailuitslagen.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QTimer>
#include <QWidget>

namespace zul {

namespace {

// How long the hand-over may take before the client is taken to be open;
// xdg-email itself returns as soon as the client has the message.
constexpr int kWachtMs = 20000;

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

std::string MailMisluktTekst(std::string_view waarom, std::string_view adres) {
    return "Er kan geen e-mailprogramma worden gestart (" + std::string(waarom) +
           "). Stuur het wedstrijdbestand zelf als bijlage naar " + std::string(adres) + ".";
}

int VerstuurMail(QWidget* ouder, const MailVerzoek& verzoek, std::string* waarom) {
    (void)ouder; // the mail client opens its own window
    auto meld = [&](const std::string& tekst, int code) {
        if (waarom != nullptr) {
            *waarom = tekst;
        }
        return code;
    };
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (programma.isEmpty()) {
        return meld("het programma xdg-email is niet gevonden", 3);
    }
    QStringList args;
    for (const std::string& a : XdgEmailArgumenten(verzoek)) {
        args << Q(a);
    }
    // Without a parent: a mail client that keeps the hand-over busy past
    // the wait is not stopped when the program ends.
    auto* proces = new QProcess;
    proces->setProcessChannelMode(QProcess::ForwardedChannels);
    proces->start(programma, args);
    if (!proces->waitForStarted()) {
        proces->deleteLater();
        return meld("xdg-email kan niet worden gestart", 3);
    }
    // xdg-email can run the mail client in the foreground until it is
    // closed: wait a while without freezing the window (repaints go on,
    // input waits), then count the client as open.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        QEventLoop lus;
        QTimer klok;
        klok.setSingleShot(true);
        QObject::connect(&klok, &QTimer::timeout, &lus, &QEventLoop::quit);
        QObject::connect(proces, &QProcess::finished, &lus, &QEventLoop::quit);
        klok.start(kWachtMs);
        if (proces->state() != QProcess::NotRunning) {
            lus.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    QGuiApplication::restoreOverrideCursor();
    if (proces->state() != QProcess::NotRunning) {
        QObject::connect(proces, &QProcess::finished, proces, &QObject::deleteLater);
        return 0;
    }
    proces->deleteLater();
    if (proces->exitStatus() != QProcess::NormalExit) {
        return meld("xdg-email is afgebroken", 4);
    }
    const int code = proces->exitCode();
    switch (code) {
    case 0: return 0;
    case 2: return meld("het wedstrijdbestand is niet gevonden", code);
    case 3: return meld("er is geen e-mailprogramma ingesteld", code);
    case 5: return meld("het wedstrijdbestand kan niet worden gelezen", code);
    default: return meld("xdg-email gaf foutcode " + std::to_string(code), code);
    }
}

bool MailUitslagen(Programma& p, QWidget* ouder, const std::function<bool()>& slaOp,
                   const MailInstellingen& instellingen) {
    Gebruiker& g = p.gebruiker();
    if (p.Gewijzigd != 0) {
        switch (g.vraag(Soort::Bevestiging, kMailOpslaanVraag, Knoppen::JaNeeAnnuleer)) {
        case Antwoord::Ja:
            if (!slaOp || !slaOp()) {
                return false;
            }
            break;
        case Antwoord::Nee: break;
        default: return false;
        }
    }
    if (p.BestandsNaam.empty()) {
        g.meld(Soort::Informatie, kMailNooitOpgeslagen);
    }
    const MailVerzoek verzoek =
        UitslagenMailVerzoek(*p.Wedstrijd, p.BestandsNaam, instellingen.UitslagenAdres);
    std::string waarom;
    if (VerstuurMail(ouder, verzoek, &waarom) != 0) {
        g.meld(Soort::Fout, MailMisluktTekst(waarom, instellingen.UitslagenAdres));
        return false;
    }
    return true;
}

} // namespace zul

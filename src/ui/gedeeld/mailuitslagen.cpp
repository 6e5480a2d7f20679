#include "ui/gedeeld/mailuitslagen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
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
    // Held by the application, so that a client that keeps the hand-over
    // busy past the wait is not stopped when this function returns.
    auto* proces = new QProcess(qApp);
    proces->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(proces, &QProcess::finished, proces, &QObject::deleteLater);
    proces->start(programma, args);
    if (!proces->waitForStarted()) {
        proces->deleteLater();
        return meld("xdg-email kan niet worden gestart", 3);
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool klaar = proces->waitForFinished(kWachtMs);
    QGuiApplication::restoreOverrideCursor();
    if (!klaar) {
        return 0;
    }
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

/*
 * Carries out one GET and returns only when it has ended, although Qt Network itself works with
 * signals. Haal connects the reply and a timer to handlers that share one answer and one
 * "finished" flag, then waits in an event loop. The first handler to settle the outcome sets the
 * flag, and later ones leave the answer alone. Body bytes go to the caller's callback block by
 * block and are not kept here.
 */
#include "update/qthttp.h"

#include <algorithm>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace zul {

namespace {

int StandaardPoort(const QString& schema) {
    if (schema == QLatin1String("http")) {
        return 80;
    }
    return schema == QLatin1String("https") ? 443 : -1;
}

} // namespace

bool MagDoorverwijzen(const std::string& van, const std::string& naar) {
    const QUrl a(QString::fromStdString(van));
    const QUrl b = a.resolved(QUrl(QString::fromStdString(naar)));
    if (!a.isValid() || !b.isValid() || a.host().isEmpty() ||
        a.host().compare(b.host(), Qt::CaseInsensitive) != 0) {
        return false;
    }
    const QString sa = a.scheme().toLower();
    const QString sb = b.scheme().toLower();
    // An address without a port gets the usual one of its scheme, so http with no port and http
    // with port 80 both compare as 80.
    const int pa = a.port(StandaardPoort(sa));
    const int pb = b.port(StandaardPoort(sb));
    // Any scheme but http and https yields -1 and is refused, also when both sides use the same
    // one.
    if (StandaardPoort(sa) < 0 || StandaardPoort(sb) < 0) {
        return false;
    }
    if (sa == sb) {
        return pa == pb;
    }
    // To https only, on its usual port or the one already in use.
    return sb == QLatin1String("https") && (pb == 443 || pb == pa);
}

QtHttpClient::QtHttpClient() : net_(std::make_unique<QNetworkAccessManager>()) {
    // This is a static setting of Qt: it holds for the whole application, not just for net_.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

// Defined here because the header only declares QNetworkAccessManager, and unique_ptr needs the
// complete type to delete it.
QtHttpClient::~QtHttpClient() = default;

HttpAntwoord QtHttpClient::Haal(const HttpVerzoek& verzoek) {
    HttpAntwoord a;
    const QUrl url(QString::fromStdString(verzoek.adres));
    // On the early returns a.uitkomst keeps its initial value; only a.fout tells what happened.
    if (!url.isValid() || url.isRelative()) {
        a.fout = "ongeldig adres";
        return a;
    }
    // Only the web: a file: or other address would read from this computer
    // or elsewhere in ways the update was never meant to.
    const QString schema = url.scheme().toLower();
    if (schema != QLatin1String("http") && schema != QLatin1String("https")) {
        a.fout = "alleen adressen met http:// of https:// worden gebruikt";
        return a;
    }
    QNetworkRequest rq(url);
    rq.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("ZUL"));
    // Every redirect is judged by MagDoorverwijzen.
    rq.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                    QNetworkRequest::UserVerifiedRedirectPolicy);
    // Each hop may take a whole wait time.
    rq.setMaximumRedirectsAllowed(5);
    // The check file must be the server's current one.
    rq.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    std::unique_ptr<QNetworkReply> reply(net_->get(rq));
    QEventLoop lus;
    QTimer klok;
    klok.setSingleShot(true);
    klok.setInterval(verzoek.wachttijdMs);
    bool klaar = false;
    // Stays -1 until a Content-Length header arrives, and is handed to voortgang as it is.
    std::int64_t totaal = -1;
    // Bytes since the wait time last began anew.
    std::int64_t sindsKlok = 0;
    // The flag must be set before abort(), which emits finished() during the call; that handler
    // would otherwise record an outcome of its own.
    auto stopMet = [&](HttpUitkomst u) {
        if (!klaar) {
            klaar = true;
            a.uitkomst = u;
        }
        reply->abort();
        lus.quit();
    };
    // The body of an error page is not wanted.
    auto statusFout = [&] {
        // Storing the status is a needed side effect: the finished handler takes a nonzero status
        // as proof that an answer had begun.
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return a.status >= 400;
    };
    auto lees = [&] {
        while (!klaar && reply->bytesAvailable() > 0) {
            // At least 1, because reading 0 bytes would leave bytesAvailable() unchanged and the
            // loop would never end.
            const QByteArray blok = reply->read(std::max<std::int64_t>(1, verzoek.blokGrootte));
            // Checked before the block is counted or passed on. With a limit of 100 and 90
            // received, a block of 10 still fits and one of 11 ends the transfer undelivered.
            if (a.ontvangen + blok.size() > verzoek.limiet) {
                stopMet(HttpUitkomst::TeGroot);
                return;
            }
            a.ontvangen += blok.size();
            sindsKlok += blok.size();
            // The wait time starts anew only after this many bytes, so a server that trickles a
            // few at a time still runs into the timeout.
            if (sindsKlok >= kVoortgangBytes) {
                sindsKlok = 0;
                klok.start();
            }
            bool stop = false;
            const std::string_view stuk(blok.constData(), static_cast<std::size_t>(blok.size()));
            if (verzoek.ontvang && !verzoek.ontvang(stuk, stop)) {
                stopMet(HttpUitkomst::Afgewezen);
                return;
            }
            if (stop) {
                stopMet(HttpUitkomst::Gestopt);
                return;
            }
        }
        if (!klaar && verzoek.voortgang) {
            verzoek.voortgang(a.ontvangen, totaal);
        }
    };
    QObject::connect(&klok, &QTimer::timeout, &lus, [&] { stopMet(HttpUitkomst::Verlopen); });
    QObject::connect(reply.get(), &QNetworkReply::redirected, &lus, [&](const QUrl& naar) {
        if (klaar) {
            return;
        }
        if (!MagDoorverwijzen(verzoek.adres, naar.toString().toStdString())) {
            stopMet(HttpUitkomst::Doorverwezen);
            return;
        }
        // Under the user-verified policy Qt follows the redirect only once this signal is emitted.
        emit reply->redirectAllowed();
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &lus, [&] {
        if (klaar) {
            return;
        }
        // The answer began: that counts as progress.
        klok.start();
        sindsKlok = 0;
        // Nothing of an error page is read, however long it is.
        if (statusFout()) {
            stopMet(HttpUitkomst::StatusFout);
            return;
        }
        const QVariant lengte = reply->header(QNetworkRequest::ContentLengthHeader);
        if (lengte.isValid()) {
            totaal = lengte.toLongLong();
            // A declared length that is too large stops the transfer before its body is read;
            // without the header, lees still counts.
            if (totaal > verzoek.limiet) {
                stopMet(HttpUitkomst::TeGroot);
            }
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &lus, [&] {
        if (klaar) {
            return;
        }
        if (statusFout()) {
            stopMet(HttpUitkomst::StatusFout);
            return;
        }
        lees();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &lus, [&] {
        if (!klaar) {
            // Tested before error(), since Qt reports a 4xx or 5xx answer as an error as well.
            if (statusFout()) {
                a.uitkomst = HttpUitkomst::StatusFout;
            } else if (reply->error() != QNetworkReply::NoError) {
                a.fout = reply->errorString().toStdString();
                // Once the answer began, a connection was made.
                if (a.status != 0 || a.ontvangen > 0) {
                    a.uitkomst = HttpUitkomst::Verbroken;
                }
            } else {
                // Bytes may still be buffered at the end. They pass the same checks, so the
                // transfer can yet turn out too large, rejected or stopped.
                lees();
                if (!klaar) {
                    a.uitkomst = HttpUitkomst::Gelukt;
                }
            }
            klaar = true;
        }
        lus.quit();
    });
    klok.start();
    // A quit() before exec() has no effect, so a transfer that has already ended must not enter
    // the loop.
    if (!klaar) {
        lus.exec(QEventLoop::ExcludeUserInputEvents);
    }
    klok.stop();
    // The handlers refer to locals of this call, so no later signal of the reply may reach them.
    QObject::disconnect(reply.get(), nullptr, &lus, nullptr);
    return a;
}

} // namespace zul

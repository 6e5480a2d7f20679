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

QtHttpClient::QtHttpClient() : net_(std::make_unique<QNetworkAccessManager>()) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

QtHttpClient::~QtHttpClient() = default;

HttpAntwoord QtHttpClient::Haal(const HttpVerzoek& verzoek) {
    HttpAntwoord a;
    const QUrl url(QString::fromStdString(verzoek.adres));
    if (!url.isValid() || url.isRelative()) {
        a.fout = "ongeldig adres";
        return a;
    }
    QNetworkRequest rq(url);
    rq.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("ZUL"));
    rq.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                    QNetworkRequest::NoLessSafeRedirectPolicy);
    // The check file must be the server's current one.
    rq.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    std::unique_ptr<QNetworkReply> reply(net_->get(rq));
    QEventLoop lus;
    QTimer klok;
    klok.setSingleShot(true);
    klok.setInterval(verzoek.wachttijdMs);
    bool klaar = false;
    std::int64_t totaal = -1;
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
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return a.status >= 400;
    };
    auto lees = [&] {
        while (!klaar && reply->bytesAvailable() > 0) {
            const QByteArray blok = reply->read(std::max<std::int64_t>(1, verzoek.blokGrootte));
            if (a.ontvangen + blok.size() > verzoek.limiet) {
                stopMet(HttpUitkomst::TeGroot);
                return;
            }
            a.ontvangen += blok.size();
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
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &lus, [&] {
        klok.start();
        if (klaar || statusFout()) {
            return;
        }
        const QVariant lengte = reply->header(QNetworkRequest::ContentLengthHeader);
        if (lengte.isValid()) {
            totaal = lengte.toLongLong();
            if (totaal > verzoek.limiet) {
                stopMet(HttpUitkomst::TeGroot);
            }
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &lus, [&] {
        klok.start();
        if (!klaar && !statusFout()) {
            lees();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &lus, [&] {
        if (!klaar) {
            if (statusFout()) {
                a.uitkomst = HttpUitkomst::StatusFout;
            } else if (reply->error() != QNetworkReply::NoError) {
                a.fout = reply->errorString().toStdString();
            } else {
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
    if (!klaar) {
        lus.exec(QEventLoop::ExcludeUserInputEvents);
    }
    klok.stop();
    QObject::disconnect(reply.get(), nullptr, &lus, nullptr);
    return a;
}

} // namespace zul

/*
 * Serves prepared HTTP answers to tests from inside their own process. The Zet methods store one
 * answer for a path, a later one replacing an earlier. Each accepted socket gets a buffer that
 * fills until the blank line ending the request head; then the path is recorded and the answer
 * looked up and written. Everything runs on signals, so a client on the same thread must let the
 * event loop run to get a reply. Start comes before reading the address, which holds the port.
 */
#include "lokaleserver.h"

#include <algorithm>
#include <memory>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace zul::test {

LokaleServer::LokaleServer() : server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &LokaleServer::NieuweVerbinding);
}

LokaleServer::~LokaleServer() { Stop(); }

bool LokaleServer::Start() {
    // Port 0 lets the system pick a free port, so the real number can be read back only after
    // listen succeeds.
    if (!server_->listen(QHostAddress::LocalHost, 0)) {
        return false;
    }
    poort_ = server_->serverPort();
    return true;
}

void LokaleServer::Stop() {
    server_->close();
    // abort() emits disconnected at once, and that handler removes from buffers_. Looping over a
    // copy of the keys keeps the loop valid.
    const auto open = buffers_.keys();
    buffers_.clear();
    for (QTcpSocket* s : open) {
        s->abort();
        s->deleteLater();
    }
}

QString LokaleServer::Adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(poort_); }

void LokaleServer::Zet(const QString& pad, const QByteArray& inhoud) {
    Antwoord a;
    a.inhoud = inhoud;
    antwoorden_.insert(pad, a);
}

void LokaleServer::ZetStatus(const QString& pad, int status) {
    Antwoord a;
    a.soort = Antwoord::Status;
    a.status = status;
    antwoorden_.insert(pad, a);
}

void LokaleServer::ZetDoorverwijzing(const QString& pad, const QString& naar) {
    Antwoord a;
    a.soort = Antwoord::Doorverwijzing;
    a.status = 302;
    a.inhoud = (naar.startsWith(QLatin1Char('/')) ? Adres() + naar.mid(1) : naar).toUtf8();
    antwoorden_.insert(pad, a);
}

void LokaleServer::ZetStil(const QString& pad) {
    Antwoord a;
    a.soort = Antwoord::Stil;
    antwoorden_.insert(pad, a);
}

void LokaleServer::ZetGroot(const QString& pad, qint64 bytes, bool aangekondigd) {
    Antwoord a;
    a.soort = Antwoord::Groot;
    a.bytes = bytes;
    a.aangekondigd = aangekondigd;
    antwoorden_.insert(pad, a);
}

void LokaleServer::ZetStroom(const QString& pad, int status, qint64 aangekondigd, int blok,
                             int intervalMs, int duurMs) {
    Antwoord a;
    a.soort = Antwoord::Stroom;
    a.status = status;
    // bytes holds the block size here, so the announced length travels as decimal text in inhoud
    // and is parsed back in Beantwoord.
    a.bytes = blok;
    a.aangekondigd = aangekondigd >= 0;
    a.inhoud = QByteArray::number(aangekondigd);
    a.intervalMs = intervalMs;
    a.duurMs = duurMs;
    antwoorden_.insert(pad, a);
}

void LokaleServer::NieuweVerbinding() {
    // One signal can stand for several waiting connections, hence the loop.
    while (QTcpSocket* s = server_->nextPendingConnection()) {
        buffers_.insert(s, {});
        connect(s, &QTcpSocket::readyRead, this, [this, s] { Lees(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            buffers_.remove(s);
            s->deleteLater();
        });
    }
}

void LokaleServer::Lees(QTcpSocket* s) {
    if (!buffers_.contains(s)) {
        return;
    }
    QByteArray& buffer = buffers_[s];
    buffer += s->readAll();
    const qsizetype einde = buffer.indexOf("\r\n\r\n");
    // A request head may arrive in pieces; the buffer is kept for the next readyRead.
    if (einde < 0) {
        return;
    }
    // "GET /path HTTP/1.1"
    const QList<QByteArray> regel = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    // "GET /a HTTP/1.1" gives "/a"; a line without a space gives an empty path, which is recorded
    // too.
    const QString pad = regel.size() >= 2 ? QString::fromLatin1(regel.at(1)) : QString();
    verzoeken_ << pad;
    Beantwoord(s, pad);
}

void LokaleServer::Beantwoord(QTcpSocket* s, const QString& pad) {
    const auto gevonden = antwoorden_.constFind(pad);
    Antwoord a;
    if (gevonden == antwoorden_.constEnd()) {
        a.soort = Antwoord::Status;
        a.status = 404;
    } else {
        a = *gevonden;
    }
    auto kop = [](int status, qint64 lengte) {
        QByteArray k = "HTTP/1.1 " + QByteArray::number(status) +
                       (status == 200 ? " OK" : " Fout") + "\r\nConnection: close\r\n";
        // Without a length the client can find the end only by the closing of the connection.
        if (lengte >= 0) {
            k += "Content-Length: " + QByteArray::number(lengte) + "\r\n";
        }
        return k + "\r\n";
    };
    switch (a.soort) {
    // Returns without disconnecting, so the client keeps waiting on an open connection.
    case Antwoord::Stil: return;
    case Antwoord::Doorverwijzing:
        s->write("HTTP/1.1 302 Found\r\nConnection: close\r\nContent-Length: 0\r\nLocation: " +
                 a.inhoud + "\r\n\r\n");
        break;
    case Antwoord::Bestand: s->write(kop(200, a.inhoud.size()) + a.inhoud); break;
    case Antwoord::Status: {
        const QByteArray tekst = "fout " + QByteArray::number(a.status) + "\n";
        s->write(kop(a.status, tekst.size()) + tekst);
        break;
    }
    case Antwoord::Stroom: {
        s->write(kop(a.status, a.aangekondigd ? a.inhoud.toLongLong() : -1));
        // The timer belongs to the socket: it ends with the connection.
        auto* klok = new QTimer(s);
        auto begin = std::make_shared<QElapsedTimer>();
        begin->start();
        connect(klok, &QTimer::timeout, s, [s, klok, begin, a] {
            // Checked before writing: with an interval of 100 and a duration of 250 ms, blocks go
            // out near 100 and 200 and the close comes near 300.
            if (begin->elapsed() >= a.duurMs) {
                klok->stop();
                s->disconnectFromHost();
                return;
            }
            s->write(QByteArray(static_cast<qsizetype>(a.bytes), 'x'));
        });
        klok->start(a.intervalMs);
        return;
    }
    case Antwoord::Groot: {
        s->write(kop(200, a.aangekondigd ? a.bytes : -1));
        // Written in pieces, so that a client that stops early is not
        // sent the rest.
        auto rest = std::make_shared<qint64>(a.bytes);
        auto schrijf = [s, rest] {
            // At most about 256 KiB waits in the socket; each bytesWritten signal tops it up.
            while (*rest > 0 && s->bytesToWrite() < 256 * 1024) {
                const qint64 n = std::min<qint64>(*rest, 64 * 1024);
                s->write(QByteArray(static_cast<qsizetype>(n), '\0'));
                *rest -= n;
            }
            if (*rest == 0) {
                *rest = -1; // once
                s->disconnectFromHost();
            }
        };
        connect(s, &QTcpSocket::bytesWritten, s, schrijf);
        schrijf();
        return;
    }
    }
    // Closes after the pending bytes have been written.
    s->disconnectFromHost();
}

} // namespace zul::test

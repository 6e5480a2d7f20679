#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the update tests: serves
// prepared files by path, records every path asked for, and can answer a
// path with an error status, a redirect, with silence, with more bytes
// than it announced, or with a slow stream. It runs on the test's own event loop.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace zul::test {

class LokaleServer : public QObject {
    Q_OBJECT
  public:
    LokaleServer();
    ~LokaleServer() override;

    // Listens on a free port; false when no port could be had.
    bool Start();
    // Closes the port and every open connection.
    void Stop();
    quint16 Poort() const { return poort_; }
    // "http://127.0.0.1:PORT/"
    QString Adres() const;

    // The file at a path such as "/zulcheck.txt".
    void Zet(const QString& pad, const QByteArray& inhoud);
    // An answer of that status with a short text body.
    void ZetStatus(const QString& pad, int status);
    // A redirect (302) to another path of this server ("/..."), or to a
    // whole address.
    void ZetDoorverwijzing(const QString& pad, const QString& naar);
    // Takes the request and never answers.
    void ZetStil(const QString& pad);
    // `bytes` zero bytes, announced with that length or (aangekondigd
    // false) without any length, up to the closing of the connection.
    void ZetGroot(const QString& pad, qint64 bytes, bool aangekondigd);

    // That status with `aangekondigd` as its length (-1: none), then
    // `blok` bytes every `intervalMs` until `duurMs` have passed, when the
    // connection is closed.
    void ZetStroom(const QString& pad, int status, qint64 aangekondigd, int blok, int intervalMs,
                   int duurMs);

    // The paths of the requests, in the order they came.
    const QStringList& Verzoeken() const { return verzoeken_; }
    void WisVerzoeken() { verzoeken_.clear(); }

  private:
    struct Antwoord {
        enum Soort { Bestand, Status, Stil, Groot, Doorverwijzing, Stroom } soort = Bestand;
        QByteArray inhoud;
        int status = 200;
        qint64 bytes = 0;
        bool aangekondigd = true;
        int intervalMs = 0;
        int duurMs = 0;
    };
    void NieuweVerbinding();
    void Lees(QTcpSocket* s);
    void Beantwoord(QTcpSocket* s, const QString& pad);

    QTcpServer* server_;
    quint16 poort_ = 0;
    QHash<QString, Antwoord> antwoorden_;
    QStringList verzoeken_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

} // namespace zul::test

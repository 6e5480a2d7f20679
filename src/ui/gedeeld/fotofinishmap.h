#pragma once
// The folder the photo-finish timing system shares with the program:
// chosen once and kept in the settings, and watched for result files while
// the results page is shown.

#include <functional>
#include <map>

#include <QByteArray>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace zul {

class HoofdVenster;

// The folder as set (a relative one lies beside the meet file); empty
// when none is set.
QString FotofinishMap(const HoofdVenster& venster);

// The folder; when none is set the user chooses one, which the settings
// then keep, so that the next time nobody is asked. Empty when the user
// cancels.
QString KiesFotofinishMap(HoofdVenster& venster);

// Watches a folder for new and changed .lif files. A file is handed to
// `verwerk` once per change (its size, time and contents are remembered).
// Files present when watching starts count as seen.
//
// A file whose last line has no line end is taken to be still in the
// writing: it waits for its next change, or is handed over once it has
// not changed for `Rusttijd` (a timing system that never ends its last
// line is still read).
class LifWachter : public QObject {
    Q_OBJECT
  public:
    enum class Uitkomst {
        Gelezen,    // done with this state of the file
        NogNiet,    // cannot be read yet: tried again on its next change
        Uitgesteld, // not now: tried again on the next round
    };
    using Verwerk = std::function<Uitkomst(const QString& pad)>;
    LifWachter(Verwerk verwerk, QObject* ouder);

    void Start(const QString& map);
    void Stop();
    bool Actief() const { return !map_.isEmpty(); }
    const QString& Map() const { return map_; }
    // A file read by other means counts as seen in its present state.
    void ZetGezien(const QString& pad);

    // Milliseconds to wait after a change, so that a burst of writes to
    // one file is read once.
    int Wachttijd = 150;
    // Milliseconds between rounds while a file waits (put off, or cut off).
    int Herhaaltijd = 500;
    // Milliseconds a file with a cut-off last line must stay the same.
    int Rusttijd = 2000;

  private:
    // Size and time of change, and a sum of the contents: a folder shared
    // over the network may keep times to the second only, and a mended
    // result often has the size of the first one.
    struct Stand {
        qint64 Grootte = -1;
        qint64 Tijd = 0;
        QByteArray Som;
        bool operator==(const Stand&) const = default;
    };
    static Stand StandVan(const QString& pad, bool* heel = nullptr);
    void Gewijzigd();
    void Controleer();

    Verwerk verwerk_;
    QFileSystemWatcher* wachter_;
    QTimer* uitstel_;
    QString map_;
    std::map<QString, Stand> gezien_;
    // Files with a cut-off last line: their state and since when (ms).
    std::map<QString, std::pair<Stand, qint64>> onaf_;
    bool bezig_ = false;
};

} // namespace zul

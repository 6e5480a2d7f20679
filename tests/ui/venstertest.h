#pragma once
// A real main window for window tests: a program folder of its own with a
// small category catalogue and the help pages, the recording user port and
// prepared file choices.

#include <functional>
#include <memory>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "model/programma.h"
#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/qtgebruiker.h"
#include "ui/hoofdvenster/hoofdvenster.h"

class QLineEdit;

namespace zul::test {

// The catalogue the tests' open meets choose from.
inline constexpr const char* kJongensD = "Jongens junioren D";
inline constexpr const char* kMeisjesD = "Meisjes junioren D";
inline constexpr const char* kMannenSenioren = "Mannen Senioren";
// The one event of the outdoor and of the indoor event catalogue.
inline constexpr const char* kOutdoorOnderdeel = "Verspringen";
inline constexpr const char* kIndoorOnderdeel = "60m horden";
// The Junioren CD competition's category, which brings its event.
inline constexpr const char* kCompetitieCategorie = "Jongens Junioren D 2e divisie";

class Opstelling {
  public:
    Opstelling();
    ~Opstelling();

    QTemporaryDir map;
    QtGebruiker gebruiker;
    Programma p{gebruiker};
    VasteBestandsKiezer kiezer;
    std::unique_ptr<HoofdVenster> venster;

    QString ProgrammaMap() const { return map.path() + QLatin1Char('/'); }
    QString Bestand(const QString& naam) const {
        return ProgrammaMap() + QStringLiteral("bestanden/") + naam;
    }
    // Texts shown through the user port since the last Wis().
    std::vector<std::string> Getoond() const { return gebruiker.GetoondeTeksten(); }
    void Wis() { gebruiker.WisGetoond(); }

    // A mouse click on the item of a menu, as the user makes it.
    void KlikStap(const QString& caption);
    void KlikHoofdMenu(const QString& caption);
    QStringList StapItems() const;
    // The items of a menu that carry the mark of the current item.
    QStringList GemarkeerdeStappen() const;
    // The step menu's item where the keyboard is; empty when none.
    QString HuidigeStap() const;

    // Types into a field and leaves it for the next control.
    void Typ(QLineEdit* veld, const QString& tekst);
    void Verlaat(QWidget* veld);

    // Adds a meet category with one event and, optionally, a participant.
    TCategorie& VoegCategorieToe(const std::string& naam, bool metOnderdeel,
                                 bool metDeelnemer = false);
};

// Runs `doe` on the next modal dialog of type T once it is shown; the test
// fails when none appears within a few seconds.
template <typename T> void BijDialoog(std::function<void(T*)> doe) {
    auto* wacht = new QTimer;
    auto start = std::make_shared<int>(0);
    QObject::connect(wacht, &QTimer::timeout, [wacht, doe, start] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            wacht->stop();
            wacht->deleteLater();
            doe(d);
        } else if (++*start > 300) {
            wacht->stop();
            wacht->deleteLater();
            QTest::qFail("no dialog appeared", __FILE__, __LINE__);
        }
    });
    wacht->start(10);
}

void VerwerkGebeurtenissen();

// The line of a list with exactly that text; nullptr when there is none.
QListWidgetItem* Item(QListWidget* lijst, const QString& tekst);
// The texts of a list's lines, and of its ticked lines.
QStringList Regels(const QListWidget* lijst);
QStringList Aangevinkt(const QListWidget* lijst);

} // namespace zul::test

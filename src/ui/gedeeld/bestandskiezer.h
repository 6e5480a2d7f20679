#pragma once
// File choice for open and save as. The window describes the dialog; the
// chooser asks the user (a QFileDialog) or, in tests, hands out prepared
// paths.

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace zul {

struct BestandsFilter {
    QString Naam;     // "ZUL"
    QString Patronen; // "*.zul" or "*.zim;*.zii"
};

struct BestandsDialoog {
    // Map: an existing folder, not a file.
    enum class Soort { Openen, Opslaan, Map };
    Soort Doel = Soort::Openen;
    QString Map;
    std::vector<BestandsFilter> Filters;
    QString StandaardExtensie;
    bool VraagOverschrijven = false;

    // The filters in QFileDialog form: "ZUL (*.zul)", ...
    QStringList FilterTeksten() const;
};

class BestandsKiezer {
  public:
    virtual ~BestandsKiezer() = default;
    // The chosen file with its full path; nothing when the user cancelled.
    virtual std::optional<QString> Kies(const BestandsDialoog& dialoog, QWidget* ouder) = 0;
};

// The dialog that QtBestandsKiezer shows, ready but not yet shown: Qt's own
// dialog, so that it speaks the program's Dutch on every desktop.
std::unique_ptr<QFileDialog> MaakBestandsDialoog(const BestandsDialoog& dialoog, QWidget* ouder);

class QtBestandsKiezer : public BestandsKiezer {
  public:
    std::optional<QString> Kies(const BestandsDialoog& dialoog, QWidget* ouder) override;
};

// For tests: answers each dialog with the next prepared path (an empty
// optional stands for a cancelled dialog) and remembers the dialogs asked.
class VasteBestandsKiezer : public BestandsKiezer {
  public:
    void VolgendBestand(std::optional<QString> pad) { paden_.push_back(std::move(pad)); }
    std::optional<QString> Kies(const BestandsDialoog& dialoog, QWidget* ouder) override;
    const std::vector<BestandsDialoog>& Gevraagd() const { return gevraagd_; }
    int OnverwachteDialogen() const { return onverwacht_; }

  private:
    std::deque<std::optional<QString>> paden_;
    std::vector<BestandsDialoog> gevraagd_;
    int onverwacht_ = 0;
};

} // namespace zul

#pragma once
// The progress of a long file operation (reading with its repairs, saving)
// in a dialog that appears only once the operation has taken longer than a
// moment, so that a small meet shows nothing. It has no cancel button: a
// read or a save stopped halfway would leave half a meet or half a file.

#include <memory>

#include <QElapsedTimer>
#include <QString>

#include "io/meetbestand.h"

class QProgressDialog;
class QWidget;

namespace zul {

class VoortgangsVenster {
  public:
    // wachttijd: milliseconds the operation may run before the dialog
    // appears.
    VoortgangsVenster(QWidget* ouder, const QString& tekst, int wachttijd);
    ~VoortgangsVenster();
    VoortgangsVenster(const VoortgangsVenster&) = delete;
    VoortgangsVenster& operator=(const VoortgangsVenster&) = delete;

    // Step `stap` of `maximum`.
    void Stap(int stap, int maximum);
    void ZetTekst(const QString& tekst);
    // Stap as the file functions take it.
    Voortgang Terugmelding();

  private:
    void Toon(int maximum);

    QWidget* ouder_;
    QString tekst_;
    int wachttijd_;
    QElapsedTimer klok_;
    std::unique_ptr<QProgressDialog> dialoog_;
};

} // namespace zul

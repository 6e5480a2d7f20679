#include "ui/gedeeld/voortgangsvenster.h"

#include <QProgressDialog>

namespace zul {

VoortgangsVenster::VoortgangsVenster(QWidget* ouder, const QString& tekst, int wachttijd)
    : ouder_(ouder), tekst_(tekst), wachttijd_(wachttijd) {
    klok_.start();
}

VoortgangsVenster::~VoortgangsVenster() {
    if (dialoog_) {
        dialoog_->hide();
    }
}

void VoortgangsVenster::Stap(int stap, int maximum) {
    if (maximum <= 0) {
        return;
    }
    // Made only here, between two steps, never from a timer: a timer could
    // put the dialog over a message box that the operation shows.
    if (!dialoog_ && klok_.elapsed() >= wachttijd_) {
        Toon(maximum);
    }
    if (dialoog_) {
        dialoog_->setMaximum(maximum);
        dialoog_->setValue(stap);
    }
}

void VoortgangsVenster::ZetTekst(const QString& tekst) {
    tekst_ = tekst;
    if (dialoog_) {
        dialoog_->setLabelText(tekst);
    }
}

Voortgang VoortgangsVenster::Terugmelding() {
    return [this](int stap, int maximum) { Stap(stap, maximum); };
}

void VoortgangsVenster::Toon(int maximum) {
    dialoog_ = std::make_unique<QProgressDialog>(tekst_, QString(), 0, maximum, ouder_);
    dialoog_->setObjectName(QStringLiteral("Voortgang"));
    dialoog_->setWindowTitle(QStringLiteral("ZUL"));
    dialoog_->setWindowModality(Qt::WindowModal);
    // The operation itself decides when it is done; the dialog goes with it.
    dialoog_->setAutoClose(false);
    dialoog_->setAutoReset(false);
    dialoog_->setMinimumDuration(0);
    dialoog_->setMinimumWidth(360);
    dialoog_->show();
}

} // namespace zul

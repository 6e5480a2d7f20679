// The autosave countdown of the main window: every second it counts down,
// and at zero it saves the meet and starts again from the interval.
#include <QLabel>
#include <QTimer>

#include "model/programma.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {

void HoofdVenster::StartAutosave() {
    AutosaveMinuten = p_.Instellingen.AutosaveInterval;
    AutosaveSeconden = 0;
    ToonAftelling();
    LaatAftellingLopen();
}

void HoofdVenster::LaatAftellingLopen() {
    if (pauzes_ == 0 && !autosaveUit_) {
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

void HoofdVenster::ToonAftelling() {
    L_MinutenBackup->setText(QString::number(AutosaveMinuten));
    L_SecondesBackup->setText(QString::number(AutosaveSeconden));
    // The user must see that his work is not being saved for him.
    L_Backup->setText(autosaveUit_ ? QStringLiteral("autosave uit") : QStringLiteral("autosave"));
}

void HoofdVenster::Timer1Timer() {
    Timer1->stop();
    if (pauzes_ > 0 || autosaveUit_) {
        return;
    }
    if (AutosaveMinuten == 0 && AutosaveSeconden == 0) {
        OpslaanExecute();
        AutosaveMinuten = p_.Instellingen.AutosaveInterval;
        AutosaveSeconden = 0;
    } else if (AutosaveSeconden > 0) {
        --AutosaveSeconden;
    } else {
        AutosaveSeconden = 59;
        --AutosaveMinuten;
    }
    ToonAftelling();
    LaatAftellingLopen();
}

void HoofdVenster::PauzeerAftelling() {
    ++pauzes_;
    Timer1->stop();
}

void HoofdVenster::HervatAftelling() {
    if (pauzes_ > 0) {
        --pauzes_;
    }
    LaatAftellingLopen();
}

void HoofdVenster::ZetAutosaveUit(bool uit) {
    autosaveUit_ = uit;
    ToonAftelling();
    LaatAftellingLopen();
}

} // namespace zul

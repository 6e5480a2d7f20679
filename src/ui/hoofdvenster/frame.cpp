// The frame of the main window: hints, keys, help and closing.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include "model/programma.h"
#include "ui/dialogen/waaromdialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/helpvenster.h"
#include "ui/gedeeld/hints.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/pagina.h"

namespace zul {
namespace {

constexpr const char* kAfsluitVraag =
    "Het bestand is niet opgeslagen, wilt u het bestand eerst opslaan voordat u afsluit?";

bool IsInvoerControl(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) != nullptr ||
           qobject_cast<const QComboBox*>(o) != nullptr ||
           qobject_cast<const QRadioButton*>(o) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(o) != nullptr;
}

// The hint of the control under the mouse, or of the nearest parent that
// has one.
QString HintOnder(const QWidget* w) {
    for (; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        const QString hint = Hint(w);
        if (!hint.isEmpty()) {
            return hint;
        }
    }
    return {};
}

} // namespace

bool HoofdVenster::IsVanDitVenster(const QObject* object) const {
    const auto* w = qobject_cast<const QWidget*>(object);
    return w != nullptr && w->window() == this;
}

bool HoofdVenster::eventFilter(QObject* object, QEvent* event) {
    if (!IsVanDitVenster(object)) {
        return QWidget::eventFilter(object, event);
    }
    switch (event->type()) {
    case QEvent::Enter: DisplayHint(HintOnder(static_cast<QWidget*>(object))); break;
    case QEvent::FocusIn:
        if (IsInvoerControl(object)) {
            ControlEnter(static_cast<QWidget*>(object));
        }
        break;
    case QEvent::KeyPress: {
        bool afgehandeld = false;
        auto* toets = static_cast<QKeyEvent*>(event);
        FormKeyDown(toets, afgehandeld);
        if (!afgehandeld) {
            FormKeyPress(toets, afgehandeld);
        }
        if (afgehandeld) {
            return true;
        }
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(object, event);
}

void HoofdVenster::FormKeyDown(QKeyEvent* event, bool& afgehandeld) {
    if (event->key() == Qt::Key_F1) {
        ToonHelp(HelpContext());
        afgehandeld = true;
    }
}

void HoofdVenster::FormKeyPress(QKeyEvent* event, bool& afgehandeld) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter in a menu runs its current item, as a click does, so that
        // the menus can be used without a mouse.
        for (QListWidget* menu : {LV_HoofdMenu, LV_ContextMenu}) {
            if (focusWidget() == menu && menu->currentItem() != nullptr) {
                menu->setCurrentItem(menu->currentItem(), QItemSelectionModel::ClearAndSelect);
                QMetaObject::invokeMethod(
                    this,
                    [this, menu] {
                        if (menu == LV_HoofdMenu) {
                            LV_HoofdMenuClick();
                        } else {
                            LV_ContextMenuClick();
                        }
                    },
                    Qt::QueuedConnection);
                afgehandeld = true;
                return;
            }
        }
        // Enter on a focused push button presses it, as on any form: an
        // official who tabs to "Toevoegen" and presses Enter stores.
        if (auto* knop = qobject_cast<QPushButton*>(focusWidget());
            knop != nullptr && knop->isEnabled() && knop->isVisible()) {
            knop->click();
        } else {
            // Enter passes by the controls a page leaves to Tab alone (the
            // rarely used columns of a row of edits).
            for (int stap = 0; stap < 64; ++stap) {
                focusNextPrevChild(true);
                const QWidget* doel = focusWidget();
                if (doel == nullptr || !doel->property(kAlleenMetTab).toBool()) {
                    break;
                }
            }
        }
        afgehandeld = true;
    }
}

int HoofdVenster::HelpContext() const {
    // The control of this window that has (or last had) the focus.
    const int context = HelpContextVan(focusWidget());
    return context != 0 ? context : 1;
}

void HoofdVenster::DisplayHint(const QString& hint) {
    if (hint == laatsteHint_) {
        return;
    }
    laatsteHint_ = hint;
    M_Help->clear();
    M_Help->appendPlainText(LangeHint(hint));
}

void HoofdVenster::ControlEnter(QWidget* control) {
    laatsteHint_ = Hint(control);
    M_Help->clear();
    M_Help->appendPlainText(laatsteHint_);
}

void HoofdVenster::NogNietBeschikbaar(const QString& wat) {
    laatsteHint_.clear();
    M_Help->clear();
    M_Help->appendPlainText(wat + QStringLiteral(" is in deze versie nog niet beschikbaar."));
}

void HoofdVenster::SpeedButton2Click() { HelpVenster->ToonInhoud(); }

void HoofdVenster::SpeedButton3Click() { FormWaarom->exec(); }

void HoofdVenster::ToonHelp(int context) { HelpVenster->ToonContext(context); }

bool HoofdVenster::FormCloseQuery() {
    if (p_.Gewijzigd == 0 && p_.PaginaWijziging == 0) {
        return true;
    }
    switch (p_.gebruiker().vraag(Soort::Bevestiging, kAfsluitVraag, Knoppen::JaNeeAnnuleer)) {
    case Antwoord::Ja:
        if (!SlaGegevensOp()) {
            return false;
        }
        return p_.Gewijzigd == 0 || OpslaanExecute();
    case Antwoord::Nee: return true;
    default: return false;
    }
}

void HoofdVenster::FormClose() {
    Timer1->stop();
    SluitWedstrijd();
    HelpVenster->close();
}

} // namespace zul

#include "ui/gedeeld/verlaatfilter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace zul {

VerlaatFilter::VerlaatFilter(QWidget* control, std::function<void()> handler)
    : QObject(control), control_(control), handler_(std::move(handler)) {
    control->installEventFilter(this);
}

bool VerlaatFilter::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reden = static_cast<QFocusEvent*>(event)->reason();
        if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason) {
            // Runs once the focus change is complete, so that the handler
            // may show a message and give the focus back.
            QMetaObject::invokeMethod(
                this, [this] { Verlaat(); }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(object, event);
}

void VerlaatFilter::Verlaat() {
    // A handler that shows a message and gives the focus back must not
    // start itself again.
    // A closed window has no meet left to store into.
    if (bezig_ || !control_->window()->isVisible()) {
        return;
    }
    bezig_ = true;
    handler_();
    bezig_ = false;
}

VerlaatFilter* BijVerlaten(QWidget* control, std::function<void()> handler) {
    return new VerlaatFilter(control, std::move(handler));
}

void RondInvoerAf() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return;
    }
    if (auto* filter = focus->findChild<VerlaatFilter*>(QString(), Qt::FindDirectChildrenOnly)) {
        filter->Verlaat();
    }
}

} // namespace zul

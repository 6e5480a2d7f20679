#include "ui/gedeeld/verlaatfilter.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace zul {
namespace {

std::vector<QPointer<VerlaatFilter>>& Wachtend() {
    static std::vector<QPointer<VerlaatFilter>> wachtend;
    return wachtend;
}

// The control whose handler, run after the focus had left it, refused what
// was typed and took the focus back. A click on a menu lets the focus leave
// on the press and acts on the release, by which time that handler has run:
// the click then still learns of the refusal.
QPointer<QWidget>& Geweigerd() {
    static QPointer<QWidget> geweigerd;
    return geweigerd;
}

} // namespace

VerlaatFilter::VerlaatFilter(QWidget* control, std::function<void()> handler)
    : QObject(control), control_(control), handler_(std::move(handler)) {
    control->installEventFilter(this);
    // A text put in by other means than keys (pasted) counts as new too.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (Geweigerd() == control_) {
                Geweigerd() = nullptr;
            }
        });
    }
}

bool VerlaatFilter::eventFilter(QObject* object, QEvent* event) {
    // What the user types after a refusal is new input, to be judged anew.
    if (event->type() == QEvent::KeyPress && Geweigerd() == control_) {
        Geweigerd() = nullptr;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto reden = static_cast<QFocusEvent*>(event)->reason();
        if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason) {
            // Runs once the focus change is complete, so that the handler
            // may show a message and give the focus back; RondVerlatenAf
            // runs it sooner.
            wacht_ = true;
            Wachtend().emplace_back(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (wacht_) {
                        // Only a handler that itself took the focus back
                        // refused; a page may have put it back before.
                        const bool alTerug = QApplication::focusWidget() == control_;
                        Verlaat();
                        const bool terug =
                            control_->isVisible() && QApplication::focusWidget() == control_;
                        Geweigerd() = !alTerug && terug ? control_ : nullptr;
                    }
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(object, event);
}

void VerlaatFilter::Verlaat() {
    wacht_ = false;
    auto& wachtend = Wachtend();
    wachtend.erase(std::remove(wachtend.begin(), wachtend.end(), this), wachtend.end());
    // A handler that shows a message and gives the focus back must not
    // start itself again. A hidden control has nothing new to store: its
    // page was left after the handler ran, or its window was closed.
    if (bezig_ || !control_->isVisible()) {
        return;
    }
    bezig_ = true;
    handler_();
    bezig_ = false;
}

VerlaatFilter* BijVerlaten(QWidget* control, std::function<void()> handler) {
    return new VerlaatFilter(control, std::move(handler));
}

bool RondVerlatenAf() {
    // A refusal of a moment ago counts while its control still holds the
    // focus it took back.
    QPointer<QWidget> eerder = Geweigerd();
    Geweigerd() = nullptr;
    // A copy: a handler may lose the focus of another control in turn.
    const std::vector<QPointer<VerlaatFilter>> wachtend = Wachtend();
    bool geweigerd = eerder && eerder->isVisible() && QApplication::focusWidget() == eerder;
    for (const QPointer<VerlaatFilter>& filter : wachtend) {
        if (filter) {
            filter->Verlaat();
            auto* control = qobject_cast<QWidget*>(filter->parent());
            geweigerd = geweigerd || (control != nullptr && control->isVisible() &&
                                      QApplication::focusWidget() == control);
        }
    }
    return !geweigerd;
}

void RondInvoerAf() {
    RondVerlatenAf();
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return;
    }
    if (auto* filter = focus->findChild<VerlaatFilter*>(QString(), Qt::FindDirectChildrenOnly)) {
        filter->Verlaat();
    }
}

} // namespace zul

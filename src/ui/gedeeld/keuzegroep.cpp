/*
 * Makes a set of buttons a single Tab stop by giving one of them strong focus and the others click
 * focus. EenTabStop sets this at once and again after each toggle; MaakKeuzePaneel applies it to a
 * framed pair.
 */
#include "ui/gedeeld/keuzegroep.h"

#include <algorithm>

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QRadioButton>

#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"

namespace zul {
namespace {

void ZetTabStop(const std::vector<QAbstractButton*>& knoppen) {
    const auto gekozen = std::find_if(knoppen.begin(), knoppen.end(),
                                      [](const QAbstractButton* b) { return b->isChecked(); });
    // front() needs a filled list, which EenTabStop checks beforehand.
    const QAbstractButton* stop = gekozen != knoppen.end() ? *gekozen : knoppen.front();
    for (QAbstractButton* b : knoppen) {
        // A click still gives the focus; only Tab passes the others by.
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace

void EenTabStop(const std::vector<QAbstractButton*>& knoppen) {
    if (knoppen.empty()) {
        return;
    }
    ZetTabStop(knoppen);
    for (QAbstractButton* b : knoppen) {
        // Each connection holds its own copy of the list, so the buttons must all exist whenever
        // one of them toggles.
        QObject::connect(b, &QAbstractButton::toggled, b, [knoppen] { ZetTabStop(knoppen); });
    }
}

QFrame* MaakKeuzePaneel(QWidget* ouder, const char* naam, QRadioButton* a, QRadioButton* b,
                        const QString& hint) {
    auto* f = Maak<QFrame>(ouder, naam);
    f->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(8, 4, 8, 4);
    for (QRadioButton* rb : {a, b}) {
        // Radio buttons exclude each other among children of one parent, so the shared frame makes
        // them a pair.
        rb->setParent(f);
        ZetHint(rb, hint);
        l->addWidget(rb);
    }
    l->addStretch();
    EenTabStop({a, b});
    return f;
}

} // namespace zul

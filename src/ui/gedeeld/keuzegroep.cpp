#include "ui/gedeeld/keuzegroep.h"

#include <algorithm>

#include <QAbstractButton>

namespace zul {
namespace {

void ZetTabStop(const std::vector<QAbstractButton*>& knoppen) {
    const auto gekozen = std::find_if(knoppen.begin(), knoppen.end(),
                                      [](const QAbstractButton* b) { return b->isChecked(); });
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
        QObject::connect(b, &QAbstractButton::toggled, b, [knoppen] { ZetTabStop(knoppen); });
    }
}

} // namespace zul

/*
 * Draws the two 16 by 16 menu icons in code, a grey dot and an orange-red arrowhead, and hands
 * them out by number through MenuIcoon.
 */
#include "ui/hoofdvenster/menuiconen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zul {
namespace {

QIcon Bolletje() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawEllipse(QPointF(8, 8), 3, 3);
    return QIcon(pm);
}

QIcon Markering() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x40, 0x10));
    QPainterPath pijl;
    pijl.moveTo(4, 3);
    pijl.lineTo(13, 8);
    pijl.lineTo(4, 13);
    pijl.closeSubpath();
    p.drawPath(pijl);
    return QIcon(pm);
}

} // namespace

QIcon MenuIcoon(int index) {
    // Drawn on the first call and shared afterwards, because a QPixmap needs a running
    // QGuiApplication. Any index but 1, such as -1 or 2, gives the dot.
    static const QIcon bolletje = Bolletje();
    static const QIcon markering = Markering();
    return index == 1 ? markering : bolletje;
}

} // namespace zul

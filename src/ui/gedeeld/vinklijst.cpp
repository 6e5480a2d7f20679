/*
 * Raises the rows of a list to the height of the style's check box plus a margin, through a
 * delegate that has the list as parent and is deleted with it.
 */
#include "ui/gedeeld/vinklijst.h"

#include <algorithm>

#include <QApplication>
#include <QListWidget>
#include <QStyle>

namespace zul {

QSize RuimeRegels::sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const {
    QSize maat = QStyledItemDelegate::sizeHint(optie, index);
    const QWidget* lijst = optie.widget;
    const QStyle* stijl = lijst != nullptr ? lijst->style() : QApplication::style();
    const int vakje = stijl->pixelMetric(QStyle::PM_IndicatorHeight, &optie, lijst);
    // A 16-pixel box beside a 17-pixel text row gives 22.
    maat.setHeight(std::max(maat.height(), vakje + 6));
    return maat;
}

void GeefRuimeRegels(QListWidget* lijst) { lijst->setItemDelegate(new RuimeRegels(lijst)); }

} // namespace zul

#pragma once
// Check lists: rows tall enough for their check boxes.

#include <QStyledItemDelegate>

class QListWidget;

namespace zul {

// Rows of a check list tall enough for their check boxes, with a little
// room above and below, whatever the font.
class RuimeRegels : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override;
};

// Gives the list the tall rows.
void GeefRuimeRegels(QListWidget* lijst);

} // namespace zul

#pragma once
// The small icons of the two menus: 0 the plain bullet, 1 the mark of the
// current item.

#include <QIcon>

namespace zul {

QIcon MenuIcoon(int index);

} // namespace zul

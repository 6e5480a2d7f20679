/*
 * Gives a page its name and help number, and finds a widget's help number at the nearest Pagina
 * around it, else 0.
 */
#include "ui/pages/pagina.h"

namespace zul {

Pagina::Pagina(TForm1& form1, const QString& naam, int helpContext)
    : form1_(form1), helpContext_(helpContext) {
    setObjectName(naam);
}

int HelpContextVan(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (const auto* pagina = qobject_cast<const Pagina*>(w)) {
            return pagina->HelpContext();
        }
    }
    return 0;
}

} // namespace zul

/*
 * Gives a page its object name and help context, and finds a widget's help context by climbing its
 * parents to the nearest page.
 */
#include "ui/paginas/pagina.h"

namespace zul {

Pagina::Pagina(HoofdVenster& venster, const QString& naam, int helpContext)
    : venster_(venster), helpContext_(helpContext) {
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

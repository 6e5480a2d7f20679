/*
 * Builds a page with one wrapped grey label: the explanation passed in, followed by a fixed
 * sentence that the page is not available yet. The stretch below keeps the text at the top.
 */
#include "ui/paginas/legepagina.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zul {

LegePagina::LegePagina(HoofdVenster& venster, const QString& naam, int helpContext,
                       const QString& uitleg)
    : Pagina(venster, naam, helpContext) {
    auto* tekst = new QLabel(uitleg + QStringLiteral("\n\nDeze pagina is in deze versie nog niet "
                                                     "beschikbaar."),
                             this);
    tekst->setObjectName(QStringLiteral("L_Uitleg"));
    tekst->setWordWrap(true);
    tekst->setStyleSheet(QStringLiteral("color: #505050;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tekst);
    layout->addStretch();
}

} // namespace zul

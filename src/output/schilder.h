#pragma once
// Draws the page model with QPainter on any paint device: an image for
// tests and thumbnails, a printer, a PDF. Needs a QGuiApplication (the
// offscreen platform will do) for its fonts.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include "output/pagina.h"

namespace zul::afdruk {

// The installed family that stands for a family of the printouts:
// "Arial" is drawn with "Liberation Sans" when that is installed, with
// whatever the system puts in its place otherwise.
QString Lettertype(const std::string& naam);

// The text as it is drawn in its box: shortened with "…" when it does not
// fit; texts without a box are drawn whole. A wrapped text gives the
// lines that fit its box, joined by line breaks.
QString ZichtbareTekst(const TekstItem& tekst, double dpi);

// Draws `pagina` on the painter's device, its top-left corner at the
// device's origin, millimetres scaled by the device's resolution.
void TekenPagina(QPainter& painter, const Pagina& pagina);

// The page as a white image at `dpi` dots per inch.
QImage PaginaAlsBeeld(const Pagina& pagina, double dpi);

// Writes every page to a PDF, A4 in each page's orientation, with the
// document's title. Returns an empty text, or what went wrong.
QString SchrijfPdf(const Document& document, const QString& pad);

} // namespace zul::afdruk

/*
 * Draws pages of rectangles, lines and texts, placed in millimetres, through QPainter.
 * PaginaAlsBeeld and SchrijfPdf each prepare a device and hand it to TekenPagina, which takes its
 * scale from that device, so resolution and page layout must be set before painting starts.
 * Single-line texts are fitted by Passend and wrapped ones by LegAfgebrokenUit. ZichtbareTekst
 * runs the same two helpers on a tiny image, so a change to the fitting shows in both the drawing
 * and the reported text.
 */
#include "output/schilder.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace zul::afdruk {

namespace {

QFont Font(const TekstItem& t) {
    QFont font(Lettertype(t.Lettertype));
    font.setPointSizeF(t.Punten);
    font.setBold(t.Vet);
    return font;
}

Qt::Alignment Horizontaal(Uitlijning u) {
    switch (u) {
    case Uitlijning::Midden: return Qt::AlignHCenter;
    case Uitlijning::Rechts: return Qt::AlignRight;
    case Uitlijning::Links: break;
    }
    return Qt::AlignLeft;
}

// The top byte is the opacity: 0xFF000000 is opaque black, while 0x00000000 paints nothing.
QColor Kleur(std::uint32_t argb) { return QColor::fromRgba(argb); }

// The fonts of one painting and their metrics on its device, each made
// once: a PDF of many pages draws the same few fonts a hundred thousand
// times.
class FontVoorraad {
  public:
    // The device is borrowed, not owned, and must outlive this object.
    explicit FontVoorraad(QPaintDevice* apparaat) : apparaat_(apparaat) {}

    struct Font {
        QFont font;
        QFontMetricsF maat;
        std::array<double, 128> tekenBreedte{}; // of the ASCII characters, 0 not yet measured

        // Certainly fits: the ASCII text's characters, each with a margin
        // for kerning, add up to no more than `ruimte`. A text that needs
        // the shaper to know is answered false.
        bool PastZeker(std::string_view tekst, double ruimte) {
            double breedte = 0;
            for (const char c : tekst) {
                const auto code = static_cast<unsigned char>(c);
                // Such a byte is part of a multi-byte UTF-8 character and has no width of its own.
                if (code >= 128) {
                    return false;
                }
                double& teken = tekenBreedte[code];
                if (teken == 0) {
                    // The added 0.01 keeps a zero-width character from looking unmeasured. An
                    // advance of 9.99 is stored as 10 and counted as 10.5, so ten of them need a
                    // space of 105.
                    teken = maat.horizontalAdvance(QChar(code)) + 0.01;
                }
                breedte += teken * 1.05;
                if (breedte > ruimte) {
                    return false;
                }
            }
            return true;
        }
    };
    // The key holds just what shapes the font; colour and alignment stay out. Entries are not
    // removed, so a returned reference stays valid as long as the stock does.
    Font& Van(const TekstItem& t) {
        auto& plek = fonts_[std::make_tuple(t.Lettertype, t.Punten, t.Vet)];
        if (!plek) {
            // Qualified, because the nested struct hides the function of the same name.
            QFont font = zul::afdruk::Font(t);
            plek = std::make_unique<Font>(Font{font, QFontMetricsF(font, apparaat_)});
        }
        return *plek;
    }
    QPaintDevice* Apparaat() const { return apparaat_; }

  private:
    QPaintDevice* apparaat_;
    std::map<std::tuple<std::string, double, bool>, std::unique_ptr<Font>> fonts_;
};

// The font and the text as drawn in the box: a text that may shrink is
// drawn smaller until it fits, but not below 3/4 of its size; what still
// does not fit is shortened with an ellipsis.
QString Passend(const TekstItem& t, FontVoorraad& voorraad, double perMm, QFont& font) {
    FontVoorraad::Font& basis = voorraad.Van(t);
    // Set before the early returns, so the caller gets a usable font on every path.
    font = basis.font;
    QString tekst = QString::fromStdString(t.Tekst);
    if (t.Breedte <= 0) {
        return tekst;
    }
    const double ruimte = t.Breedte * perMm;
    // The cheap sum comes first; full shaping is left for texts that are near or over the limit,
    // or not ASCII.
    if (basis.PastZeker(t.Tekst, ruimte)) {
        return tekst;
    }
    const double breedte = basis.maat.horizontalAdvance(tekst);
    if (breedte <= ruimte) {
        return tekst;
    }
    if (t.Verkleinen && breedte > 0) {
        // With a space of 90 and a width of 100 the factor is 0.882, so 10 points become 8.82; the
        // 2% is slack, as widths do not scale exactly with size. With a space of 60 the factor
        // stops at 0.75, and the text, still about 75 wide, is shortened by the next step.
        font.setPointSizeF(t.Punten * std::max(0.75, ruimte / breedte * 0.98));
        return QFontMetricsF(font, voorraad.Apparaat()).elidedText(tekst, Qt::ElideRight, ruimte);
    }
    return basis.maat.elidedText(tekst, Qt::ElideRight, ruimte);
}

// Lays a wrapped text out in its box from the top, each line as wide as
// the box; returns how many lines fit under each other.
int LegAfgebrokenUit(QTextLayout& layout, const TekstItem& t, double perMm) {
    QTextOption optie(Horizontaal(t.Uitlijnen));
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(optie);
    const double breedte = t.Breedte * perMm;
    // The small allowance keeps rounding from dropping the last line of a box that is exactly
    // full.
    const double hoogte = t.Hoogte * perMm + 0.01;
    int passend = 0;
    double y = 0;
    layout.beginLayout();
    for (QTextLine regel = layout.createLine(); regel.isValid(); regel = layout.createLine()) {
        regel.setLineWidth(breedte);
        regel.setPosition(QPointF(0, y));
        y += regel.height();
        if (y > hoogte) {
            break;
        }
        ++passend;
    }
    layout.endLayout();
    return passend;
}

} // namespace

QString Lettertype(const std::string& naam) {
    const QString gevraagd = QString::fromStdString(naam);
    if (gevraagd.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0) {
        // Looked up once per process; a font installed later is not noticed until a restart.
        static const bool liberation =
            QFontDatabase::families().contains(QStringLiteral("Liberation Sans"));
        if (liberation) {
            return QStringLiteral("Liberation Sans");
        }
    }
    return gevraagd;
}

QString ZichtbareTekst(const TekstItem& tekst, double dpi) {
    // Nothing is drawn on this image; it lends its resolution to the font metrics. An inch is
    // 0.0254 m, so 96 dpi becomes 3780 dots per metre.
    QImage beeld(1, 1, QImage::Format_RGB32);
    const int perMeter = static_cast<int>(std::lround(dpi / 0.0254));
    beeld.setDotsPerMeterX(perMeter);
    beeld.setDotsPerMeterY(perMeter);
    if (tekst.Afbreken && tekst.Breedte > 0) {
        QTextLayout layout(QString::fromStdString(tekst.Tekst), Font(tekst), &beeld);
        const int passend = LegAfgebrokenUit(layout, tekst, dpi / 25.4);
        QStringList regels;
        for (int i = 0; i < passend; ++i) {
            const QTextLine regel = layout.lineAt(i);
            // Trimming removes the space at which the line was broken.
            regels.push_back(layout.text().mid(regel.textStart(), regel.textLength()).trimmed());
        }
        return regels.join(QChar('\n'));
    }
    FontVoorraad voorraad(&beeld);
    QFont font;
    return Passend(tekst, voorraad, dpi / 25.4, font);
}

void TekenPagina(QPainter& painter, const Pagina& pagina) {
    QPaintDevice* apparaat = painter.device();
    // The horizontal resolution scales both axes; at 600 dpi a millimetre is about 23.6 units.
    const double perMm = apparaat->logicalDpiX() / 25.4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    auto punt = [perMm](double x, double y) { return QPointF(x * perMm, y * perMm); };
    // Rectangles go first, then lines, then texts, so a filled background does not cover what
    // stands on it.
    for (const RechthoekItem& r : pagina.Rechthoeken) {
        const QRectF vak(punt(r.X, r.Y), QSizeF(r.Breedte * perMm, r.Hoogte * perMm));
        if (r.Gevuld) {
            painter.fillRect(vak, Kleur(r.Kleur));
        } else {
            painter.setPen(QPen(Kleur(r.Kleur), r.Dikte * perMm));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(vak);
        }
    }
    // The pen and font are set only when they change.
    std::uint32_t penKleur = 0;
    // No real line has this thickness, so the first line sets its pen even when its colour is 0.
    double penDikte = -1;
    for (const LijnItem& l : pagina.Lijnen) {
        if (l.Kleur != penKleur || l.Dikte != penDikte) {
            penKleur = l.Kleur;
            penDikte = l.Dikte;
            painter.setPen(QPen(Kleur(l.Kleur), l.Dikte * perMm));
        }
        painter.drawLine(punt(l.X1, l.Y1), punt(l.X2, l.Y2));
    }
    FontVoorraad voorraad(apparaat);
    // Makes the first text set its pen even if its colour equals penKleur, which at this point
    // describes a line or nothing at all.
    bool tekstPen = false;
    QFont huidigeFont;
    bool fontGezet = false;
    for (const TekstItem& t : pagina.Teksten) {
        if (t.Afbreken && t.Breedte > 0) {
            // The layout carries its own font, so huidigeFont is left alone here; the pen is
            // shared and therefore recorded.
            QTextLayout layout(QString::fromStdString(t.Tekst), Font(t), apparaat);
            const int passend = LegAfgebrokenUit(layout, t, perMm);
            painter.setPen(Kleur(t.Kleur));
            penKleur = t.Kleur;
            tekstPen = true;
            for (int i = 0; i < passend; ++i) {
                layout.lineAt(i).draw(&painter, punt(t.X, t.Y));
            }
            continue;
        }
        QFont font;
        const QString tekst = Passend(t, voorraad, perMm, font);
        // The flag is needed because the painter may arrive with another font than the default one
        // in huidigeFont.
        if (!fontGezet || font != huidigeFont) {
            painter.setFont(font);
            huidigeFont = font;
            fontGezet = true;
        }
        if (!tekstPen || t.Kleur != penKleur) {
            painter.setPen(Kleur(t.Kleur));
            penKleur = t.Kleur;
            tekstPen = true;
        }
        if (t.Breedte > 0) {
            const QRectF vak(punt(t.X, t.Y), QSizeF(t.Breedte * perMm, t.Hoogte * perMm));
            painter.drawText(vak, static_cast<int>(Horizontaal(t.Uitlijnen) | Qt::AlignVCenter),
                             tekst);
        } else {
            // Without a box, Y is the top of the text, but drawText at a point expects the
            // baseline, hence the ascent. Passend leaves such a text at full size, so the stock's
            // metrics match.
            painter.drawText(QPointF(t.X * perMm, t.Y * perMm + voorraad.Van(t).maat.ascent()),
                             tekst);
        }
    }
    painter.restore();
}

QImage PaginaAlsBeeld(const Pagina& pagina, double dpi) {
    const double perMm = dpi / 25.4;
    QImage beeld(static_cast<int>(std::lround(pagina.Breedte() * perMm)),
                 static_cast<int>(std::lround(pagina.Hoogte() * perMm)), QImage::Format_RGB32);
    const int perMeter = static_cast<int>(std::lround(dpi / 0.0254));
    // Must precede the painting, as TekenPagina reads its scale from the image.
    beeld.setDotsPerMeterX(perMeter);
    beeld.setDotsPerMeterY(perMeter);
    // A new QImage holds uninitialised pixels.
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    TekenPagina(painter, pagina);
    return beeld;
}

namespace {

// Zero margins put the device's origin at the paper's corner, from which the page's coordinates
// count.
QPageLayout Opmaak(const Pagina& pagina) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       pagina.Richting == Orientatie::Liggend ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

QString SchrijfPdf(const Document& document, const QString& pad) {
    QPdfWriter pdf(pad);
    pdf.setTitle(QString::fromStdString(document.Titel));
    pdf.setCreator(QStringLiteral("ZUL"));
    pdf.setResolution(600);
    static const Pagina kLeeg;
    // A document without pages still gets a layout, and ends up as a PDF with one blank page.
    const Pagina& eerste = document.Paginas.empty() ? kLeeg : document.Paginas.front();
    pdf.setPageLayout(Opmaak(eerste));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return QStringLiteral("kan %1 niet schrijven").arg(pad);
    }
    for (std::size_t i = 0; i < document.Paginas.size(); ++i) {
        const Pagina& pagina = document.Paginas[i];
        // begin() has already opened the first page. For later ones the layout must be set before
        // newPage(), which applies it to the page it starts.
        if (i > 0) {
            pdf.setPageLayout(Opmaak(pagina));
            pdf.newPage();
        }
        TekenPagina(painter, pagina);
    }
    // Finishing the file can fail too, so the end is checked like the beginning.
    if (!painter.end()) {
        return QStringLiteral("kan %1 niet schrijven").arg(pad);
    }
    return {};
}

} // namespace zul::afdruk

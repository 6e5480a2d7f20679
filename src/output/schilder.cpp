#include "output/schilder.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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

QColor Kleur(std::uint32_t argb) { return QColor::fromRgba(argb); }

// The font a text is drawn in: for a text that may shrink, smaller until
// it fits its box, but not below 3/4 of its size.
QFont PassendFont(const TekstItem& t, QPaintDevice* apparaat, double perMm) {
    QFont font = Font(t);
    if (!t.Verkleinen || t.Breedte <= 0) {
        return font;
    }
    const double breedte =
        QFontMetricsF(font, apparaat).horizontalAdvance(QString::fromStdString(t.Tekst));
    const double ruimte = t.Breedte * perMm;
    if (breedte > ruimte && breedte > 0) {
        font.setPointSizeF(t.Punten * std::max(0.75, ruimte / breedte * 0.98));
    }
    return font;
}

QString Elideer(const QFont& font, QPaintDevice* apparaat, const TekstItem& t, double perMm) {
    const QString tekst = QString::fromStdString(t.Tekst);
    if (t.Breedte <= 0) {
        return tekst;
    }
    const QFontMetricsF maat(font, apparaat);
    return maat.elidedText(tekst, Qt::ElideRight, t.Breedte * perMm);
}

// Lays a wrapped text out in its box from the top, each line as wide as
// the box; returns how many lines fit under each other.
int LegAfgebrokenUit(QTextLayout& layout, const TekstItem& t, double perMm) {
    QTextOption optie(Horizontaal(t.Uitlijnen));
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(optie);
    const double breedte = t.Breedte * perMm;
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
        static const bool liberation =
            QFontDatabase::families().contains(QStringLiteral("Liberation Sans"));
        if (liberation) {
            return QStringLiteral("Liberation Sans");
        }
    }
    return gevraagd;
}

QString ZichtbareTekst(const TekstItem& tekst, double dpi) {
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
            regels.push_back(layout.text().mid(regel.textStart(), regel.textLength()).trimmed());
        }
        return regels.join(QChar('\n'));
    }
    return Elideer(PassendFont(tekst, &beeld, dpi / 25.4), &beeld, tekst, dpi / 25.4);
}

void TekenPagina(QPainter& painter, const Pagina& pagina) {
    QPaintDevice* apparaat = painter.device();
    const double perMm = apparaat->logicalDpiX() / 25.4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    auto punt = [perMm](double x, double y) { return QPointF(x * perMm, y * perMm); };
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
    for (const LijnItem& l : pagina.Lijnen) {
        painter.setPen(QPen(Kleur(l.Kleur), l.Dikte * perMm));
        painter.drawLine(punt(l.X1, l.Y1), punt(l.X2, l.Y2));
    }
    for (const TekstItem& t : pagina.Teksten) {
        if (t.Afbreken && t.Breedte > 0) {
            QTextLayout layout(QString::fromStdString(t.Tekst), Font(t), apparaat);
            const int passend = LegAfgebrokenUit(layout, t, perMm);
            painter.setPen(Kleur(t.Kleur));
            for (int i = 0; i < passend; ++i) {
                layout.lineAt(i).draw(&painter, punt(t.X, t.Y));
            }
            continue;
        }
        const QFont font = PassendFont(t, apparaat, perMm);
        painter.setFont(font);
        painter.setPen(Kleur(t.Kleur));
        const QString tekst = Elideer(font, apparaat, t, perMm);
        if (t.Breedte > 0) {
            const QRectF vak(punt(t.X, t.Y), QSizeF(t.Breedte * perMm, t.Hoogte * perMm));
            painter.drawText(vak, static_cast<int>(Horizontaal(t.Uitlijnen) | Qt::AlignVCenter),
                             tekst);
        } else {
            const QFontMetricsF maat(font, apparaat);
            painter.drawText(QPointF(t.X * perMm, t.Y * perMm + maat.ascent()), tekst);
        }
    }
    painter.restore();
}

QImage PaginaAlsBeeld(const Pagina& pagina, double dpi) {
    const double perMm = dpi / 25.4;
    QImage beeld(static_cast<int>(std::lround(pagina.Breedte() * perMm)),
                 static_cast<int>(std::lround(pagina.Hoogte() * perMm)), QImage::Format_RGB32);
    const int perMeter = static_cast<int>(std::lround(dpi / 0.0254));
    beeld.setDotsPerMeterX(perMeter);
    beeld.setDotsPerMeterY(perMeter);
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    TekenPagina(painter, pagina);
    return beeld;
}

namespace {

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
    const Pagina& eerste = document.Paginas.empty() ? kLeeg : document.Paginas.front();
    pdf.setPageLayout(Opmaak(eerste));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return QStringLiteral("kan %1 niet schrijven").arg(pad);
    }
    for (std::size_t i = 0; i < document.Paginas.size(); ++i) {
        const Pagina& pagina = document.Paginas[i];
        if (i > 0) {
            pdf.setPageLayout(Opmaak(pagina));
            pdf.newPage();
        }
        TekenPagina(painter, pagina);
    }
    if (!painter.end()) {
        return QStringLiteral("kan %1 niet schrijven").arg(pad);
    }
    return {};
}

} // namespace zul::afdruk

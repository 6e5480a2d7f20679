/*
 * Shows a printout one page at a time, with a strip of small pictures that follows it. Page and
 * zoom changes are clamped, drawn by ToonPagina into an image for the sheet in the scroll area,
 * and then announced by a signal. The strip reads the preview's document, moves its selection on
 * PaginaGewijzigd and sends clicks back through GaNaarPagina. Vernieuw does not rebuild the strip:
 * Vul does, from the page count and current page it finds at that moment.
 */
#include "ui/gedeeld/afdrukvoorbeeld.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "output/schilder.h"

namespace zul {
namespace {

// The sheet in the preview: the page drawn once per page and zoom, then
// only copied on every repaint.
class Vel : public QWidget {
  public:
    using QWidget::QWidget;
    void ZetBeeld(QImage beeld) {
        beeld_ = std::move(beeld);
        // The size in logical pixels: an image 1200 pixels wide with a pixel ratio of 2 makes a
        // sheet 600 wide. A null image gives 1 by 1 through the lower limit.
        const QSizeF maat = beeld_.deviceIndependentSize();
        setFixedSize(std::max(1, qRound(maat.width())), std::max(1, qRound(maat.height())));
        // Needed for a new page of the same size, where setFixedSize changes nothing and causes no
        // repaint.
        update();
    }
    const QImage& Beeld() const { return beeld_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (beeld_.isNull()) {
            return;
        }
        painter.drawImage(QPointF(0, 0), beeld_);
        painter.setPen(QColor(120, 120, 120));
        // A one-pixel outline falls one pixel beyond the rectangle at the right and bottom, so it
        // is drawn one smaller to stay inside the sheet.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

  private:
    QImage beeld_;
};

// Thumbnails fit in a square, portrait or landscape.
constexpr int kMiniatuur = 110;
// The long side of A4 (297 mm) fills the square.
constexpr double kMiniatuurDpi = kMiniatuur * 25.4 / 297.0;

// A transparent picture of full size gives an item its final dimensions before its page is drawn,
// so the strip does not shift when the real one arrives.
QIcon LeegIcoon() {
    QPixmap leeg(kMiniatuur, kMiniatuur);
    leeg.fill(Qt::transparent);
    return QIcon(leeg);
}

} // namespace

AfdrukVoorbeeld::AfdrukVoorbeeld(QWidget* ouder) : QScrollArea(ouder) {
    setObjectName(QStringLiteral("GmPreview1"));
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    auto* vel = new Vel;
    vel->setObjectName(QStringLiteral("Vel"));
    vel_ = vel;
    // The scroll area takes ownership of the sheet here. The other methods cast vel_ back to Vel,
    // so no other kind of widget may be put in its place.
    setWidget(vel_);
    vel_->hide();
    // A child of the viewport, not of the sheet, so the message can show while the sheet is hidden
    // and does not scroll.
    leeg_ = new QLabel(viewport());
    leeg_->setObjectName(QStringLiteral("L_GeenPaginas"));
    leeg_->setAlignment(Qt::AlignCenter);
    leeg_->setWordWrap(true);
    leeg_->setForegroundRole(QPalette::BrightText);
    setFocusPolicy(Qt::StrongFocus);
}

void AfdrukVoorbeeld::ZetLeegTekst(const QString& tekst) { leeg_->setText(tekst); }

QString AfdrukVoorbeeld::LeegTekst() const { return leeg_->text(); }

// Page Up and Page Down do not reach the base class, so they turn pages instead of scrolling. Home
// and End jump to the first or last page only with Ctrl.
void AfdrukVoorbeeld::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageUp: VorigePagina(); break;
    case Qt::Key_PageDown: VolgendePagina(); break;
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier) {
            EerstePagina();
            break;
        }
        QScrollArea::keyPressEvent(event);
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            LaatstePagina();
            break;
        }
        QScrollArea::keyPressEvent(event);
        break;
    default: QScrollArea::keyPressEvent(event);
    }
}

void AfdrukVoorbeeld::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // One event is one zoom step, however large the delta. A delta of zero, as from sideways
        // scrolling, changes nothing but is still accepted, so the page does not scroll while Ctrl
        // is held.
        const int stap = event->angleDelta().y();
        if (stap > 0) {
            ZoomIn();
        } else if (stap < 0) {
            ZoomUit();
        }
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

void AfdrukVoorbeeld::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // The label is in no layout, so it is placed by hand with a margin of 20 on every side.
    leeg_->setGeometry(viewport()->rect().adjusted(20, 20, -20, -20));
}

void AfdrukVoorbeeld::Vernieuw() {
    // Zero pages are handled apart because std::clamp needs a lower bound that is not above the
    // upper one. Page 5 of a document that now has 3 becomes 3, and 0 becomes 1 once there are
    // pages.
    huidige_ = PaginaAantal() == 0 ? 0 : std::clamp(huidige_, 1, PaginaAantal());
    ToonPagina();
    emit PaginaGewijzigd(huidige_);
}

void AfdrukVoorbeeld::Wis() {
    document_.Paginas.clear();
    huidige_ = 0;
    ToonPagina();
    emit PaginaGewijzigd(huidige_);
}

void AfdrukVoorbeeld::GaNaarPagina(int nummer) {
    if (PaginaAantal() == 0) {
        return;
    }
    // Clamping here lets the previous and next page calls pass a number just outside the range; on
    // the last page the next one is then the same page, with no redraw or signal.
    nummer = std::clamp(nummer, 1, PaginaAantal());
    if (nummer == huidige_) {
        return;
    }
    huidige_ = nummer;
    ToonPagina();
    verticalScrollBar()->setValue(0);
    emit PaginaGewijzigd(huidige_);
}

void AfdrukVoorbeeld::ZetZoom(int procent) {
    // From 195, a step of 10 stops at 200; another step returns below without drawing or
    // signalling.
    procent = std::clamp(procent, kMinZoom, kMaxZoom);
    if (procent == zoom_) {
        return;
    }
    zoom_ = procent;
    ToonPagina();
    emit ZoomGewijzigd(zoom_);
}

QImage AfdrukVoorbeeld::Beeld() { return static_cast<Vel*>(vel_)->Beeld(); }

// Expects huidige_ to be 0 or a valid page, since the index is not checked. After removing pages,
// Vernieuw must therefore run before the next zoom.
void AfdrukVoorbeeld::ToonPagina() {
    auto* vel = static_cast<Vel*>(vel_);
    leeg_->setVisible(huidige_ == 0);
    if (huidige_ == 0) {
        vel->ZetBeeld({});
        vel->hide();
        return;
    }
    // Drawn at the screen's own density, so that the text stays sharp.
    const double schaal = devicePixelRatioF();
    // At 96 dpi, 70 percent zoom and a pixel ratio of 2 this is 134.4. Setting the ratio on the
    // image afterwards brings the size on screen back to that of 67.2 dpi.
    const double dpi = logicalDpiX() * zoom_ / 100.0 * schaal;
    QImage beeld =
        afdruk::PaginaAlsBeeld(document_.Paginas[static_cast<std::size_t>(huidige_ - 1)], dpi);
    beeld.setDevicePixelRatio(schaal);
    vel->ZetBeeld(std::move(beeld));
    vel->show();
}

PaginaMiniaturen::PaginaMiniaturen(AfdrukVoorbeeld& voorbeeld, QWidget* ouder)
    : QListWidget(ouder), voorbeeld_(voorbeeld) {
    setObjectName(QStringLiteral("GmThumbnails1"));
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setIconSize(QSize(kMiniatuur, kMiniatuur));
    setUniformItemSizes(true);
    setSpacing(4);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlanTekenen(); });
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { voorbeeld_.GaNaarPagina(row(item) + 1); });
    connect(&voorbeeld_, &AfdrukVoorbeeld::PaginaGewijzigd, this, [this](int pagina) {
        // The signal carries 0 when there are no pages, and can name a page the strip has no item
        // for until Vul has run.
        if (pagina >= 1 && pagina <= count()) {
            setCurrentRow(pagina - 1);
            scrollToItem(item(pagina - 1));
        }
    });
}

// Passing the list as parent appends each item to it. The flag under UserRole tells whether the
// page's picture has been drawn.
void PaginaMiniaturen::Vul() {
    clear();
    getekend_ = 0;
    const QIcon leeg = LeegIcoon();
    for (int i = 1; i <= voorbeeld_.PaginaAantal(); ++i) {
        auto* item = new QListWidgetItem(leeg, QStringLiteral("Pagina %1").arg(i), this);
        item->setData(Qt::UserRole, false);
    }
    if (voorbeeld_.HuidigePagina() >= 1 && voorbeeld_.HuidigePagina() <= count()) {
        setCurrentRow(voorbeeld_.HuidigePagina() - 1);
    }
    PlanTekenen();
}

void PaginaMiniaturen::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    PlanTekenen();
}

// Nothing is drawn while the strip is hidden, so the work has to be planned again when it appears.
void PaginaMiniaturen::showEvent(QShowEvent* event) {
    QListWidget::showEvent(event);
    PlanTekenen();
}

void PaginaMiniaturen::PlanTekenen() {
    // Scrolling gives many steps at once; the pictures follow once.
    if (gepland_) {
        return;
    }
    gepland_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before drawing, so a scroll during the drawing can plan another round. The zero
        // timer waits for control to return to the event loop.
        gepland_ = false;
        TekenZichtbare();
    });
}

void PaginaMiniaturen::TekenZichtbare() {
    if (!isVisible() || count() == 0) {
        return;
    }
    const QRect zicht = viewport()->rect();
    // Looks just below the top gap, halfway across. If no item is there the loop starts at row 0,
    // which costs time but gives the same result, as rows out of view are skipped.
    QListWidgetItem* eerste = itemAt(QPoint(zicht.width() / 2, spacing() + 1));
    int rij = eerste != nullptr ? row(eerste) : 0;
    const auto& paginas = voorbeeld_.Document().Paginas;
    // Both limits are needed because the document can change before Vul has matched the items to
    // it.
    for (; rij < count() && rij < static_cast<int>(paginas.size()); ++rij) {
        QListWidgetItem* it = item(rij);
        const QRect vak = visualItemRect(it);
        if (vak.top() > zicht.bottom()) {
            break;
        }
        if (!vak.intersects(zicht) || it->data(Qt::UserRole).toBool()) {
            continue;
        }
        const QImage beeld =
            afdruk::PaginaAlsBeeld(paginas[static_cast<std::size_t>(rij)], kMiniatuurDpi);
        QPixmap vlak(kMiniatuur, kMiniatuur);
        vlak.fill(Qt::transparent);
        QPainter painter(&vlak);
        // Centres the page in the square: a picture 78 wide and 110 high starts at x 16, y 0.
        const QPoint hoek((kMiniatuur - beeld.width()) / 2, (kMiniatuur - beeld.height()) / 2);
        painter.drawImage(hoek, beeld);
        painter.setPen(QColor(120, 120, 120));
        painter.drawRect(QRect(hoek, beeld.size()).adjusted(0, 0, -1, -1));
        // Painting must be finished before the pixmap is handed to the icon.
        painter.end();
        it->setIcon(QIcon(vlak));
        // Marks the row so that scrolling back does not draw or count it again; Vul starts afresh
        // with new items and a zero count.
        it->setData(Qt::UserRole, true);
        ++getekend_;
    }
}

} // namespace zul

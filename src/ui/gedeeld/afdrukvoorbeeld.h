#pragma once
// The print preview: the pages of a printout, one at a time at a zoom,
// and a strip of page thumbnails beside it. Only the page in view is
// drawn, so the first page shows at once however many pages follow.

#include <QImage>
#include <QListWidget>
#include <QScrollArea>

class QLabel;

#include "output/pagina.h"

namespace zul {

// The preview GmPreview1. Pages count from 1; 0 means there are none.
class AfdrukVoorbeeld : public QScrollArea {
    Q_OBJECT
  public:
    static constexpr int kMinZoom = 10;
    static constexpr int kMaxZoom = 200;
    static constexpr int kStartZoom = 70;
    static constexpr int kZoomStap = 10;

    explicit AfdrukVoorbeeld(QWidget* ouder = nullptr);

    // The pages; after changing them call Vernieuw.
    afdruk::Document& Document() { return document_; }
    const afdruk::Document& Document() const { return document_; }
    // The pages changed: the current page stays where it can and is
    // drawn again.
    void Vernieuw();
    void Wis();

    int PaginaAantal() const { return static_cast<int>(document_.Paginas.size()); }
    int HuidigePagina() const { return huidige_; }
    void GaNaarPagina(int nummer);
    void EerstePagina() { GaNaarPagina(1); }
    void VorigePagina() { GaNaarPagina(huidige_ - 1); }
    void VolgendePagina() { GaNaarPagina(huidige_ + 1); }
    void LaatstePagina() { GaNaarPagina(PaginaAantal()); }

    int Zoom() const { return zoom_; }
    void ZetZoom(int procent);
    void ZoomIn() { ZetZoom(zoom_ + kZoomStap); }
    void ZoomUit() { ZetZoom(zoom_ - kZoomStap); }

    // The current page as the preview draws it (empty when there is none).
    QImage Beeld();
    // What the preview says while it has no pages.
    void ZetLeegTekst(const QString& tekst);
    QString LeegTekst() const;

  signals:
    void PaginaGewijzigd(int pagina);
    void ZoomGewijzigd(int procent);

  protected:
    // Page Up and Page Down turn the pages; Ctrl with the wheel zooms.
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ToonPagina();

    afdruk::Document document_;
    int huidige_ = 0;
    int zoom_ = kStartZoom;
    QWidget* vel_;
    QLabel* leeg_;
};

// The thumbnails GmThumbnails1: one captioned picture per page of the
// preview, drawn when it scrolls into view; a click shows that page.
class PaginaMiniaturen : public QListWidget {
    Q_OBJECT
  public:
    explicit PaginaMiniaturen(AfdrukVoorbeeld& voorbeeld, QWidget* ouder = nullptr);

    // One item per page of the preview, pictures still to be drawn.
    void Vul();
    // The number of pages whose picture has been drawn.
    int GetekendeMiniaturen() const { return getekend_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void PlanTekenen();
    void TekenZichtbare();

    AfdrukVoorbeeld& voorbeeld_;
    bool gepland_ = false;
    int getekend_ = 0;
};

} // namespace zul

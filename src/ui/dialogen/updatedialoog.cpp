#include "ui/dialogen/updatedialoog.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "update/qthttp.h"

namespace zul {
namespace {

// Shows a row's text as rich text: the caption and its detail were turned
// into HTML from their markup, with everything else escaped.
class RijkeTekstDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o = optie;
        initStyleOption(&o, index);
        const QString html = o.text;
        o.text.clear();
        QStyle* stijl = o.widget != nullptr ? o.widget->style() : QApplication::style();
        const QRect vak = stijl->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget);
        // The tick box stands beside the caption, not halfway down a
        // row of several lines.
        QStyleOptionViewItem achtergrond = o;
        achtergrond.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        stijl->drawControl(QStyle::CE_ItemViewItem, &achtergrond, painter, o.widget);
        if ((o.features & QStyleOptionViewItem::HasCheckIndicator) != 0) {
            QStyleOptionViewItem vink = EersteRegel(o);
            vink.rect =
                stijl->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &vink, o.widget);
            vink.state = vink.state & ~QStyle::State_HasFocus;
            vink.state |= o.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
            stijl->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &vink, painter, o.widget);
        }
        QTextDocument doc;
        Vul(doc, o, html, vak.width());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = o.palette;
        if ((o.state & QStyle::State_Selected) != 0) {
            context.palette.setColor(QPalette::Text,
                                     o.palette.color(QPalette::Active, QPalette::HighlightedText));
        }
        context.clip = QRectF(0, 0, vak.width(), vak.height());
        painter->save();
        painter->translate(vak.topLeft());
        painter->setClipRect(context.clip);
        doc.documentLayout()->draw(painter, context);
        painter->restore();
    }

    // Clicks on the tick box where it is drawn.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& optie,
                     const QModelIndex& index) override {
        return QStyledItemDelegate::editorEvent(event, model, EersteRegel(optie), index);
    }

    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
        QStyleOptionViewItem o = optie;
        initStyleOption(&o, index);
        // The row wraps at the width of the list, less the tick box.
        int breedte = 400;
        if (const auto* lijst = qobject_cast<const QTreeWidget*>(o.widget)) {
            breedte = lijst->viewport()->width() - 2 * o.fontMetrics.height() - 8;
        }
        QTextDocument doc;
        Vul(doc, o, o.text, breedte);
        return {breedte, static_cast<int>(doc.size().height()) + 4};
    }

  private:
    // The row's rectangle cut to the height of its first line.
    static QStyleOptionViewItem EersteRegel(const QStyleOptionViewItem& optie) {
        QStyleOptionViewItem o = optie;
        o.rect.setHeight(std::min(o.rect.height(), o.fontMetrics.height() + 6));
        return o;
    }

    static void Vul(QTextDocument& doc, const QStyleOptionViewItem& o, const QString& html,
                    int breedte) {
        doc.setDefaultFont(o.font);
        doc.setDocumentMargin(2);
        doc.setHtml(html);
        doc.setTextWidth(breedte);
    }
};

} // namespace

UpdateDialoog::UpdateDialoog(HoofdVenster& venster)
    : QDialog(&venster), Http(nullptr), ProgrammaPad(QCoreApplication::applicationFilePath()),
      Sleutel(MakerSleutel()), venster_(venster), eigenHttp_(std::make_unique<QtHttpClient>()) {
    setObjectName(QStringLiteral("TFormUpdate"));
    setWindowTitle(QStringLiteral("ZUL online update"));
    // No buttons in the title bar: the window closes with "Close".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Http = eigenHttp_.get();
    StartProgramma = [](const QString& programma, const QStringList& argumenten) {
        return QProcess::startDetached(programma, argumenten);
    };
    Beeindig = [] { QCoreApplication::exit(0); };
    MapBeschrijfbaar = [](const QString& map) { return ProgrammaMappen::IsBeschrijfbaar(map); };
    Geinstalleerd = venster.mappen().InGebruikersMap;
    GebruikersMap = venster.mappen().InGebruikersMap
                        ? BeschrijfbareMap()
                        : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    MaakLayout();
    connect(B_Controle, &QPushButton::clicked, this, [this] { B_ControleClick(); });
    connect(B_Update, &QPushButton::clicked, this, [this] { B_UpdateClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

UpdateDialoog::~UpdateDialoog() = default;

void UpdateDialoog::MaakLayout() {
    Label1 = Maak<QLabel>(this, "Label1", QStringLiteral("ZUL Online update"));
    QFont titel = Label1->font();
    titel.setBold(true);
    titel.setPointSizeF(titel.pointSizeF() * 1.5);
    Label1->setFont(titel);
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    Memo1 = Maak<QPlainTextEdit>(this, "Memo1");
    Memo1->setPlainText(QStringLiteral("Dit programma controleert on-line of er nieuwere "
                                       "ZUL-versies beschikbaar zijn. U heeft daarna zelf de \n"
                                       "keuze of en welke updates u wilt downloaden"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    // The two lines as they are written, each on its own line.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 2 + 16);
    Memo1->setMinimumWidth(
        Memo1->fontMetrics().horizontalAdvance(Memo1->document()->firstBlock().text()) + 24);
    Label2 = Maak<QLabel>(this, "Label2", QStringLiteral("Status:"));
    L_Status = Maak<QLabel>(this, "L_Status");
    QFont vet = L_Status->font();
    vet.setBold(true);
    L_Status->setFont(vet);
    L_Status->hide();
    B_Controle = Maak<QPushButton>(this, "B_Controle", QStringLiteral("Start controle"));
    ALV_Update = Maak<QTreeWidget>(this, "ALV_Update");
    ALV_Update->setColumnCount(1);
    ALV_Update->setHeaderLabels({QStringLiteral("Beschikbare updates")});
    ALV_Update->setRootIsDecorated(false);
    ALV_Update->setUniformRowHeights(false);
    ALV_Update->setWordWrap(true);
    // Rows grow with their details: scrolled by pixels, the end of a tall
    // row can be read too.
    ALV_Update->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ALV_Update->header()->setStretchLastSection(true);
    // Room for a few entries with their texts, however small the window.
    ALV_Update->setMinimumHeight(ALV_Update->fontMetrics().height() * 12);
    ALV_Update->setItemDelegate(new RijkeTekstDelegate(ALV_Update));
    // The rows wrap at the list's width: a wider list makes them lower.
    connect(ALV_Update->header(), &QHeaderView::sectionResized, ALV_Update,
            [this] { ALV_Update->doItemsLayout(); });
    B_Update = Maak<QPushButton>(this, "B_Update", QStringLiteral("Start update"));
    Button2 = Maak<QPushButton>(this, "Button2", QStringLiteral("Close"));
    // Enter in the list must not start a new check (which empties the list
    // and its ticks) or an update: only a button the user chose runs.
    for (QPushButton* knop : {B_Controle, B_Update, Button2}) {
        knop->setAutoDefault(false);
        knop->setDefault(false);
    }
    LB_Hulp = Maak<QListWidget>(this, "LB_Hulp");
    LB_Hulp->hide();

    auto* status = new QHBoxLayout;
    status->addWidget(Label2);
    status->addWidget(L_Status, 1);
    status->addWidget(B_Controle);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(B_Update);
    knoppen->addStretch();
    knoppen->addWidget(Button2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(Memo1);
    l->addLayout(status);
    l->addWidget(ALV_Update, 1);
    l->addLayout(knoppen);
    resize(std::max(640, minimumSizeHint().width()), 480);
}

void UpdateDialoog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void UpdateDialoog::closeEvent(QCloseEvent* event) {
    // A transfer in progress finishes first.
    if (bezig_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void UpdateDialoog::reject() {
    if (!bezig_) {
        QDialog::reject();
    }
}

void UpdateDialoog::FormShow() { ALV_Update->clear(); }

void UpdateDialoog::Button2Click() { reject(); }

} // namespace zul

// The two halves of the category options dialog: sorting on the left,
// splitting on the right.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/dialogen/categorieoptiesdialoog.h"
#include "ui/gedeeld/hints.h"

namespace zul {
namespace {

// A plain dark triangle that reads at a glance; the style's own arrows are
// only a few pixels wide.
QIcon PijlIcoon(Qt::ArrowType richting, int maat) {
    QPixmap beeld(maat, maat);
    // A new pixmap has undefined contents, so it is cleared before drawing; transparent lets the
    // button show through.
    beeld.fill(Qt::transparent);
    QPainter verf(&beeld);
    verf.setRenderHint(QPainter::Antialiasing);
    verf.setPen(Qt::NoPen);
    verf.setBrush(QColor(40, 40, 40));
    // A margin of a fifth on each side. With maat 20, rand is 4, eind 16 and midden 10, so the up
    // arrow has its base from (4,16) to (16,16) and its tip at (10,4).
    const qreal rand = maat * 0.2;
    const qreal eind = maat - rand;
    const qreal midden = maat / 2.0;
    QPolygonF punten;
    // Each case gives two base corners and then the tip. The y axis points down, so the up arrow
    // has its tip at the small value, rand.
    switch (richting) {
    case Qt::UpArrow:
        punten << QPointF(rand, eind) << QPointF(eind, eind) << QPointF(midden, rand);
        break;
    case Qt::DownArrow:
        punten << QPointF(rand, rand) << QPointF(eind, rand) << QPointF(midden, eind);
        break;
    case Qt::LeftArrow:
        punten << QPointF(eind, rand) << QPointF(eind, eind) << QPointF(rand, midden);
        break;
    // The right arrow is also the shape for a direction not named above.
    default: punten << QPointF(rand, rand) << QPointF(rand, eind) << QPointF(eind, midden); break;
    }
    verf.drawPolygon(punten);
    return QIcon(beeld);
}

// Makes an icon button whose minimum of 32 pixels leaves room around the 20 pixel icon. An empty
// hint means that no hint is attached, as for the split and merge buttons.
QToolButton* Pijl(QWidget* ouder, const char* naam, Qt::ArrowType pijl, const QString& hint) {
    auto* b = new QToolButton(ouder);
    b->setObjectName(QString::fromLatin1(naam));
    b->setIcon(PijlIcoon(pijl, 20));
    b->setIconSize(QSize(20, 20));
    b->setMinimumSize(32, 32);
    if (!hint.isEmpty()) {
        ZetHint(b, hint);
    }
    return b;
}

// Word wrap stays off, so the longest line sets the width the label asks for; keep added lines
// about as short as the present ones.
QLabel* Uitleg(QWidget* ouder, const QStringList& regels) {
    // The explanation keeps its own line breaks.
    return new QLabel(regels.join(QLatin1Char('\n')), ouder);
}

// The minimum size keeps the list usable while it is still empty, since the lines are filled in
// only when the dialog is shown.
QListWidget* Lijst(QWidget* ouder, const char* naam) {
    auto* l = new QListWidget(ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->setMinimumSize(240, 200);
    return l;
}

} // namespace

// Both creates and places the controls, so the constructor must call it before connecting the
// buttons. Each half is a group box with its own layout; the two boxes and the column of arrows
// between them are joined at the end in the dialog's layout.
void CategorieOptiesDialoog::MaakLayout() {
    auto* links = new QGroupBox(QStringLiteral("Sorteer toegevoegde categorieën"), this);
    LB_Categorieen = Lijst(links, "LB_Categorieen");
    SB_VerplaatsUp =
        Pijl(links, "SB_VerplaatsUp", Qt::UpArrow, QStringLiteral("verplaats categorie omhoog"));
    SB_VerplaatsDown = Pijl(links, "SB_VerplaatsDown", Qt::DownArrow,
                            QStringLiteral("verplaats categorie omlaag"));
    auto* pijlen = new QVBoxLayout;
    // A stretch above and one below keep the two arrows halfway up the list.
    pijlen->addStretch();
    pijlen->addWidget(SB_VerplaatsUp);
    pijlen->addWidget(SB_VerplaatsDown);
    pijlen->addStretch();
    auto* lijstEnPijlen = new QHBoxLayout;
    // The factor 1 gives spare width to the list, while the arrows keep their own size.
    lijstEnPijlen->addWidget(LB_Categorieen, 1);
    lijstEnPijlen->addLayout(pijlen);
    auto* l = new QVBoxLayout(links);
    l->addLayout(lijstEnPijlen);
    l->addWidget(Uitleg(links, {QStringLiteral("Deze categorieën kunt u sorteren m.b.v. de "),
                                QStringLiteral("pijlen omhoog en omlaag")}));
    l->addStretch();

    auto* rechts = new QGroupBox(QStringLiteral("Splitsen 1e en 2e jaar"), this);
    LB_Gesplitst = Lijst(rechts, "LB_Gesplitst");
    SB_Splitsen = Pijl(rechts, "SB_Splitsen", Qt::RightArrow, QString());
    SB_Samenvoegen = Pijl(rechts, "SB_Samenvoegen", Qt::LeftArrow, QString());
    auto* r = new QVBoxLayout(rechts);
    r->addWidget(LB_Gesplitst, 1);
    r->addWidget(Uitleg(rechts, {QStringLiteral("Wilt u een categorie splitsen in 1e en 2e "),
                                 QStringLiteral("jaars, selecteer dan deze categorie in de "),
                                 QStringLiteral("linker kolom en druk op de pijl naar rechts."),
                                 QStringLiteral("U kunt de categorieën weer samenvoegen "),
                                 QStringLiteral("door ze hierboven te selecteren en dan op "),
                                 QStringLiteral("de pijl naar links te klikken")}));
    auto* tip = Uitleg(rechts, {QStringLiteral("TIP: Wilt u een groep splitsen in een A en "),
                                QStringLiteral("een B groep voor een enkel onderdeel, dit "),
                                QStringLiteral("kan bij de onderdeel gegevens.")});
    tip->setStyleSheet(QStringLiteral("color: #505050;"));
    r->addWidget(tip);

    // The split and merge arrows stand between the two lists.
    auto* midden = new QVBoxLayout;
    midden->addStretch();
    midden->addWidget(SB_Splitsen);
    midden->addWidget(SB_Samenvoegen);
    midden->addStretch();
    // Pijl created these two under the right-hand box, but their column belongs to the dialog's
    // own layout, and a layout manages children of the widget it is installed on. They therefore
    // move to the dialog.
    SB_Splitsen->setParent(this);
    SB_Samenvoegen->setParent(this);

    auto* sluit = new QPushButton(QStringLiteral("Sluiten"), this);
    sluit->setObjectName(QStringLiteral("B_Sluiten"));
    // The other buttons are tool buttons, which cannot be a dialog's default. With this one
    // excluded too there is no default button, so pressing Enter does not close the dialog.
    sluit->setAutoDefault(false);
    // accept leads to done, so this button also reaches FormClose and the BijSluiten callback.
    connect(sluit, &QPushButton::clicked, this, &QDialog::accept);

    auto* kolommen = new QHBoxLayout;
    // Equal factors let both halves grow at the same rate; the arrows in the middle get no extra
    // width.
    kolommen->addWidget(links, 1);
    kolommen->addLayout(midden);
    kolommen->addWidget(rechts, 1);
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(sluit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kolommen);
    layout->addLayout(onder);
}

} // namespace zul

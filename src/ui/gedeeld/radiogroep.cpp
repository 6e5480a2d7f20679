/*
 * Keeps each button's id in the group equal to its position in Knoppen, so that ItemIndex,
 * ZetItemIndex and Click all use the same index, counted from 0.
 */
#include "ui/gedeeld/radiogroep.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/gedeeld/keuzegroep.h"

namespace zul {

RadioGroep::RadioGroep(QWidget* ouder, const char* naam, const QString& titel,
                       const QStringList& items)
    : QGroupBox(titel, ouder), groep_(new QButtonGroup(this)) {
    // The name and the layout must be there before the items: VoegItemToe uses both, and a group
    // "soort" gets buttons "soort0", "soort1".
    setObjectName(QString::fromLatin1(naam));
    new QVBoxLayout(this);
    for (const QString& item : items) {
        VoegItemToe(item);
    }
    connect(groep_, &QButtonGroup::idClicked, this, [this](int id) { emit Click(id); });
}

QRadioButton* RadioGroep::VoegItemToe(const QString& tekst) {
    auto* rb = new QRadioButton(tekst, this);
    // Until push_back, Aantal() is the index the new button will get.
    rb->setObjectName(objectName() + QString::number(Aantal()));
    groep_->addButton(rb, Aantal());
    layout()->addWidget(rb);
    Knoppen.push_back(rb);
    EenTabStop({Knoppen.begin(), Knoppen.end()});
    return rb;
}

QStringList RadioGroep::Items() const {
    QStringList r;
    for (const QRadioButton* rb : Knoppen) {
        r << rb->text();
    }
    return r;
}

int RadioGroep::ItemIndex() const { return groep_->checkedId(); }

void RadioGroep::ZetItemIndex(int index) {
    if (index >= 0 && index < Aantal()) {
        Knoppen[static_cast<std::size_t>(index)]->setChecked(true);
    } else if (QAbstractButton* gekozen = groep_->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so that rule is lifted
        // for a moment.
        groep_->setExclusive(false);
        gekozen->setChecked(false);
        groep_->setExclusive(true);
    }
}

} // namespace zul

/*
 * Offers the competitions as radio buttons and lets the caller read the choice back as a position
 * or as text. The ids in the button group are the positions in the list, and reading, setting and
 * the starting choice all go by them. OK marks the meet changed and accepts; Annuleer rejects
 * without marking it.
 */
#include "ui/dialogen/competitiekeuzedialoog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/programma.h"
#include "ui/gedeeld/keuzegroep.h"

namespace zul {

CompetitieKeuzeDialoog::CompetitieKeuzeDialoog(Programma& programma, QWidget* ouder)
    : QDialog(ouder), p_(programma) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Competitie keuze"));
    RadioGroup1 = new QGroupBox(QStringLiteral("Competitie keuze"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    groep_ = new QButtonGroup(this);
    auto* items = new QVBoxLayout(RadioGroup1);
    const char* teksten[] = {"Masters competitie",
                             "Senioren 1e/ere divisie",
                             "Senioren 2e / 3e divisie",
                             "Junioren A",
                             "Junioren B",
                             "Junioren CD",
                             "Eigen competitie"};
    int i = 0;
    for (const char* tekst : teksten) {
        auto* rb = new QRadioButton(QString::fromUtf8(tekst), RadioGroup1);
        rb->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // The id is the position counted from 0 ("Junioren B" gets 4), so reordering the texts
        // changes what ItemIndex() returns for them.
        groep_->addButton(rb, i++);
        items->addWidget(rb);
    }
    const QList<QAbstractButton*> keuzes = groep_->buttons();
    EenTabStop({keuzes.begin(), keuzes.end()});
    // The dialog starts on "Junioren CD", the sixth text.
    ZetItemIndex(5);

    B_OK = new QPushButton(QStringLiteral("OK"), this);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setDefault(true);
    B_Annuleer = new QPushButton(QStringLiteral("Annuleer"), this);
    B_Annuleer->setObjectName(QStringLiteral("B_Annuleer"));
    connect(B_OK, &QPushButton::clicked, this, [this] { B_OKClick(); });
    connect(B_Annuleer, &QPushButton::clicked, this, &QDialog::reject);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(B_OK);
    knoppen->addWidget(B_Annuleer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addLayout(knoppen);
    setFixedSize(sizeHint().expandedTo(QSize(280, 0)));
}

// Gives -1 when no button is checked.
int CompetitieKeuzeDialoog::ItemIndex() const { return groep_->checkedId(); }

void CompetitieKeuzeDialoog::ZetItemIndex(int index) {
    // An index without a button, such as 7, leaves the choice as it was.
    if (QAbstractButton* b = groep_->button(index)) {
        b->setChecked(true);
    }
}

QString CompetitieKeuzeDialoog::ItemTekst() const {
    const QAbstractButton* b = groep_->checkedButton();
    return b != nullptr ? b->text() : QString();
}

void CompetitieKeuzeDialoog::B_OKClick() {
    // Set before accept(), so the mark is there when exec() returns to the caller.
    p_.Gewijzigd = 1;
    accept();
}

} // namespace zul

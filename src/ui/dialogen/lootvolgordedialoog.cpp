/*
 * Builds a modal dialog around one combo box and runs it from Kies, which selects the current
 * place, blocks in exec and hands back the chosen index. The buttons go straight to accept and
 * reject, so the result code of exec alone tells a choice from a cancel.
 */
#include "ui/dialogen/lootvolgordedialoog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/competitiebeheer.h"
#include "ui/gedeeld/controls.h"

namespace zul {

LootvolgordeDialoog::LootvolgordeDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("TCompetitieVolgordeWijzigen"));
    setWindowTitle(QStringLiteral("Volgorde competitieploegen wijzigen"));
    setModal(true);
    Label1 = Maak<QLabel>(
        this, "Label1", QStringLiteral("Wijzig de volgorde van de geselecteerde competitieploeg."));
    ComboBox1 = Maak<QComboBox>(this, "ComboBox1");
    // The row index is what Kies takes and returns, so the order of kLootvolgordeItems defines the
    // meaning of each place.
    for (const char* item : kLootvolgordeItems) {
        ComboBox1->addItem(QString::fromLatin1(item));
    }
    B_Wijzigen = Maak<QPushButton>(this, "B_Wijzigen", QStringLiteral("Wijzigen"));
    B_Annuleer = Maak<QPushButton>(this, "B_Annuleer", QStringLiteral("Annuleer"));
    B_Wijzigen->setDefault(true);
    connect(B_Wijzigen, &QPushButton::clicked, this, &QDialog::accept);
    connect(B_Annuleer, &QPushButton::clicked, this, &QDialog::reject);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(B_Wijzigen);
    knoppen->addWidget(B_Annuleer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    layout->addLayout(knoppen);
}

std::optional<int> LootvolgordeDialoog::Kies(int huidig) {
    // An index outside the list falls back to the first row: with 8 items, 7 is kept, while 8 or
    // -1 selects row 0.
    ComboBox1->setCurrentIndex(huidig >= 0 && huidig < ComboBox1->count() ? huidig : 0);
    ComboBox1->setFocus();
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return ComboBox1->currentIndex();
}

} // namespace zul

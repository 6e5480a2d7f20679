/*
 * Asks for a relay team's name in a dialog that is kept and used again. VraagNaam lends it the
 * program for the length of one exec, B_OpslaanClick uses that pointer to mark the meet as
 * changed, and the text is read from the field after the dialog has closed.
 */
#include "ui/dialogen/nieuweestafetteploegdialoog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/programma.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"

namespace zul {

NieuweEstafettePloegDialoog::NieuweEstafettePloegDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("TF_NieuweEstafettePloeg"));
    setWindowTitle(QStringLiteral("Nieuwe ploeg aanmaken"));
    Label1 = Maak<QLabel>(this, "Label1", QStringLiteral("Voer de naam in van de estafetteploeg:"));
    Edit1 = MaakEdit(this, "Edit1", 25,
                     QStringLiteral("Naam van de estafetteploeg|Bijvoorbeeld de vereniging, met "
                                    "een nummer als die meer ploegen heeft."));
    Label1->setBuddy(Edit1);
    Edit1->setMinimumWidth(Edit1->fontMetrics().averageCharWidth() * 32);
    B_Opslaan = Maak<QPushButton>(this, "B_Opslaan", QStringLiteral("Opslaan"));
    B_Opslaan->setDefault(true);
    ZetHint(B_Opslaan, QStringLiteral("De ploeg aanmaken"));
    B_Annuleer = Maak<QPushButton>(this, "B_Annuleer", QStringLiteral("Annuleer"));
    ZetHint(B_Annuleer, QStringLiteral("Geen ploeg aanmaken"));

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(B_Opslaan);
    knoppen->addWidget(B_Annuleer);
    auto* layout = new QVBoxLayout(this);
    // The layout keeps the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addLayout(knoppen);

    connect(B_Opslaan, &QPushButton::clicked, this, [this] { B_OpslaanClick(); });
    connect(B_Annuleer, &QPushButton::clicked, this, &QDialog::reject);
}

// Selecting must come after VraagNaam has set the text, because setText drops an existing
// selection.
void NieuweEstafettePloegDialoog::FormShow() {
    Edit1->setFocus();
    Edit1->selectAll();
}

std::optional<std::string> NieuweEstafettePloegDialoog::VraagNaam(Programma& p,
                                                                  const std::string& vereniging) {
    // B_OpslaanClick takes no arguments and finds the program through p_, which is valid only
    // while exec runs. Clearing it afterwards leaves no pointer to a program that may be gone by
    // the next call.
    p_ = &p;
    Edit1->setText(Q(vereniging));
    FormShow();
    const int uitkomst = exec();
    p_ = nullptr;
    if (uitkomst != QDialog::Accepted) {
        return std::nullopt;
    }
    // The text is returned as typed, without trimming; an empty field gives an empty string, which
    // differs from the nullopt of a cancel.
    return Edit1->text().toStdString();
}

void NieuweEstafettePloegDialoog::B_OpslaanClick() {
    if (p_ != nullptr) {
        p_->Gewijzigd = 1;
    }
    accept();
}

} // namespace zul

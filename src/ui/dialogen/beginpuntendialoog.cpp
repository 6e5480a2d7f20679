/*
 * Asks for one whole number in a modal dialog. Kies shows the current value and blocks in exec
 * until the dialog closes; B_OKClick parses the text and, only when that succeeds, stores it in
 * punten_ and accepts. Kies reads punten_ only after an accept, so a value left from an earlier
 * call is not returned when the user closes the dialog without OK.
 */
#include "ui/dialogen/beginpuntendialoog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "basis/gebruiker.h"
#include "model/competitiebeheer.h"
#include "ui/gedeeld/controls.h"

namespace zul {

BeginPuntenDialoog::BeginPuntenDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("TCompetitieBeginPuntenWijzigen"));
    setWindowTitle(QStringLiteral("Begin punten wijzigen"));
    setModal(true);
    Label1 = Maak<QLabel>(this, "Label1", QStringLiteral("Begin punten"));
    Edit1 =
        MaakEdit(this, "Edit1", 11,
                 QStringLiteral("De punten die de ploeg in de eerste wedstrijd heeft behaald."));
    Label1->setBuddy(Edit1);
    B_OK = Maak<QPushButton>(this, "B_OK", QStringLiteral("OK"));
    B_OK->setDefault(true);
    connect(B_OK, &QPushButton::clicked, this, [this] { B_OKClick(); });

    auto* regel = new QHBoxLayout;
    regel->addWidget(Label1);
    regel->addWidget(Edit1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(B_OK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(regel);
    layout->addLayout(knoppen);
    setMinimumWidth(300);
}

std::optional<std::int32_t> BeginPuntenDialoog::Kies(Gebruiker& gebruiker, std::int32_t huidig) {
    // Borrowed, not owned; set before exec because B_OKClick reports a refused text through it.
    gebruiker_ = &gebruiker;
    Edit1->setText(QString::number(huidig));
    Edit1->selectAll();
    Edit1->setFocus();
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return punten_;
}

void BeginPuntenDialoog::B_OKClick() {
    const std::string tekst = Edit1->text().toStdString();
    const auto punten = LeesPunten(tekst);
    if (!punten) {
        if (gebruiker_ != nullptr) {
            gebruiker_->meld(Soort::Fout, GeenGeheelGetalMelding(tekst));
        }
        // The refused text is selected again, so the next keystroke replaces it.
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    // Stored before accept, which ends the exec that Kies is waiting in.
    punten_ = *punten;
    accept();
}

} // namespace zul

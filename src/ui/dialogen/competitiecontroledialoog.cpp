/*
 * Runs the competition check on the open meet and lists the messages in a read-only text field,
 * one under the other. Toon() shows the window and then checks through FormShow(); the refresh
 * button runs the same ControleerCompetitie() again. No result is kept between checks: each one
 * reads the meet afresh through p_ and replaces the whole text.
 */
#include "ui/dialogen/competitiecontroledialoog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/competitiebeheer.h"
#include "ui/gedeeld/controls.h"

namespace zul {

CompetitieControleDialoog::CompetitieControleDialoog(Programma& p, QWidget* ouder)
    : QDialog(ouder), p_(p) {
    setObjectName(QStringLiteral("TF_CompetitieControle"));
    setWindowTitle(QStringLiteral("Controleer competitie"));
    setModal(false);
    L_Kop = Maak<QLabel>(
        this, "L_Kop",
        QStringLiteral("De volgende fouten zijn aangetroffen in het competitiebestand:"));
    M_Fouten = Maak<QPlainTextEdit>(this, "M_Fouten");
    M_Fouten->setReadOnly(true);
    M_Fouten->setLineWrapMode(QPlainTextEdit::NoWrap);
    L_Tip = Maak<QLabel>(
        this, "L_Tip",
        QStringLiteral("Tip: Laat dit scherm open staan, herstel de fouten en klik op 'Refresh'"));
    B_Refresh = Maak<QPushButton>(this, "B_Refresh", QStringLiteral("Refresh"));
    B_Sluiten = Maak<QPushButton>(this, "B_Sluiten", QStringLiteral("Sluiten"));
    connect(B_Refresh, &QPushButton::clicked, this, [this] { B_RefreshClick(); });
    connect(B_Sluiten, &QPushButton::clicked, this, [this] { B_SluitenClick(); });

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(L_Tip, 1);
    knoppen->addWidget(B_Refresh);
    knoppen->addWidget(B_Sluiten);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L_Kop);
    layout->addWidget(M_Fouten, 1);
    layout->addLayout(knoppen);
    resize(1000, 460);
}

// FormShow() is called by hand here, not by a Qt event, so Toon() on a window already open brings
// it to the front and checks again.
void CompetitieControleDialoog::Toon() {
    show();
    raise();
    activateWindow();
    FormShow();
}

void CompetitieControleDialoog::FormShow() { ControleerCompetitie(); }

void CompetitieControleDialoog::B_RefreshClick() { ControleerCompetitie(); }

void CompetitieControleDialoog::B_SluitenClick() { close(); }

void CompetitieControleDialoog::ControleerCompetitie() {
    QStringList regels;
    // The zul:: is needed: inside the class the plain name finds the member without parameters,
    // which hides the free function. There must be a meet when this runs; without messages the
    // field becomes empty.
    for (const auto& regel : zul::ControleerCompetitie(*p_.Wedstrijd)) {
        regels << Q(regel);
    }
    M_Fouten->setPlainText(regels.join(QLatin1Char('\n')));
}

} // namespace zul

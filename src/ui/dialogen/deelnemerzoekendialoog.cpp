/*
 * Searches the meet by last name and lists the matches as lines of text. Clicking or activating a
 * line turns its text back into a start number, which goes to toon_, the function the caller
 * supplied. The items carry nothing but their text, so the lines ZoekOpAchternaam() writes and
 * those StartnummerVanRegel() reads must stay in step. The dialog stays open after a pick.
 */
#include "ui/dialogen/deelnemerzoekendialoog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/deelnemerinvoer.h"
#include "ui/gedeeld/controls.h"

namespace zul {

DeelnemerZoekenDialoog::DeelnemerZoekenDialoog(Programma& p, std::function<void(std::int32_t)> toon,
                                               QWidget* ouder)
    : QDialog(ouder), p_(p), toon_(std::move(toon)) {
    setObjectName(QStringLiteral("TF_DeelnemerZoeken"));
    setWindowTitle(QStringLiteral("Deelnemer zoeken"));
    Label1 = Maak<QLabel>(this, "Label1", QStringLiteral("Deelnemer zoeken op achternaam"));
    QFont kop = Label1->font();
    kop.setBold(true);
    kop.setPointSizeF(kop.pointSizeF() * 1.2);
    Label1->setFont(kop);
    Label2 = Maak<QLabel>(this, "Label2", QStringLiteral("Achternaam deelnemer"));
    E_Achternaam = MaakEdit(this, "E_Achternaam", 30,
                            QStringLiteral("Typ (een deel van) de achternaam en druk op Enter."));
    // A tool button cannot become the dialog's default button, so Enter in the name field starts
    // the search through returnPressed alone.
    SpeedButton1 = Maak<QToolButton>(this, "SpeedButton1", QStringLiteral("Zoeken"));
    ZetHint(SpeedButton1, QStringLiteral("Zoek de deelnemers met deze achternaam."));
    Label3 = Maak<QLabel>(this, "Label3", QStringLiteral("Gevonden deelnemers"));
    L_Gevonden = Maak<QListWidget>(this, "L_Gevonden");
    L_Gevonden->setMinimumSize(360, 220);
    Label4 = Maak<QLabel>(this, "Label4",
                          QStringLiteral("Klik op de deelnemer om direct de gegevens te openen."));

    auto* zoek = new QGridLayout;
    zoek->addWidget(Label2, 0, 0);
    zoek->addWidget(E_Achternaam, 0, 1);
    zoek->addWidget(SpeedButton1, 0, 2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addLayout(zoek);
    l->addWidget(Label3);
    l->addWidget(L_Gevonden, 1);
    l->addWidget(Label4);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(E_Achternaam, &QLineEdit::returnPressed, this, [this] { SpeedButton1Click(); });
    connect(L_Gevonden, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { L_GevondenClick(item); });
    // Enter must search, not close the dialog through a default button.
    connect(L_Gevonden, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { L_GevondenClick(item); });
}

void DeelnemerZoekenDialoog::SpeedButton1Click() {
    L_Gevonden->clear();
    // The list holds status lines too: this one stays on top, and the last line tells whether
    // anyone was found. Two matches thus give four lines.
    L_Gevonden->addItem(QStringLiteral("zoeken...."));
    const auto regels = ZoekOpAchternaam(*p_.Wedstrijd, E_Achternaam->text().toStdString());
    for (const std::string& regel : regels) {
        L_Gevonden->addItem(Q(regel));
    }
    L_Gevonden->addItem(regels.empty() ? QStringLiteral("geen overeenkomstige atleten gevonden")
                                       : QStringLiteral("gereed."));
}

void DeelnemerZoekenDialoog::L_GevondenClick(QListWidgetItem* item) {
    const std::int32_t s = StartnummerVanRegel(item->text().toStdString());
    // A negative number means there is no participant to show, which matters because status lines
    // can be clicked as well. toon_ is tested because calling an empty std::function throws.
    if (s >= 0 && toon_) {
        toon_(s);
    }
}

} // namespace zul

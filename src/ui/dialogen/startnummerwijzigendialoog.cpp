/*
 * Builds a modal dialog that gives the current participant another start number. Each time it is
 * shown, FormShow looks up the participant and fills the labels. From then on every change of the
 * spin box tests whether the number is taken, which switches the two error labels and the save
 * button together. Saving goes through WijzigStartnummer, and only its success closes the dialog
 * as accepted and leaves a number for the caller to read.
 */
#include "ui/dialogen/startnummerwijzigendialoog.h"

#include <climits>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/deelnemerinvoer.h"
#include "ui/gedeeld/controls.h"

namespace zul {

StartnummerWijzigenDialoog::StartnummerWijzigenDialoog(Programma& p, QWidget* ouder)
    : QDialog(ouder), p_(p) {
    setObjectName(QStringLiteral("TF_StartnummerWijzigen"));
    setWindowTitle(QStringLiteral("Startnummer wijzigen"));
    setModal(true);
    Label1 = Maak<QLabel>(this, "Label1", QStringLiteral("Startnummer wijzigen van:"));
    QFont kop = Label1->font();
    kop.setBold(true);
    Label1->setFont(kop);
    Label2 = Maak<QLabel>(this, "Label2", QStringLiteral("Naam:"));
    L_naam = Maak<QLabel>(this, "L_naam");
    Label3 = Maak<QLabel>(this, "Label3", QStringLiteral("Categorie:"));
    L_categorie = Maak<QLabel>(this, "L_categorie");
    Label4 = Maak<QLabel>(this, "Label4", QStringLiteral("Vereniging:"));
    L_vereniging = Maak<QLabel>(this, "L_vereniging");
    Label5 = Maak<QLabel>(this, "Label5", QStringLiteral("Startnummer is:"));
    L_Startnummer = Maak<QLabel>(this, "L_Startnummer");
    Label6 = Maak<QLabel>(this, "Label6", QStringLiteral("Nieuw startnummer:"));
    SE_Startnr = Maak<QSpinBox>(this, "SE_Startnr");
    // Without a range of its own a spin box stops at 99. Negative input is let in here and put
    // back to 0 by SE_StartnrChange.
    SE_Startnr->setRange(INT_MIN, INT_MAX);
    SE_Startnr->setValue(0);
    ZetHint(SE_Startnr,
            QStringLiteral("Het nieuwe startnummer; het mag nog niet in gebruik zijn."));
    L_Fout1 = Maak<QLabel>(this, "L_Fout1",
                           QStringLiteral("Startnummer kan niet in deze waarde worden gewijzigd."));
    L_Fout2 = Maak<QLabel>(this, "L_Fout2",
                           QStringLiteral("Er bestaat al een deelnemer met dit startnummer."));
    for (QLabel* l : {L_Fout1, L_Fout2}) {
        l->setStyleSheet(QStringLiteral("color: red"));
    }
    B_Opslaan = Maak<QPushButton>(this, "B_Opslaan", QStringLiteral("Wijzigen"));
    B_Annuleer = Maak<QPushButton>(this, "B_Annuleer", QStringLiteral("Annuleer"));
    B_Opslaan->setDefault(true);

    auto* raster = new QGridLayout;
    int rij = 0;
    // The first pair spells out its type because the bare braces after it give the compiler
    // nothing to deduce from.
    for (auto [label, waarde] : {std::pair<QLabel*, QWidget*>{Label2, L_naam},
                                 {Label3, L_categorie},
                                 {Label4, L_vereniging},
                                 {Label5, L_Startnummer},
                                 {Label6, SE_Startnr}}) {
        raster->addWidget(label, rij, 0);
        raster->addWidget(waarde, rij, 1);
        ++rij;
    }
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(B_Opslaan);
    knoppen->addWidget(B_Annuleer);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addLayout(raster);
    l->addWidget(L_Fout1);
    l->addWidget(L_Fout2);
    l->addLayout(knoppen);

    connect(SE_Startnr, &QSpinBox::valueChanged, this, [this] { SE_StartnrChange(); });
    connect(B_Opslaan, &QPushButton::clicked, this, [this] { B_OpslaanClick(); });
    connect(B_Annuleer, &QPushButton::clicked, this, &QDialog::reject);
}

void StartnummerWijzigenDialoog::showEvent(QShowEvent* event) {
    // Runs before the base class handler, so the labels are filled when the dialog appears.
    FormShow();
    QDialog::showEvent(event);
}

void StartnummerWijzigenDialoog::FormShow() {
    const TDeelnemer* d = p_.Wedstrijd->VindDeelnemer(p_.HuidigStartnummer);
    const TCategorie* c = p_.Categorie();
    if (d != nullptr) {
        // The inner Trim drops the space left by an empty Tussenvoegsels: "Jan", "" and "Smit"
        // give "Jan Smit" with one space.
        L_naam->setText(
            Q(Trim(d->Voornaam.str() + " " + d->Tussenvoegsels.str()) + " " + d->Achternaam.str()));
        L_vereniging->setText(Q(d->Vereniging));
        L_Startnummer->setText(QString::number(d->Startnummer));
        // Kept for B_OpslaanClick, which renumbers the participant shown here.
        OudStartnummer = d->Startnummer;
    }
    L_categorie->setText(c != nullptr ? Q(c->Naam) : QString());
    // Stays -1 after a cancel, so an earlier result is not read again.
    nieuw_ = -1;
    // Called directly: an unchanged spin box sends no signal, yet its number may have been taken
    // since the last time.
    SE_StartnrChange();
    SE_Startnr->setFocus();
    SE_Startnr->selectAll();
}

void StartnummerWijzigenDialoog::SE_StartnrChange() {
    if (SE_Startnr->value() < 0) {
        // From -5, say, the value really changes, so the nested call does the check for 0 and this
        // one can stop.
        SE_Startnr->setValue(0); // runs this handler again
        return;
    }
    const bool bezet = StartnummerBezet(*p_.Wedstrijd, SE_Startnr->value());
    L_Fout1->setVisible(bezet);
    L_Fout2->setVisible(bezet);
    B_Opslaan->setEnabled(!bezet);
}

void StartnummerWijzigenDialoog::B_OpslaanClick() {
    const std::int32_t nieuw = SE_Startnr->value();
    // On refusal the dialog stays open and the labels and button are brought up to date.
    if (!WijzigStartnummer(p_, OudStartnummer, nieuw)) {
        SE_StartnrChange();
        return;
    }
    // Set before accept(), so the number is ready once the dialog reports its result.
    nieuw_ = nieuw;
    accept();
}

} // namespace zul

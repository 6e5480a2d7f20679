/*
 * Lets the user reorder the meet's categories and split or merge them, each change being made at
 * once in the programme data. The arrow handlers take the selected name from a list, pass it or
 * its index to the model functions and then refill the list that the change affects. There is no
 * cancel: closing the dialog undoes nothing and only runs the BijSluiten callback.
 */
#include "ui/dialogen/categorieoptiesdialoog.h"

#include <QListWidget>
#include <QToolButton>

#include "model/categoriebeheer.h"
#include "ui/gedeeld/categorielijsten.h"

namespace zul {

CategorieOptiesDialoog::CategorieOptiesDialoog(Programma& programma, QWidget* ouder)
    : QDialog(ouder), p_(programma) {
    setObjectName(QStringLiteral("TF_OptiesCategorieen"));
    setWindowTitle(QStringLiteral("Geavanceerde categorie opties"));
    // Creates the buttons that the connects below use, so it has to come first.
    MaakLayout();
    connect(SB_VerplaatsUp, &QToolButton::clicked, this, [this] { SB_VerplaatsUpClick(); });
    connect(SB_VerplaatsDown, &QToolButton::clicked, this, [this] { SB_VerplaatsDownClick(); });
    connect(SB_Splitsen, &QToolButton::clicked, this, [this] { SB_SplitsenClick(); });
    connect(SB_Samenvoegen, &QToolButton::clicked, this, [this] { SB_SamenvoegenClick(); });
}

void CategorieOptiesDialoog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Accepting, rejecting and closing the window all end here, so FormClose runs for each of them,
// after the base class has hidden the dialog and set its result.
void CategorieOptiesDialoog::done(int resultaat) {
    QDialog::done(resultaat);
    FormClose();
}

void CategorieOptiesDialoog::FormShow() {
    VulCategorieen();
    VulGesplitst();
}

void CategorieOptiesDialoog::FormClose() {
    // Calling an empty std::function throws, so a dialog without a callback needs this test.
    if (BijSluiten) {
        BijSluiten();
    }
}

void CategorieOptiesDialoog::VulCategorieen() {
    Vul_BestaandeCategorieen(p_, LB_Categorieen, false, true, false, false);
}

void CategorieOptiesDialoog::VulGesplitst() {
    Vul_BestaandeGesplitsteCategorieen(p_, LB_Gesplitst, false);
}

std::string CategorieOptiesDialoog::Selectie(QListWidget* lijst) {
    const auto gekozen = lijst->selectedItems();
    // An empty result tells the handlers to stop; the warning has already been given by then, so
    // they add none.
    if (gekozen.isEmpty()) {
        p_.gebruiker().meld(Soort::Waarschuwing, kSelecteerEerstCategorie);
        return {};
    }
    return gekozen.first()->text().toStdString();
}

void CategorieOptiesDialoog::SB_VerplaatsUpClick() {
    p_.MarkeerGewijzigd();
    const std::string naam = Selectie(LB_Categorieen);
    if (!naam.empty()) {
        VerplaatsOmhoog(p_, naam);
        // Refilled from the model, so the list shows the order that is really stored.
        VulCategorieen();
    }
}

void CategorieOptiesDialoog::SB_VerplaatsDownClick() {
    p_.MarkeerGewijzigd();
    const std::string naam = Selectie(LB_Categorieen);
    if (!naam.empty()) {
        VerplaatsOmlaag(p_, naam);
        VulCategorieen();
    }
}

void CategorieOptiesDialoog::SB_SplitsenClick() {
    p_.MarkeerGewijzigd();
    const std::string naam = Selectie(LB_Categorieen);
    if (naam.empty()) {
        return;
    }
    const int i = p_.Wedstrijd->IndexCategorie(naam);
    const TCategorie* c = p_.Wedstrijd->Categorie(i);
    // Covers both a name without a category and a category that is already split, which must not
    // be split again.
    if (c == nullptr || c->Gesplitst == 1) {
        return;
    }
    Splits(p_, i);
    VulGesplitst();
}

void CategorieOptiesDialoog::SB_SamenvoegenClick() {
    p_.MarkeerGewijzigd();
    // Takes its name from the right-hand list, unlike the other three handlers.
    const std::string naam = Selectie(LB_Gesplitst);
    if (naam.empty()) {
        return;
    }
    // Both halves must be there; otherwise nothing is merged.
    if (!IsGesplitstPaar(*p_.Wedstrijd, naam)) {
        return;
    }
    VoegSamen(p_, naam);
    VulGesplitst();
}

} // namespace zul

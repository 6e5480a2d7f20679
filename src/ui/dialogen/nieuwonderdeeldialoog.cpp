/*
 * Lets the user define an event for the category set through Editcategorie, and creates it in the
 * meet on saving. The chosen type drives the rest of the form: it determines the units on offer
 * and, for a combined event, brings up a tick list of parts. MaakNieuwOnderdeel decides whether
 * the input is accepted; on a refusal the dialog stays open and moves the focus to the first
 * incomplete field. The caller sets the category before showing the dialog and reads NieuwIndex
 * afterwards.
 */
#include "ui/dialogen/nieuwonderdeeldialoog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "basis/tekst.h"
#include "model/onderdeel.h"
#include "model/onderdeelbeheer.h"
#include "model/programma.h"
#include "ui/gedeeld/controls.h"

namespace zul {

NieuwOnderdeelDialoog::NieuwOnderdeelDialoog(Programma& p, QWidget* ouder) : QDialog(ouder), p_(p) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Nieuw onderdeel aanmaken"));
    // The controls must exist before the layout, the hints and the connections below use their
    // pointers.
    MaakControls();
    MaakLayout();
    ZetHints();
    connect(CB_TypeOnderdeel, &QComboBox::currentIndexChanged, this,
            [this] { CB_TypeOnderdeelChange(); });
    connect(B_Opslaan, &QPushButton::clicked, this, [this] { B_OpslaanClick(); });
    connect(B_Annuleer, &QPushButton::clicked, this, [this] { B_AnnuleerClick(); });
}

void NieuwOnderdeelDialoog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Enter is caught before QDialog sees it, because the base class would press the default button.
// Other keys, Esc among them, keep their usual effect.
void NieuwOnderdeelDialoog::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    // The cast gives null when the focus is on another kind of widget or nowhere, and both cases
    // move on to the next field.
    if (auto* knop = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
        knop->click();
    } else {
        focusNextChild();
    }
}

void NieuwOnderdeelDialoog::FormShow() {
    // Cleared on each showing, so after a cancel NieuwIndex gives -1 and not the event of an
    // earlier use.
    nieuwIndex_ = -1;
    E_NaamOnderdeel->clear();
    // Its change handler empties the units and hides the parts list.
    CB_TypeOnderdeel->setCurrentIndex(-1);
    E_NaamOnderdeel->setFocus();
}

void NieuwOnderdeelDialoog::ToonOnderdelenLijst(bool tonen) {
    // The layout fixes the dialog's size, so it grows for the list and
    // shrinks again without it.
    L_OnderdelenMeerkamp->setVisible(tonen);
    CLB_OnderdelenMeerkamp->setVisible(tonen);
}

void NieuwOnderdeelDialoog::CB_TypeOnderdeelChange() {
    const int type = CB_TypeOnderdeel->currentIndex();
    CB_PrestatieGrootheid->clear();
    for (const Eenheid& e : EenhedenVoorType(type)) {
        // The quantity's number travels as item data, because its row depends on the type: if the
        // first unit has number 4, row 0 is shown but 4 is saved.
        CB_PrestatieGrootheid->addItem(QString::fromUtf8(e.Naam), int{e.Grootheid});
    }
    // The first unit is preselected, so a type with one unit needs no further choice; without
    // units the box has no selection.
    CB_PrestatieGrootheid->setCurrentIndex(CB_PrestatieGrootheid->count() > 0 ? 0 : -1);
    CLB_OnderdelenMeerkamp->clear();
    const bool meerkamp = type == Type::Meerkamp;
    if (meerkamp) {
        VulOnderdelen();
    }
    ToonOnderdelenLijst(meerkamp);
}

void NieuwOnderdeelDialoog::VulOnderdelen() {
    CLB_OnderdelenMeerkamp->clear();
    // Without an open meet, or with a position that has no category, the list simply stays empty.
    const TCategorie* c = p_.Wedstrijd ? p_.Wedstrijd->Categorie(categorie_) : nullptr;
    if (c == nullptr) {
        return;
    }
    for (const std::string& naam : MeerkampOnderdeelKeuze(p_, *c)) {
        auto* item = new QListWidgetItem(Q(naam), CLB_OnderdelenMeerkamp);
        // The flags are replaced as a whole, which leaves out dragging; the check box itself
        // appears only once a check state is set.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (CLB_OnderdelenMeerkamp->count() > 0) {
        CLB_OnderdelenMeerkamp->setCurrentRow(0);
    }
}

// Goes through the fields in the order of filling in and returns the first gap. A name of only
// spaces counts as missing. The parts list matters only for a combined event, where at least one
// tick is needed.
QWidget* NieuwOnderdeelDialoog::OntbrekendVeld() const {
    if (TrimView(E_NaamOnderdeel->text().toStdString()).empty()) {
        return E_NaamOnderdeel;
    }
    if (CB_TypeOnderdeel->currentIndex() < 0) {
        return CB_TypeOnderdeel;
    }
    if (CB_PrestatieGrootheid->currentIndex() < 0) {
        return CB_PrestatieGrootheid;
    }
    if (CB_TypeOnderdeel->currentIndex() == Type::Meerkamp && AangevinkteOnderdelen().empty()) {
        return CLB_OnderdelenMeerkamp;
    }
    return nullptr;
}

// The names come out in list order, whatever the order in which the user ticked them.
std::vector<std::string> NieuwOnderdeelDialoog::AangevinkteOnderdelen() const {
    std::vector<std::string> namen;
    for (int i = 0; i < CLB_OnderdelenMeerkamp->count(); ++i) {
        const QListWidgetItem* item = CLB_OnderdelenMeerkamp->item(i);
        if (item->checkState() == Qt::Checked) {
            namen.push_back(item->text().toStdString());
        }
    }
    return namen;
}

void NieuwOnderdeelDialoog::B_OpslaanClick() {
    NieuwOnderdeelGegevens g;
    g.Naam = E_NaamOnderdeel->text().toStdString();
    g.Type = CB_TypeOnderdeel->currentIndex();
    // Without a selected unit the quantity is passed as -1; currentData would then be an invalid
    // variant, whose toInt gives 0, which could pass for a real number.
    g.Grootheid = CB_PrestatieGrootheid->currentIndex() >= 0
                      ? CB_PrestatieGrootheid->currentData().toInt()
                      : -1;
    if (g.Type == Type::Meerkamp) {
        g.MeerkampOnderdelen = AangevinkteOnderdelen();
    }
    const int index = MaakNieuwOnderdeel(p_, categorie_, g);
    if (index < 0) {
        // Refused with its message; the user goes on where something lacks.
        if (QWidget* veld = OntbrekendVeld()) {
            veld->setFocus();
        }
        return;
    }
    // Stored before accept, so the index is ready when the caller regains control.
    nieuwIndex_ = index;
    p_.Gewijzigd = 1;
    accept();
}

void NieuwOnderdeelDialoog::B_AnnuleerClick() { reject(); }

} // namespace zul

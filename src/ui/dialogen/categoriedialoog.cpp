/*
 * Creates a category or edits an existing one, depending on status_. The caller sets the status,
 * and for editing the index, before showing the dialog, because showEvent runs FormShow, which
 * fills the fields from the category or with defaults. Saving checks the name, sex and ages,
 * gathers the fields in a CategorieGegevens and hands that to BewerkCategorie or MaakCategorie; a
 * failed check leaves the dialog open with the input intact. The ages are also checked as soon as
 * their fields are left.
 */
#include "ui/dialogen/categoriedialoog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "model/categoriebeheer.h"
#include "model/categorienamen.h"
#include "ui/gedeeld/verlaatfilter.h"

namespace zul {
namespace {

constexpr const char* kNaamBestaat =
    "Deze naam bestaat al voor een andere categorie, voer een nieuwe naam in.";
constexpr const char* kNaamVanGesplitst =
    "Deze naam is de naam van een gesplitste categorie (1e/2e jaars) en komt bij het samenvoegen "
    "terug, voer een nieuwe naam in.";
constexpr const char* kNaamLeeg = "De naam van deze categorie mag niet leeg zijn.";
constexpr const char* kGeslacht = "Voer hier in: Man, Vrouw, of Gecombineerd.";
constexpr const char* kLeeftijd = "Voer een leeftijd in van 0 t/m 120";

std::string S(const QString& q) { return q.toStdString(); }

} // namespace

// Reads an optional minus and then the leading digits, and ignores what follows: "12abc" counts as
// 12 and passes, "121" and "-5" are refused.
bool IsGeldigeLeeftijd(const QString& tekst) {
    qsizetype i = 0;
    const bool negatief = tekst.startsWith(QLatin1Char('-'));
    if (negatief) {
        i = 1;
    }
    long waarde = 0;
    bool cijfers = false;
    for (; i < tekst.size() && tekst[i].isDigit(); ++i) {
        cijfers = true;
        waarde = waarde * 10 + tekst[i].digitValue();
    }
    // Without a leading digit the age counts as 0 and passes, so an empty field, "abc" and a lone
    // "-" are all accepted.
    if (!cijfers) {
        return true;
    }
    if (negatief) {
        waarde = -waarde;
    }
    return waarde >= 0 && waarde <= 120;
}

CategorieDialoog::CategorieDialoog(Programma& programma, QWidget* ouder)
    : QDialog(ouder), p_(programma) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Nieuwe categorie aanmaken"));
    // The controls must exist before MaakLayout places them and before the handlers below are
    // attached to them.
    MaakControls();
    MaakLayout();
    BijVerlaten(E_GebJaarVan, [this] { E_GebJaarVanExit(); });
    BijVerlaten(E_GebJaarTot, [this] { E_GebJaarTotExit(); });
    connect(B_Opslaan, &QPushButton::clicked, this, [this] { B_OpslaanClick(); });
    connect(B_Annuleer, &QPushButton::clicked, this, [this] { B_AnnuleerClick(); });
}

void CategorieDialoog::Setstatus(const QString& status) { status_ = status; }

void CategorieDialoog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void CategorieDialoog::FormShow() {
    // Refilled on each show, and before VulVanCategorie, which looks up the stored name in this
    // list.
    CB_GelijkAanCategorie->clear();
    for (const auto& c : p_.CategorieCatalogus) {
        CB_GelijkAanCategorie->addItem(QString::fromStdString(c->Naam));
    }
    // The index must also lead to an existing category, because VulVanCategorie dereferences it
    // without a test of its own.
    const bool bewerken =
        status_ == QStringLiteral("bewerken") && p_.Wedstrijd->Categorie(index_) != nullptr;
    const QString titel = bewerken ? QStringLiteral("Categorie bewerken")
                                   : QStringLiteral("Nieuwe categorie aanmaken");
    setWindowTitle(titel);
    L_Titel->setText(titel);
    if (bewerken) {
        VulVanCategorie();
    } else {
        Leeg();
    }
    E_NaamCategorie->setFocus();
}

// Clears what an earlier use of the dialog left behind and restores the same radio button defaults
// that MaakControls sets.
void CategorieDialoog::Leeg() {
    E_NaamCategorie->clear();
    E_GebJaarVan->clear();
    E_GebJaarTot->clear();
    RadioButton2->setChecked(true);
    RadioButton4->setChecked(true);
    CB_Geslacht->setCurrentIndex(-1);
    // The sex box is editable, so its text is cleared as well as its index; typed text need not
    // belong to an item.
    CB_Geslacht->setEditText(QString());
    RB_WavaCorrectieNee->setChecked(true);
    // A combo box selects its first item when an empty list is filled, so the choice made by
    // FormShow's refill has to be undone.
    CB_GelijkAanCategorie->setCurrentIndex(-1);
    SE_MaxNrOnderdelen->setValue(0);
    SE_MaxNrEstafettes->setValue(0);
}

void CategorieDialoog::VulVanCategorie() {
    const TCategorie& c = *p_.Wedstrijd->Categorie(index_);
    E_NaamCategorie->setText(QString::fromStdString(c.Naam));
    E_GebJaarVan->setText(QString::fromStdString(c.LeeftijdVan));
    E_GebJaarTot->setText(QString::fromStdString(c.LeeftijdTot));
    (c.VanDitJaar == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    (c.TotDitJaar == 1 ? RadioButton4 : RadioButton3)->setChecked(true);
    // The stored sex is the item index: 0 Man, 1 Vrouw, 2 Gecombineerd. A higher value selects
    // nothing, and CB_GeslachtCheck then asks for a choice on saving.
    CB_Geslacht->setCurrentIndex(c.Geslacht <= 2 ? c.Geslacht : -1);
    (c.WavaCorrectie == 1 ? RB_WavaCorrectieJa : RB_WavaCorrectieNee)->setChecked(true);
    // findText gives -1 for a name that is not in the catalogue, which leaves the box without a
    // selection.
    CB_GelijkAanCategorie->setCurrentIndex(CB_GelijkAanCategorie->findText(
        QString::fromStdString(c.GelijkAanCategorie), Qt::MatchExactly | Qt::MatchCaseSensitive));
    SE_MaxNrOnderdelen->setValue(c.MaxAantalOnderdelen);
    SE_MaxNrEstafettes->setValue(c.MaxAantalEstafettes);
}

bool CategorieDialoog::LeeftijdCheck(QLineEdit* veld) {
    if (IsGeldigeLeeftijd(veld->text())) {
        return true;
    }
    p_.gebruiker().meld(Soort::Fout, kLeeftijd);
    veld->setFocus();
    return false;
}

// The result is ignored here: leaving a field only gives the message and returns the focus, while
// B_OpslaanClick uses the same check to stop the save.
void CategorieDialoog::E_GebJaarVanExit() { LeeftijdCheck(E_GebJaarVan); }
void CategorieDialoog::E_GebJaarTotExit() { LeeftijdCheck(E_GebJaarTot); }

bool CategorieDialoog::E_NaamCategorieCheck() {
    const std::string naam = S(E_NaamCategorie->text());
    const int bestaand = p_.Wedstrijd->IndexCategorie(naam);
    bool goed = true;
    // While editing, a category may keep its own name: with index_ 3, a match at 3 passes and a
    // match at 5 is refused.
    if (bestaand >= 0 && (status_ != QStringLiteral("bewerken") || bestaand != index_)) {
        p_.gebruiker().meld(Soort::Fout, kNaamBestaat);
        E_NaamCategorie->setFocus();
        goed = false;
    } else if (IsNaamVanGesplitstPaar(*p_.Wedstrijd, naam)) {
        // Merging the pair later would make two categories of this name.
        p_.gebruiker().meld(Soort::Fout, kNaamVanGesplitst);
        E_NaamCategorie->setFocus();
        goed = false;
    }
    // Tested apart from the chain above, so a name of only blanks is refused whatever the lookups
    // found.
    if (Trim(naam).empty()) {
        p_.gebruiker().meld(Soort::Fout, kNaamLeeg);
        E_NaamCategorie->setFocus();
        goed = false;
    }
    return goed;
}

// The box accepts free typing, so the text itself is compared; the match is case-sensitive and
// "man" is refused.
bool CategorieDialoog::CB_GeslachtCheck() {
    const QString tekst = CB_Geslacht->currentText();
    if (tekst == QStringLiteral("Man") || tekst == QStringLiteral("Vrouw") ||
        tekst == QStringLiteral("Gecombineerd")) {
        return true;
    }
    p_.gebruiker().meld(Soort::Informatie, kGeslacht);
    CB_Geslacht->setFocus();
    return false;
}

void CategorieDialoog::B_OpslaanClick() {
    p_.Gewijzigd = 1;
    // The first check that fails ends the save, so the focus stays in the field it points to.
    if (!E_NaamCategorieCheck() || !CB_GeslachtCheck()) {
        return;
    }
    // Enter on the default button saves without leaving the age field, so
    // the ages are checked here as well.
    if (!LeeftijdCheck(E_GebJaarVan) || !LeeftijdCheck(E_GebJaarTot)) {
        return;
    }
    CategorieGegevens g;
    g.Naam = S(E_NaamCategorie->text());
    g.LeeftijdVan = Knip(S(E_GebJaarVan->text()), 8);
    g.LeeftijdTot = Knip(S(E_GebJaarTot->text()), 8);
    g.VanDitJaar = RadioButton2->isChecked() ? 1 : 0;
    g.TotDitJaar = RadioButton4->isChecked() ? 1 : 0;
    // Looked up by text because typing does not have to move the current index. CB_GeslachtCheck
    // has passed, so the result is 0 to 2; a -1 would become 255 in this byte.
    g.Geslacht = static_cast<std::uint8_t>(CB_Geslacht->findText(CB_Geslacht->currentText()));
    g.WavaCorrectie = RB_WavaCorrectieJa->isChecked() ? 1 : 0;
    g.GelijkAanCategorie = Knip(S(CB_GelijkAanCategorie->currentText()), 30);
    // The spin boxes are limited to 0 to 255, so these casts lose nothing.
    g.MaxAantalOnderdelen = static_cast<std::uint8_t>(SE_MaxNrOnderdelen->value());
    g.MaxAantalEstafettes = static_cast<std::uint8_t>(SE_MaxNrEstafettes->value());
    if (status_ == QStringLiteral("bewerken")) {
        BewerkCategorie(p_, index_, g);
    } else {
        MaakCategorie(p_, g);
    }
    accept();
}

void CategorieDialoog::B_AnnuleerClick() { reject(); }

} // namespace zul

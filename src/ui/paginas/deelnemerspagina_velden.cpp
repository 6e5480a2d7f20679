// The personal fields of the participants page: member number and the
// member list, birth date or age, sex, club or team, and the category the
// birth date gives.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "model/categoriebeheer.h"
#include "model/deelnemerbeheer.h"
#include "notation/datum.h"
#include "ui/gedeeld/controls.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/deelnemerspagina.h"

namespace zul {
namespace {

constexpr const char* kLicentieVerplicht =
    "Het invoeren van een licentienummer is verplicht. Is dit nummer nu niet beschikbaar, voer "
    "dan nu een 0 (nul) in, maar corrigeer dit later met het correcte licentienummer.";
constexpr const char* kAlleenCijfers = "Hier kunnen alleen cijfers worden ingevoerd.";
constexpr const char* kGeslachtGewijzigd =
    "Als u het geslacht van de deelnemer wijzigt, dan moet u waarschijnlijk ook de categorie "
    "aanpassen";
constexpr const char* kPloegWijzigenVraag =
    "Bij het wijzigen van de competitieploeg, zullen alle ingevoerde prestaties van deze atleet "
    "worden verwijderd. Dit kan niet meer ongedaan gemaakt worden. Wilt u toch doorgaan?";

std::string TekstVan(const QLineEdit* e) { return e->text().toStdString(); }

// Two of the forms DatumKlasse tells apart count as an age. The typing handler passes these by,
// while leaving the field proposes a category for them and shows L_Leeftijd.
bool IsLeeftijd(const std::string& tekst) {
    const DatumVorm vorm = DatumKlasse(tekst);
    return vorm == DatumVorm::Jaar1 || vorm == DatumVorm::Jaar2;
}

} // namespace

// Counts an edit only while PaginaGevuld is 1. Code that fills the form sets it to 0 first, so its
// own changes do not mark the page as edited.
void DeelnemersPagina::WijzigingInFormulier() {
    Programma& p = venster_.programma();
    if (p.PaginaGevuld == 1) {
        p.PaginaWijziging = 3;
    }
}

void DeelnemersPagina::E_LicentienummerExit() {
    Programma& p = venster_.programma();
    const std::string tekst = TekstVan(E_Licentienummer);
    // A blank field gets its own message; a typed 0 is accepted, as that message promises.
    if (Trim(tekst).empty()) {
        p.gebruiker().meld(Soort::Informatie, kLicentieVerplicht);
        E_Licentienummer->setFocus();
        return;
    }
    const auto nummer = LeesGeheelGetal(tekst);
    // The number must fit 32 bits: 2147483647 passes, 2147483648 is refused and the focus returns
    // to the field.
    if (!nummer || *nummer < INT32_MIN || *nummer > INT32_MAX) {
        p.gebruiker().meld(Soort::Informatie, kAlleenCijfers);
        E_Licentienummer->setFocus();
        return;
    }
    // The member list is searched for a new participant only (-1), so an existing one's fields are
    // not overwritten. With 0 there is no member to look for.
    if (p.HuidigeDeelnemer != -1 || *nummer <= 0) {
        return;
    }
    if (const THDeelnemers* lid = ZoekLid(p.Ledenlijst, tekst)) {
        NeemLidOver(*lid);
    }
}

// Sex and birth date go in before CheckAndSetCategorie, which reads both from the controls.
// GeboortedatumVerlaten comes between them, so a refused date is already cleared and then yields
// no category.
void DeelnemersPagina::NeemLidOver(const THDeelnemers& lid) {
    Programma& p = venster_.programma();
    E_Voornaam->setText(Q(lid.Voornaam));
    E_Tussenvoegsels->setText(Q(lid.Tussenvoegsels));
    E_Achternaam->setText(Q(lid.Achternaam));
    (lid.Geslacht == 1 ? RB_GeslachtDeelnemerMan : RB_GeslachtDeelnemerVrouw)->setChecked(true);
    E_Geboortedatum->setText(Q(lid.Geboortedatum));
    GeboortedatumVerlaten();
    CheckAndSetCategorie();
    if (!p.Wedstrijd->IsCompetitie()) {
        E_Vereniging->setText(Q(lid.Vereniging));
        // Comes last, because CheckAndSetCategorie may have put the focus on the club, which is
        // already filled in here.
        CLB_OnderdelenDeelnemers->setFocus();
    }
}

void DeelnemersPagina::E_GeboortedatumChange() {
    Programma& p = venster_.programma();
    WijzigingInFormulier();
    L_Leeftijd->hide();
    const std::string tekst = TekstVan(E_Geboortedatum);
    // An age is proposed for on leaving the field: one typed digit of a
    // date must not move the focus away while the date is being typed.
    if (p.HuidigeDeelnemer == -1 && p.PaginaGevuld == 1 && !tekst.empty() && !IsLeeftijd(tekst) &&
        ControleerDatum(tekst) == 1) {
        CheckAndSetCategorie();
    }
}

// The check runs first because it can rewrite or clear the field; the text is read again only
// after it passed. A full date needs no proposal here, as E_GeboortedatumChange makes one during
// typing.
void DeelnemersPagina::E_GeboortedatumExit() {
    Programma& p = venster_.programma();
    // The category already on the form (copied by "Toevoegen" from the
    // athlete before) gives way to the one of the typed age.
    if (GeboortedatumVerlaten() && p.HuidigeDeelnemer == -1 &&
        IsLeeftijd(TekstVan(E_Geboortedatum))) {
        CheckAndSetCategorie();
    }
}

// Returns true when the date or age is accepted. Otherwise it reports why, empties the field and
// takes the focus back, so callers must not count on the text they had before.
bool DeelnemersPagina::GeboortedatumVerlaten() {
    Programma& p = venster_.programma();
    const std::string tekst = Knip(TekstVan(E_Geboortedatum), 10);
    const int uitkomst = ControleerDatum(tekst, std::nullopt, &p.gebruiker());
    if (uitkomst == 1) {
        // Only the Datum2 form is rewritten, with the meet date as the reference for the full
        // year; other forms stay as typed.
        if (DatumKlasse(tekst) == DatumVorm::Datum2) {
            E_Geboortedatum->setText(Q(VierCijferJaar(tekst, p.Wedstrijd->Datum)));
        }
        L_Leeftijd->setVisible(IsLeeftijd(tekst));
        return true;
    }
    p.gebruiker().meld(Soort::Informatie, uitkomst == 2 ? kGeenBestaandeDatum : kGeenGeldigeDatum);
    E_Geboortedatum->clear();
    E_Geboortedatum->setFocus();
    return false;
}

void DeelnemersPagina::RB_GeslachtDeelnemerManClick() { GeslachtClick(1); }

void DeelnemersPagina::RB_GeslachtDeelnemerVrouwClick() { GeslachtClick(0); }

// For a new participant the category follows from the radio buttons, not from the argument. For an
// existing one the sex is stored at once and the category stays, which is why the message points
// to it.
void DeelnemersPagina::GeslachtClick(std::uint8_t geslacht) {
    Programma& p = venster_.programma();
    if (p.PaginaGevuld != 1) {
        return;
    }
    p.PaginaWijziging = 3;
    if (p.HuidigeDeelnemer == -1) {
        CheckAndSetCategorie();
        return;
    }
    p.gebruiker().meld(Soort::Informatie, kGeslachtGewijzigd);
    if (TDeelnemer* d = p.Deelnemer()) {
        d->Geslacht = geslacht;
        p.Gewijzigd = 1;
    }
}

void DeelnemersPagina::E_VerenigingChange() {
    const Programma& p = venster_.programma();
    WijzigingInFormulier();
    if (p.Wedstrijd->IsCompetitie()) {
        return;
    }
    // Text that matches a club code is replaced by the club's name; without a match the typed text
    // stays.
    const std::string naam = VerenigingVanCode(p.Verenigingen, TekstVan(E_Vereniging));
    if (!naam.empty()) {
        E_Vereniging->setText(Q(naam));
    }
}

QString DeelnemersPagina::VerenigingTekst() const {
    return venster_.programma().Wedstrijd->IsCompetitie() ? CB_Vereniging->currentText()
                                                          : E_Vereniging->text();
}

void DeelnemersPagina::ToonVereniging(const QString& tekst) {
    if (venster_.programma().Wedstrijd->IsCompetitie()) {
        // A text that is not in the list gives -1, which leaves no team chosen.
        CB_Vereniging->setCurrentIndex(CB_Vereniging->findText(tekst));
    } else {
        E_Vereniging->setText(tekst);
    }
}

// Proposes a category only outside competitions and when the meet date, the birth date and the sex
// are all usable; otherwise the form stays as it is.
void DeelnemersPagina::CheckAndSetCategorie() {
    Programma& p = venster_.programma();
    const TWedstrijd& w = *p.Wedstrijd;
    const std::string geboortedatum = TekstVan(E_Geboortedatum);
    if (w.IsCompetitie() || geboortedatum.empty() || ControleerDatum(w.Datum) != 1 ||
        w.Datum.empty() || ControleerDatum(geboortedatum) != 1 ||
        (!RB_GeslachtDeelnemerMan->isChecked() && !RB_GeslachtDeelnemerVrouw->isChecked())) {
        return;
    }
    // Kept before the category changes and put back afterwards, so the change handler cannot lose
    // the club.
    const QString club = VerenigingTekst();
    const int index =
        StelCategorieVoor(p, geboortedatum, RB_GeslachtDeelnemerMan->isChecked() ? 1 : 0);
    if (index < 0) {
        return;
    }
    if (CB_CategorieDeelnemer->currentIndex() != index) {
        CB_CategorieDeelnemer->setCurrentIndex(index); // runs the category change
    }
    ToonVereniging(club);
    // While the birth date is being typed the focus stays there: Enter
    // takes the official to the club next, as on every other field.
    if (!E_Geboortedatum->hasFocus()) {
        (w.IsCompetitie() ? static_cast<QWidget*>(CB_Vereniging) : E_Vereniging)->setFocus();
    }
}

void DeelnemersPagina::CB_CategorieDeelnemerChange() {
    Programma& p = venster_.programma();
    if (p.HuidigeDeelnemer == -1 || p.PaginaGevuld == 0) {
        VulCategorie();
        WijzigingInFormulier();
        return;
    }
    // The start number identifies the athlete across the move, since positions within a category
    // can shift. The old category is kept for the move and for undoing the choice.
    const std::int32_t s = p.HuidigStartnummer;
    const int oud = p.HuidigeCategorie;
    const QString nieuw = CB_CategorieDeelnemer->currentText();
    if (p.gebruiker().vraag(Soort::Informatie, kWijzigCategorieVraag, Knoppen::JaNee) ==
        Antwoord::Ja) {
        WijzigCategorie(p, oud, s, nieuw.toStdString());
        p.ZoekDeelnemerPositie(s);
        ShowHuidigeDeelnemer(QStringLiteral("invoerendeelnemer"));
        return;
    }
    // After a "no" the same athlete is looked up again and the combo goes back to the old
    // category.
    p.ZoekDeelnemerPositie(s);
    KiesCategorieInCombo(oud);
}

void DeelnemersPagina::CB_VerenigingChange() {
    Programma& p = venster_.programma();
    if (!p.Wedstrijd->IsCompetitie() || p.PaginaGevuld == 0) {
        return;
    }
    const int gekozen = CB_Vereniging->currentIndex();
    if (p.HuidigeDeelnemer == -1) {
        p.HuidigePloeg = gekozen;
        WijzigingInFormulier();
        return;
    }
    if (p.gebruiker().vraag(Soort::Informatie, kPloegWijzigenVraag, Knoppen::JaNee) !=
        Antwoord::Ja) {
        // Without the blocker, putting the old team back would raise the same question again.
        const QSignalBlocker stil(CB_Vereniging);
        CB_Vereniging->setCurrentIndex(p.HuidigePloeg);
        return;
    }
    // A full copy, because the deletion below removes the participant it is taken from.
    const TDeelnemer kopie = *p.Deelnemer();
    const int categorie = p.HuidigeCategorie;
    VerwijderDeelnemerGeheel(p, kopie.Startnummer);
    // The form becomes a new participant with the same data in the chosen
    // team, entered in no event yet.
    p.PaginaGevuld = 0;
    // Must be -1 before the combos change, so their handlers see a new participant and do not ask
    // to move an existing one.
    p.HuidigeDeelnemer = -1;
    KiesCategorieInCombo(categorie);
    VulCategorie();
    {
        const QSignalBlocker stil(CB_Vereniging);
        CB_Vereniging->setCurrentIndex(gekozen);
    }
    p.HuidigePloeg = gekozen;
    E_Voornaam->setText(Q(kopie.Voornaam));
    E_Tussenvoegsels->setText(Q(kopie.Tussenvoegsels));
    E_Achternaam->setText(Q(kopie.Achternaam));
    E_Licentienummer->setText(QString::number(kopie.Licentienummer));
    E_Geboortedatum->setText(Q(kopie.Geboortedatum));
    (kopie.Geslacht == 1 ? RB_GeslachtDeelnemerMan : RB_GeslachtDeelnemerVrouw)->setChecked(true);
    // Filling was done with 0, so no edit was recorded; the 3 is therefore set by hand to keep the
    // new participant from passing as unedited.
    p.PaginaGevuld = 1;
    p.PaginaWijziging = 3;
}

} // namespace zul

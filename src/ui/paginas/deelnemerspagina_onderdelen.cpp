// The participants page: the events check list in step with the entries,
// storing, "Toevoegen", removal and the buttons that open the dialogs.
#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include "ui/dialogen/competitiedeelnemersdialoog.h"
#include "ui/dialogen/deelnemerzoekendialoog.h"
#include "ui/dialogen/meerderecategorieendialoog.h"
#include "ui/dialogen/startnummerwijzigendialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/deelnemerspagina.h"
#include "ui/paginas/ploegenpagina.h"
#include "ui/paginas/prestatiesperpersoonpagina.h"

namespace zul {
namespace {

constexpr const char* kInconsistentie =
    "Het programma heeft een inconsistentie gedetecteerd in uw bestand en zal deze automatisch "
    "repareren.";
constexpr const char* kGereed = "Gereed.";
constexpr const char* kVerwijderVraag =
    "Weet u zeker dat u de geselecteerde atleet wilt verwijderen?";
constexpr const char* kEerstOpslaanExtra =
    "Om extra categorieen aan een deelnemer toe te wijzen, moet u de huidige deelnemer eerst "
    "opslaan of een eerder ingevoerde deelnemer selecteren.";
constexpr const char* kEerstOpslaanStartnummer =
    "Om het startnummer van een deelnemer te wijzen, moet u de huidige deelnemer eerst opslaan of "
    "een eerder ingevoerde deelnemer selecteren.";

std::string NaamVan(const QListWidgetItem* item) {
    return item->data(Qt::UserRole).toString().toStdString();
}

} // namespace

// Put together at each use from the two public members, so a hook replaced after construction
// takes effect at the next entry or store.
InschrijfHaken DeelnemersPagina::Haken() const { return {KiesEstafettePloeg, KiesGroep}; }

std::vector<std::string> DeelnemersPagina::GekozenOnderdelen() const {
    std::vector<std::string> r;
    for (int i = 0; i < LB_Hulp_OnderdelenDeelnemers->count(); ++i) {
        r.push_back(LB_Hulp_OnderdelenDeelnemers->item(i)->text().toStdString());
    }
    return r;
}

void DeelnemersPagina::VoegHulpToe(const std::string& naam) {
    LB_Hulp_OnderdelenDeelnemers->addItem(Q(naam));
}

// Deleting a QListWidgetItem also takes it out of its list. The match is on the whole name, so
// removing "100m" leaves "100m horden" alone; a name that is absent changes nothing, and of a
// double only the first goes.
void DeelnemersPagina::VerwijderHulp(const std::string& naam) {
    const auto items =
        LB_Hulp_OnderdelenDeelnemers->findItems(Q(naam), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!items.isEmpty()) {
        delete items.first();
    }
}

// Sets a tick without the click handler taking it for an entry or a withdrawal.
void DeelnemersPagina::ZetVinkStil(QListWidgetItem* item, bool aan) {
    const bool stil = vinkenStil_;
    vinkenStil_ = true;
    item->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    vinkenStil_ = stil;
}

// Rebuilds the row's text after the number of entries has changed. Setting a text emits
// itemChanged too, hence the silence. A row whose event is not found keeps its text.
void DeelnemersPagina::ToonAantal(QListWidgetItem* item) {
    const TCategorie* c = venster_.programma().Categorie();
    const TOnderdeel* o = c != nullptr ? c->Onderdeel(c->IndexOnderdeel(NaamVan(item))) : nullptr;
    if (o != nullptr) {
        const bool stil = vinkenStil_;
        vinkenStil_ = true;
        item->setText(Q(OnderdeelRegel(*o)));
        vinkenStil_ = stil;
    }
}

void DeelnemersPagina::CLB_OnderdelenDeelnemersClickCheck(QListWidgetItem* item) {
    Programma& p = venster_.programma();
    const std::string naam = NaamVan(item);
    const bool aan = item->checkState() == Qt::Checked;
    // A new participant has no entries yet: the choice is only noted in the helper list and
    // written when the participant is stored. For an existing one the entry is changed at once,
    // below.
    if (p.HuidigeDeelnemer == -1) {
        if (aan) {
            VoegHulpToe(naam);
        } else {
            VerwijderHulp(naam);
        }
        WijzigingInFormulier();
        return;
    }
    const TCategorie* c = p.Categorie();
    const int oi = c != nullptr ? c->IndexOnderdeel(naam) : -1;
    if (oi < 0) {
        return;
    }
    if (aan) {
        // Herstel rebuilds the check list and so destroys the item passed in; after it this method
        // must return without touching item again.
        if (!SchrijfInOnderdeel(p, oi, Haken())) {
            Herstel();
            return;
        }
        VoegHulpToe(naam);
    } else {
        if (!SchrijfUitOnderdeel(p, oi)) {
            // The athlete is still entered, so the tick the user has just taken away is put back.
            // The helper list has not been changed yet and still agrees.
            ZetVinkStil(item, true);
            return;
        }
        VerwijderHulp(naam);
    }
    ToonAantal(item);
}

// Used when an entry fails. It empties the form, has the meet recount its events and then shows
// the same start number from the program's data. PaginaWijziging is zeroed beforehand, so that the
// reload at the end does not store the abandoned form.
void DeelnemersPagina::Herstel() {
    Programma& p = venster_.programma();
    p.gebruiker().meld(Soort::Fout, kInconsistentie);
    p.PaginaWijziging = 0;
    p.Gewijzigd = 1;
    ClearDeelnemerVelden(QStringLiteral("invoerendeelnemer"));
    p.Wedstrijd->TelOnderdelenDeelnemers();
    p.gebruiker().meld(Soort::Informatie, kGereed);
    SE_StartnummerChange();
}

DeelnemerInvoer DeelnemersPagina::Formulier() const {
    DeelnemerInvoer f;
    f.Voornaam = E_Voornaam->text().toStdString();
    f.Tussenvoegsels = E_Tussenvoegsels->text().toStdString();
    f.Achternaam = E_Achternaam->text().toStdString();
    f.Licentienummer = E_Licentienummer->text().toStdString();
    f.Geboortedatum = E_Geboortedatum->text().toStdString();
    f.Vereniging = VerenigingTekst().toStdString();
    // The reading side of what ShowHuidigeDeelnemer does for an athlete in several categories.
    // With the box enabled and nothing chosen, the text is empty.
    f.Categorie = CB_CategorieDeelnemer->isEnabled()
                      ? CB_CategorieDeelnemer->currentText().toStdString()
                      : std::string("x");
    f.Geslacht = RB_GeslachtDeelnemerMan->isChecked() ? 1 : 0;
    return f;
}

bool DeelnemersPagina::OpslaanDeelnemers() {
    return OpslaanDeelnemer(venster_.programma(), Formulier(), GekozenOnderdelen(), Haken());
}

// When the store fails, the form stays as typed and the number does not move on. When it succeeds,
// the page goes to the next number and the focus to the member number.
void DeelnemersPagina::B_OpslaanDeelnemer1Click() {
    Programma& p = venster_.programma();
    if (!OpslaanDeelnemers()) {
        return;
    }
    const std::int32_t n = p.HuidigStartnummer;
    p.ZoekDeelnemerPositie(n);
    ToonStartnummer(n + 1);
    p.ZoekDeelnemerPositie(n + 1);
    // After storing 41, number 42 is shown. Only if 42 has no participant and no team is found for
    // it does the form take over club, sex and category from 41; otherwise it keeps what it shows.
    if (p.HuidigeDeelnemer < 0 && p.PloegVanDeelnemer(n + 1) < 0) {
        KopieerVanVorige(n);
    }
    E_Licentienummer->setFocus();
    // The copied form holds "0" here; selected, it is replaced by the first key typed.
    E_Licentienummer->selectAll();
}

// Makes the previous participant current for a moment to read the data, then turns the form back
// into that of a new one. The values are copied first because the steps after it change the
// current participant and category.
void DeelnemersPagina::KopieerVanVorige(std::int32_t vorige) {
    Programma& p = venster_.programma();
    p.ZoekDeelnemerPositie(vorige);
    const TDeelnemer* d = p.Deelnemer();
    if (d == nullptr) {
        return;
    }
    const QString club = Q(d->Vereniging);
    const std::uint8_t geslacht = d->Geslacht;
    const int categorie = p.HuidigeCategorie;
    const int ploeg = p.HuidigePloeg;
    p.PaginaGevuld = 0;
    // Makes VulCategorie treat the form as new, so that it takes the category from the box; the
    // box must therefore be set before that call.
    p.HuidigeDeelnemer = -1;
    KiesCategorieInCombo(categorie);
    VulCategorie();
    if (p.Wedstrijd->IsCompetitie()) {
        const QSignalBlocker stil(CB_Vereniging);
        // VulCategorie leaves a new participant without a team, so the team is selected after it.
        // With the signals blocked no handler runs, and HuidigePloeg is set by hand.
        CB_Vereniging->setCurrentIndex(ploeg);
        p.HuidigePloeg = ploeg;
    } else {
        E_Vereniging->setText(club);
    }
    (geslacht == 1 ? RB_GeslachtDeelnemerMan : RB_GeslachtDeelnemerVrouw)->setChecked(true);
    E_Licentienummer->setText(QStringLiteral("0"));
    p.PaginaGevuld = 1;
    p.HuidigeDeelnemer = -1;
    // The copied values are only a proposal: moving to another number without typing anything must
    // not store them.
    p.PaginaWijziging = 0;
}

void DeelnemersPagina::B_DeelnemerverwijderenClick() {
    Programma& p = venster_.programma();
    if (p.HuidigeDeelnemer == -1 || p.Deelnemer() == nullptr) {
        return;
    }
    if (p.gebruiker().vraag(Soort::Bevestiging, kVerwijderVraag, Knoppen::JaNee) != Antwoord::Ja) {
        return;
    }
    VerwijderDeelnemerGeheel(p, p.HuidigStartnummer);
    ClearDeelnemerVelden(QStringLiteral("invoerendeelnemer"));
    SE_Startnummer->setFocus();
    p.PaginaWijziging = 0;
    p.Gewijzigd = 1;
    // The index belonged to the participant just removed. The number stays in the field, so the
    // empty form now stands for a new participant with that number.
    p.HuidigeDeelnemer = -1;
}

void DeelnemersPagina::B_ZoekenDeelnemersClick() {
    // Opened with show, so the page stays usable beside it; the two calls below bring a dialog
    // that is already open to the front.
    TF_DeelnemerZoeken->show();
    TF_DeelnemerZoeken->raise();
    TF_DeelnemerZoeken->activateWindow();
}

void DeelnemersPagina::B_MeerderecategorieenClick() {
    Programma& p = venster_.programma();
    if (p.HuidigeDeelnemer == -1) {
        p.gebruiker().meld(Soort::Informatie, kEerstOpslaanExtra);
    } else if (p.PaginaWijziging == 0 || venster_.SlaGegevensOp()) {
        // Pending edits are stored (or dropped) before the dialog changes
        // the athlete's categories: stored afterwards they would write the
        // form's one category over the athlete's several.
        p.HuidigStartnummer = StartnummerVeld();
        TF_MeerdereCategorieen->exec();
    }
    // Runs in every case, also after a refusal or a failed store, to build the form anew from the
    // program's data.
    ToonStartnummer(StartnummerVeld());
}

void DeelnemersPagina::B_WijzigStartnummerClick() {
    Programma& p = venster_.programma();
    // Unlike the button for extra categories, this one does not store pending edits first but asks
    // the user to do so.
    if (p.HuidigeDeelnemer == -1 || p.PaginaWijziging != 0) {
        p.gebruiker().meld(Soort::Informatie, kEerstOpslaanStartnummer);
        ToonStartnummer(StartnummerVeld());
        return;
    }
    p.HuidigStartnummer = StartnummerVeld();
    const bool gewijzigd = TF_StartnummerWijzigen->exec() == QDialog::Accepted;
    p.PaginaWijziging = 0;
    // After a change the field moves to the new number; after a cancel the old one is shown again.
    ToonStartnummer(gewijzigd ? TF_StartnummerWijzigen->NieuwStartnummer() : StartnummerVeld());
}

void DeelnemersPagina::L_BestePrestaties1Click() {
    Programma& p = venster_.programma();
    if (p.PaginaWijziging != 0) {
        OpslaanDeelnemers();
    }
    venster_.L_MenuItem->setText(QStringLiteral("Invoeren extra onderdeel gegevens"));
    // The number is handed over before the action is triggered, so the other page has it when it
    // opens.
    venster_.TS_PrestatiesPerPersoon->ZetStartnummer(StartnummerVeld());
    venster_.A_InvoerenPrestatiePerPersoon->trigger();
}

void DeelnemersPagina::B_invoeren_deelnemers_competitiedeelnemersClick() {
    venster_.TS_InvoerenPloegen->FormDeelnemersComp->Toon();
    // The dialog may have changed the shown athlete's events.
    ToonStartnummer(StartnummerVeld());
}

} // namespace zul

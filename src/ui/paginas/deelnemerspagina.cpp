// The participants page: opening it, the start number and what the form
// shows for it.
#include "ui/paginas/deelnemerspagina.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>

#include "basis/tekst.h"
#include "model/programma.h"
#include "notation/datum.h"
#include "ui/dialogen/deelnemerzoekendialoog.h"
#include "ui/dialogen/estafetteploegendialoog.h"
#include "ui/dialogen/groepabdialoog.h"
#include "ui/dialogen/meerderecategorieendialoog.h"
#include "ui/dialogen/startnummerwijzigendialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/verlaatfilter.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {
namespace {

constexpr const char* kWedstrijddatumFout =
    "De wedstrijddatum is niet correct ingevuld, de categorie van atleten kan dan niet "
    "automatisch worden bepaald.";
constexpr const char* kVerkeerdePagina = "Verkeerde pagina meegegeven";
constexpr const char* kMeerdereCategorieenTekst =
    "Deze deelnemer komt uit in meerdere categorieen die hier niet getoond kunnen worden, druk op "
    "de knop (Extra Categorie) hiernaast voor meer informatie.";
constexpr const char* kEerstPloegen =
    "Bij competitiewedstrijden moeten eerst ploegen aangemaakt worden";

// The name that ShowHuidigeDeelnemer and ClearDeelnemerVelden compare their argument with; any
// other string gives an error message and leaves the form as it was. The other source file of this
// class that calls ClearDeelnemerVelden passes the same text as its own literal, so both spellings
// must stay equal.
const QString kDezePagina = QStringLiteral("invoerendeelnemer");

// A one- or two-digit age in the birth date field.
bool IsLeeftijd(const std::string& tekst) {
    const DatumVorm vorm = DatumKlasse(tekst);
    return vorm == DatumVorm::Jaar1 || vorm == DatumVorm::Jaar2;
}

} // namespace

// The order matters. MaakLayout places the widgets MaakControls has made, and Verbind comes last
// so that the starting values set on those widgets reach no handler while the page is still being
// built.
DeelnemersPagina::DeelnemersPagina(HoofdVenster& venster)
    : Pagina(venster, QStringLiteral("TS_InvoerenDeelnemers"), 6) {
    MaakControls();
    MaakLayout();
    Programma& p = venster_.programma();
    // The callback sends a start number through ToonStartnummer, so a number coming from this
    // dialog takes the same path as a typed one, including the store of pending edits.
    TF_DeelnemerZoeken = new DeelnemerZoekenDialoog(
        p, [this](std::int32_t s) { ToonStartnummer(s); }, this);
    TF_MeerdereCategorieen = new MeerdereCategorieenDialoog(p, this);
    TF_StartnummerWijzigen = new StartnummerWijzigenDialoog(p, this);
    TF_EstafettePloegen = new EstafettePloegenDialoog(this);
    TF_groepAB = new GroepABDialoog(this);
    // The relay team of a new relay entry and the group of an entry in a
    // split event are asked as the athlete is entered.
    KiesEstafettePloeg = [this](int onderdeel, std::int32_t startnummer, const std::string& naam,
                                const std::string& vereniging) {
        TF_EstafettePloegen->Kies(venster_.programma(), onderdeel, startnummer, naam, vereniging);
    };
    KiesGroep = [this](const TOnderdeel& onderdeel, const std::string& naam) {
        return TF_groepAB->KiesGroep(venster_.programma(), onderdeel, naam);
    };
    Verbind();
}

DeelnemersPagina::~DeelnemersPagina() = default;

// The fills set the text fields without blocking their signals, so the text handlers connected
// here also run while ShowHuidigeDeelnemer or ClearDeelnemerVelden is at work, with PaginaGevuld
// at 0. The two combo boxes are filled behind a QSignalBlocker instead.
void DeelnemersPagina::Verbind() {
    connect(SE_Startnummer, &QSpinBox::valueChanged, this, [this] { SE_StartnummerChange(); });
    BijVerlaten(E_Licentienummer, [this] { E_LicentienummerExit(); });
    BijVerlaten(E_Geboortedatum, [this] { E_GeboortedatumExit(); });
    connect(E_Licentienummer, &QLineEdit::textChanged, this, [this](const QString& t) {
        // KopieerVanVorige puts "0" here as the starting value for the next participant; that text
        // alone must not count as an edit.
        if (t != QStringLiteral("0")) {
            WijzigingInFormulier();
        }
    });
    for (QLineEdit* e : {E_Voornaam, E_Tussenvoegsels, E_Achternaam}) {
        connect(e, &QLineEdit::textChanged, this, [this] { WijzigingInFormulier(); });
    }
    connect(E_Geboortedatum, &QLineEdit::textChanged, this, [this] { E_GeboortedatumChange(); });
    connect(E_Vereniging, &QLineEdit::textChanged, this, [this] { E_VerenigingChange(); });
    // A click handler runs only for the user's choice: the form checks the
    // buttons itself while it fills.
    connect(RB_GeslachtDeelnemerMan, &QRadioButton::toggled, this, [this](bool aan) {
        // Changing from Man to Vrouw emits toggled twice, with false from the one button and true
        // from the other. The test leaves one handler call per change.
        if (aan) {
            RB_GeslachtDeelnemerManClick();
        }
    });
    connect(RB_GeslachtDeelnemerVrouw, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan) {
            RB_GeslachtDeelnemerVrouwClick();
        }
    });
    connect(CB_CategorieDeelnemer, &QComboBox::currentIndexChanged, this,
            [this] { CB_CategorieDeelnemerChange(); });
    connect(CB_Vereniging, &QComboBox::currentIndexChanged, this,
            [this] { CB_VerenigingChange(); });
    connect(CLB_OnderdelenDeelnemers, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) {
                // itemChanged comes for a new text or flag as well as for a tick, and for changes
                // by the code as well as by the user. The flag is what keeps the page's own
                // changes from being taken for entries or withdrawals.
                if (!vinkenStil_) {
                    CLB_OnderdelenDeelnemersClickCheck(item);
                }
            });
    connect(B_OpslaanDeelnemer, &QPushButton::clicked, this,
            [this] { B_OpslaanDeelnemer1Click(); });
    connect(B_Deelnemerverwijderen, &QPushButton::clicked, this,
            [this] { B_DeelnemerverwijderenClick(); });
    connect(B_ZoekenDeelnemers, &QPushButton::clicked, this, [this] { B_ZoekenDeelnemersClick(); });
    connect(B_Meerderecategorieen, &QPushButton::clicked, this,
            [this] { B_MeerderecategorieenClick(); });
    connect(B_WijzigStartnummer, &QPushButton::clicked, this,
            [this] { B_WijzigStartnummerClick(); });
    connect(L_BestePrestaties, &QPushButton::clicked, this, [this] { L_BestePrestaties1Click(); });
    connect(B_invoeren_deelnemers_competitiedeelnemers, &QPushButton::clicked, this,
            [this] { B_invoeren_deelnemers_competitiedeelnemersClick(); });
    // The store key: "Toevoegen" without leaving the keyboard.
    auto* opslaan = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // F10 works while the focus is on this page or one of its child widgets, so it stores nothing
    // from elsewhere in the window.
    opslaan->setContext(Qt::WidgetWithChildrenShortcut);
    connect(opslaan, &QShortcut::activated, this, [this] {
        // A shortcut leaves the focus where it is, so the field being typed in has not been left
        // yet when F10 arrives. This call therefore has to come before the store.
        RondInvoerAf();
        B_OpslaanDeelnemer1Click();
    });
}

// With a count of 0 the date plays no part: the text says the list is not loaded, even if a date
// is given.
QString LedenlijstTekst(std::size_t aantalLeden, const std::string& datum) {
    if (aantalLeden == 0) {
        return QStringLiteral("Licentielijst *niet* geladen");
    }
    return QStringLiteral("Licentielijst ") + QString::fromStdString(Knip(datum, 10)) +
           QStringLiteral(" geladen");
}

void DeelnemersPagina::ToonLedenlijst() {
    const Programma& p = venster_.programma();
    L_LicentielijstGeladen->setText(LedenlijstTekst(p.Ledenlijst.size(), p.LedenlijstDatum));
}

// The category box is filled before SE_StartnummerChange runs, because showing a participant
// selects an index in it.
void DeelnemersPagina::Toon() {
    Programma& p = venster_.programma();
    const TWedstrijd& w = *p.Wedstrijd;
    {
        // Without the blocker, clearing and refilling would run CB_CategorieDeelnemerChange while
        // the list is half built.
        const QSignalBlocker stil(CB_CategorieDeelnemer);
        CB_CategorieDeelnemer->clear();
        for (const auto& c : w.Categorieen) {
            CB_CategorieDeelnemer->addItem(Q(c->Naam));
        }
        // Qt selects the first item added to an empty combo box; -1 goes back to no choice.
        CB_CategorieDeelnemer->setCurrentIndex(-1);
    }
    // One of these two is visible at a time: a club is typed, but in a competition it is chosen
    // from the teams of the category.
    E_Vereniging->setVisible(!w.IsCompetitie());
    CB_Vereniging->setVisible(w.IsCompetitie());
    // Set before SE_StartnummerChange, which would otherwise try to store edits left from an
    // earlier visit to the page.
    p.PaginaWijziging = 0;
    SE_StartnummerChange();
    SE_Startnummer->setFocus();
    // The date must have the form Datum4 and also pass ControleerDatum with 1. Failing either only
    // gives the message; the page opens all the same.
    if (DatumKlasse(w.Datum) != DatumVorm::Datum4 || ControleerDatum(w.Datum) != 1) {
        p.gebruiker().meld(Soort::Informatie, kWedstrijddatumFout);
    }
    B_Meerderecategorieen->setVisible(!w.IsStandaardCompetitie());
    B_invoeren_deelnemers_competitiedeelnemers->setVisible(w.IsCompetitie());
    L_VerenigingenGeladen->setText(
        p.Verenigingen.empty() ? QString() : QStringLiteral("Verenigingenlijst geladen"));
    ToonLedenlijst();
}

std::int32_t DeelnemersPagina::StartnummerVeld() const {
    const int waarde = SE_Startnummer->value();
    return waarde < 0 ? -1 : waarde;
}

// QSpinBox emits valueChanged only when the value differs. With 12 in the field, asking for 12
// again would leave the form as it is, so the handler is called directly; asking for 13 reaches it
// through the signal.
void DeelnemersPagina::ToonStartnummer(std::int32_t startnummer) {
    if (SE_Startnummer->value() == startnummer) {
        SE_StartnummerChange();
    } else {
        SE_Startnummer->setValue(startnummer); // runs SE_StartnummerChange
    }
}

void DeelnemersPagina::SE_StartnummerChange() {
    Programma& p = venster_.programma();
    const std::int32_t n = StartnummerVeld();
    if (n < 0) {
        p.HuidigStartnummer = -1;
        p.ZoekDeelnemerPositie(-1);
        ClearDeelnemerVelden(kDezePagina);
        return;
    }
    // The store has to run before HuidigStartnummer is replaced. Going from 12 to 13 with edits
    // pending, it is still 12 here, so the form's content is not tied to the number just typed.
    if (p.PaginaWijziging != 0 && !venster_.SlaGegevensOp()) {
        p.PaginaWijziging = 0; // a failed store drops the page's edits
    }
    // Looked up after the store, since storing can add a participant. HuidigeDeelnemer is negative
    // afterwards when nobody has this number, and the form is then emptied for a new entry.
    p.ZoekDeelnemerPositie(n);
    p.HuidigStartnummer = n;
    if (p.HuidigeDeelnemer >= 0) {
        ShowHuidigeDeelnemer(kDezePagina);
        // Filling the fields has run their change handlers; a participant who has just been shown
        // must not count as edited.
        p.PaginaWijziging = 0;
    } else {
        ClearDeelnemerVelden(kDezePagina);
    }
}

// The steps depend on each other: the category is selected first, VulCategorie then rebuilds the
// team box and the events list for it, and only then can the team be selected and the events be
// ticked. PaginaGevuld is 0 as long as the form is only partly filled.
void DeelnemersPagina::ShowHuidigeDeelnemer(const QString& pagina) {
    Programma& p = venster_.programma();
    if (pagina != kDezePagina) {
        p.gebruiker().meld(Soort::Fout, kVerkeerdePagina);
        return;
    }
    const TDeelnemer* d = p.Deelnemer();
    if (d == nullptr) {
        return;
    }
    p.PaginaGevuld = 0;
    CB_CategorieDeelnemer->setEnabled(true);
    CLB_OnderdelenDeelnemers->show();
    M_MeerdereCategorieen->hide();
    M_MeerdereCategorieen->clear();
    E_Voornaam->setText(Q(d->Voornaam));
    E_Tussenvoegsels->setText(Q(d->Tussenvoegsels));
    E_Achternaam->setText(Q(d->Achternaam));
    E_Licentienummer->setText(QString::number(d->Licentienummer));
    E_Geboortedatum->setText(Q(d->Geboortedatum));
    L_Leeftijd->setVisible(IsLeeftijd(d->Geboortedatum));
    (d->Geslacht == 1 ? RB_GeslachtDeelnemerMan : RB_GeslachtDeelnemerVrouw)->setChecked(true);
    // Category "x" marks an athlete entered in several categories. Disabling the category box is
    // more than display: Formulier() reads a disabled box back as "x", so enabling it here would
    // make a later store write a single category.
    const bool meerdere = d->Categorie == "x";
    KiesCategorieInCombo(p.HuidigeCategorie);
    if (meerdere) {
        CB_CategorieDeelnemer->setEnabled(false);
        CLB_OnderdelenDeelnemers->hide();
        M_MeerdereCategorieen->show();
        M_MeerdereCategorieen->setPlainText(QString::fromUtf8(kMeerdereCategorieenTekst));
    }
    VulCategorie();
    if (p.Wedstrijd->IsCompetitie()) {
        const QSignalBlocker stil(CB_Vereniging);
        // The box holds the teams in the order of the category's Ploegen, so HuidigePloeg serves
        // directly as its index.
        CB_Vereniging->setCurrentIndex(p.HuidigePloeg);
    } else {
        E_Vereniging->setText(Q(d->Vereniging));
    }
    if (d->AantalOnderdelen != 0 && !meerdere) {
        Vul_OnderdelenDeelnemer(CLB_OnderdelenDeelnemers);
        LB_Hulp_OnderdelenDeelnemers->clear();
        for (const auto& o : p.Categorie()->Onderdelen) {
            // An entry exists when ZoekPrestatie finds this start number in the event. With events
            // A, B and C and an entry in B alone, the helper list gets B and CheckOnderdelen ticks
            // the second row only.
            if (o->ZoekPrestatie(d->Startnummer) >= 0) {
                LB_Hulp_OnderdelenDeelnemers->addItem(Q(o->Naam));
            }
        }
        CheckOnderdelen();
    }
    p.PaginaGevuld = 1;
}

void DeelnemersPagina::ClearDeelnemerVelden(const QString& pagina) {
    Programma& p = venster_.programma();
    if (pagina != kDezePagina) {
        p.gebruiker().meld(Soort::Fout, kVerkeerdePagina);
        return;
    }
    p.PaginaGevuld = 0;
    for (QLineEdit* e : {E_Voornaam, E_Tussenvoegsels, E_Achternaam, E_Licentienummer,
                         E_Geboortedatum, E_Vereniging}) {
        e->clear();
    }
    L_Leeftijd->hide();
    RB_GeslachtDeelnemerMan->setChecked(true);
    CB_CategorieDeelnemer->setEnabled(true);
    KiesCategorieInCombo(-1);
    // For a new participant VulCategorie takes over the -1 just selected and empties the lists.
    // While HuidigeDeelnemer still points to someone it uses the program's category and fills the
    // events again, which is why they are cleared once more below.
    VulCategorie();
    CLB_OnderdelenDeelnemers->clear();
    LB_Hulp_OnderdelenDeelnemers->clear();
    CLB_OnderdelenDeelnemers->show();
    M_MeerdereCategorieen->hide();
    p.PaginaGevuld = 1;
}

// Selects without running CB_CategorieDeelnemerChange, so the caller has to call VulCategorie
// itself to bring teams and events in line. An index of -1 selects nothing.
void DeelnemersPagina::KiesCategorieInCombo(int index) {
    const QSignalBlocker stil(CB_CategorieDeelnemer);
    CB_CategorieDeelnemer->setCurrentIndex(index);
}

void DeelnemersPagina::VulCategorie() {
    Programma& p = venster_.programma();
    const bool nieuw = p.HuidigeDeelnemer == -1;
    // A new participant has the category chosen in the box; for an existing one the program's
    // HuidigeCategorie leads and the box is not read.
    if (nieuw) {
        p.HuidigeCategorie = CB_CategorieDeelnemer->currentIndex();
    }
    const TCategorie* c = p.Wedstrijd->Categorie(p.HuidigeCategorie);
    if (c != nullptr) {
        if (p.Wedstrijd->IsCompetitie()) {
            const QSignalBlocker stil(CB_Vereniging);
            CB_Vereniging->clear();
            for (const auto& t : c->Ploegen) {
                CB_Vereniging->addItem(Q(t->Naam));
            }
            // Adding the first team has selected it. A new participant goes back to -1, so that a
            // team is a deliberate choice.
            CB_Vereniging->setCurrentIndex(nieuw ? -1 : p.HuidigePloeg);
            if (!nieuw && c->AantalPloegen() == 0) {
                p.gebruiker().meld(Soort::Informatie, kEerstPloegen);
            }
        }
        Vul_OnderdelenDeelnemer(CLB_OnderdelenDeelnemers);
    } else {
        const QSignalBlocker stil(CLB_OnderdelenDeelnemers);
        CLB_OnderdelenDeelnemers->clear();
        // Teams belong to a category: without one there is none to choose.
        const QSignalBlocker stilPloeg(CB_Vereniging);
        CB_Vereniging->clear();
    }
    // The helper list names events of the previous category, while the rows just built are all
    // unticked; both must start empty together.
    LB_Hulp_OnderdelenDeelnemers->clear();
}

void DeelnemersPagina::Vul_OnderdelenDeelnemer(QListWidget* lijst) {
    const Programma& p = venster_.programma();
    const TCategorie* c = p.Categorie();
    // The old value is put back at the end instead of false, so a caller that had already silenced
    // the list keeps it silent.
    const bool stil = vinkenStil_;
    vinkenStil_ = true;
    lijst->clear();
    if (c != nullptr) {
        for (const auto& o : c->Onderdelen) {
            // Made with the list as parent, the item belongs to it at once, so the calls below
            // already emit itemChanged and rely on vinkenStil_.
            auto* item = new QListWidgetItem(Q(OnderdeelRegel(*o)), lijst);
            // The visible text can change with the number of entries, so the bare name is kept
            // beside it as the key for looking the event up.
            item->setData(Qt::UserRole, Q(o->Naam));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    if (lijst->count() > 0) {
        lijst->setCurrentRow(0);
    }
    vinkenStil_ = stil;
}

// The helper list decides and the check list follows: a row is ticked when its name is in the
// helper list and unticked otherwise. A name without a row is passed over.
void DeelnemersPagina::CheckOnderdelen() {
    const std::vector<std::string> gekozen = GekozenOnderdelen();
    for (int i = 0; i < CLB_OnderdelenDeelnemers->count(); ++i) {
        QListWidgetItem* item = CLB_OnderdelenDeelnemers->item(i);
        const std::string naam = item->data(Qt::UserRole).toString().toStdString();
        ZetVinkStil(item, std::find(gekozen.begin(), gekozen.end(), naam) != gekozen.end());
    }
}

} // namespace zul

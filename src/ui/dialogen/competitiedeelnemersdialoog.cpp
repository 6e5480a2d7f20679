/*
 * Lets the user pick a category and a team and change the three events of its members, one row of
 * controls per member. Toon() saves the program's current selection, runs the dialog and gives the
 * selection back through done() and FormClose(). The combo handlers write the choice into the
 * shared Programma, where Vul_Onderdelen() and OpslaanPloeg() read it, so unsaved rows must be
 * dealt with before that choice moves. A changed row is marked twice: in its own hidden label,
 * which tells OpslaanPloeg() what to store, and in gewijzigd_, which tells whether to ask.
 */
#include "ui/dialogen/competitiedeelnemersdialoog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "model/competitiebeheer.h"
#include "ui/gedeeld/controls.h"

namespace zul {
namespace {

// The rows stand 20 pixels apart, the first at 144 pixels from the top.
constexpr int kRijAfstand = 20;
constexpr int kEersteRij = 144;

// Object names count rows from 1, so "L_Naam_" with 3 gives L_Naam_3, while rijen_ and the change
// handlers count from 0.
QString RijNaam(const char* voorvoegsel, int rij) {
    return QString::fromLatin1(voorvoegsel) + QString::number(rij);
}

} // namespace

CompetitieDeelnemersDialoog::CompetitieDeelnemersDialoog(Programma& p, QWidget* ouder)
    : QDialog(ouder), p_(p) {
    setObjectName(QStringLiteral("TFormDeelnemersComp"));
    setWindowTitle(QStringLiteral("Competitie deelnemers"));
    setModal(true);
    MaakControls();
    connect(CB_CategorieenCompetitie, &QComboBox::currentIndexChanged, this,
            [this] { CB_CategorieenCompetitieChange(); });
    connect(CB_PloegCompetitie, &QComboBox::currentIndexChanged, this,
            [this] { CB_PloegCompetitieChange(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // reject() ends in done(), so this button, like Esc, gets the question about unsaved rows.
    connect(B_Sluiten, &QPushButton::clicked, this, &QDialog::reject);
}

void CompetitieDeelnemersDialoog::MaakControls() {
    L_Kop =
        Maak<QLabel>(this, "L_Kop", QStringLiteral("Wijzigingen doorvoeren per competitie ploeg."));
    QFont kop = L_Kop->font();
    kop.setBold(true);
    kop.setPointSize(kop.pointSize() + 2);
    L_Kop->setFont(kop);
    L_Uitleg = Maak<QLabel>(
        this, "L_Uitleg",
        QStringLiteral("In dit scherm kunt u snel onderdelen wijzigen van competitieploegen. \n"
                       "Let op: Gegevens worden pas opgeslagen zodra u op 'opslaan' klikt.  "));
    L_Categorie = Maak<QLabel>(this, "L_Categorie", QStringLiteral("Categorie"));
    CB_CategorieenCompetitie = Maak<QComboBox>(this, "CB_CategorieenCompetitie");
    CB_CategorieenCompetitie->setMinimumWidth(260);
    ZetHint(CB_CategorieenCompetitie, QStringLiteral("Kies de categorie van de ploeg."));
    L_Categorie->setBuddy(CB_CategorieenCompetitie);
    L_Ploeg = Maak<QLabel>(this, "L_Ploeg", QStringLiteral("Ploeg"));
    CB_PloegCompetitie = Maak<QComboBox>(this, "CB_PloegCompetitie");
    CB_PloegCompetitie->setMinimumWidth(260);
    ZetHint(CB_PloegCompetitie,
            QStringLiteral("Kies de ploeg waarvan u de onderdelen wilt wijzigen."));
    L_Ploeg->setBuddy(CB_PloegCompetitie);
    Button1 = Maak<QPushButton>(this, "Button1", QStringLiteral("Gegevens opslaan"));
    B_Sluiten = Maak<QPushButton>(this, "B_Sluiten", QStringLiteral("Sluiten"));

    SB_Leden = Maak<QScrollArea>(this, "SB_Leden");
    SB_Leden->setFrameShape(QFrame::NoFrame);
    // The row area has no layout and keeps the size Vul_Onderdelen() gives it; the scroll bars go
    // by that size.
    SB_Leden->setWidgetResizable(false);
    auto* rijen = new QWidget;
    rijen->setObjectName(QStringLiteral("P_Leden"));
    SB_Leden->setWidget(rijen);

    // The heading, the explanation and the choices fill the 144 pixels
    // above the first row.
    auto* boven = new QWidget(this);
    // The 8 taken off is the top margin of the dialog's layout: 8 + 136 puts the bottom of this
    // block at 144.
    boven->setFixedHeight(kEersteRij - 8);
    auto* keuzes = new QGridLayout;
    keuzes->addWidget(L_Categorie, 0, 0);
    keuzes->addWidget(CB_CategorieenCompetitie, 0, 1);
    keuzes->addWidget(L_Ploeg, 1, 0);
    keuzes->addWidget(CB_PloegCompetitie, 1, 1);
    keuzes->setColumnStretch(2, 1);
    auto* bovenLayout = new QVBoxLayout(boven);
    bovenLayout->setContentsMargins(0, 0, 0, 0);
    bovenLayout->setSpacing(2);
    bovenLayout->addWidget(L_Kop);
    bovenLayout->addWidget(L_Uitleg);
    bovenLayout->addLayout(keuzes);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(Button1);
    knoppen->addWidget(B_Sluiten);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(boven);
    layout->addWidget(SB_Leden, 1);
    layout->addLayout(knoppen);
    resize(820, 560);
}

void CompetitieDeelnemersDialoog::Toon() {
    FormShow();
    exec();
}

void CompetitieDeelnemersDialoog::FormShow() {
    // Saved first, since the combo handlers overwrite HuidigeCategorie and HuidigePloeg.
    bewaardeCategorie_ = p_.HuidigeCategorie;
    bewaardeDeelnemer_ = p_.HuidigeDeelnemer;
    bewaardePloeg_ = p_.HuidigePloeg;
    bewaardOnderdeel_ = p_.HuidigOnderdeel;
    verwijderitems();
    // An empty combo makes its first added item current and signals it. Unblocked, that would run
    // CB_CategorieenCompetitieChange() and move HuidigeCategorie to 0 before the user chose
    // anything. Index -1 is set while still blocked for the same reason.
    const bool blok = CB_CategorieenCompetitie->blockSignals(true);
    CB_CategorieenCompetitie->clear();
    for (const auto& c : p_.Wedstrijd->Categorieen) {
        CB_CategorieenCompetitie->addItem(Q(c->Naam));
    }
    CB_CategorieenCompetitie->setCurrentIndex(-1);
    CB_CategorieenCompetitie->blockSignals(blok);
    const bool blokPloeg = CB_PloegCompetitie->blockSignals(true);
    CB_PloegCompetitie->clear();
    CB_PloegCompetitie->blockSignals(blokPloeg);
    gewijzigd_ = false;
    CB_CategorieenCompetitie->setFocus();
}

// Called from done() once closing is certain. The combos are emptied with their signals blocked;
// otherwise a change to index -1 would run the category handler and overwrite the category just
// restored.
void CompetitieDeelnemersDialoog::FormClose() {
    p_.HuidigeCategorie = bewaardeCategorie_;
    p_.HuidigeDeelnemer = bewaardeDeelnemer_;
    p_.HuidigePloeg = bewaardePloeg_;
    p_.HuidigOnderdeel = bewaardOnderdeel_;
    verwijderitems();
    const bool blok = CB_CategorieenCompetitie->blockSignals(true);
    CB_CategorieenCompetitie->clear();
    CB_CategorieenCompetitie->blockSignals(blok);
    const bool blokPloeg = CB_PloegCompetitie->blockSignals(true);
    CB_PloegCompetitie->clear();
    CB_PloegCompetitie->blockSignals(blokPloeg);
    gewijzigd_ = false;
}

void CompetitieDeelnemersDialoog::done(int resultaat) {
    if (gewijzigd_) {
        switch (
            p_.gebruiker().vraag(Soort::Bevestiging, kPloegOpslaanVraag, Knoppen::JaNeeAnnuleer)) {
        case Antwoord::Ja: Button1Click(); break;
        case Antwoord::Nee: break;
        default: return; // stays open with the rows as they are
        }
    }
    // Reached after Yes, No or when nothing was changed. The old selection is back before exec()
    // returns in Toon().
    FormClose();
    QDialog::done(resultaat);
}

// Unlike done() this offers no cancel, because the combo already shows the new choice when its
// handler runs. After No the row labels still hold 1, so the caller must remove the rows next, as
// both combo handlers do.
void CompetitieDeelnemersDialoog::VraagOpslaan() {
    if (gewijzigd_ && p_.gebruiker().vraag(Soort::Bevestiging, kPloegOpslaanVraag,
                                           Knoppen::JaNee) == Antwoord::Ja) {
        Button1Click();
    }
    gewijzigd_ = false;
}

void CompetitieDeelnemersDialoog::CB_CategorieenCompetitieChange() {
    // Must come before HuidigeCategorie changes: OpslaanPloeg() stores under the current category
    // and team, and the rows still belong to the old ones.
    VraagOpslaan();
    verwijderitems();
    p_.HuidigeCategorie = CB_CategorieenCompetitie->currentIndex();
    const bool blok = CB_PloegCompetitie->blockSignals(true);
    CB_PloegCompetitie->clear();
    const TCategorie* c = p_.Categorie();
    if (c != nullptr) {
        for (const auto& t : c->Ploegen) {
            CB_PloegCompetitie->addItem(Q(t->Naam));
        }
    }
    // No team is preselected. HuidigePloeg keeps its old value until the user picks one, and with
    // the rows already removed there is nothing to store under it meanwhile.
    CB_PloegCompetitie->setCurrentIndex(-1);
    CB_PloegCompetitie->blockSignals(blok);
    if (c != nullptr && c->AantalPloegen() == 0) {
        p_.gebruiker().meld(Soort::Informatie, kEerstPloegenAanmaken);
    }
}

void CompetitieDeelnemersDialoog::CB_PloegCompetitieChange() {
    VraagOpslaan();
    // Index -1 means no team: HuidigePloeg stays as it was and Vul_Onderdelen() returns without
    // making rows.
    if (CB_PloegCompetitie->currentIndex() >= 0) {
        p_.HuidigePloeg = CB_PloegCompetitie->currentIndex();
    }
    verwijderitems();
    Vul_Onderdelen();
}

void CompetitieDeelnemersDialoog::Vul_Onderdelen() {
    const TCategorie* c = p_.Categorie();
    if (c == nullptr || CB_PloegCompetitie->currentIndex() < 0) {
        return;
    }
    QStringList onderdelen{QString()};
    for (const auto& o : c->Onderdelen) {
        onderdelen << Q(o->Naam);
    }
    QWidget* vlak = SB_Leden->widget();
    const auto leden = LedenRijen(*c, p_.HuidigePloeg);
    int k = 0;
    for (const auto& lid : leden) {
        ++k;
        const int y = (k - 1) * kRijAfstand;
        Rij rij;
        rij.Startnummer = lid.Startnummer;
        rij.Startnr = new QLabel(QString::number(lid.Startnummer), vlak);
        rij.Startnr->setObjectName(RijNaam("L_Startnr_", k));
        rij.Startnr->setGeometry(0, y, 50, kRijAfstand);
        rij.Naam = new QLabel(Q(lid.Naam), vlak);
        rij.Naam->setObjectName(RijNaam("L_Naam_", k));
        rij.Naam->setGeometry(55, y, 210, kRijAfstand);
        ZetHint(rij.Naam, Q(lid.Hint));
        for (int i = 0; i < 3; ++i) {
            auto* cb = new QComboBox(vlak);
            cb->setObjectName(RijNaam(i == 0   ? "CB_onderdeel1_"
                                      : i == 1 ? "CB_onderdeel2_"
                                               : "CB_onderdeel3_",
                                      k));
            cb->addItems(onderdelen);
            // Index 0 is the blank entry for no event. A name that is not among the category's
            // events gives -1 from indexOf(), which is raised to 0, so the box shows blank.
            cb->setCurrentIndex(std::max(0, static_cast<int>(onderdelen.indexOf(
                                                Q(lid.Onderdelen[static_cast<std::size_t>(i)])))));
            // The boxes start at 270, 445 and 620 and are 170 wide, which leaves 5 pixels between
            // them; they are one pixel lower than the row to keep rows apart.
            cb->setGeometry(270 + i * 175, y, 170, kRijAfstand - 1);
            ZetHint(cb, QStringLiteral("Het ") + QString::number(i + 1) +
                            QStringLiteral("e onderdeel van deze atleet; leeg voor geen."));
            rij.Onderdelen[static_cast<std::size_t>(i)] = cb;
        }
        rij.Gewijzigd = new QLabel(QStringLiteral("0"), vlak);
        rij.Gewijzigd->setObjectName(RijNaam("L_gewijzigd_", k));
        rij.Gewijzigd->hide();
        const int r = k - 1;
        // Connected after the boxes are filled and set, otherwise filling them would already mark
        // the row as changed. r is captured by value and stays right because rows are added in
        // order and removed all at once.
        connect(rij.Onderdelen[0], &QComboBox::currentIndexChanged, this,
                [this, r] { CB_onderdeel1_Change(r); });
        connect(rij.Onderdelen[1], &QComboBox::currentIndexChanged, this,
                [this, r] { CB_onderdeel2_Change(r); });
        connect(rij.Onderdelen[2], &QComboBox::currentIndexChanged, this,
                [this, r] { CB_onderdeel3_Change(r); });
        // Qt does not show children added to a parent that is already visible, so the controls are
        // shown by hand; the change mark stays hidden.
        for (QWidget* w : {static_cast<QWidget*>(rij.Startnr), static_cast<QWidget*>(rij.Naam)}) {
            w->show();
        }
        for (auto* cb : rij.Onderdelen) {
            cb->show();
        }
        rijen_.push_back(rij);
    }
    // The width has room for the three boxes (795) and the height for k rows: 6 members give 120.
    // Without members the height is 1.
    vlak->resize(270 + 3 * 175, std::max(1, k * kRijAfstand));
    if (!rijen_.empty()) {
        rijen_.front().Onderdelen[0]->setFocus();
    }
}

// Deletes the controls at once; the area they stand on remains. gewijzigd_ is not touched here, so
// callers settle it themselves.
void CompetitieDeelnemersDialoog::verwijderitems() {
    for (auto& rij : rijen_) {
        delete rij.Startnr;
        delete rij.Naam;
        for (auto* cb : rij.Onderdelen) {
            delete cb;
        }
        delete rij.Gewijzigd;
    }
    rijen_.clear();
}

void CompetitieDeelnemersDialoog::RijGewijzigd(int rij) {
    if (rij >= 0 && rij < AantalRijen()) {
        rijen_[static_cast<std::size_t>(rij)].Gewijzigd->setText(QStringLiteral("1"));
        gewijzigd_ = true;
    }
}

void CompetitieDeelnemersDialoog::CB_onderdeel1_Change(int rij) { RijGewijzigd(rij); }
void CompetitieDeelnemersDialoog::CB_onderdeel2_Change(int rij) { RijGewijzigd(rij); }
void CompetitieDeelnemersDialoog::CB_onderdeel3_Change(int rij) { RijGewijzigd(rij); }

void CompetitieDeelnemersDialoog::Button1Click() { OpslaanPloeg(); }

void CompetitieDeelnemersDialoog::OpslaanPloeg() {
    p_.Gewijzigd = 1;
    for (auto& rij : rijen_) {
        if (rij.Gewijzigd->text() != QStringLiteral("1")) {
            continue;
        }
        std::array<std::string, 3> keuzes;
        for (std::size_t i = 0; i < 3; ++i) {
            keuzes[i] = rij.Onderdelen[i]->currentText().toStdString();
        }
        // The member is passed by start number, not by row, and the events by name, with an empty
        // string for a blank box. Resetting the mark afterwards makes a second save skip the row.
        SlaLidOnderdelenOp(p_, p_.HuidigeCategorie, p_.HuidigePloeg, rij.Startnummer, keuzes);
        rij.Gewijzigd->setText(QStringLiteral("0"));
    }
    gewijzigd_ = false;
}

} // namespace zul

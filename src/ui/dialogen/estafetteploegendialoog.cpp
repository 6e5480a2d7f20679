/*
 * Puts a participant in a relay team and lets the user set the running order. Kies() fills the
 * state for one showing, runs the dialog and clears that state again. Choosing a team loads its
 * runners into lopers_, moving a runner reorders that working list, and only Button1Click() writes
 * teams and order to the event. In a competition the current team is chosen beforehand and the
 * team list is disabled; in an open meet the user chooses a team or names a new one.
 * ploegVanRegel_ translates list rows to team indexes, and getoondePloeg_ remembers whose runners
 * are on screen.
 */
#include "ui/dialogen/estafetteploegendialoog.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "basis/gebruiker.h"
#include "model/categorie.h"
#include "model/competitiebeheer.h"
#include "model/programma.h"
#include "ui/dialogen/nieuweestafetteploegdialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"

namespace zul {

EstafettePloegenDialoog::EstafettePloegenDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("TF_EstafettePloegen"));
    setWindowTitle(QStringLiteral("Estafette ploegen"));
    // No close box: the dialog is left through "OK" or "Annuleer".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    MaakControls();
    MaakLayout();
    // Made once and asked again for each new team; as a child of this dialog it is deleted with
    // it.
    TF_NieuweEstafettePloeg = new NieuweEstafettePloegDialoog(this);

    // A click makes a line current before it selects it, the arrow keys
    // select before they make current: the runners follow once both agree.
    connect(LB_Ploegen, &QListWidget::currentRowChanged, this, [this] { LB_PloegenClick(); });
    connect(LB_Ploegen, &QListWidget::itemSelectionChanged, this, [this] { LB_PloegenClick(); });
    // The lists handle arrow keys themselves, so these would not reach keyPressEvent() of the
    // dialog; the filter sees them first.
    LB_Ploegen->installEventFilter(this);
    LB_Deelnemers->installEventFilter(this);
    connect(B_PloegAanmaken, &QPushButton::clicked, this, [this] { B_PloegAanmakenClick(); });
    connect(SB_VerplaatsUp, &QToolButton::clicked, this, [this] { SB_VerplaatsUpClick(); });
    connect(SB_VerplaatsDown, &QToolButton::clicked, this, [this] { SB_VerplaatsDownClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(B_Annuleer, &QPushButton::clicked, this, &QDialog::reject);
}

void EstafettePloegenDialoog::MaakControls() {
    Label5 = Maak<QLabel>(this, "Label5", QStringLiteral("Onderdeel:"));
    QFont vet = Label5->font();
    vet.setBold(true);
    Label5->setFont(vet);
    Label2 = Maak<QLabel>(this, "Label2");
    Label1 = Maak<QLabel>(this, "Label1", QStringLiteral("Deelnemer toevoegen bij ploeg:"));
    LB_Ploegen = Maak<QListWidget>(this, "LB_Ploegen");
    Label1->setBuddy(LB_Ploegen);
    ZetHint(LB_Ploegen, QStringLiteral("Estafetteploeg|Kies de ploeg waarin de deelnemer loopt; "
                                       "rechts staan dan de lopers van die ploeg."));
    B_PloegAanmaken =
        Maak<QPushButton>(this, "B_PloegAanmaken", QStringLiteral("Nieuwe ploeg aanmaken"));
    // Push buttons in a QDialog are auto-default and would take Enter from OK while they have the
    // focus.
    B_PloegAanmaken->setAutoDefault(false);
    ZetHint(B_PloegAanmaken, QStringLiteral("Een nieuwe estafetteploeg voor dit onderdeel"));
    Label4 = Maak<QLabel>(this, "Label4", QStringLiteral("De volgorde van de lopers"));
    LB_Deelnemers = Maak<QListWidget>(this, "LB_Deelnemers");
    Label4->setBuddy(LB_Deelnemers);
    ZetHint(LB_Deelnemers,
            QStringLiteral("Lopers in volgorde|(nr): loper met een plaats in de ploeg, [nr]: "
                           "loper van de ploeg zonder geldige plaats, <nr>: nog in geen ploeg. "
                           "Met OK krijgen alle lopers hun plaats in deze volgorde."));
    SB_VerplaatsUp = Maak<QToolButton>(this, "SB_VerplaatsUp");
    SB_VerplaatsUp->setArrowType(Qt::UpArrow);
    ZetHint(SB_VerplaatsUp, QStringLiteral("Loper naar voren (Ctrl+Omhoog)"));
    SB_VerplaatsDown = Maak<QToolButton>(this, "SB_VerplaatsDown");
    SB_VerplaatsDown->setArrowType(Qt::DownArrow);
    ZetHint(SB_VerplaatsDown, QStringLiteral("Loper naar achteren (Ctrl+Omlaag)"));
    Label3 = Maak<QLabel>(this, "Label3", QStringLiteral("Max aantal deelnemers: 0"));
    Button1 = Maak<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button1->setDefault(true);
    ZetHint(Button1, QStringLiteral("Ploeg en volgorde opslaan"));
    B_Annuleer = Maak<QPushButton>(this, "B_Annuleer", QStringLiteral("Annuleer"));
    B_Annuleer->setAutoDefault(false);
    ZetHint(B_Annuleer, QStringLiteral("Sluiten zonder de ploegen te wijzigen (Esc)"));

    const QFontMetrics fm = LB_Deelnemers->fontMetrics();
    const int hoogte = fm.lineSpacing() * 8 + 8;
    LB_Ploegen->setMinimumSize(fm.averageCharWidth() * 28, hoogte);
    LB_Deelnemers->setMinimumSize(
        fm.horizontalAdvance(QStringLiteral("(9999) - ")) + fm.averageCharWidth() * 32, hoogte);
}

void EstafettePloegenDialoog::MaakLayout() {
    auto* pijlen = new QVBoxLayout;
    pijlen->addStretch();
    pijlen->addWidget(SB_VerplaatsUp);
    pijlen->addWidget(SB_VerplaatsDown);
    pijlen->addStretch();

    auto* raster = new QGridLayout;
    raster->addWidget(Label1, 0, 0);
    raster->addWidget(Label4, 0, 1);
    raster->addWidget(LB_Ploegen, 1, 0);
    raster->addWidget(LB_Deelnemers, 1, 1);
    raster->addLayout(pijlen, 1, 2);
    raster->addWidget(B_PloegAanmaken, 2, 0, Qt::AlignLeft);
    raster->addWidget(Label3, 2, 1);
    raster->setColumnStretch(1, 1);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(Button1);
    knoppen->addWidget(B_Annuleer);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label5);
    layout->addWidget(Label2);
    layout->addSpacing(6);
    layout->addLayout(raster);
    layout->addLayout(knoppen);
}

// Gives false outside Kies(), when p_ is null.
bool EstafettePloegenDialoog::IsCompetitie() const {
    return p_ != nullptr && p_->Wedstrijd && p_->Wedstrijd->IsCompetitie();
}

// Returns true only after OK. Without a current category or without the event it returns false and
// shows nothing. p_ and onderdeel_ point at the caller's data for the length of exec() and are not
// owned.
bool EstafettePloegenDialoog::Kies(Programma& p, int onderdeel, std::int32_t startnummer,
                                   const std::string& naam, const std::string& vereniging) {
    TCategorie* categorie = p.Categorie();
    onderdeel_ = categorie != nullptr ? categorie->Onderdeel(onderdeel) : nullptr;
    if (onderdeel_ == nullptr) {
        return false;
    }
    p_ = &p;
    startnummer_ = startnummer;
    naam_ = naam;
    vereniging_ = vereniging;
    nieuwePloegen_.clear();
    const auto gewijzigd = p.Gewijzigd;
    Label5->setText(Q(onderdeel_->Naam.str()));
    FormShow();
    const bool opgeslagen = exec() == QDialog::Accepted;
    if (!opgeslagen) {
        // A team named meanwhile marked the meet changed; it is dropped.
        p.Gewijzigd = gewijzigd;
    }
    // The dialog object lives on after the showing. With the pointers null, a late list signal
    // ends at the test in LB_PloegenClick() instead of reading an event that may be gone by then.
    p_ = nullptr;
    onderdeel_ = nullptr;
    nieuwePloegen_.clear();
    namen_.clear();
    lopers_.clear();
    return opgeslagen;
}

void EstafettePloegenDialoog::FormShow() {
    Label2->setText(Q(naam_ + " (" + vereniging_ + ")"));
    Label3->setText(QStringLiteral("Max aantal deelnemers: %1")
                        .arg(MaxLopersPerPloeg(*onderdeel_, IsCompetitie())));
    lopers_.clear();
    LB_Deelnemers->clear();
    // VulPloegen() refills the list without signals, so the runners of an earlier showing and the
    // remembered team have to be cleared by hand.
    getoondePloeg_ = -1;
    VulPloegen();
    const bool competitie = IsCompetitie();
    LB_Ploegen->setEnabled(!competitie);
    B_PloegAanmaken->setVisible(!competitie);
    if (competitie) {
        // The list is disabled here, so the current team has to be selected for the user. With
        // ploegVanRegel_ {2, 5} and HuidigePloeg 5, row 1 is selected. If the team is not listed,
        // no row is chosen and the runners stay empty.
        const auto it = std::find(ploegVanRegel_.begin(), ploegVanRegel_.end(), p_->HuidigePloeg);
        if (it != ploegVanRegel_.end()) {
            // This silences the list widget only; the row is still selected. LB_PloegenClick() is
            // then called once below, which also covers the case that no row was found.
            const QSignalBlocker stil(LB_Ploegen);
            LB_Ploegen->setCurrentRow(static_cast<int>(it - ploegVanRegel_.begin()));
        }
        LB_PloegenClick();
        LB_Deelnemers->setFocus();
    } else {
        LB_Ploegen->setFocus();
    }
}

// Returns true when the key was used, so the caller passes it no further. The modifiers must be
// exactly Ctrl: Ctrl+Shift+Up is left to Qt.
bool EstafettePloegenDialoog::VerplaatsMetToets(const QKeyEvent& toets) {
    // Ctrl+arrow moves the runner wherever the focus is; the lists would
    // otherwise only move their cursor.
    if (toets.modifiers() != Qt::ControlModifier ||
        (toets.key() != Qt::Key_Up && toets.key() != Qt::Key_Down)) {
        return false;
    }
    Verplaats(toets.key() == Qt::Key_Up ? -1 : +1);
    return true;
}

void EstafettePloegenDialoog::keyPressEvent(QKeyEvent* event) {
    if (!VerplaatsMetToets(*event)) {
        // Other keys must go on to QDialog, which handles Esc and Enter.
        QDialog::keyPressEvent(event);
    }
}

bool EstafettePloegenDialoog::eventFilter(QObject* object, QEvent* event) {
    // Tested before the first-choice rule below; otherwise Ctrl+Down with no team selected would
    // choose a team instead of counting as a move.
    if ((object == LB_Ploegen || object == LB_Deelnemers) && event->type() == QEvent::KeyPress &&
        VerplaatsMetToets(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    // With nothing chosen yet, the first arrow key or Space chooses the line
    // under the cursor instead of passing it by.
    if (object == LB_Ploegen && event->type() == QEvent::KeyPress &&
        LB_Ploegen->selectedItems().isEmpty() && LB_Ploegen->currentItem() != nullptr) {
        const int toets = static_cast<QKeyEvent*>(event)->key();
        if (toets == Qt::Key_Down || toets == Qt::Key_Up || toets == Qt::Key_Space) {
            // The line is already current, so the selection signal this sends lets GekozenPloeg()
            // find the team and load its runners.
            LB_Ploegen->currentItem()->setSelected(true);
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

// Fills the list and ploegVanRegel_ together, so that row n always has its team index at n. A
// competition lists only the teams GetoondePloegen() gives, so row and index can differ. In an
// open meet they are equal: two stored teams and one new give 0, 1 and 2. Signals are blocked
// throughout, so the caller must see to the runners.
void EstafettePloegenDialoog::VulPloegen() {
    const QSignalBlocker stil(LB_Ploegen);
    LB_Ploegen->clear();
    ploegVanRegel_.clear();
    if (IsCompetitie()) {
        const TCategorie& c = *p_->Categorie();
        const bool eersteDivisie = p_->Wedstrijd->CompetitieKeuze == 2;
        for (int i : GetoondePloegen(c, p_->HuidigeCategorie, p_->HuidigePloeg)) {
            LB_Ploegen->addItem(Q(PloegItem(*c.Ploeg(i), eersteDivisie)));
            ploegVanRegel_.push_back(i);
        }
    } else {
        for (const auto& naam : onderdeel_->EstafettePloegen) {
            LB_Ploegen->addItem(Q(naam.str()));
        }
        for (const std::string& naam : nieuwePloegen_) {
            LB_Ploegen->addItem(Q(naam));
        }
        for (int i = 0; i < LB_Ploegen->count(); ++i) {
            ploegVanRegel_.push_back(i);
        }
    }
    LB_Ploegen->setCurrentRow(-1);
    // Wide enough for the longest team (a first-division item carries its
    // draw order), within reason.
    const QFontMetrics fm = LB_Ploegen->fontMetrics();
    int breedte = fm.averageCharWidth() * 28;
    for (int i = 0; i < LB_Ploegen->count(); ++i) {
        breedte = std::max(breedte, fm.horizontalAdvance(LB_Ploegen->item(i)->text()));
    }
    // The text part is at least 28 and at most 60 average characters wide. At 7 pixels a
    // character, a longest name of 300 pixels gives 300, while one of 500 is cut to 420. Frame,
    // two characters of room and the scroll bar are added.
    LB_Ploegen->setMinimumWidth(std::min(breedte, fm.averageCharWidth() * 60) +
                                2 * LB_Ploegen->frameWidth() + fm.averageCharWidth() * 2 +
                                LB_Ploegen->verticalScrollBar()->sizeHint().width());
}

int EstafettePloegenDialoog::GekozenPloeg() const {
    const int regel = LB_Ploegen->currentRow();
    // The list gets a current line on the focus alone; only a selected
    // line is the user's choice.
    if (regel < 0 || regel >= static_cast<int>(ploegVanRegel_.size()) ||
        !LB_Ploegen->item(regel)->isSelected()) {
        return -1;
    }
    // A team index, not a row; -1 above means no choice.
    return ploegVanRegel_[static_cast<std::size_t>(regel)];
}

void EstafettePloegenDialoog::LB_PloegenClick() {
    if (onderdeel_ == nullptr) {
        return;
    }
    const int ploeg = GekozenPloeg();
    // Both signals of one click come here; the second must not undo an
    // order the user has begun to change.
    if (ploeg == getoondePloeg_) {
        return;
    }
    // Changing teams passes through -1. On a click from team 0 to team 2 the first signal finds
    // the new line current but not yet selected, which gives -1 and empties the runners; the
    // second gives 2 and loads them.
    getoondePloeg_ = ploeg;
    // In an open meet the participant the dialog is for joins the team;
    // a competition has his club team as relay team already.
    const std::optional<std::int32_t> nieuweLoper =
        IsCompetitie() ? std::nullopt : std::optional<std::int32_t>(startnummer_);
    lopers_ = ploeg < 0 ? std::vector<Loper>{} : LopersVanPloeg(*onderdeel_, ploeg, nieuweLoper);
    // Looked up for the runners just loaded, so it must follow the line above. Moving runners
    // keeps the same people, so Verplaats() needs no new lookup.
    namen_ = GegevensVanLopers(*p_->Wedstrijd, p_->HuidigeCategorie, lopers_);
    // The participant the dialog is for is where the user starts moving.
    int eigen = -1;
    for (std::size_t i = 0; i < lopers_.size(); ++i) {
        if (lopers_[i].Startnummer == startnummer_) {
            eigen = static_cast<int>(i);
        }
    }
    // Stays -1 when the participant is not among the runners; then no line is made current.
    ToonLopers(eigen);
}

// Rebuilds the list from lopers_, so that a row number is also an index in lopers_; Verplaats()
// depends on that. A runner without an entry in namen_ is shown with empty details.
void EstafettePloegenDialoog::ToonLopers(int geselecteerd) {
    LB_Deelnemers->clear();
    for (const Loper& l : lopers_) {
        const auto it = namen_.find(l.Startnummer);
        const Lopergegevens gegevens = it != namen_.end() ? it->second : Lopergegevens{};
        // Giving the list as parent adds the item and makes the list its owner.
        auto* item = new QListWidgetItem(Q(LoperRegel(l, gegevens.Naam)), LB_Deelnemers);
        // The line has no room for the club; a runner of another club in
        // the team shows on pointing at it.
        item->setToolTip(Q(gegevens.Vereniging));
    }
    if (geselecteerd >= 0) {
        LB_Deelnemers->setCurrentRow(geselecteerd);
    }
}

void EstafettePloegenDialoog::Verplaats(int richting) {
    // currentRow() is -1 when no runner is current, and is passed on as such. The result is the
    // row to make current after the list is rebuilt, so repeated presses keep moving the same
    // runner.
    ToonLopers(VerplaatsLoper(lopers_, LB_Deelnemers->currentRow(), richting));
}

void EstafettePloegenDialoog::SB_VerplaatsUpClick() { Verplaats(-1); }

void EstafettePloegenDialoog::SB_VerplaatsDownClick() { Verplaats(+1); }

void EstafettePloegenDialoog::B_PloegAanmakenClick() {
    if (p_ == nullptr || IsCompetitie()) {
        return;
    }
    // "Opslaan" marks the meet changed; Annuleer changes nothing.
    const std::optional<std::string> naam = TF_NieuweEstafettePloeg->VraagNaam(*p_, vereniging_);
    if (!naam) {
        return;
    }
    // The name is kept apart from the event until OK; Kies() drops it after Annuleer.
    nieuwePloegen_.push_back(*naam);
    VulPloegen();
    // The refilled list has no choice, and this brings the remembered team in line with it.
    // Signals are on again, so making the last row current, which is the new team, loads its
    // runners.
    getoondePloeg_ = -1;
    LB_Ploegen->setCurrentRow(LB_Ploegen->count() - 1);
    LB_Ploegen->setFocus();
}

// All checks come before the first change to the event, so a refused OK leaves it as it was and
// the dialog open.
void EstafettePloegenDialoog::Button1Click() {
    if (p_ == nullptr) {
        reject();
        return;
    }
    const int ploeg = GekozenPloeg();
    if (ploeg < 0) {
        p_->gebruiker().meld(Soort::Informatie, kSelecteerEstafettePloeg);
        return;
    }
    // Every listed line is placed, so the lines are what the limit counts.
    const bool competitie = IsCompetitie();
    const int maximum = MaxLopersPerPloeg(*onderdeel_, competitie);
    // Exactly the maximum is accepted: with a limit of 4, four lines pass and five give the
    // message.
    if (static_cast<int>(lopers_.size()) > maximum) {
        p_->gebruiker().meld(
            Soort::Waarschuwing,
            TeVeelLopersMelding(maximum, static_cast<int>(lopers_.size()), competitie));
        return;
    }
    if (!competitie) {
        // The teams made in this showing keep the numbers the list gave them.
        for (const std::string& naam : nieuwePloegen_) {
            // Must come before ZetOpstelling(), since the chosen index may be that of a new team.
            // With two stored teams and one new, index 2 exists only after this. New teams that
            // were not chosen are stored as well.
            onderdeel_->EstafettePloegen.emplace_back(naam);
        }
        nieuwePloegen_.clear();
    }
    std::vector<std::int32_t> nummers;
    nummers.reserve(lopers_.size());
    for (const Loper& l : lopers_) {
        // The position in nummers carries the running order, so it follows the list from top to
        // bottom.
        nummers.push_back(l.Startnummer);
    }
    ZetOpstelling(*onderdeel_, ploeg, nummers);
    // Stays set, because accept() makes Kies() skip putting the old mark back.
    p_->Gewijzigd = 1;
    accept();
}

} // namespace zul

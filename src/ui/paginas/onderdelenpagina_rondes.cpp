// The events page: finals and the round structure, the round tabs, and
// merging with same-named events of other categories.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "events/rondes.h"
#include "model/chronoloog.h"
#include "notation/prestatie.h"
#include "ui/gedeeld/verlaatfilter.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/onderdelenpagina.h"

namespace zul {
namespace {

constexpr const char* kFinaleVraag =
    "Zet finales bij technische onderdelen alleen op JA als u hiervoor aparte jurylijsten voor "
    "wilt uitdraaien. Is de finale direct aansluitend aan de series, laat finale dan op NEE "
    "staan. Wilt u finale voor dit onderdeel op JA zetten?";
constexpr const char* kTypeSeriesVraag = "Alle atleten en hun prestaties die bij de volgende "
                                         "ronde zijn ingevoerd zullen worden vervangen door de "
                                         "nieuw gekwalificeerden";
constexpr const char* kRondesMetDeelnemers =
    "LET OP: Bij de volgende rondes van dit onderdeel zijn al atleten ingevoerd. Als u finale op "
    "NEE zet, gaan deze atleten en hun prestaties verloren. Wilt u finale op NEE zetten?";

// True as soon as one round holds an entry. The entries of the event itself do not count, since
// switching the finals off leaves those alone.
bool RondesHebbenDeelnemers(const TOnderdeel& o) {
    for (const auto& ronde : o.Onderdelen) {
        if (!ronde->Prestaties.empty()) {
            return true;
        }
    }
    return false;
}

} // namespace

// Finals and rounds.

void OnderdelenPagina::RB_FinaleOnderdeel_JaClick() {
    Programma& p = venster_.programma();
    TOnderdeel* o = TeWijzigen();
    // Finals can be switched on just for a whole event that is not a combined one and has none
    // yet. With Finale already set, a repeated call stops here and asks nothing.
    if (o == nullptr || p.HuidigSubOnderdeel != -1 || o->IsMeerkamp == 1 || o->Finale != 0) {
        return;
    }
    if (p.gebruiker().vraag(Soort::Bevestiging, kFinaleVraag, Knoppen::JaNee) != Antwoord::Ja) {
        // Finale is still 0 at this point, so if this sets off RB_FinaleOnderdeel_NeeClick, that
        // handler returns at its first test.
        RB_FinaleOnderdeel_Nee->setChecked(true);
        return;
    }
    // The order matters: the event changes first, the schedule is rebuilt from the changed event,
    // and the page is drawn last.
    ZetFinaleAan(*o);
    BouwChronoloog(p);
    ToonOpnieuw();
}

void OnderdelenPagina::RB_FinaleOnderdeel_NeeClick() {
    Programma& p = venster_.programma();
    TOnderdeel* o = TeWijzigen();
    if (o == nullptr || p.HuidigSubOnderdeel != -1 || o->Finale != 1) {
        return;
    }
    // Taking the finals away takes the athletes of the rounds with them;
    // one click must not lose results that were typed.
    if (RondesHebbenDeelnemers(*o) && p.gebruiker().vraag(Soort::Waarschuwing, kRondesMetDeelnemers,
                                                          Knoppen::JaNee) != Antwoord::Ja) {
        // Nothing in the event has changed, so drawing the page again starts from Finale still
        // being 1.
        ToonOpnieuw();
        return;
    }
    // TypeSeries goes back to 0 together with Finale, and CB_TypeseriesChange does nothing while
    // it is 0. Clearing the list drops the rounds, so a round pointer obtained earlier must not be
    // used after this.
    o->Finale = 0;
    o->TypeSeries = 0;
    o->Onderdelen.clear();
    BouwChronoloog(p);
    ToonOpnieuw();
}

void OnderdelenPagina::CB_TypeseriesChange() {
    Programma& p = venster_.programma();
    TOnderdeel* o = TeWijzigen();
    if (o == nullptr || p.HuidigSubOnderdeel != -1 || o->TypeSeries == 0 ||
        CB_Typeseries->currentIndex() < 0) {
        return;
    }
    if (p.gebruiker().vraag(Soort::Waarschuwing, kTypeSeriesVraag, Knoppen::JaNee) !=
        Antwoord::Ja) {
        RB_FinaleOnderdeel_Nee->setChecked(true);
        return;
    }
    // The stored type counts from 1 because 0 means that there are no rounds: the third choice has
    // index 2 and is stored as 3. It must be set before MaakRondes, which is given nothing but the
    // event. ToonAlgemeen takes the 1 off again.
    o->TypeSeries = static_cast<std::uint8_t>(CB_Typeseries->currentIndex() + 1);
    MaakRondes(*o);
    BouwChronoloog(p);
    ToonOpnieuw();
}

// The round tabs.

void OnderdelenPagina::VerbindRondeTab(RondeTab& tab) {
    // The handlers keep this pointer, so the tab must stay at the same address for as long as its
    // widgets can send signals.
    RondeTab* t = &tab;
    BijVerlaten(tab.E_Tijdstip, [this, t] { E_Ronde_TijdstipExit(*t); });
    BijVerlaten(tab.SE_DagOnderdeel, [this, t] { SE_DagOnderdeel_RondeExit(*t); });
    auto bijAan = [this](QRadioButton* rb, auto handler) {
        // A change within a pair toggles both buttons, one off and one on. Going from Nee to Ja
        // sends false from Nee and true from Ja, and just the second one runs its handler.
        connect(rb, &QRadioButton::toggled, this, [handler](bool aan) {
            if (aan) {
                handler();
            }
        });
    };
    bijAan(tab.RB_Wind_Ja, [this, t] { RB_Ronde_WindClick(*t, true); });
    bijAan(tab.RB_Wind_Nee, [this, t] { RB_Ronde_WindClick(*t, false); });
    bijAan(tab.RB_Baan1_Ja, [this, t] { RB_Ronde_Baan1Click(*t, true); });
    bijAan(tab.RB_Baan1_Nee, [this, t] { RB_Ronde_Baan1Click(*t, false); });
    bijAan(tab.RB_Baan2_Ja, [this, t] { RB_Ronde_Baan2Click(*t, true); });
    bijAan(tab.RB_Baan2_Nee, [this, t] { RB_Ronde_Baan2Click(*t, false); });
    bijAan(tab.RB_Tijd_ET, [this, t] { RB_Ronde_TijdClick(*t, true); });
    bijAan(tab.RB_Tijd_Hand, [this, t] { RB_Ronde_TijdClick(*t, false); });
    connect(tab.CB_BaanKeuze, &QComboBox::currentIndexChanged, this,
            [this, t] { CB_BaanKeuze_RondeChange(*t); });
    // A tab without a field for the number of finals has a null pointer here. CB_Overgangsregels
    // is used under the same test, so a tab must have both or neither.
    if (tab.SE_AantalFinales != nullptr) {
        BijVerlaten(tab.SE_AantalFinales, [this, t] { SE_AantalFinales_RondeExit(*t); });
        connect(tab.CB_Overgangsregels, &QComboBox::currentIndexChanged, this,
                [this, t] { CB_Overgangsregels_RondeChange(*t); });
    }
}

void OnderdelenPagina::E_Ronde_TijdstipExit(RondeTab& tab) {
    TOnderdeel* ronde = RondeVan(tab);
    if (ronde == nullptr) {
        return;
    }
    // Leaving the field empty does not erase the stored time.
    if (tab.E_Tijdstip->text().isEmpty()) {
        ToonBewaardTijdstip(tab.E_Tijdstip, *ronde);
        return;
    }
    // A time that is turned down leaves the round and the schedule as they were.
    if (!TijdstipGoed(tab.E_Tijdstip)) {
        return;
    }
    // A round may have no start time yet, and front() needs an element to write to.
    if (ronde->Tijdstippen.empty()) {
        ronde->Tijdstippen.emplace_back("");
    }
    ronde->Tijdstippen.front() = tab.E_Tijdstip->text().toStdString();
    BouwChronoloog(venster_.programma());
}

void OnderdelenPagina::RB_Ronde_WindClick(RondeTab& tab, bool ja) {
    // TeWijzigen serves as a gate here: its event is not used, but when it is null the round may
    // not be written. The other button and list handlers of the round tabs do the same.
    if (TeWijzigen() == nullptr) {
        return;
    }
    if (TOnderdeel* ronde = RondeVan(tab)) {
        ronde->Windmeting = ja ? 1 : 0;
    }
}

void OnderdelenPagina::RB_Ronde_Baan1Click(RondeTab& tab, bool ja) {
    if (TeWijzigen() == nullptr) {
        return;
    }
    // Checking the button for lane 2 also runs RB_Ronde_Baan2Click when its state changes, and
    // that stores Baan2Gebruiken.
    if (TOnderdeel* ronde = RondeVan(tab)) {
        ronde->Baan1Gebruiken = ja ? 1 : 0;
        // On a round, lane 1 takes lane 2 along both ways.
        (ja ? tab.RB_Baan2_Ja : tab.RB_Baan2_Nee)->setChecked(true);
    }
}

void OnderdelenPagina::RB_Ronde_Baan2Click(RondeTab& tab, bool ja) {
    if (TeWijzigen() == nullptr) {
        return;
    }
    // Lane 2 does not take lane 1 along, so a round can use lane 1 without lane 2.
    if (TOnderdeel* ronde = RondeVan(tab)) {
        ronde->Baan2Gebruiken = ja ? 1 : 0;
    }
}

void OnderdelenPagina::RB_Ronde_TijdClick(RondeTab& tab, bool elektronisch) {
    if (TeWijzigen() == nullptr) {
        return;
    }
    if (TOnderdeel* ronde = RondeVan(tab)) {
        // 1 is hand timing and 2 is electronic. ToonRonde tests for 1, so a round holding another
        // value shows as electronic.
        ronde->Tijdwaarneming = elektronisch ? 2 : 1;
    }
}

void OnderdelenPagina::CB_BaanKeuze_RondeChange(RondeTab& tab) {
    if (TeWijzigen() == nullptr) {
        return;
    }
    if (TOnderdeel* ronde = RondeVan(tab)) {
        // The choice is stored by its text, not by its place in the list. ToonRonde finds it back
        // by text as well, so the order of the list is free.
        ronde->BaanKeuze = BaanKeuzeVanTekst(tab.CB_BaanKeuze->currentText());
    }
}

void OnderdelenPagina::SE_DagOnderdeel_RondeExit(RondeTab& tab) {
    if (TOnderdeel* ronde = RondeVan(tab)) {
        ronde->Dag = static_cast<std::uint8_t>(tab.SE_DagOnderdeel->value());
        // The schedule is ordered by day before time.
        BouwChronoloog(venster_.programma());
    }
}

void OnderdelenPagina::SE_AantalFinales_RondeExit(RondeTab& tab) {
    if (TOnderdeel* ronde = RondeVan(tab)) {
        ronde->AantalFinales = static_cast<std::uint8_t>(tab.SE_AantalFinales->value());
    }
}

void OnderdelenPagina::CB_Overgangsregels_RondeChange(RondeTab& tab) {
    // No selection gives index -1, which would become 255 in the single byte it is stored in.
    if (TeWijzigen() == nullptr || tab.CB_Overgangsregels->currentIndex() < 0) {
        return;
    }
    if (TOnderdeel* ronde = RondeVan(tab)) {
        // The index is stored as it is, counting from 0, unlike TypeSeries.
        ronde->OvergangsRegels = static_cast<std::uint8_t>(tab.CB_Overgangsregels->currentIndex());
    }
}

// Merging.

void OnderdelenPagina::CLB_SamenvoegenClickCheck(QListWidgetItem* item) {
    Programma& p = venster_.programma();
    TOnderdeel* o = GetoondOnderdeel();
    // The row number is also the index in samenvoegKeuzes_. This holds because ToonSamenvoegen
    // fills the list and the vector in the same order; sorting just one of them would merge the
    // wrong event.
    const int rij = CLB_Samenvoegen->row(item);
    if (o == nullptr || rij < 0 || rij >= static_cast<int>(samenvoegKeuzes_.size())) {
        return;
    }
    // A merge is stored in the meet file like any other property: without
    // the mark, closing would not ask to save it.
    p.Gewijzigd = 1;
    ZetSamenvoegen(*p.Wedstrijd, *o, p.HuidigeCategorie, p.HuidigOnderdeel, p.HuidigSubOnderdeel,
                   samenvoegKeuzes_[static_cast<std::size_t>(rij)],
                   item->checkState() == Qt::Checked);
}

} // namespace zul

// The events page: filling the property tabs from the shown event.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "model/programma.h"
#include "ui/gedeeld/controls.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/onderdelenpagina.h"

namespace zul {
namespace {

// The first start time as the time edit shows it: empty for "-1".
QString TijdstipTekst(TOnderdeel& o) {
    // Showing an event without start times gives it one, "0.00", so the event itself changes here
    // and front() below has something to read.
    if (o.Tijdstippen.empty()) {
        o.Tijdstippen.emplace_back("0.00");
    }
    const std::string eerste = o.Tijdstippen.front();
    return eerste == "-1" ? QString() : Q(eerste);
}

void ZetSpin(QSpinBox* se, int waarde) { se->setValue(waarde); }

void ZetKeuze(QComboBox* cb, int index) {
    // A value outside the list shows as no selection. With three choices, index 3 and index -1
    // both give an empty box.
    cb->setCurrentIndex(index >= 0 && index < cb->count() ? index : -1);
}

void ZetBaanKeuze(QComboBox* cb, int baanKeuze) {
    // A text that is not in the list gives -1, which leaves the box without a selection.
    cb->setCurrentIndex(cb->findText(BaanKeuzeTekst(baanKeuze)));
}

} // namespace

// Checks one button and leaves it to the pair to switch the other off, so both must belong to the
// same exclusive group.
void OnderdelenPagina::ZetRadio(QRadioButton* ja, QRadioButton* nee, bool isJa) {
    (isJa ? ja : nee)->setChecked(true);
}

void OnderdelenPagina::ToonAlgemeen(TOnderdeel& o) {
    const Programma& p = venster_.programma();
    const TWedstrijd& w = *p.Wedstrijd;
    L_GekozenOnderdeel->setText(Q(o.Naam));
    E_Tijdstip->setText(TijdstipTekst(o));
    E_NederlandsRecord->setText(Q(o.NederlandsRecord));
    const bool meerdaags = w.IsMeerdaags();
    L_DagOnderdeel->setVisible(meerdaags);
    SE_DagOnderdeel->setVisible(meerdaags);
    // The day is filled in just for a meet of several days; otherwise the hidden field keeps its
    // old value.
    if (meerdaags) {
        ZetSpin(SE_DagOnderdeel, o.Dag);
    }
    // A combined event and its parts have no later rounds: the question
    // would change nothing.
    const bool meerkamp = o.IsMeerkamp == 1 || p.HuidigSubOnderdeel >= 0;
    // A standard competition does not get the question either.
    const bool finaleVraag = !w.IsStandaardCompetitie() && !meerkamp;
    L_FinaleOnderdeel->setVisible(finaleVraag);
    P_FinaleJa_Nee->setVisible(finaleVraag);
    // The buttons are set even when they are hidden, so that they match the event shown.
    ZetRadio(RB_FinaleOnderdeel_Ja, RB_FinaleOnderdeel_Nee, o.Finale == 1);
    CB_Typeseries->setVisible(o.Finale == 1 && !meerkamp);
    if (o.Finale == 1) {
        // TypeSeries counts from 1 and the list from 0: type 3 selects index 2. Type 0 gives -1,
        // which ZetKeuze shows as no selection.
        ZetKeuze(CB_Typeseries, o.TypeSeries - 1);
    }
    const bool groepen = !o.IsEstafette();
    P_GroepAB->setVisible(groepen);
    L_GroepAB->setVisible(groepen);
    if (groepen) {
        ZetSpin(SP_GroepAB, o.AantalGroepen);
    }
    // This looks at the number of groups in the event and not at the field, which is hidden for a
    // relay.
    B_ExtraTijdstippen->setVisible(o.AantalGroepen >= 2);
}

void OnderdelenPagina::ToonHoogte(TOnderdeel& o) {
    // 0 means that nothing was set. The default of 3 is written to the event too, so that the
    // event and the field agree.
    if (o.AantalPogingenPerHoogte == 0) {
        o.AantalPogingenPerHoogte = 3;
    }
    E_Aanvangshoogte->setText(Q(o.Aanvangshoogte));
    E_Vervolghoogte->setText(Q(o.Vervolghoogten));
    ZetSpin(SE_AantalPogingenPerhoogte, o.AantalPogingenPerHoogte);
    SE_AantalPogingenPerhoogte->setEnabled(
        !venster_.programma().Wedstrijd->IsStandaardCompetitie());
}

void OnderdelenPagina::ToonTechnisch(TOnderdeel& o) {
    const bool standaard = venster_.programma().Wedstrijd->IsStandaardCompetitie();
    // The default of 8 finalists is stored even when the event has no finals, so the number is
    // ready once the finals are switched on.
    if (o.AantalAtletenInFinale == 0) {
        o.AantalAtletenInFinale = 8;
    }
    // Everything that depends on the kind of event is hidden first, and the tests below bring back
    // what applies. Without this, fields of the event shown before would stay in view.
    for (QWidget* w :
         {static_cast<QWidget*>(L_Windmeting), static_cast<QWidget*>(P_Windmeting),
          static_cast<QWidget*>(L_GewichtMateriaal), static_cast<QWidget*>(E_GewichtMateriaal),
          static_cast<QWidget*>(L_AantalPogingenFinale),
          static_cast<QWidget*>(SE_AantalPogingenFinale),
          static_cast<QWidget*>(L_AantalAtletenInFinale),
          static_cast<QWidget*>(SE_AantalAtletenInFinale)}) {
        w->hide();
    }
    E_Locatie->setText(Q(o.Locatie));
    E_KwalificatieEis->setText(Q(o.KwalificatieEis));
    ZetSpin(SE_AantalPogingen, o.AantalPogingen);
    for (QWidget* w :
         {static_cast<QWidget*>(E_KwalificatieEis), static_cast<QWidget*>(E_GewichtMateriaal),
          static_cast<QWidget*>(SE_AantalPogingen), static_cast<QWidget*>(SE_AantalPogingenFinale),
          static_cast<QWidget*>(SE_AantalAtletenInFinale)}) {
        // In a standard competition these values can be read but not changed.
        w->setEnabled(!standaard);
    }
    // The exception goes by the exact name: an event of type HoogPolshoog under any name but
    // "Hoogspringen" gets the wind question.
    const bool wind = o.TypeOnderdeel == Type::Springen ||
                      (o.TypeOnderdeel == Type::HoogPolshoog && o.Naam != "Hoogspringen");
    L_Windmeting->setVisible(wind);
    P_Windmeting->setVisible(wind);
    if (o.TypeOnderdeel == Type::Werpen) {
        L_GewichtMateriaal->show();
        E_GewichtMateriaal->show();
        E_GewichtMateriaal->setText(Q(o.GewichtMateriaal));
    }
    // The attempts and athletes in the final have a meaning just when there is one.
    if (o.Finale == 1) {
        L_AantalPogingenFinale->show();
        SE_AantalPogingenFinale->show();
        L_AantalAtletenInFinale->show();
        SE_AantalAtletenInFinale->show();
        ZetSpin(SE_AantalPogingenFinale, o.AantalPogingenFinale);
        ZetSpin(SE_AantalAtletenInFinale, o.AantalAtletenInFinale);
    }
    // Results of type 1 are the standard ones; every other value shows as complete.
    ZetRadio(RB_Standaard, RB_Volledig, o.UitslagenType == 1);
    ZetRadio(RB_WindJa, RB_WindNee, o.Windmeting == 1);
}

void OnderdelenPagina::ToonLoop(TOnderdeel& o) {
    const bool standaard = venster_.programma().Wedstrijd->IsStandaardCompetitie();
    E_MaxAantalDeelnemersSerie->setText(QString::number(o.MaxAantalDPS));
    // As on the technical tab, the optional fields start hidden so that nothing of the previous
    // event remains.
    for (QWidget* w :
         {static_cast<QWidget*>(L_WindmetingLopen), static_cast<QWidget*>(P_Windmeting_Lopen),
          static_cast<QWidget*>(L_HordenHoogte), static_cast<QWidget*>(E_HordenHoogte)}) {
        w->hide();
    }
    E_HordenHoogte->setEnabled(!standaard);
    CB_OvergangsregelsLoop->setEnabled(!standaard);
    CB_OvergangsregelsLoop->setVisible(o.Finale == 1);
    L_OvergangsregelsLoop->setVisible(o.Finale == 1);
    ZetKeuze(CB_OvergangsregelsLoop, o.OvergangsRegels);
    // This compares the order of the values in Type: HordenLang and all that come after it have a
    // choice of lanes. Moving or inserting a value there changes which events show the field.
    const bool baanKeuze = o.TypeOnderdeel >= Type::HordenLang;
    L_BaanKeuze_Lopen->setVisible(baanKeuze);
    CB_BaanKeuze_Loop->setVisible(baanKeuze);
    if (baanKeuze) {
        ZetBaanKeuze(CB_BaanKeuze_Loop, o.BaanKeuze);
    }
    // The type is not enough for the wind: the 150m and 200m are recognised by name, so another
    // spelling of these distances does not get the question through its name.
    const bool wind = o.TypeOnderdeel == Type::Sprint || o.TypeOnderdeel == Type::HordenSprint ||
                      o.Naam == "150m" || o.Naam == "200m";
    const bool horden =
        o.TypeOnderdeel == Type::HordenSprint || o.TypeOnderdeel == Type::HordenLang;
    L_WindmetingLopen->setVisible(wind);
    P_Windmeting_Lopen->setVisible(wind);
    L_HordenHoogte->setVisible(horden);
    E_HordenHoogte->setVisible(horden);
    if (horden) {
        E_HordenHoogte->setText(Q(o.HordenHoogte));
    }
    ZetRadio(RB_WindLopenJa, RB_WindLopenNee, o.Windmeting == 1);
    ZetRadio(RB_Baan1Ja, RB_Baan1Nee, o.Baan1Gebruiken == 1);
    ZetRadio(RB_Baan2Ja, RB_Baan2Nee, o.Baan2Gebruiken == 1);
    // Hand timing takes the place of the yes button here, as value 1 stands for it; any other
    // value selects electronic timing.
    ZetRadio(RB_Hand, RB_ET, o.Tijdwaarneming == 1);
    // The transition rules of the semi-final depend on the type of rounds of the whole event, so
    // they are shown or hidden here and not in ToonRonde. That tab must therefore have both
    // widgets, as there is no test for null.
    HalveFinale.L_Overgangsregels->setVisible(o.TypeSeries != 0);
    HalveFinale.CB_Overgangsregels->setVisible(o.TypeSeries != 0);
}

void OnderdelenPagina::ToonCompetitie(TOnderdeel& o) {
    const Programma& p = venster_.programma();
    // The counts of a combined event hold for all its parts.
    const bool deel = p.HuidigSubOnderdeel >= 0 && p.Onderdeel() != nullptr;
    const TOnderdeel& bron = deel ? *p.Onderdeel() : o;
    ZetSpin(SE_tellend_aantal_deelnemers, bron.TellendAantalDeelnemers);
    ZetSpin(SE_Max_Aantal_Deelnemers, bron.MaxAantalDeelnemers);
    L_meerkampwaardecompetitie->setVisible(deel);
}

void OnderdelenPagina::ToonEstafette(TOnderdeel& o) {
    // A relay made as an event of one's own has no team size yet; the
    // field cannot show 0, so the event gets what it shows: four runners.
    if (o.EstafetteAantalPerPloeg == 0) {
        o.EstafetteAantalPerPloeg = 4;
    }
    ZetSpin(SE_EstafetteAantalPerPloeg, o.EstafetteAantalPerPloeg);
    SE_EstafetteAantalPerPloeg->setEnabled(
        !venster_.programma().Wedstrijd->IsStandaardCompetitie());
}

void OnderdelenPagina::ToonRonde(RondeTab& tab, TOnderdeel& o) {
    TOnderdeel* ronde = RondeIn(o, tab.Soort);
    const bool meerdaags = venster_.programma().Wedstrijd->IsMeerdaags();
    // The day fields are shown or hidden before the test for a missing round, so they are right in
    // both cases.
    tab.L_DagOnderdeel->setVisible(meerdaags);
    tab.SE_DagOnderdeel->setVisible(meerdaags);
    // Without a round of this kind just the time is cleared; the other fields keep what they
    // showed.
    if (ronde == nullptr) {
        tab.E_Tijdstip->clear();
        return;
    }
    tab.E_Tijdstip->setText(TijdstipTekst(*ronde));
    ZetRadio(tab.RB_Wind_Ja, tab.RB_Wind_Nee, ronde->Windmeting == 1);
    ZetRadio(tab.RB_Baan1_Ja, tab.RB_Baan1_Nee, ronde->Baan1Gebruiken == 1);
    ZetRadio(tab.RB_Baan2_Ja, tab.RB_Baan2_Nee, ronde->Baan2Gebruiken == 1);
    ZetRadio(tab.RB_Tijd_Hand, tab.RB_Tijd_ET, ronde->Tijdwaarneming == 1);
    if (meerdaags) {
        ZetSpin(tab.SE_DagOnderdeel, ronde->Dag);
    }
    ZetBaanKeuze(tab.CB_BaanKeuze, ronde->BaanKeuze);
    // Just a tab with a field for the number of finals has the transition rules as well, the same
    // condition as in VerbindRondeTab.
    if (tab.SE_AantalFinales != nullptr) {
        ZetSpin(tab.SE_AantalFinales, ronde->AantalFinales);
        ZetKeuze(tab.CB_Overgangsregels, ronde->OvergangsRegels);
    }
}

void OnderdelenPagina::ToonKwartFinale(TOnderdeel& o) { ToonRonde(KwartFinale, o); }
void OnderdelenPagina::ToonHalveFinale(TOnderdeel& o) { ToonRonde(HalveFinale, o); }
void OnderdelenPagina::ToonBLoop(TOnderdeel& o) { ToonRonde(BLoop, o); }
void OnderdelenPagina::ToonFinale(TOnderdeel& o) { ToonRonde(Finale, o); }

void OnderdelenPagina::ToonSamenvoegen(TOnderdeel& o) {
    const Programma& p = venster_.programma();
    const TWedstrijd& w = *p.Wedstrijd;
    samenvoegKeuzes_ = SamenvoegKeuzes(w, p.HuidigeCategorie, o.Naam.view());
    // Setting a check mark would otherwise reach CLB_SamenvoegenClickCheck, which marks the meet
    // as changed and merges events. The earlier state is kept and put back afterwards, so a block
    // set by a caller stays in force.
    const bool blok = CLB_Samenvoegen->blockSignals(true);
    CLB_Samenvoegen->clear();
    for (const SamenvoegKeuze& k : samenvoegKeuzes_) {
        // Giving the list to the constructor appends the item and makes the list its owner, so row
        // i belongs to choice i.
        auto* item = new QListWidgetItem(Q(k.Tekst), CLB_Samenvoegen);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(IsSamengevoegd(w, o, k) ? Qt::Checked : Qt::Unchecked);
    }
    CLB_Samenvoegen->blockSignals(blok);
}

} // namespace zul

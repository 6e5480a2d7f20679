#pragma once
// The events page: per category the events it holds, and every property of
// each event, of each part of a combined event and of each later round.

#include <cstdint>
#include <string>
#include <vector>

#include "model/onderdeelbeheer.h"
#include "ui/paginas/pagina.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace zul {

class TOnderdeel;
class TPuntentelling;
class NieuwOnderdeelDialoog;
class ExtraTijdstippenDialoog;

// The controls of one round tab ("1/4 finale", "1/2 finale", "b-loop",
// "finale"); their object names carry the tab's part, as in
// E_Finale_Tijdstip and SE_DagOnderdeel_finale.
struct RondeTab {
    std::uint8_t Soort = 0; // round kind (Ronde::...)
    QWidget* TS = nullptr;
    QLabel* L_Tijdstip = nullptr;
    QLineEdit* E_Tijdstip = nullptr;
    QLabel* L_Wind = nullptr;
    QRadioButton* RB_Wind_Ja = nullptr;
    QRadioButton* RB_Wind_Nee = nullptr;
    QLabel* L_Baan1 = nullptr;
    QRadioButton* RB_Baan1_Ja = nullptr;
    QRadioButton* RB_Baan1_Nee = nullptr;
    QLabel* L_Baan2 = nullptr;
    QRadioButton* RB_Baan2_Ja = nullptr;
    QRadioButton* RB_Baan2_Nee = nullptr;
    QLabel* L_Tijd = nullptr;
    QRadioButton* RB_Tijd_ET = nullptr;
    QRadioButton* RB_Tijd_Hand = nullptr;
    QLabel* L_BaanKeuze = nullptr;
    QComboBox* CB_BaanKeuze = nullptr;
    QLabel* L_DagOnderdeel = nullptr;
    QSpinBox* SE_DagOnderdeel = nullptr;
    // Only on the 1/4 and 1/2 finale tabs.
    QLabel* L_AantalFinales = nullptr;
    QSpinBox* SE_AantalFinales = nullptr;
    QLabel* L_Overgangsregels = nullptr;
    QComboBox* CB_Overgangsregels = nullptr;
};

// The page TS_Onderdelen.
class OnderdelenPagina : public Pagina {
    Q_OBJECT
  public:
    explicit OnderdelenPagina(HoofdVenster& venster);
    ~OnderdelenPagina() override;

    // The choice of category and event.
    QLabel* L_Categorieen;
    QComboBox* C_Categorieen;
    QLabel* L_SelecteerOnderdelen;
    QListWidget* CLB_SelecteerOnderdelen_Naam;
    QPushButton* L_Onderdelen_Nieuw;
    QFrame* P_Lijst_MeerkampOnderdelen;
    QLabel* L_LijstMeerkampOnderdelen;
    QListWidget* LB_LijstMeerkampOnderdelen;
    QPushButton* L_Sluiten_Lijst_MeerkampOnderdelen;
    QTabWidget* PC_SelecteerOnderdelen;

    // "Algemeen".
    QWidget* TS_Algemeen;
    QLabel* L_GekozenOnderdeel;
    QLabel* L_Tijdstip;
    QLineEdit* E_Tijdstip;
    QLabel* L_NederlandsRecord;
    QLineEdit* E_NederlandsRecord;
    QLabel* L_DagOnderdeel;
    QSpinBox* SE_DagOnderdeel;
    QLabel* L_FinaleOnderdeel;
    QFrame* P_FinaleJa_Nee;
    QRadioButton* RB_FinaleOnderdeel_Ja;
    QRadioButton* RB_FinaleOnderdeel_Nee;
    QComboBox* CB_Typeseries;
    QLabel* L_GroepAB;
    QFrame* P_GroepAB;
    QSpinBox* SP_GroepAB;
    QPushButton* B_ExtraTijdstippen;

    // "Hoogte".
    QWidget* TS_Hoogte;
    QLabel* L_Aanvangshoogte;
    QLineEdit* E_Aanvangshoogte;
    QLabel* L_Vervolghoogte;
    QLineEdit* E_Vervolghoogte;
    QLabel* L_AantalPogingenPerhoogte;
    QSpinBox* SE_AantalPogingenPerhoogte;

    // "Technisch".
    QWidget* TS_Technisch;
    QLabel* L_Locatie;
    QLineEdit* E_Locatie;
    QLabel* L_KwalificatieEis;
    QLineEdit* E_KwalificatieEis;
    QLabel* L_AantalPogingen;
    QSpinBox* SE_AantalPogingen;
    QLabel* L_AantalPogingenFinale;
    QSpinBox* SE_AantalPogingenFinale;
    QLabel* L_AantalAtletenInFinale;
    QSpinBox* SE_AantalAtletenInFinale;
    QLabel* L_Windmeting;
    QFrame* P_Windmeting;
    QRadioButton* RB_WindJa;
    QRadioButton* RB_WindNee;
    QLabel* L_GewichtMateriaal;
    QLineEdit* E_GewichtMateriaal;
    QLabel* L_UitslagenType;
    QFrame* P_UitslagenType;
    QRadioButton* RB_Standaard;
    QRadioButton* RB_Volledig;

    // "Loop".
    QWidget* TS_Loop;
    QLabel* L_MaxAantalDeelnemersSerie;
    QLineEdit* E_MaxAantalDeelnemersSerie;
    QLabel* L_WindmetingLopen;
    QFrame* P_Windmeting_Lopen;
    QRadioButton* RB_WindLopenJa;
    QRadioButton* RB_WindLopenNee;
    QLabel* L_HordenHoogte;
    QLineEdit* E_HordenHoogte;
    QLabel* L_OvergangsregelsLoop;
    QComboBox* CB_OvergangsregelsLoop;
    QLabel* L_BaanKeuze_Lopen;
    QComboBox* CB_BaanKeuze_Loop;
    QLabel* L_Baan1;
    QFrame* P_Baan1;
    QRadioButton* RB_Baan1Ja;
    QRadioButton* RB_Baan1Nee;
    QLabel* L_Baan2;
    QFrame* P_Baan2;
    QRadioButton* RB_Baan2Ja;
    QRadioButton* RB_Baan2Nee;
    QLabel* L_TijdwaarnemingLopen;
    QFrame* P_Tijdwaarneming;
    QRadioButton* RB_Hand;
    QRadioButton* RB_ET;

    // "Puntentelling".
    QWidget* TS_Puntentelling;
    QLineEdit* E_Formule;
    QLabel* L_FormuleControle;
    QLineEdit* E_VoorbeeldPrestatie;
    QLineEdit* E_PuntenMin;
    QLineEdit* E_PuntenMax;
    QLineEdit* E_AtleetVan;
    QLineEdit* E_PuntenVan;
    QLineEdit* E_AtleetTot;
    QLineEdit* E_PuntenTot;
    QLineEdit* E_Atleet1;
    QLineEdit* E_Punten1;
    QLineEdit* E_Atleet2;
    QLineEdit* E_Punten2;
    QLineEdit* E_Atleet3;
    QLineEdit* E_Punten3;
    QPushButton* B_Controleer;

    // "Competitie" and "Estafette".
    QWidget* TS_Competitie;
    QSpinBox* SE_tellend_aantal_deelnemers;
    QSpinBox* SE_Max_Aantal_Deelnemers;
    QLabel* L_meerkampwaardecompetitie;
    QWidget* TS_Estafette;
    QSpinBox* SE_EstafetteAantalPerPloeg;

    // The round tabs, and "samenvoegen" and the hidden "Test info".
    RondeTab KwartFinale;
    RondeTab HalveFinale;
    RondeTab BLoop;
    RondeTab Finale;
    QWidget* TS_KwartFinale;
    QWidget* TS_HalveFinale;
    QWidget* TS_BLoop;
    QWidget* TS_Finale;
    QWidget* TS_Samenvoegen;
    QLabel* L_Samenvoegen;
    QLabel* Memo1;
    QLabel* Memo2;
    QListWidget* CLB_Samenvoegen;
    QWidget* TS_Debug;

    NieuwOnderdeelDialoog* Form3;
    ExtraTijdstippenDialoog* F_ExtraTijdstippen;

    // Entering the page (A_InvoerenWedstrijdOnderdelenExecute, after it
    // became current).
    void Toon();
    // Clears the event controls of a new meet.
    void Wis();

    void VulOnderdelen();
    void C_CategorieenChange();
    void Vul_Onderdelen(const TCategorie& categorie, QListWidget* lijst);
    void Check_IngevoerdeOnderdelen(const TCategorie& categorie, QListWidget* lijst);
    void DisableOnderdelenLijst();
    void ClearOnderdelen();
    void ClearOnderdeelgegevens();
    void HideAllTabbladen();

    void CLB_SelecteerOnderdelen_NaamClickCheck(QListWidgetItem* item);
    void CLB_SelecteerOnderdelen_NaamClick(QListWidgetItem* item);
    bool KanOnderdeelVerwijderen(int categorie, const std::string& naam);

    void ToonOnderdeelEigenschappen(TOnderdeel& onderdeel);
    void ToonAlgemeen(TOnderdeel& o);
    void ToonHoogte(TOnderdeel& o);
    void ToonTechnisch(TOnderdeel& o);
    void ToonLoop(TOnderdeel& o);
    void ToonPuntentelling(TOnderdeel& o);
    void ToonCompetitie(TOnderdeel& o);
    void ToonEstafette(TOnderdeel& o);
    void ToonKwartFinale(TOnderdeel& o);
    void ToonHalveFinale(TOnderdeel& o);
    void ToonBLoop(TOnderdeel& o);
    void ToonFinale(TOnderdeel& o);
    void ToonSamenvoegen(TOnderdeel& o);

    void ShowMeerKampOnderdelen(TOnderdeel& meerkamp);
    void LB_LijstMeerkampOnderdelenClick(int positie);
    void L_Sluiten_Lijst_MeerkampOnderdelenClick();

    // "Algemeen".
    void E_TijdstipExit();
    void E_NederlandsRecordExit();
    void SE_DagOnderdeelExit();
    void SP_GroepABChange();
    void RB_FinaleOnderdeel_JaClick();
    void RB_FinaleOnderdeel_NeeClick();
    void CB_TypeseriesChange();
    void B_ExtraTijdstippenClick();
    void L_Onderdelen_NieuwClick();
    // "Hoogte" and "Technisch".
    void E_AanvangshoogteExit();
    void E_VervolghoogteExit();
    void SE_AantalPogingenPerhoogteExit();
    void E_LocatieExit();
    void E_KwalificatieEisExit();
    void E_GewichtMateriaalExit();
    void SE_AantalPogingenExit();
    void SE_AantalPogingenFinaleExit();
    void SE_AantalAtletenInFinaleExit();
    void RB_VolledigClick();
    void RB_StandaardClick();
    void RB_WindJaClick();
    void RB_WindNeeClick();
    // "Loop".
    void E_HordenHoogteExit();
    void E_MaxAantalDeelnemersSerieExit();
    void CB_OvergangsregelsLoopChange();
    void CB_BaanKeuze_LoopChange();
    void RB_WindLopenJaClick();
    void RB_WindLopenNeeClick();
    void RB_Baan1JaClick();
    void RB_Baan1NeeClick();
    void RB_Baan2JaClick();
    void RB_Baan2NeeClick();
    void RB_ETClick();
    void RB_HandClick();
    // "Puntentelling", "Competitie", "Estafette".
    void E_FormuleExit();
    void E_PuntenMinChange();
    void E_PuntenMaxChange();
    // The exit of every other points field: the field of the scheme it edits.
    void E_PuntenVeldExit(QLineEdit* veld);
    void ToonFormuleControle();
    void SE_tellend_aantal_deelnemersExit();
    void SE_Max_Aantal_DeelnemersExit();
    void SE_EstafetteAantalPerPloegChange();
    // Round tabs: each handler acts on the round the tab shows.
    void E_Ronde_TijdstipExit(RondeTab& tab);
    void RB_Ronde_WindClick(RondeTab& tab, bool ja);
    void RB_Ronde_Baan1Click(RondeTab& tab, bool ja);
    void RB_Ronde_Baan2Click(RondeTab& tab, bool ja);
    void RB_Ronde_TijdClick(RondeTab& tab, bool elektronisch);
    void CB_BaanKeuze_RondeChange(RondeTab& tab);
    void SE_DagOnderdeel_RondeExit(RondeTab& tab);
    void SE_AantalFinales_RondeExit(RondeTab& tab);
    void CB_Overgangsregels_RondeChange(RondeTab& tab);
    // "samenvoegen".
    void CLB_SamenvoegenClickCheck(QListWidgetItem* item);

    // Warns when the box holds text that is not a whole number.
    bool CheckInteger(QLineEdit* veld);

    // The event the tabs show: the current event, or the part of a combined
    // event; nullptr when none is shown.
    TOnderdeel* GetoondOnderdeel() const;
    // The round a round tab shows for the current event; nullptr when the
    // event has no such round.
    TOnderdeel* RondeVan(const RondeTab& tab) const;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    void MaakControls();
    void MaakKeuzeKolom();
    void MaakAlgemeen();
    void MaakHoogte();
    void MaakTechnisch();
    void MaakLoop();
    void MaakPuntentelling();
    void MaakCompetitieEnEstafette();
    void MaakRondeTab(RondeTab& tab, std::uint8_t soort, const char* deel, const char* dagDeel,
                      const QString& titel);
    void MaakSamenvoegen();
    void MaakDialogen();
    void MaakLayout();
    void Verbind();
    void VerbindTabs();
    void VerbindRondeTab(RondeTab& tab);
    void ToonRonde(RondeTab& tab, TOnderdeel& o);
    void ToonTab(QWidget* tab, bool zichtbaar);
    // Shows the properties of the shown event again, "Algemeen" active.
    void ToonOpnieuw();
    // The shown event when the page is filled and one is shown, for the
    // click and change handlers.
    TOnderdeel* TeWijzigen();
    TPuntentelling* Telling() const;
    // A time edit on leaving: true when it may be stored.
    bool TijdstipGoed(QLineEdit* veld);
    void ToonBewaardTijdstip(QLineEdit* veld, const TOnderdeel& o);
    void NaOnderdelenWijziging();
    void ZetVinkje(QListWidgetItem* item, bool aan);
    // Makes the line of that text current without showing its event.
    void ZetHuidigeRegel(QListWidget* lijst, const QString& tekst);
    void ZetRadio(QRadioButton* ja, QRadioButton* nee, bool isJa);

    std::vector<SamenvoegKeuze> samenvoegKeuzes_;
};

// The round of that kind (Ronde::...) of an event with rounds, by the
// position its TypeSeries gives it; nullptr when it has none.
TOnderdeel* RondeIn(const TOnderdeel& onderdeel, std::uint8_t soort);

// The text for a lane-start rule in the lane-start combos; empty for
// values without one.
QString BaanKeuzeTekst(int baanKeuze);
// The lane-start rule of a combo text: 0 for any text without its own rule.
std::uint8_t BaanKeuzeVanTekst(const QString& tekst);

} // namespace zul

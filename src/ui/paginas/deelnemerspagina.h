#pragma once
// The participants page: start number, member number and the member-list
// lookup, name, sex, birth date or age with the category it gives, club or
// competition team, category and the events the athlete is entered in.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "model/deelnemerinvoer.h"
#include "ui/paginas/pagina.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zul {

class TOnderdeel;
class DeelnemerZoekenDialoog;
class MeerdereCategorieenDialoog;
class StartnummerWijzigenDialoog;
class EstafettePloegenDialoog;
class GroepABDialoog;

// The page TS_InvoerenDeelnemers.
class DeelnemersPagina : public Pagina {
    Q_OBJECT
  public:
    explicit DeelnemersPagina(HoofdVenster& venster);
    ~DeelnemersPagina() override;

    QLabel* L_Startnummer;
    QSpinBox* SE_Startnummer;
    QLabel* L_Licentienummer;
    QLineEdit* E_Licentienummer;
    QLabel* L_LicentielijstGeladen;
    QLabel* L_Naam;
    QLineEdit* E_Voornaam;
    QLineEdit* E_Tussenvoegsels;
    QLineEdit* E_Achternaam;
    QLabel* L_Geslacht;
    QRadioButton* RB_GeslachtDeelnemerMan;
    QRadioButton* RB_GeslachtDeelnemerVrouw;
    QLabel* L_Geboortedatum;
    QLineEdit* E_Geboortedatum;
    QLabel* L_Leeftijd;
    QLabel* L_Vereniging;
    QLineEdit* E_Vereniging;
    QComboBox* CB_Vereniging;
    QLabel* L_VerenigingenGeladen;
    QLabel* L_Categorie;
    QComboBox* CB_CategorieDeelnemer;
    QLabel* L_Onderdelen;
    QListWidget* CLB_OnderdelenDeelnemers;
    QListWidget* LB_Hulp_OnderdelenDeelnemers;
    QPlainTextEdit* M_MeerdereCategorieen;
    QPushButton* B_OpslaanDeelnemer;
    QPushButton* B_Deelnemerverwijderen;
    QPushButton* B_ZoekenDeelnemers;
    QPushButton* B_Meerderecategorieen;
    QPushButton* B_WijzigStartnummer;
    QPushButton* L_BestePrestaties;
    QPushButton* B_invoeren_deelnemers_competitiedeelnemers;

    // The dialogs, made once.
    DeelnemerZoekenDialoog* TF_DeelnemerZoeken;
    MeerdereCategorieenDialoog* TF_MeerdereCategorieen;
    StartnummerWijzigenDialoog* TF_StartnummerWijzigen;
    EstafettePloegenDialoog* TF_EstafettePloegen;
    GroepABDialoog* TF_groepAB;

    // Where the relay-team and group dialogs come in (the page sets them to
    // TF_EstafettePloegen and TF_groepAB). Empty, an athlete is entered
    // without a relay team and in group 1.
    std::function<void(int onderdeel, std::int32_t startnummer, const std::string& naam,
                       const std::string& vereniging)>
        KiesEstafettePloeg;
    std::function<int(const TOnderdeel& onderdeel, const std::string& naam)> KiesGroep;

    // Opening the page (A_InvoerenDeelnemersExecute).
    void Toon();
    // Whether the member list is loaded, with its date.
    void ToonLedenlijst();

    void SE_StartnummerChange();
    void ShowHuidigeDeelnemer(const QString& pagina);
    void ClearDeelnemerVelden(const QString& pagina);
    void Vul_OnderdelenDeelnemer(QListWidget* lijst);
    void CheckOnderdelen();
    void CheckAndSetCategorie();
    bool OpslaanDeelnemers();

    void E_LicentienummerExit();
    void E_GeboortedatumChange();
    void E_GeboortedatumExit();
    void RB_GeslachtDeelnemerManClick();
    void RB_GeslachtDeelnemerVrouwClick();
    void E_VerenigingChange();
    void CB_CategorieDeelnemerChange();
    void CB_VerenigingChange();
    void CLB_OnderdelenDeelnemersClickCheck(QListWidgetItem* item);
    void B_OpslaanDeelnemer1Click();
    void B_DeelnemerverwijderenClick();
    void B_ZoekenDeelnemersClick();
    void B_MeerderecategorieenClick();
    void B_WijzigStartnummerClick();
    void L_BestePrestaties1Click();
    void B_invoeren_deelnemers_competitiedeelnemersClick();

    // The start number the field shows: -1 when it is empty or negative.
    std::int32_t StartnummerVeld() const;
    // Shows that start number (as typing it would).
    void ToonStartnummer(std::int32_t startnummer);

  private:
    void MaakControls();
    void MaakLayout();
    void Verbind();
    void WijzigingInFormulier();
    void GeslachtClick(std::uint8_t geslacht);
    // The category change while the form is being filled or holds a new
    // participant.
    void VulCategorie();
    void KiesCategorieInCombo(int index);
    void ToonVereniging(const QString& tekst);
    QString VerenigingTekst() const;
    InschrijfHaken Haken() const;
    DeelnemerInvoer Formulier() const;
    std::vector<std::string> GekozenOnderdelen() const;
    void VoegHulpToe(const std::string& naam);
    void VerwijderHulp(const std::string& naam);
    void ZetVinkStil(QListWidgetItem* item, bool aan);
    void ToonAantal(QListWidgetItem* item);
    void Herstel();
    bool GeboortedatumVerlaten();
    void NeemLidOver(const THDeelnemers& lid);
    void KopieerVanVorige(std::int32_t vorige);

    // Programmatic changes of the check list are no clicks.
    bool vinkenStil_ = false;
};

// The text of L_LicentielijstGeladen.
QString LedenlijstTekst(std::size_t aantalLeden, const std::string& datum);

} // namespace zul

#pragma once
// The program-wide state: the open meet, the current selection, the flags,
// the working and reference lists, the settings and the user port. There
// are no globals; every operation takes this context by reference.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basis/gebruiker.h"
#include "model/etiket.h"
#include "model/hulplijsten.h"
#include "model/instellingen.h"
#include "model/wedstrijd.h"

namespace zul {

class Programma {
  public:
    explicit Programma(Gebruiker& gebruiker);

    Gebruiker& gebruiker() const { return *gebruiker_; }
    void ZetGebruiker(Gebruiker& gebruiker) { gebruiker_ = &gebruiker; }

    std::unique_ptr<TWedstrijd> Wedstrijd;

    std::int32_t HuidigeCategorie = -1;
    std::int32_t HuidigOnderdeel = -1;
    std::int32_t HuidigSubOnderdeel = -1;
    std::int32_t HuidigePloeg = 0;
    std::int32_t HuidigeDeelnemer = -1;
    std::int32_t HuidigStartnummer = -1;

    std::uint8_t BestandGeladen = 1;
    std::string BestandsNaam;
    double BestandVersie = 0.0;
    std::uint8_t Gewijzigd = 0;
    std::uint8_t PaginaWijziging = 0;
    std::uint8_t PaginaGevuld = 1;

    std::vector<std::string> SpecialePrestaties;

    UitslagenLijst Uitslagen;
    std::vector<THChronoloog> Chronoloog;

    std::vector<std::unique_ptr<TCategorie>> CategorieCatalogus;
    std::vector<std::unique_ptr<TCategorie>> OnderdelenCatalogus;
    std::vector<THVerenigingen> Verenigingen;
    std::vector<THDeelnemers> Ledenlijst;
    std::string LedenlijstDatum;

    TInstellingen Instellingen;
    // The label format chosen last; none after start-up, and labels cannot
    // be printed until one is chosen.
    std::optional<TEtiket> HuidigEtiket;

    // The model side of creating a meet: a fresh TWedstrijd with its
    // defaults, the initial selection and flags, SpecialePrestaties.
    void NieuweWedstrijd();
    // Frees the whole meet tree and clears the flags.
    void SluitWedstrijd();

    // Sets Gewijzigd, but only while the user edits (PaginaGevuld).
    void MarkeerGewijzigd();

    // The current selection as records; nullptr when it names nothing.
    TCategorie* Categorie() const;
    TOnderdeel* Onderdeel() const;     // main event
    TOnderdeel* WerkOnderdeel() const; // round/part when HuidigSubOnderdeel >= 0
    TPloeg* Ploeg() const;
    TDeelnemer* Deelnemer() const;

    int IndexCategorie(std::string_view naam) const;
    int IndexCatalogusCategorie(std::string_view naam) const;
    int IndexOnderdelenCatalogus(std::string_view naam) const;

    // Sets HuidigeCategorie, HuidigePloeg and HuidigeDeelnemer to the
    // participant's position; all three -1 when nobody has that number.
    void ZoekDeelnemerPositie(std::int32_t startnummer);
    bool IsIngeschreven(std::int32_t startnummer) const;
    void ZoekOnderdeelVanDeelnemer(std::int32_t startnummer, std::string_view naam);
    int PloegVanDeelnemer(std::int32_t startnummer) const;

  private:
    Gebruiker* gebruiker_;
};

// Keeps the program's selection and working list and puts them back when
// it goes out of scope, however the scope ends: printouts and exports walk
// the meet with them while the results page may still hold unsaved rows.
class SelectieBewaarder {
  public:
    explicit SelectieBewaarder(Programma& p)
        : p_(p), categorie_(p.HuidigeCategorie), onderdeel_(p.HuidigOnderdeel),
          sub_(p.HuidigSubOnderdeel), uitslagen_(p.Uitslagen) {}
    ~SelectieBewaarder() {
        p_.HuidigeCategorie = categorie_;
        p_.HuidigOnderdeel = onderdeel_;
        p_.HuidigSubOnderdeel = sub_;
        p_.Uitslagen = std::move(uitslagen_);
    }
    SelectieBewaarder(const SelectieBewaarder&) = delete;
    SelectieBewaarder& operator=(const SelectieBewaarder&) = delete;

  private:
    Programma& p_;
    std::int32_t categorie_;
    std::int32_t onderdeel_;
    std::int32_t sub_;
    UitslagenLijst uitslagen_;
};

// Last category of a list with that exact name (cut to 30), or -1.
int IndexInLijst(const std::vector<std::unique_ptr<TCategorie>>& lijst, std::string_view naam);

} // namespace zul

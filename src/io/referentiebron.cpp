/*
 * Parses the text sources for catalogues, clubs and members into model records and stops at the
 * first mistake with a BronFout. BronRegels first strips comments and blank lines while keeping
 * the physical line numbers, so later errors still point at the right line. A catalogue then runs
 * through CatalogusLezer, a state machine in which a section header decides where the following
 * "Field = value" lines go, and an event is checked and stored only when the next header or the
 * end of the text closes it. Field names are resolved through tables of setters, and templates
 * live in a Sjablonen object that the caller can pass on to the next source. Clubs and members
 * skip the state machine: one heading line, then one semicolon-separated record per line.
 */
#include "io/referentiebron.h"

#include <charconv>
#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "basis/tekst.h"
#include "events/rondes.h"
#include "io/records.h"
#include "model/kloon.h"
#include "notation/datum.h"

namespace zul {

namespace {

// ---- Lines

struct Regel {
    // Physical line in the source, counted from 1, with blank and comment lines included.
    int Nummer = 0;
    // A view into the source text, so that text must outlive the Regel.
    std::string_view Tekst; // trimmed, comment removed
};

// Dropping '\r' here lets sources with CRLF line ends parse the same as those with LF, since
// BronRegels splits on '\n' alone.
std::string_view TrimZicht(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// A '#' starts a comment wherever it stands, also inside a value, so "Naam = A#1" is read as "Naam
// = A". No returned line is empty, which is why callers may use front() and back() on its text
// unchecked.
std::vector<Regel> BronRegels(std::string_view tekst) {
    std::vector<Regel> regels;
    int nummer = 0;
    std::size_t begin = 0;
    // The <= lets a last line without '\n' through, and an empty one after a final '\n' is dropped
    // below. Since begin can at most equal size(), the substr never throws.
    while (begin <= tekst.size()) {
        std::size_t eind = tekst.find('\n', begin);
        if (eind == std::string_view::npos) {
            eind = tekst.size();
        }
        ++nummer;
        std::string_view regel = tekst.substr(begin, eind - begin);
        const std::size_t commentaar = regel.find('#');
        if (commentaar != std::string_view::npos) {
            regel = regel.substr(0, commentaar);
        }
        regel = TrimZicht(regel);
        if (!regel.empty()) {
            regels.push_back({nummer, regel});
        }
        begin = eind + 1;
    }
    return regels;
}

// ---- Values

std::uint8_t AlsByte(int regel, std::string_view waarde) {
    const std::optional<long long> n = LeesGeheelGetal(waarde);
    // The range is tested on the wide number, before the cast: 256 would otherwise become 0
    // without a word.
    if (!n || *n < 0 || *n > 255) {
        throw BronFout(regel, "\"" + std::string(waarde) + "\" is geen getal van 0 tot 255");
    }
    return static_cast<std::uint8_t>(*n);
}

std::int32_t AlsInt32(int regel, std::string_view waarde) {
    const std::optional<long long> n = LeesGeheelGetal(waarde);
    if (!n || *n < std::numeric_limits<std::int32_t>::min() ||
        *n > std::numeric_limits<std::int32_t>::max()) {
        throw BronFout(regel, "\"" + std::string(waarde) + "\" is geen geheel getal");
    }
    return static_cast<std::int32_t>(*n);
}

// A text must fit its field as it is: the source is not cut silently.
std::string AlsTekst(int regel, std::string_view waarde, std::size_t capaciteit) {
    // Text that changes in the conversion holds a character the binary files cannot store, so
    // comparing with the original finds it.
    if (AlsWindows1252Tekens(waarde) != waarde) {
        throw BronFout(regel, "\"" + std::string(waarde) +
                                  "\" heeft een teken dat niet in "
                                  "Windows-1252 bestaat");
    }
    if (AantalTekens(waarde) > capaciteit) {
        throw BronFout(regel, "\"" + std::string(waarde) + "\" is langer dan " +
                                  std::to_string(capaciteit) + " tekens");
    }
    return std::string(waarde);
}

double AlsReal(int regel, std::string_view waarde) {
    double d = 0.0;
    // from_chars ignores the locale and stops at the first character it cannot use. The end
    // pointer must therefore reach the end of the value: "31,5" stops at the comma and is refused,
    // as is an empty value.
    const auto [eind, fout] = std::from_chars(waarde.data(), waarde.data() + waarde.size(), d);
    if (fout != std::errc() || eind != waarde.data() + waarde.size()) {
        throw BronFout(regel, "\"" + std::string(waarde) + "\" is geen getal");
    }
    return d;
}

// ---- Field tables

template <typename R> using Zetter = std::function<void(R&, int, std::string_view)>;

// The setter keeps only a member pointer, so one table entry serves every record of type R. The
// line number travels along purely for the error message.
template <typename R> Zetter<R> ByteVeld(std::uint8_t R::*veld) {
    return [veld](R& r, int regel, std::string_view w) { r.*veld = AlsByte(regel, w); };
}

template <typename R> Zetter<R> Int32Veld(std::int32_t R::*veld) {
    return [veld](R& r, int regel, std::string_view w) { r.*veld = AlsInt32(regel, w); };
}

// N is deduced from the field's own type, so the length limit follows the declaration when a field
// is resized.
template <typename R, std::size_t N> Zetter<R> TekstVeld(Tekst<N> R::*veld) {
    return [veld](R& r, int regel, std::string_view w) { r.*veld = AlsTekst(regel, w, N); };
}

const std::map<std::string, Zetter<TCategorie>, std::less<>>& CategorieVelden() {
    using C = TCategorie;
    // Built once, on the first call. std::less<> lets the parser look up a string_view without
    // first making a std::string.
    static const std::map<std::string, Zetter<C>, std::less<>> velden = {
        {"LeeftijdVan",
         [](C& c, int regel, std::string_view w) {
             // Called only for its check: the age must be a whole number, but the field holds
             // text, so the value is stored as it was written and the number is dropped.
             AlsInt32(regel, w);
             c.LeeftijdVan = AlsTekst(regel, w, 8);
         }},
        {"LeeftijdTot",
         [](C& c, int regel, std::string_view w) {
             AlsInt32(regel, w);
             c.LeeftijdTot = AlsTekst(regel, w, 8);
         }},
        {"VanDitJaar", ByteVeld(&C::VanDitJaar)},
        {"TotDitJaar", ByteVeld(&C::TotDitJaar)},
        {"ZelfAangemaakt", ByteVeld(&C::ZelfAangemaakt)},
        {"Gesplitst", ByteVeld(&C::Gesplitst)},
        {"Geslacht", ByteVeld(&C::Geslacht)},
        {"WavaCorrectie", ByteVeld(&C::WavaCorrectie)},
        {"GelijkAanCategorie", TekstVeld(&C::GelijkAanCategorie)},
        {"MaxAantalOnderdelen", ByteVeld(&C::MaxAantalOnderdelen)},
        {"MaxAantalEstafettes", ByteVeld(&C::MaxAantalEstafettes)},
    };
    return velden;
}

// Fields a catalogue event may set. Entries, merge links, points schemes
// and relay team names belong to a meet, not to a catalogue.
const std::map<std::string, Zetter<TOnderdeel>, std::less<>>& OnderdeelVelden() {
    using O = TOnderdeel;
    static const std::map<std::string, Zetter<O>, std::less<>> velden = {
        {"Tijdwaarneming", ByteVeld(&O::Tijdwaarneming)},
        {"UitslagenType", ByteVeld(&O::UitslagenType)},
        {"Windmeting", ByteVeld(&O::Windmeting)},
        {"Finale", ByteVeld(&O::Finale)},
        {"AantalAtletenInFinale", ByteVeld(&O::AantalAtletenInFinale)},
        {"TypeOnderdeel", ByteVeld(&O::TypeOnderdeel)},
        {"Baan1Gebruiken", ByteVeld(&O::Baan1Gebruiken)},
        {"Baan2Gebruiken", ByteVeld(&O::Baan2Gebruiken)},
        {"TypeSeries", ByteVeld(&O::TypeSeries)},
        {"BaanKeuze", ByteVeld(&O::BaanKeuze)},
        {"MaxAantalDPS", ByteVeld(&O::MaxAantalDPS)},
        {"OvergangsRegels", ByteVeld(&O::OvergangsRegels)},
        {"Locatie", TekstVeld(&O::Locatie)},
        {"AantalGroepen", Int32Veld(&O::AantalGroepen)},
        {"HeeftPuntentelling", ByteVeld(&O::HeeftPuntentelling)},
        {"AantalPogingen", ByteVeld(&O::AantalPogingen)},
        {"AantalPogingenFinale", ByteVeld(&O::AantalPogingenFinale)},
        {"AantalPogingenPerHoogte", ByteVeld(&O::AantalPogingenPerHoogte)},
        {"Aanvangshoogte", TekstVeld(&O::Aanvangshoogte)},
        {"Vervolghoogten", TekstVeld(&O::Vervolghoogten)},
        {"KwalificatieEis", TekstVeld(&O::KwalificatieEis)},
        {"AantalFinales", ByteVeld(&O::AantalFinales)},
        {"GewichtMateriaal", TekstVeld(&O::GewichtMateriaal)},
        {"HordenHoogte", TekstVeld(&O::HordenHoogte)},
        {"NederlandsRecord", TekstVeld(&O::NederlandsRecord)},
        {"Tijdstippen",
         [](O& o, int regel, std::string_view w) { o.Tijdstippen = {AlsTekst(regel, w, 10)}; }},
        {"Dag", ByteVeld(&O::Dag)},
        {"Prestatiegrootheid", ByteVeld(&O::Prestatiegrootheid)},
        {"EstafetteAantalPerPloeg", ByteVeld(&O::EstafetteAantalPerPloeg)},
        {"TellendAantalDeelnemers", ByteVeld(&O::TellendAantalDeelnemers)},
        {"MaxAantalDeelnemers", ByteVeld(&O::MaxAantalDeelnemers)},
        {"IsMeerkamp", ByteVeld(&O::IsMeerkamp)},
        {"Standaard", ByteVeld(&O::Standaard)},
    };
    return velden;
}

// The notations the new-event dialog offers for a kind of event.
bool GrootheidPastBijType(std::uint8_t type, std::uint8_t grootheid) {
    // The same notation can fit one kind and not another: 6 is accepted for LoopTijd (1 to 8) but
    // refused for Sprint (1 to 5). A type without a case fits nothing, so a new type needs a case
    // here before sources can use it.
    switch (type) {
    case Type::HoogPolshoog:
    case Type::Springen:
    case Type::Werpen: return grootheid >= 9 && grootheid <= 11;
    case Type::Sprint:
    case Type::HordenSprint: return grootheid >= 1 && grootheid <= 5;
    case Type::HordenLang:
    case Type::Estafette:
    case Type::LoopTijd: return grootheid >= 1 && grootheid <= 8;
    case Type::LoopAfstand: return grootheid >= 9 && grootheid <= 14;
    case Type::Meerkamp: return grootheid == 15;
    default: return false;
    }
}

// MaakCompleet runs this for an event and for each part of a combined event once all their fields
// are known, because type and notation may be given in either order. Templates are not checked
// until an event uses them.
void ControleerNotatie(int regel, const TOnderdeel& o) {
    if (!GrootheidPastBijType(o.TypeOnderdeel, o.Prestatiegrootheid)) {
        throw BronFout(regel, "onderdeel \"" + o.Naam.str() + "\": Prestatiegrootheid " +
                                  std::to_string(o.Prestatiegrootheid) +
                                  " past niet bij TypeOnderdeel " +
                                  std::to_string(o.TypeOnderdeel));
    }
}

std::string NaamVan(int regel, std::string_view naam) {
    if (naam.empty()) {
        throw BronFout(regel, "een sectie zonder naam");
    }
    return AlsTekst(regel, naam, 30);
}

// ---- The catalogue parser

enum class Sectie { Geen, Sjabloon, Categorie, Onderdeel, Deel };

// Good for one source: Lees moves the result out at the end. Templates go into the caller's
// Sjablonen by reference, so they outlive the reader.
class CatalogusLezer {
  public:
    explicit CatalogusLezer(Sjablonen& sjablonen) : sjablonen_(sjablonen) {}

    CatalogusBron Lees(std::string_view tekst) {
        for (const Regel& r : BronRegels(tekst)) {
            if (r.Tekst.front() == '[') {
                Kop(r);
            } else {
                Veld(r);
            }
        }
        // An event is normally closed by the header that follows it; the last one has none, and
        // without this call it would be lost.
        SluitHoofd();
        if (bron_.Soort == BronSoort::Geen && !bron_.Categorieen.empty()) {
            throw BronFout(0, "categorieën zonder \"soort\"");
        }
        return std::move(bron_);
    }

  private:
    void Kop(const Regel& r) {
        // A lone "[" also fails here, because its last character is the bracket itself. That keeps
        // size() - 2 below from wrapping around.
        if (r.Tekst.back() != ']') {
            throw BronFout(r.Nummer, "een sectiekop eindigt met ]");
        }
        const std::string_view binnen = TrimZicht(r.Tekst.substr(1, r.Tekst.size() - 2));
        // Only the first space separates kind and name, so "[onderdeel 100 meter]" gives the kind
        // "onderdeel" and the name "100 meter". Without a space the name is empty and NaamVan
        // refuses the header.
        const std::size_t spatie = binnen.find(' ');
        const std::string_view soort = binnen.substr(0, spatie);
        const std::string naam =
            NaamVan(r.Nummer, spatie == std::string_view::npos ? std::string_view{}
                                                               : TrimZicht(binnen.substr(spatie)));
        // A part belongs to the event still open, so it must not close it. Every other header
        // does, and before its own Begin method runs: SluitHoofd files the event under the last
        // category, which would be the wrong one once BeginCategorie had added the next.
        if (soort != "deel") {
            SluitHoofd();
        }
        veldenGezet_ = false;
        if (soort == "sjabloon") {
            BeginSjabloon(r.Nummer, naam);
        } else if (soort == "categorie") {
            BeginCategorie(r.Nummer, naam);
        } else if (soort == "onderdeel") {
            BeginOnderdeel(r.Nummer, naam);
        } else if (soort == "deel") {
            BeginDeel(r.Nummer, naam);
        } else {
            throw BronFout(r.Nummer, "onbekende sectie \"" + std::string(soort) + "\"");
        }
    }

    void BeginSjabloon(int regel, const std::string& naam) {
        sectie_ = Sectie::Sjabloon;
        hoofdIsSjabloon_ = true;
        regel_ = regel;
        // Starts from an empty record even when the name is already taken; the duplicate is
        // reported when the template is closed. Until then the template cannot be found, so it
        // cannot be based on itself.
        hoofd_ = std::make_unique<TOnderdeel>(naam);
    }

    void BeginCategorie(int regel, const std::string& naam) {
        // The kind must be known first, because it decides whether events are allowed under the
        // category.
        if (bron_.Soort == BronSoort::Geen) {
            throw BronFout(regel, "\"soort\" ontbreekt voor de eerste categorie");
        }
        if (IndexInLijst(bron_.Categorieen, naam) >= 0) {
            throw BronFout(regel, "de categorie \"" + naam + "\" bestaat al");
        }
        sectie_ = Sectie::Categorie;
        bron_.Categorieen.push_back(std::make_unique<TCategorie>(naam));
    }

    void BeginOnderdeel(int regel, const std::string& naam) {
        if (bron_.Categorieen.empty()) {
            throw BronFout(regel, "een onderdeel hoort onder een categorie");
        }
        if (!bron_.MetOnderdelen()) {
            throw BronFout(regel, "een categoriebestand heeft geen onderdelen");
        }
        sectie_ = Sectie::Onderdeel;
        hoofdIsSjabloon_ = false;
        regel_ = regel;
        // An event named like a template starts as its copy without a "sjabloon" line. A template
        // of another name needs that line, and without either the record starts empty.
        hoofd_ = VanSjabloon(naam, naam);
    }

    void BeginDeel(int regel, const std::string& naam) {
        // The event must already be marked as combined at this point, by its own IsMeerkamp line
        // or by its template. Fields after a part header go to the part, so the mark cannot be
        // added later.
        if (!hoofd_ || hoofd_->IsMeerkamp != 1) {
            throw BronFout(regel, "een deel hoort onder een meerkamp");
        }
        sectie_ = Sectie::Deel;
        for (auto& sub : hoofd_->Onderdelen) {
            if (sub->Naam == naam) {
                deel_ = &sub; // a part the template brought: change it
                return;
            }
        }
        hoofd_->Onderdelen.push_back(VanSjabloon(naam, naam));
        // Points into the vector, so it is taken after push_back, which may move the elements. It
        // stays valid until the next part is added or the event is closed.
        deel_ = &hoofd_->Onderdelen.back();
        ControleerDeel(regel, **deel_);
    }

    // A copy of the template of that name, or a new record.
    std::unique_ptr<TOnderdeel> VanSjabloon(std::string_view sjabloon, const std::string& naam) {
        const TOnderdeel* s = sjablonen_.Zoek(sjabloon);
        auto o = s ? Kloon(*s) : std::make_unique<TOnderdeel>();
        // The clone carries the template's name, so the name is set afterwards in both cases.
        o->Naam = naam;
        return o;
    }

    void ControleerDeel(int regel, const TOnderdeel& deel) {
        // The flag alone is accepted, since MaakCompleet sets it on every part; only a part that
        // has parts of its own is refused.
        if (deel.IsMeerkamp == 1 && !deel.Onderdelen.empty()) {
            throw BronFout(regel, "een deel kan geen meerkamp zijn");
        }
    }

    void Veld(const Regel& r) {
        // The first '=' splits the line, so a value may itself contain one.
        const std::size_t is = r.Tekst.find('=');
        if (is == std::string_view::npos) {
            throw BronFout(r.Nummer, "verwacht \"Veld = waarde\"");
        }
        const std::string_view sleutel = TrimZicht(r.Tekst.substr(0, is));
        const std::string_view waarde = TrimZicht(r.Tekst.substr(is + 1));
        switch (sectie_) {
        // Only reached before the first section: sectie_ never returns to Geen. A "versie" or
        // "soort" line further down is therefore looked up as a field of the open section and
        // refused as unknown.
        case Sectie::Geen: Instelling(r.Nummer, sleutel, waarde); break;
        case Sectie::Categorie: CategorieVeld(r.Nummer, sleutel, waarde); break;
        case Sectie::Sjabloon:
        case Sectie::Onderdeel: OnderdeelVeld(r.Nummer, hoofd_, sleutel, waarde); break;
        case Sectie::Deel:
            OnderdeelVeld(r.Nummer, *deel_, sleutel, waarde);
            // Repeated after each field, because a "sjabloon" line can replace the part by a
            // combined event and an IsMeerkamp line can turn it into one.
            ControleerDeel(r.Nummer, **deel_);
            break;
        }
    }

    void Instelling(int regel, std::string_view sleutel, std::string_view waarde) {
        if (sleutel == "versie") {
            bron_.Versie = AlsReal(regel, waarde);
            // Written as a negation so that NaN is refused too: from_chars accepts "nan", and
            // every comparison with it is false.
            if (!(bron_.Versie >= kHuidigeVersie)) {
                throw BronFout(regel, "de versie is minstens " + KortsteGetal(kHuidigeVersie));
            }
        } else if (sleutel == "soort") {
            if (waarde == "categorieen") {
                bron_.Soort = BronSoort::Categorieen;
            } else if (waarde == "competitie") {
                bron_.Soort = BronSoort::Competitie;
            } else if (waarde == "onderdelen") {
                bron_.Soort = BronSoort::Onderdelen;
            } else {
                throw BronFout(regel, "soort is categorieen, competitie of onderdelen");
            }
            // 0.0 is the starting value and means that no version line has been read yet.
            if (bron_.Versie == 0.0) {
                throw BronFout(regel, "\"versie\" hoort voor \"soort\"");
            }
        } else {
            throw BronFout(regel, "onbekende instelling \"" + std::string(sleutel) + "\"");
        }
    }

    void CategorieVeld(int regel, std::string_view sleutel, std::string_view waarde) {
        const auto& velden = CategorieVelden();
        const auto it = velden.find(sleutel);
        if (it == velden.end()) {
            throw BronFout(regel, "onbekend categorieveld \"" + std::string(sleutel) + "\"");
        }
        it->second(*bron_.Categorieen.back(), regel, waarde);
    }

    // Takes the owning pointer by reference because a "sjabloon" line replaces the whole record,
    // either in hoofd_ or in its slot in the list of parts.
    void OnderdeelVeld(int regel, std::unique_ptr<TOnderdeel>& doel, std::string_view sleutel,
                       std::string_view waarde) {
        if (sleutel == "sjabloon") {
            // A template copy overwrites everything but the name, so fields set earlier in the
            // section would vanish. The flag also blocks a second "sjabloon" line.
            if (veldenGezet_) {
                throw BronFout(regel, "\"sjabloon\" hoort op de eerste regel van de sectie");
            }
            if (!sjablonen_.Zoek(waarde)) {
                throw BronFout(regel, "onbekend sjabloon \"" + std::string(waarde) + "\"");
            }
            // The name is read from the old record before the assignment destroys it, so the event
            // keeps its own name rather than the template's.
            doel = VanSjabloon(waarde, doel->Naam.str());
            veldenGezet_ = true;
            return;
        }
        const auto& velden = OnderdeelVelden();
        const auto it = velden.find(sleutel);
        if (it == velden.end()) {
            throw BronFout(regel, "onbekend onderdeelveld \"" + std::string(sleutel) + "\"");
        }
        it->second(*doel, regel, waarde);
        veldenGezet_ = true;
    }

    // Ends the event or template being built, with its parts.
    void SluitHoofd() {
        if (!hoofd_) {
            return;
        }
        // Taking the record out first leaves hoofd_ empty, so a further call does nothing. deel_
        // is cleared with it, as it points into this record.
        std::unique_ptr<TOnderdeel> hoofd = std::move(hoofd_);
        deel_ = nullptr;
        if (hoofdIsSjabloon_) {
            // Copied now because VoegToe takes ownership and the message still needs the name.
            const std::string naam = hoofd->Naam.str();
            if (!sjablonen_.VoegToe(std::move(hoofd))) {
                throw BronFout(regel_, "het sjabloon \"" + naam + "\" bestaat al");
            }
            return;
        }
        // Only events reach this point. Templates are stored unfinished, and their gaps may be
        // filled by the events that copy them.
        MaakCompleet(*hoofd);
        TCategorie& categorie = *bron_.Categorieen.back();
        // Event names are unique within one category; the same name may return under another.
        if (categorie.IndexOnderdeel(hoofd->Naam.str()) >= 0) {
            throw BronFout(regel_, "het onderdeel \"" + hoofd->Naam.str() + "\" staat al bij " +
                                       categorie.Naam.str());
        }
        categorie.Onderdelen.push_back(std::move(hoofd));
    }

    // The fixed rules of a catalogue event.
    void MaakCompleet(TOnderdeel& o) {
        const bool meerkamp = o.IsMeerkamp == 1;
        // Refuses a mismatch both ways: a combined event of another type, and type 9 without the
        // IsMeerkamp mark.
        if (meerkamp != (o.TypeOnderdeel == Type::Meerkamp)) {
            throw BronFout(regel_, "onderdeel \"" + o.Naam.str() +
                                       "\": IsMeerkamp 1 hoort bij TypeOnderdeel 9");
        }
        ControleerNotatie(regel_, o);
        if (meerkamp) {
            if (o.Onderdelen.empty()) {
                throw BronFout(regel_, "meerkamp \"" + o.Naam.str() + "\" heeft geen delen");
            }
            if (o.TypeSeries != 0) {
                throw BronFout(regel_, "een meerkamp heeft geen volgende rondes");
            }
            for (auto& deel : o.Onderdelen) {
                // Set here whatever the source says, so IsMeerkamp 1 alone does not tell a
                // combined event from one of its parts; TypeOnderdeel of the head does.
                deel->IsMeerkamp = 1;
                if (deel->TypeSeries != 0 || !deel->Onderdelen.empty()) {
                    throw BronFout(regel_, "deel \"" + deel->Naam.str() +
                                               "\" van een meerkamp heeft geen rondes");
                }
                ControleerNotatie(regel_, *deel);
            }
            return;
        }
        if (o.TypeSeries > 6) {
            throw BronFout(regel_, "TypeSeries is 0 tot 6");
        }
        // With TypeSeries 0 the event stays as read. From 1 to 6 Finale is forced to 1, overriding
        // the source, before the rounds are made.
        if (o.TypeSeries > 0) {
            o.Finale = 1;
            MaakRondes(o);
        }
    }

    Sjablonen& sjablonen_;
    CatalogusBron bron_;
    Sectie sectie_ = Sectie::Geen;
    std::unique_ptr<TOnderdeel> hoofd_;
    bool hoofdIsSjabloon_ = false;
    // The slot in hoofd_'s list of parts, not the record, so that a template can replace what it
    // holds. Null while no part is open.
    std::unique_ptr<TOnderdeel>* deel_ = nullptr;
    // True once the current section has a field or a template; each header resets it.
    bool veldenGezet_ = false;
    int regel_ = 0; // header line of the event or template being built
};

// ---- Clubs and members

std::vector<std::string_view> Velden(std::string_view regel) {
    std::vector<std::string_view> velden;
    std::size_t begin = 0;
    while (true) {
        const std::size_t eind = regel.find(';', begin);
        velden.push_back(TrimZicht(regel.substr(
            begin, eind == std::string_view::npos ? std::string_view::npos : eind - begin)));
        if (eind == std::string_view::npos) {
            return velden;
        }
        begin = eind + 1;
    }
}

// "sleutel = waarde" on the first data line of a list source.
std::string_view Kopwaarde(const std::vector<Regel>& regels, std::string_view sleutel) {
    if (regels.empty()) {
        throw BronFout(0, "\"" + std::string(sleutel) + " = ...\" ontbreekt");
    }
    const std::string_view eerste = regels.front().Tekst;
    const std::size_t is = eerste.find('=');
    if (is == std::string_view::npos || TrimZicht(eerste.substr(0, is)) != sleutel) {
        throw BronFout(regels.front().Nummer,
                       "de eerste regel is \"" + std::string(sleutel) + " = ...\"");
    }
    return TrimZicht(eerste.substr(is + 1));
}

THDeelnemers AlsLid(const Regel& r, const std::set<std::string, std::less<>>* codes) {
    const std::vector<std::string_view> v = Velden(r.Tekst);
    if (v.size() != 7) {
        throw BronFout(r.Nummer, "een lid heeft zeven velden");
    }
    THDeelnemers lid;
    const std::optional<long long> nummer = LeesGeheelGetal(v[0]);
    // The upper limit matches the 8-digit form that LedenlijstBytes demands, and it also makes the
    // cast to 32 bits lossless.
    if (!nummer || *nummer < 1 || *nummer > 99999999) {
        throw BronFout(r.Nummer, "het licentienummer heeft 1 tot 8 cijfers");
    }
    lid.Licentienummer = static_cast<std::int32_t>(*nummer);
    lid.Voornaam = AlsTekst(r.Nummer, v[1], 20);
    lid.Tussenvoegsels = AlsTekst(r.Nummer, v[2], 10);
    lid.Achternaam = AlsTekst(r.Nummer, v[3], 30);
    // The value must have the four-digit-year form and also be an existing date; either failure
    // gives the same message.
    if (DatumKlasse(v[4]) != DatumVorm::Datum4 || !DatumBestaat(v[4], nullptr)) {
        throw BronFout(r.Nummer, "de geboortedatum is dd-mm-jjjj");
    }
    lid.Geboortedatum = std::string(v[4]);
    if (v[5] != "M" && v[5] != "V") {
        throw BronFout(r.Nummer, "het geslacht is M of V");
    }
    // V becomes 0 and M becomes 1; the test above has ruled out any other value.
    lid.Geslacht = v[5] == "V" ? 0 : 1;
    // A null pointer skips the club check, while an empty set refuses every member.
    if (codes && !codes->contains(v[6])) {
        throw BronFout(r.Nummer, "onbekende verenigingscode \"" + std::string(v[6]) + "\"");
    }
    lid.Vereniging = AlsTekst(r.Nummer, v[6], 7);
    return lid;
}

} // namespace

// The line number goes into the message only when it is above 0, as in "regel 12: ...", but
// Regel() returns it either way.
BronFout::BronFout(int regel, const std::string& tekst)
    : std::runtime_error(regel > 0 ? "regel " + std::to_string(regel) + ": " + tekst : tekst),
      regel_(regel) {}

// The result stays owned by this object. Adding other templates does not invalidate it, since map
// elements do not move.
const TOnderdeel* Sjablonen::Zoek(std::string_view naam) const {
    const auto it = lijst_.find(naam);
    return it == lijst_.end() ? nullptr : it->second.get();
}

bool Sjablonen::VoegToe(std::unique_ptr<TOnderdeel> sjabloon) {
    // Read before the pointer is moved away in the next line. When the name is taken, the stored
    // template stays and the new one is destroyed.
    std::string naam = sjabloon->Naam.str();
    return lijst_.emplace(std::move(naam), std::move(sjabloon)).second;
}

Sjablonen Sjablonen::Kopie() const {
    Sjablonen kopie;
    for (const auto& [naam, sjabloon] : lijst_) {
        kopie.lijst_.emplace(naam, Kloon(*sjabloon));
    }
    return kopie;
}

// Templates closed before an error remain in `sjablonen` after the throw. A caller that wants to
// keep its set unchanged can pass a Kopie().
CatalogusBron LeesCatalogusBron(std::string_view tekst, Sjablonen& sjablonen) {
    return CatalogusLezer(sjablonen).Lees(tekst);
}

VerenigingenBron LeesVerenigingenBron(std::string_view tekst) {
    const std::vector<Regel> regels = BronRegels(tekst);
    VerenigingenBron bron;
    // The arguments may be evaluated in either order, so the line number needs its own guard for
    // an empty source; Kopwaarde then reports the missing heading.
    bron.Versie = AlsInt32(regels.empty() ? 0 : regels.front().Nummer, Kopwaarde(regels, "versie"));
    std::set<std::string, std::less<>> codes;
    for (std::size_t i = 1; i < regels.size(); ++i) {
        const Regel& r = regels[i];
        const std::vector<std::string_view> v = Velden(r.Tekst);
        if (v.size() != 2 || v[0].size() != 5 || v[1].empty()) {
            throw BronFout(r.Nummer, "een vereniging is \"code;naam\" met een code van 5 tekens");
        }
        if (!codes.insert(std::string(v[0])).second) {
            throw BronFout(r.Nummer, "de code " + std::string(v[0]) + " komt twee keer voor");
        }
        THVerenigingen vereniging;
        vereniging.Code = AlsTekst(r.Nummer, v[0], 5);
        vereniging.Naam = AlsTekst(r.Nummer, v[1], 25);
        bron.Verenigingen.push_back(vereniging);
    }
    return bron;
}

LedenBron LeesLedenBron(std::string_view tekst, const std::vector<THVerenigingen>* verenigingen) {
    const std::vector<Regel> regels = BronRegels(tekst);
    LedenBron bron;
    const std::string_view datum = Kopwaarde(regels, "datum");
    // front() is valid here because Kopwaarde has already thrown for an empty source. The date is
    // kept as text of at most 10 characters.
    bron.Datum = AlsTekst(regels.front().Nummer, datum, 10);
    std::set<std::string, std::less<>> codes;
    if (verenigingen) {
        for (const auto& v : *verenigingen) {
            codes.insert(v.Code.str());
        }
    }
    std::set<std::int32_t> nummers;
    for (std::size_t i = 1; i < regels.size(); ++i) {
        // The choice between the set and null rests on whether a club list was given, not on
        // whether it has entries: an empty list means that no club code is known.
        THDeelnemers lid = AlsLid(regels[i], verenigingen ? &codes : nullptr);
        // Compared as numbers across the whole source, so a member number can occur once, whatever
        // the club.
        if (!nummers.insert(lid.Licentienummer).second) {
            throw BronFout(regels[i].Nummer, "het licentienummer komt twee keer voor");
        }
        bron.Leden.push_back(lid);
    }
    return bron;
}

} // namespace zul

// The heats page's commands: hand edits, paging, the automatic assignment
// of one event or of every event, and storing.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <limits>
#include <optional>

#include <algorithm>
#include <array>
#include <string_view>

#include "events/allesindelen.h"
#include "model/categorie.h"
#include "model/programma.h"
#include "ui/gedeeld/controls.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/serieindelingpagina.h"

namespace zul {
namespace {

// Keeps typed heats and lanes in p.Uitslagen and runs paging, automatic assignment and storing on
// that list. The sixteen rows on screen are a window on it, placed by HuidigePagina, so a page
// turn here runs ZetPaginas, LeegSerieIndeling and VulSerieIndeling in that order. PaginaWijziging
// is 6 while the rows hold changes still to be stored and goes back to 0 after storing or a
// whole-meet run. Commands that assign, rebuild or store the chosen event first call HerstelKeuze,
// because they read the current event and part from the shared Programma.
constexpr const char* kPrestatieVraag =
    "Wilt u dat bij de serie indeling rekening gehouden wordt met ingevoerde beste prestaties of "
    "prestaties uit een vorige ronde? Houdt hierbij de officiële regels in gedachten.";
constexpr const char* kOverschrijvenVraag =
    "Alle reeds bestaande serie-indelingen worden overschreven, uw jurylijsten zullen dus niet "
    "meer kloppen, wilt u doorgaan?";
constexpr const char* kZekerVraag =
    "Hiermee worden ALLE indelingen van alle categorieen overschreven, reeds gemaakte jurylijsten "
    "worden onbruikbaar, weet u zeker dat u door wilt gaan?";
constexpr const char* kSerieBereik = "Een serienummer ligt tussen 0 en 255.";
constexpr const char* kBaanBereik = "Een baannummer kan niet negatief zijn.";

constexpr std::array<std::string_view, 6> kPupillen{"Jongens pupillen C", "Jongens pupillen B",
                                                    "Jongens pupillen A", "Meisjes pupillen C",
                                                    "Meisjes pupillen B", "Meisjes pupillen A"};

// Compares the whole name, capitals and spaces included, so "jongens pupillen A" does not count.
bool IsPupillen(std::string_view naam) {
    for (const std::string_view n : kPupillen) {
        if (n == naam) {
            return true;
        }
    }
    return false;
}

// One entry with a lane above 0 is enough; lane 0 counts as not yet assigned, and an event without
// entries gives false.
bool HeeftBanen(const TOnderdeel& o) {
    for (const auto& pr : o.Prestaties) {
        if (pr->Baan > 0) {
            return true;
        }
    }
    return false;
}

std::string GeenGetal(const QString& tekst) {
    return "'" + tekst.toStdString() + "' is geen geldig geheel getal.";
}

} // namespace

// While PaginaGevuld is 0, GewijzigdeRij returns nullptr, so a change handler set off by setText
// does not take the restored number for typing. The flag ends at 1 rather than at its former
// value, which fits because LeesRijGetal is reached only when it was not 0.
void SerieIndelingPagina::ZetRijTerug(QLineEdit* veld, int waarde) {
    Programma& p = venster_.programma();
    p.PaginaGevuld = 0;
    veld->setText(QString::number(waarde));
    p.PaginaGevuld = 1;
}

THUitslagen* SerieIndelingPagina::GewijzigdeRij(int rij, QLineEdit* veld) {
    Programma& p = venster_.programma();
    if (p.PaginaGevuld == 0) {
        return nullptr;
    }
    // Set before the checks below, so clearing a field also marks the page as changed, although
    // the row keeps its number.
    p.PaginaWijziging = 6;
    // Row 3 of page 2 gives (2 - 1) * 16 + 3 - 1 = 18, the nineteenth entry of the list.
    const auto i = static_cast<std::size_t>((HuidigePagina - 1) * kRijen + rij - 1);
    if (veld->text().isEmpty() || i >= p.Uitslagen.size()) {
        return nullptr;
    }
    // Points into the list itself, so what the edit handlers write lands there directly.
    return &p.Uitslagen[i];
}

std::optional<int> SerieIndelingPagina::LeesRijGetal(QLineEdit* veld, int huidig, int maximum,
                                                     const char* bereik) {
    // toInt returns 0 for text it cannot read, so only the flag tells "0" from "12a". A number too
    // large for an int also fails here and gets the message for text that is no number, while "-1"
    // gets the range message.
    bool getal = false;
    const int waarde = veld->text().toInt(&getal);
    if (!getal || waarde < 0 || waarde > maximum) {
        venster_.programma().gebruiker().meld(Soort::Fout,
                                              getal ? bereik : GeenGetal(veld->text()));
        ZetRijTerug(veld, huidig);
        return std::nullopt;
    }
    return waarde;
}

void SerieIndelingPagina::EditSerieNrChange(int rij) {
    QLineEdit* veld = SerieEdit(rij);
    if (THUitslagen* r = GewijzigdeRij(rij, veld)) {
        if (const auto waarde = LeesRijGetal(veld, r->Serie, MaxSerieNummer, kSerieBereik)) {
            // Serie holds eight bits: a value of 256 would become 0, so the maximum checked above
            // must not exceed 255.
            r->Serie = static_cast<std::uint8_t>(*waarde);
        }
    }
}

void SerieIndelingPagina::EditBaanNrChange(int rij) {
    QLineEdit* veld = BaanEdit(rij);
    if (THUitslagen* r = GewijzigdeRij(rij, veld)) {
        // A lane has no upper limit of its own beyond int; in practice the field's length of five
        // characters stops it at 99999.
        if (const auto waarde =
                LeesRijGetal(veld, r->Baan, std::numeric_limits<int>::max(), kBaanBereik)) {
            r->Baan = *waarde;
        }
    }
}

bool SerieIndelingPagina::eventFilter(QObject* object, QEvent* event) {
    // The last row and column are remembered and not cleared when focus leaves, so GaNaarCursorRij
    // can still return there after a click on a paging button.
    if (event->type() == QEvent::FocusIn) {
        for (int r = 1; r <= kRijen; ++r) {
            if (object == SerieEdit(r) || object == BaanEdit(r)) {
                cursorRij_ = r;
                cursorOpBaan_ = object == BaanEdit(r);
            }
        }
    }
    // Enter or Tab from the last lane of a page goes on to the first row of
    // the next page.
    if (event->type() == QEvent::FocusOut && object == BaanEdit(kRijen) &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason &&
        HuidigePagina < AantalPaginas()) {
        // Postponed until the running focus change is finished; otherwise Qt could still move the
        // focus on after the new page had set it. Shift+Tab has a different reason and does not
        // turn the page.
        QTimer::singleShot(0, this, [this] {
            cursorRij_ = 1;
            cursorOpBaan_ = false;
            ++HuidigePagina;
            ZetPaginas();
            LeegSerieIndeling();
            VulSerieIndeling();
            // Passes true because the focus has already left the last lane, so CursorInRijen could
            // not be relied on here.
            GaNaarCursorRij(true);
        });
    }
    return Pagina::eventFilter(object, event);
}

void SerieIndelingPagina::GaNaarCursorRij(bool hadFocus) {
    if (!hadFocus) {
        return;
    }
    const auto rijen = static_cast<int>(venster_.programma().Uitslagen.size());
    // With 20 entries, page 2 has min(16, 20 - 16) = 4 rows, so a cursor that was in row 9 lands
    // in row 4. An empty list gives 0 and the focus stays where it is.
    const int opPagina = std::min(kRijen, rijen - (HuidigePagina - 1) * kRijen);
    if (opPagina <= 0) {
        return;
    }
    const int r = std::min(cursorRij_, opPagina);
    // Falls back to the lane when the heat field is hidden. isHidden looks at the field's own
    // state, so it also works while the whole page is not on screen.
    QLineEdit* veld = cursorOpBaan_ || SerieEdit(r)->isHidden() ? BaanEdit(r) : SerieEdit(r);
    veld->setFocus();
    veld->selectAll();
}

bool SerieIndelingPagina::CursorInRijen() const {
    const QWidget* focus = QApplication::focusWidget();
    // A click on a paging button takes the focus from the row it was in.
    if (focus == L_UpSerie || focus == L_DownSerie) {
        return true;
    }
    for (int r = 1; r <= kRijen; ++r) {
        if (focus == SerieEdit(r) || focus == BaanEdit(r)) {
            return true;
        }
    }
    return false;
}

void SerieIndelingPagina::L_DownSerieClick() {
    if (HuidigePagina >= AantalPaginas()) {
        return;
    }
    // Asked before the rows are cleared and refilled, since a field that gets hidden loses the
    // focus.
    const bool focus = CursorInRijen();
    ++HuidigePagina;
    ZetPaginas();
    LeegSerieIndeling();
    VulSerieIndeling();
    GaNaarCursorRij(focus);
}

void SerieIndelingPagina::L_UpSerieClick() {
    if (HuidigePagina <= 1) {
        return;
    }
    const bool focus = CursorInRijen();
    --HuidigePagina;
    ZetPaginas();
    LeegSerieIndeling();
    VulSerieIndeling();
    GaNaarCursorRij(focus);
}

// Offers the other field parts that already have lanes one by one, in part order, and stops at the
// first yes. If parts 0 and 1 qualify, no to the first and yes to the second returns 1. The caller
// must have checked that WerkOnderdeel is not null, as it is used here without a check.
int SerieIndelingPagina::KiesOverTeNemenDeel() {
    Programma& p = venster_.programma();
    const TCategorie* c = p.Categorie();
    const TOnderdeel* hoofd = p.Onderdeel();
    const TOnderdeel* deel = p.WerkOnderdeel();
    if (c == nullptr || hoofd == nullptr || hoofd->IsMeerkamp != 1 || p.HuidigSubOnderdeel < 0 ||
        !IsPupillen(c->Naam.view()) || !deel->IsVeldOnderdeel()) {
        return -1;
    }
    for (int s = 0; s < hoofd->AantalSubOnderdelen(); ++s) {
        const TOnderdeel& ander = *hoofd->SubOnderdeel(s);
        if (s == p.HuidigSubOnderdeel || !ander.IsVeldOnderdeel() || !HeeftBanen(ander)) {
            continue;
        }
        const std::string vraag =
            "Wilt u de serieindeling overnemen van " + ander.Naam.str() + " ?";
        if (p.gebruiker().vraag(Soort::Bevestiging, vraag, Knoppen::JaNee) == Antwoord::Ja) {
            return s;
        }
    }
    return -1;
}

void SerieIndelingPagina::L_AutoSerie1Click() { AutoSerieIndeling(); }

// Tries three ways in turn: the competition's lane scheme, which asks nothing; copying another
// part's heats; and a newly made assignment. The result goes into the rows only and still has to
// be stored.
void SerieIndelingPagina::AutoSerieIndeling() {
    Programma& p = venster_.programma();
    HerstelKeuze();
    const TOnderdeel* hoofd = p.Onderdeel();
    const TOnderdeel* werk = p.WerkOnderdeel();
    if (hoofd == nullptr || werk == nullptr || !p.Wedstrijd) {
        return;
    }
    const Willekeurig willekeurig = MaakWillekeurig();
    if (HeeftCompetitieBaanIndeling(*p.Wedstrijd)) {
        CompetitieBaanIndeling(p.Uitslagen, *werk);
    } else {
        const int over = KiesOverTeNemenDeel();
        // Part 0 is a valid choice, so only a negative number means that nothing is copied.
        if (over >= 0) {
            NeemSerieIndelingOver(p.Uitslagen, *hoofd->SubOnderdeel(over));
            SorteerOpGroepSerieEnBaan(p.Uitslagen);
        } else {
            const bool metPrestaties = p.gebruiker().vraag(Soort::Bevestiging, kPrestatieVraag,
                                                           Knoppen::JaNee) == Antwoord::Ja;
            // True only for the last part, such as index 4 of 5. The test for >= 0 is needed
            // because without a chosen part the index can be -1, which would equal 0 - 1 for an
            // event without parts.
            const bool laatste = p.HuidigSubOnderdeel >= 0 &&
                                 p.HuidigSubOnderdeel == hoofd->AantalSubOnderdelen() - 1;
            // On false the method leaves before the page is marked as changed or drawn again.
            if (!MaakSerieIndeling(p, *werk, metPrestaties, laatste, seeds_, willekeurig)) {
                return;
            }
        }
    }
    p.PaginaWijziging = 6;
    p.Gewijzigd = 1;
    // Rows of a group outside the event's groups are left out.
    HuidigePagina = std::max(1, std::min(HuidigePagina, AantalPaginas()));
    ZetPaginas();
    LeegSerieIndeling();
    VulSerieIndeling();
}

void SerieIndelingPagina::KiesOpnieuw() {
    Programma& p = venster_.programma();
    HerstelKeuze();
    const TOnderdeel* hoofd = p.Onderdeel();
    if (hoofd == nullptr) {
        return;
    }
    const bool meerkamp = hoofd->IsMeerkamp == 1;
    // The same last-part rule as in AutoSerieIndeling, here on sub_, the part the rows were built
    // for.
    BouwLijst(meerkamp && sub_ >= 0 && sub_ == hoofd->AantalSubOnderdelen() - 1);
}

void SerieIndelingPagina::Button4Click() {
    Programma& p = venster_.programma();
    if (!p.Wedstrijd) {
        return;
    }
    // The second, sterner question is asked only after a yes to the first; a no to either one ends
    // the command.
    if (p.gebruiker().vraag(Soort::Bevestiging, kOverschrijvenVraag, Knoppen::JaNee) !=
            Antwoord::Ja ||
        p.gebruiker().vraag(Soort::Waarschuwing, kZekerVraag, Knoppen::JaNee) != Antwoord::Ja) {
        // Nothing is assigned; the page is built again for the choice, after
        // the usual question about hand edits not yet stored.
        if (!bronnen_.empty() && venster_.SlaGegevensOp()) {
            KiesOpnieuw();
        }
        return;
    }
    const bool metPrestaties =
        p.gebruiker().vraag(Soort::Waarschuwing, kPrestatieVraag, Knoppen::JaNee) == Antwoord::Ja;
    QProgressDialog voortgang(QStringLiteral("Serie-indelingen maken..."),
                              QStringLiteral("Stoppen"), 0, 1, this);
    voortgang.setWindowTitle(QStringLiteral("Alles indelen"));
    voortgang.setWindowModality(Qt::WindowModal);
    voortgang.setMinimumDuration(VoortgangWachttijd);
    const AllesIndelenUitkomst uitkomst =
        DeelAllesIn(p, metPrestaties, MaakWillekeurig(), [&](const IndelenStap& stap) {
            voortgang.setMaximum(stap.Aantal);
            // Counts finished steps: while step 3 of 12 runs, the bar stands at 2. For a modal
            // dialog setValue also handles waiting events, which lets a click on the stop button
            // reach wasCanceled below.
            voortgang.setValue(stap.Nummer - 1);
            voortgang.setLabelText(QStringLiteral("Bezig met %1 %2 (%3 van %4)")
                                       .arg(Q(stap.Onderdeel), Q(stap.Categorie))
                                       .arg(stap.Nummer)
                                       .arg(stap.Aantal));
            return !voortgang.wasCanceled();
        });
    // Also stops the waiting time, so a run that ends early does not bring up the dialog
    // afterwards.
    voortgang.reset();
    // Hand edits still pending are given up here, before KiesOpnieuw builds the rows anew.
    p.PaginaWijziging = 0;
    p.Gewijzigd = 1;
    if (uitkomst.Afgebroken) {
        p.gebruiker().meld(Soort::Informatie,
                           "Het indelen is gestopt; " + std::to_string(uitkomst.Ingedeeld) +
                               " onderdelen zijn ingedeeld, de andere zijn niet gewijzigd.");
    }
    if (!bronnen_.empty()) {
        KiesOpnieuw();
    }
}

void SerieIndelingPagina::OpslaanSerieIndeling() {
    Programma& p = venster_.programma();
    // The rows must be stored under the choice they were built for; the second call restores that
    // choice whatever storing leaves selected.
    HerstelKeuze();
    const SerieOpslag uitkomst = SlaSerieIndelingOp(p, bronnen_);
    HerstelKeuze();
    // Cleared even when some entries were skipped; the message below is then the only sign of
    // them.
    p.PaginaWijziging = 0;
    p.Gewijzigd = 1;
    if (uitkomst.Overgeslagen > 0) {
        p.gebruiker().meld(Soort::Waarschuwing,
                           std::to_string(uitkomst.Overgeslagen) +
                               " deelnemers zijn niet meer bij dit onderdeel ingeschreven; hun "
                               "serie en baan zijn niet opgeslagen.");
    }
}

void SerieIndelingPagina::A_OpslaanSerieExecute() { OpslaanSerieIndeling(); }

void SerieIndelingPagina::L_OpslaanSerieClick() { A_OpslaanSerieExecute(); }

} // namespace zul

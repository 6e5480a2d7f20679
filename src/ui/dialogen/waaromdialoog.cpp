/*
 * Builds the Dutch explanation for the page that is open in the main window, and the dialog that
 * lists it. WaaromRegels picks the text by the page's position and lets helpers append rows to one
 * QStringList; they work from the program state and the selection passed in, not from widgets. On
 * each show the dialog finds the page and selection, refills its list and then sizes itself to the
 * new rows. The numbers below must follow the order of the pages in the page control, because the
 * switches know a page by its position alone.
 */
#include "ui/dialogen/waaromdialoog.h"

#include <algorithm>

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "model/categorie.h"
#include "model/onderdeel.h"
#include "model/programma.h"
#include "notation/datum.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/serieindelingpagina.h"

namespace zul {
namespace {

// Positions of the pages in the main window's page control.
constexpr int kWedstrijdGegevens = 0;
constexpr int kCategorie = 1;
constexpr int kOnderdelen = 2;
constexpr int kDeelnemers = 3;
constexpr int kUitslagen = 4;
constexpr int kPrestatiesPerPersoon = 5;
constexpr int kPloegen = 6;
constexpr int kSerieIndeling = 7;

// Position 3 and any position outside 0 to 7 give an empty string. The caller adds it all the
// same, so those explanations open with an empty row.
QString PaginaNaam(int pagina) {
    switch (pagina) {
    case kWedstrijdGegevens: return QStringLiteral("TS_WedstrijdGegevens");
    case kCategorie: return QStringLiteral("TS_Categorie");
    case kOnderdelen: return QStringLiteral("TS_Onderdelen");
    case kDeelnemers: return {};
    case kUitslagen: return QStringLiteral("TS_Uitslagen");
    case kPrestatiesPerPersoon: return QStringLiteral("TS_PrestatiesPerPersoon");
    case kPloegen: return QStringLiteral("TS_InvoerenPloegen");
    case kSerieIndeling: return QStringLiteral("TS_SerieIndeling");
    default: return {};
    }
}

// Fixed text that does not depend on the meet's data. Each streamed string becomes one row of the
// list, so a long remark is split by hand, and leading spaces mark a row that continues the one
// above.
void OpenWedstrijd(QStringList& r) {
    r << QStringLiteral("De wedstrijd is van het type `OPENWEDSTRIJD`, de volgende knoppen zijn "
                        "beschikbaar: ")
      << QStringLiteral("- `Extra categorie` Hiermee kunt u een deelnemer in een extra categorie "
                        "indelen")
      << QStringLiteral("- `Extra gegevens` Hiermee kunt u de beste prestaties van de deelnemer "
                        "invoeren")
      << QStringLiteral("   De beste prestaties worden gebruikt bij de bepalen van de "
                        "serie-indelingen")
      << QStringLiteral("- `Wijzig startnr`, `Zoeken`, `Verwijder deelnemer` en `Opslaan`")
      << QString()
      << QStringLiteral("Achter categorie, staan alle categorieen die u heeft geselecteerd")
      << QStringLiteral("u kunt deze wijzigen door op `Categorieen` te klikken in het contextmenu")
      << QString()
      << QStringLiteral("Nadat u een categorie heeft geselecteerd, kunt u daaronder de onderdelen "
                        "selecteren")
      << QStringLiteral("u kunt deze wijzigen door op `Onderdelen` te klikken in het contextmenu");
}

// `standaard` is tested three times rather than once because rows common to both kinds stand
// between the differing ones; the order of appending is the order on screen.
void CompetitieWedstrijd(QStringList& r, bool standaard) {
    r << QStringLiteral("De wedstrijd is van het type `COMPETITIE`, de volgende knoppen zijn "
                        "beschikbaar: ")
      << QStringLiteral("- `Deelnemers comp` Hiermee kunt gemakkelijk de onderdelen wijzigen per "
                        "ploeg")
      << QStringLiteral("   Hiermee kunt u op de wedstrijddag snel de laatste wijzigingen "
                        "toepassen")
      << QStringLiteral("- `Wijzig startnr`, `Zoeken`, `Verwijder deelnemer` en `Opslaan`");
    if (!standaard) {
        r << QStringLiteral("- `Extra categorie` Hiermee kunt u een deelnemer in een extra "
                            "categorie indelen");
    }
    r << QString() << QStringLiteral("Achter categorie, staan de competitie categorieen");
    if (standaard) {
        r << QStringLiteral("Deze competitiewedstrijd is een officiele ORVA Competitie")
          << QStringLiteral("Via contextmenu `categorieen` kunt u de juiste categorieen "
                            "selecteren")
          << QStringLiteral("Het is niet mogelijk om nieuwe categorieen aan te maken");
    } else {
        r << QStringLiteral("Deze competitiewedstrijd is GEEN officiele ORVA Competitie")
          << QStringLiteral("Via contextmenu `categorieen` kunt u de juiste categorieen "
                            "selecteren")
          << QStringLiteral("Het is WEL mogelijk hier om nieuwe categorieen aan te maken");
    }
    r << QString()
      << QStringLiteral("Nadat u een categorie heeft geselecteerd, moet u daaronder de "
                        "vereniging selecteren")
      << QStringLiteral("Als de juiste vereniging nog niet in het rijtje staat,")
      << QStringLiteral("dan kunt u deze toevoegen via contextmenu `ploegen`") << QString();
    if (standaard) {
        r << QStringLiteral("De onderdelen voor deze competitie liggen vast en kunt u niet "
                            "wijzigen");
    } else {
        r << QStringLiteral("De onderdelen voor deze competitie kunt u wijzigen via het "
                            "contextmenu `Onderdelen`");
    }
}

// Appends the rows for the kind of meet first and the date warning after them, so the warning
// closes the explanation for both kinds.
void Deelnemers(QStringList& r, const TWedstrijd& w) {
    if (w.IsCompetitie()) {
        CompetitieWedstrijd(r, w.IsStandaardCompetitie());
    } else {
        OpenWedstrijd(r);
    }
    // Without a full first day no age, and so no category, can be worked out.
    const std::string& datum = w.Datum.str();
    // An absent date and one for which the check returns anything but 1 lead to the same warning.
    if (datum.empty() || ControleerDatum(datum, DatumVorm::Datum4) != 1) {
        r << QStringLiteral("Er is geen wedstrijddatum bekend, dus kan er geen correcte "
                            "categoriebepaling worden gemaakt")
          << QStringLiteral("Klik in het contextmenu op `Wedstrijd` en vul de wedstrijddatum "
                            "in.");
    }
}

// The three raw numbers are added before anything is looked up, so they appear even when nothing
// is chosen: a selection of {2, 5, -1} gives the rows 2, 5 and -1.
void SerieIndeling(QStringList& r, const TWedstrijd& w, const WaaromKeuze& keuze) {
    r << QString::number(keuze.categorie) << QString::number(keuze.onderdeel)
      << QString::number(keuze.sub);
    // The lookup is also made with -1, so this relies on a null answer for an index that names no
    // category.
    const TCategorie* c = w.Categorie(keuze.categorie);
    const TOnderdeel* o = c != nullptr ? c->Onderdeel(keuze.onderdeel) : nullptr;
    // A missing category and a missing event both end up here, since `o` stays null when `c` is
    // null. Below this point both pointers can be used.
    if (o == nullptr) {
        r << QStringLiteral("Kies een categorie en onderdeel voor uitleg over de serie-indeling");
        return;
    }
    r << QStringLiteral("Uitleg serie-indeling voor: ") + Q(c->Naam.str()) + QLatin1Char(' ') +
             Q(o->Naam.str());
    // The heats are made from the round or part that is chosen, with its
    // own properties.
    const TOnderdeel* werk = keuze.sub >= 0 ? o->SubOnderdeel(keuze.sub) : o;
    // A round or part that cannot be found falls back to the event itself, so the settings below
    // always have a source.
    if (werk == nullptr) {
        werk = o;
    }
    if (werk->AantalGroepen >= 2) {
        r << QStringLiteral("Dit onderdeel is gesplitst in twee groepen, u herkent dit aan `A` of "
                            "`B` in de laatste kolom");
    }
    // Only a lane that is switched off gets a row. The two lanes are tested separately, so both
    // rows can appear.
    if (werk->Baan1Gebruiken == 0) {
        r << QStringLiteral("Bij onderdeel eigenschappen staat dat baan 1 niet gebruikt mag "
                            "worden");
    }
    if (werk->Baan2Gebruiken == 0) {
        r << QStringLiteral("Bij onderdeel eigenschappen staat dat baan 2 niet gebruikt mag "
                            "worden");
    }
    // Zero counts as no maximum and gives no row; a value of 6 puts 6 at the end of the sentence.
    if (werk->MaxAantalDPS != 0) {
        r << QStringLiteral("Bij onderdeel eigenschappen staat ingevuld een maximum aantal "
                            "deelnemers per serie op: ") +
                 QString::number(werk->MaxAantalDPS);
    }
    // This compares by the order of the values in Type: everything before Sprint is explained as
    // sorted by performance, Sprint and everything after it as spread over the heats. Adding or
    // moving a value in that enum can change which text an event gets.
    if (werk->TypeOnderdeel < Type::Sprint) {
        r << QStringLiteral("Als u kiest voor `serieindeling met beste prestatie` wordt er "
                            "oplopend gesorteerd op prestatie")
          << QStringLiteral("Zo niet, dan wordt er willekeurig ingedeeld");
    } else {
        r << QStringLiteral("Als u kiest voor `serieindeling met beste prestatie` worden "
                            "sterkste deelnemers verspreidt over de serie`s")
          << QStringLiteral("Zo niet, dan worden atleten van dezelfde vereniging voveel mogelijk "
                            "verspreidt over de series");
    }
}

} // namespace

// The values are matched to the fields by order. All fields are int, so reordering them in
// WaaromKeuze would swap category and event here without a compile error.
WaaromKeuze KeuzeVan(const Programma& p) {
    return {p.HuidigeCategorie, p.HuidigOnderdeel, p.HuidigSubOnderdeel};
}

// `keuze` is used for the heats page only. Without a meet, the competitor and heats pages return
// just their first row.
QStringList WaaromRegels(const Programma& p, int pagina, const WaaromKeuze& keuze) {
    QStringList r{PaginaNaam(pagina)};
    switch (pagina) {
    case kWedstrijdGegevens:
        r << QStringLiteral("De pagina `Invoeren wedstrijdgegevens` kent geen waarom?");
        break;
    case kCategorie:
    case kOnderdelen:
        r << QStringLiteral("Aan de linkerkant staan de categorieen geselecteerd die u reeds "
                            "heeft gekozen, dit zijn:");
        break;
    case kDeelnemers:
        if (p.Wedstrijd) {
            Deelnemers(r, *p.Wedstrijd);
        }
        break;
    case kUitslagen:
    case kPrestatiesPerPersoon:
    case kPloegen: break;
    case kSerieIndeling:
        if (p.Wedstrijd) {
            SerieIndeling(r, *p.Wedstrijd, keuze);
        }
        break;
    // Reached for a position without a constant above, such as -1 when no page is current; the
    // result is then an empty row followed by this message.
    default: r << QStringLiteral("Voor deze optie is geen `Waarom` beschikbaar"); break;
    }
    return r;
}

// The main window is the Qt parent as well as the source of all data. B_Sluiten has no value until
// MaakControls has run, so the connection must come after it. Accepting hides the dialog without
// deleting it here, which lets the same widgets be filled again.
WaaromDialoog::WaaromDialoog(HoofdVenster& venster) : QDialog(&venster), venster_(venster) {
    setObjectName(QStringLiteral("TFormWaarom"));
    setWindowTitle(QStringLiteral("Uitleg over programma keuzes"));
    MaakControls();
    connect(B_Sluiten, &QPushButton::clicked, this, &QDialog::accept);
}

void WaaromDialoog::MaakControls() {
    Label1 = Maak<QLabel>(this, "Label1", QStringLiteral("Waarom??"));
    // The heading is scaled from the label's own font, so it follows the font set for the
    // application: 10 points becomes 16.
    QFont kop = Label1->font();
    kop.setBold(true);
    kop.setPointSizeF(kop.pointSizeF() * 1.6);
    Label1->setFont(kop);
    Label2 = Maak<QLabel>(this, "Label2",
                          QStringLiteral("Dit scherm geeft u uitleg over de de keuzes die het "
                                         "programma maakt."));
    Label3 = Maak<QLabel>(this, "Label3",
                          QStringLiteral("Bijvoorbeeld: waarom zijn er 3 series aangemaakt en "
                                         "geen 4?"));
    Label4 = Maak<QLabel>(this, "Label4",
                          QStringLiteral("of waarom worden er maar 6 sprintlanen gebruikt als er "
                                         "8 zijn?"));
    ListBox1 = Maak<QListWidget>(this, "ListBox1");
    // The rows are only for reading: a click does not highlight them and Tab passes the list by.
    ListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    ZetHint(ListBox1, QStringLiteral("Uitleg bij de pagina die u in het hoofdscherm ziet."));
    B_Sluiten = Maak<QPushButton>(this, "B_Sluiten", QStringLiteral("Sluiten"));
    B_Sluiten->setDefault(true);
    ZetHint(B_Sluiten, QStringLiteral("Sluit de uitleg"));

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(B_Sluiten);
    // Giving the dialog as parent installs this as its layout. The button row has no owner until
    // addLayout takes it over.
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(Label2);
    l->addWidget(Label3);
    l->addWidget(Label4);
    l->addSpacing(6);
    // The list is the only widget with a stretch factor, so it takes the extra height when the
    // user enlarges the dialog.
    l->addWidget(ListBox1, 1);
    l->addLayout(knoppen);
}

// The rows and size are set before the base class handles the event. Qt also sends show events
// when a minimised window is restored, so FormShow has to stay repeatable.
void WaaromDialoog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// Starts from the program state and takes away what the page's boxes show as not chosen. With {2,
// 5, 1} in the state and no event selected in the box, the result is {2, -1, -1}.
WaaromKeuze WaaromDialoog::SerieKeuze() const {
    WaaromKeuze k = KeuzeVan(venster_.programma());
    const SerieIndelingPagina& s = *venster_.TS_SerieIndeling;
    // Without a category the event and part mean nothing, so all fields go back to their default
    // of -1.
    if (s.CB_CategorieenSerie->currentIndex() < 0) {
        return {};
    }
    if (s.CB_OnderdelenSerie->currentIndex() < 0) {
        k.onderdeel = -1;
        k.sub = -1;
    } else if (!s.CB_OnderdelenMeerkampSerie->isHidden() &&
               s.CB_OnderdelenMeerkampSerie->currentIndex() < 0) {
        // Only reached when the part box is in use but has no choice. isHidden looks at the box's
        // own flag, not at whether its page is on screen; while the box is hidden the part from
        // the program state is kept.
        k.sub = -1;
    }
    return k;
}

void WaaromDialoog::FormShow() {
    const int pagina = venster_.PageControl1->currentIndex();
    // The heats page is recognised by its widget, because only then do that page's boxes say what
    // is chosen.
    const bool serie = venster_.PageControl1->currentWidget() == venster_.TS_SerieIndeling;
    const WaaromKeuze keuze = serie ? SerieKeuze() : KeuzeVan(venster_.programma());
    // addItems appends, so rows from an earlier showing must go first. Sizing comes last because
    // it measures the new rows.
    ListBox1->clear();
    ListBox1->addItems(WaaromRegels(venster_.programma(), pagina, keuze));
    PasGrootteAan();
}

void WaaromDialoog::PasGrootteAan() {
    // Wide enough for the longest line and high enough for every line, as
    // far as the screen allows.
    const QFontMetrics fm = ListBox1->fontMetrics();
    // Starting from the introductory sentence keeps a minimum width when all rows are short.
    int breed = fm.horizontalAdvance(Label2->text());
    for (int i = 0; i < ListBox1->count(); ++i) {
        breed = std::max(breed, fm.horizontalAdvance(ListBox1->item(i)->text()));
    }
    // Three rows still get the height of 8, and 35 rows get that of 20 and scroll.
    const int rijen = std::clamp(ListBox1->count(), 8, 20);
    const int rand = 2 * ListBox1->frameWidth() + 8;
    // The first row stands for the height of all rows. With 12 rows of 18 pixels and a frame of 1,
    // `rand` is 10 and the height 226.
    const int rij =
        ListBox1->count() > 0 ? std::max(ListBox1->sizeHintForRow(0), 1) : fm.lineSpacing();
    // Room for the vertical scroll bar is always included, so that it does not cover the end of
    // the longest row when it appears.
    QSize gewenst(breed + rand + ListBox1->verticalScrollBar()->sizeHint().width(),
                  rijen * rij + rand);
    if (const QScreen* scherm = screen()) {
        // On an available area of 1920 by 1080 the list is limited to 1728 by 972, which leaves
        // some room for the labels and button around it.
        const QSize ruimte = scherm->availableSize() * 9 / 10;
        gewenst = gewenst.boundedTo(ruimte);
    }
    // The minimum size is what makes the layout grow; it is replaced on every showing, so a
    // shorter explanation can make the dialog smaller again.
    ListBox1->setMinimumSize(gewenst);
    adjustSize();
}

} // namespace zul

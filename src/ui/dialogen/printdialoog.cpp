/*
 * Builds the window of the print dialog, ties its signals to the handlers and guards the ways in
 * which it closes. The constructor makes a column of choices and a column with the preview, then
 * the label dialog and the timer, and connects everything last, so that setting the start values
 * runs no handler. From then on the controls hold the state: the handlers get no arguments and
 * read what they need from the widgets. A first show leads to FormShow, and both closing routes
 * lead to FormClose. While a preview is being built, closing only sets sluiten_, and the end of
 * the build closes the dialog.
 */
#include "ui/dialogen/printdialoog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/dialogen/etiketdialoog.h"
#include "ui/gedeeld/afdrukvoorbeeld.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"
#include "ui/gedeeld/keuzegroep.h"

namespace zul {
namespace {

// The wait after the last change of the label range before the preview is built again. Typing 125
// at normal speed gives three changes but one build.
constexpr int kTimerMs = 1500;

// The minimum width gives a narrow text such as "<" a button of at least 34 pixels.
QToolButton* PaginaKnop(QWidget* ouder, const char* naam, const QString& tekst,
                        const QString& hint) {
    auto* b = Maak<QToolButton>(ouder, naam, tekst);
    b->setMinimumWidth(34);
    ZetHint(b, hint);
    return b;
}

// The width is based on 18 characters and not on the longest item, so a long category or event
// name cannot push the column wider.
QComboBox* Keuzelijst(QWidget* ouder, const char* naam, const QString& hint) {
    auto* cb = Maak<QComboBox>(ouder, naam);
    cb->setEditable(false);
    cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb->setMinimumContentsLength(18);
    ZetHint(cb, hint);
    return cb;
}

} // namespace

// Programma and BestandsKiezer are kept as references and must outlive the dialog. The label
// dialog gets the member etiketMap_, because the parameter has been moved from by then. Verbind
// needs the controls and the timer to exist, so it comes after both.
PrintDialoog::PrintDialoog(Programma& p, BestandsKiezer& kiezer, QString etiketMap, QWidget* ouder)
    : QDialog(ouder), p_(p), kiezer_(kiezer), etiketMap_(std::move(etiketMap)) {
    setObjectName(QStringLiteral("TFPrint"));
    setWindowTitle(QStringLiteral("Printen..."));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    MaakControls();
    FEtiket = new EtiketDialoog(p_, etiketMap_, kiezer_, this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats, so Timer1Timer has to stop it itself. It is not started here; the first
    // change of a label number does that.
    Timer1->setSingleShot(false);
    Timer1->setInterval(kTimerMs);
    Verbind();
    resize(1100, 750);
}

// Nothing is deleted by hand: the columns, the timer and the label dialog have this dialog as
// their Qt parent and go with it.
PrintDialoog::~PrintDialoog() = default;

void PrintDialoog::MaakControls() {
    auto* splitser = new QSplitter(Qt::Horizontal, this);
    // Keeps the user from dragging a column shut.
    splitser->setChildrenCollapsible(false);
    splitser->addWidget(MaakKeuzeKolom());
    splitser->addWidget(MaakVoorbeeldKolom());
    // When the window grows, the extra width goes to the preview.
    splitser->setStretchFactor(0, 0);
    splitser->setStretchFactor(1, 1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    l->addWidget(splitser);
}

// Everything that makes up the choice goes into keuzes_, which ToonVoortgang switches off as a
// whole during a long build. The progress bar and the three buttons at the bottom stay outside it,
// so the dialog can still be closed then.
QWidget* PrintDialoog::MaakKeuzeKolom() {
    auto* kolom = new QWidget(this);
    auto* l = new QVBoxLayout(kolom);
    l->setContentsMargins(0, 0, 4, 0);

    keuzes_ = new QWidget(kolom);
    auto* k = new QVBoxLayout(keuzes_);
    k->setContentsMargins(0, 0, 0, 0);
    // GekozenLijst casts the item index straight to afdruk::Lijst, so the order of these texts
    // decides which list is built. FormShow may add one more item at the end.
    RG_AfdrukLijsten =
        new RadioGroep(keuzes_, "RG_AfdrukLijsten", QStringLiteral("Afdruklijsten"),
                       {QStringLiteral("Jurylijst"), QStringLiteral("Uitslagen"),
                        QStringLiteral("Deelnemerslijst"), QStringLiteral("Etiketten"),
                        QStringLiteral("Diploma's"), QStringLiteral("Aantal deelnemers")});
    ZetHint(RG_AfdrukLijsten, QStringLiteral("De soort lijst die afgedrukt wordt."));
    k->addWidget(RG_AfdrukLijsten);
    B_Tijdschema = Maak<QPushButton>(keuzes_, "B_Tijdschema", QStringLiteral("Tijdschema"));
    ZetHint(B_Tijdschema, QStringLiteral("Het tijdschema van de hele wedstrijd afdrukken."));
    k->addWidget(B_Tijdschema);

    L_Categorie = Maak<QLabel>(keuzes_, "L_Categorie", QStringLiteral("Categorie:"));
    CB_Categorie = Keuzelijst(keuzes_, "CB_Categorie",
                              QStringLiteral("De categorie, of alle categorieën, van de lijst."));
    L_Onderdeel = Maak<QLabel>(keuzes_, "L_Onderdeel", QStringLiteral("Onderdeel:"));
    CB_Onderdeel = Keuzelijst(keuzes_, "CB_Onderdeel",
                              QStringLiteral("Het onderdeel, of alle onderdelen, van de lijst."));
    L_SubOnderdeel = Maak<QLabel>(keuzes_, "L_SubOnderdeel", QStringLiteral("Sub-onderdeel:"));
    CB_SubOnderdeel =
        Keuzelijst(keuzes_, "CB_SubOnderdeel",
                   QStringLiteral("Het onderdeel zelf, of een ronde of deel van de meerkamp."));
    for (auto [label, cb] :
         {std::pair{L_Categorie, CB_Categorie}, std::pair{L_Onderdeel, CB_Onderdeel},
          std::pair{L_SubOnderdeel, CB_SubOnderdeel}}) {
        label->setBuddy(cb);
        k->addWidget(label);
        k->addWidget(cb);
    }

    P_PrintEtiket = Maak<QFrame>(keuzes_, "P_PrintEtiket");
    P_PrintEtiket->setFrameShape(QFrame::StyledPanel);
    auto* e = new QGridLayout(P_PrintEtiket);
    L_Etiket = Maak<QLabel>(P_PrintEtiket, "L_Etiket");
    L_Etiket->setWordWrap(true);
    B_KiesEtiketFormaat =
        Maak<QPushButton>(P_PrintEtiket, "B_KiesEtiketFormaat", QStringLiteral("Kies etiket"));
    ZetHint(B_KiesEtiketFormaat, QStringLiteral("Het formaat van de etiketten kiezen."));
    L_PrintStartnummer =
        Maak<QLabel>(P_PrintEtiket, "L_PrintStartnummer", QStringLiteral("Print startnummer"));
    L_EtiketVan = Maak<QLabel>(P_PrintEtiket, "L_EtiketVan", QStringLiteral("van"));
    L_EtiketTot = Maak<QLabel>(P_PrintEtiket, "L_EtiketTot", QStringLiteral("tot"));
    SP_Etiket1 = Maak<QSpinBox>(P_PrintEtiket, "SP_Etiket1");
    SP_Etiket2 = Maak<QSpinBox>(P_PrintEtiket, "SP_Etiket2");
    for (QSpinBox* sp : {SP_Etiket1, SP_Etiket2}) {
        // The range has to come before the start values: a spin box begins with a maximum of 99
        // and would cut 999 down to 99.
        sp->setRange(1, 99999);
        ZetHint(sp, QStringLiteral("Etiketten van de startnummers van .. tot en met .."));
    }
    // Nothing is connected yet, so these values do not start Timer1.
    SP_Etiket1->setValue(1);
    SP_Etiket2->setValue(999);
    L_EtiketVan->setBuddy(SP_Etiket1);
    L_EtiketTot->setBuddy(SP_Etiket2);
    // The grid has four columns for the row "van", number, "tot", number; the other rows span all
    // four.
    e->addWidget(L_Etiket, 0, 0, 1, 4);
    e->addWidget(B_KiesEtiketFormaat, 1, 0, 1, 4);
    e->addWidget(L_PrintStartnummer, 2, 0, 1, 4);
    e->addWidget(L_EtiketVan, 3, 0);
    e->addWidget(SP_Etiket1, 3, 1);
    e->addWidget(L_EtiketTot, 3, 2);
    e->addWidget(SP_Etiket2, 3, 3);
    // Keuze casts the index to afdruk::EtiketSortering, so the order of the items matters here
    // too. Sorting by category is the start choice.
    RG_EtikettenSorteren = new RadioGroep(
        P_PrintEtiket, "RG_EtikettenSorteren", QStringLiteral("Etiketten Sorteren"),
        {QStringLiteral("Sorteren op Startnummer"), QStringLiteral("Sorteren op Categorie"),
         QStringLiteral("Sorteren op Vereniging")});
    RG_EtikettenSorteren->ZetItemIndex(1);
    e->addWidget(RG_EtikettenSorteren, 4, 0, 1, 4);
    k->addWidget(P_PrintEtiket);

    P_Diploma = Maak<QFrame>(keuzes_, "P_Diploma");
    auto* d = new QVBoxLayout(P_Diploma);
    d->setContentsMargins(0, 0, 0, 0);
    // The index goes to the page builder as a plain number, so a new format belongs at the end.
    RG_DiplomaFormaat =
        new RadioGroep(P_Diploma, "RG_DiplomaFormaat", QStringLiteral("Diploma formaat"),
                       {QStringLiteral("ORVA diploma 2005"), QStringLiteral("ORVA diploma 2006"),
                        QStringLiteral("ORVA diploma 2006 V2")});
    RG_DiplomaFormaat->ZetItemIndex(0);
    d->addWidget(RG_DiplomaFormaat);
    k->addWidget(P_Diploma);
    k->addStretch();
    // On a low screen the choices scroll, so that the buttons below them
    // stay in view.
    auto* rol = new QScrollArea(kolom);
    rol->setObjectName(QStringLiteral("SB_Keuzes"));
    rol->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area fit keuzes_ to its own width. That matters because the horizontal
    // scroll bar is off and anything wider would be out of reach.
    rol->setWidgetResizable(true);
    rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes over ownership of keuzes_. Its layout is already in place, which
    // setWidget needs in order to size it.
    rol->setWidget(keuzes_);
    l->addWidget(rol, 1);

    PB_Voortgang = Maak<QProgressBar>(kolom, "PB_Voortgang");
    // Qt replaces %p by the percentage and leaves the last sign as text, as in "Opbouwen: 40 %".
    PB_Voortgang->setFormat(QStringLiteral("Opbouwen: %p %"));
    PB_Voortgang->hide();
    l->addWidget(PB_Voortgang);
    SpeedButton7 = Maak<QPushButton>(kolom, "SpeedButton7", QStringLiteral("Print"));
    ZetHint(SpeedButton7, QStringLiteral("De pagina's naar een printer sturen."));
    B_OpslaanPdf = Maak<QPushButton>(kolom, "B_OpslaanPdf", QStringLiteral("Opslaan als PDF…"));
    ZetHint(B_OpslaanPdf, QStringLiteral("De pagina's als PDF-bestand opslaan."));
    Button1 = Maak<QPushButton>(kolom, "Button1", QStringLiteral("Afdruk voorbeeld sluiten"));
    // Enter in a number field must not press one of these three, so they are not auto-default.
    for (QPushButton* b : {SpeedButton7, B_OpslaanPdf, Button1}) {
        b->setAutoDefault(false);
        l->addWidget(b);
    }

    // These appear step by step, once the list and the category call for them. The category itself
    // is missing here because FormShow decides whether it is visible.
    for (QWidget* w :
         {static_cast<QWidget*>(L_Onderdeel), static_cast<QWidget*>(CB_Onderdeel),
          static_cast<QWidget*>(L_SubOnderdeel), static_cast<QWidget*>(CB_SubOnderdeel),
          static_cast<QWidget*>(P_PrintEtiket), static_cast<QWidget*>(P_Diploma)}) {
        w->hide();
    }
    kolom->setMinimumWidth(250);
    kolom->setMaximumWidth(340);
    return kolom;
}

// The page buttons, the zoom and below them the thumbnails beside the preview. The texts of
// lblPage and lblZoom are only start values; the signals of the preview replace them.
QWidget* PrintDialoog::MaakVoorbeeldKolom() {
    auto* kolom = new QWidget(this);
    auto* l = new QVBoxLayout(kolom);
    l->setContentsMargins(4, 0, 0, 0);
    auto* balk = new QHBoxLayout;
    SpeedButton1 =
        PaginaKnop(kolom, "SpeedButton1", QStringLiteral("|<"), QStringLiteral("Eerste pagina"));
    SpeedButton2 =
        PaginaKnop(kolom, "SpeedButton2", QStringLiteral("<"), QStringLiteral("Vorige pagina"));
    SpeedButton3 =
        PaginaKnop(kolom, "SpeedButton3", QStringLiteral(">"), QStringLiteral("Volgende pagina"));
    SpeedButton4 =
        PaginaKnop(kolom, "SpeedButton4", QStringLiteral(">|"), QStringLiteral("Laatste pagina"));
    lblPage = Maak<QLabel>(kolom, "lblPage", QStringLiteral("Pagina: 1 van 1"));
    // Room for larger page numbers, so that the buttons to the right do not shift while paging.
    lblPage->setMinimumWidth(140);
    SpeedButton6 =
        PaginaKnop(kolom, "SpeedButton6", QStringLiteral("−"), QStringLiteral("Uitzoomen"));
    SpeedButton5 =
        PaginaKnop(kolom, "SpeedButton5", QStringLiteral("+"), QStringLiteral("Inzoomen"));
    lblZoom = Maak<QLabel>(kolom, "lblZoom", QStringLiteral("70 %"));
    lblZoom->setMinimumWidth(50);
    lblZoom->setAlignment(Qt::AlignCenter);
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2),
                       static_cast<QWidget*>(lblPage), static_cast<QWidget*>(SpeedButton3),
                       static_cast<QWidget*>(SpeedButton4)}) {
        balk->addWidget(w);
    }
    balk->addStretch();
    balk->addWidget(SpeedButton6);
    balk->addWidget(lblZoom);
    balk->addWidget(SpeedButton5);
    l->addLayout(balk);

    GmPreview1 = new AfdrukVoorbeeld(kolom);
    // The thumbnails are given a reference to the preview, so the preview is made first.
    GmThumbnails1 = new PaginaMiniaturen(*GmPreview1, kolom);
    GmThumbnails1->setFixedWidth(150);
    auto* midden = new QHBoxLayout;
    midden->addWidget(GmThumbnails1);
    midden->addWidget(GmPreview1, 1);
    l->addLayout(midden, 1);
    return kolom;
}

// The lambdas drop the arguments of the signals. The combos and the number fields also signal when
// code changes them, which is why code that fills or corrects them blocks their signals first.
// With the dialog as context object the connections end together with it.
void PrintDialoog::Verbind() {
    connect(RG_AfdrukLijsten, &RadioGroep::Click, this, [this] { RG_AfdrukLijstenClick(); });
    connect(CB_Categorie, &QComboBox::currentIndexChanged, this, [this] { CB_CategorieChange(); });
    connect(CB_Onderdeel, &QComboBox::currentIndexChanged, this, [this] { CB_OnderdeelChange(); });
    connect(CB_SubOnderdeel, &QComboBox::currentIndexChanged, this,
            [this] { CB_SubOnderdeelChange(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(GmPreview1, &AfdrukVoorbeeld::PaginaGewijzigd, this,
            [this] { GmPreview1PageChange(); });
    connect(GmPreview1, &AfdrukVoorbeeld::ZoomGewijzigd, this,
            [this](int zoom) { lblZoom->setText(QString::number(zoom) + QStringLiteral(" %")); });
    connect(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(B_OpslaanPdf, &QPushButton::clicked, this, [this] { B_OpslaanPdfClick(); });
    connect(B_Tijdschema, &QPushButton::clicked, this, [this] { B_TijdschemaClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(B_KiesEtiketFormaat, &QPushButton::clicked, this,
            [this] { B_KiesEtiketFormaatClick(); });
    // These signals come with each key typed, so the handlers only start the timer and do not
    // build.
    connect(SP_Etiket1, &QSpinBox::valueChanged, this, [this] { SP_Etiket1Change(); });
    connect(SP_Etiket2, &QSpinBox::valueChanged, this, [this] { SP_Etiket2Change(); });
    connect(RG_EtikettenSorteren, &RadioGroep::Click, this,
            [this] { RG_EtikettenSorterenClick(); });
    connect(RG_DiplomaFormaat, &RadioGroep::Click, this, [this] { RG_DiplomaFormaatClick(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

// A spontaneous show comes from the window system, for example after minimising. FormShow would
// then wipe the choices and the preview, so it runs only when the program shows the dialog.
void PrintDialoog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void PrintDialoog::closeEvent(QCloseEvent* event) {
    // The run borrows the program's selection and this dialog's pages; it
    // finishes first, then the dialog closes.
    if (bouwt_) {
        // PreviewButtonClick looks at this flag at the end of the run and calls close(), which
        // arrives here again with bouwt_ off.
        sluiten_ = true;
        event->ignore();
        return;
    }
    // The base class ends in reject() and so in done(), which calls FormClose once more; FormClose
    // must therefore stand being run twice.
    FormClose();
    QDialog::closeEvent(event);
}

// Escape and the close button come this way without a close event first, so the check for a
// running build is needed here as well.
void PrintDialoog::done(int resultaat) {
    if (bouwt_) {
        sluiten_ = true;
        return;
    }
    FormClose();
    QDialog::done(resultaat);
}

// Goes through done() and not hide(), so that a running build is finished first and FormClose
// runs.
void PrintDialoog::Button1Click() { done(QDialog::Accepted); }

} // namespace zul

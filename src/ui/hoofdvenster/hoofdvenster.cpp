/*
 * Builds the main window: title and page stack at the right, two menus at the left, a hint bar
 * with autosave countdown below, plus the dialogs and keyboard actions. The constructor makes
 * these in a fixed order and ends in FormCreate, which starts an empty meet through the same
 * NieuweWedstrijd that the file commands use. From then on, signals from menus, buttons, actions
 * and the timer lead to handlers of the same class, while an application-wide event filter feeds
 * hints, F1 and Enter. Closing runs the other way: pending input is taken in, the user may be
 * asked to save, and only then is the meet released.
 */
#include "ui/hoofdvenster/hoofdvenster.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "io/instellingenbestand.h"
#include "model/programma.h"
#include "ui/dialogen/categoriedialoog.h"
#include "ui/dialogen/categorieoptiesdialoog.h"
#include "ui/dialogen/competitiekeuzedialoog.h"
#include "ui/dialogen/exportdialoog.h"
#include "ui/dialogen/importdialoog.h"
#include "ui/dialogen/instellingendialoog.h"
#include "ui/dialogen/updatedialoog.h"
#include "ui/dialogen/waaromdialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/helpvenster.h"
#include "ui/gedeeld/hints.h"
#include "ui/gedeeld/verlaatfilter.h"
#include "ui/hoofdvenster/menuiconen.h"
#include "ui/paginas/categorieenpagina.h"
#include "ui/paginas/deelnemerspagina.h"
#include "ui/paginas/onderdelenpagina.h"
#include "ui/paginas/ploegenpagina.h"
#include "ui/paginas/prestatiesperpersoonpagina.h"
#include "ui/paginas/serieindelingpagina.h"
#include "ui/paginas/uitslagenpagina.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"

namespace zul {
namespace {

// The list gets its object name here, but its items and signal connections come from
// MaakMenuKolom. The fixed width keeps the menu column from growing when the window is widened.
QListWidget* MaakMenu(QWidget* ouder, const char* naam) {
    auto* lv = new QListWidget(ouder);
    lv->setObjectName(QString::fromLatin1(naam));
    lv->setIconSize(QSize(16, 16));
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->setFixedWidth(190);
    return lv;
}

} // namespace

// The window keeps references to the meet data and the file chooser, so both must outlive it; the
// folders are its own copy. Most widget pointers in the class have no initial value, so the order
// of the steps below matters: nothing may use an action, page or label before the step that makes
// it.
HoofdVenster::HoofdVenster(Programma& programma, ProgrammaMappen mappen, BestandsKiezer& kiezer,
                           QWidget* ouder)
    : QWidget(ouder), p_(programma), mappen_(std::move(mappen)), kiezer_(kiezer) {
    setObjectName(QStringLiteral("TForm1"));
    // This title lasts only until FormCreate, where NieuweWedstrijd calls ToonBestandsNaam and
    // sets it again.
    setWindowTitle(QStringLiteral("ZUL"));
    // Pop-up hints wait six seconds; set before the controls are made, so
    // that they need no second polish.
    ZetHintVertraging(6000);
    mappen_.MaakMappen();
    // The dialogs are made once and keep their state between showings.
    Form2 = new CategorieDialoog(p_, this);
    Form4 = new CompetitieKeuzeDialoog(p_, this);
    F_OptiesCategorieen = new CategorieOptiesDialoog(p_, this);
    // Dialogs that take *this receive a window without actions, pages or controls. Their
    // constructors can keep the reference, but must leave those members alone until the window is
    // complete.
    FormWaarom = new WaaromDialoog(*this);
    FormInstellingen = new InstellingenDialoog(*this);
    FormImport = new ImportDialoog(*this);
    FExport = new ExportDialoog(p_, mappen_, kiezer_, this);
    // The export dialog saves through the window's own command, so an unnamed meet leads to the
    // save-as dialog. It gets false back when the user cancels or the write fails.
    FExport->SlaOp = [this] { return OpslaanExecute(); };
    HelpVenster = new THelpVenster(mappen_.Help, this);
    FormUpdate = new UpdateDialoog(*this);
    MaakActies();
    MaakControls();
    MaakBestandsDialogen();
    FormCreate();
}

// The filter comes off before the members and child widgets are destroyed, so that no event
// reaches a half-dismantled window.
HoofdVenster::~HoofdVenster() { qApp->removeEventFilter(this); }

void HoofdVenster::MaakControls() {
    L_MenuItem = Maak<QLabel>(this, "L_MenuItem");
    QFont titel = L_MenuItem->font();
    titel.setBold(true);
    // The page title is scaled from the default font, so it follows the system setting: 10 points
    // becomes 14.
    titel.setPointSizeF(titel.pointSizeF() * 1.4);
    L_MenuItem->setFont(titel);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The pages are made before the menu column and the bottom bar. A page constructor can use the
    // actions and the dialogs, but not LV_ContextMenu, M_Help or Timer1, which do not exist yet.
    MaakPaginas();

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(L_MenuItem);
    rechts->addWidget(PageControl1, 1);
    auto* midden = new QHBoxLayout;
    midden->addWidget(MaakMenuKolom());
    midden->addLayout(rechts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(midden, 1);
    layout->addWidget(MaakOnderbalk());
    resize(980, 660);
}

QWidget* HoofdVenster::MaakMenuKolom() {
    auto* kolom = new QWidget(this);
    kolom->setObjectName(QStringLiteral("P_Menu"));
    L_Hoofdmenu = Maak<QLabel>(kolom, "L_Hoofdmenu", QStringLiteral("Hoofdmenu"));
    LV_HoofdMenu = MaakMenu(kolom, "LV_HoofdMenu");
    for (const char* item : {"Opslaan", "Opslaan Als", "Nieuw", "Openen", "Afdrukken", "Exporteren",
                             "Importeren", "Instellingen", "Online update"}) {
        new QListWidgetItem(MenuIcoon(0), QString::fromUtf8(item), LV_HoofdMenu);
    }
    // Makes the list just high enough for its items, so that it needs no scroll bar: nine rows of
    // 20 pixels with a frame of 1 give 180 + 2 + 4 = 186. The items must be added first, because
    // an empty list has no row to measure.
    LV_HoofdMenu->setFixedHeight(LV_HoofdMenu->sizeHintForRow(0) * LV_HoofdMenu->count() +
                                 2 * LV_HoofdMenu->frameWidth() + 4);
    L_ContextMenu = Maak<QLabel>(kolom, "L_ContextMenu", QStringLiteral("ContextMenu"));
    LV_ContextMenu = MaakMenu(kolom, "LV_ContextMenu");
    for (QLabel* l : {L_Hoofdmenu, L_ContextMenu}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    // Clicks run after the mouse event is done: a click may rebuild the
    // menu it came from.
    connect(
        LV_HoofdMenu, &QListWidget::itemClicked, this, [this] { LV_HoofdMenuClick(); },
        Qt::QueuedConnection);
    connect(
        LV_ContextMenu, &QListWidget::itemClicked, this, [this] { LV_ContextMenuClick(); },
        Qt::QueuedConnection);
    // Selection changes are handled at once, not queued. They also come from the arrow keys and
    // from code that sets the current item, as FormKeyPress does, so this handler runs without a
    // click too.
    connect(LV_HoofdMenu, &QListWidget::itemSelectionChanged, this,
            [this] { LV_HoofdMenuSelectItem(); });
    connect(LV_ContextMenu, &QListWidget::itemSelectionChanged, this,
            [this] { LV_ContextMenuSelectItem(); });

    auto* l = new QVBoxLayout(kolom);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(L_Hoofdmenu);
    l->addWidget(LV_HoofdMenu);
    l->addSpacing(8);
    l->addWidget(L_ContextMenu);
    l->addWidget(LV_ContextMenu, 1);
    return kolom;
}

QWidget* HoofdVenster::MaakOnderbalk() {
    auto* balk = new QWidget(this);
    balk->setObjectName(QStringLiteral("P_Onder"));
    L_Hint = Maak<QLabel>(balk, "L_Hint", QStringLiteral("Hint:"));
    M_Help = new QPlainTextEdit(balk);
    M_Help->setObjectName(QStringLiteral("M_Help"));
    M_Help->setReadOnly(true);
    // Without focus of its own, the hint box can be clicked while the cursor stays in the edit
    // field, and F1 still finds the help of that field.
    M_Help->setFocusPolicy(Qt::NoFocus);
    // Room for three lines of text plus a margin: a line spacing of 15 pixels gives 57.
    M_Help->setFixedHeight(M_Help->fontMetrics().lineSpacing() * 3 + 12);
    SpeedButton2 = new QToolButton(balk);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("?"));
    ZetHint(SpeedButton2, QStringLiteral("Ga direct naar de huidige help pagina"));
    SpeedButton3 = new QToolButton(balk);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setText(QStringLiteral("Waarom??"));
    ZetHint(SpeedButton3, QStringLiteral("Waarom?? Geeft aan hoe het programma aan de gegevens "
                                         "komt die u in het scherm ziet."));
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    Label43 = Maak<QLabel>(balk, "Label43", QString::fromUtf8(kVersie));
    // The digits are only a first filling; the countdown is set by StartAutosave, which FormCreate
    // calls after all controls exist.
    L_MinutenBackup = Maak<QLabel>(balk, "L_MinutenBackup", QStringLiteral("10"));
    L_DubbelePuntBackup = Maak<QLabel>(balk, "L_DubbelePuntBackup", QStringLiteral(":"));
    L_SecondesBackup = Maak<QLabel>(balk, "L_SecondesBackup", QStringLiteral("0"));
    L_Backup = Maak<QLabel>(balk, "L_Backup", QStringLiteral("autosave"));
    L_MinutenBackup->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Space for three digits is reserved, so that the labels beside the number do not shift when
    // it goes from 10 to 9.
    L_MinutenBackup->setMinimumWidth(L_MinutenBackup->fontMetrics().horizontalAdvance("000"));
    L_SecondesBackup->setMinimumWidth(L_SecondesBackup->fontMetrics().horizontalAdvance("000"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick per second drives the countdown. The timer is only made here and does not run yet.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    auto* rechts = new QVBoxLayout;
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(SpeedButton2);
    knoppen->addWidget(SpeedButton3);
    knoppen->addStretch();
    rechts->addLayout(knoppen);
    rechts->addWidget(Label43);
    auto* aftelling = new QHBoxLayout;
    aftelling->setSpacing(2);
    aftelling->addWidget(L_MinutenBackup);
    aftelling->addWidget(L_DubbelePuntBackup);
    aftelling->addWidget(L_SecondesBackup);
    aftelling->addSpacing(4);
    aftelling->addWidget(L_Backup);
    aftelling->addStretch();
    rechts->addLayout(aftelling);
    auto* l = new QHBoxLayout(balk);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(L_Hint, 0, Qt::AlignTop);
    l->addWidget(M_Help, 1);
    l->addLayout(rechts);
    return balk;
}

// The lambda takes the member pointer by reference and fills it in. An empty key sequence means no
// shortcut, and a null handler means that nothing is connected here: Openen and Opslaan get their
// own connection below.
void HoofdVenster::MaakActies() {
    auto maak = [this](QAction*& actie, const char* naam, const QKeySequence& toets, bool aan,
                       void (HoofdVenster::*handler)()) {
        actie = new QAction(QString::fromLatin1(naam), this);
        actie->setObjectName(QString::fromLatin1(naam));
        actie->setShortcut(toets);
        actie->setEnabled(aan);
        // The actions are in no menu or toolbar, so they must be added to the window itself for
        // their shortcuts to work.
        addAction(actie);
        if (handler != nullptr) {
            connect(actie, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        }
    };
    maak(A_InvoerenWedstrijdgegevens, "A_InvoerenWedstrijdgegevens", {}, true,
         &HoofdVenster::A_InvoerenWedstrijdgegevensExecute);
    maak(A_InvoerenWedstrijdCategorieen, "A_InvoerenWedstrijdCategorieen", {}, true,
         &HoofdVenster::A_InvoerenWedstrijdCategorieenExecute);
    maak(A_InvoerenWedstrijdOnderdelen, "A_InvoerenWedstrijdOnderdelen", {}, true,
         &HoofdVenster::A_InvoerenWedstrijdOnderdelenExecute);
    maak(A_InvoerenPloegen, "A_InvoerenPloegen", {}, true, &HoofdVenster::A_InvoerenPloegenExecute);
    maak(A_InvoerenDeelnemers, "A_InvoerenDeelnemers", {}, true,
         &HoofdVenster::A_InvoerenDeelnemersExecute);
    maak(A_InvoerenSerieIndelingen, "A_InvoerenSerieIndelingen", {}, true,
         &HoofdVenster::A_InvoerenSerieIndelingenExecute);
    maak(A_InvoerenUitslagen, "A_InvoerenUitslagen", {}, true,
         &HoofdVenster::A_InvoerenUitslagenExecute);
    maak(A_InvoerenPrestatiePerPersoon, "A_InvoerenPrestatiePerPersoon", {}, true,
         &HoofdVenster::A_InvoerenPrestatiePerPersoonExecute);
    // The page-bound actions are switched on by the heats and results pages.
    maak(A_PlaatsBepaling, "A_PlaatsBepaling", QKeySequence(Qt::Key_F5), false, nullptr);
    maak(A_AutoSerie, "A_AutoSerie", QKeySequence(Qt::Key_F6), false, nullptr);
    maak(A_Kwalificatie, "A_Kwalificatie", QKeySequence(Qt::Key_F7), false, nullptr);
    maak(A_Opslaan, "A_Opslaan", QKeySequence(Qt::Key_F10), false, nullptr);
    // Shares F10 with A_Opslaan. Qt triggers neither action when two enabled ones have the same
    // key in one window, so at most one of them may be switched on at a time.
    maak(A_OpslaanSerie, "A_OpslaanSerie", QKeySequence(Qt::Key_F10), false, nullptr);
    // Ctrl+O and Ctrl+S keep the focus where it is: the field being typed in
    // is taken in first, and rows of a page that are not stored yet are
    // offered for storing as the file menu offers them, so that saving on
    // the way loses nothing.
    maak(Openen, "Openen", QKeySequence(Qt::CTRL | Qt::Key_O), true, nullptr);
    connect(Openen, &QAction::triggered, this, [this] {
        RondInvoerAf();
        if (SlaGegevensOp()) {
            OpenenExecute();
        }
    });
    maak(Opslaan, "Opslaan", QKeySequence(Qt::CTRL | Qt::Key_S), true, nullptr);
    // When SlaGegevensOp returns false the file is not written. Otherwise OpslaanExecute saves
    // under the current name, or asks for one if the meet has none.
    connect(Opslaan, &QAction::triggered, this, [this] {
        RondInvoerAf();
        if (SlaGegevensOp()) {
            OpslaanExecute();
        }
    });
    maak(Printen, "Printen", QKeySequence(Qt::CTRL | Qt::Key_P), true,
         &HoofdVenster::PrintenExecute);
}

void HoofdVenster::MaakPaginas() {
    TS_WedstrijdGegevens = new WedstrijdgegevensPagina(*this);
    TS_Categorie = new CategorieenPagina(*this);
    TS_Onderdelen = new OnderdelenPagina(*this);
    TS_InvoerenDeelnemers = new DeelnemersPagina(*this);
    TS_Uitslagen = new UitslagenPagina(*this);
    TS_PrestatiesPerPersoon = new PrestatiesPerPersoonPagina(*this);
    TS_InvoerenPloegen = new PloegenPagina(*this);
    TS_SerieIndeling = new SerieIndelingPagina(*this);
    for (QWidget* pagina : std::initializer_list<QWidget*>{
             TS_WedstrijdGegevens, TS_Categorie, TS_Onderdelen, TS_InvoerenDeelnemers, TS_Uitslagen,
             TS_PrestatiesPerPersoon, TS_InvoerenPloegen, TS_SerieIndeling}) {
        // The stack becomes the parent of each page and deletes it with itself.
        PageControl1->addWidget(pagina);
    }
    // Connected after the pages are added, because the first page put in an empty stack becomes
    // current and sends this signal, which would run PageControl1Change during construction.
    connect(PageControl1, &QStackedWidget::currentChanged, this, [this] { PageControl1Change(); });
}

void HoofdVenster::FormCreate() {
    Timer1->stop();
    // NieuweWedstrijd already starts the autosave, before the settings file is read, so the
    // interval needs a value by then.
    p_.Instellingen.AutosaveInterval = 10;
    // Triggers a page action, clears three pages and fills the step menu, so it can run only after
    // MaakActies and MaakControls.
    NieuweWedstrijd();
    LeesInstellingen(p_, Pad(mappen_.Instellingen));
    // The countdown takes the interval the user chose right from the start.
    StartAutosave();
    // Installed last, because the filter sees the events of the whole application and writes to
    // M_Help. Objects in other windows, such as the dialogs, are passed on untouched.
    qApp->installEventFilter(this);
}

// Qt also sends a show event when the window is restored or shown again. The flag limits FormShow
// to the first time, so that later the focus stays where the user left it.
void HoofdVenster::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!getoond_) {
        getoond_ = true;
        FormShow();
    }
}

void HoofdVenster::FormShow() {
    TS_WedstrijdGegevens->E_NaamWedstrijd->setFocus();
    // The hint is set directly, because the focus event that would do it arrives only once the
    // window is active.
    ControlEnter(TS_WedstrijdGegevens->E_NaamWedstrijd);
}

void HoofdVenster::closeEvent(QCloseEvent* event) {
    // Comes before the question, since taking in the field being typed in can still change the
    // meet, and FormCloseQuery skips the question when nothing is marked as changed.
    RondInvoerAf();
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Reached only after consent. It stops the timer before it closes the meet, so that no
    // autosave tick can come in for a meet that is gone.
    FormClose();
    event->accept();
}

} // namespace zul

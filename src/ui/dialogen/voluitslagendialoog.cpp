// The full-results dialog: building its grid for the event.
#include "ui/dialogen/voluitslagendialoog.h"

#include <algorithm>

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "events/volledigeuitslagen.h"
#include "events/vuluitslagen.h"
#include "model/programma.h"
#include "notation/prestatie.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/verlaatfilter.h"

namespace zul {

namespace {

// Builds a modal grid in which the attempts of a field event are typed, one row per entry. The
// constructor first settles the kind of event, the attempt columns and the name width, makes the
// two buttons, and then hands over to the horizontal or the vertical builder. Both fill Rijen with
// widgets and end in ZetMaten, which sizes the canvas and the window. A vertical jump can gain
// columns while in use, so its column builder also places the best-result labels and sets the tab
// order anew. Every grid edit comes from MaakRasterEdit, whose event filter turns Enter into a
// move to the next field.
constexpr int RegelHoogte = 20;
constexpr int PogingBreedte = 73;
// Wide enough for "XXO" and a height of three digits.
constexpr int HoogteBreedte = 34;
// Distance from one height column to the next: an edit of 34 pixels and a gap of 4.
constexpr int HoogteStap = 38;
// Vertical jumps: the titles and the heights row stay above the grid, so
// the heights stay in sight however far down the grid is scrolled.
constexpr int KopHoogte = 100;
// How much wider than its usual width the name column may grow.
constexpr int MaxNaamExtra = 160;

// Object names carry numbers that start at 1: Naam("E_poging_", 3, 2) gives "E_poging_3_2", the
// second attempt of the third row.
QByteArray Naam(const char* stam, int i) { return QByteArray(stam) + QByteArray::number(i); }
QByteArray Naam(const char* stam, int i, int j) {
    return Naam(stam, i) + '_' + QByteArray::number(j);
}

// Hands back the widget with its own type, so that making, placing and keeping it fit in one
// expression.
template <typename T> T* Plaats(T* w, int x, int y, int breedte) {
    w->setGeometry(x, y, breedte, RegelHoogte);
    return w;
}

} // namespace

// The dialog keeps references to p and onderdeel and plain pointers to the entries, so all of
// these must outlive it, and no entry may leave the event while it is open.
VolUitslagenDialoog::VolUitslagenDialoog(Programma& p, TOnderdeel& onderdeel, QWidget* ouder)
    : QDialog(ouder), p_(p), onderdeel_(onderdeel) {
    setObjectName(QStringLiteral("TFVolUitsl"));
    setWindowTitle(QStringLiteral("Volledige uitslagen invoeren"));
    setSizeGripEnabled(true);
    resize(636, 480);

    // hoogte_ picks the layout here and in the helpers, so it must be known before the first
    // widget is made. For a height event wind_ stays false without asking HeeftWindPerPoging.
    hoogte_ = onderdeel_.TypeOnderdeel == Type::HoogPolshoog;
    aantal_ = AantalPogingKolommen(*p_.Wedstrijd, onderdeel_);
    wind_ = !hoogte_ && HeeftWindPerPoging(onderdeel_);

    // The grid lies on a canvas of fixed size in a scroll area, so a long
    // field of athletes scrolls and the window can be made smaller.
    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->setSpacing(0);
    if (hoogte_) {
        // The strip above it moves sideways with the grid, and the grid
        // with the strip when the cursor goes to a height out of sight.
        kop_ = Maak<QScrollArea>(this, "SB_Hoogtes");
        kop_->setFrameShape(QFrame::NoFrame);
        kop_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        kop_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        kop_->setFixedHeight(KopHoogte);
        kopRaster_ = new QWidget;
        kop_->setWidget(kopRaster_);
        laag->addWidget(kop_);
    }
    scroll_ = Maak<QScrollArea>(this, "SB_Raster");
    scroll_->setFrameShape(QFrame::NoFrame);
    raster_ = new QWidget;
    scroll_->setWidget(raster_);
    laag->addWidget(scroll_);
    if (kop_ != nullptr) {
        // The two bars drive each other without looping, since a scroll bar emits valueChanged
        // only when its value really changes.
        connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged,
                kop_->horizontalScrollBar(), &QScrollBar::setValue);
        connect(kop_->horizontalScrollBar(), &QScrollBar::valueChanged,
                scroll_->horizontalScrollBar(), &QScrollBar::setValue);
    }
    // Titles go on the fixed strip for a vertical jump and scroll along with the grid for the
    // other events.
    QWidget* kop = hoogte_ ? kopRaster_ : raster_;

    Label1 =
        Plaats(Maak<QLabel>(kop, "Label1", QStringLiteral("Volledige prestaties invoeren voor:")),
               8, 16, 220);
    Label2 =
        Plaats(Maak<QLabel>(kop, "Label2", Q(VolledigeUitslagenKop(*p_.Wedstrijd, onderdeel_))), 8,
               40, 600);
    QFont vet = Label2->font();
    vet.setBold(true);
    Label2->setFont(vet);
    L_aantalhoogtes = Maak<QLabel>(kop, "L_aantalhoogtes");
    L_aantalhoogtes->hide();

    const StartnummerIndex index = BouwStartnummerIndex(*p_.Wedstrijd);
    // Sized once and not resized afterwards; the signal handlers hold row numbers, which stay
    // valid for as long as the dialog lives.
    Rijen.resize(onderdeel_.Prestaties.size());
    for (std::size_t i = 0; i < Rijen.size(); ++i) {
        Rijen[i].Prestatie = onderdeel_.Prestaties[i].get();
    }
    std::vector<const TDeelnemer*> deelnemers(Rijen.size(), nullptr);
    // An entry whose start number is not in the index keeps a null participant; its row is still
    // built, with an empty name label.
    for (std::size_t i = 0; i < Rijen.size(); ++i) {
        if (const auto gevonden = index.find(Rijen[i].Prestatie->Startnummer);
            gevonden != index.end()) {
            deelnemers[i] = DeelnemerOp(*p_.Wedstrijd, gevonden->second);
        }
    }
    // A name column wide enough for the longest name, within reason: the
    // columns to its right and the window move along.
    const int naamBreedte = hoogte_ ? 150 : 188;
    int langste = 0;
    for (const TDeelnemer* d : deelnemers) {
        if (d != nullptr) {
            langste = std::max(langste, fontMetrics().horizontalAdvance(Q(RasterNaam(*d))) + 6);
        }
    }
    naamExtra_ = std::clamp(langste - naamBreedte, 0, MaxNaamExtra);
    // Made before the grid, because the builders already place the buttons through ZetMaten and,
    // for a vertical jump, link them in ZetTabVolgorde.
    B_Opslaan = Maak<QPushButton>(raster_, "B_Opslaan", QStringLiteral("Opslaan"));
    B_Annuleer = Maak<QPushButton>(raster_, "B_Annuleer", QStringLiteral("Annuleer"));
    if (hoogte_) {
        BouwVerticaal();
    } else {
        BouwHorizontaal();
    }
    // Names can be filled in only now, as the builders have just made the labels.
    for (std::size_t i = 0; i < Rijen.size(); ++i) {
        if (const TDeelnemer* d = deelnemers[i]) {
            Rijen[i].L_Naam->setText(Q(RasterNaam(*d)));
            ZetHint(Rijen[i].L_Naam, Q(VolledigeNaam(*d)));
        }
    }
    ZetTabVolgorde();
    connect(B_Opslaan, &QPushButton::clicked, this, [this] { B_OpslaanClick(); });
    connect(B_Annuleer, &QPushButton::clicked, this, [this] { B_AnnuleerClick(); });

    // Brings each best-result label in line with the attempts now in the edits, as the horizontal
    // builder fills its edits before their signals are connected.
    for (int i = 0; i < static_cast<int>(Rijen.size()); ++i) {
        UpdateBestePrestatie(i);
    }
    // Typing starts at the first attempt of the first row, also for a vertical jump, where the
    // heights come earlier in the tab order.
    if (!Rijen.empty() && !Rijen.front().E_poging.empty()) {
        Rijen.front().E_poging.front()->setFocus();
    }
}

// y counts from the top of raster_, not of the window. The name column starts at 48 and ends at
// 236 or 198 plus naamExtra_, just short of the first attempt column at 240 or 200 plus
// naamExtra_.
void VolUitslagenDialoog::MaakRijLabels(Rij& rij, int nummer, int y) {
    rij.L_Startnr = Plaats(Maak<QLabel>(raster_, Naam("L_Startnr_", nummer),
                                        QString::number(rij.Prestatie->Startnummer)),
                           8, y, 38);
    rij.L_Naam = Plaats(Maak<QLabel>(raster_, Naam("L_Naam_", nummer)), 48, y,
                        (hoogte_ ? 150 : 188) + naamExtra_);
}

// One line per entry, or two when wind is measured: the attempts above, their winds below. With
// six attempts and no extra name width the edits start at 240, 320 and so on up to 640, and the
// best result stands at 720.
void VolUitslagenDialoog::BouwHorizontaal() {
    const int stap = wind_ ? 2 * RegelHoogte : RegelHoogte;
    const int grootheid = onderdeel_.Prestatiegrootheid;
    const QString hint = Q(PrestatieHint(grootheid)) +
                         QStringLiteral(" Een X voor een ongeldige poging, een - voor een "
                                        "overgeslagen poging.");
    const int besteX = 240 + naamExtra_ + 80 * aantal_;
    int y = 80;
    for (int i = 0; i < static_cast<int>(Rijen.size()); ++i, y += stap) {
        Rij& rij = Rijen[static_cast<std::size_t>(i)];
        const int nummer = i + 1;
        MaakRijLabels(rij, nummer, y);
        // The loop below reads aantal_ elements from this list, so LeesPogingen has to return at
        // least that many.
        const auto pogingen = LeesPogingen(rij.Prestatie->Pogingen, aantal_, wind_);
        if (wind_) {
            rij.L_windmeting = Plaats(
                Maak<QLabel>(raster_, Naam("L_windmeting_", nummer), QStringLiteral("Wind:")),
                180 + naamExtra_, y + RegelHoogte, 56);
        }
        for (int j = 0; j < aantal_; ++j) {
            const int x = 240 + naamExtra_ + 80 * j;
            QLineEdit* e =
                Plaats(MaakRasterEdit(raster_, Naam("E_poging_", nummer, j + 1), 10, hint), x, y,
                       PogingBreedte);
            // The text is set before textChanged is connected, so loading stored attempts does not
            // set off a recalculation while the row is still incomplete: its best-result label
            // does not exist yet.
            e->setText(Q(pogingen[static_cast<std::size_t>(j)].Prestatie));
            rij.E_poging.push_back(e);
            // Half-typed text that is no valid attempt leaves the best result as it was; the
            // complaint waits until the edit is left.
            connect(e, &QLineEdit::textChanged, this, [this, i, e] {
                if (IsGeldigePoging(e->text().toStdString(), onderdeel_.Prestatiegrootheid)) {
                    PrestatieChange(i);
                }
            });
            BijVerlaten(e, [this, e] { PrestatieExit(e); });
            if (wind_) {
                QLineEdit* w =
                    Plaats(MaakRasterEdit(raster_, Naam("E_wind_", nummer, j + 1), 4,
                                          QStringLiteral("Wind, bijvoorbeeld +1.3 of -0.6")),
                           x, y + RegelHoogte, 40);
                w->setText(Q(pogingen[static_cast<std::size_t>(j)].Wind));
                rij.E_wind.push_back(w);
                connect(w, &QLineEdit::textChanged, this, [this, i, w] {
                    if (ControleerWind(w->text().toStdString())) {
                        WindChange(i);
                    }
                });
                BijVerlaten(w, [this, w] { WindExit(w); });
            }
        }
        rij.L_BesteBrest =
            Plaats(Maak<QLabel>(raster_, Naam("L_BesteBrest_", nummer)), besteX, y, 70);
        if (wind_) {
            rij.L_BesteWind = Plaats(Maak<QLabel>(raster_, Naam("L_BesteWind_", nummer)), besteX,
                                     y + RegelHoogte, 70);
            rij.L_BesteWind->setText(Q(rij.Prestatie->Wind.str()));
        }
        rij.L_BesteBrest->setText(Q(rij.Prestatie->Prestatie.str()));
    }
    // After the loop y lies one row too far. Three rows with wind start at 80, 120 and 160, y ends
    // at 200, and 200 - 40 gives 160.
    laatsteTop_ = Rijen.empty() ? 80 : y - stap;
    ZetMaten(80 * aantal_ + 320 + naamExtra_, laatsteTop_);
}

// Here y counts from the top of the window, strip included, so KopHoogte is taken off for anything
// on raster_: the first row has y 100 and lands at 0. Only the row labels are made first; the
// columns follow one by one, through the same method that adds a column during typing.
void VolUitslagenDialoog::BouwVerticaal() {
    LHoogtes = Plaats(Maak<QLabel>(kopRaster_, "LHoogtes", QStringLiteral("Hoogtes:")),
                      130 + naamExtra_, 80, 68);
    int y = 100;
    for (int i = 0; i < static_cast<int>(Rijen.size()); ++i, y += RegelHoogte) {
        Rij& rij = Rijen[static_cast<std::size_t>(i)];
        MaakRijLabels(rij, i + 1, y - KopHoogte);
        rij.L_BesteBrest = Maak<QLabel>(raster_, Naam("L_BesteBrest_", i + 1));
    }
    // Must be set before the first column is added, because each column ends in ZetMaten with this
    // value.
    laatsteTop_ = Rijen.empty() ? 100 : y - RegelHoogte;
    // The heights row: every height stored with the entries, and an empty
    // edit at its end for the next height.
    std::vector<std::string> hoogtes = HoogtesVanOnderdeel(onderdeel_);
    // back() needs at least one element, so this counts on HoogtesVanOnderdeel never returning an
    // empty list.
    if (!hoogtes.back().empty()) {
        hoogtes.emplace_back();
    }
    for (const std::string& hoogte : hoogtes) {
        VoegHoogteKolomToe(hoogte);
    }
    // Marks are matched to edits by column number, so all columns have to exist first. Each
    // changed text also recalculates the best result of its row.
    for (Rij& rij : Rijen) {
        const HoogteRij markeringen = MarkeringenOnderHoogtes(rij.Prestatie->Pogingen, hoogtes);
        for (std::size_t k = 0; k < markeringen.size(); ++k) {
            rij.E_poging[k]->setText(Q(markeringen[k]));
        }
    }
}

// Adds one column at the right: a height in the strip and a mark edit in each row. E_hoogte and
// every E_poging thus keep the same length, and one number k finds both the height and its marks.
// Columns are never removed, so the k held by the handler stays right.
void VolUitslagenDialoog::VoegHoogteKolomToe(const std::string& hoogte) {
    const int k = static_cast<int>(E_hoogte.size());
    const int x = 200 + naamExtra_ + HoogteStap * k;
    QLineEdit* h = Plaats(MaakRasterEdit(kopRaster_, Naam("E_hoogte_", k + 1), 3,
                                         QStringLiteral("Hoogte in centimeters, bijvoorbeeld 150")),
                          x, 80, HoogteBreedte);
    // Set before the connection below; otherwise filling the last height would run HoogteChange,
    // which opens yet another column.
    h->setText(Q(hoogte));
    h->show();
    E_hoogte.push_back(h);
    connect(h, &QLineEdit::textChanged, this, [this, k] { HoogteChange(k); });
    BijVerlaten(h, [this, h] { HoogteExit(h); });
    const QString hint = QStringLiteral(
        "Pogingen op deze hoogte: O, XO of XXO (gehaald), X, XX of XXX, of - (overgeslagen)");
    for (int i = 0; i < static_cast<int>(Rijen.size()); ++i) {
        Rij& rij = Rijen[static_cast<std::size_t>(i)];
        QLineEdit* e = Plaats(MaakRasterEdit(raster_, Naam("E_poging_", i + 1, k + 1), 3, hint), x,
                              RegelHoogte * i, HoogteBreedte);
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        e->show();
        rij.E_poging.push_back(e);
        connect(e, &QLineEdit::textChanged, this, [this, i] { UpdateBestePrestatie(i); });
        BijVerlaten(e, [this, i, e] { MarkeringExit(i, e); });
    }
    L_aantalhoogtes->setText(QString::number(E_hoogte.size()));
    ZetVerticaleBesteLabels();
    ZetTabVolgorde();
}

// Runs again after each new column, since its edits belong in the middle of the chain, at the end
// of each row. The pairs are linked from front to back, each one building on the one before.
void VolUitslagenDialoog::ZetTabVolgorde() {
    // Row by row, each attempt followed by its wind; the heights first;
    // the buttons last.
    std::vector<QWidget*> volgorde(E_hoogte.begin(), E_hoogte.end());
    for (const Rij& rij : Rijen) {
        for (std::size_t j = 0; j < rij.E_poging.size(); ++j) {
            volgorde.push_back(rij.E_poging[j]);
            if (j < rij.E_wind.size()) {
                volgorde.push_back(rij.E_wind[j]);
            }
        }
    }
    volgorde.push_back(B_Opslaan);
    volgorde.push_back(B_Annuleer);
    for (std::size_t k = 1; k < volgorde.size(); ++k) {
        setTabOrder(volgorde[k - 1], volgorde[k]);
    }
}

// Moves the best results to the right of the last column. With five heights and no extra name
// width x is 200 + 190 + 8 = 398 and the grid 478 wide; with one height the minimum of 420
// applies.
void VolUitslagenDialoog::ZetVerticaleBesteLabels() {
    const int x = 200 + naamExtra_ + HoogteStap * static_cast<int>(E_hoogte.size()) + 8;
    for (std::size_t i = 0; i < Rijen.size(); ++i) {
        Plaats(Rijen[i].L_BesteBrest, x, RegelHoogte * static_cast<int>(i), 60)->show();
    }
    ZetMaten(std::max(x + 80, 420), laatsteTop_);
}

QLineEdit* VolUitslagenDialoog::MaakRasterEdit(QWidget* ouder, const QByteArray& naam,
                                               int capaciteit, const QString& hint) {
    QLineEdit* e = zul::MaakEdit(ouder, naam.constData(), capaciteit, hint);
    e->installEventFilter(this);
    if (hoogte_) {
        e->setAlignment(Qt::AlignCenter);
        e->setTextMargins(0, 0, 0, 0);
    }
    return e;
}

// laatsteTop is the top of the last row, counted from the top of the window. At 160 the content is
// 270 high and so is the window; at 370 the content is 480, the window stays at 450 and a vertical
// bar appears. The buttons lie on the canvas, so they scroll with it.
void VolUitslagenDialoog::ZetMaten(int breedte, int laatsteTop) {
    // The window's size follows the grid; a taller grid scrolls in it.
    const int inhoud = laatsteTop + 110;
    const int hoogte = laatsteTop < 370 ? inhoud : 450;
    const int kop = kop_ != nullptr ? KopHoogte : 0;
    raster_->setFixedSize(breedte, inhoud - kop);
    B_Opslaan->setGeometry(8, laatsteTop + 50 - kop, 80, 25);
    B_Annuleer->setGeometry(96, laatsteTop + 50 - kop, 80, 25);
    // The window grows by the width of the bar, so that the bar does not cover the right edge of
    // the grid.
    const int balk =
        inhoud > hoogte ? scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    if (kopRaster_ != nullptr) {
        // As wide as the grid and its scroll bar, so that it can follow
        // the grid to its right edge.
        kopRaster_->setFixedSize(breedte + balk, KopHoogte);
    }
    resize(breedte + balk, hoogte);
}

bool VolUitslagenDialoog::eventFilter(QObject* object, QEvent* event) {
    // Enter moves on to the next edit, as Tab does.
    if (event->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key, Enter the one on the keypad. Returning true stops the key here;
        // otherwise it could reach the dialog and press a default button.
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

// Blocks until the dialog closes. Only B_OpslaanClick accepts it, after storing, so false means
// that it was cancelled or closed.
bool ToonVolledigeUitslagen(Programma& p, TOnderdeel& onderdeel, QWidget* ouder) {
    VolUitslagenDialoog dialoog(p, onderdeel, ouder);
    return dialoog.exec() == QDialog::Accepted;
}

} // namespace zul

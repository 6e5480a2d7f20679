// The results page and the photo-finish: reading the result files of the
// shown event and round into the rows, by command and while the folder is
// watched. Reading never stores; F10 does, as for typed results.
#include <algorithm>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "io/fotofinish.h"
#include "model/programma.h"
#include "ui/dialogen/instellingendialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/fotofinishmap.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/uitslagenpagina.h"

namespace zul {
namespace {

// A result file placed on the meet, with what could not be placed.
struct GelezenLif {
    LifToewijzing Toewijzing;
    std::vector<std::string> Meldingen;
};

// Reading touches neither the selection nor the rows the page shows.
class BewaarWerklijst {
  public:
    explicit BewaarWerklijst(Programma& p)
        : p_(p), rijen_(p.Uitslagen), categorie_(p.HuidigeCategorie), onderdeel_(p.HuidigOnderdeel),
          sub_(p.HuidigSubOnderdeel) {}
    ~BewaarWerklijst() {
        p_.Uitslagen = std::move(rijen_);
        p_.HuidigeCategorie = categorie_;
        p_.HuidigOnderdeel = onderdeel_;
        p_.HuidigSubOnderdeel = sub_;
    }
    BewaarWerklijst(const BewaarWerklijst&) = delete;
    BewaarWerklijst& operator=(const BewaarWerklijst&) = delete;

  private:
    Programma& p_;
    UitslagenLijst rijen_;
    int categorie_, onderdeel_, sub_;
};

// Nothing when the file cannot be read or its first line (event, round,
// heat) is not whole: the timing system may still be writing it.
std::optional<GelezenLif> LeesLifBestand(Programma& p, const QString& pad) {
    // The start lists may have come from the command line, which does not
    // keep the numbers it hands out; the same meet hands out the same ones.
    if (p.Wedstrijd && KenFotofinishNummersToe(*p.Wedstrijd) > 0) {
        p.Gewijzigd = 1;
    }
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    const LifUitslag lif =
        LeesLif(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!lif.Leesbaar) {
        return std::nullopt;
    }
    GelezenLif r;
    {
        BewaarWerklijst bewaar(p);
        r.Toewijzing = WijsLifToe(p, lif);
    }
    r.Meldingen = lif.Meldingen;
    r.Meldingen.insert(r.Meldingen.end(), r.Toewijzing.Meldingen.begin(),
                       r.Toewijzing.Meldingen.end());
    return r;
}

const TOnderdeel* RecordVan(const Programma& p, int categorie, int onderdeel, int sub) {
    if (!p.Wedstrijd || categorie < 0 ||
        categorie >= static_cast<int>(p.Wedstrijd->Categorieen.size())) {
        return nullptr;
    }
    const auto& onderdelen =
        p.Wedstrijd->Categorieen[static_cast<std::size_t>(categorie)]->Onderdelen;
    if (onderdeel < 0 || onderdeel >= static_cast<int>(onderdelen.size())) {
        return nullptr;
    }
    const TOnderdeel* e = onderdelen[static_cast<std::size_t>(onderdeel)].get();
    if (sub < 0) {
        return e;
    }
    if (sub >= static_cast<int>(e->Onderdelen.size())) {
        return nullptr;
    }
    return e->Onderdelen[static_cast<std::size_t>(sub)].get();
}

QStringList LifBestanden(const QString& map) {
    QStringList r;
    const QDir dir(map);
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.lif"), QStringLiteral("*.LIF")},
                                                QDir::Files, QDir::Name)) {
        r << f.absoluteFilePath();
    }
    return r;
}

QString Regels(int n) {
    return QString::number(n) + (n == 1 ? QStringLiteral(" regel") : QStringLiteral(" regels"));
}

// A report lists this many lines at most: a damaged file of thousands of
// lines must not fill the screen.
constexpr std::size_t kMeldingRegels = 20;

QString MeldingRegels(QString tekst, const std::vector<std::string>& meldingen) {
    const std::size_t getoond = std::min(meldingen.size(), kMeldingRegels);
    for (std::size_t i = 0; i < getoond; ++i) {
        tekst += QLatin1Char('\n') + QString::fromStdString(meldingen[i]);
    }
    if (meldingen.size() > getoond) {
        tekst += QStringLiteral("\n\u2026 en nog %1.")
                     .arg(Regels(static_cast<int>(meldingen.size() - getoond)));
    }
    return tekst;
}

QString NietGeplaatst(const QString& pad, const std::vector<std::string>& meldingen) {
    return MeldingRegels(QStringLiteral("Niet alle regels van %1 konden worden ingelezen:")
                             .arg(QFileInfo(pad).fileName()),
                         meldingen);
}

// A result of the shown event whose round or heat is not there.
QString NietIngelezen(const QString& pad, const std::vector<std::string>& meldingen) {
    return MeldingRegels(QStringLiteral("%1 is niet ingelezen:").arg(QFileInfo(pad).fileName()),
                         meldingen);
}

} // namespace

void UitslagenPagina::VerbindFotofinish() {
    wachter_ = new LifWachter(
        [this](const QString& pad) { return FotofinishBestandGewijzigd(pad); }, this);
    connect(B_FotofinishInlezen, &QPushButton::clicked, this,
            [this] { B_FotofinishInlezenClick(); });
    // The key lives on the main window, as F5, F7 and F10 do, and acts
    // while the button could be clicked.
    A_FotofinishInlezen = new QAction(QStringLiteral("A_FotofinishInlezen"), this);
    A_FotofinishInlezen->setObjectName(QStringLiteral("A_FotofinishInlezen"));
    A_FotofinishInlezen->setShortcut(QKeySequence(Qt::Key_F8));
    venster_.addAction(A_FotofinishInlezen);
    connect(A_FotofinishInlezen, &QAction::triggered, this, [this] {
        if (IsHuidigePagina() && B_FotofinishInlezen->isEnabled()) {
            B_FotofinishInlezenClick();
        }
    });
    connect(venster_.PageControl1, &QStackedWidget::currentChanged, this,
            [this] { WachtOpFotofinish(); });
    // The settings dialog may choose another folder while this page shows.
    connect(venster_.FormInstellingen, &QDialog::finished, this, [this] { WachtOpFotofinish(); });
}

void UitslagenPagina::WachtOpFotofinish() {
    if (!IsHuidigePagina()) {
        wachter_->Stop();
        return;
    }
    const QString map = FotofinishMap(venster_);
    if (!wachter_->Actief() || wachter_->Map() != map) {
        wachter_->Start(map);
    }
}

bool UitslagenPagina::HoortBijGetoond(const LifToewijzing& t) const {
    const TOnderdeel* getoond = Getoond();
    // A file of an event this meet does not have has no record.
    if (t.Categorie < 0 || getoond == nullptr || P_AlleUitslagen->isHidden()) {
        return false;
    }
    if (RecordVan(p(), t.Categorie, t.Onderdeel, t.SubOnderdeel) == getoond) {
        return true;
    }
    // Merged events run as one race under the first one's number; each of
    // them shows the rows of all of them.
    return std::any_of(t.Leden.begin(), t.Leden.end(), [&](const OnderdeelPositie& lid) {
        return RecordVan(p(), lid.Categorie, lid.Onderdeel, lid.SubOnderdeel) == getoond;
    });
}

bool UitslagenPagina::InvoerOnderweg() const {
    int kolom = -1;
    const int rij = FocusRij(&kolom);
    const int i = rij < 0 ? -1 : Index(rij);
    if (i < 0) {
        return false;
    }
    const THUitslagen& u = p().Uitslagen[static_cast<std::size_t>(i)];
    const Rij& r = Rijen[static_cast<std::size_t>(rij)];
    switch (kolom) {
    case 0: return r.Prestatie->text() != Q(u.Prestatie.str());
    case 1: return r.Wind->text() != Q(u.Wind.str());
    case 3: return r.Plaats->text() != (u.Plaatsing > 0 ? QString::number(u.Plaatsing) : QString());
    default: return false; // a mark is taken in as it is typed
    }
}

int UitslagenPagina::VulMetFotofinish(const LifToewijzing& t) {
    const int gevuld = VulRijenMetLif(p().Uitslagen, t);
    if (gevuld > 0) {
        // As typing does: leaving the page asks whether to store.
        p().PaginaWijziging = 4;
    }
    return gevuld;
}

void UitslagenPagina::ToonGevuldeRijen() {
    int kolom = -1;
    const int rij = FocusRij(&kolom);
    auto* veld = rij < 0 ? nullptr : qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const QString tekst = veld != nullptr ? veld->text() : QString();
    const int cursor = veld != nullptr ? veld->cursorPosition() : 0;
    const int begin = veld != nullptr ? veld->selectionStart() : -1;
    const int lengte = veld != nullptr ? veld->selectionLength() : 0;
    LeegPrestaties();
    VulPrestaties();
    HerstelFocus(rij, kolom);
    // A field the file left as it was keeps its cursor, so that typing in
    // it goes on where it was.
    if (veld == nullptr || QApplication::focusWidget() != veld || veld->text() != tekst) {
        return;
    }
    if (begin >= 0 && lengte > 0) {
        // The cursor stays at the end of the selection it was at.
        if (cursor == begin) {
            veld->setSelection(begin + lengte, -lengte);
        } else {
            veld->setSelection(begin, lengte);
        }
    } else {
        veld->deselect();
        veld->setCursorPosition(cursor);
    }
}

void UitslagenPagina::B_FotofinishInlezenClick() {
    if (Getoond() == nullptr || P_AlleUitslagen->isHidden() || !InvoerAfgerond()) {
        return;
    }
    const QString map = KiesFotofinishMap(venster_);
    if (map.isEmpty()) {
        return;
    }
    Programma& pr = p();
    if (!QFileInfo(map).isDir()) {
        pr.gebruiker().meld(
            Soort::Fout,
            QStringLiteral("De fotofinishmap %1 bestaat niet.").arg(map).toStdString());
        return;
    }
    WachtOpFotofinish();
    std::vector<int> series;
    int gevuld = 0;
    QStringList onleesbaar;
    QStringList meldingen;
    for (const QString& pad : LifBestanden(map)) {
        const std::optional<GelezenLif> gelezen = LeesLifBestand(pr, pad);
        if (!gelezen) {
            onleesbaar << QFileInfo(pad).fileName();
            continue;
        }
        if (!HoortBijGetoond(gelezen->Toewijzing)) {
            continue;
        }
        wachter_->ZetGezien(pad);
        if (!gelezen->Toewijzing.Gevonden) {
            meldingen << NietIngelezen(pad, gelezen->Meldingen);
            continue;
        }
        series.push_back(gelezen->Toewijzing.Serie);
        gevuld += VulMetFotofinish(gelezen->Toewijzing);
        if (!gelezen->Meldingen.empty()) {
            meldingen << NietGeplaatst(pad, gelezen->Meldingen);
        }
    }
    if (!onleesbaar.isEmpty()) {
        meldingen << QStringLiteral("Niet te lezen: ") + onleesbaar.join(QStringLiteral(", "));
    }
    if (series.empty()) {
        QString tekst =
            QStringLiteral("In de map %1 is geen fotofinishuitslag van dit onderdeel gevonden.")
                .arg(map);
        if (!meldingen.isEmpty()) {
            tekst += QLatin1Char('\n') + meldingen.join(QLatin1Char('\n'));
        }
        pr.gebruiker().meld(Soort::Informatie, tekst.toStdString());
        return;
    }
    ToonGevuldeRijen();
    std::sort(series.begin(), series.end());
    QStringList nummers;
    for (const int s : series) {
        nummers << QString::number(s);
    }
    venster_.DisplayHint(
        QStringLiteral("Fotofinish: %1 %2 ingelezen (%3); sla ze op met F10.")
            .arg(series.size() == 1 ? QStringLiteral("serie") : QStringLiteral("series"),
                 nummers.join(QStringLiteral(", ")), Regels(gevuld)));
    if (!meldingen.isEmpty()) {
        pr.gebruiker().meld(Soort::Waarschuwing, meldingen.join(QLatin1Char('\n')).toStdString());
    }
}

LifWachter::Uitkomst UitslagenPagina::FotofinishBestandGewijzigd(const QString& pad) {
    Programma& pr = p();
    const std::optional<GelezenLif> gelezen = LeesLifBestand(pr, pad);
    if (!gelezen) {
        return LifWachter::Uitkomst::NogNiet;
    }
    if (!HoortBijGetoond(gelezen->Toewijzing)) {
        return LifWachter::Uitkomst::Gelezen;
    }
    if (!gelezen->Toewijzing.Gevonden) {
        venster_.DisplayHint(
            QStringLiteral("Fotofinish: %1 is niet ingelezen.").arg(QFileInfo(pad).fileName()));
        pr.gebruiker().meld(Soort::Waarschuwing,
                            NietIngelezen(pad, gelezen->Meldingen).toStdString());
        return LifWachter::Uitkomst::Gelezen;
    }
    // Showing the rows anew would undo a text being typed; the file waits
    // until the field holds what its row holds.
    if (InvoerOnderweg()) {
        return LifWachter::Uitkomst::Uitgesteld;
    }
    const int gevuld = VulMetFotofinish(gelezen->Toewijzing);
    ToonGevuldeRijen();
    venster_.DisplayHint(QStringLiteral("Fotofinish: serie %1 ingelezen (%2); sla ze op met F10.")
                             .arg(gelezen->Toewijzing.Serie)
                             .arg(Regels(gevuld)));
    if (!gelezen->Meldingen.empty()) {
        pr.gebruiker().meld(Soort::Waarschuwing,
                            NietGeplaatst(pad, gelezen->Meldingen).toStdString());
    }
    return LifWachter::Uitkomst::Gelezen;
}

} // namespace zul

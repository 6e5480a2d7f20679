/*
 * Turns a BestandsDialoog description into a chosen path. MaakBestandsDialoog configures a
 * QFileDialog from it and lets ZetKolommen arrange the columns and the side bar last;
 * QtBestandsKiezer runs that dialog and returns the first selected path. VasteBestandsKiezer
 * builds no dialog and answers from its queue, so callers of Kies work the same with either.
 */
#include "ui/gedeeld/bestandskiezer.h"

#include <algorithm>

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QSplitter>
#include <QTreeView>

namespace zul {

namespace {

// Qt's own dialog keeps the widths of its English column titles; the Dutch
// titles, the sizes and the dates need more. The name takes what is left.
void ZetKolommen(QFileDialog& fd) {
    // The child names belong to Qt's widget dialog, so a lookup can yield null. Without the tree
    // view the resize and the splitter are skipped too.
    auto* lijst = fd.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (lijst == nullptr) {
        return;
    }
    QHeaderView* kop = lijst->header();
    kop->setStretchLastSection(false);
    kop->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < kop->count(); ++i) {
        kop->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    }
    // The larger value counts per direction: a size hint of 700 by 500 becomes 760 by 500.
    fd.resize(fd.sizeHint().expandedTo(QSize(760, 460)));
    // The places on the left ("Computer", the home folder) are shown whole.
    auto* zijbalk = fd.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitser = fd.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (zijbalk != nullptr && splitser != nullptr) {
        const int breed = zijbalk->sizeHintForColumn(0) + 2 * zijbalk->frameWidth() + 12;
        // The file side gets at least the width of the side bar: 760 wide with breed 200 asks for
        // 200 and 560.
        splitser->setSizes({breed, std::max(fd.width() - breed, breed)});
    }
}

} // namespace

QStringList BestandsDialoog::FilterTeksten() const {
    QStringList r;
    for (const auto& f : Filters) {
        QString patronen = f.Patronen;
        // QFileDialog separates patterns by spaces, so "*.zim;*.zii" becomes "*.zim *.zii" between
        // the brackets.
        patronen.replace(QLatin1Char(';'), QLatin1Char(' '));
        r << QStringLiteral("%1 (%2)").arg(f.Naam, patronen);
    }
    return r;
}

std::unique_ptr<QFileDialog> MaakBestandsDialoog(const BestandsDialoog& dialoog, QWidget* ouder) {
    auto fd = std::make_unique<QFileDialog>(ouder);
    const bool openen = dialoog.Doel == BestandsDialoog::Soort::Openen;
    // Only the widget dialog has the child widgets that ZetKolommen looks up.
    fd->setOption(QFileDialog::DontUseNativeDialog);
    fd->setWindowTitle(openen ? QStringLiteral("Openen") : QStringLiteral("Opslaan als"));
    fd->setAcceptMode(openen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    fd->setFileMode(openen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    fd->setDirectory(dialoog.Map);
    fd->setNameFilters(dialoog.FilterTeksten());
    if (!dialoog.Filters.empty()) {
        fd->selectNameFilter(fd->nameFilters().first());
    }
    fd->setDefaultSuffix(dialoog.StandaardExtensie);
    fd->setOption(QFileDialog::DontConfirmOverwrite, !dialoog.VraagOverschrijven);
    fd->selectFile(QString());
    // A folder choice is not Openen, so the lines above have set it up as a save dialog; title,
    // accept mode and file mode are replaced here.
    if (dialoog.Doel == BestandsDialoog::Soort::Map) {
        fd->setWindowTitle(QStringLiteral("Map kiezen"));
        fd->setAcceptMode(QFileDialog::AcceptOpen);
        fd->setFileMode(QFileDialog::Directory);
        fd->setOption(QFileDialog::ShowDirsOnly);
    }
    ZetKolommen(*fd);
    return fd;
}

std::optional<QString> QtBestandsKiezer::Kies(const BestandsDialoog& dialoog, QWidget* ouder) {
    const auto fd = MaakBestandsDialoog(dialoog, ouder);
    if (fd->exec() != QDialog::Accepted || fd->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return fd->selectedFiles().first();
}

std::optional<QString> VasteBestandsKiezer::Kies(const BestandsDialoog& dialoog, QWidget*) {
    // Recorded before the queue is looked at, so Gevraagd also holds the dialogs nobody prepared
    // for.
    gevraagd_.push_back(dialoog);
    // The caller sees the same result as for a prepared cancel; only the counter tells the two
    // apart.
    if (paden_.empty()) {
        ++onverwacht_;
        return std::nullopt;
    }
    std::optional<QString> pad = paden_.front();
    paden_.pop_front();
    return pad;
}

} // namespace zul

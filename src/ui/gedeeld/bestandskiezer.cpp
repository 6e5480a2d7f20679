#include "ui/gedeeld/bestandskiezer.h"

#include <QFileDialog>

namespace zul {

QStringList BestandsDialoog::FilterTeksten() const {
    QStringList r;
    for (const auto& f : Filters) {
        QString patronen = f.Patronen;
        patronen.replace(QLatin1Char(';'), QLatin1Char(' '));
        r << QStringLiteral("%1 (%2)").arg(f.Naam, patronen);
    }
    return r;
}

std::optional<QString> QtBestandsKiezer::Kies(const BestandsDialoog& dialoog, QWidget* ouder) {
    QFileDialog fd(ouder);
    const bool openen = dialoog.Doel == BestandsDialoog::Soort::Openen;
    fd.setWindowTitle(openen ? QStringLiteral("Openen") : QStringLiteral("Opslaan als"));
    fd.setAcceptMode(openen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    fd.setFileMode(openen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    fd.setDirectory(dialoog.Map);
    fd.setNameFilters(dialoog.FilterTeksten());
    if (!dialoog.Filters.empty()) {
        fd.selectNameFilter(fd.nameFilters().first());
    }
    fd.setDefaultSuffix(dialoog.StandaardExtensie);
    fd.setOption(QFileDialog::DontConfirmOverwrite, !dialoog.VraagOverschrijven);
    fd.selectFile(QString());
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return fd.selectedFiles().first();
}

std::optional<QString> VasteBestandsKiezer::Kies(const BestandsDialoog& dialoog, QWidget*) {
    gevraagd_.push_back(dialoog);
    if (paden_.empty()) {
        ++onverwacht_;
        return std::nullopt;
    }
    std::optional<QString> pad = paden_.front();
    paden_.pop_front();
    return pad;
}

} // namespace zul

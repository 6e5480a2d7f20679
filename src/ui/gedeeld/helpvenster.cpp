/*
 * Shows local HTML help pages in a window with buttons for the contents, going back and closing.
 * ToonInhoud and ToonContext both go through Toon, which loads the page from map_ and brings the
 * window to the front, but does nothing when index.html is missing. ToonContext gets its page name
 * from HelpPagina.
 */
#include "ui/gedeeld/helpvenster.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zul {

// The numbers have a gap: 2 has no page and gives an empty name, just as 15 does, and ToonContext
// then shows index.html.
QString HelpPagina(int context) {
    switch (context) {
    case 1: return QStringLiteral("hoofdvenster.html");
    case 3: return QStringLiteral("wedstrijdgegevens.html");
    case 4: return QStringLiteral("categorieen.html");
    case 5: return QStringLiteral("onderdelen.html");
    case 6: return QStringLiteral("deelnemers.html");
    case 7: return QStringLiteral("serie-indelingen.html");
    case 8: return QStringLiteral("prestaties.html");
    case 9: return QStringLiteral("ploegen.html");
    case 10: return QStringLiteral("onderdeel-algemeen.html");
    case 11: return QStringLiteral("onderdeel-hoogte.html");
    case 12: return QStringLiteral("onderdeel-technisch.html");
    case 13: return QStringLiteral("onderdeel-loop.html");
    case 14: return QStringLiteral("onderdeel-punten-estafette.html");
    default: return {};
    }
}

// Qt::Window keeps this a separate window even with a parent, which still deletes it.
THelpVenster::THelpVenster(const QString& helpMap, QWidget* ouder)
    : QWidget(ouder, Qt::Window), map_(helpMap) {
    setObjectName(QStringLiteral("THelpVenster"));
    setWindowTitle(QStringLiteral("ZUL help"));
    resize(640, 560);
    TB_Help = new QTextBrowser(this);
    TB_Help->setObjectName(QStringLiteral("TB_Help"));
    TB_Help->setOpenExternalLinks(false);
    // Lets relative names inside the pages, such as images, be found in the help folder.
    TB_Help->setSearchPaths({map_});

    auto* inhoud = new QPushButton(QStringLiteral("Inhoud"), this);
    auto* terug = new QPushButton(QStringLiteral("Terug"), this);
    auto* sluit = new QPushButton(QStringLiteral("Sluiten"), this);
    connect(inhoud, &QPushButton::clicked, this, &THelpVenster::ToonInhoud);
    connect(terug, &QPushButton::clicked, TB_Help, &QTextBrowser::backward);
    connect(TB_Help, &QTextBrowser::backwardAvailable, terug, &QPushButton::setEnabled);
    connect(sluit, &QPushButton::clicked, this, &QWidget::close);
    // There is no history yet; from here on backwardAvailable switches the button.
    terug->setEnabled(false);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(inhoud);
    knoppen->addWidget(terug);
    knoppen->addStretch();
    knoppen->addWidget(sluit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TB_Help);
    layout->addLayout(knoppen);
}

bool THelpVenster::HeeftHelp() const {
    // Only index.html is looked for, and anew on each call, so a folder filled later is noticed
    // without a new window.
    return QFileInfo::exists(QDir(map_).filePath(QStringLiteral("index.html")));
}

void THelpVenster::ToonInhoud() { Toon(QStringLiteral("index.html")); }

void THelpVenster::ToonContext(int context) {
    const QString pagina = HelpPagina(context);
    Toon(pagina.isEmpty() ? QStringLiteral("index.html") : pagina);
}

// The file name without its folder, such as "deelnemers.html"; empty until a page has been loaded.
QString THelpVenster::HuidigePagina() const { return TB_Help->source().fileName(); }

void THelpVenster::Toon(const QString& pagina) {
    if (!HeeftHelp()) {
        return;
    }
    TB_Help->setSource(QUrl::fromLocalFile(QDir(map_).filePath(pagina)));
    show();
    // show() alone does not bring forward a window that is already open behind another. Closing
    // merely hides this one, so it can be shown again.
    raise();
    activateWindow();
}

} // namespace zul

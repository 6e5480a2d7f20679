#include "ui/gedeeld/toepassing.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zul {

void RichtToepassingIn(QApplication& app) {
    // The technical name stays lower case: it names the user's data folder
    // and the installed files.
    QApplication::setApplicationName(QStringLiteral("zul"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZUL"));
    QApplication::setOrganizationName(QString());
    // Texts that Qt takes from the locale (file types in the file dialogs)
    // in Dutch as well.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    LaadQtVertaling(app);
}

bool LaadQtVertaling(QCoreApplication& app) {
    if (app.findChild<QTranslator*>(QStringLiteral("qtbase_nl")) != nullptr) {
        return true;
    }
    auto* vertaler = new QTranslator(&app);
    vertaler->setObjectName(QStringLiteral("qtbase_nl"));
    if (!vertaler->load(QStringLiteral("qtbase_nl"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(vertaler)) {
        delete vertaler;
        return false;
    }
    return true;
}

} // namespace zul

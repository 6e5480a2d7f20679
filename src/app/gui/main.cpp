// The window program: creates the main window and its dialogs once and runs
// until the main window closes. An optional argument names a meet file to
// open at once.
#include <QApplication>
#include <QFileInfo>

#include "model/programma.h"
#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/gedeeld/qtgebruiker.h"
#include "ui/gedeeld/toepassing.h"
#include "ui/hoofdvenster/hoofdvenster.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zul::RichtToepassingIn(app);

    zul::QtGebruiker gebruiker;
    zul::Programma programma(gebruiker);
    zul::QtBestandsKiezer kiezer;
    zul::HoofdVenster venster(programma, zul::ProgrammaMappen::VanProgramma(), kiezer);
    venster.show();

    const QStringList argumenten = QApplication::arguments();
    if (argumenten.size() > 1) {
        venster.OpenBestand(QFileInfo(argumenten.at(1)).absoluteFilePath());
    }
    return QApplication::exec();
}

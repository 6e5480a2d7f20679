#pragma once
// The fixed folders of the program. They hang below the folder of the
// running program; when that folder cannot be written, or the program is
// an installed one (no sysfiles folder of its own), the writable folders
// and the settings file move to the user's data folder, and an installed
// program reads its reference files from the installation's data folder.

#include <string>

#include <QString>

namespace zul {

class ProgrammaMappen {
  public:
    // programmaMap: folder of the program file. gebruikersMap: the user's
    // data folder. installatieSysfiles: the reference files of an
    // installed program. beschrijfbaar: whether programmaMap can be written.
    static ProgrammaMappen Bepaal(const QString& programmaMap, bool beschrijfbaar,
                                  const QString& gebruikersMap, const QString& installatieSysfiles);
    // The folders of the running program, with the rule above.
    static ProgrammaMappen VanProgramma();

    // Whether a file can be created in the folder (tried, not guessed).
    static bool IsBeschrijfbaar(const QString& map);

    // Creates the writable folders that do not exist yet; a new label folder
    // gets the shipped label formats, a new export folder the example
    // templates.
    void MaakMappen() const;

    // Every folder ends with a separator.
    QString ProgrammaMap;
    QString Export;
    QString Sysfiles;
    QString Etiket;
    QString Bestanden;
    QString Diploma;
    QString Instellingen; // the settings file
    QString Help;         // the help pages
    // The label formats shipped with an installed program, copied into the
    // user's own label folder when that is made; empty otherwise.
    QString VoorbeeldEtiketten;
    // The same for the example export templates.
    QString VoorbeeldExport;
    bool InGebruikersMap = false;
};

// Folder with a trailing separator.
QString MetScheiding(const QString& map);
// A path as the core functions take it.
std::string Pad(const QString& pad);

} // namespace zul

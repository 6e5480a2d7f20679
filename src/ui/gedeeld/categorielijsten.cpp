/*
 * Builds the lines of the category lists from the catalogue and the current meet, and puts them
 * into list boxes and combo boxes. The functions that return lines only read the Programma; the
 * fillers pick one of them and replace the widget's contents. CheckCategorieen finds lines by
 * their text, so it has to run after the check list is filled, and both sides take the name from
 * LijstNaam.
 */
#include "ui/gedeeld/categorielijsten.h"

#include <algorithm>

#include <QComboBox>
#include <QListWidget>

#include "model/categoriebeheer.h"
#include "ui/gedeeld/controls.h"

namespace zul {
namespace {

bool Bevat(const std::vector<std::string>& regels, const std::string& naam) {
    return std::find(regels.begin(), regels.end(), naam) != regels.end();
}

} // namespace

// Two halves "X1" and "X2" with base name "X" both give "X"; a category whose Gesplitst is not 1
// gives its own name.
std::string LijstNaam(const TCategorie& c) {
    return c.Gesplitst == 1 ? c.GelijkAanCategorie.str() : c.Naam.str();
}

// Catalogue names go in unchecked; each meet name is compared with all lines so far. Catalogue A,
// B with meet B, C gives A, B, C.
std::vector<std::string> CheckLijstRegels(const Programma& p) {
    std::vector<std::string> regels;
    for (const auto& c : p.CategorieCatalogus) {
        regels.push_back(c->Naam);
    }
    if (p.Wedstrijd) {
        for (const auto& c : p.Wedstrijd->Categorieen) {
            const std::string naam = LijstNaam(*c);
            if (!Bevat(regels, naam)) {
                regels.push_back(naam);
            }
        }
    }
    return regels;
}

std::vector<std::string> LijstRegels(const Programma& p, bool metAlle, bool perPaar) {
    std::vector<std::string> regels;
    if (metAlle) {
        regels.emplace_back(kAlleCategorieen);
    }
    // Without a meet the line for all categories, if asked for, is still returned.
    if (!p.Wedstrijd) {
        return regels;
    }
    // Base names already listed. With perPaar the categories A, X1, X2, B, where X1 and X2 are
    // self-made halves of X, give A, X, B: the pair stands where its first half was. Without
    // perPaar all four names are listed.
    std::vector<std::string> paren;
    for (const auto& c : p.Wedstrijd->Categorieen) {
        if (perPaar && c->ZelfAangemaakt == 1 && c->Gesplitst == 1) {
            if (!Bevat(paren, c->GelijkAanCategorie)) {
                paren.push_back(c->GelijkAanCategorie);
                regels.push_back(c->GelijkAanCategorie);
            }
        } else {
            regels.push_back(c->Naam);
        }
    }
    return regels;
}

std::vector<std::string> KeuzeRegels(const Programma& p, bool metAlle, bool catalogus) {
    std::vector<std::string> regels;
    if (metAlle) {
        regels.emplace_back(kAlleCategorieen);
    }
    // The catalogue and the meet exclude each other here, and split halves keep their own names.
    if (catalogus) {
        for (const auto& c : p.CategorieCatalogus) {
            regels.push_back(c->Naam);
        }
    } else if (p.Wedstrijd) {
        for (const auto& c : p.Wedstrijd->Categorieen) {
            regels.push_back(c->Naam);
        }
    }
    return regels;
}

void Vul_BestaandeCategorieen(const Programma& p, QListWidget* lijst, bool metAlle, bool perPaar,
                              bool catalogus, bool checkLijst) {
    // The earlier blocking state is put back at the end, so a caller that had already blocked the
    // signals keeps them blocked.
    const bool blok = lijst->blockSignals(true);
    lijst->clear();
    // checkLijst goes before catalogus, and perPaar counts only when both are false.
    const auto regels = checkLijst  ? CheckLijstRegels(p)
                        : catalogus ? KeuzeRegels(p, metAlle, true)
                                    : LijstRegels(p, metAlle, perPaar);
    for (const auto& r : regels) {
        auto* item = new QListWidgetItem(Q(r), lijst);
        if (checkLijst) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // An item shows its check box only once it has a check state, so the unchecked state
            // is set as well.
            item->setCheckState(Qt::Unchecked);
        }
    }
    lijst->blockSignals(blok);
}

void Vul_BestaandeCategorieen(const Programma& p, QComboBox* keuze, bool metAlle, bool /*perPaar*/,
                              bool catalogus) {
    const bool blok = keuze->blockSignals(true);
    keuze->clear();
    for (const auto& r : KeuzeRegels(p, metAlle, catalogus)) {
        keuze->addItem(Q(r));
    }
    // Adding the first item to an empty combo box makes it current; -1 leaves the box without a
    // choice.
    keuze->setCurrentIndex(-1);
    keuze->blockSignals(blok);
}

void CheckCategorieen(const Programma& p, QListWidget* lijst) {
    if (!p.Wedstrijd) {
        return;
    }
    const bool blok = lijst->blockSignals(true);
    for (const auto& c : p.Wedstrijd->Categorieen) {
        // Both halves of a pair find the same base line, and ticking it twice changes nothing.
        // Lines without a match keep the state they had.
        const auto gevonden =
            lijst->findItems(Q(LijstNaam(*c)), Qt::MatchExactly | Qt::MatchCaseSensitive);
        for (QListWidgetItem* item : gevonden) {
            item->setCheckState(Qt::Checked);
        }
    }
    lijst->blockSignals(blok);
}

void Vul_BestaandeGesplitsteCategorieen(const Programma& p, QListWidget* lijst, bool geenRegel) {
    lijst->clear();
    for (const auto& naam : GesplitsteCategorieen(p)) {
        // GesplitsteCategorieen can return the "none" text as a name; it is dropped unless the
        // caller wants that line.
        if (naam == kGeenGesplitst && !geenRegel) {
            continue;
        }
        lijst->addItem(Q(naam));
    }
}

} // namespace zul

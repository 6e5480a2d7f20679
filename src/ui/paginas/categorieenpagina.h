#pragma once
// The categories page: which categories take part, categories of the
// user's own, and the options to split and sort them.

#include <string>

#include "ui/paginas/pagina.h"

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace zul {

// The page TS_Categorie.
class CategorieenPagina : public Pagina {
    Q_OBJECT
  public:
    explicit CategorieenPagina(HoofdVenster& venster);

    QLabel* L_SelecteerCategorieen;
    QListWidget* CLB_BestaandeCategorieen;
    QLabel* L_Categorie;
    QPushButton* L_Nieuwe_categorie_aanmaken;
    QPushButton* L_Categorie_Bewerken;
    QFrame* P_Categorieen;
    QListWidget* LB_Gesplitstecategorieen;
    QPushButton* B_CategorieOpties;

    // Entering the page (after it became current).
    void Toon();
    void Wis();
    void VulCategorieen();
    void CLB_BestaandeCategorieenClickCheck(QListWidgetItem* item);
    bool KanCategorieverwijderen(const std::string& naam);
    void L_Nieuwe_categorie_aanmakenClick();
    void L_Categorie_BewerkenClick();
    void B_CategorieOptiesClick();

  private:
    void MaakLayout();
    void VulGesplitst();
    void ZetVinkje(QListWidgetItem* item, bool aan);
};

} // namespace zul

#pragma once
// A page of the main window's page area, with its help context.

#include <QWidget>

namespace zul {

class HoofdVenster;

class Pagina : public QWidget {
    Q_OBJECT
  public:
    Pagina(HoofdVenster& venster, const QString& naam, int helpContext);
    int HelpContext() const { return helpContext_; }

  protected:
    HoofdVenster& venster_;

  private:
    int helpContext_;
};

// The help context of the page a widget lies on; 0 when it lies on none.
int HelpContextVan(const QWidget* widget);

} // namespace zul

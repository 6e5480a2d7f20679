#pragma once
// The program's help: Dutch HTML pages, one per help context, shown in a
// window of their own.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace zul {

// Page of a help context; empty for an unknown context.
QString HelpPagina(int context);

class THelpVenster : public QWidget {
    Q_OBJECT
  public:
    explicit THelpVenster(const QString& helpMap, QWidget* ouder = nullptr);

    // Whether the help pages are there; without them help does nothing.
    bool HeeftHelp() const;
    // Shows the contents page or the page of a context.
    void ToonInhoud();
    void ToonContext(int context);
    QString HuidigePagina() const;

    QTextBrowser* TB_Help;

  private:
    void Toon(const QString& pagina);
    QString map_;
};

} // namespace zul

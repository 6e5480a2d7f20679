/*
 * Keeps the full hint as a property of the control and gives its short part to the tool tip. The
 * pop-up delay is not a widget setting in Qt but a style hint, so a proxy style answers that one
 * question and passes the others on.
 */
#include "ui/gedeeld/hints.h"

#include <QApplication>
#include <QProxyStyle>
#include <QVariant>
#include <QWidget>

namespace zul {
namespace {

constexpr const char* kHintEigenschap = "zulHint";

class HintStijl : public QProxyStyle {
  public:
    explicit HintStijl(int vertraging) : vertraging_(vertraging) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* terug) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return vertraging_;
        }
        return QProxyStyle::styleHint(hint, option, widget, terug);
    }
    void ZetVertraging(int v) { vertraging_ = v; }

  private:
    int vertraging_;
};

} // namespace

void ZetHint(QWidget* control, const QString& hint) {
    control->setProperty(kHintEigenschap, hint);
    control->setToolTip(KorteHint(hint));
}

QString Hint(const QWidget* control) {
    return control != nullptr ? control->property(kHintEigenschap).toString() : QString();
}

QString LangeHint(const QString& hint) {
    // The first "|" divides: "A|B|C" has the short part "A" and the long part "B|C".
    const qsizetype i = hint.indexOf(QLatin1Char('|'));
    return i < 0 ? hint : hint.mid(i + 1);
}

QString KorteHint(const QString& hint) {
    const qsizetype i = hint.indexOf(QLatin1Char('|'));
    return i < 0 ? hint : hint.left(i);
}

void ZetHintVertraging(int milliseconden) {
    // A style installed earlier is adjusted in place, so repeated calls do not replace it.
    // QApplication takes ownership of a new one.
    if (auto* stijl = dynamic_cast<HintStijl*>(QApplication::style())) {
        stijl->ZetVertraging(milliseconden);
        return;
    }
    QApplication::setStyle(new HintStijl(milliseconden));
}

} // namespace zul

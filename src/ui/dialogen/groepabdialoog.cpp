/*
 * Asks for the group in which an athlete competes and hands the number back. KiesGroep fills the
 * labels, the limit of the spin edit and the list of groups, runs the dialog modally and returns
 * HulpGroepAB. Button1Click puts the chosen number there while the dialog is running, and DeelIn
 * copies the result into the entry. The spin edit and HulpGroepAB live apart: the first keeps its
 * value between uses, the second is reset on each one.
 */
#include "ui/dialogen/groepabdialoog.h"

#include <algorithm>

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QVBoxLayout>

#include "model/estafettebeheer.h"
#include "model/onderdeel.h"
#include "model/programma.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"

namespace zul {

GroepABDialoog::GroepABDialoog(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("TF_groepAB"));
    setWindowTitle(QStringLiteral("Groep A/B"));
    // A fixed border with only the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette wit = palette();
    wit.setColor(QPalette::Window, Qt::white);
    setPalette(wit);
    setAutoFillBackground(true);
    MaakControls();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void GroepABDialoog::MaakControls() {
    Label5 = Maak<QLabel>(this, "Label5", QStringLiteral("Onderdeel:"));
    QFont vet = Label5->font();
    vet.setBold(true);
    vet.setPixelSize(13);
    Label5->setFont(vet);
    Label5->setStyleSheet(QStringLiteral("color: red;"));
    Label2 = Maak<QLabel>(this, "Label2", QStringLiteral("Naam + vereniging"));
    Label6 = Maak<QLabel>(this, "Label6", QStringLiteral("Deelnemer indelen in Groepnr:"));
    SpinEdit1 = Maak<QSpinBox>(this, "SpinEdit1");
    // A first range only: KiesGroep lowers or raises the maximum to suit the event, while the
    // minimum of 1 stays.
    SpinEdit1->setRange(1, 99);
    SpinEdit1->setValue(1);
    ZetHint(SpinEdit1, QStringLiteral("Groep van de deelnemer|Kies de groep waarin de deelnemer "
                                      "uitkomt en druk op Enter."));
    Label6->setBuddy(SpinEdit1);
    Memo1 = Maak<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);
    // Frameless, without focus or text selection, the memo serves as a label that can scroll; Tab
    // passes it by and goes from the spin edit to the button.
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setTextInteractionFlags(Qt::NoTextInteraction);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ZetHint(Memo1, QStringLiteral("Het aantal deelnemers dat al in elke groep is ingedeeld."));
    const QFontMetrics fm = Memo1->fontMetrics();
    Memo1->setFixedWidth(fm.horizontalAdvance(QStringLiteral("Groep 99: 9999")) +
                         fm.averageCharWidth() * 6);
    Button1 = Maak<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button1->setDefault(true);
    ZetHint(Button1, QStringLiteral("Deelnemer in deze groep indelen"));

    auto* keuze = new QHBoxLayout;
    keuze->addWidget(Label6);
    keuze->addWidget(SpinEdit1);
    keuze->addStretch();
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    // The window follows the size hint of its contents, so it grows and shrinks with the height
    // KiesGroep gives the memo for each event.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Label5);
    layout->addWidget(Label2);
    layout->addSpacing(6);
    layout->addLayout(keuze);
    layout->addWidget(Memo1);
    layout->addLayout(knoppen);
    setTabOrder(SpinEdit1, Button1);
}

int GroepABDialoog::KiesGroep(Programma& p, const TOnderdeel& onderdeel, const std::string& naam) {
    p_ = &p;
    Label5->setText(Q(onderdeel.Naam.str()));
    Label2->setText(Q(naam));
    // The value is left as the last use chose it; a lower maximum clips it.
    SpinEdit1->setMaximum(HoogsteGroep(onderdeel));
    QStringList regels;
    for (const std::string& regel : GroepRegels(onderdeel)) {
        regels << Q(regel);
    }
    Memo1->setPlainText(regels.join(QLatin1Char('\n')));
    // As high as its lines, up to ten; more groups scroll.
    const int zichtbaar = std::clamp(static_cast<int>(regels.size()), 1, 10);
    // Lines, the document's margin at top and bottom, and a little slack. With a line spacing of
    // 15 and a margin of 4, three groups give 45 + 8 + 4 = 57 pixels; twelve groups count as ten
    // and give 162.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * zichtbaar +
                          2 * static_cast<int>(Memo1->document()->documentMargin()) + 4);
    // Must come before exec: it wipes the answer of the previous athlete, which would otherwise be
    // returned when this dialog is closed without OK.
    HulpGroepAB = 1;
    SpinEdit1->setFocus();
    SpinEdit1->selectAll();
    exec();
    p_ = nullptr;
    return HulpGroepAB;
}

void GroepABDialoog::DeelIn(Programma& p, const TOnderdeel& onderdeel, TPrestatie& nieuw,
                            const std::string& naam) {
    // Writes the group in either case, so an entry that held another group goes to 1 when the
    // dialog is dismissed.
    nieuw.Groep = static_cast<std::uint8_t>(KiesGroep(p, onderdeel, naam));
}

void GroepABDialoog::Button1Click() {
    // A value typed but not yet taken in by the spin edit counts too.
    SpinEdit1->interpretText();
    // Set on each OK during KiesGroep, also when the group chosen is the one the entry already
    // has. Outside KiesGroep the pointer is null and no program is marked.
    if (p_ != nullptr) {
        p_->Gewijzigd = 1;
    }
    SetHulpGroepAB(SpinEdit1->value());
    accept();
}

} // namespace zul

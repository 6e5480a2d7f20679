#pragma once
// The user port of the window program: message boxes with Dutch buttons.
// Tests switch on the recording mode, in which nothing is shown: messages
// are recorded and questions take the answers queued beforehand, so no
// window test ever waits on a modal box.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "basis/gebruiker.h"

class QWidget;

namespace zul {

struct GetoondBericht {
    Soort soort;
    std::string tekst;
    bool isVraag = false;
};

class QtGebruiker : public Gebruiker {
  public:
    void meld(Soort soort, std::string_view tekst) override;
    Antwoord vraag(Soort soort, std::string_view tekst, Knoppen knoppen) override;

    // Recording mode for tests.
    void ZetOpnameModus(bool aan) { opname_ = aan; }
    void VolgendAntwoord(Antwoord a) { antwoorden_.push_back(a); }
    const std::vector<GetoondBericht>& Getoond() const { return getoond_; }
    std::vector<std::string> GetoondeTeksten() const;
    void WisGetoond() { getoond_.clear(); }
    // Questions asked while no answer was queued (answered with the safest
    // answer: Annuleer, Nee or OK).
    int OnverwachteVragen() const { return onverwacht_; }
    bool AlleAntwoordenGebruikt() const { return antwoorden_.empty(); }
    // Runs for every recorded message while it "is shown", so that a test
    // can look at the program as the user sees it with the box open.
    void BijBericht(std::function<void(const GetoondBericht&)> doe) {
        bijBericht_ = std::move(doe);
    }

  private:
    void NaOpname(GetoondBericht bericht);

    bool opname_ = false;
    std::deque<Antwoord> antwoorden_;
    std::vector<GetoondBericht> getoond_;
    int onverwacht_ = 0;
    std::function<void(const GetoondBericht&)> bijBericht_;
};

// Title of a message box of that kind.
QString BerichtTitel(Soort soort);

} // namespace zul

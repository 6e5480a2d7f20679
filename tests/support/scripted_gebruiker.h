#pragma once
// A scripted user for tests: records every message with its kind and
// answers questions from a queue. A question the test did not expect
// fails the test.

#include <deque>
#include <string>
#include <vector>

#include "basis/gebruiker.h"

namespace zul::test {

struct Bericht {
    Soort soort;
    std::string tekst;
    bool isVraag = false;
    bool operator==(const Bericht&) const = default;
};

class ScriptedGebruiker : public Gebruiker {
public:
    void meld(Soort soort, std::string_view tekst) override;
    Antwoord vraag(Soort soort, std::string_view tekst, Knoppen knoppen) override;

    // Queue the answer to the next question.
    void antwoord(Antwoord a) { antwoorden_.push_back(a); }

    const std::vector<Bericht>& berichten() const { return berichten_; }
    // Texts of everything shown (messages and questions), in order.
    std::vector<std::string> teksten() const;
    bool heeftGemeld(std::string_view tekst) const;
    int aantal(std::string_view tekst) const;
    void wis() { berichten_.clear(); }
    bool alleAntwoordenGebruikt() const { return antwoorden_.empty(); }

private:
    std::vector<Bericht> berichten_;
    std::deque<Antwoord> antwoorden_;
};

} // namespace zul::test

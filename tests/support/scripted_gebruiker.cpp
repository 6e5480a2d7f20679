/*
 * Messages and questions share one log in call order, while answers leave their own queue front
 * first, so a test must queue them before the question comes.
 */
#include "scripted_gebruiker.h"

#include <gtest/gtest.h>

namespace zul::test {

void ScriptedGebruiker::meld(Soort soort, std::string_view tekst) {
    berichten_.push_back({soort, std::string(tekst), false});
}

Antwoord ScriptedGebruiker::vraag(Soort soort, std::string_view tekst, Knoppen knoppen) {
    berichten_.push_back({soort, std::string(tekst), true});
    // ADD_FAILURE lets the test run on, so the caller still needs a reply.
    if (antwoorden_.empty()) {
        ADD_FAILURE() << "unexpected question: " << tekst;
        return knoppen == Knoppen::Ok ? Antwoord::Ok : Antwoord::Nee;
    }
    const Antwoord a = antwoorden_.front();
    antwoorden_.pop_front();
    return a;
}

std::vector<std::string> ScriptedGebruiker::teksten() const {
    std::vector<std::string> r;
    for (const auto& b : berichten_) {
        r.push_back(b.tekst);
    }
    return r;
}

bool ScriptedGebruiker::heeftGemeld(std::string_view tekst) const { return aantal(tekst) > 0; }

// Compares the whole text, questions included; a matching fragment does not count.
int ScriptedGebruiker::aantal(std::string_view tekst) const {
    int n = 0;
    for (const auto& b : berichten_) {
        n += b.tekst == tekst ? 1 : 0;
    }
    return n;
}

} // namespace zul::test

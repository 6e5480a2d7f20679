#pragma once
// The user port: the only way core code shows a message or asks a question.

#include <string_view>

namespace zul {

enum class Soort { Informatie, Waarschuwing, Fout, Bevestiging, Gewoon };
enum class Knoppen { Ok, JaNee, JaNeeAnnuleer };
enum class Antwoord { Ok, Ja, Nee, Annuleer };

class Gebruiker {
public:
    virtual ~Gebruiker() = default;
    virtual void meld(Soort, std::string_view tekst) = 0;
    virtual Antwoord vraag(Soort, std::string_view tekst, Knoppen) = 0;
};

// A port that shows nothing and answers every question with its safest
// "no"; used where no user is present (command-line checks).
class StilleGebruiker : public Gebruiker {
public:
    void meld(Soort, std::string_view) override {}
    Antwoord vraag(Soort, std::string_view, Knoppen knoppen) override;
};

const char* SoortNaam(Soort soort);

} // namespace zul

/*
 * Builds a complete meet in memory and provides what a benchmark needs to run it without a person
 * or a screen. GroteWedstrijd fills a new Programma category by category, first the participants
 * and then the events with their entries, and hands ownership to the caller. Its Gebruiker can be
 * the silent one here, which answers without waiting. ZorgVoorQtGui is separate from the meet and
 * has to run before anything is drawn with fonts.
 */
#pragma once
// The large meet the printout benchmarks work on: 2,000 participants in 20
// categories of 10 events, every one entered in each event of his category
// (20,000 entries): six sprints in heats of eight, two throws, two
// horizontal jumps with all attempts and winds; every entry has a seed and
// a result.

#include <QGuiApplication>

#include <memory>
#include <random>
#include <string>

#include "basis/gebruiker.h"
#include "model/programma.h"

namespace zul::bench {

// Drops every message and answers Nee to every question, so a run cannot stop at a dialog.
class StilleGebruiker : public Gebruiker {
  public:
    void meld(Soort, std::string_view) override {}
    Antwoord vraag(Soort, std::string_view, Knoppen) override { return Antwoord::Nee; }
};

// Writes hundredths with two decimals: 1105 becomes "11.05" and 512 becomes "5.12". The value must
// not be negative, since the remainder would then carry its own minus sign.
inline std::string Honderdsten(int waarde) {
    const int rest = waarde % 100;
    return std::to_string(waarde / 100) + (rest < 10 ? ".0" : ".") + std::to_string(rest);
}

inline std::unique_ptr<Programma> GroteWedstrijd(Gebruiker& g) {
    constexpr int kCategorieen = 20;
    constexpr int kPerCategorie = 100;
    constexpr int kOnderdelen = 10;
    auto p = std::make_unique<Programma>(g);
    p->Wedstrijd->Naam = "Zomerwedstrijd";
    p->Wedstrijd->Datum = "12-09-2026";
    // The fixed seed repeats the same meet in each run. Times, distances and attempts draw from
    // this one generator, so an extra draw anywhere shifts all later values.
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> tijd(1050, 1599);
    std::uniform_int_distribution<int> afstand(350, 720);
    std::int32_t nummer = 1;
    for (int c = 0; c < kCategorieen; ++c) {
        auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
        cat->Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        // After the loop below, nummer is one past the last participant, so eerste up to nummer is
        // exactly this category: 101 up to 201 for the second one.
        const std::int32_t eerste = nummer;
        for (int i = 0; i < kPerCategorie; ++i, ++nummer) {
            auto d = std::make_unique<TDeelnemer>(nummer);
            d->Voornaam = "Sanne";
            d->Achternaam = "Deelnemer " + std::to_string(nummer);
            d->Geboortedatum = "14-03-2008";
            d->Vereniging = "AV " + std::to_string(nummer % 40);
            cat->Ploegen[0]->Deelnemers.push_back(std::move(d));
        }
        for (int o = 0; o < kOnderdelen; ++o) {
            auto ond = std::make_unique<TOnderdeel>("Onderdeel " + std::to_string(o));
            // Events 0 to 5 are sprints, 6 and 7 throws, 8 and 9 jumps with attempts.
            const bool sprint = o < 6;
            const bool volledig = o >= 8;
            ond->TypeOnderdeel = sprint ? Type::Sprint : volledig ? Type::Springen : Type::Werpen;
            ond->Windmeting = ond->TypeOnderdeel == Type::Werpen ? 0 : 1;
            if (volledig) {
                ond->UitslagenType = 2;
                ond->AantalPogingen = 3;
                ond->AantalPogingenFinale = 3;
            }
            for (std::int32_t s = eerste; s < nummer; ++s) {
                TPrestatie& pr = ond->SchrijfIn(s, 0);
                const int i = s - eerste;
                const int waarde = sprint ? tijd(gen) : afstand(gen);
                pr.BestePrestatie = Honderdsten(waarde);
                // A hundred sprinters fill heats 1 to 13, the last with only four. Places follow
                // the position and not the time: 1 to 8 again in each heat, but 1 to 100 through a
                // field event.
                pr.Serie = static_cast<std::uint8_t>(sprint ? 1 + i / 8 : 0);
                pr.Plaatsing = sprint ? 1 + i % 8 : 1 + i;
                pr.Prestatie = Honderdsten(waarde);
                pr.Wind = ond->Windmeting == 1 ? "+1.2" : "";
                if (volledig) {
                    // Six rounds are the three attempts plus the three of the final set above.
                    // Each adds two texts, the distance and then its wind, so the list has twelve.
                    // The distances are drawn apart from Prestatie, which need not be the best of
                    // them.
                    for (int k = 0; k < 6; ++k) {
                        pr.Pogingen.emplace_back(Honderdsten(afstand(gen)));
                        pr.Pogingen.emplace_back("+0.4");
                    }
                }
            }
            cat->Onderdelen.push_back(std::move(ond));
        }
        p->Wedstrijd->Categorieen.push_back(std::move(cat));
    }
    return p;
}

// Fonts need a GUI application; the offscreen platform serves.
inline void ZorgVoorQtGui() {
    // Qt allows one application object per process, and several benchmarks call this function.
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    // A platform chosen in the environment is kept. The variable must be set before the
    // application is constructed, because Qt reads it then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QGuiApplication keeps referring to argc and argv as long as it exists, so they are static
    // like the object itself.
    static int argc = 1;
    static char naam[] = "zul_bench";
    static char* argv[] = {naam, nullptr};
    static QGuiApplication toepassing(argc, argv);
}

} // namespace zul::bench

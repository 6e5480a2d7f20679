#include <gtest/gtest.h>

#include "notation/prestatie.h"

namespace zul {
namespace {

TEST(ControleerWaarde, GeldigeEnOngeldigeVormen) {
    struct Geval {
        const char* tekst;
        int grootheid;
        bool geldig;
    } gevallen[] = {
        {"15.44", 2, true},
        {"15.4", 2, false},
        {"1544", 2, false},
        {"1000.00", 2, false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(ControleerWaarde(g.tekst, g.grootheid), g.geldig)
            << g.tekst << " in " << g.grootheid;
    }
}

} // namespace
} // namespace zul

/*
 * Checks MagDoorverwijzen against a table of redirects. A relative target counts from the address
 * it came from; host and port must then match, and https may never fall back to http.
 */
#include <gtest/gtest.h>

#include "update/qthttp.h"

namespace zul {
namespace {

// A redirect may move within the update server, never to another one.
TEST(Doorverwijzing, AlleenNaarDezelfdeServer) {
    struct Geval {
        const char* van;
        const char* naar;
        bool mag;
    };
    // Host names ignore case and 80 is the default port of http, so "ZUL.example:80" is the same
    // server. Going from http to https is fine between the default ports (80 to 443) or on the
    // same explicit port (8080), but not from 80 to 8443.
    const Geval gevallen[] = {
        {"http://zul.example/update/zulcheck.txt", "/nieuw/zulcheck.txt", true},
        {"http://zul.example/update/zulcheck.txt", "zulcheck2.txt", true},
        {"http://zul.example/a", "http://ZUL.example:80/b", true},
        {"http://zul.example/a", "https://zul.example/a", true},
        {"http://zul.example:8080/a", "https://zul.example:8080/a", true},
        {"https://zul.example/a", "https://zul.example/b", true},
        {"https://zul.example/a", "http://zul.example/a", false},
        {"http://zul.example/a", "http://andere.example/a", false},
        {"http://zul.example/a", "//andere.example/a", false},
        {"http://zul.example/a", "http://zul.example.andere.example/a", false},
        {"http://127.0.0.1:8000/a", "http://127.0.0.1:8001/a", false},
        {"http://zul.example/a", "https://zul.example:8443/a", false},
        {"http://zul.example/a", "ftp://zul.example/a", false},
        {"http://zul.example/a", "file:///etc/passwd", false},
    };
    for (const Geval& g : gevallen) {
        // The pair is printed because all rows fail on this same line.
        EXPECT_EQ(MagDoorverwijzen(g.van, g.naar), g.mag) << g.van << " -> " << g.naar;
    }
}

} // namespace
} // namespace zul

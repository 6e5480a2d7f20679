#pragma once
// Runs a command line of the tests' zul-cli calls and collects what it
// printed (stderr with stdout) and its exit code.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace zul::test {

struct Uitkomst {
    int code = -1;
    std::string uit;
};

inline Uitkomst Voer(const std::string& opdracht) {
    Uitkomst u;
    FILE* pijp = ::popen((opdracht + " 2>&1").c_str(), "r");
    if (pijp == nullptr) {
        ADD_FAILURE() << "kan " << opdracht << " niet starten";
        return u;
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pijp)) > 0) {
        u.uit.append(buffer, n);
    }
    const int status = ::pclose(pijp);
    u.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return u;
}

// A shell word: the text between single quotes.
inline std::string Aanhalen(const std::string& s) { return "'" + s + "'"; }

} // namespace zul::test

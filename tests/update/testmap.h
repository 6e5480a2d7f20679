/*
 * Gives a gtest case a scratch directory under the system's temp path: the constructor makes it
 * empty, the test writes and reads files by names relative to it, and the destructor deletes the
 * whole tree.
 */
#pragma once
// A folder of its own per test, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zul::test {

class TestMap {
  public:
    // Construct it inside a running test, since current_test_info() is null elsewhere.
    TestMap() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string naam = std::string("zul-update-") + info->test_suite_name() + "-" +
                           info->name() + "-" + std::to_string(::getpid());
        // Parameterised names hold slashes, as in Html/Markup; left in, they would nest folders
        // and the destructor would remove just the innermost one.
        for (char& c : naam) {
            if (c == '/') {
                c = '_';
            }
        }
        pad_ = std::filesystem::temp_directory_path() / naam;
        std::filesystem::remove_all(pad_);
        std::filesystem::create_directories(pad_);
    }
    ~TestMap() { std::filesystem::remove_all(pad_); }
    // A copy would delete the folder while the original still uses it.
    TestMap(const TestMap&) = delete;
    TestMap& operator=(const TestMap&) = delete;

    std::string Pad() const { return pad_.string(); }
    std::string Pad(const std::string& naam) const { return (pad_ / naam).string(); }
    void Schrijf(const std::string& naam, const std::string& inhoud) const {
        std::filesystem::create_directories((pad_ / naam).parent_path());
        std::ofstream(Pad(naam), std::ios::binary) << inhoud;
    }
    std::string Lees(const std::string& naam) const {
        // A missing file reads as an empty string.
        std::ifstream in(Pad(naam), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Bestaat(const std::string& naam) const { return std::filesystem::exists(pad_ / naam); }

  private:
    std::filesystem::path pad_;
};

} // namespace zul::test

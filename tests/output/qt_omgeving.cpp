// The painter's fonts need a GUI application; the offscreen platform
// serves, so the tests run without a display.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>

namespace {

class QtOmgeving : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        toepassing_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { toepassing_.reset(); }

  private:
    int argc_ = 1;
    char naam_[12] = "test_output";
    char* argv_[2] = {naam_, nullptr};
    std::unique_ptr<QGuiApplication> toepassing_;
};

[[maybe_unused]] ::testing::Environment* const kOmgeving =
    ::testing::AddGlobalTestEnvironment(new QtOmgeving);

} // namespace

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

// The application object that fonts, widgets and queued calls need, for the whole test run.
class ApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // The offscreen platform unless the run asks for another, so that the tests need no
        // display however they are started.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[32] = "toolkit_surface_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

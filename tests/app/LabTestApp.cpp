#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <memory>

#include "KalvexResources.h"

namespace {

// What the program sets up before its dialog: the Qt application in the toolkit's style and the
// laboratory's resources.
class LabEnvironment : public testing::Environment {
public:
    void SetUp() override {
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        SetResourceTable(KalvexResources());
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "kalvex_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new LabEnvironment);

}  // namespace

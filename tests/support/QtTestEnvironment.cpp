#include "QtTestEnvironment.h"

#include "ResourceTable.h"
#include "WinApp.h"

CQtTestEnvironment::CQtTestEnvironment(const ResourceTable* resources) : m_pResources(resources) {}

void CQtTestEnvironment::SetUp() {
    // The tests need no display however they are started.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // What the program keeps for the user (settings, data) goes to a folder of the run's own,
    // never to the home of whoever runs the tests.
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    AfxSetDialogStyle();
    if (m_pResources != nullptr) {
        SetResourceTable(*m_pResources);
    }
}

void CQtTestEnvironment::TearDown() {
    m_app.reset();
}

bool AddQtTestEnvironment(const ResourceTable* resources) {
    testing::AddGlobalTestEnvironment(new CQtTestEnvironment(resources));
    return true;
}

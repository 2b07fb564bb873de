#pragma once

// What a test program that shows windows needs for its whole run, as the program sets it up
// before its first dialog: the Qt application on the offscreen platform (unless the run names
// another), in the dialogs' style, with the given resource table installed, and the user's
// configuration and data folders in a scratch folder of the run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

struct ResourceTable;

class CQtTestEnvironment : public testing::Environment {
public:
    // `resources` may be nullptr for programs that load no template, string or icon.
    explicit CQtTestEnvironment(const ResourceTable* resources);

    void SetUp() override;
    void TearDown() override;

private:
    const ResourceTable* m_pResources;
    int m_argc = 1;
    char m_name[16] = "kalvex_tests";
    char* m_argv[2] = {m_name, nullptr};
    QTemporaryDir m_home;  // the user's configuration and data folders for the run
    std::unique_ptr<QApplication> m_app;
};

// Registers the environment with GoogleTest; meant for one static initialiser per program.
bool AddQtTestEnvironment(const ResourceTable* resources);

#pragma once

// A seeded random user of the real laboratory, in a private desktop: it chooses an action from
// what the program shows, does it through the X server, and then checks that the program is
// alive and has answered, wrote nothing to its error output, and keeps its journal: the file
// reads back and holds a row for every run that STOP ended. An end of the laboratory that it is
// meant to have (OK, Cancel, Esc, Enter, the close box, the window menu's Close) must end it
// with status 0 and leave the journal as it was; the monkey starts it again, on another desktop
// theme, and goes on. Any other end, a hang, an error message or a lost run is a failure: it
// prints the seed that replays the actions, and the last of them. At the end of its time the
// monkey ends the program as a desktop's session does (SIGTERM), and checks that end too.
//
// One thread.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ActionChooser.h"
#include "ActionLog.h"
#include "ActionRunner.h"
#include "Clipboard.h"
#include "Hands.h"
#include "JournalCheck.h"
#include "ProgramPing.h"
#include "SceneReader.h"
#include "XConnection.h"

class CProgramProcess;
class CRunWatch;
class CXSession;

struct CMonkeySettings {
    std::string program;  // the laboratory's executable
    std::uint64_t seed = 1;
    std::chrono::seconds duration{60};  // 0: no limit
    std::size_t actions = 0;            // 0: no limit
    bool keepOpen = false;              // none of the laboratory's ends: one start throughout
    std::filesystem::path logFolder;    // the action log, the program's output, a failure's picture
    std::string replay;                 // the command line that replays the run, without its seed
};

struct CMonkeyResult {
    std::size_t actions = 0;
    int restarts = 0;      // ends as meant, each followed by a new start
    std::size_t runs = 0;  // rows that STOP added to the kept journal
    std::optional<std::string> failure;
};

class CMonkey {
public:
    // Called after every checked action, with the program as it runs then.
    using Observer = std::function<void(const CProgramProcess&, std::size_t action)>;

    CMonkey(const CMonkeySettings& settings, const CXSession& session);
    ~CMonkey();
    CMonkey(const CMonkey&) = delete;
    CMonkey& operator=(const CMonkey&) = delete;

    void Observe(Observer observer) { m_observer = std::move(observer); }
    CMonkeyResult Run();

private:
    std::optional<std::string> Start();
    std::optional<std::string> Check(const CAction& action);
    // After an end: status 0, nothing said, the journal as it was; `again`: the next start.
    std::optional<std::string> CheckEnd(const CAction& action, int status, bool again);
    // The desktop's session ends: SIGTERM, and the program must end as it does for OK.
    std::optional<std::string> Finish();
    std::optional<std::string> CheckOutput() const;
    CScene SettledScene();
    void Wait(std::chrono::milliseconds length);
    bool OutOfTime(std::chrono::steady_clock::time_point started) const;
    void ReportFailure(const std::string& what);

    CMonkeySettings m_settings;
    const CXSession& m_session;
    std::filesystem::path m_dataFolder;
    std::filesystem::path m_configFolder;
    std::filesystem::path m_runtimeFolder;
    CXConnection m_connection;
    CHands m_hands;
    CClipboard m_clipboard;
    CProgramPing m_ping;
    CSceneReader m_scenes;
    CActionRunner m_runner;
    CActionChooser m_chooser;
    CJournalCheck m_journal;
    CActionLog m_log;
    std::unique_ptr<CProgramProcess> m_pProgram;
    std::unique_ptr<CRunWatch> m_pRuns;
    std::filesystem::path m_programLog;  // of the current start
    int m_nStarts = 0;
    std::size_t m_nActions = 0;
    int m_nRestarts = 0;
    Observer m_observer;
};

/*
 * Runs one seed as a loop: read a scene that has settled, choose an action from it, log it,
 * perform it, then check the program. Start, Check, CheckEnd and Finish hand back an empty
 * optional when all is well and a sentence when not, and the first such sentence ends the loop.
 * Check is also where an intended end is noticed: it goes on to CheckEnd, which calls Start for
 * the next process, so m_pProgram, m_pRuns and m_programLog may be different ones after a Check.
 */
#include "Monkey.h"

#include <fstream>
#include <sstream>

#include "DesktopTheme.h"
#include "ProgramProcess.h"
#include "Random.h"
#include "RunWatch.h"
#include "ScreenShot.h"
#include "XSession.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Bounds of the program's answers, generous for a sanitizer build on a busy machine: beyond
// them it hangs.
constexpr milliseconds kStartBound{90000};
constexpr milliseconds kAnswerBound{60000};
constexpr milliseconds kEndBound{60000};
constexpr milliseconds kJournalBound{10000};
constexpr milliseconds kRunBound{30000};
// A scene is settled when two readings this far apart agree (the window manager maps and places
// a new window a moment after the program asked for it); it waits no longer than the bound.
constexpr milliseconds kSceneGap{60};
constexpr milliseconds kSceneBound{3000};
constexpr milliseconds kServe{10};
// The themes' dice have a stream of their own, apart from the actions'.
constexpr std::uint64_t kThemeStream = 1ULL << 63;

// Reads the whole file and keeps its last 4000 bytes: of 5000 bytes, "..." and the last 4000. A
// file that cannot be opened gives an empty text.
std::string Tail(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    constexpr std::size_t kShown = 4000;
    return all.size() > kShown ? "..." + all.substr(all.size() - kShown) : all;
}

}  // namespace

// Members are built in the order the header declares them, so the folders and m_connection must
// stay ahead of the members made from them. The session is held by reference and has to outlive
// the monkey.
CMonkey::CMonkey(const CMonkeySettings& settings, const CXSession& session)
    : m_settings(settings),
      m_session(session),
      m_dataFolder(session.Folder() / "data"),
      m_configFolder(session.Folder() / "config"),
      m_runtimeFolder(session.Folder() / "runtime"),
      m_connection(session.Display()),
      m_hands(m_connection),
      m_clipboard(m_connection),
      m_ping(m_connection),
      m_scenes(m_connection),
      m_runner(m_connection, m_hands, m_clipboard),
      m_chooser(settings.keepOpen),
      m_journal(m_dataFolder / "kalvex" / "journal.csv"),
      m_log(settings.logFolder / ("monkey-" + std::to_string(settings.seed) + ".log"),
            settings.seed) {
    // XDG_RUNTIME_DIR must belong to its user alone, hence the owner-only permissions.
    std::filesystem::create_directories(m_runtimeFolder);
    std::filesystem::permissions(m_runtimeFolder, std::filesystem::perms::owner_all);
}

// Defined here, where CProgramProcess and CRunWatch are complete types, as their unique_ptrs need.
// m_pRuns is destroyed before the m_pProgram that it was built on.
CMonkey::~CMonkey() = default;

CMonkeyResult CMonkey::Run() {
    CMonkeyResult result;
    const Clock::time_point started = Clock::now();
    std::optional<std::string> failure =
        m_connection.Valid() ? Start() : "no XTEST on the private X server";
    // A failed Start skips both the loop and Finish.
    while (!failure && !OutOfTime(started)) {
        // Counted before the dice are made: the first action is number 1, and its dice depend on
        // the seed and that number alone, so the draws of one action do not shift those of the
        // next.
        ++m_nActions;
        const CScene scene = SettledScene();
        CRandom random(m_settings.seed, m_nActions);
        const CAction action = m_chooser.Choose(scene, random);
        // Logged before it is performed, so the log already names the action if the program goes
        // down under it.
        m_log.Action(m_nActions, scene.Summary(), action.Text());
        m_runner.Perform(action);
        failure = Check(action);
        if (!failure && m_observer) {
            // Check may have started the program again, so the pointer is read afresh after it.
            m_observer(*m_pProgram, m_nActions);
        }
    }
    if (!failure) {
        failure = Finish();
    }
    if (failure) {
        ReportFailure(*failure);
    }
    result.actions = m_nActions;
    result.restarts = m_nRestarts;
    result.runs = m_journal.RecordedRuns();
    result.failure = failure;
    return result;
}

// Each start on the next theme, as the dice of the seed's theme stream give it.
std::optional<std::string> CMonkey::Start() {
    // The first start draws from stream 2^63, the second from 2^63 + 1, while actions count up
    // from 1, so the two do not meet.
    CRandom random(m_settings.seed, kThemeStream + static_cast<std::uint64_t>(m_nStarts));
    const CDesktopTheme theme(random.Pick(
        std::vector(std::begin(CDesktopTheme::kKinds), std::end(CDesktopTheme::kKinds))));
    ++m_nStarts;
    std::vector<std::string> environment = theme.Prepare(m_configFolder);
    // These come after the theme's entries, and CProgramProcess lets the later of two entries with
    // one name win.
    for (const std::string& entry :
         {"DISPLAY=" + m_session.Display(), std::string("QT_QPA_PLATFORM=xcb"),
          std::string("WAYLAND_DISPLAY="), "XDG_DATA_HOME=" + m_dataFolder.string(),
          "XDG_CONFIG_HOME=" + m_configFolder.string(),
          "XDG_RUNTIME_DIR=" + m_runtimeFolder.string()}) {
        environment.push_back(entry);
    }
    m_programLog = m_settings.logFolder / ("kalvex-" + std::to_string(m_settings.seed) + "-" +
                                           std::to_string(m_nStarts) + ".log");
    // The process appends to its log and CheckOutput takes any byte in it as an error, so a file
    // left by an earlier run of this seed would fail the new one.
    std::filesystem::remove(m_programLog);
    // The watch refers to the old process object, which the next assignment destroys, so it goes
    // first.
    m_pRuns.reset();
    m_pProgram = std::make_unique<CProgramProcess>(m_settings.program, environment, m_programLog);
    if (!m_pProgram->Started()) {
        return "the program " + m_settings.program + " did not start";
    }
    m_pRuns = std::make_unique<CRunWatch>(*m_pProgram, [this] { Wait(kServe); });
    const Clock::time_point deadline = Clock::now() + kStartBound;
    xcb_window_t laboratory = 0;
    while (laboratory == 0) {
        // Asked before the deadline, so a program that dies at its start is reported with its
        // status at once instead of after 90 seconds.
        if (const std::optional<int> status = m_pProgram->Ended()) {
            return "the program ended at its start with status " + std::to_string(*status);
        }
        if (Clock::now() >= deadline) {
            return "no laboratory window within " + std::to_string(kStartBound.count()) + " ms";
        }
        Wait(milliseconds(50));
        const CScene scene = m_scenes.Read(m_pProgram->Pid());
        const CSceneWindow* window = scene.Find(WindowKind::Laboratory);
        laboratory = window != nullptr ? window->id : 0;
    }
    // Must come before Check, whose ping goes to the followed window; it also clears the mark that
    // the previous start's window has gone.
    m_ping.Follow(laboratory);
    m_log.Note("start " + std::to_string(m_nStarts) + " of the laboratory, pid " +
               std::to_string(m_pProgram->Pid()) + ", " + theme.Name() + " theme");
    return Check(CAction("start"));
}

// The program has handled the action once it answers a ping sent after it; then the runs it
// ended, its error output and the journal.
std::optional<std::string> CMonkey::Check(const CAction& action) {
    m_ping.Send();
    // The wait is over at the answer, at the window's destruction or at the process's end,
    // whichever comes first.
    m_connection.Serve(Clock::now() + kAnswerBound, [this] {
        return m_ping.Answered() || m_ping.WindowGone() || m_pProgram->Ended();
    });
    if (!m_ping.Answered()) {
        if (m_ping.WindowGone() || m_pProgram->Ended()) {
            // The window can go well before the process does, so the exit status gets a bound of
            // its own.
            const std::optional<int> status = m_pProgram->WaitForEnd(kEndBound);
            if (!status) {
                return "the laboratory's window went, and the program still runs " +
                       std::to_string(kEndBound.count()) + " ms later";
            }
            return CheckEnd(action, *status, true);
        }
        return "the program did not answer for " + std::to_string(kAnswerBound.count()) + " ms";
    }
    const std::optional<std::size_t> ended = m_pRuns->EndedRuns(kRunBound);
    if (!ended) {
        return "a run neither went on nor ended within " + std::to_string(kRunBound.count()) +
               " ms";
    }
    // Error output is reported ahead of a journal mismatch, which may be only its consequence.
    if (std::optional<std::string> output = CheckOutput()) {
        return output;
    }
    return m_journal.Check(*ended, action.TouchesJournal(), kJournalBound);
}

// A run going at the end leaves no row: only STOP records one.
std::optional<std::string> CMonkey::CheckEnd(const CAction& action, int status, bool again) {
    // The tests run from the plainest fault down: a crash by signal 11 after a permitted click
    // passes this one and fails the next with status 139.
    if (!action.CanEnd()) {
        return "the laboratory ended (status " + std::to_string(status) +
               ") after an action that does not end it";
    }
    if (status != 0) {
        return "the laboratory ended with status " + std::to_string(status);
    }
    if (std::optional<std::string> output = CheckOutput()) {
        return output;
    }
    if (std::optional<std::string> journal =
            m_journal.Check(0, action.TouchesJournal(), kJournalBound)) {
        return journal;
    }
    m_log.Note("the laboratory ended as it is meant to, status 0; " +
               std::to_string(m_journal.Rows()) + " runs kept");
    // False only from Finish. Otherwise the result is that of the new start, so a failure there
    // surfaces as the failure of the action that ended the old one.
    if (!again) {
        return std::nullopt;
    }
    ++m_nRestarts;
    return Start();
}

std::optional<std::string> CMonkey::Finish() {
    m_log.Note("the session ends: SIGTERM");
    m_pProgram->Terminate();
    const std::optional<int> status = m_pProgram->WaitForEnd(kEndBound);
    if (!status) {
        return "SIGTERM did not end the program within " + std::to_string(kEndBound.count()) +
               " ms";
    }
    // Marked MayEnd so that CheckEnd accepts the end, also in a run that keeps the laboratory
    // open.
    return CheckEnd(CAction("SIGTERM").MayEnd(), *status, false);
}

std::optional<std::string> CMonkey::CheckOutput() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(m_programLog, error);
    // One byte is enough, and standard output goes to the same file. A log whose size cannot be
    // read counts as silent.
    if (error || size == 0) {
        return std::nullopt;
    }
    return "the program wrote to its error output:\n" + Tail(m_programLog);
}

// Takes at least two readings. If the screen never stops changing, the latest reading is returned
// once the 3 seconds are over, settled or not.
CScene CMonkey::SettledScene() {
    const Clock::time_point deadline = Clock::now() + kSceneBound;
    CScene scene = m_scenes.Read(m_pProgram->Pid());
    for (;;) {
        Wait(kSceneGap);
        CScene again = m_scenes.Read(m_pProgram->Pid());
        if (again == scene || Clock::now() >= deadline) {
            return again;
        }
        // Neighbouring readings are compared, not each with the first.
        scene = std::move(again);
    }
}

void CMonkey::Wait(milliseconds length) {
    // Serves the connection instead of sleeping, so its listeners still hear events meanwhile.
    m_connection.Serve(Clock::now() + length);
}

// Asked between actions only, so one under way is completed. With a limit of 5, the loop stops
// once the fifth is checked; with both limits 0, only a failure stops it.
bool CMonkey::OutOfTime(Clock::time_point started) const {
    const bool actionsDone = m_settings.actions != 0 && m_nActions >= m_settings.actions;
    const bool timeOver =
        m_settings.duration.count() != 0 && Clock::now() - started >= m_settings.duration;
    return actionsDone || timeOver;
}

void CMonkey::ReportFailure(const std::string& what) {
    const std::filesystem::path picture =
        m_settings.logFolder / ("monkey-" + std::to_string(m_settings.seed) + "-failure.png");
    // Taken while m_pProgram is still held, before its destructor ends a program that hangs.
    const bool pictured = CScreenShot::Save(m_connection, picture);
    m_log.Failure(what, m_nActions,
                  m_settings.replay + " --seed " + std::to_string(m_settings.seed) + " --actions " +
                      std::to_string(m_nActions));
    std::fprintf(
        stderr, "program output (%s):\n%s\n%s\n", m_programLog.c_str(), Tail(m_programLog).c_str(),
        pictured ? ("the screen: " + picture.string()).c_str() : "no picture of the screen");
}

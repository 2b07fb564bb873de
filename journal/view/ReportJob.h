#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "LabReport.h"

// A lab report printed and written to its file on a thread of its own, so that the window goes
// on while a big one is laid out: the report (CLabReport) is taken on the user-interface thread
// and handed over, and the thread prints it and writes the file atomically (CExportFile). The
// file is written only when the whole document is: a stopped or failed job leaves no file, and
// an existing file as it was.
//
// Threads: everything here on the user-interface thread, and `finished` is called there through
// its event loop, once, unless the job is destroyed first; the job may be deleted later from it.
// The job's thread reads the stop flag and writes the progress, both atomic, and hands its outcome
// over through the event loop. The destructor stops the thread and joins it: it waits for the step
// under way at most (the layout of one section, a page, or the file's write).
class CReportJob : public QObject {
public:
    struct Outcome {
        bool written = false;
        std::optional<QString> failure;  // why not; nothing when the job was stopped
    };
    using Finished = std::function<void(const Outcome& outcome)>;

    CReportJob(CLabReport report, QString path, Finished finished, QObject* parent = nullptr);
    ~CReportJob() override;
    CReportJob(const CReportJob&) = delete;
    CReportJob& operator=(const CReportJob&) = delete;

    // How far the job has come, in thousandths.
    int Permille() const { return m_nPermille.load(); }
    // Stops the job at its next step; it still finishes, as stopped, unless it was already done.
    void Stop() { m_bStop = true; }

private:
    Outcome Run(const CLabReport& report, const QString& path);

    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nPermille{0};
    Finished m_finished;
    std::thread m_thread;  // started last, once the rest exists
};

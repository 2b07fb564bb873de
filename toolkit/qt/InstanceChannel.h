#pragma once

// How a later start of the program reaches the one that already runs on the same data: a local
// socket named after the data folder, in the user's runtime folder.
//
// Implements: CInstanceChannel. The running program listens; a later start asks it over the
// socket to come to the front, or to open a file there, and ends once it has answered. Each side
// checks that the other runs as the same user (the socket's peer credentials), so that no other
// account can answer for the program or send it anything. The words are one line each way:
// "raise" or "open " and the file's absolute path, percent-encoded; "raised".
//
// Threads: one thread, with the Qt application made. Listening needs that thread's event loop;
// asking blocks its caller for at most the bound it is given, and needs none.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;
class QLocalSocket;

class CInstanceChannel {
public:
    // The channel of the data in `folder`: a socket at RuntimePathFor(folder, ".socket").
    explicit CInstanceChannel(const std::filesystem::path& folder);
    ~CInstanceChannel();
    CInstanceChannel(const CInstanceChannel&) = delete;
    CInstanceChannel& operator=(const CInstanceChannel&) = delete;

    // Asks the program that listens on the channel to come to the front: true once it said it
    // did, within `bound`; false at once where nobody listens.
    // With `file`, it is asked to open that file too (an absolute path; empty: only to come to
    // the front).
    bool AskToRaise(std::chrono::milliseconds bound, const std::string& file = {}) const;

    // Listens from now on, in place of a socket that a program which ended left behind: the
    // caller must make sure that nobody else listens (it holds the data's lock). `onRaise`
    // runs in the event loop for each request, before the answer; `onOpen` for a file to open,
    // once the asking start has its answer, so that whatever it asks of the student does not
    // hold that start up. False when the socket could not be made.
    bool Listen(std::function<void()> onRaise,
                std::function<void(const std::string& file)> onOpen = nullptr);

    // The socket's path.
    const std::string& Name() const { return m_name; }

private:
    void OnConnection();
    void OnRequest(QLocalSocket& socket);

    std::string m_name;
    std::function<void()> m_onRaise;
    std::function<void(const std::string& file)> m_onOpen;
    std::unique_ptr<QLocalServer> m_pServer;
};

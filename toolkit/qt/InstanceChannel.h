#pragma once

// How a later start of the program reaches the one that already runs on the same data: a local
// socket named after the data folder, in the user's runtime folder.
//
// Implements: CInstanceChannel. The running program listens; a later start asks it over the
// socket to come to the front, and ends once it has answered. Each side checks that the other
// runs as the same user (the socket's peer credentials), so that no other account can answer
// for the program or send it anything. The words are one line each way: "raise", "raised".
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
    bool AskToRaise(std::chrono::milliseconds bound) const;

    // Listens from now on, in place of a socket that a program which ended left behind: the
    // caller must make sure that nobody else listens (it holds the data's lock). `onRaise`
    // runs in the event loop for each request. False when the socket could not be made.
    bool Listen(std::function<void()> onRaise);

    // The socket's path.
    const std::string& Name() const { return m_name; }

private:
    void OnConnection();
    void OnRequest(QLocalSocket& socket);

    std::string m_name;
    std::function<void()> m_onRaise;
    std::unique_ptr<QLocalServer> m_pServer;
};

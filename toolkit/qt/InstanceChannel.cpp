#include "InstanceChannel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>

#include "RuntimePath.h"

namespace {

constexpr char kRequest[] = "raise\n";
constexpr char kOpenRequest[] = "open ";
constexpr char kAnswer[] = "raised\n";
// A request is one line, a path of PATH_MAX bytes percent-encoded at the most; a peer that sends
// more is not the program.
constexpr qint64 kLongestLine = 16384;

QString QtName(const std::string& name) {
    return QString::fromStdString(name);
}

// Whether the process at the other end of a connected local socket runs as this user.
bool PeerIsThisUser(const QLocalSocket& socket) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::getuid();
}

// Reads until the buffer holds a whole line, within the deadline.
bool ReadLine(QLocalSocket& socket, const QDeadlineTimer& deadline) {
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() > kLongestLine ||
            !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return false;
        }
    }
    return true;
}

}  // namespace

CInstanceChannel::CInstanceChannel(const std::filesystem::path& folder)
    : m_name(RuntimePathFor(folder, ".socket").string()) {}

CInstanceChannel::~CInstanceChannel() = default;

bool CInstanceChannel::AskToRaise(std::chrono::milliseconds bound, const std::string& file) const {
    const QDeadlineTimer deadline(bound);
    QLocalSocket socket;
    socket.connectToServer(QtName(m_name));
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime())) ||
        !PeerIsThisUser(socket)) {
        return false;
    }
    socket.write(file.empty()
                     ? QByteArray(kRequest)
                     : kOpenRequest + QByteArray::fromStdString(file).toPercentEncoding() + '\n');
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())) ||
        !ReadLine(socket, deadline)) {
        return false;
    }
    return socket.readLine(kLongestLine) == kAnswer;
}

bool CInstanceChannel::Listen(std::function<void()> onRaise,
                              std::function<void(const std::string& file)> onOpen) {
    m_onRaise = std::move(onRaise);
    m_onOpen = std::move(onOpen);
    m_pServer = std::make_unique<QLocalServer>();
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(QtName(m_name));
    QObject::connect(m_pServer.get(), &QLocalServer::newConnection, [this] { OnConnection(); });
    if (!m_pServer->listen(QtName(m_name))) {
        m_pServer.reset();
        return false;
    }
    return true;
}

void CInstanceChannel::OnConnection() {
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(*socket)) {
            socket->abort();
            continue;
        }
        QObject::connect(socket, &QLocalSocket::readyRead, socket,
                         [this, socket] { OnRequest(*socket); });
        if (socket->bytesAvailable() > 0) {
            OnRequest(*socket);
        }
    }
}

void CInstanceChannel::OnRequest(QLocalSocket& socket) {
    if (!socket.canReadLine()) {
        if (socket.bytesAvailable() > kLongestLine) {
            socket.abort();
        }
        return;
    }
    const QByteArray line = socket.readLine(kLongestLine + 1);
    const bool open = line.startsWith(kOpenRequest) && line.endsWith('\n');
    if (line != kRequest && !open) {
        socket.abort();
        return;
    }
    if (m_onRaise) {
        m_onRaise();
    }
    socket.write(kAnswer);
    socket.disconnectFromServer();
    if (open && m_onOpen) {
        const std::string file =
            QByteArray::fromPercentEncoding(line.mid(5, line.size() - 6)).toStdString();
        QMetaObject::invokeMethod(
            m_pServer.get(), [this, file] { m_onOpen(file); }, Qt::QueuedConnection);
    }
}

#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>

// A piece of a test run in a process of its own, for what a test cannot do to its own process:
// be killed by a signal, be another user, be the first process of a PID namespace. The child
// runs `body` and ends at once with _exit, so that nothing of the test program's own (its
// output, its handlers at exit) runs twice; what it has to say comes back through a pipe.
//
// For single-threaded tests only: a child of a threaded process may inherit a lock held by
// another thread.
class CChildProcess {
public:
    struct Ending {
        std::string output;  // what `body` returned
        int status = 0;      // as waitpid gives it
    };

    // Nothing if the child could not be started.
    static std::optional<Ending> Run(const std::function<std::string()>& body) {
        int pipe[2];
        if (::pipe(pipe) != 0) {
            return std::nullopt;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(pipe[0]);
            ::close(pipe[1]);
            return std::nullopt;
        }
        if (pid == 0) {
            ::close(pipe[0]);
            const std::string output = body();
            const bool written = ::write(pipe[1], output.data(), output.size()) ==
                                 static_cast<ssize_t>(output.size());
            ::_exit(written ? 0 : 1);
        }
        ::close(pipe[1]);
        Ending ending;
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
            if (got > 0) {
                ending.output.append(buffer, static_cast<std::size_t>(got));
            } else if (errno != EINTR) {
                break;
            }
        }
        ::close(pipe[0]);
        while (::waitpid(pid, &ending.status, 0) < 0 && errno == EINTR) {
        }
        return ending;
    }

    // `body` as a user who has no right to every file: as nobody when the test runs as root
    // (root may write any file), as the test's own user otherwise. Nothing if that user could not
    // be taken.
    static std::optional<std::string> AsUser(const std::function<std::string()>& body) {
        if (::geteuid() != 0) {
            return body();
        }
        const std::optional<Ending> ending = Run([&]() -> std::string {
            constexpr uid_t kNobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                ::setresuid(kNobody, kNobody, kNobody) != 0) {
                ::_exit(2);
            }
            return body();
        });
        if (!ending || !WIFEXITED(ending->status) || WEXITSTATUS(ending->status) != 0) {
            return std::nullopt;
        }
        return ending->output;
    }
};

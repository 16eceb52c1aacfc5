/*
 * Runs downloads and uploads against a small server on the loopback address and checks what the
 * callbacks report. The server answers from its own thread, while the fixture steps the engine
 * until a callback has written to outcome. The remaining tests use a server that accepts no
 * connection, or limits set directly on a request, to show that a transfer cannot hang the game.
 */
#include "foundation/http/http_handlers.h"

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/http_request.h"
#include "support/test_engine.h"

namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Extra headers must each end in a line break, as the Location cases do. The length counts bytes,
// not characters.
std::string Answer(int status, const std::string& body, const std::string& headers = "") {
    return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                       body.size(), headers, body);
}

/// Listens on the loopback address and gives these answers, one to each connection; after them it is silent.
class Server {
public:
    explicit Server(std::vector<std::string> answers) {
        // Keeps a proxy set in the environment from taking the requests meant for this server.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port is left at 0, so the system picks a free one and getsockname reads it back for
        // the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 4) == 0 &&
                    getsockname(listener, generic, &size) == 0);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        // Started last, once the socket listens, so a client that connects early waits in the
        // queue. The answers are copied because the thread outlives the constructor's parameter.
        thread = std::thread([this, answers] {
            for (const std::string& answer : answers) Serve(answer);
        });
    }

    ~Server() {
        // The thread must end before the descriptor is closed, or it could wait on a number that
        // has since been reused.
        Stop();
        close(listener);
    }

    /// Returns the last request. Later connections are refused.
    const std::string& Stop() {
        // Shutting the socket down wakes a blocked accept, which then fails and lets the thread
        // run out. Joining comes before request is returned, since the thread writes to it. A
        // second call, as from the destructor, finds nothing to join.
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable()) thread.join();
        return request;
    }

    std::string url;

private:
    void Serve(const std::string& answer) {
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) return;
        request.clear();
        // Stops as soon as the request is whole. Reading on would block, because the client keeps
        // the connection open while it waits for the answer.
        for (char byte; !IsWhole() && read(client, &byte, 1) == 1;) request += byte;
        // Without MSG_NOSIGNAL, a client that has already gone would end the test process with
        // SIGPIPE.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    bool IsWhole() const {
        constexpr std::string_view kLength = "Content-Length: ";
        const std::size_t end = request.find("\r\n\r\n");
        const std::size_t length = request.find(kLength);
        // A length is used only after the blank line has arrived, so a half-received number is
        // never parsed. Without a length the blank line ends the request.
        if (end == request.npos || length == request.npos) return end != request.npos;
        // The 4 is the blank line's own size. The upload below has a 22-byte body, so it is whole
        // at end + 26 bytes.
        return request.size() >= end + 4 + std::stoul(request.substr(length + kLength.size()));
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string request;
    std::thread thread;
};

class Http : public testing::Test {
protected:
    std::string Download(const std::string& url) {
        DownloadHandler::DownloadJsonFile(
            url, [this](const std::string& body) { outcome += "got " + body; }, fail);
        return Await();
    }

    std::string Upload(const std::string& url) {
        UploadHandler::UploadJsonFile(
            "a=b&车", url, "data", [this] { outcome += "sent"; }, fail);
        return Await();
    }

    std::string Await() {
        // Callbacks arrive as the engine steps. After 10,000 frames without one the result is
        // empty, so a lost callback fails a check instead of hanging the run.
        for (int frame = 0; frame < 10'000 && outcome.empty(); ++frame) {
            std::this_thread::sleep_for(1ms);
            game.Step();
        }
        // Empties outcome, so the next transfer starts afresh.
        return std::exchange(outcome, {});
    }

    std::string outcome;
    const engine::Listener<const std::string&> fail = [this](const std::string& why) {
        outcome += "failed: " + why;
    };
    // Declared last and so destroyed first, while outcome and fail, which pending callbacks refer
    // to, still exist.
    test::TestEngine game;
};

TEST_F(Http, DownloadsFollowRedirectsAndReportEveryFailure) {
    // An empty body is still a success. The redirect needs two connections and thus two answers.
    // In the last case 9 bytes are promised and 3 sent, which must fail instead of passing on a
    // short body.
    const struct {
        std::vector<std::string> answers;
        testing::Matcher<std::string> outcome;
    } cases[] = {
        {{Answer(200, "{\"车\": 1}")}, "got {\"车\": 1}"},
        {{Answer(200, "")}, "got "},
        {{Answer(302, "", "Location: /moved\r\n"), Answer(200, "here")}, "got here"},
        {{Answer(404, "no")}, "failed: HTTP status 404"},
        {{Answer(302, "", "Location: ftp://127.0.0.1/file\r\n")}, "failed: Unsupported protocol"},
        {{"HTTP/1.1 200 X\r\nContent-Length: 9\r\n\r\ncut"}, StartsWith("failed")},
    };
    // The temporary server lives until Download has returned, as it is part of the same
    // expression.
    for (const auto& c : cases) EXPECT_THAT(Download(Server(c.answers).url), c.outcome) << c.answers.front();

    // The stopped server still holds its port, so the connection is refused and no other program
    // can answer on it.
    Server gone({});
    gone.Stop();
    EXPECT_THAT(Download(gone.url), StartsWith("failed"));
    EXPECT_EQ(Download("file:///etc/hostname"), "failed: Unsupported protocol");
}

TEST_F(Http, AnUploadIsOneEncodedField) {
    Server server({Answer(200, ""), Answer(500, "")});
    EXPECT_EQ(Upload(server.url), "sent");
    EXPECT_EQ(Upload(server.url), "failed: HTTP status 500");
    // Stop returns the later of the two requests. Encoding = and & keeps the text a single field,
    // and the Chinese character becomes its three UTF-8 bytes.
    EXPECT_THAT(server.Stop(), AllOf(StartsWith("POST / "), HasSubstr("application/x-www-form-urlencoded"),
                                     EndsWith("\r\n\r\ndata=a%3Db%26%E8%BD%A6")));
    EXPECT_EQ(game.CountLogged("URL" + server.url), 2);
    EXPECT_EQ(game.CountLogged("UploadFailed : HTTP status 500"), 1);
}

TEST_F(Http, ASilentServerHoldsUpNeitherFramesNorQuitting) {
    // With no answers the server thread ends at once, but the system still completes connections
    // to the listening socket, so the client waits for a reply that never comes.
    const Server silent({});
    const auto start = std::chrono::steady_clock::now();
    DownloadHandler::DownloadJsonFile(silent.url, {}, fail);
    game.Run(1);
    // Restarts with the transfer still under way; this must neither wait for it nor call fail.
    game.Restart();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_EQ(outcome, "");
}

TEST_F(Http, TransfersAreLimitedInTimeAndSize) {
    const Server silent({});
    const Server talkative({Answer(200, "too much")});
    // These requests are polled without stepping the engine, so they progress by themselves. The
    // second answer has 8 bytes against a limit of 4.
    const engine::HttpRequest slow({.url = silent.url, .timeLimit = 50ms});
    const engine::HttpRequest large({.url = talkative.url, .sizeLimit = 4});
    while (!slow.Result() || !large.Result()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(slow.Result()->error, "Timeout was reached");
    EXPECT_EQ(large.Result()->error, "The answer is too large");
}

}  // namespace

#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>

namespace engine {

struct HttpOptions {
    struct FormField {
        std::string name;
        std::string value;
    };

    std::string url;
    std::optional<FormField> form;  ///< With one, the request is a form-encoded POST; otherwise a GET.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
    std::size_t sizeLimit = 16 << 20;  ///< Bytes of the answer.
};

struct HttpResult {
    std::string body;
    std::optional<std::string> error;  ///< A failure of the network, or any status but success.
};

/// One transfer, which runs on a thread of its own from construction on and is abandoned by destruction. It
/// speaks only http and https, after redirects too, and verifies certificates.
class HttpRequest {
public:
    explicit HttpRequest(HttpOptions options);

    /// Null until the transfer has ended.
    const HttpResult* Result() const { return done ? &result : nullptr; }

private:
    HttpResult result;
    std::atomic<bool> done = false;
    std::jthread worker;
};

}  // namespace engine

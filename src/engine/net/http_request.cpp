/*
 * Fetches one URL with libcurl on a worker thread and publishes the outcome through an atomic
 * flag. `Transfer` sets the options, then drives the transfer in a loop that a stop request can
 * interrupt, while curl hands the answer to `Receive` piece by piece. Failures of any stage come
 * back as text in the result.
 */
#include "engine/net/http_request.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kRedirectLimit = 10;
constexpr int kLongestSleep = 1000;  ///< Milliseconds; the network or a request to stop ends it sooner.

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

class Transfer {
public:
    explicit Transfer(const HttpOptions& options) : options(options) {}
    // The handle must leave the driver before either is cleaned up. Members are destroyed in
    // reverse order, so the handle then goes before the driver.
    ~Transfer() { curl_multi_remove_handle(driver.get(), handle.get()); }

    HttpResult Run(const std::stop_token& stop) {
        if (!handle || !driver || !Configure()) return {.error = "The request cannot be set up"};
        const std::optional<std::string> failure = Drive(stop);
        // Comes first because refusing the data also makes curl report a write error, which would
        // hide the real cause.
        if (tooLarge) return {.error = "The answer is too large"};
        if (failure) return {.error = failure};

        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the class of the status: 204 gives 2 and passes, 404 gives 4 and
        // becomes an error.
        if (status / 100 != 2) return {.error = fmt::format("HTTP status {}", status)};
        return {std::move(body)};
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so numbers must arrive as `long`, hence
    // the `1L` and the casts.
    template <class Value>
    bool Set(CURLoption option, Value value) {
        return curl_easy_setopt(handle.get(), option, value) == CURLE_OK;
    }

    bool Configure() {
        return Set(CURLOPT_URL, options.url.c_str()) && Set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
               Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && Set(CURLOPT_FOLLOWLOCATION, 1L) &&
               Set(CURLOPT_MAXREDIRS, kRedirectLimit) && Set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               Set(CURLOPT_SSL_VERIFYHOST, 2L) && Set(CURLOPT_NOSIGNAL, 1L) &&
               Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit.count())) &&
               Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive) && Set(CURLOPT_WRITEDATA, this) &&
               (!options.form || SetForm(*options.form));
    }

    // Escaping keeps separators in the text from splitting the field: "a b" and "c&d" become
    // "a%20b=c%26d". Curl has to copy the string, as the formatted one is gone after the
    // statement.
    bool SetForm(const HttpOptions::FormField& field) {
        const auto escape = [this](const std::string& text) {
            return std::unique_ptr<char, Releaser<curl_free>>(
                curl_easy_escape(handle.get(), text.c_str(), static_cast<int>(text.size())));
        };
        const auto name = escape(field.name);
        const auto value = escape(field.value);
        return name && value &&
               Set(CURLOPT_COPYPOSTFIELDS, fmt::format("{}={}", name.get(), value.get()).c_str());
    }

    /// Why the transfer failed, if it did.
    std::optional<std::string> Drive(const std::stop_token& stop) {
        // Runs on the thread that asks for the stop, where `curl_multi_wakeup` is allowed. It ends
        // the poll early, even when it comes just before the poll begins.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(driver.get()); });
        CURLMcode state = curl_multi_add_handle(driver.get(), handle.get());
        int running = 0;
        while (state == CURLM_OK) {
            state = curl_multi_perform(driver.get(), &running);
            if (state != CURLM_OK || running <= 0 || stop.stop_requested()) break;
            curl_multi_poll(driver.get(), nullptr, 0, kLongestSleep, nullptr);
        }
        int unread = 0;
        // There is a message only once the transfer has ended, so an answer completed just as a
        // stop arrives still counts.
        if (const CURLMsg* message = curl_multi_info_read(driver.get(), &unread)) {
            if (message->data.result == CURLE_OK) return std::nullopt;
            return curl_easy_strerror(message->data.result);
        }
        return state == CURLM_OK ? curl_easy_strerror(CURLE_ABORTED_BY_CALLBACK) : curl_multi_strerror(state);
    }

    // Returning fewer bytes than were offered makes curl abort the transfer. An answer of exactly
    // `sizeLimit` bytes is still accepted.
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        self.tooLarge = self.body.size() + count > self.options.sizeLimit;
        if (self.tooLarge) return 0;
        self.body.append(bytes, count);
        return count;
    }

    // Only a reference, so the options must outlive the transfer. The worker's lambda holds them
    // for that long.
    const HttpOptions& options;
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> driver{curl_multi_init()};
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> handle{curl_easy_init()};
    std::string body;
    bool tooLarge = false;
};

}  // namespace

HttpRequest::HttpRequest(HttpOptions options) {
    // A static local is initialised once, even with several threads, so curl is set up before the
    // first worker uses it.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    worker = std::jthread([this, options = std::move(options)](const std::stop_token& stop) {
        result = Transfer(options).Run(stop);
        // Set last, because `Result` hands out the result without a lock as soon as it sees the
        // flag.
        done = true;
    });
}

}  // namespace engine

#include "foundation/http/http_handlers.h"

#include "engine/net/http_request.h"
#include "engine/scene/routine.h"

namespace {

using TextListener = engine::Listener<const std::string&>;

constexpr float kPollInterval = 0.1f;

engine::Routine Transfer(engine::HttpOptions options, TextListener onComplete, TextListener onFailed) {
    const engine::HttpRequest request(std::move(options));
    while (!request.Result()) co_await engine::RealSeconds(kPollInterval);

    const engine::HttpResult& result = *request.Result();
    if (result.error) {
        onFailed(*result.error);
    } else {
        onComplete(result.body);
    }
}

}  // namespace

void DownloadHandler::DownloadJsonFile(std::string t_URL, TextListener OnDownloadComplete,
                                       TextListener OnDownloadFailed) {
    engine::StartFreeRoutine(
        Transfer({std::move(t_URL)}, std::move(OnDownloadComplete), std::move(OnDownloadFailed)));
}

void UploadHandler::UploadJsonFile(std::string t_Data, std::string t_URL, std::string t_FileName,
                                   engine::Listener<> OnUploadComplete, TextListener OnUploadFailed) {
    engine::log::Info("URL{}", t_URL);
    const auto complete = [OnUploadComplete](const std::string& /*body*/) { OnUploadComplete(); };
    const auto fail = [OnUploadFailed](const std::string& error) {
        engine::log::Info("UploadFailed : {}", error);
        OnUploadFailed(error);
    };
    engine::HttpOptions options{std::move(t_URL), {{std::move(t_FileName), std::move(t_Data)}}};
    engine::StartFreeRoutine(Transfer(std::move(options), complete, fail));
}

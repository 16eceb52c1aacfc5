#pragma once

#include <string>

#include "engine/core/event.h"

// These return at once. The answer comes on the main thread, in whatever scene is open by then, through one
// of the two callbacks; either may be empty. The text is not looked at.

namespace DownloadHandler {

void DownloadJsonFile(std::string t_URL, engine::Listener<const std::string&> OnDownloadComplete,
                      engine::Listener<const std::string&> OnDownloadFailed);

}  // namespace DownloadHandler

namespace UploadHandler {

/// Posts a form whose one field is named `t_FileName`.
void UploadJsonFile(std::string t_Data, std::string t_URL, std::string t_FileName,
                    engine::Listener<> OnUploadComplete, engine::Listener<const std::string&> OnUploadFailed);

}  // namespace UploadHandler

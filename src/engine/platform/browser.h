#pragma once

#include <string>

namespace engine {

/// A service that shows web pages in place of the desktop's browser.
class Browser {
public:
    virtual ~Browser() = default;

    virtual void Open(const std::string& link) = 0;
};

/// Shows a web page. No shell sees the link, and one that is not http or https only logs an error.
void OpenLink(const std::string& link);

}  // namespace engine

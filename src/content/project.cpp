#include "content/project.h"

namespace content {

engine::Project MakeProject() {
    return {};
}

engine::Services MakeLocalServices() {
    return {};
}

}  // namespace content

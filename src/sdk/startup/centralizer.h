#pragma once

#include "foundation/scheduling/action_service.h"

namespace VantorSDK {

/// The service layer's own action service, which shares neither object nor keys with the framework's.
class Centralizer final : public ActionService<Centralizer> {
public:
    static Centralizer& Instance() { return Init(); }
};

}  // namespace VantorSDK

#pragma once

#include "foundation/scheduling/action_service.h"

namespace TROV {

/// The framework's action service.
class Centralizer final : public ActionService<Centralizer> {};

}  // namespace TROV

namespace BehaviourExtender {

/// Runs `act` once after `delay` game seconds, unless `mono` is destroyed first.
inline void Add_DelayedAct(engine::Ref<engine::Component> mono, std::function<void()> act, float delay) {
    TROV::Centralizer::Add_DelayedMonoAct(mono, std::move(act), delay);
}

}  // namespace BehaviourExtender

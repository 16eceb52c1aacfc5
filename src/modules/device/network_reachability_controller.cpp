/*
 * Polls the network in a coroutine and turns changes of its state into calls to registered
 * listeners. `Poll` compares the current state with the one last seen and hands the matching list
 * to `Notify`, which also drops the listeners that are done. Starting resets the last state to
 * offline.
 */
#include "modules/device/network_reachability_controller.h"

#include "engine/services/network_status.h"
#include "foundation/helpers/single_instance.h"

namespace {

constexpr float kPollInterval = 1.0f;

}  // namespace

void NetworkReachabilityController::AddNetworkReachableEvent(
    engine::Listener<> t_NetworkReachableEvent, bool invokeImmediateIfAlreadyConnectedWithNetwork,
    bool invokeEveryTimeItConnectedWithNetwork) {
    Register(m_OnNetworkReachable, t_NetworkReachableEvent,
             invokeImmediateIfAlreadyConnectedWithNetwork && engine::IsNetworkReachable(),
             invokeEveryTimeItConnectedWithNetwork);
}

void NetworkReachabilityController::AddNetworkUnreachableEvent(
    engine::Listener<> t_NetworkUnreachableEvent, bool invokeImmediateIfAlreadyDisconnectedFromNetwork,
    bool invokeEveryTimeItDisconnectedFromNetwork) {
    Register(m_OnNetworkUnreachable, t_NetworkUnreachableEvent,
             invokeImmediateIfAlreadyDisconnectedFromNetwork && !engine::IsNetworkReachable(),
             invokeEveryTimeItDisconnectedFromNetwork);
}

void NetworkReachabilityController::StartNetworkReachabilityStatusController() {
    m_IsNetworkReachabilityStatusControllerRunning = true;
    // After a stop and a quick restart the old routine may still be waiting. The flag set above
    // lets it carry on, so no second one is started and the last seen state is kept.
    if (polling.IsRunning()) return;
    polling = StartRoutine(KeepPolling());
    m_IsConnectedWithTheNetwork = false;
    Poll();
}

void NetworkReachabilityController::OnCreate() {
    if (BecomeLastingInstance(Instance, *this)) StartNetworkReachabilityStatusController();
}

void NetworkReachabilityController::Register(Registrations& list, const engine::Listener<>& listener,
                                             bool callNow, bool everyTime) {
    if (std::ranges::count(list, listener, &NetworkEvent::OnNetworkEvent) == 0) {
        // A one-time listener that is called right now has had its call and is not stored. One
        // that repeats is stored as already called.
        if (everyTime || !callNow) list.push_back({listener, everyTime, callNow});
    } else if (!callNow) {
        engine::log::Error("CE : The following event already been added to  the network");
    }
    if (callNow) listener();
}

void NetworkReachabilityController::Notify(Registrations& list) {
    // A listener may add others, which wait for the next change.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        list[i].isCalledOnced = true;
        // The listener is copied so that it outlives such a reallocation during its own call.
        engine::log::Guard("Network listener", engine::Listener<>(list[i].OnNetworkEvent));
    }
    std::erase_if(list, [](const NetworkEvent& entry) {
        return !entry.OnNetworkEvent ||
               (entry.isCalledOnced && !entry.isCalledEveryTimeOnNetworkStatusChanged);
    });
}

engine::Routine NetworkReachabilityController::KeepPolling() {
    // The wait comes first because the start does the first look itself.
    co_await engine::Seconds(kPollInterval);
    // The flag is read after each wait, so a stop takes effect at the next wake-up, before another
    // look.
    while (m_IsNetworkReachabilityStatusControllerRunning) {
        Poll();
        co_await engine::Seconds(kPollInterval);
    }
}

void NetworkReachabilityController::Poll() {
    const bool reachable = engine::IsNetworkReachable();
    if (reachable == m_IsConnectedWithTheNetwork) return;
    Notify(reachable ? m_OnNetworkReachable : m_OnNetworkUnreachable);
    m_IsConnectedWithTheNetwork = reachable;
}

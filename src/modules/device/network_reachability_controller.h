#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Looks at the network once a game second, and tells its listeners when the device goes online or offline.
/// It starts out as offline, so being online at its start counts as a change.
class NetworkReachabilityController : public engine::Component {
public:
    static inline engine::Ref<NetworkReachabilityController> Instance;

    /// The listener is called once, unless it asks for every time. An immediate call counts as that once. To
    /// add one that is registered already is an error, unless that is for an immediate call.
    void AddNetworkReachableEvent(engine::Listener<> t_NetworkReachableEvent,
                                  bool invokeImmediateIfAlreadyConnectedWithNetwork = false,
                                  bool invokeEveryTimeItConnectedWithNetwork = false);
    void AddNetworkUnreachableEvent(engine::Listener<> t_NetworkUnreachableEvent,
                                    bool invokeImmediateIfAlreadyDisconnectedFromNetwork = false,
                                    bool invokeEveryTimeItDisconnectedFromNetwork = false);

    /// As last seen.
    bool IsConnectedWithTheNetwork() const { return m_IsConnectedWithTheNetwork; }

    void StartNetworkReachabilityStatusController();
    void StopNetworkReachabilityStatusController() { m_IsNetworkReachabilityStatusControllerRunning = false; }

protected:
    void OnCreate() override;

private:
    struct NetworkEvent {
        engine::Listener<> OnNetworkEvent;
        bool isCalledEveryTimeOnNetworkStatusChanged = false;
        bool isCalledOnced = false;
    };
    using Registrations = std::vector<NetworkEvent>;

    static void Register(Registrations& list, const engine::Listener<>& listener, bool callNow,
                         bool everyTime);
    static void Notify(Registrations& list);

    engine::Routine KeepPolling();
    void Poll();

    Registrations m_OnNetworkReachable;
    Registrations m_OnNetworkUnreachable;
    bool m_IsNetworkReachabilityStatusControllerRunning = false;
    bool m_IsConnectedWithTheNetwork = false;
    engine::RoutineHandle polling;
};

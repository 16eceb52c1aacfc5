#pragma once

#include <map>
#include <string>

#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "foundation/helpers/date_time.h"

/// Keeps its object across scenes, unless a living item has the same id; then it destroys its object.
class PersistentItem final : public engine::Component {
public:
    /// The kept items by id. One that was destroyed is dropped at the next look-up.
    static inline engine::Static<std::map<std::string, engine::Ref<PersistentItem>>> dic;

    /// Items made in the same frame have the same id until they are given their own.
    std::string persistenceID = std::to_string(DateTime::Now().ticks);

    /// Switches the direct children of a kept item. `warning` asks for an error if there is none.
    static void ActivateChildren(const std::string& id, bool active, bool warning = true);

protected:
    void OnCreate() override;

private:
    static engine::Ref<PersistentItem> Find(const std::string& id);
};

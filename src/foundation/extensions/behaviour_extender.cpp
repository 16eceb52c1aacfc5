/*
 * Goes through the material slots of the enabled mesh renderers and logs a shader's name when it
 * first turns up.
 */
#include "foundation/extensions/behaviour_extender.h"

#include <set>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

void BehaviourExtender::SearchShader(const engine::Component&, std::string_view) {
    std::set<engine::Shader> met;
    for (const auto& renderer : engine::FindAll<engine::MeshRenderer>()) {
        if (!renderer->IsEnabled()) continue;
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            const engine::Shader shader = renderer->SharedMaterial(slot)->shader;
            // `second` is true for a new entry, so three slots sharing one shader log one line.
            if (met.insert(shader).second) engine::log::Info(engine::ShaderName(shader));
        }
    }
}

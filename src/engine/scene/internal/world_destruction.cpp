/*
 * Destruction runs the last hooks first, then retires the target and moves it to `remains`, whose
 * memory is freed later because one of its own hooks may still be on the stack. DestroyLater only
 * records a sentence, and EndFrame carries out those that are due. The dying flags keep a target
 * from going through this twice when hooks ask for more destruction.
 */
#include <algorithm>

#include "engine/internal/runtime.h"
#include "engine/scene/internal/world.h"

namespace engine {

void World::DestroyLater(Ref<SceneObject> object, Ref<Component> component, float delay) {
    if (!object && !component) return;
    // With a delay of 2 at time 10 the target is due at 12 and, not being marked doomed, can still
    // wake until then.
    if (delay > 0.0f) return sentences.push_back({object, component, Runtime::Current().time.Now() + delay});
    (object ? object->doomed : component->life.doomed) = true;
    sentences.push_back({object, component, 0.0});
}

void World::RunLastHooks(std::vector<Component*> components) {
    std::erase_if(components,
                  [](Component* component) { return std::exchange(component->life.dying, true); });
    SortByExecutionOrder(components);
    for (Component* component : components) component->StopAllRoutines();
    // The dying flag set above makes this disable whatever is running, and all are disabled before
    // the first OnDestroy.
    for (Component* component : components) component->EnableOrDisableIfDue();
    for (Component* component : components) {
        if (component->life.created) component->Dispatch(&Component::OnDestroy);
    }
}

void World::DestroyObjects(const Refs<SceneObject>& tops) {
    std::vector<SceneObject*> dying;
    // The hooks may put more objects below those that are dying, which then go too.
    while (true) {
        const std::size_t known = dying.size();
        std::vector<Component*> components;
        const auto condemn = [&](SceneObject& object) {
            // Objects already condemned are still descended into, because a hook may have hung a
            // new child below them.
            if (std::exchange(object.dying, true)) return true;
            object.active = false;
            dying.push_back(&object);
            for (const auto& component : object.components) components.push_back(component.get());
            return true;
        };
        for (const auto& top : tops) {
            // On the first pass, a dying top belongs to a DestroyObjects call further up the
            // stack, which will bury it; later passes must revisit the tops condemned here.
            if (top && (known > 0 || !top->dying)) top->Visit(Inactive::Include, condemn);
        }
        if (dying.size() == known) break;
        RunLastHooks(std::move(components));
    }
    for (auto object = dying.rbegin(); object != dying.rend(); ++object) Bury(**object);
}

void World::Bury(SceneObject& object) {
    for (const auto& component : object.components) component->Retire();
    object.transform.Retire();
    object.Retire();

    std::vector<Transform*>& siblings = object.transform.Siblings();
    // In a list a, b, c, the reverse search for b has its base() at c, so one step back gives b.
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), &object.transform).base()));
    remains.push_back(std::move(objects.extract(&object).mapped()));
}

void World::DestroyComponent(Component& component) {
    if (component.life.dying) return;
    RunLastHooks({&component});
    component.Retire();

    auto& siblings = component.Owner().components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    remains.push_back(std::move(*place));
    siblings.erase(place);
}

void World::EndFrame() {
    const double now = Runtime::Current().time.Now() + TimeKeeper::kTolerance;
    // What a destroy hook marks is added to the end, and so goes in the same frame.
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        // A copy is needed, because a hook that calls DestroyLater may make the vector reallocate.
        const Sentence sentence = sentences[i];
        if (sentence.dueTime > now) continue;
        if (sentence.object) DestroyObjects({sentence.object});
        if (sentence.component) DestroyComponent(*sentence.component);
    }
    std::erase_if(sentences,
                  [](const Sentence& sentence) { return !sentence.object && !sentence.component; });
    std::exchange(remains, {}).clear();
}

void World::DestroyEverything() {
    for (auto roots = Roots(); !roots.empty(); roots = Roots()) DestroyObjects(roots);
    // Prototypes are not among Roots(), and having never woken they have no last hooks to run.
    DestroyObjects(RootsOf(prototypeScene));
    std::exchange(remains, {}).clear();
}

}  // namespace engine

/*
 * Holds scenes and objects, and turns changes in the hierarchy into hooks. CreateObject links an
 * object into its scene; within Build it stays inactive and is noted, and at the end the finished
 * subtrees are woken together. UpdateActivity first works out which objects change, then stops
 * routines, creates and enables in separate passes. Override lends beingBuilt and activeScene
 * other values during a build and restores them even when an exception passes.
 */
#include "engine/scene/internal/world.h"

#include <algorithm>

namespace engine {
namespace {

/// Gives a variable another value until the end of the scope.
template <class T>
class Override {
public:
    Override(T& variable, T value) : variable(variable), saved(std::exchange(variable, value)) {}
    ~Override() { variable = saved; }
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    T& variable;
    T saved;
};

}  // namespace

World::World() {
    SetActiveScene(OpenScene("", -1));
}

Scene& World::OpenScene(std::string name, int buildIndex) {
    return *openScenes.emplace_back(new Scene(std::move(name), buildIndex));
}

void World::RenameActiveScene(std::string name, int buildIndex) {
    activeScene->name = std::move(name);
    activeScene->buildIndex = buildIndex;
}

void World::ReplaceScenes(std::string name, int buildIndex, const std::function<void(const Scene&)>& closed) {
    // A hook may leave something new behind in a scene that is closing.
    for (auto roots = RootsOfOpenScenes(); !roots.empty(); roots = RootsOfOpenScenes()) DestroyObjects(roots);

    // The old scenes stay alive in this local until the function returns, and the new one is
    // already active, so `closed` can use both.
    auto closedScenes = std::exchange(openScenes, {});
    SetActiveScene(OpenScene(std::move(name), buildIndex));
    for (const auto& scene : closedScenes) closed(*scene);
    // No hook is running now, so the old scene's memory can serve the new one.
    remains.clear();
}

Refs<SceneObject> World::RootsOf(const Scene& scene) {
    Refs<SceneObject> roots;
    for (const Transform* root : scene.roots) roots.emplace_back(root->Owner());
    return roots;
}

Refs<SceneObject> World::RootsOfOpenScenes() const {
    Refs<SceneObject> roots;
    for (const auto& scene : openScenes) std::ranges::copy(RootsOf(*scene), std::back_inserter(roots));
    return roots;
}

Refs<SceneObject> World::Roots() const {
    Refs<SceneObject> roots = RootsOfOpenScenes();
    std::ranges::copy(RootsOf(keptScene), std::back_inserter(roots));
    return roots;
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    auto* object = new SceneObject(std::move(name), parent ? parent->Owner().GetScene() : *activeScene);
    objects.emplace(object, object);
    object->transform.parent = parent;
    object->transform.Siblings().push_back(&object->transform);
    // In a build the object starts inactive whatever its parent is; outside one it takes the
    // parent's activity at once.
    object->beingBuilt = beingBuilt != nullptr;
    object->active = !beingBuilt && (!parent || parent->Owner().active);
    if (beingBuilt) beingBuilt->emplace_back(object);
    return *object;
}

void World::Build(const std::function<void()>& build) {
    // A nested build joins the outer one, so its objects do not wake before the outermost has
    // finished.
    if (beingBuilt) return build();

    Refs<SceneObject> built;
    try {
        const Override noting(beingBuilt, &built);
        build();
    } catch (...) {
        DestroyObjects(built);
        throw;
    }
    // Objects destroyed during the build have left null references, which the loops below would
    // dereference.
    std::erase_if(built, [](const auto& object) { return !object; });

    // If A is built under an existing object and B under A, only A is a top; B is reached through
    // it.
    Refs<SceneObject> tops;
    for (const auto& object : built) {
        const Transform* parent = object->transform.parent;
        if (!parent || !parent->Owner().beingBuilt) tops.push_back(object);
    }
    // This comes after the search for tops, which reads the flag, and before UpdateActivity, which
    // counts a flagged object as inactive.
    for (const auto& object : built) object->beingBuilt = false;
    UpdateActivity(tops);
}

SceneObject& World::BuildPrototype(std::string name, const std::function<void(SceneObject&)>& furnish) {
    // This list is dropped unread, so the objects keep their beingBuilt flag and stay inactive,
    // even when this is called inside another build.
    Refs<SceneObject> neverWoken;
    const Override noting(beingBuilt, &neverWoken);
    const Override hidden(activeScene, &prototypeScene);
    SceneObject& root = CreateObject(std::move(name), nullptr);
    furnish(root);
    return root;
}

void World::KeepAcrossScenes(SceneObject& object) {
    object.transform.SetParent(nullptr);
    if (!object.dying && object.scene != &keptScene) Rehome(object.transform, nullptr, keptScene);
}

void World::Rehome(Transform& transform, Transform* parent, Scene& scene) {
    // Siblings() is asked once before the parent and scene change and again after, to leave the
    // old list and join the end of the new one.
    std::erase(transform.Siblings(), &transform);
    // With a watchersBelow of 3, the old parent is given -3 and the new one 3.
    if (transform.parent) transform.parent->CountWatchers(-transform.watchersBelow);
    transform.parent = parent;
    if (parent) parent->CountWatchers(transform.watchersBelow);
    if (transform.Owner().scene != &scene) {
        transform.Owner().Visit(Inactive::Include, [&](SceneObject& object) {
            object.scene = &scene;
            return true;
        });
    }
    transform.Siblings().push_back(&transform);
}

void World::CollectActivityChanges(SceneObject& object, std::vector<Component*>& changed) {
    const Transform* parent = object.transform.parent;
    const bool active =
        object.activeSelf && !object.beingBuilt && !object.dying && (!parent || parent->Owner().active);
    // Switching a parent off leaves a child that was already off unchanged, so the child's whole
    // subtree can be skipped.
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) changed.push_back(component.get());
    for (const Transform* child : object.transform.children) CollectActivityChanges(child->Owner(), changed);
}

void World::SortByExecutionOrder(std::vector<Component*>& components) {
    // The sort is stable, so in UpdateActivity a parent's components stay ahead of its children's
    // when their orders are equal.
    std::ranges::stable_sort(components, {}, [](const Component* c) { return c->ExecutionOrder(); });
}

void World::UpdateActivity(const Refs<SceneObject>& tops) {
    // Plain pointers suffice, because what a hook destroys moves to `remains` and is not freed at
    // once.
    std::vector<Component*> changed;
    for (const auto& top : tops) CollectActivityChanges(*top, changed);
    SortByExecutionOrder(changed);

    // Any hook may switch or destroy anything, so each step looks at the state afresh.
    for (Component* component : changed) {
        if (!component->Owner().active) component->StopAllRoutines();
    }
    for (Component* component : changed) component->CreateIfDue();
    for (Component* component : changed) component->EnableOrDisableIfDue();
}

void World::AnnounceFocus(bool focused) const {
    for (const auto& component : FindAll<Component>()) {
        // An earlier hook may have destroyed or disabled this one.
        if (component && component->life.running) component->Dispatch(&Component::OnFocusChanged, focused);
    }
}

void World::AnnounceQuit() const {
    for (const auto& component : FindAll<Component>()) {
        if (component && component->life.running) component->Dispatch(&Component::OnQuit);
    }
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The open scenes and their objects: it makes them, wakes them and destroys them.
class World {
public:
    World();

    Scene& ActiveScene() const { return *activeScene; }
    void SetActiveScene(Scene& scene) { activeScene = &scene; }
    Scene& OpenScene(std::string name, int buildIndex);
    /// Gives the scene that the engine began with the identity of the one about to be built into it.
    void RenameActiveScene(std::string name, int buildIndex);
    /// Destroys all open scenes as one, calls `closed` for each, and makes a new one the active scene.
    void ReplaceScenes(std::string name, int buildIndex, const std::function<void(const Scene&)>& closed);
    Refs<SceneObject> Roots() const;

    SceneObject& CreateObject(std::string name, Transform* parent);
    void Build(const std::function<void()>& build);
    /// Builds an object that never wakes and that no search finds.
    SceneObject& BuildPrototype(std::string name, const std::function<void(SceneObject&)>& furnish);
    void KeepAcrossScenes(SceneObject& object);

    /// Moves a transform in the hierarchy, and does nothing else.
    static void Rehome(Transform& transform, Transform* parent, Scene& scene);
    /// Brings these subtrees into line with their switches, and runs the hooks that follow from it.
    static void UpdateActivity(const Refs<SceneObject>& tops);

    void AnnounceFocus(bool focused) const;
    void AnnounceQuit() const;

    void DestroyLater(Ref<SceneObject> object, Ref<Component> component, float delay);
    void DestroyObjects(const Refs<SceneObject>& tops);
    void DestroyComponent(Component& component);
    /// Destroys what is due, and frees the memory of all that this frame destroyed.
    void EndFrame();
    void DestroyEverything();

private:
    /// A destruction that `DestroyLater` has put off, to the end of a frame or to a later time.
    struct Sentence {
        Ref<SceneObject> object;
        Ref<Component> component;
        double dueTime;
    };

    static Refs<SceneObject> RootsOf(const Scene& scene);
    static void CollectActivityChanges(SceneObject& object, std::vector<Component*>& changed);
    static void SortByExecutionOrder(std::vector<Component*>& components);
    static void RunLastHooks(std::vector<Component*> components);

    Refs<SceneObject> RootsOfOpenScenes() const;
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<Scene>> openScenes;
    Scene keptScene{"Kept across scenes", -1};
    Scene prototypeScene{"Prototypes", -1};
    Scene* activeScene = nullptr;

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    /// Where the objects of the build in progress are noted; null outside a build.
    Refs<SceneObject>* beingBuilt = nullptr;

    std::vector<Sentence> sentences;
    /// Destroyed, but perhaps still running a hook.
    std::vector<std::unique_ptr<Referable>> remains;
};

}  // namespace engine

/*
 * Builds small trees of scene objects and checks how poses pass from parent to child, who is told
 * of a move, and what searches find. Poses are worked out when read, so several tests depend on
 * what has or has not been read before a change. The marker types at the top let the search tests
 * ask for an interface that is not itself a component.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using engine::CreateObject;
using engine::Inactive;
using testing::ElementsAre;

struct Marker {
    virtual ~Marker() = default;
};
// Marker is the second base, so a pointer to it need not equal the pointer to the component.
// Lookups by interface have to convert between them.
struct Marked : engine::Component, Marker {};
struct MarkedAgain : Marked {};
struct Plain : engine::Component {};

std::vector<std::string> Names(const engine::Refs<Marker>& markers) {
    std::vector<std::string> names;
    // A Marker does not know its object, so the way to the owner leads back through Marked. That
    // works for MarkedAgain too, which derives from it.
    for (const auto& marker : markers) names.push_back(marker.As<Marked>()->Owner().name);
    return names;
}

TEST(Hierarchy, ReparentingKeepsTheWorldPose) {
    test::TestEngine game;
    engine::Transform& parent = CreateObject("parent", {1, 2, 3}).GetTransform();
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(2.0f);
    engine::Transform& child = CreateObject("child", {5, 2, 3}).GetTransform();

    child.SetParent(parent);
    // The child is 4 along x from its parent. Undoing the turn by 90 degrees makes that 4 along z,
    // and undoing the scale of 2 leaves 2.
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_NEAR(child.LocalEuler().y, 270.0f, 1e-3f);
    EXPECT_EQ(child.WorldScale(), glm::vec3(1));

    parent.Translate({0, 0, 1});
    // The parent moves along its own z axis, which points along world x, so the child goes from 5
    // to 6.
    EXPECT_LT(glm::distance(child.Position(), {6, 2, 3}), 1e-5f);
    // A parent below its own child would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST(Hierarchy, AParentThatHasBeenDestroyedIsRefused) {
    test::TestEngine game;
    engine::Transform& parent = CreateObject("parent").GetTransform();
    engine::Transform& child = parent.Owner().AddChild("child").GetTransform();
    const engine::Ref<engine::Transform> gone(&CreateObject("gone").GetTransform());
    engine::Destroy(gone->Owner());
    // The object is gone after this step, and the reference to it with it.
    game.Step();

    EXPECT_THROW(child.SetParent(gone), std::logic_error);
    // The refused call must leave the old parent in place. An empty reference, by contrast, is a
    // valid request for no parent.
    EXPECT_EQ(child.Parent().Get(), &parent);
    child.SetParent({});
    EXPECT_FALSE(child.Parent());
}

TEST(Hierarchy, ShownPosesMoveTheChildrenButTellNoWatcher) {
    struct Counter final : engine::TransformWatcher {
        void OnMoved(engine::Transform&) override { ++moves; }
        int moves = 0;
    } counter;
    // The counter is declared before the engine and so outlives it, which matters as the engine's
    // transforms point to it.
    test::TestEngine game;
    engine::Transform& parent = CreateObject("parent", {1, 0, 0}).GetTransform();
    engine::Transform& child = parent.Owner().AddChild("child", {0, 1, 0}).GetTransform();
    child.AddWatcher(counter);
    EXPECT_EQ(child.Position(), glm::vec3(1, 1, 0));

    parent.ShowPose({4, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(child.Position(), glm::vec3(4, 1, 0));
    parent.ShowLocalPose({1, 0, 0}, glm::quat(1, 0, 0, 0));
    // The second change meets a child that is already marked as out of date, and its pose must
    // still come out when read.
    parent.ShowLocalPose({2, 0, 0}, glm::quat(1, 0, 0, 0));  // Twice before anyone looks.
    EXPECT_EQ(child.Position(), glm::vec3(2, 1, 0));
    EXPECT_EQ(counter.moves, 0);

    parent.SetPosition({3, 0, 0});
    // A real move of the parent is told to the watcher of the child, once.
    EXPECT_EQ(counter.moves, 1);
    EXPECT_EQ(child.Position(), glm::vec3(3, 1, 0));
    child.RemoveWatcher(counter);
}

TEST(Hierarchy, WatchersDeepInBranchesThatAreOutOfDateStillHear) {
    struct Counter final : engine::TransformWatcher {
        void OnMoved(engine::Transform&) override { ++moves; }
        int moves = 0;
    } counter;
    test::TestEngine game;
    engine::Transform& top = CreateObject("top").GetTransform();
    engine::Transform& grand = CreateObject("grand").GetTransform();
    engine::Transform& other = grand.Owner().AddChild("other").GetTransform();
    engine::Transform& middle = top.Owner().AddChild("middle").GetTransform();
    engine::Transform& quiet = top.Owner().AddChild("quiet", {0, 2, 0}).GetTransform();
    engine::Transform& deep = middle.Owner().AddChild("deep", {1, 0, 0}).GetTransform();
    deep.AddWatcher(counter);

    // Nothing has been read since they were made, so every branch is out of date.
    top.SetPosition({1, 0, 0});
    top.SetPosition({2, 0, 0});
    // The second move finds all branches already out of date. Stopping there would save work but
    // lose the second notice.
    EXPECT_EQ(counter.moves, 2);
    // Reading brings just this branch up to date and leaves the one with the watcher as it was, so
    // the next move has to treat the two differently.
    EXPECT_EQ(quiet.Position(), glm::vec3(2, 2, 0));
    top.SetPosition({3, 0, 0});
    EXPECT_EQ(quiet.Position(), glm::vec3(3, 2, 0));

    // The watcher's count goes with its branch.
    middle.SetParent(other, false);
    // Taken after the change of parent, so that it makes no difference here whether that counts as
    // a move.
    const int moved = counter.moves;
    top.SetPosition({4, 0, 0});
    // The old ancestor no longer reaches the watcher, and the new one does, through objects that
    // have no watcher themselves.
    EXPECT_EQ(counter.moves, moved);
    grand.SetPosition({0, 5, 0});
    EXPECT_EQ(counter.moves, moved + 1);
    // The change of parent kept the local pose, not the world pose. Otherwise middle would have
    // stayed at x = 3 and deep would now be at 4.
    EXPECT_EQ(deep.Position(), glm::vec3(1, 5, 0));
    deep.RemoveWatcher(counter);
}

TEST(Hierarchy, ZeroScaleLosesNothing) {
    test::TestEngine game;
    engine::SceneObject& parent = CreateObject("parent");
    engine::Transform& child = parent.AddChild("child", {1, 1, 1}).GetTransform();
    parent.GetTransform().SetLocalScale({0, 1, 1});
    child.SetPosition({7, 7, 7});
    parent.GetTransform().SetLocalScale(1.0f);
    // A scale of 0 cannot be undone, so x keeps its local value of 1, while y and z take the 7
    // that was set.
    EXPECT_EQ(child.Position(), glm::vec3(1, 7, 7));
}

TEST(Hierarchy, SearchesGoByInterfaceInSiblingOrder) {
    test::TestEngine game;
    engine::SceneObject& root = CreateObject("root");
    engine::SceneObject& off = root.AddChild("off");
    engine::SceneObject& below = off.AddChild("below");
    engine::SceneObject& on = root.AddChild("on");
    // Added in a different order from that of the tree, so that the results below can owe their
    // order only to the tree.
    for (engine::SceneObject* object : {&on, &below, &root}) object->Add<Marked>();
    off.SetActive(false);

    // The object below is active itself but hangs under one that is switched off, and is left out
    // for that reason.
    EXPECT_THAT(Names(root.GetAllInChildren<Marker>()), ElementsAre("root", "on"));
    EXPECT_THAT(Names(engine::FindAll<Marker>(Inactive::Include)), ElementsAre("root", "below", "on"));
    on.GetTransform().SetSiblingIndex(0);
    EXPECT_THAT(Names(engine::FindAll<Marker>(Inactive::Include)), ElementsAre("root", "on", "below"));
    // The search upwards starts from an inactive object and still finds the root.
    EXPECT_EQ(off.GetInParents<Marker>(), root.Get<Marker>());
    // A path leads to inactive objects as well, unlike the search by name below.
    EXPECT_EQ(root.GetTransform().Find("off/below"), engine::Ref(below.GetTransform()));
    EXPECT_EQ(engine::FindObject("on"), engine::Ref(on));
    EXPECT_FALSE(engine::FindObject("below"));
}

TEST(Hierarchy, LookupsTellEveryKindApartWhicheverWasMetFirst) {
    test::TestEngine game;
    engine::SceneObject& plain = CreateObject("plain");
    plain.Add<Plain>();
    engine::SceneObject& marked = CreateObject("marked");
    const auto& again = marked.Add<MarkedAgain>();
    marked.Add<Plain>();
    const auto& once = marked.Add<Marked>();

    // Asks an object without a marker first. This miss must not spoil the same question put to the
    // next object.
    EXPECT_FALSE(plain.Get<Marker>());
    // Compared as Marker pointers, since that base may lie at another address than the component.
    // The first match in order of adding wins.
    EXPECT_EQ(marked.Get<Marker>().Get(), static_cast<const Marker*>(&again));
    EXPECT_THAT(Names(marked.GetAll<Marker>()), ElementsAre("marked", "marked"));
    // A MarkedAgain counts as a Marked too, so the list holds both and the later one is at the
    // back.
    EXPECT_EQ(marked.GetAll<Marked>().back().Get(), &once);
    EXPECT_FALSE(plain.Get<MarkedAgain>());
    // The other way round does not hold: the plain Marked on the same object is no answer here.
    EXPECT_EQ(marked.Get<MarkedAgain>().Get(), &again);
    EXPECT_EQ(marked.GetAll<Plain>().size(), 1u);
    EXPECT_TRUE(plain.Get<Plain>());
}

}  // namespace

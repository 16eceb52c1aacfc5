/*
 * Plays out small scenes with a known outcome and reads from PhysicsProbe components which
 * contacts were reported, to whom and how often. The SteppedEngine is made before anything is
 * placed, so a count of frames equals a count of physics steps. Solid pairs and trigger pairs
 * arrive through separate hooks, and enter, stay and exit are checked for both. The last test acts
 * from inside a hook instead.
 */
#include "engine/physics/physics_test.h"

namespace test {
namespace {

using engine::Collider;
using engine::Ref;
using engine::RigidBody;
using testing::ElementsAre;

TEST(Contacts, ACollisionReachesTheColliderItsBodyAndTheOtherSide) {
    SteppedEngine game;
    Collider& wall = MakeBox({0, 0, 5}, {10, 10, 2});
    RigidBody& body = MakeFloatingCrate({}, {0, 0, 20});
    // The nose's front is at z 1.5 and the crate's at 0.5, so the nose strikes first, and the
    // body's probe has to hear of a collider that sits on a child.
    Collider& nose = body.Owner().AddChild("Nose", engine::kForward).Add<engine::SphereCollider>();
    const auto& onWall = wall.Owner().Add<PhysicsProbe>();
    const auto& onBody = body.Owner().Add<PhysicsProbe>();
    const auto& onNose = nose.Owner().Add<PhysicsProbe>();
    ASSERT_TRUE(game.RunUntil([&] { return !onWall.impacts.empty(); }));

    for (const PhysicsProbe* probe : {&onBody, &onNose}) {
        ASSERT_EQ(probe->impacts.size(), 1u);
        const engine::Collision& impact = probe->impacts[0];
        EXPECT_EQ(impact.own, Ref(nose));
        EXPECT_EQ(impact.other, Ref(wall));
        // A step covers 20 * 0.02 = 0.4, so the point may lie up to about half of that from the
        // wall's face at z = 5 - 2 / 2 = 4.
        EXPECT_TRUE(Within(0.21f, impact.point, {0, 0, 4}));
        EXPECT_TRUE(Within(0.01f, impact.normal, {0, 0, -1}));
        // Velocity of the other side less one's own: 0 - 20 here, and 20 - 0 as the wall sees it.
        EXPECT_TRUE(Within(0.01f, impact.relativeVelocity, {0, 0, -20}));
    }
    EXPECT_EQ(onWall.impacts[0].other, Ref(nose));
    EXPECT_TRUE(Within(0.01f, onWall.impacts[0].relativeVelocity, {0, 0, 20}));

    body.SetVelocity({0, 0, -5});
    game.Step(10);
    EXPECT_EQ(onBody.impacts.size(), 1u);
    EXPECT_EQ(onBody.collisionExits, 1);
}

TEST(Contacts, ARestingPairStaysOnceAStepAndOutlastsSleepAndRebuilding) {
    SteppedEngine game;
    MakeSheet({}, {10, 10});
    RigidBody& crate = MakeCrate({0, 0.5f, 0});
    const auto& probe = crate.Owner().Add<PhysicsProbe>();
    game.Step(50);
    // The step that brings the enter counts as a stay too, or there would be 49.
    EXPECT_EQ(probe.collisionStays, 50);

    ASSERT_TRUE(game.RunUntil([&] { return crate.IsAsleep(); }));
    game.Step(5);
    // A new collider changes the compound of the sleeping body; its pair with the sheet must
    // survive that without a second enter or an exit.
    crate.Owner().AddChild("Hat", engine::kUp).Add<engine::BoxCollider>();
    game.Step(5);
    EXPECT_EQ(probe.impacts.size(), 1u);
    EXPECT_EQ(probe.collisionExits, 0);
}

TEST(Contacts, TriggersNoticeEveryPairThatHasABody) {
    enum Kind { kScenery, kKinematic, kDynamic };
    const auto make = [](Collider& collider, Kind kind) -> PhysicsProbe& {
        if (kind != kScenery) {
            auto& body = collider.Owner().Add<RigidBody>();
            body.SetUsesGravity(false);
            body.SetKinematic(kind == kKinematic);
        }
        return collider.Owner().Add<PhysicsProbe>();
    };
    // The number packs four choices: 23 is a dynamic zone (23 % 3 = 2) and a kinematic visitor (7
    // % 3 = 1) that is solid (2 % 2 = 0), with the zone as the one that moves (23 >= 18).
    for (int variant = 0; variant < 36; ++variant) {
        const auto zoneKind = static_cast<Kind>(variant % 3);
        const auto visitorKind = static_cast<Kind>(variant / 3 % 3);
        SCOPED_TRACE(variant);
        SteppedEngine game;
        Collider& zone = MakeTrigger({}, glm::vec3(2.0f));
        Collider& visitor = MakeBox({5, 0, 0});
        visitor.SetTrigger(variant / 9 % 2 == 1);
        const PhysicsProbe& onZone = make(zone, zoneKind);
        const PhysicsProbe& onVisitor = make(visitor, visitorKind);
        engine::Transform& mover = (variant < 18 ? visitor : zone).GetTransform();
        game.Step();
        // One unit apart the boxes overlap, as they reach 1 and 0.5 from their centres; the second
        // unit up makes it 2 > 1.5 and parts them.
        mover.SetPosition((variant < 18 ? zone : visitor).GetTransform().Position() + engine::kUp);
        game.Step(150);
        mover.Translate(engine::kUp);
        game.Step(2);

        const int pairs = zoneKind == kScenery && visitorKind == kScenery ? 0 : 1;
        for (const PhysicsProbe* probe : {&onZone, &onVisitor}) {
            EXPECT_EQ(std::ssize(probe->entered), pairs);
            EXPECT_EQ(probe->triggerStays, 150 * pairs);
            EXPECT_EQ(std::ssize(probe->left), pairs);
        }
    }
}

TEST(Contacts, ATriggerHearsOfEachColliderOnALayerThatItMeets) {
    SteppedEngine game;
    engine::physics::SetLayersCollide(0, 3, false);
    const auto& zone = MakeTrigger({}, glm::vec3(10.0f)).Owner().Add<PhysicsProbe>();
    RigidBody& body = MakeFloatingCrate({});
    const Ref<Collider> first = body.Owner().Get<Collider>();
    const Ref<Collider> second = body.Owner().AddChild("Second").Add<engine::CapsuleCollider>();
    engine::SceneObject& unseen = body.Owner().AddChild("Unseen");
    unseen.SetLayer(3);
    unseen.Add<engine::SphereCollider>();
    game.Step();
    EXPECT_THAT(zone.entered, ElementsAre(first, second));

    first->SetEnabled(false);
    engine::DestroyNow(second);
    game.Step();
    // Disabling a collider yields an exit, destroying one does not, so only the first is listed.
    EXPECT_THAT(zone.left, ElementsAre(first));
}

TEST(Contacts, ASmallFastBodySkipsNeitherAThinTriggerNorASheet) {
    // A step covers 70 * 0.02 = 1.4, far more than the gate's 0.05 or the pellet's 0.2. Seven
    // starts 0.2 apart span one such stride, so the gate and the sheet are met at varied points of
    // it.
    for (int phase = 0; phase < 7; ++phase) {
        SteppedEngine game;
        MakeSheet({}, {10, 10});
        const auto& gate = MakeTrigger({0, 5, 0}, {10, 0.05f, 10}).Owner().Add<PhysicsProbe>();
        engine::SceneObject& pellet = engine::CreateObject("Pellet", {0, 10 + 0.2f * phase, 0});
        pellet.Add<engine::SphereCollider>().SetRadius(0.1f);
        pellet.Add<RigidBody>().SetVelocity({0, -70, 0});
        game.Run(0.5f);
        EXPECT_EQ(gate.entered.size(), 1u);
        EXPECT_EQ(gate.left.size(), 1u);
        EXPECT_GT(pellet.GetTransform().Position().y, 0.0f);
    }
}

TEST(Contacts, ABodyThatIsOnlyATriggerFallsThroughWhatItReports) {
    SteppedEngine game;
    const Ref<Collider> ground = MakeSheet({}, {10, 10});
    engine::SceneObject& pickup = MakeTrigger({0, 2, 0}, glm::vec3(1.0f)).Owner();
    pickup.Add<RigidBody>();
    const auto& probe = pickup.Add<PhysicsProbe>();
    game.Run(1.0f);
    EXPECT_THAT(probe.entered, ElementsAre(ground));
    EXPECT_THAT(probe.left, ElementsAre(ground));
}

TEST(Contacts, AHookMayDestroyOrDisableAnything) {
    const std::function<void(PhysicsProbe&, Collider&)> reactions[] = {
        [](PhysicsProbe& self, Collider&) { engine::DestroyNow(self.Owner()); },
        [](PhysicsProbe& self, Collider&) { self.Owner().SetActive(false); },
        [](PhysicsProbe& self, Collider&) { engine::DestroyNow(self); },
        [](PhysicsProbe&, Collider& other) { engine::DestroyNow(other.GetTransform().Root().Owner()); },
        [](PhysicsProbe&, Collider& other) { other.GetTransform().Root().Owner().SetActive(false); },
    };
    for (const auto& react : reactions) {
        SCOPED_TRACE(&react - reactions);
        SteppedEngine game;
        // The floor overlaps the trigger too but adds no call, since neither of them has a body.
        MakeFloor();
        auto& probe = MakeTrigger({}, glm::vec3(10.0f)).Owner().Add<PhysicsProbe>();
        TestCar::Make({});
        int calls = 0;
        probe.onTriggerEnter = [&](Collider& other) {
            ++calls;
            react(probe, other);
            engine::physics::CastRay({{0, 5, 0}, -engine::kUp});
        };
        game.Step(5);
        // One call, however many colliders the car has: each reaction ends the meeting for those
        // still due.
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
}  // namespace test

/*
 * Throws crates at dominoes, loose props, signs and zones in a stepped physics world, and checks a
 * health read-out without physics. Layers decide who may set something off: the car layer is the
 * accepted one, and throws on layer 0 serve as the control. Helpers place a body and set its layer
 * before the simulation advances, so the first contact already sees the right layer.
 */
#include "engine/physics/physics_test.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modules/props/auto_damper.h"
#include "modules/props/car_environment_trigger.h"
#include "modules/props/car_health_debug_view.h"
#include "modules/props/loose_props.h"
#include "modules/stats/health_stat_controller.h"

namespace {

constexpr int kCar = 6;
constexpr engine::LayerMask kCarMask = engine::LayerMask::Of({kCar});

engine::RigidBody& Throw(int layer, glm::vec3 from, float speed) {
    engine::RigidBody& body = test::MakeFloatingCrate(from, engine::kForward * speed);
    body.Owner().SetLayer(layer);
    return body;
}

// The body is kinematic, so a domino stands still until it is set off and cannot be pushed over by
// a striker that does not count.
DominoCollidable& AddDomino(float z, int layer) {
    engine::RigidBody& body = test::MakeCrate({0.0f, 0.5f, z});
    body.SetKinematic(true);
    body.Owner().SetLayer(layer);
    auto& domino = body.Owner().Add<DominoCollidable>();
    domino.activatingColliders = kCarMask;
    domino.directionalForce = 600.0f;
    return domino;
}

TEST(Props, AChainOfDominoesStartsWithTheCarAndKeepsToItsLayer) {
    for (const int striker : {kCar, 0}) {
        SCOPED_TRACE(striker);
        test::SteppedEngine game;
        test::MakeFloor();
        // The second domino stands on the first one's layer and the third on another. The car
        // reaches the first, which passes the fall on to the second, and the chain ends there even
        // though the third is just as close.
        const std::array row{&AddDomino(0.0f, 1), &AddDomino(1.2f, 1), &AddDomino(2.4f, 2)};
        Throw(striker, {0.0f, 0.6f, -2.0f}, 5.0f);
        game.Run(2.0f);
        EXPECT_EQ(row[0]->IsSpent(), striker == kCar);
        EXPECT_EQ(row[1]->IsSpent(), striker == kCar);
        EXPECT_FALSE(row[2]->IsSpent());
    }
}

TEST(Props, AStruckPropFliesOffAndIsGoneFiveSecondsLater) {
    test::SteppedEngine game;
    auto& prop = test::MakeBox({}).Owner().Add<InteractibleColliderBehavior>();
    Throw(kCar, {0.0f, 0.0f, -3.0f}, 5.0f);
    ASSERT_TRUE(game.RunUntil([&] { return prop.IsSpent(); }));
    // Times run from the hit: 0.5 + 4.4 = 4.9 s leaves the prop active, and 0.2 s more passes the
    // five-second mark.
    game.Run(0.5f);
    EXPECT_GT(prop.GetTransform().Position().y, 1.0f);
    EXPECT_GT(prop.GetTransform().Position().z, 1.0f);
    game.Run(4.4f);
    EXPECT_TRUE(prop.Owner().IsActive());
    game.Run(0.2f);
    EXPECT_FALSE(prop.Owner().IsActive());
}

TEST(Props, ASignBurstsOnceWhileATriggerReportsEveryCar) {
    test::SteppedEngine game;
    engine::SceneObject& zone = test::MakeTrigger({}, glm::vec3(2.0f)).Owner();
    engine::RigidBody& piece = test::MakeFloatingCrate({0.0f, 5.0f, 0.0f});
    piece.SetKinematic(true);
    auto& sign = zone.Add<SignboardController>();
    sign._carBodyPartLayer = kCarMask;
    sign._signboardBodyPart = {{piece, 2.0f}};
    sign._explosionForce = 3.0f;
    sign._explosionForceMode = engine::ForceMode::Impulse;
    int entries = 0;
    auto& trigger = zone.Add<CarEnvironmentTrigger>();
    trigger.triggerLayerMask = kCarMask;
    trigger.onTriggerEnter.Bind([&] { ++entries; });

    // The body on layer 0 arrives first and must neither use up the sign nor count as an entry;
    // the two cars behind it give the two entries.
    Throw(0, {0.0f, 0.0f, -3.0f}, 10.0f);
    Throw(kCar, {0.0f, 0.0f, -6.0f}, 10.0f);
    Throw(kCar, {0.0f, 0.0f, -9.0f}, 10.0f);
    game.Run(1.5f);
    EXPECT_EQ(entries, 2);
    // Force 3 times the piece's factor 2 gives 6 along z. A second burst from the second car would
    // add to that and leave the tolerance of 0.38.
    EXPECT_TRUE(test::Within(0.38f, piece.Velocity(), {0.0f, 1.125f, 6.0f}));
}

TEST(Props, ADampingZoneSlowsBodiesAndSkipsWhatHasNone) {
    test::SteppedEngine game;
    engine::SceneObject& zone = test::MakeTrigger({}, glm::vec3(20.0f)).Owner();
    zone.Add<engine::RigidBody>();
    const auto& overlaps = zone.Add<OverlapDetection>();
    zone.Add<AutoDamper>();
    // A box with a collider but no rigid body: it is listed as an overlap, and the damper has to
    // pass over it.
    test::MakeBox({5.0f, 0.0f, 0.0f});
    engine::RigidBody& doomed = test::MakeFloatingCrate({-5.0f, 0.0f, 0.0f});
    engine::RigidBody& body = test::MakeFloatingCrate({});
    game.Step(2);
    EXPECT_EQ(overlaps.items.size(), 3u);

    // Destroyed while still inside the zone, so its entry goes stale and the damper must skip it
    // and still slow the remaining body.
    engine::DestroyNow(doomed.Owner());
    body.SetVelocity({0.0f, 0.0f, 10.0f});
    game.Step();
    EXPECT_FLOAT_EQ(body.Velocity().z, 6.5f);

    body.GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
    game.Step(2);
    // The departed body is removed, leaving the plain box and the entry of the destroyed crate, so
    // users of the list must expect dead references.
    EXPECT_EQ(overlaps.items.size(), 2u);
}

TEST(Props, TheHealthReadOutShowsWholeNumbers) {
    test::TestEngine game;
    const auto& stat =
        engine::CreateObject("Bumper").Add<HealthStatController>([](auto& health) { health._stat = 79.9f; });
    engine::SceneObject& panel = engine::CreateObject("Read-out");
    // The panel stays inactive throughout, so the handler has to fill in the texts and the bar
    // without relying on updates of the view.
    panel.SetActive(false);
    auto& view = panel.Add<CarHealthDebugView>();
    view._nameText = panel.AddChild("Name").Add<engine::Label>();
    view._hpText = panel.AddChild("Health").Add<engine::Label>();
    view._hpBar = panel.AddChild("Bar").Add<engine::Image>();

    view.OnPassingChangesInHealthValue(stat, 0.25f);
    EXPECT_EQ(view._nameText->text, "Bumper");
    // 79.9 is cut down to 79, not rounded to 80.
    EXPECT_EQ(view._hpText->text, "HP (79 / 79");
    EXPECT_EQ(view._hpBar->fillAmount, 0.25f);
}

}  // namespace

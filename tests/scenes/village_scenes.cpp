/*
 * Sets up two village scenes from shared parts. BuildCharacters places two villagers who talk in
 * bubbles while days go by; BuildAgents shows one walker steered by a joystick, another that is
 * dragged, and a tunnel. The Add functions create objects and wire their references at build time.
 * After that, Gossip starts the dialogue and the day cycles, and JoystickPlay feeds its walker's
 * speed to the animator. Gossip reaches the bubble and daylight controllers through their Instance
 * pointers, so both must be in its scene.
 */
#include "scenes/village_scenes.h"

#include "content/combat/zombie_clips.h"
#include "content/models/item_models.h"
#include "content/models/palette.h"
#include "content/models/scenery_models.h"
#include "content/models/zombie_models.h"
#include "content/ui/widgets.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_kit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "modules/agents/agent_mover.h"
#include "modules/agents/agent_tunnel_linker.h"
#include "modules/agents/grid_2d.h"
#include "modules/agents/player_controller_on_nav_mesh.h"
#include "modules/decoration/day_night_cycle_lighting.h"
#include "modules/decoration/idle_motions.h"
#include "modules/decoration/variation_selector.h"
#include "modules/device/device_info_manager.h"
#include "modules/expressions/character_expression_controller.h"
#include "modules/input/drag_reporter.h"
#include "scenes/render_scenes.h"

namespace test {
namespace {

using engine::AnimationClip;
using engine::Color;
using engine::SceneObject;
namespace palette = content::palette;
namespace shapes = engine::shapes;
namespace theme = content::theme;

// The joystick's overlay camera shows this layer alone, and the main camera in BuildAgents leaves
// it out, so the joystick is not drawn a second time as part of the world.
constexpr int kJoystickLayer = engine::kLayerCount - 1;

engine::MeshRenderer& AddGround(const engine::Shape& shape) {
    const auto matt = engine::Material::Make();
    matt->gloss = 0.0f;
    engine::MeshRenderer& ground = engine::AddMesh(engine::CreateObject("Ground"), shape.ToMesh(), matt);
    ground.castsShadows = false;
    return ground;
}

// Gives the selector one child per model, all with odds of 1, so among four models each has one
// chance in four.
void AddAnyOf(const content::SceneryModels& models, glm::vec3 position) {
    auto& selector = engine::CreateObject("Plot", position).Add<VariationSelector>();
    selector.reSelectOnStart = true;
    for (const content::SceneryModel& model : models) {
        selector.templateOdds.push_back(
            {engine::AddMesh(selector.Owner().AddChild("Variant"), model.mesh).Owner(), 1});
    }
}

SceneObject& AddVillager(int outfit, glm::vec3 position, float yaw = 0.0f) {
    // The model's joints share one space, while a child is placed relative to its parent, so the
    // parent's joint is subtracted. A head joint at height 1.7 on a torso joint at 1.2 becomes an
    // offset of 0.5.
    const auto addLimb = [](SceneObject& parent, const char* name, const content::LimbModel& limb,
                            glm::vec3 parentJoint) -> SceneObject& {
        return engine::AddMesh(parent.AddChild(name, limb.joint - parentJoint), limb.mesh).Owner();
    };
    const content::ZombieModel& model = content::ZombieModelOf(outfit);
    SceneObject& villager = engine::CreateObject("Villager", position);
    villager.GetTransform().SetEuler({0, yaw, 0});
    SceneObject& hips = addLimb(villager, "Hips", model.hips, {});
    addLimb(hips, "Left leg", model.leftLeg, model.hips.joint);
    addLimb(hips, "Right leg", model.rightLeg, model.hips.joint);
    SceneObject& torso = addLimb(hips, "Torso", model.torso, model.hips.joint);
    addLimb(torso, "Head", model.head, model.torso.joint);
    addLimb(torso, "Left arm", model.leftArm, model.torso.joint);
    addLimb(torso, "Right arm", model.rightArm, model.torso.joint);

    const content::ZombieClips& clips = content::GetZombieClips();
    // Speed 0 gives the shamble, 3 the run, and values between them a mix. JoystickPlay writes
    // this parameter by name, so the two names must match.
    villager.Add<engine::Animator>().states = {
        {.name = "move", .parameter = "speed", .mix = {{0.0f, clips.shamble}, {3.0f, clips.run}}}};
    return villager;
}

void FurnishBubble(SceneObject& root) {
    // The root's forward axis is turned to the camera, and a canvas is read from behind.
    SceneObject& face = root.AddChild("Face");
    face.GetTransform().SetLocalEuler({0, 180, 0});
    // Brings interface sizes down to world scale: the cloud, 380 wide, becomes 380 * 0.004 = 1.52
    // units.
    face.GetTransform().SetLocalScale(0.004f);
    face.Add<engine::Canvas>().mode = engine::CanvasMode::World;
    // A square of 90 turned by 45 degrees reaches about 64 from its centre. Its lower corner is
    // thus 85 + 64 = 149 below the middle, beyond the cloud's edge at 105, and forms the point of
    // the bubble.
    content::AddImage(face, "Tail", content::sprites::Rounded(), {{0, -85}, {{90, 90}}}, theme::kCard)
        .GetTransform()
        .SetLocalEuler({0, 0, 45});
    content::AddPill(face, "Cloud", {{}, {{380, 210}}}, theme::kCard);

    auto& bubble = root.Add<ChacterExpressionAttribute>();
    bubble.expressionBackgroundImageReference =
        content::AddImage(face, "Backdrop", content::sprites::Disc(), {{}, {{180, 180}}}, theme::kAccent);
    bubble.expressionImageReference =
        content::AddImage(face, "Emoji", content::sprites::Disc(), {{}, {{140, 140}}});
    bubble.characterDialouge =
        content::AddLabel(face, "", {{}, {{320, 160}}}, {.size = 90, .outlined = false});

    // Keys are pairs of time and scale, and the last time is the clip's length, so the list must
    // not be empty. APPEAR overshoots to 1.15 at 0.2 seconds and settles at 1, the scale from
    // which SWITCH and DISAPPEAR begin.
    const auto pop = [](const std::vector<glm::vec2>& keys) {
        return AnimationClip::Once(keys.back().x).ScaleEvenly("Face", keys).Share();
    };
    bubble.animatorReference = root.Add<engine::Animator>();
    bubble.animatorReference->states = {{"APPEAR", pop({{0, 0}, {0.2f, 1.15f}, {0.3f, 1}})},
                                        {"SWITCH", pop({{0, 1}, {0.1f, 1.2f}, {0.25f, 1}})},
                                        {"DISAPPEAR", pop({{0, 1}, {0.25f, 0}})}};
}

engine::Transform& AddDisc(SceneObject& parent, std::shared_ptr<engine::Sprite> sprite, float radius,
                           Color color, int order) {
    SceneObject& disc = parent.AddChild("Disc");
    engine::SpriteRenderer& renderer = engine::AddSprite(disc, std::move(sprite), order);
    renderer.color = color;
    // Dividing by the sprite's own extent gives the wanted radius whatever the sprite's size: with
    // an extent of 0.5, a radius of 0.42 needs a scale of 0.84.
    disc.GetTransform().SetLocalScale(radius / renderer.LocalRect().max.x);
    return disc.GetTransform();
}

/// A coin that bobs while it circles the point, and draws a trail.
void AddCirclingCoin(glm::vec3 centre) {
    // This object turns at the centre and carries the coin, its child, around with it, while the
    // coin adds its own rise and fall. Both Initialize calls come after the fields have been set.
    auto& orbit = engine::CreateObject("Orbit", centre).Add<Rotation>();
    orbit._rotatingObject = orbit.GetTransform();
    orbit._angulerVelocity = {0, 140, 0};
    orbit._angulerAcceleration = 200;
    orbit.Initialize();

    SceneObject& coin = engine::AddMesh(orbit.Owner().AddChild("Coin"), content::CoinMesh()).Owner();
    auto& bob = coin.Add<Levitation>();
    bob._levitatingObject = coin.GetTransform();
    bob._levitationVelocity = {0, 5, 0};
    bob._acceleration = 10;
    bob._startingOffsetForLevitation = {1.6f, 0.7f, 0};
    bob._levitationUpperAmplitude = {0, 0.6f, 0};
    bob.Initialize();

    auto& trail = coin.Add<engine::TrailRenderer>();
    trail.duration = 1.0f;
    trail.width = 0.45f;
    trail.colorAlong = engine::Gradient::Between(palette::kCoin, palette::kFlame.WithAlpha(0.2f));
}

void AddPaving() {
    Grid2D grid;
    grid.cellCount = {7, 10};
    grid.cellDimension = {1.3f, 1.3f};
    // Follows the cell count and size, which the grid needs to lay out its cells. The height of
    // 0.02 keeps the paving from coinciding with the green at 0, where the two would flicker.
    grid.Init(engine::CreateObject("Square", {0, 0.02f, 0}).GetTransform());
    engine::Shape paving;
    for (const GridCell2D& cell : grid.CellList()) {
        // Alternates like a chessboard: cell (2, 4) sums to 6 and is cream, (2, 3) sums to 5 and
        // is concrete. Boundary cells are wood either way. Tiles of 1.2 on a pitch of 1.3 leave
        // joints of 0.1.
        const Color slab = (cell.index.x + cell.index.y) % 2 == 0 ? palette::kCream : palette::kConcrete;
        paving += shapes::Tile(1.2f, 1.2f, cell.IsOnBoundary() ? palette::kWood : slab).At(cell.Position());
    }
    AddGround(paving);
}

void AddTunnel(glm::vec3 mouth, glm::vec3 exit) {
    SceneObject& tunnel = engine::CreateObject("Tunnel", mouth);
    const engine::Shape hoop = shapes::Torus(1.5f, 0.16f, palette::kBody, 16).AlongZ().Scaled(0.8f, 1.6f, 1);
    // Offsets are measured from the mouth, where the tunnel object stands. Hoops are a fifth of
    // the way apart; in BuildAgents, from z 6 to -0.5, that is 1.3.
    engine::AddMesh(tunnel, hoop.Repeated(4, (exit - mouth) / 5.0f).At((exit - mouth) * 0.3f).ToMesh());
    tunnel.Add<engine::BoxCollider>().SetTrigger(true);
    tunnel.Add<AgentTunnelLinker>().travelPoints = {engine::CreateObject("Exit", exit).GetTransform()};
}

void AddDayCycle() {
    AddDaylight();
    auto& day = engine::CreateObject("Day").Add<DayNightCycleLighting>();
    // AddDaylight has to come first, because the sun found here is used at once. The search takes
    // in inactive objects, so a sun that is switched off is found too.
    day.directionalLight = engine::FindFirst<engine::Sun>(engine::Inactive::Include);
    day.directionalLight->shadowDistance = 30.0f;
    day.directionalLightingColorThroughCycle = engine::Gradient({{0.0f, palette::kFlame},
                                                                 {0.35f, palette::kCream},
                                                                 {0.65f, palette::kCream},
                                                                 {1.0f, palette::kBody}});
    day.directionalLightIntensityMultiplier = 1.1f;
    day.directionalLightIntensityThroughCycle =
        engine::Curve::Through({{0, 0}, {0.15f, 0.9f}, {0.85f, 1}, {1, 0}});
    day.eulerAngleOfDirectionalLightOnSunRise = {35, 80, 0};
    day.eulerAngleOfDirectionalLightOnSunSet = {25, -80, 0};
}

/// Keeps the villagers talking and the days coming.
class Gossip final : public engine::Component {
public:
    // Needs at least two entries: the first villager speaks the greeting and the second answers
    // with emoji. BuildCharacters fills the list after adding the component, in time for the first
    // frame.
    engine::Refs<engine::Transform> villagers;

private:
    void OnFirstFrame() override { StartRoutine(Talk()); }

    void OnFrame() override {
        DayNightCycleLighting& day = *DayNightCycleLighting::Instance;
        // Asking on every frame starts the next 12 second cycle as soon as the last is over.
        if (!day.IsDayLightTransitionAlreadyRunning()) day.StartDayLightTransition(12.0f);
    }

    // One greeting with its two emoji takes 2 * (0.5 + 2.5) = 6 seconds, so morning and night
    // together fill 12, the length of a day cycle. An emoji lasts 3 seconds and ends just as the
    // next is due.
    engine::Routine Talk() {
        const glm::vec3 overhead{0.0f, 2.85f, 0.0f};
        const auto bubbles = CharacterExpressionController::Instance;
        for (bool morning = true;; morning = !morning) {
            bubbles->ShowDialouge(4.0f, overhead, villagers[0], morning ? "早上好" : "晚安", theme::kInk);
            for (const content::Icon icon : {content::Icon::Heart, content::Icon::Star}) {
                co_await engine::Seconds(0.5f);
                bubbles->ShowEmoji(3.0f, overhead, villagers[1], content::sprites::Of(icon));
                co_await engine::Seconds(2.5f);
            }
        }
    }
};

/// Switches the joystick on its object on, and has the walker's legs keep up.
class JoystickPlay final : public engine::Component {
    void OnFirstFrame() override { Owner().Get<PlayerControllerOnNavMesh>()->EnableTouchController(); }

    // Uses the agent's velocity rather than the joystick's input, so the legs match the real
    // movement. The controller is looked up on this component's own object, so both must be added
    // to the same one.
    void OnFrame() override {
        const engine::NavAgent& walker = *Owner().Get<PlayerControllerOnNavMesh>()->playerNavMeshReference;
        walker.Owner().Get<engine::Animator>()->SetFloat("speed", glm::length(walker.Velocity()));
    }
};

}  // namespace

void AddGreen() {
    AddGround(shapes::Tile(400, 400, palette::kMeadow.ground));
    // The grass spans 400, but this surface for agents covers 24 by 24 and has no renderer. Its
    // far edge is at 12, where the fence stands.
    engine::CreateObject("Walkway").Add<engine::NavSurface>().Add(*shapes::Tile(24, 24, {}).ToMesh());

    const auto models = content::MeadowModels();
    const content::MeadowScenery& meadow = *models;
    for (int i = -3; i <= 3; ++i) {
        engine::AddMesh(engine::CreateObject("Fence", {content::kFenceLength * float(i), 0, 12}),
                        meadow.fences.front().mesh);
        AddAnyOf(meadow.bushes, {3.1f * float(i) + 1.0f, 0, 14});
        AddAnyOf(meadow.trees, {4.6f * float(i), 0, i % 2 == 0 ? 24 : 18});
        // i % 2 is -1 for negative odd i, so the flowers fall into rows at 7, 8 and 9.
        AddAnyOf(meadow.flowers, {1.7f * float(i), 0, 8 + i % 2});
    }
}

CharacterExpressionController& AddExpressions(const SceneObject& camera) {
    auto& controller = engine::CreateObject("Bubbles").Add<CharacterExpressionController>();
    controller.cameraTransformReference = camera.GetTransform();
    controller.customerExpressionParent = controller.GetTransform();
    controller.customerExpressionTemplate = {"Bubble", &FurnishBubble};
    return controller;
}

PlayerControllerOnNavMesh& AddJoystickWalker(glm::vec3 position) {
    engine::CreateObject("Device").Add<DeviceInfoManager>();
    SceneObject& overlay = engine::CreateObject("Joystick camera");
    overlay.SetLayer(kJoystickLayer);
    auto& camera = overlay.Add<engine::Camera>();
    camera.overlay = camera.orthographic = true;
    camera.visibleLayers = engine::LayerMask::Of({kJoystickLayer});

    return overlay.Add<PlayerControllerOnNavMesh>([&](PlayerControllerOnNavMesh& player) {
        player.playerNavMeshReference = AddVillager(1, position).Add<engine::NavAgent>();
        player.maxVelocity = 4.0f;
        player.velocityCurve = engine::Curve::Linear();
        player.orthographicCamera = camera;
        player.showControllerOnTouch = true;
        player.areaOfInnerBorderOutline = 0.2f;
        player.areaOfOuterBorderOutline = 1.0f;

        SceneObject& joystick = overlay.AddChild("Joystick");
        player.visualSetOfController = joystick;
        const auto renderer = [](const engine::Transform& disc) {
            return disc.Owner().Get<engine::SpriteRenderer>();
        };
        // The discs are drawn in the order 0, 1, 2: the panel, a ring slightly wider at 1.05, and
        // the pointer on top. Controller and renderer are given the same sprite, so both must
        // change together.
        player.innerBorderOutlineImage = content::sprites::Disc();
        player.innerBorderOutlineSR = renderer(
            AddDisc(joystick, player.innerBorderOutlineImage, 1.0f, theme::kPanel.WithAlpha(0.45f), 0));
        player.outerBorderOutlineImage = content::sprites::Ring();
        player.outerBorderOutlineSR = renderer(
            AddDisc(joystick, player.outerBorderOutlineImage, 1.05f, theme::kPanel.WithAlpha(0.6f), 1));
        player.pointerImage = content::sprites::Disc();
        player.pointer = AddDisc(joystick, player.pointerImage, 0.42f, theme::kAccent, 2);
        player.pointerSR = renderer(*player.pointer);
    });
}

AgentMover& AddDraggedWalker(glm::vec3 position) {
    SceneObject& walker = AddVillager(2, position, 180);
    walker.Add<engine::NavAgent>();
    // Kinematic, so that physics forces do not compete with the NavAgent over the walker's
    // position.
    walker.Add<engine::RigidBody>().SetKinematic(true);
    walker.Add<engine::SphereCollider>();
    walker.Add<DragReporter>();
    return walker.Add<AgentMover>([&](AgentMover& mover) {
        mover.inputMultiplier = {0.01f, 0.01f};
        mover.anim = walker.Get<engine::Animator>();
        // An object of its own and not a child, so it is not carried along when the walker moves.
        mover.tracker = engine::CreateObject("Tracker").GetTransform();
    });
}

void BuildCharacters() {
    AddExpressions(AddCamera({0, 3.4f, -7}, {0, 1.9f, 0}).Owner());
    AddGreen();
    AddDayCycle();
    AddGround(shapes::Disc(3.2f, palette::kWood, 24).At(0, 0.02f, 0.6f));
    // Yaws of 130 and 225 turn the two partly toward each other and partly toward the camera,
    // which stands at negative z.
    engine::CreateObject("Gossip").Add<Gossip>().villagers = {
        AddVillager(0, {-1.1f, 0, 0}, 130).GetTransform(),
        AddVillager(3, {1.1f, 0, 0.6f}, 225).GetTransform()};
}

void BuildAgents() {
    AddCamera({0, 13, -13}, {0, 0, 1.5f}).visibleLayers = ~engine::LayerMask::Of({kJoystickLayer});
    AddDaylight();
    AddGreen();
    AddPaving();
    AddCirclingCoin({-1.8f, 0, 2.5f});
    AddJoystickWalker({-1.3f, 0, -3.3f}).Owner().Add<JoystickPlay>();
    // The dragged walker starts at this mouth and, with its yaw of 180, faces along the tunnel to
    // the exit.
    AddTunnel({2.6f, 0, 6}, {2.6f, 0, -0.5f});
    AddDraggedWalker({2.6f, 0, 6});
}

}  // namespace test

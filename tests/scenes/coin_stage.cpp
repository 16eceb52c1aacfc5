/*
 * Builds scenes for the coin, reward and earning modules from code and wires their components
 * together. BuildCoinStage makes the common stage with its backdrop, car, balance counter, coin
 * manager and rewards. The functions that add the welcome panel and the two earning controllers
 * return the component, so that the caller can drive it. Whatever is spawned repeatedly is handed
 * over as an ObjectTemplate, whose function builds the object from scratch.
 */
#include "scenes/coin_stage.h"

#include "content/models/item_models.h"
#include "content/models/palette.h"
#include "content/models/part_models.h"
#include "content/models/scenery_models.h"
#include "content/ui/flourishes.h"
#include "content/ui/widgets.h"
#include "engine/camera/camera.h"
#include "engine/physics/flat_triggers.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "modules/coins/coin_attribute.h"
#include "modules/coins/coin_manager.h"
#include "modules/coins/coin_movement.h"
#include "modules/coins/coin_reward.h"
#include "modules/coins/user_retension_manager.h"
#include "modules/device/device_info_manager.h"
#include "modules/earning/coin_earning_controller.h"
#include "modules/earning/point_earning_controller.h"
#include "modules/gameplay/game_manager.h"
#include "modules/gameplay/time_controller.h"
#include "modules/progression/skill_tree.h"
#include "modules/template_pools/pre_loaded_template.h"
#include "scenes/pop_animator.h"

namespace test {
namespace {

using content::Icon;
using engine::Color;
using engine::SceneObject;
namespace theme = content::theme;

constexpr Color kGold = Color::Hex(0xFFF0A0);
// The world position of the counter's coin, which AddBalance puts at (-180, 1056) on its canvas.
// At 240 canvas units to a world unit that is (-0.75, 4.4), so the two have to be moved together.
constexpr glm::vec3 kBalancePlace{-0.75f, 4.4f, 0.0f};
constexpr float kGroundLevel = -3.6f;

engine::SpriteRenderer& AddPicture(SceneObject& parent, std::shared_ptr<engine::Sprite> sprite,
                                   glm::vec2 size, int order, glm::vec3 position = {}) {
    SceneObject& object = parent.AddChild("Picture", position);
    // Makes the picture `size` world units large whatever its resolution. A sprite of 200 pixels
    // at 100 per unit is 2 units wide, so a width of 0.5 needs a scale of 0.25. This has to come
    // before the sprite is moved from below.
    object.GetTransform().SetLocalScale({size * sprite->pixelsPerUnit / sprite->Size(), 1.0f});
    return engine::AddSprite(object, std::move(sprite), order);
}

void AddModel(SceneObject& parent, std::shared_ptr<engine::Mesh> mesh, glm::vec3 position, float scale,
              float yaw = 0.0f) {
    SceneObject& object = parent.AddChild("Model", position);
    object.GetTransform().SetLocalScale(scale);
    object.GetTransform().SetLocalEuler({0.0f, yaw, 0.0f});
    engine::AddMesh(object, std::move(mesh)).castsShadows = false;
}

void AddBackdrop() {
    auto& camera = engine::CreateObject("Camera", {0, 0, -10}).Add<engine::Camera>();
    // Without perspective, distance does not shrink anything: the z of the hills and trees only
    // decides what covers what, and their small scales alone set their size.
    camera.orthographic = true;
    const content::palette::Setting& setting = content::palette::kMeadow;
    SceneObject& daylight = engine::CreateObject("Daylight");
    daylight.GetTransform().SetEuler({35, -25, 0});
    daylight.Add<engine::Sun>();
    daylight.Add<engine::Atmosphere>().horizon = setting.zenith;

    SceneObject& land = engine::CreateObject("Backdrop", {0, kGroundLevel, 0});
    // Held in a variable, so that the models live for as long as `meadow` refers to them.
    const auto models = content::MeadowModels();
    const content::MeadowScenery& meadow = *models;
    AddModel(land, meadow.hills.front().mesh, {-1.5f, 0, 20}, 0.11f);
    AddModel(land, meadow.hills.back().mesh, {2.5f, 0, 14}, 0.08f);
    AddModel(land, meadow.trees.front().mesh, {-2.2f, 0.2f, 6}, 0.3f);
    AddModel(land, meadow.trees.back().mesh, {2.3f, 0.2f, 6}, 0.3f);
    // A single white pixel takes on exactly the colour that it is tinted with, so one sprite
    // serves for both ground and road.
    const auto plain =
        std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(1, 1, engine::colors::kWhite));
    AddPicture(land, plain, {10, 2}, -3, {0, -0.9f, 4}).color = setting.ground;
    // Ground and road share the same z, so it is the sorting order, -2 against -3, that puts the
    // road on top.
    AddPicture(land, plain, {10, 0.8f}, -2, {0, -0.2f, 4}).color = setting.road;
}

SceneObject& AddPlayer() {
    SceneObject& player = engine::CreateObject("Car", {0, -3, 0});
    player.tag = "Player";
    // With the 0.3 of a world coin, the two discs meet once their centres are less than 0.9 apart.
    engine::AddDiscTrigger(player, 0.6f);
    // The body lies at z 1.2 and the wheels at 0.5, nearer to the camera at z -10, so the wheels
    // show in front of it.
    AddModel(player, content::CockpitModel("HotRod").mesh, {-0.4f, 0.1f, 1.2f}, 0.8f, 90.0f);
    for (const float x : {-0.5f, 0.5f})
        AddModel(player, content::WheelModelOf("MediumWheel").whole, {x, -0.3f, 0.5f}, 0.6f, 90.0f);
    return player;
}

void AddBalance() {
    SceneObject& root = engine::CreateObject("Balance");
    SceneObject& hud = content::MakeCanvas(root.AddChild("Hud")).Owner();
    SceneObject& pill = content::AddPill(hud, "Counter", {{0, 1056}, {{460, 120}}}).Owner();
    content::AddIcon(pill, Icon::Coin, {-180, 0}, 140);
    root.Add<gameplay::GameManager>().coinText =
        content::AddLabel(pill, "", {{50, 0}, {{300, 100}}}, {.size = 72});
}

engine::Transform& AddWorldCanvas() {
    auto& canvas = engine::CreateObject("Labels").Add<engine::Canvas>();
    // Text on this canvas is measured in world units, which is why the value labels use sizes such
    // as 0.32 where the balance counter uses 72.
    canvas.mode = engine::CanvasMode::World;
    return canvas.GetTransform();
}

engine::ObjectTemplate ValueLabel(float size = 0.32f) {
    // The size is captured by value, because the template runs long after ValueLabel has returned.
    // The label is given no box, so its text has to be allowed to overflow.
    return {"Value", [size](SceneObject& root) {
                content::MakeLabel(root, "", {.size = size, .fit = engine::TextFit::Overflow});
            }};
}

engine::ParticleSystem& AddSparkles(SceneObject& parent, Color color, float radius) {
    auto& sparkles = parent.AddChild("Sparkles").Add<engine::ParticleSystem>();
    // A rate of 40 over 0.5 s makes about 20 sparks for each burst, unless the caller turns on
    // looping.
    sparkles.rate = 40.0f;
    sparkles.duration = 0.5f;
    sparkles.radius = radius;
    sparkles.lifetime = {0.3f, 0.5f};
    sparkles.speed = {0.2f, 0.8f};
    sparkles.size = {0.1f, 0.2f};
    sparkles.startColor = color;
    return sparkles;
}

engine::ObjectTemplate FlyingCoin() {
    return {"Flying coin", [](SceneObject& root) {
                // The movement refers to the picture and sparkles of its own root, so coins in
                // flight at the same time do not share them.
                auto& movement = root.Add<CoinMovement>();
                movement.coinCircleReference =
                    AddPicture(root, content::sprites::Of(Icon::Coin), {0.5f, 0.5f}, 2);
                movement.coinSparkeTrailReference = AddSparkles(root, kGold, 0.1f);
            }};
}

void AddCoinManager(SceneObject& player, engine::Transform& labels) {
    auto& manager = engine::CreateObject("Coins").Add<CoinManager>();
    manager.spawnCoinParent = manager.GetTransform();
    manager.coinFallingSpeed = 2.0f;
    manager.coinAcceleration = 4.0f;
    manager.coinSpeedBoostOnMagnetized = 3.0f;
    manager.coinTargetedPosition = player.GetTransform();
    manager.distanceFromPlane = 1.5f;
    manager.coinTemplate = FlyingCoin();
    manager.coinInfoParent = labels;
    manager.coinInfoTemplate = ValueLabel();

    // At z 3 the glow lies behind the car's body and wheels, and as a child of the car it moves
    // along with it.
    SceneObject& field = player.AddChild("Magnet", {0, 0, 3});
    AddPicture(field, content::sprites::Glow(), {4, 4}, -1).color = theme::kBoost;
    manager.magnetEffectAnimator = AddPopAnimator(field, "ACTIVE", "DEACTIVE");
    manager.magnetEffectParticleSystem = AddSparkles(player, engine::colors::kWhite, 1.4f);
    // Keeps the sparkles from starting together with the stage. Once they are started, looping
    // makes them outlast the 0.5 s that AddSparkles sets.
    manager.magnetEffectParticleSystem->playOnEnable = false;
    manager.magnetEffectParticleSystem->looping = true;
}

void AddCoinReward(engine::Transform& labels) {
    SceneObject& root = engine::CreateObject("Rewards");
    // Three kinds of coin, worth 25, 10 and 500. The value is part of the template, so coins made
    // from the same one are worth the same.
    root.Add<OnDemandTemplate>().items = {
        {WorldCoin(25), 0, 3.0f}, {WorldCoin(10), 0, 1.0f}, {WorldCoin(500), 3, 1.0f}};
    auto& reward = root.Add<CoinReward>();
    reward.coinTemplate = FlyingCoin();
    reward.coinInfoParent = labels;
    reward.coinInfoTemplate = ValueLabel();
    reward.spawnRadius = 0.2f;
}

PreLoadedTemplate& AddPool(SceneObject& owner, engine::ObjectTemplate type) {
    auto& pool = owner.Add<PreLoadedTemplate>();
    // The list has a single entry, so the pool has no other type to choose from.
    pool.templateInfoReferences = {{1.0f, std::move(type)}};
    return pool;
}

}  // namespace

void BuildCoinStage() {
    AddBackdrop();
    AddBalance();
    engine::CreateObject("Device").Add<DeviceInfoManager>();
    // Made before the rewards and the coin manager, which both put their value labels on this one
    // canvas.
    engine::Transform& labels = AddWorldCanvas();
    AddCoinReward(labels);
    AddCoinManager(AddPlayer(), labels);
}

engine::ObjectTemplate WorldCoin(int value) {
    return {"Coin", [value](SceneObject& root) {
                AddPicture(root, content::sprites::Of(Icon::Coin), {0.7f, 0.7f}, 1);
                // Slightly smaller than the picture, whose half width is 0.35.
                engine::AddDiscTrigger(root, 0.3f);
                auto& coin = root.Add<CoinAttribute>();
                coin.coinToBeAwarded = value;
                coin.particleColor = kGold;
                coin.trailRendererReference = root.Add<engine::TrailRenderer>();
                coin.trailRendererReference->width = 0.4f;
                // Off from the start, so that a resting coin draws no trail. The coin's attribute
                // holds the reference through which it can be turned on.
                coin.trailRendererReference->SetEnabled(false);
            }};
}

UserRetensionManager& AddWelcomeBackPanel() {
    SceneObject& screen = content::CreateCanvas("Welcome back", 1).Owner();
    SceneObject& card = content::AddPanel(screen, "Offer", {{0, 100}, {{1000, 1200}}}).Owner();
    // Only the card is hidden. The manager sits on the screen above it, which stays active, so it
    // can still run and bring the card up.
    card.SetActive(false);
    content::AddLabel(card, "欢迎回来", {{0, 470}, {{900, 150}}}, {.size = theme::kTitleSize});
    content::AddRays(card, {0, 180}, 620, theme::kCoin);
    content::AddIcon(card, Icon::Coin, {0, 180}, 320);

    auto& manager = screen.Add<UserRetensionManager>();
    manager.holderReference = card;
    manager.offlineRewardAnimator = AddPopAnimator(card, "APPEAR", "DISAPPEAR");
    manager.awardAmountText =
        content::AddLabel(card, "", {{0, -130}, {{900, 120}}}, {.size = 90, .color = theme::kCoin});
    // Both buttons are 420 wide and stand 470 apart, which leaves a gap of 50 between them.
    manager.claimRewardButton =
        content::AddButton(card, "Claim", {{-235, -400}, {{420, 170}}}, {.icon = Icon::Tick, .text = "领取"})
            .button;
    manager.claimRewardWithAdButton = content::AddButton(card, "Claim double", {{235, -400}, {{420, 170}}},
                                                         {theme::kInfo, Icon::Video, "双倍"})
                                          .button;
    // An animator on the button itself, apart from the card's, so that the button can appear or
    // vanish while the card stays.
    manager.animatorForClaimRewardWithAd =
        AddPopAnimator(manager.claimRewardWithAdButton->Owner(), "ACTIVE", "DEACTIVE");

    manager.playerSkillTree = screen.Add<SkillTree>();
    // The skills differ in name only. Each one has 4 levels and the same base cost of 400.
    for (const char* name : {"Engine", "Armour", "Aim", "Savings"}) {
        manager.playerSkillTree->skill.push_back(
            {.skillName = name, .maximumLevel = 4, .baseCostValue = 400.0});
    }
    return manager;
}

CoinEarningController& AddCoinEarning() {
    // Each call creates another TimeController, so call this once for a scene that has none yet.
    engine::CreateObject("Time").Add<TimeController>();
    auto& earning = engine::CreateObject("Coin earning").Add<CoinEarningController>();
    earning.coinContainer =
        AddPool(earning.Owner(),
                {"Earned coin", [](SceneObject& root) { AddModel(root, content::CoinMesh(), {}, 0.7f); }});
    earning.isMoveTowardsHUD = true;
    // The counter belongs to a canvas with units of its own, so the coins are given a marker in
    // the world at the same spot.
    earning.coinHUDTransformReference = engine::CreateObject("Marker", kBalancePlace).GetTransform();
    earning.animationPosition = engine::kUp;
    return earning;
}

PointEarningController& AddPointEarning() {
    auto& earning = engine::CreateObject("Point earning").Add<PointEarningController>();
    earning.pointContainer = AddPool(earning.Owner(), ValueLabel(0.55f));
    // A world canvas of its own, separate from the one that BuildCoinStage makes for the coin
    // labels.
    earning.transformRefereneOfWorldSpaceCanvas = AddWorldCanvas();
    // A plain object takes the place of the camera here. From z -100, a label 5 units off the axis
    // is seen at an angle of only about 3 degrees.
    earning.transformReferenceOfCamera = engine::CreateObject("Eye", {0, 0, -100}).GetTransform();
    earning.animationPosition = engine::kUp * 2.0f;
    earning.pointMovementSpeed = 3.0f;
    return earning;
}

}  // namespace test

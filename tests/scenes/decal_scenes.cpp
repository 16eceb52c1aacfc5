/*
 * Shows two ways of decorating a surface in one orthographic view: a texture that is painted on,
 * and splats that uncover a masked picture. Sprites are drawn one unit wide, so a layer's scale is
 * also its size in units. The builder sets up both boards first and then adds a component that
 * drives them, because on its first frame that component looks up the sheet's controller and the
 * board's shared instance. The board can also be built alone, and then nothing splats it until the
 * caller does.
 */
#include "scenes/decal_scenes.h"

#include "content/ui/artwork.h"
#include "content/ui/sprites.h"
#include "content/ui/theme.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/render/lighting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "modules/decals/decyle_for_texture.h"
#include "modules/decals/decyler_controller.h"
#include "modules/decals/sprite_splats.h"
#include "modules/haptics/haptic_feedback_controller.h"
#include "modules/template_pools/pre_loaded_template.h"
#include "scenes/render_scenes.h"

namespace test {
namespace {

using content::Figure;
using engine::SceneObject;
namespace theme = content::theme;

// Sorting orders from back to front. The picture has the highest, so it covers the paint wherever
// a splat's mask lets it show.
enum Order { kFrame, kBoard, kSplats, kPicture };

constexpr float kBoardSide = 4.0f;
constexpr int kSplatsInRound = 24;

engine::Gradient Paints() {
    return engine::Gradient({{0.0f, theme::kAccent},
                             {0.3f, theme::kTrim},
                             {0.6f, theme::kGo},
                             {0.8f, theme::kBoost},
                             {1.0f, theme::kInfo}});
}

/// One unit wide, round the origin.
std::shared_ptr<engine::Sprite> UnitSprite(const Figure& figure, engine::Color color) {
    constexpr int kPixels = 256;
    // The painter captures copies of the figure and the colour, so it does not depend on the
    // caller's arguments still existing when it runs.
    auto sprite = std::make_shared<engine::Sprite>(glm::vec2(1.0f), [=] {
        return content::PaintArtwork({{figure, color}}, 1.0f, kPixels);
    });
    // The artwork has a side of 1 at one pixel per unit, whatever its resolution in kPixels, so
    // the sprite measures one unit.
    sprite->pixelsPerUnit = 1.0f;
    return sprite;
}

std::shared_ptr<engine::Sprite> Card(engine::Color color) {
    return UnitSprite(Figure::Box({}, {0.99f, 0.99f}, 0.05f), color);
}

// The scale is the side in units, provided that the sprite is one unit wide. The sprite may be
// null when a controller supplies it later.
engine::SpriteRenderer& AddLayer(SceneObject& parent, std::shared_ptr<engine::Sprite> sprite, float scale,
                                 Order order) {
    SceneObject& layer = parent.AddChild("Layer");
    layer.GetTransform().SetLocalScale(scale);
    return engine::AddSprite(layer, std::move(sprite), order);
}

engine::ObjectTemplate SplatTemplate() {
    // The long drop ends at 0.38 + 0.08 = 0.46 from the origin, which keeps the blot inside the
    // half unit that the sprite reaches to each side.
    const Figure longDrop = Figure::Stroke({{0, 0}, {0, 0.36f}}, 0.09f) | Figure::Circle({0, 0.38f}, 0.08f);
    const Figure blot = Figure::Circle({}, 0.27f) | longDrop.Repeated(3) |
                        Figure::Circle({0, 0.26f}, 0.09f).Repeated(7).Turned(20);
    // The sprite is made once and captured, so the splats built from this template share it.
    return {
        "Splat", [sprite = UnitSprite(blot, engine::colors::kWhite)](SceneObject& root) {
            using engine::AnimationClip;
            auto& splat = root.Add<SpriteSplatter>();
            SceneObject& paint = root.AddChild("Paint");
            // The mask has the same shape as the paint and is on the same object, so the revealed
            // part of the picture grows and shrinks with the splat.
            paint.Add<engine::SpriteMask>().sprite = sprite;
            splat.spriteRendererReference = engine::AddSprite(paint, sprite, kSplats);
            splat.animatorReference = root.Add<engine::Animator>();
            // The clips find their target by the child's name, "Paint", so the two must change
            // together. Appearing overshoots to 1.2 at 0.15 seconds and settles at 1.
            splat.animatorReference->states = {
                {"APPEAR", AnimationClip::Once(0.25f)
                               .ScaleEvenly("Paint", {{0, 0}, {0.15f, 1.2f}, {0.25f, 1}})
                               .Share()},
                {"DISAPPEAR", AnimationClip::Once(0.2f).ScaleEvenly("Paint", {{0, 1}, {0.2f, 0}}).Share()},
            };
        }};
}

std::shared_ptr<engine::Sprite> Trophy() {
    // A copy, because the next line changes its scale, and the icon's own sprite must keep its
    // size wherever else it is used. With its pixel width as pixels per unit, the trophy is one
    // unit wide.
    auto trophy = std::make_shared<engine::Sprite>(*content::sprites::Of(content::Icon::Trophy));
    trophy->pixelsPerUnit = trophy->Size().x;
    return trophy;
}

void AddSheet(glm::vec2 centre, engine::Camera& camera) {
    SceneObject& easel = engine::CreateObject("Easel", {centre, 0.0f});
    AddLayer(easel, Card(theme::kPanelLight), kBoardSide + 0.3f, kFrame);

    const auto paper = std::make_shared<engine::Texture>(256, 256, theme::kCard);
    auto& painter = easel.Add<DecyleForTexture>();
    painter.decyleTextureContainer = std::make_shared<DecyleTexturesContainer>();
    painter.ProcessTextureForDecyle(paper, DecyleShape::circle, true, 0.0625f, 1.7f, 0.08f);

    // The layer starts without a sprite, and the controller is given one below. Its side of 3.9
    // within the frame's 4.3 leaves a border of 0.2.
    auto& controller = AddLayer(easel, nullptr, kBoardSide - 0.1f, kBoard).Owner().Add<DecylerController>();
    controller.decyleForTexture = painter;
    // This sprite wraps the same texture that the painter has just processed, so both work on one
    // image.
    controller.defaultSpriteToDecyle = std::make_shared<engine::Sprite>(paper);
    controller.decyleColor = Paints();
    controller.delayOfRandomDecyle = 0.06f;
    controller.cameraRefeference = camera;
    controller.isUseEmbededTouchControl = true;
    // Comes last, when the painter, sprite, colours and camera are all set.
    controller.EnableDecycle();
}

/// Starts the sheet, and splats the board and wipes it, round after round.
class Artist final : public engine::Component {
    void OnFirstFrame() override {
        engine::FindFirst<DecylerController>()->StartRandomDecyle();
        StartRoutine(Splat());
    }

    // Runs without end. A round takes about 24 * 0.12 + 2 + 1 = 5.88 seconds, and starts by
    // enabling the board again with the picture it already has.
    static engine::Routine Splat() {
        const auto board = DecyleUsingSpriteMaskController::Instance;
        while (true) {
            board->EnableSpriteSplatting(board->contentSpriteRenderer->sprite);
            for (int i = 0; i < kSplatsInRound; ++i) {
                // Splat centres stay within 1.4 of the middle of a board that reaches 2 to each
                // side. Each splat lies 0.01 nearer to the camera than the one before, so newer
                // paint has a depth of its own, down to -0.23 for the last.
                const glm::vec2 offset = engine::random::Source().InsideUnitCircle() * 1.4f;
                board->CreateSplatterWtthGradient(board->GetTransform().Position() +
                                                  glm::vec3(offset, -0.01f * float(i)));
                co_await engine::Seconds(0.12f);
            }
            co_await engine::Seconds(2.0f);
            board->HideAllSplat();
            co_await engine::Seconds(1.0f);
        }
    }
};

}  // namespace

DecyleUsingSpriteMaskController& AddSplatBoard(glm::vec2 centre) {
    engine::CreateObject("Haptics").Add<HapticFeedbackController>();
    SceneObject& object = engine::CreateObject("Splat board", {centre, 0.0f});
    AddLayer(object, Card(theme::kPanelLight), kBoardSide + 0.3f, kFrame);
    return object.Add<DecyleUsingSpriteMaskController>([&](DecyleUsingSpriteMaskController& board) {
        board.defaultSplatGradient = Paints();
        board.rotationVarient = 1.0f;
        board.scaleVarient = 0.4f;
        board.splatSize = 1.5f;
        board.backgroundSpriteRenderer = AddLayer(object, Card(theme::kCard), kBoardSide, kBoard);
        // Has no sprite until splatting is enabled with the trophy below. Being masked, it shows
        // only through the splats.
        board.contentSpriteRenderer = AddLayer(object, nullptr, 2.6f, kPicture);
        board.contentSpriteRenderer->masked = true;
        board.preloadedSpriteSplat =
            object.AddChild("Splats").Add<PreLoadedTemplate>([](PreLoadedTemplate& pool) {
                pool.templateInfoReferences = {{1.0f, SplatTemplate()}};
            });
        // Needs the renderers and the pool, so it follows their assignment.
        board.EnableSpriteSplatting(Trophy());
    });
}

void BuildDecals() {
    engine::Camera& camera = AddCamera({0, 0, -10}, {});
    camera.orthographic = true;
    auto& air = engine::CreateObject("Air").Add<engine::Atmosphere>();
    air.zenith = air.horizon = theme::kPanel;

    // The frames are 4.3 high, so the sheet spans 0.2 to 4.5 and the board the mirror image, with
    // a gap of 0.4 between them.
    AddSheet({0.0f, 2.35f}, camera);
    AddSplatBoard({0.0f, -2.35f});
    engine::CreateObject("Artist").Add<Artist>();
}

}  // namespace test

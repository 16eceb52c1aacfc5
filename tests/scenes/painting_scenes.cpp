/*
 * Builds three scenes for painting on a sheet: a bulged panel sprayed under a coverage bar, an
 * easel with colours, brushes and a save button, and a colouring page whose parts are held by
 * stencils. Each starts with AddDrawingBoard, which sets up light, camera and table and returns
 * the sheet's renderer. The painting components then go on the sheet's own object, next to the
 * collider and the material they work with. Brushes, outlines and stencils are drawn from figures
 * by Draw. AddSheet, AddActionPointer and SoftBrush lie outside the unnamed namespace, so other
 * scenes can call them.
 */
#include "scenes/painting_scenes.h"

#include "content/models/modelling.h"
#include "content/ui/artwork.h"
#include "content/ui/widgets.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "modules/camera/cam_keep.h"
#include "modules/input/action_pointer.h"
#include "modules/input/trigger_area_detector.h"
#include "modules/meshes/vertex_grid.h"
#include "modules/painting/interaction_point_tracker.h"
#include "modules/painting/mesh_painter.h"
#include "modules/painting/paint_on_plane.h"
#include "modules/painting/paint_shooter.h"
#include "modules/painting/paintable_mesh.h"
#include "modules/painting/painting_controller.h"
#include "modules/painting/picture_files.h"
#include "scenes/flow_scenes.h"
#include "scenes/render_scenes.h"
#include "scenes/single_scene.h"

namespace test {
namespace {

using namespace content::modelling;
using content::Figure;
using content::Icon;
using engine::Color;
using engine::SceneObject;
using engine::colors::kWhite;
using texture_painting::PaintBrush;
namespace property = engine::property;

// The board and the curve in Bulge derive from this, so they keep fitting the sheet.
constexpr float kSheetSide = 4.0f;
// Shared by the stencils and the controller's paint texture in the colouring scene, whose sizes
// have to agree.
constexpr int kPictureSide = 512;

/// Figures here lie between -1 and 1.
std::shared_ptr<engine::Texture> Draw(const content::Artwork& artwork, int pixels = kPictureSide) {
    // The 2 is the width of the range from -1 to 1, so at 512 pixels one unit of a figure covers
    // 256.
    return content::PaintArtwork(artwork, 2.0f, pixels);
}

Figure Everything() {
    // Twice as wide as the picture, so that no edge of the box falls inside it. It serves as a
    // solid background.
    return Figure::Box({}, {4, 4});
}

std::shared_ptr<const PaintBrush> BrushOf(Figure figure, float blur = 0.0f) {
    return std::make_shared<PaintBrush>(Draw({{std::move(figure), kWhite, blur}}, 128));
}

/// A board on a table, seen from above. Returns the sheet that lies on it.
engine::MeshRenderer& AddDrawingBoard() {
    AddDaylight();
    AddCamera({0, 7.8f, -2.6f}, {0, 0, -0.6f}).Owner().Add<TROV::CamKeep>();
    // The board is 0.28 high around -0.16: it rests on the table at -0.3 and ends at -0.02, just
    // under the sheet, so the two surfaces do not flicker.
    const Shape table = Tile(40, 40, kTeal).At(0, -0.3f, 0) +
                        Box({kSheetSide + 0.4f, 0.28f, kSheetSide + 0.4f}, kWood, 0.08f).At(0, -0.16f, 0);
    engine::AddMesh(engine::CreateObject("Table"), table.ToMesh()).OwnMaterial().gloss = 0.0f;
    return AddSheet(kSheetSide);
}

void Bulge(engine::MeshRenderer& sheet) {
    // Works on a copy, because AddSheet gives the same mesh to the renderer and the collider.
    const auto bonnet = std::make_shared<engine::Mesh>(*sheet.mesh);
    for (glm::vec3& point : bonnet->positions)
        point.y = 0.7f * std::cos(point.x * engine::kPi / kSheetSide) *
                  std::cos(point.z * engine::kPi / kSheetSide);
    // The old normals still point straight up and would light the bulge as if it were flat.
    bonnet->RecalculateNormals();
    bonnet->MarkChanged();
    sheet.mesh = bonnet;
    // The collider needs the new shape as well, or rays would keep hitting the flat sheet below
    // the visible surface.
    sheet.Owner().Get<engine::MeshCollider>()->SetMesh(bonnet);
}

void AddSprayCan() {
    SceneObject& can = engine::CreateObject("Spray can", {1.2f, 3, -2});
    // The mesh sits on a child, so the tracker has a root for the visible can apart from the
    // object that carries the tracker.
    SceneObject& look = can.AddChild("Look");
    const Shape body = Cylinder(0.16f, 0.6f, kBody, 12, 0.04f).Banded(kUp, -0.12f, 0.12f, kCream) +
                       Cylinder(0.06f, 0.14f, kChrome).At(0, 0.36f, 0);
    engine::AddMesh(look, body.At(0, -0.4f, -0.7f).ToMesh());
    can.Add<TROV::InteractionPointTracker>([&](auto& tracker) {
        tracker.visualRoot = look;
        tracker.idleDistance = 6.0f;
    });
}

void BuildSpray() {
    engine::MeshRenderer& sheet = AddDrawingBoard();
    Bulge(sheet);
    engine::Material& coat = sheet.OwnMaterial();
    // The colours and textures set below under the paint properties are meant for this shader.
    coat.shader = engine::Shader::Paint;
    coat.gloss = 0.3f;
    coat.SetBaseColor(kChrome);
    coat.SetColor(property::kPaintColor, kBody);
    const Figure star = Figure::Polygon(StarOutline(5, 0.8f, 0.38f));
    coat.SetTexture(property::kPaintMap, Draw({{Everything(), engine::colors::kBlack}, {star, kWhite}}, 256));
    coat.SetTexture(property::kPaintMask, Draw({{Figure::Circle({}, 0.95f), kWhite}}, 256));

    AddActionPointer(0.08f);
    AddSprayCan();
    SceneObject& screen = content::CreateCanvas("Coverage").Owner();
    const content::BarParts bar =
        content::AddBar(screen, "Bar", {{0, 950}, {{1000, 100}}}, content::theme::kGo, Icon::Star);
    // The captures refer to the widgets themselves, not to the local struct, so the handler can
    // outlive this function. A progress of 0.25 fills a quarter of the bar and reads 25%.
    const auto showCoverage = [&fill = bar.fill, &label = bar.label](float progress) {
        fill.fillAmount = progress;
        label.text = engine::Format("{0:0}%", progress * 100.0f);
    };
    // Called once by hand, so that the bar does not show its initial state until the first
    // progress arrives.
    showCoverage(0.0f);

    auto& painter = sheet.Owner().Add<MeshPainter>();
    painter.mrend = sheet;
    painter.rayLayerMask = engine::LayerMask::All();
    painter.texPaint.brushCoreRadius_PixPercentage = 6.0f;
    painter.texPaint.softeningExtentionRatio = 0.3f;
    painter.texPaint.brushPressure = 20.0f;
    painter.onProgressMade.Add(showCoverage);
    // Bound without an object, so the painter reports its work without knowing the spray can.
    painter.onBrushActive.Add(&TROV::InteractionPointTracker::ReportWork);
    painter.ActivatePaintMode(true);
    // Comes last, when the renderer, brush settings and handlers are in place.
    painter.Init();
}

/// Lines up the buttons that the easel has made.
class ButtonRow : public engine::Component {
protected:
    // Waits for the first frame because the buttons do not exist yet while the scene is being
    // built.
    void OnFirstFrame() override {
        // Centres the row on its parent: with six children the middle is 2.5, and they stand from
        // -475 to 475 in steps of 190.
        const float middle = float(GetTransform().ChildCount() - 1) / 2.0f;
        for (const auto& child : GetTransform().Children())
            child->SetLocalPosition({190.0f * (float(child->SiblingIndex()) - middle), 0, 0});
    }
};

// Returns the transform under which the easel puts its buttons.
engine::Transform& AddButtonRow(SceneObject& tray, std::string name, float height) {
    return content::AddGroup(tray, std::move(name), {{0, height}, {{1200, 160}}})
        .Add<ButtonRow>()
        .GetTransform();
}

// Handed to the easel as a function that furnishes an empty object, so one template serves for
// both colours and brushes.
void FurnishSwatch(SceneObject& root) {
    engine::Widget::Of(root).SetSize({150, 150});
    root.Add<engine::Image>().sprite = content::sprites::Disc();
    root.Add<engine::Button>();
}

void AddSaveButton(SceneObject& screen, const engine::MeshRenderer& sheet) {
    namespace saving = texture_painting::TextureLoadSaveUtility;
    engine::Label& notice = content::AddLabel(screen, "", {{0, 850}, {{900, 80}}});
    // The handler captures by reference. Both the notice and the sheet are objects of the scene,
    // not locals, so they are still there when the button is pressed.
    content::AddButton(screen, "Save", {{0, 1020}, {{460, 160}}}, {.icon = Icon::Tick, .text = "保存"})
        .button.onClick.Bind([&] {
            // Numbered by how many pictures there are already: with three saved, the next is
            // picture_3.
            const std::string name = engine::Format("picture_{0}", saving::GetNumberOfTexture());
            // The notice changes only when saving succeeds; after a failure it keeps its earlier
            // text.
            if (saving::SaveTexture(*sheet.SharedMaterial()->BaseMap(), name)) notice.text = name + ".jpg";
        });
}

void BuildEasel() {
    engine::MeshRenderer& sheet = AddDrawingBoard();
    // Unlit, so that the paint shows in exactly the colours picked.
    sheet.OwnMaterial().shader = engine::Shader::Unlit;
    auto& controller = sheet.Owner().Add<texture_painting::PaintingController>();
    controller._defaultPaintingType = std::make_shared<texture_painting::BlendPainting>();
    controller._paintableLayer = engine::LayerMask::All();

    SceneObject& screen = content::CreateCanvas("Tools").Owner();
    AddSaveButton(screen, sheet);
    SceneObject& tray = content::AddPanel(screen, "Tray", {{0, -830}, {{1270, 660}}}).Owner();
    content::AddLabel(tray, "大小", {{-530, -190}, {{160, 80}}});
    content::AddLabel(tray, "力度", {{90, -190}, {{160, 80}}});

    auto& easel = sheet.Owner().Add<texture_painting::PaintOnPlane>();
    easel._paintingControllerReference = controller;
    easel._meshRendererReference = sheet;
    easel._sliderForChangingBrushSize = content::AddSlider(tray, "Size", {-230, -190}, 380);
    easel._sliderForChangingBrushPressure = content::AddSlider(tray, "Pressure", {390, -190}, 380);
    easel._colors = {kBody, kTrim, kLegalPlace, kDenim, kPurple, kWhite};
    easel._parentOfColorButton = AddButtonRow(tray, "Colours", 200);
    // The name and the furnishing function for each button; ButtonRow spaces them out afterwards.
    easel._templateOfColorButton = {"Swatch", FurnishSwatch};
    // A soft dot, a hard dot, a star and a ring, the last made by keeping just the edge of a
    // circle.
    easel._paintBrushes = {SoftBrush(), BrushOf(Figure::Circle({}, 0.9f)),
                           BrushOf(Figure::Polygon(StarOutline(5, 0.95f, 0.45f))),
                           BrushOf(Figure::Circle({}, 0.8f).Edge(0.2f))};
    easel._parentOfPaintBrushButton = AddButtonRow(tray, "Brushes", 10);
    easel._templateOfPaintBrushButton = {"Swatch", FurnishSwatch};
}

struct PagePart {
    const char* name;
    Figure figure;
    Color color;
    Icon icon;
};

std::vector<PagePart> CarDrawing() {
    // One wheel is described and mirrored to the other side; the windows are made likewise.
    const Figure wheels = Figure::Circle({0.48f, -0.35f}, 0.24f).Mirrored();
    const Figure windows = Figure::Box({0.2f, 0.27f}, {0.32f, 0.26f}, 0.07f).Mirrored();
    const Figure body =
        Figure::Box({0, -0.12f}, {1.75f, 0.5f}, 0.16f) | Figure::Box({0, 0.2f}, {1, 0.66f}, 0.2f);
    // Wheels and windows are cut out of the body, so the parts share no area and a stencil for one
    // does not let paint onto another.
    return {{"Body", body - wheels - windows, kBody, Icon::Block},
            {"Windows", windows, kBoost, Icon::Cockpit},
            {"Wheels", wheels, kMetal, Icon::Wheel}};
}

Painting::PaintingController& AddPageController(engine::MeshRenderer& sheet) {
    auto& controller = sheet.Owner().Add<Painting::PaintingController>();
    controller._meshRendererReference = sheet;
    controller._paintableLayer = engine::LayerMask::All();
    // Must equal the side of the stencils that BuildColouring passes, as their pixels are handed
    // over as a plain array with that size.
    controller._paintableTextureSize = kPictureSide;
    controller._useStencilColorBuffer = true;
    controller._paintBrush = SoftBrush();
    controller._brushSize = 0.2f;
    controller._durationCurve = engine::Curve::Linear();
    controller._durationForColor = 0.4f;
    // Runs after the fields are set, and before the first stencil is passed in.
    controller.Initialize();
    return controller;
}

/// A first splash, to show how the stencil holds the paint.
void Splash(Painting::PaintingController& controller) {
    auto& shooter = controller.Owner().Add<Painting::PaintShooter>();
    shooter._paintingController = controller;
    shooter._durationForTransition = 0.4f;
    shooter._brushSize = controller._brushSize;
    shooter._curveForBrushSize = shooter._curveForDistortionOnUVX = engine::Curve::Constant(1.0f);
    shooter._curveForDistortionOnUVY = engine::Curve::Constant(1.0f);
    // Takes the controller's current colour, so a part has to be chosen beforehand.
    shooter.ChangeColor(controller._brushColor, 0.9f);
    shooter.Shoot({0.25f, 0.65f});
}

void BuildColouring() {
    AddGameManager();
    engine::MeshRenderer& sheet = AddDrawingBoard();
    sheet.OwnMaterial().shader = engine::Shader::Outlined;
    Painting::PaintingController& controller = AddPageController(sheet);
    auto& page = sheet.Owner().Add<Painting::PaintableMesh>();
    SceneObject& screen = content::CreateCanvas("Parts").Owner();

    // The index ties together a part's textures, its outline slot and its button.
    for (int index = 0; const PagePart& part : CarDrawing()) {
        page._meshDatas.push_back(
            {._outlineTexture = Draw({{part.figure.Edge(0.03f), kNavy}}),
             ._stencilTexture = Draw({{Everything(), engine::colors::kBlack}, {part.figure, kWhite}})});
        // Each part uses an outline slot of its own in the material, so there can be no more parts
        // than slots.
        sheet.OwnMaterial().SetTexture(property::kOutlines[index], page.GetOutlineTexture(index));
        // Index and colour are captured by value, because the index moves on and the part is gone
        // after the loop. The controller and the page belong to the scene and can be referred to.
        const auto choose = [&controller, &page, index, color = part.color] {
            controller.PassStencilColorBuffer(*page.GetStencilTextureColor(index), kPictureSide);
            controller.ChangeBrushColor(color);
        };
        // Three buttons at x -360, 0 and 360. The 1 taken off the index centres them for three
        // parts.
        content::AddButton(screen, part.name, {{360.0f * float(index - 1), -800}, {{300, 220}}},
                           {.color = part.color, .icon = part.icon})
            .button.onClick.Bind(choose);
        // Chooses the first part at once, so there is a stencil and a colour before a button is
        // pressed. Splash below depends on it.
        if (index++ == 0) choose();
    }
    Splash(controller);
}

}  // namespace

engine::MeshRenderer& AddSheet(float side) {
    const Project::Mesh::VertexGrid grid(17, 17);
    // The collider and the renderer share this mesh. Code that reshapes the sheet has to give both
    // the new one, as Bulge does.
    const auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions = grid.Positions({side, side});
    // Painting needs these to find the spot on the texture that belongs to a point on the sheet.
    mesh->uvs = grid.Uvs();
    mesh->indices = grid.Indices();

    SceneObject& sheet = engine::CreateObject("Sheet");
    sheet.Add<engine::MeshCollider>().SetMesh(mesh);
    engine::MeshRenderer& renderer = engine::AddMesh(sheet, mesh);
    renderer.castsShadows = false;
    renderer.OwnMaterial().gloss = 0.0f;
    return renderer;
}

void AddActionPointer(float lift) {
    SceneObject& screen = content::CreateCanvas("Input").Owner();
    content::AddTouchArea(screen, "Touch area").Add<TriggerAreaDetector>();
    // Carries the converter, while the visible ring is a child that the converter gets as its
    // pointer.
    SceneObject& follower = content::AddGroup(screen, "Follower", {{}, {{10, 10}}});
    engine::Image& cursor =
        content::AddImage(follower, "Cursor", content::sprites::Ring(), {{}, {{130, 130}}});
    follower.Add<TouchPointToActionPointConverter>([&](auto& converter) {
        converter.pointer = cursor.GetWidget();
        converter.offsetToHeightRatio = lift;
        converter.maxSpeedLimit = 6000.0f;
        converter.activationDelay = 0.1f;
        converter.initialMousePosition = {0.7f, 0.25f};
    });
}

std::shared_ptr<const PaintBrush> SoftBrush() {
    // Smaller than the hard dot of 0.9, which leaves room for the blur to fade before the edge of
    // the picture.
    return BrushOf(Figure::Circle({}, 0.65f), 0.6f);
}

engine::EngineSettings SprayScene() {
    return SingleScene(BuildSpray);
}

engine::EngineSettings EaselScene() {
    return SingleScene(BuildEasel);
}

engine::EngineSettings ColouringScene() {
    return SingleScene(BuildColouring);
}

}  // namespace test

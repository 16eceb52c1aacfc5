/*
 * Builds the vehicle parts as object templates, and their meshes and shop pictures. A template
 * picks a furnishing function by the part's type; when it runs, that function starts from the
 * setup common to all parts, then adds the shapes from the models, the values from the catalogue,
 * and what the race needs. Pictures take another path: a sprite asks a shared shelf for its
 * texture, and the shelf renders the part's whole mesh unless the texture still exists. The
 * catalogue must be among the project's resources before a part is furnished or a picture drawn.
 */
#include "content/garage/part_templates.h"

#include <algorithm>
#include <map>

#include "content/combat/armament.h"
#include "content/garage/part_catalogue.h"
#include "content/layers.h"
#include "content/models/part_models.h"
#include "content/race/vehicle_fittings.h"
#include "engine/core/static.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portrait.h"
#include "engine/ui/sprite.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/pools.h"
#include "game/vehicle/health_block.h"
#include "game/vehicle/speed_block.h"

namespace content {
namespace {

using engine::SceneObject;

/// A part's picture, in canvas units.
constexpr glm::ivec2 kPictureSize{320, 240};
/// Its pixels. A shop card shows it at not much more than a third of the canvas size, and the cockpit's
/// showpiece at 1.4 times, so only a cockpit's picture has as many pixels as canvas units.
constexpr glm::ivec2 kCardPicturePixels{240, 180};

// The ID is the index into the section, and `at` throws if the catalogue has no such entry.
const PartEntry& EntryOf(PartType type, int id) {
    return Catalogue().Of(type).parts.at(id);
}

// Must come first in each furnishing function: the later steps hang shapes on `mesh`, and look up
// the catalogue by the `type` and `ID` set here.
template <class Kind>
Kind& AddPart(SceneObject& root, const PartDefinition& definition) {
    root.SetLayer(layers::kParts);
    root.GetTransform().SetLocalScale(PartPool::kLooseScale);
    auto& part = root.Add<Kind>();
    part.type = definition.type;
    part.ID = definition.ID;
    part.length = definition.length;
    part.mesh = root.AddChild("Mesh").GetTransform();
    part.rb = root.Add<engine::RigidBody>();
    part.rb->SetKinematic(true);
    return part;
}

// The box sits on the root, not on the mesh child, so the bounds are in the root's space.
void AddBox(SceneObject& root, const engine::Bounds& bounds) {
    auto& box = root.Add<engine::BoxCollider>();
    box.SetCentre(bounds.Centre());
    box.SetSize(bounds.Size());
}

// For cockpits, blocks and wheels. Weapons get no `SpeedBlock`, as the catalogue holds no power or
// weight for them.
void AddDrive(const Part& part) {
    const PartEntry& entry = EntryOf(part.type, part.ID);
    auto& drive = part.Owner().Add<SpeedBlock>();
    drive.power = entry.power;
    drive.weight = entry.weight;
}

// What cockpits and blocks have in common. The part must have come from `AddPart`, and a cockpit's
// capacity is set by the caller.
void FurnishBody(BodyPart& body, const BodyModel& model) {
    SceneObject& root = body.Owner();
    body.weaponSlot = root.AddChild("Weapon slot", model.weaponSlot).GetTransform();
    engine::AddMesh(body.mesh->Owner(), model.mesh);
    AddBox(root, model.collider);
    AddDrive(body);
    root.Add<HealthBlock>().maxHealth = EntryOf(body.type, body.ID).health;
    FitForRace(body, model.exhaust);
}

void FurnishCockpit(SceneObject& root, const PartDefinition& definition) {
    auto& cockpit = AddPart<Cockpit>(root, definition);
    cockpit.capacity = EntryOf(PartType::Cockpit, definition.ID).capacity;
    FurnishBody(cockpit, CockpitModel(definition.name));
}

void FurnishBlock(SceneObject& root, const PartDefinition& definition) {
    FurnishBody(AddPart<Block>(root, definition), BlockModel(definition.name));
}

void FurnishWheel(SceneObject& root, const PartDefinition& definition) {
    const WheelModel& model = WheelModelOf(definition.name);
    auto& wheel = AddPart<Wheel>(root, definition);
    wheel.wheelLevel = definition.wheelLevel;
    wheel.axel = engine::AddMesh(root.AddChild("Axle", model.centre), model.axle).Owner();
    // A loose wheel shows no axle, so it starts switched off.
    wheel.axel->SetActive(false);
    // An empty pivot at the wheel's centre. Without a belt the mesh moves into it below; with one
    // it stays empty.
    wheel.tire = root.AddChild("Tire", model.centre).GetTransform();
    engine::AddMesh(wheel.mesh->Owner(), model.tire);
    if (model.belt) {
        // Each belt gets a material of its own, so a change to one wheel's leaves the others as
        // they are.
        const auto links = engine::Material::Make(engine::Shader::Scrolling);
        links->SetBaseMap(TreadTexture());
        // With a belt, the mesh stays a child of the root and so has to be moved to the centre
        // itself. In the other branch it keeps its zero offset inside the tire, which is there
        // already.
        wheel.mesh->SetLocalPosition(model.centre);
        wheel.treads = engine::AddMesh(wheel.mesh->Owner().AddChild("Belt"), model.belt, links);
    } else {
        // The mesh spins inside the tire, which steers.
        wheel.mesh->SetParent(wheel.tire, /*keepWorldPose=*/false);
    }
    root.Add<engine::SphereCollider>();
    AddDrive(wheel);
    FitForRace(wheel);
}

void FurnishWeapon(SceneObject& root, const PartDefinition& definition) {
    const WeaponModel& model = WeaponModelOf(definition.name);
    auto& weapon = AddPart<Weapon>(root, definition);
    weapon.weaponType = definition.weaponType;
    engine::AddMesh(weapon.mesh->Owner(), model.mesh);

    // Stays empty for a weapon without a spinning piece, and is passed to `ArmWeapon` either way.
    engine::Ref<engine::Transform> spinner;
    if (model.spinner) {
        spinner = weapon.mesh->Owner().AddChild("Spinner", model.spinnerPivot).GetTransform();
        engine::AddMesh(spinner->Owner(), model.spinner);
    }
    AddBox(root, model.collider);
    FitForRace(weapon);
    ArmWeapon(root, definition, spinner);
}

}  // namespace

engine::ObjectTemplate PartTemplate(PartType type, int id) {
    // In the order of `PartType`, which is the index.
    constexpr std::array kFurnishers{&FurnishCockpit, &FurnishBlock, &FurnishWheel, &FurnishWeapon};
    const auto furnish = kFurnishers.at(static_cast<int>(type));
    const PartDefinition& definition = DefinitionOf(type, id);
    // The function holds a reference to the definition, not a copy, so the definition must outlive
    // the template.
    return {std::string(definition.name),
            [furnish, &definition](SceneObject& root) { furnish(root, definition); }};
}

// Cockpits and blocks are a single mesh anyway. Wheels and weapons can be built from several, so
// their models carry a joined one for this.
std::shared_ptr<engine::Mesh> WholeMeshOf(PartType type, int id) {
    const std::string_view name = DefinitionOf(type, id).name;
    switch (type) {
        case PartType::Cockpit: return CockpitModel(name).mesh;
        case PartType::Block: return BlockModel(name).mesh;
        case PartType::Wheel: return WheelModelOf(name).whole;
        case PartType::Weapon: return WeaponModelOf(name).whole;
    }
    return nullptr;
}

namespace {

/// The pictures that are shown, and a tab's worth of those shown last, so that the shop of the next level
/// seldom has to render them again. The rest go with the sprites that showed them.
class PictureShelf {
public:
    // Finds or renders the texture, then moves it to the front of `recent`. With room for three,
    // taking A, B, C, A and then D leaves D, A, C: B drops out, and lives on only if something
    // else still holds it.
    std::shared_ptr<engine::Texture> Take(PartType type, int id) {
        std::weak_ptr<engine::Texture>& shown = this->shown[{type, id}];
        // Empty both for a part never pictured, whose map entry was created just now, and for one
        // whose texture has since gone.
        std::shared_ptr<engine::Texture> picture = shown.lock();
        if (!picture) {
            picture = engine::RenderToTexture(
                {.pieces = {{WholeMeshOf(type, id)}},
                 .size = type == PartType::Cockpit ? kPictureSize : kCardPicturePixels});
            shown = picture;
        }
        // Removed before it is inserted again, or a picture taken twice would fill two places and
        // push out another.
        std::erase(recent, picture);
        recent.insert(recent.begin(), picture);
        // One removal is enough, as a call adds at most one entry.
        if (std::ssize(recent) > LargestTab()) recent.pop_back();
        return picture;
    }

private:
    static int LargestTab() {
        std::size_t largest = 0;
        for (const PartType type : kPartTypes) largest = std::max(largest, Catalogue().Of(type).parts.size());
        return static_cast<int>(largest);
    }

    // Weak, so that the map finds a texture still in use without keeping it alive.
    std::map<std::pair<PartType, int>, std::weak_ptr<engine::Texture>> shown;
    std::vector<std::shared_ptr<engine::Texture>> recent;  ///< The latest first.
};

engine::Static<PictureShelf> pictures;

}  // namespace

std::shared_ptr<engine::Sprite> PictureOf(PartType type, int id) {
    // The size is in canvas units for both resolutions. 320 by 240 and 240 by 180 are both four to
    // three, so the smaller texture is not distorted.
    return std::make_shared<engine::Sprite>(kPictureSize, [type, id] { return pictures->Take(type, id); });
}

}  // namespace content

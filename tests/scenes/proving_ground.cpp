/*
 * Builds the bodies and surfaces that physics tests run on, and drives the car among them.
 * TestCar::Make assembles chassis, blocks and wheels already settled on their springs; after that
 * OnPhysicsStep applies the forces of each step, reading topSpeed and heading, which callers may
 * change at will. WindingRoad bases both its mesh and its steering on CentreAt, so a car given
 * Heading follows the same curve that the collider has. Road and sheet share one triangulation,
 * which expects positions row by row.
 */
#include "scenes/proving_ground.h"

#include "engine/core/time.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh.h"

namespace test {
namespace {

constexpr float kChassisMass = 1000.0f;
constexpr float kWheelMass = 50.0f;
constexpr float kWheelRadius = 0.5f;
constexpr float kWheelDrop = 0.4f;  ///< From the middle of the blocks down to the unloaded axles.
// How far the springs give under the standing load. Make uses it twice, for the ride height and
// for lifting the wheels, and both must agree with the springs.
constexpr float kSag = 0.12f;
// Share of the remaining turn made per second: a step of 0.02 s covers 20 * 0.02 = 0.4 of it.
constexpr float kTurnRate = 20.0f;
constexpr float kLevellingStrength = 2.0f;

// Reads the car's root, body and drag, so Make must set these first. The position is that of the
// unloaded axle, relative to the root.
engine::RigidBody& AddWheel(const TestCar& car, glm::vec3 position, int wheelCount) {
    engine::SceneObject& wheel = car.root->Owner().AddChild("Wheel", position);
    // The half turn makes local x point outward on the left side too, and leaves y, the axis of
    // the suspension, as it was.
    if (position.x < 0.0f) wheel.GetTransform().SetLocalEuler({0.0f, 180.0f, 0.0f});
    auto& tyre = wheel.Add<engine::SphereCollider>();
    tyre.SetRadius(kWheelRadius);
    tyre.friction = 0.0f;
    auto& body = wheel.Add<engine::RigidBody>();
    body.SetMass(kWheelMass);
    // The push in OnPhysicsStep counts the wheels' mass with the chassis's drag, so both must have
    // the same drag.
    body.drag = car.body->drag;

    // Every wheel bears an equal part. With four wheels that is (100,000 + 9,810) / 4 = 27,452.5
    // of load and 250 of mass. The wheels' own weight is left out because the ground bears it
    // directly.
    const float share = 1.0f / static_cast<float>(wheelCount);
    const float load = TestCar::kDownForce + kChassisMass * 9.81f;
    auto& joint = wheel.Add<engine::Joint>();
    joint.SetMotion(
        {.alongY = {-0.1f, 0.3f, engine::Spring::Carrying(load * share, kSag, kChassisMass * share)}});
    joint.SetConnectedBody(car.body);
    return body;
}

/// Two triangles for each cell of a grid whose rows run along x.
void Triangulate(engine::Mesh& mesh, std::uint32_t columns) {
    // The bound stops before the last row, which has no row ahead of it. Four positions in two
    // columns give a single cell, with triangles 0, 2, 1 and 1, 2, 3; this winding makes them face
    // up when x grows along a row and z from row to row.
    for (std::uint32_t corner = 0; corner + columns + 1 < mesh.positions.size(); ++corner) {
        // The last corner of a row has no neighbour to its right; a cell there would reach across
        // to the start of the next row.
        if (corner % columns == columns - 1) continue;
        const std::uint32_t ahead = corner + columns;
        mesh.indices.insert(mesh.indices.end(), {corner, ahead, corner + 1, corner + 1, ahead, ahead + 1});
    }
}

engine::MeshCollider& MakeSurface(glm::vec3 position, engine::Mesh mesh) {
    auto& collider = engine::CreateObject("Surface", position).Add<engine::MeshCollider>();
    collider.SetMesh(std::make_shared<engine::Mesh>(std::move(mesh)));
    return collider;
}

// The pivot is relative to the parent and the middle to the pivot, so the limb turns about its own
// origin.
engine::RigidBody& AddLimb(engine::RigidBody& parent, glm::vec3 pivot, glm::vec3 middle, float radius) {
    engine::SceneObject& limb = parent.Owner().AddChild("Limb", pivot);
    auto& collider = limb.Add<engine::CapsuleCollider>();
    collider.SetCentre(middle);
    // Half the height equals the distance from pivot to middle, which puts one end of the capsule
    // at the joint: a middle at 0.3 gives a height of 0.6.
    collider.SetCapsule({.radius = radius, .height = 2.0f * std::abs(middle.y)});
    auto& body = limb.Add<engine::RigidBody>();
    body.SetMass(5.0f);
    body.angularDrag = 2.0f;
    auto& joint = limb.Add<engine::Joint>();
    joint.SetMotion({.aboutX = {-60.0f, 60.0f}, .aboutY = {-20.0f, 20.0f}, .aboutZ = {-40.0f, 40.0f}});
    joint.SetConnectedBody(parent);
    return body;
}

}  // namespace

TestCar& TestCar::Make(glm::vec3 position, int axles) {
    // 0.5 + 0.4 - 0.12 = 0.78 from the ground to the middle of the blocks, once the springs have
    // given.
    const float rideHeight = kWheelRadius + kWheelDrop - kSag;
    engine::SceneObject& object = engine::CreateObject("Car", position + engine::kUp * rideHeight);
    auto& car = object.Add<TestCar>();
    car.body = object.Add<engine::RigidBody>();
    car.body->SetMass(kChassisMass);
    // Level with the unloaded axles, below the blocks, which makes the car harder to tip.
    car.body->SetCentreOfMass({0.0f, -kWheelDrop, 0.0f});
    car.body->drag = 1.0f;
    car.body->angularDrag = 10.0f;
    car.body->sidewaysGrip = 8.0f;
    car.body->continuous = true;

    car.root = object.AddChild("Root").GetTransform();
    for (int cell = 0; cell < 21; ++cell) {
        // Integer division lays the cells out in seven rows of three, x from -1 to 1 and z from -3
        // to 3.
        const glm::vec3 place(cell % 3 - 1, 0, cell / 3 - 3);
        car.root->Owner().AddChild("Block", place).Add<engine::BoxCollider>().friction = 0.0f;
    }
    for (int axle = 0; axle < axles; ++axle) {
        // Spreads the axles evenly from front to back: three stand at 3, 0 and -3. At least two
        // are needed, as the spacing divides by axles - 1.
        const float z = engine::Lerp(3.0f, -3.0f, static_cast<float>(axle) / static_cast<float>(axles - 1));
        for (const float x : {-2.0f, 2.0f})
            car.wheels.emplace_back(AddWheel(car, {x, -kWheelDrop, z}, 2 * axles));
    }
    // Done after the joints are made at the unloaded height. The axles end at 0.78 - 0.4 + 0.12 =
    // 0.5 above the ground, exactly one wheel radius, so the car starts without a drop.
    for (const auto& wheel : car.wheels) wheel->GetTransform().Translate(engine::kUp * kSag);
    return car;
}

void TestCar::Cruise(float speed) {
    topSpeed = speed;
    body->SetVelocity(GetTransform().Forward() * speed);
    // Wheels left at rest would drag on their joints and jolt the chassis.
    for (const auto& wheel : wheels) wheel->SetVelocity(body->Velocity());
}

void TestCar::OnPhysicsStep() {
    body->AddForce(-engine::kUp * kDownForce);
    if (heading) {
        const glm::quat target = engine::LookRotation(heading(body->Position()));
        body->MoveRotation(engine::Slerp(body->Rotation(), target, kTurnRate * engine::time::Delta()));
    }
    // Drag takes speed * drag * mass, so this push balances it at topSpeed. Four wheels make the
    // mass 1,200, and a topSpeed of 20 needs a push of 24,000.
    const float wholeMass = kChassisMass + kWheelMass * static_cast<float>(wheels.size());
    body->AddForce(GetTransform().Forward() * topSpeed * body->drag * wholeMass);
    Level();
}

void TestCar::Level() {
    // The axis that turns the car upright, as long as the sine of its tilt: at 30 degrees the
    // change is 0.5 * 2 = 1 per step, and a level car gets none.
    const glm::vec3 towardUpright = glm::cross(GetTransform().Up(), engine::kUp);
    body->AddTorque(towardUpright * kLevellingStrength, engine::ForceMode::VelocityChange);
}

engine::MeshCollider& WindingRoad::Make(float length) {
    constexpr int kColumns = 5;
    engine::Mesh mesh;
    // Starts ten units behind zero, so that a car placed at the origin has road under its rear
    // wheels.
    for (int row = -10; float(row) <= length; ++row) {
        const float z = float(row);
        for (int column = 0; column < kColumns; ++column) {
            const float across = engine::Lerp(-kHalfWidth, kHalfWidth, column / (kColumns - 1.0f));
            mesh.positions.push_back(CentreAt(z) + engine::kRight * across);
        }
    }
    Triangulate(mesh, kColumns);
    return MakeSurface({}, std::move(mesh));
}

glm::vec3 WindingRoad::CentreAt(float z) {
    // Both cosines are flat at z = 0, so the road begins at the origin, straight and level. It
    // then swings between x 0 and 40 and rises to at most 6.
    return {20.0f * (1.0f - std::cos(z / 60.0f)), 3.0f * (1.0f - std::cos(z / 45.0f)), z};
}

glm::vec3 WindingRoad::Heading(glm::vec3 from) {
    // The slope over one unit of z, so its z part is 1 and the corrections to x read as slopes.
    // The height difference stays in, which pitches the nose with the road.
    glm::vec3 along = CentreAt(from.z + 0.5f) - CentreAt(from.z - 0.5f);
    // Leans back to the middle by 0.05 per unit of offset: 4 units to the right at z = 0 gives
    // -0.2, about 11 degrees to the left.
    along.x += (CentreAt(from.z).x - from.x) * 0.05f;
    return along;
}

engine::BoxCollider& MakeBox(glm::vec3 centre, glm::vec3 size) {
    auto& box = engine::CreateObject("Box", centre).Add<engine::BoxCollider>();
    box.SetSize(size);
    return box;
}

engine::MeshCollider& MakeSheet(glm::vec3 centre, glm::vec2 size) {
    engine::Mesh mesh;
    // Listed in rows along x, as Triangulate expects; the positions are derived from these,
    // centred on the object.
    mesh.uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    for (const glm::vec2& uv : mesh.uvs) {
        mesh.positions.emplace_back((uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y);
    }
    Triangulate(mesh, 2);
    return MakeSurface(centre, std::move(mesh));
}

engine::Refs<engine::RigidBody> MakeRagdoll(glm::vec3 position) {
    engine::SceneObject& object = engine::CreateObject("Ragdoll", position).AddChild("Hips", engine::kUp);
    object.Add<engine::BoxCollider>().SetSize({0.5f, 0.3f, 0.3f});
    auto& hips = object.Add<engine::RigidBody>();
    hips.SetMass(10.0f);
    auto& chest = AddLimb(hips, {0.0f, 0.15f, 0.0f}, {0.0f, 0.3f, 0.0f}, 0.22f);
    engine::Refs<engine::RigidBody> bodies{hips, chest,
                                           AddLimb(chest, {0.0f, 0.6f, 0.0f}, {0.0f, 0.2f, 0.0f}, 0.2f)};
    // The legs hang from 0.85 with a height of 0.84, so they end 0.01 above the given position.
    // Each side adds its arm before its leg.
    for (const float side : {-1.0f, 1.0f}) {
        bodies.emplace_back(AddLimb(chest, {side * 0.35f, 0.5f, 0.0f}, {0.0f, -0.35f, 0.0f}, 0.1f));
        bodies.emplace_back(AddLimb(hips, {side * 0.15f, -0.15f, 0.0f}, {0.0f, -0.42f, 0.0f}, 0.12f));
    }
    return bodies;
}

}  // namespace test

/*
 * Drives the build screen for the garage tests by turning part codes and cell locations into
 * clicks, presses and releases at screen points. A part goes from shop to vehicle in a fixed
 * order: its tab is opened, its slot pressed, and the pointer moved to a marker and released. Each
 * start or restart waits for the saved vehicle, since the accessors reach everything through
 * AssembleManager::Instance.
 */
#include "content/garage/test_garage.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/controls.h"
#include "game/garage/target_handler.h"
#include "support/widget_presses.h"

namespace test {
namespace {

PartType TypeOf(int code) {
    return static_cast<PartType>(code / kCodesPerType);
}

glm::vec2 ScreenPointOf(const engine::Component& thing) {
    return engine::Camera::Main()->WorldToScreen(
        thing.Owner().Get<engine::Collider>()->WorldBounds().Centre());
}

// Whole hundredths, so that 0.254 gives 25 and tiny float differences seldom reach the compared
// text.
std::string Rounded(glm::vec3 vector) {
    const glm::ivec3 hundredths = glm::round(vector * 100.0f);
    return fmt::format("({} {} {})", hundredths.x, hundredths.y, hundredths.z);
}

}  // namespace

TestGarage::TestGarage(SavedGame save) : game(GameFrom(std::move(save))) {
    WaitForVehicle();
}

void TestGarage::WaitForVehicle() {
    // Instance is tested first because Vehicle() dereferences it.
    ASSERT_TRUE(game.RunUntil([] { return AssembleManager::Instance && Vehicle().saveCarCreated; }));
    game.Step(2);
}

void TestGarage::Restart() {
    game.Restart();
    WaitForVehicle();
}

void TestGarage::RestartWithLayout(const std::string& text) {
    engine::Prefs().SetString(DataHandler::CellDataKey, text);
    Restart();
}

void TestGarage::OpenTab(PartType type) {
    Click(game, Tab::Tabs::ButtonOf(type).Owner());
}

void TestGarage::Buy(int code) {
    OpenTab(TypeOf(code));
    Click(game, SlotOf(code).purchaseButton->Owner());
}

void TestGarage::TakeFromShop(int code) {
    OpenTab(TypeOf(code));
    game.Press(CentreOf(SlotOf(code).Owner()));
}

void TestGarage::PickUp(const Part& part) {
    game.Press(ScreenPointOf(part));
}

void TestGarage::DropAt(glm::ivec2 location, int side) {
    const auto& markers = Vehicle().targets;
    const auto marker = std::ranges::find_if(
        markers, [&](const auto& target) { return target->location == location && target->side == side; });
    // Leaves before the end iterator could be dereferenced. An ASSERT returns from this helper
    // only, so the calling test goes on.
    ASSERT_NE(marker, markers.end()) << "Not offered: " << location.x << ", " << location.y;
    DropOn(**marker);
}

void TestGarage::DropOn(const Target& marker) {
    // The pointer stops short of the marker by the hand's offset in y, so that pointer plus offset
    // falls on the marker.
    ReleaseAt(ScreenPointOf(marker) - glm::vec2(0.0f, Hand().customizationOffset));
}

void TestGarage::ReleaseAt(glm::vec2 point) {
    game.MoveTo(point);
    game.Release();
}

void TestGarage::BuyAndFit(int code, glm::ivec2 location, int side) {
    Buy(code);
    TakeFromShop(code);
    DropAt(location, side);
    game.Run(1.0f);
}

Slot& TestGarage::SlotOf(int code) {
    // The counterpart of TypeOf: the quotient picks the tab and the remainder the slot within it.
    return Tab::Tabs::SlotOf(TypeOf(code), code % kCodesPerType);
}

engine::Refs<Part> TestGarage::Fitted() {
    engine::Refs<Part> parts;
    for (const auto& [location, cell] : Vehicle().cells) {
        for (const auto& part : {cell.block, cell.left, cell.right, cell.front, cell.top}) {
            if (part) parts.push_back(part);
        }
    }
    return parts;
}

std::string TestGarage::SavedLayout() {
    return engine::Prefs().GetString(DataHandler::CellDataKey);
}

std::vector<std::string> TestGarage::Appearance() {
    std::vector<std::string> lines;
    for (const auto& part : Vehicle().carRB->Owner().GetAllInChildren<Part>()) {
        const engine::Transform& pose = part->GetTransform();
        const auto wheel = part.As<Wheel>();
        // Zero stands for no axle, whether the part is no wheel or its axle is hidden.
        const glm::vec3 axle = wheel && wheel->axel->IsActive()
                                   ? wheel->axel->GetTransform().LocalRotation() * engine::kRight
                                   : glm::vec3();
        // Rotations are written as turned directions, since two quaternions of opposite sign mean
        // the same rotation but would print differently.
        lines.push_back(fmt::format(
            "{} at {} facing {} size {} axle {}", DataHandler::GetValue(part), Rounded(pose.LocalPosition()),
            Rounded(pose.LocalRotation() * engine::kForward), Rounded(pose.LocalScale()), Rounded(axle)));
    }
    std::ranges::sort(lines);
    return lines;
}

}  // namespace test

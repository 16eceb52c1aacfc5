#include "playthrough/monkey.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/pointer.h"

namespace playthrough {
namespace {

/// Half of the presses go to a control and half of the rest to the vehicle, or few would hit anything.
glm::vec2 PickPoint(engine::RandomSource& dice, bool mayBeControl) {
    if (mayBeControl && dice.Value() < 0.5f) {
        std::vector<glm::vec2> controls;
        for (const auto& component : engine::FindAll<engine::Component>()) {
            const bool takesPresses = dynamic_cast<engine::PointerDownHandler*>(&*component) ||
                                      dynamic_cast<engine::PointerClickHandler*>(&*component);
            if (takesPresses && engine::CanBePressed(component->Owner()))
                controls.push_back(CentreOf(component->Owner()));
        }
        if (!controls.empty()) return controls[dice.Range(0, static_cast<int>(controls.size()))];
    }
    const glm::vec2 anywhere{dice.Value(), dice.Value()};
    const glm::vec2 nearVehicle = glm::vec2(0.2f, 0.42f) + anywhere * glm::vec2(0.6f, 0.22f);
    return engine::ScreenSize() * (dice.Value() < 0.5f ? anywhere : nearVehicle);
}

}  // namespace

void PlayAtRandom(Hand& hand, float seconds, std::uint64_t seed) {
    constexpr int kLongHoldFrames = 900;
    engine::RandomSource dice(seed);
    const auto end = engine::time::Now() + seconds;
    while (engine::time::Now() < end) {
        hand.Press(PickPoint(dice, /*mayBeControl=*/true));
        if (dice.Value() < 0.5f) hand.MoveTo(PickPoint(dice, /*mayBeControl=*/false), dice.Range(1, 20));
        // Only a long hold gets anywhere in a race.
        const int hold = dice.Value() < 0.03f ? dice.Range(0, kLongHoldFrames) : dice.Range(0, 4);
        for (int frame = 0; frame < hold && engine::time::Now() < end; ++frame) hand.Step();
        hand.Release();
        hand.Step(dice.Range(0, 10));
    }
}

}  // namespace playthrough

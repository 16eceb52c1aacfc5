#pragma once

#include <memory>

#include <glm/glm.hpp>

/// A pointer with numbered buttons.
class IInputCore {
public:
    virtual ~IInputCore() = default;

    /// Whether the button went down in this frame.
    virtual bool IsDown(int index) const = 0;
    /// Whether it is held.
    virtual bool IsActive(int index) const = 0;
    /// Whether it was released in this frame.
    virtual bool IsUp(int index) const = 0;
    /// In screen pixels.
    virtual glm::vec2 Position() const = 0;
};

/// The engine's pointer, whose only button is 0.
class Input_DefaultMouse final : public IInputCore {
public:
    bool IsDown(int index) const override;
    bool IsActive(int index) const override;
    bool IsUp(int index) const override;
    glm::vec2 Position() const override;
};

/// The pointer, from a source that can be swapped.
namespace InputWrapper {

/// Null goes back to the engine's pointer.
void SetCore(std::shared_ptr<IInputCore> icore);

bool GetMouseButtonDown(int index);
bool GetMouseButton(int index);
bool GetMouseButtonUp(int index);
glm::vec2 Position();

// The same, for button 0.
bool IsDown();
bool IsActive();
bool IsUp();

}  // namespace InputWrapper

#pragma once

#include "engine/scene/component.h"

/// Has no effect on the object that carries it.
class DeathTimer : public engine::Component {};

/*
 * Shows a health stat in two labels and a bar whenever its handler is called.
 */
#include "modules/props/car_health_debug_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modules/stats/health_stat_controller.h"

void CarHealthDebugView::OnPassingChangesInHealthValue(const HealthStatController& stat, float value) {
    _nameText->text = stat.Owner().name;
    // Fractions are cut off, not rounded: 79.9 shows as 79.
    _hpText->text = fmt::format("HP ({} / {}", engine::TruncateToInt(stat.CurrentStatValue()),
                                engine::TruncateToInt(stat.MaxStatValue()));
    _hpBar->fillAmount = value;
}

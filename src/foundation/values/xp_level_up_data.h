#pragma once

/// Level, experience and experience cap before (`_i`) and after (`_f`) a level-up.
struct XPLevelUpData {
    int lvl_i = 0;
    float xp_i = 0.0f;
    float xp_i_max = 0.0f;
    int lvl_f = 0;
    float xp_f = 0.0f;
    float xp_f_max = 0.0f;

    XPLevelUpData() = default;
    XPLevelUpData(int i_lvl, float i_xp, float i_xpmax) : lvl_i(i_lvl), xp_i(i_xp), xp_i_max(i_xpmax) {}
};

/*
 * Offers coins to a player who returns after an absence. Losing focus or quitting saves the time
 * in the preferences; creation, or regaining focus outside a game, asks for a check. If the
 * absence is long enough and still unpaid, a panel offers an amount to claim once or doubled. A
 * click passes the amount to `CoinReward`, whose callback clears both reward flags and hides the
 * panel.
 */
#include "modules/coins/user_retension_manager.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/helpers/date_time.h"
#include "foundation/helpers/math_function.h"
#include "modules/coins/coin_reward.h"
#include "modules/progression/skill_tree.h"

namespace {

namespace chrono = std::chrono;
using engine::Prefs;

// Saved data is found by these exact strings, spelling included; a changed one would lose what was
// stored under it.
constexpr std::string_view IS_USER_IN_GAME = "IS_USER_IN_GAME";
constexpr std::string_view IS_USER_ALLOWED_TO_BE_REWARDED = "IS_USER_ALLOWED_TO_BE_REWARDED";
constexpr std::string_view IS_USER_AWARDED_FOR_RETURN = "IS_USER_AWARDED_FOR_RETURN";
constexpr std::string_view YEAR_REFERENCE_ON_APPLICATION_PAUSE = "YEAR_REFERENCE_ON_APPLICATION_PAUSE";
constexpr std::string_view MONTH_REFERENCE_ON_APPLICATION_PAUSE = "MONTH_REFERENCE_ON_APPLICATION_PAUSE";
constexpr std::string_view DAY_REFERENCE_ON_APPLICATION_PAUSE = "DAY_REFERENCE_ON_APPLICATION_PAUSE";
constexpr std::string_view HOUR_REFERENCE_ON_APPLICATION_PAUSE = "HOUR_REFERENCE_ON_APPLICATION_PAUSE";
constexpr std::string_view MINIUTE_REFERENCE_ON_APPLICATION_PAUSE = "MINIUTE_REFERENCE_ON_APPLICATION_PAUSE";

constexpr float kBeat = 0.25f;
constexpr std::int64_t kLargestOffer = 100'000'000;
constexpr int kBonusSkill = 3;

void NoteDeparture() {
    // One reading serves all the fields, so that they cannot straddle a midnight. Seconds are not
    // kept.
    const DateTime now = DateTime::Now();
    Prefs().SetInt(YEAR_REFERENCE_ON_APPLICATION_PAUSE, int(now.Date().year()));
    Prefs().SetInt(MONTH_REFERENCE_ON_APPLICATION_PAUSE, int(unsigned(now.Date().month())));
    Prefs().SetInt(DAY_REFERENCE_ON_APPLICATION_PAUSE, int(unsigned(now.Date().day())));
    Prefs().SetInt(HOUR_REFERENCE_ON_APPLICATION_PAUSE, int(now.TimeOfDay().hours().count()));
    Prefs().SetInt(MINIUTE_REFERENCE_ON_APPLICATION_PAUSE, int(now.TimeOfDay().minutes().count()));
    // Despite the name, 1 means that an award for this departure is still open; the award's
    // callback sets it to 0.
    Prefs().SetInt(IS_USER_AWARDED_FOR_RETURN, 1);
}

/// What was never saved is taken from `now`, and so is a moment that does not exist or that the calendar's
/// count of ticks cannot hold.
DateTime LastDeparture(DateTime now) {
    constexpr chrono::year kFirstYear{1};
    constexpr chrono::year kLastYear{9999};
    const auto saved = [](std::string_view key, auto fallback) { return Prefs().GetInt(key, int(fallback)); };
    const chrono::year_month_day date =
        chrono::year(saved(YEAR_REFERENCE_ON_APPLICATION_PAUSE, now.Date().year())) /
        saved(MONTH_REFERENCE_ON_APPLICATION_PAUSE, unsigned(now.Date().month())) /
        saved(DAY_REFERENCE_ON_APPLICATION_PAUSE, unsigned(now.Date().day()));
    const chrono::hours hour(saved(HOUR_REFERENCE_ON_APPLICATION_PAUSE, now.TimeOfDay().hours().count()));
    const chrono::minutes minute(
        saved(MINIUTE_REFERENCE_ON_APPLICATION_PAUSE, now.TimeOfDay().minutes().count()));
    const bool exists = date.ok() && date.year() >= kFirstYear && date.year() <= kLastYear &&
                        hour >= chrono::hours(0) && hour < chrono::days(1) && minute >= chrono::minutes(0) &&
                        minute < chrono::hours(1);
    return exists ? DateTime::Of(date, hour + minute) : now;
}

bool IsRewardOwed() {
    // The first flag is set on creation or return and the second on departure; an award clears
    // both, so a new one needs a new departure.
    return Prefs().GetInt(IS_USER_ALLOWED_TO_BE_REWARDED) == 1 &&
           Prefs().GetInt(IS_USER_AWARDED_FOR_RETURN) == 1;
}

/// Saturates early enough for two results to be added or subtracted.
std::int64_t Truncate(double value) {
    // Two values of at most 2^61 add up to at most 2^62, which fits in 64 bits. The clamp also
    // matters for the cast, which is undefined for a double out of range.
    constexpr double kLimit = 0x1p61;
    return std::isnan(value) ? 0 : std::int64_t(std::clamp(value, -kLimit, kLimit));
}

std::int64_t Round(float value) {
    // Halves go to the even neighbour in the default rounding mode, so a progression of exactly
    // 0.5 counts as 0 in `DrawAmount`.
    return Truncate(std::nearbyint(value));
}

}  // namespace

void UserRetensionManager::SetUserStateAsInGame() {
    Prefs().SetInt(IS_USER_IN_GAME, 1);
}

void UserRetensionManager::SetUserAsOutGame() {
    Prefs().SetInt(IS_USER_IN_GAME, 0);
}

engine::Routine UserRetensionManager::AwardUserForRetain() {
    const float absence = CalculateAbscenceInMinute();
    if (!m_IsShowingAwardPanel && absence >= rewardThreshold && IsRewardOwed()) {
        engine::Routine offering = Offer(absence);
        co_await offering;
    }
    m_IsShowingAwardPanel = false;
}

void UserRetensionManager::OnCreate() {
    Instance = this;
    Prefs().SetInt(IS_USER_ALLOWED_TO_BE_REWARDED, 1);
    ShowPanelForAwardUserForRetain();
}

void UserRetensionManager::OnFocusChanged(bool focused) {
    engine::log::Info(focused ? "Focus : YES" : "Focus : NO");
    if (!focused) {
        NoteDeparture();
        return;
    }
    Prefs().SetInt(IS_USER_ALLOWED_TO_BE_REWARDED, 1);
    if (Prefs().GetInt(IS_USER_IN_GAME) != 1) ShowPanelForAwardUserForRetain();
}

void UserRetensionManager::OnQuit() {
    NoteDeparture();
}

float UserRetensionManager::CalculateAbscenceInMinute() const {
    const DateTime now = DateTime::Now();
    const std::int64_t minutes = chrono::duration_cast<chrono::minutes>(now - LastDeparture(now)).count();
    // The result is a share of at most 1, not minutes: with a maximum of 480, an absence of 120
    // minutes gives 0.25. `rewardThreshold` is compared with this share. A clock that was set back
    // makes it negative.
    return float(std::min<std::int64_t>(minutes, maximumDelayCounter)) / float(maximumDelayCounter);
}

std::int64_t UserRetensionManager::DrawAmount(float absence) const {
    const SkillTree& skills = *playerSkillTree;
    const std::int64_t firstCost = Truncate(skills.GetUpgradeCostForNextLevel(0));
    const std::int64_t secondCost = Truncate(skills.GetUpgradeCostForNextLevel(1));
    const std::int64_t luck =
        Round(engine::random::Range(0.0f, 0.25f) * float(std::abs(firstCost - secondCost)));
    const auto base = float(luck + Truncate(float(firstCost) * 0.75f));

    // The last quarter is for a player who has taken the bonus skill past half way.
    const auto pastHalf = float(Round(skills.GetUpgradeProgression(kBonusSkill)));
    // For costs of 100 and 200 and a full absence, luck adds 0 to 25 to a base of 75. The player
    // gets three quarters of that, 56 to 75, or with the bonus all of it, 75 to 100.
    return std::min(Round(absence * (base * 0.75f + base * 0.25f * pastHalf)), kLargestOffer);
}

engine::Routine UserRetensionManager::Offer(float absence) {
    co_await engine::Seconds(kBeat);
    // This also resets the pick, so it must come before the loop that waits for one.
    SetUpPanel(DrawAmount(absence));
    while (!m_IsAwardPicked) co_await engine::Seconds(kBeat);

    offlineRewardAnimator->SetTrigger("DISAPPEAR");
    animatorForClaimRewardWithAd->SetTrigger("DEACTIVE");
    co_await engine::Seconds(kBeat);
}

void UserRetensionManager::SetUpPanel(std::int64_t amount) {
    m_IsAwardPicked = false;
    m_IsShowingAwardPanel = true;
    OfferOn(*claimRewardButton, "Claim", amount);
    OfferOn(*claimRewardWithAdButton, "Claim with Ad", 2 * amount);
    awardAmountText->text = fmt::format(" {} ({})", MathFunction::GetCurrencyInFormat(double(amount)),
                                        MathFunction::GetCurrencyInFormat(double(2 * amount)));
    holderReference->SetActive(true);
    offlineRewardAnimator->SetTrigger("APPEAR");
    animatorForClaimRewardWithAd->SetTrigger("ACTIVE");
}

void UserRetensionManager::OfferOn(engine::Button& button, std::string_view logLine, std::int64_t amount) {
    // A handler left from an earlier offer would run first and pay the old amount.
    button.onClick.Clear();
    // The view is kept until the click, so `logLine` must refer to text that lives on, such as a
    // literal.
    button.onClick.Add(this, [this, logLine, amount] {
        // The panel stays up for a moment after a click, and without this check a second click on
        // either button would pay again.
        if (m_IsAwardPicked) return;
        engine::log::Info(logLine);
        GiveAward(amount, 0);
    });
}

void UserRetensionManager::GiveAward(std::int64_t t_RewardAmount, int t_CurrentLevel) {
    m_IsAwardPicked = true;
    // The shower may outlast this scene, and the absence must be marked as paid even so.
    CoinReward::Instance->AwardCoin(t_CurrentLevel, t_RewardAmount, [holder = holderReference] {
        Prefs().SetInt(IS_USER_ALLOWED_TO_BE_REWARDED, 0);
        Prefs().SetInt(IS_USER_AWARDED_FOR_RETURN, 0);
        if (holder) holder->SetActive(false);
    });
}

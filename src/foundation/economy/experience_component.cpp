/*
 * Turns reports from the saved total into pairs of old and new values for the event's listeners,
 * the subclass's hook among them while enabled.
 */
#include "foundation/economy/experience_component.h"

void ExperienceComponent::OnCreate() {
    _experienceSavedData.emplace(_uniqueExperieneKey.Value(), 0.0,
                                 engine::Listener<double>(this, &ExperienceComponent::Report));
}

void ExperienceComponent::OnEnable() {
    OnExperienceChanged.Add(this, &ExperienceComponent::OnExperienceUpdated);
}

void ExperienceComponent::OnDisable() {
    OnExperienceChanged.Remove(this, &ExperienceComponent::OnExperienceUpdated);
}

void ExperienceComponent::Report(double total) {
    const double previous = std::exchange(_previousValueOfExperience, total);
    // Totals of 0, 50 and 80 raise (0, 0), (50, 50) and (50, 80).
    OnExperienceChanged.Raise(previous == 0.0 ? total : previous, total);
}

#pragma once

#include <filesystem>

class GlobalMonetizationStateController;
class UniversalAdsController;

// The gameplay library's ads and boosters, furnished as a game would. Call these inside a build.
namespace test {

/// The demo network on a screen of its own, with the buttons "Skip" and "Close".
UniversalAdsController& AddDemoAds(std::filesystem::path clip);

/// The boosters "Earning" and "Water", each with a button of its name and " offer".
GlobalMonetizationStateController& AddBoosters();

}  // namespace test

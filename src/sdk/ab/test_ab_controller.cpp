/*
 * Drives a test panel with one row per enabled experiment. Each row works on a copy of its entry,
 * but the copy shares the value object, so a forced value reaches later reads of the experiment.
 * Stepping changes just the row's selection, and nothing is stored until the panel's Apply runs
 * through the rows, hides the panel and calls the completion callback.
 */
#include "sdk/ab/test_ab_controller.h"

namespace VantorSDK {

void TestABDataChangeUI::Load(ABKeep entry) {
    if (!entry.hardAB) return engine::log::Error("The experiment {} has no value", entry.title);
    keep = std::move(entry);

    std::string stored;
    keep.hardAB->GetValue(stored);
    selectionIndex = static_cast<int>(keep.displayDefinitions.size()) - 1;
    // Searches from the last definition down and ends at kNone if none matches, which also covers
    // an empty list. With values 0, 1, 2 and a stored 1, the index goes from 2 to 1 and stops.
    while (selectionIndex != kNone && keep.displayDefinitions[selectionIndex].value != stored)
        --selectionIndex;
    typeTitleText->text = keep.hardAB->GetKey();
    ShowSelection();

    for (const auto& [button, direction] : {std::pair(nextValueButton, 1), std::pair(prevValueButton, -1)}) {
        button->onClick.Clear();
        button->onClick.Add(this, std::bind_front(&TestABDataChangeUI::Step, this, direction));
    }
}

void TestABDataChangeUI::Apply() {
    if (selectionIndex == kNone) return;
    keep.hardAB->ForceSetValue(keep.displayDefinitions[selectionIndex].value);

    if (!ABMan::Instance) return;
    const CustomDefSetup& dimension = ABMan::Instance->customDefinitionSetup;
    // Leaving here for other experiments also avoids the int read below, which would log an error
    // for text that is not a number.
    if (dimension.type != keep.ab_type || dimension.definitions.empty()) return;
    int value = 0;
    keep.hardAB->GetValue(value);
    dimension.CheckCustomDimensions(value);
}

void TestABDataChangeUI::Step(int direction) {
    const int count = static_cast<int>(keep.displayDefinitions.size());
    if (count == 0) return;
    // Adding count keeps the sum from going negative. With 3 values, a step back from 0 gives (0 -
    // 1 + 3) % 3 = 2. With nothing selected, either button picks the first value.
    selectionIndex = selectionIndex == kNone ? 0 : (selectionIndex + direction + count) % count;
    ShowSelection();
}

void TestABDataChangeUI::ShowSelection() {
    if (selectionIndex == kNone) {
        valueText->text = "server was silent";
        return;
    }
    const ABDisplayDefinitions& selected = keep.displayDefinitions[selectionIndex];
    valueText->text = selected.significance.empty() ? selected.value : selected.significance;
}

void TestABController::Init(std::function<void()> onDone, const std::vector<ABKeep>& entries) {
    onTestApply = std::move(onDone);
    root->SetActive(true);

    for (const auto& row : std::exchange(modules, {})) {
        if (row) engine::DestroyNow(row->Owner());
    }
    for (const ABKeep& entry : entries) {
        if (entry.disable_Android) continue;
        engine::SceneObject& row = moduleTemplate.Instantiate(spawnRoot);
        row.GetTransform().SetLocalScale(1.0f);
        modules.emplace_back(row.Get<TestABDataChangeUI>())->Load(entry);
    }

    applyButton->onClick.Clear();
    applyButton->onClick.Add(this, &TestABController::Apply);
    if (modules.empty()) Apply();
}

void TestABController::Apply() {
    for (const auto& row : modules) row->Apply();
    root->SetActive(false);
    // The callback is cleared before it is called, so it runs once, and it may call Init again
    // without its new callback being lost.
    if (const auto done = std::exchange(onTestApply, nullptr)) done();
}

}  // namespace VantorSDK

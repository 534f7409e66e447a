/*
 * Reads and writes the tutorial's stage as an integer in the preferences, holding no copy of its
 * own, so a read gets whatever the store has at that moment.
 */
#include "common/data/progress/TutorialStageProvider.h"

#include "common/framework/logging/TesselLogger.h"
#include "engine/device/Preferences.h"

namespace common {

TutorialStage TutorialStageProvider::GetCurrentStage(const engine::Preferences& preferences) {
    // The number is cast unchecked: a stored 42 becomes a stage equal to none of the listed ones,
    // and IsFinished is then false.
    return static_cast<TutorialStage>(
        preferences.GetInt(TutorialKey, static_cast<std::int64_t>(TutorialStage::CheckForTapNHold)));
}

void TutorialStageProvider::SetStage(engine::Preferences& preferences, TutorialStage stage) {
    preferences.SetInt(TutorialKey, static_cast<std::int64_t>(stage));
    preferences.Flush();
}

bool TutorialStageProvider::IsFinished(const engine::Preferences& preferences) {
    return GetCurrentStage(preferences) == TutorialStage::Finished;
}

void TutorialStageProvider::ClearStage(engine::Preferences& preferences) {
    TesselLogger::Log("Cleared Tutorial Stage", TutorialLogColor, TesselLogTag::Gameplay);
    preferences.DeleteKey(TutorialKey);
    preferences.Flush();
}

}  // namespace common

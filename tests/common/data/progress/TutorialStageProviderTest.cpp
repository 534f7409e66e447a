// The tutorial's stage in the preferences store: what an absent key reads as, and that every write is on disk at once.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/data/progress/TutorialStageProvider.h"
#include "engine/ScratchFolder.h"
#include "engine/device/Preferences.h"

using common::TutorialStage;
using common::TutorialStageProvider;

namespace {

/// The stage a store opened on the folder after the process was killed would read: only flushed writes survive.
TutorialStage StageAfterKill(const engine::testing::ScratchFolder& folder) {
    engine::testing::ScratchFolder copy;
    for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal"})
        if (std::filesystem::exists(folder.Path() / file))
            std::filesystem::copy(folder.Path() / file, copy.Path() / file);
    return TutorialStageProvider::GetCurrentStage(engine::Preferences(copy.Path()));
}

TEST(TutorialStageProvider, ANewGameStartsAtTheHoldAndAStageSurvivesAKillAtOnce) {
    engine::testing::ScratchFolder folder;
    engine::Preferences store(folder.Path());
    EXPECT_EQ(TutorialStageProvider::GetCurrentStage(store), TutorialStage::CheckForTapNHold);
    EXPECT_FALSE(TutorialStageProvider::IsFinished(store));

    TutorialStageProvider::SetStage(store, TutorialStage::SaveUpForPowerUpgrade);
    EXPECT_EQ(TutorialStageProvider::GetCurrentStage(store), TutorialStage::SaveUpForPowerUpgrade);
    EXPECT_EQ(store.GetInt(TutorialStageProvider::TutorialKey), 12) << "stored by its number";
    EXPECT_EQ(StageAfterKill(folder), TutorialStage::SaveUpForPowerUpgrade);

    TutorialStageProvider::SetStage(store, TutorialStage::Finished);
    EXPECT_TRUE(TutorialStageProvider::IsFinished(store));

    TutorialStageProvider::ClearStage(store);
    EXPECT_FALSE(store.HasKey(TutorialStageProvider::TutorialKey));
    EXPECT_EQ(TutorialStageProvider::GetCurrentStage(store), TutorialStage::CheckForTapNHold);
    EXPECT_EQ(StageAfterKill(folder), TutorialStage::CheckForTapNHold);
}

}  // namespace

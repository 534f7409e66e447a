/*
 * Loads one level into the player's race state and later cuts its watchers off. Setup fills the
 * plain and reactive values, derives the two shares from them and builds the checkpoint queue,
 * which the race process then consumes from the front. Dispose swaps properties for fresh ones
 * holding the last value, so they can still be read.
 */
#include "game/race/process/RacePlayerModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "common/framework/logging/TesselLogger.h"

namespace game::race {

void RacePlayerModel::Setup(float health, const common::RaceLevelConfig& level) {
    MaxHealth = health;
    CurrentHealth.SetValue(health);
    DistanceToPass = level.BaseDistanceToComplete;
    TimeLeft.SetValue(level.TimeToComplete);

    // A local copy, so the lambda holds the number and not this object; a later change of
    // MaxHealth reaches the share only through another Setup.
    const float maxHealth = MaxHealth;
    HealthPercent =
        CurrentHealth.Select([maxHealth](float current) { return maxHealth != 0 ? current / maxHealth : 0; });
    const float length = DistanceToPass;
    PassedDistancePercent = PassedDistance.Select([length](float passed) { return length > 0 ? passed / length : 1; });

    // Sorted by insertion after every equal distance, so that equal ones keep their list order.
    std::vector<common::RaceCheckPointData> sorted;
    for (const common::RaceCheckPointData& checkpoint : level.Checkpoints)
        sorted.insert(std::ranges::upper_bound(sorted, checkpoint.Distance, {}, &common::RaceCheckPointData::Distance),
                      checkpoint);
    CheckPoints.clear();
    for (const common::RaceCheckPointData& checkpoint : sorted) {
        // Strictly before the finish: at a length of 1000, a checkpoint at 999 stays and one at
        // 1000 goes. The race process tests the win before checkpoints, so that one could never be
        // credited.
        if (checkpoint.Distance < level.BaseDistanceToComplete) {
            CheckPoints.push_back(checkpoint);
            continue;
        }
        common::TesselLogger::LogWarning(
            fmt::format("Check point distance {} is greater than level distance {} and will be ignored",
                        checkpoint.Distance, level.BaseDistanceToComplete),
            glm::vec4(1, 0.92156863f, 0.015686275f, 1), common::TesselLogTag::Gameplay);
    }
}

void RacePlayerModel::Dispose() {
    TimeLeft = engine::ReactiveProperty<float>(TimeLeft.Value());
    CurrentHealth = engine::ReactiveProperty<float>(CurrentHealth.Value());
    HealthPercent = engine::ReadOnlyReactiveProperty<float>(HealthPercent.Value());
}

}  // namespace game::race

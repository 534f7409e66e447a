// A new player who does only what the screen shows gets from the first hold to the race, through the garage; and so
// does one whose game stops, by a quit or a kill, after any of its moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "game/idle/tutorial/TutorialTestKit.h"

namespace game::idle::testing {
namespace {

enum class Stop { Quit, Kill };

/// What a play-through met on its way, for the failure messages, and the tutorial steps reported.
struct Trail {
    std::vector<std::string> Steps;
    std::vector<int> Reported;
    std::string Text() const {
        std::string text;
        for (const std::string& step : Steps) text += step + " ";
        return text;
    }
};

bool OwnsTutorialDetail(const common::PlayerProgress& progress) {
    for (const common::ProjectProgress& project : progress.Projects)
        if (project.Id == progress.CurrentProjectId)
            return std::ranges::any_of(project.DetailProgresses, [](const common::DetailProgress& detail) {
                return detail.Id == IdleTutorialService::TutorialDetailId;
            });
    return false;
}

/// Plays from `saved` until the race takes the tutorial over, coming back from the garage as the game would; after
/// `stopAt` moves the game stops as `stop` says and starts again. Returns the moves made.
int PlayThrough(SavedGame& saved, int stopAt, Stop stop, Trail& trail) {
    constexpr int MostMoves = 150;
    int moves = 0;
    while (moves < MostMoves) {
        Launch game(saved);
        trail.Steps.push_back("[" + std::string(engine::EnumName(game.Stage())) + "]");
        NewPlayer player(game);
        bool stopped = false;
        while (game.hudLogic.LeftFor == HudStandIn::Left::None && moves < MostMoves && !stopped) {
            const NewPlayer::Act act = player.Next();
            if (act == NewPlayer::Act::Stuck) {
                ADD_FAILURE() << "nothing to press in " << engine::EnumName(game.Stage()) << ": " << trail.Text();
                return moves;
            }
            if (act != NewPlayer::Act::Drove) trail.Steps.push_back(std::string(engine::EnumName(act)));
            stopped = ++moves == stopAt;
        }
        for (const common::testing::LoggedEvent& event : game.analytics.Events)
            if (event.Name == "Tutorial")
                trail.Reported.push_back(int(std::get<std::int64_t>(event.Parameters.at(0).Value)));
        if (stopped) {
            // Wherever it was, the scene about to be left included.
            trail.Steps.push_back(stop == Stop::Quit ? "QUIT" : "KILL");
            if (stop == Stop::Quit)
                game.Quit();
            else
                game.Kill();
        } else if (game.hudLogic.LeftFor == HudStandIn::Left::Garage) {
            // The garage points at the tutorial detail to fit: it must be owned, and named to the garage.
            EXPECT_EQ(game.Stage(), TutorialStage::GarageSwitchDetailOffer) << trail.Text();
            EXPECT_TRUE(OwnsTutorialDetail(game.progress.Progress)) << trail.Text();
            EXPECT_EQ(game.store.GetInt(common::GarageTutorialHelper::TutorialDetailKey, -1),
                      IdleTutorialService::TutorialDetailId)
                << trail.Text();
            trail.Steps.push_back("garage");
            common::TutorialStageProvider::SetStage(game.store, TutorialStage::SaveUpForPowerUpgrade);
            game.Quit();
        } else if (game.hudLogic.LeftFor == HudStandIn::Left::Race) {
            EXPECT_EQ(game.Stage(), TutorialStage::RaceInputShowcase) << trail.Text();
            trail.Steps.push_back("race");
            return moves;
        }
    }
    ADD_FAILURE() << "the race was never reached: " << trail.Text();
    return moves;
}

TEST(TutorialResume, ANewPlayerFollowingTheScreenReachesTheRaceThroughTheGarage) {
    SavedGame saved;
    Trail trail;
    const int moves = PlayThrough(saved, -1, Stop::Quit, trail);
    EXPECT_LT(moves, 60) << trail.Text();
    EXPECT_EQ(trail.Reported, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 111, 112, 113, 114})) << "every step, once";
}

class TutorialStopTest : public ::testing::TestWithParam<Stop> {};

TEST_P(TutorialStopTest, AGameStoppedAfterAnyMoveCanStillBeFinished) {
    SavedGame uninterrupted;
    Trail first;
    const int moves = PlayThrough(uninterrupted, -1, Stop::Quit, first);
    for (int stopAt = 1; stopAt <= moves; ++stopAt) {
        SavedGame saved;
        Trail trail;
        PlayThrough(saved, stopAt, GetParam(), trail);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "stopped after move " << stopAt;
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(QuitAndKill, TutorialStopTest, ::testing::Values(Stop::Quit, Stop::Kill),
                         [](const auto& info) { return info.param == Stop::Quit ? "Quit" : "Kill"; });

}  // namespace
}  // namespace game::idle::testing

/*
 * Checks the rating flow from both ends: the service that turns answers into analytics events, and
 * the local prompt that decides when its dialog may open. The service tests use a prompt that
 * shows on every request, so the limits on asking play no part there. The prompt tests replay
 * several runs of the game over one preferences store, so that counts and the final answer carry
 * over while the state of a single run does not.
 */
#include <gtest/gtest.h>

#include "common/data/DataTestSupport.h"
#include "common/platform/PlatformTestKit.h"
#include "common/platform/prefs/PreferencesService.h"
#include "common/platform/rating/LocalRatingPrompt.h"
#include "common/platform/rating/RateMeService.h"
#include "common/platform/settings/SettingsConstants.h"
#include "engine/device/Platform.h"
#include "engine/device/Preferences.h"
#include "engine/scene/World.h"

using namespace common;
using namespace common::testing;

TEST(RateMeService, NamesEachAnswer) {
    struct Case {
        RateMeOutcome Outcome;
        const char* Text;
    };
    const Case cases[] = {
        {RateMeOutcome::Rated, "Rate [Rated]"},
        {RateMeOutcome::NotNow, "Rate [Not Now]"},
        {RateMeOutcome::Never, "Rate [Never]"},
        {RateMeOutcome::NativeSuccess, "Rate [Native Success]"},
        {RateMeOutcome::NativeFailed, "Rate [Native Failed] Message [store closed]"},
        {RateMeOutcome(7), ""},
    };
    // The message is passed in every case, but it shows up in the text for NativeFailed alone. The
    // value 7 matches no named outcome and gives an empty text.
    for (const Case& c : cases) EXPECT_EQ(RateMeService::AnalyticsText(c.Outcome, "store closed"), c.Text);
}

namespace {

/// Shows every time it is asked; the test answers.
class AskedPrompt final : public IRatingPrompt {
public:
    explicit AskedPrompt(const AnalyticsRecorder& analytics) : _analytics(&analytics) {}
    void TryShow(AnswerCallback onAnswer) override {
        ++Asked;
        Answer = std::move(onAnswer);
    }
    // Notes how many events were out at the time of the call, which lets a test prove the order of
    // reporting and counting.
    void IncreaseCustomEventCount() override { EventsSentBeforeIncrease.push_back(_analytics->Events.size()); }

    int Asked = 0;
    AnswerCallback Answer;
    std::vector<std::size_t> EventsSentBeforeIncrease;

private:
    const AnalyticsRecorder* _analytics;
};

}  // namespace

TEST(RateMeService, ReportsTheAnswerAndAsksAgainEachTime) {
    AnalyticsRecorder analytics;
    AskedPrompt prompt(analytics);
    RateMeService service(prompt);
    service.TryToOpenRateMe();
    prompt.Answer(RateMeOutcome::Never, {});
    // Even after Never the service asks again; holding back is left to the prompt.
    service.TryToOpenRateMe();
    EXPECT_EQ(prompt.Asked, 2);
    // Two requests but one event: the second request has not been answered.
    EXPECT_EQ(analytics.Events,
              (std::vector<LoggedEvent>{{"RateUs", {{"Rate [Never]", std::string("Rate [Never]")}}}}));

    service.TriggerRateMeCustomEvent();
    // The answer was the first event and the custom event report the second, so a count of 2 means
    // the report goes out before the prompt's count is raised.
    EXPECT_EQ(prompt.EventsSentBeforeIncrease, std::vector<std::size_t>{2});
    EXPECT_EQ(analytics.Events.back().Parameters.at(0).Name, "RateMe | Increase Custom Events");
}

namespace {

class LocalRatingPromptTest : public ::testing::Test {
protected:
    LocalRatingPromptTest() {
        platform.UrlOpener = [this](const std::string& url) { opened.push_back(url); };
    }

    /// One run of the game: a new prompt over the same store, counting its launch.
    LocalRatingPrompt& Launch() {
        // Replaces the previous prompt, dropping what it held in memory; what survives a launch
        // comes from the store.
        prompt.emplace(preferences, platform);
        prompt->Initialize();
        return *prompt;
    }
    /// Whether the dialog opened when asked.
    bool Ask() {
        prompt->TryShow([this](RateMeOutcome outcome, std::string_view) { answers.push_back(outcome); });
        return prompt->Dialog().IsOpen();
    }

    engine::World world;
    engine::Platform& platform = engine::Platform::Of(world);
    ScratchData data;
    engine::Preferences store{data.Folder.Path()};
    PreferencesService preferences{store};
    std::optional<LocalRatingPrompt> prompt;
    std::vector<RateMeOutcome> answers;
    std::vector<std::string> opened;
};

}  // namespace

TEST_F(LocalRatingPromptTest, ShowsAfterEnoughLaunchesOncePerRun) {
    Launch();
    EXPECT_FALSE(Ask());
    Launch();
    EXPECT_FALSE(Ask());
    // Launches one and two were too few; the third opens the dialog.
    Launch();
    ASSERT_TRUE(Ask());
    prompt->Dialog().Answer(RateMeOutcome::NotNow);
    EXPECT_FALSE(Ask());  // Once a run.
    Launch();
    EXPECT_FALSE(Ask());  // Not now starts the counts again.
    EXPECT_EQ(answers, std::vector<RateMeOutcome>{RateMeOutcome::NotNow});
}

TEST_F(LocalRatingPromptTest, ACustomEventBringsItOnAndRatingEndsItForGood) {
    // A first launch with one custom event is enough, where launches alone take three.
    Launch().IncreaseCustomEventCount();
    ASSERT_TRUE(Ask());
    prompt->Dialog().Answer(RateMeOutcome::Rated);
    EXPECT_EQ(opened, std::vector<std::string>{std::string(SettingsConstants::GooglePlayLink)});
    // Four more launches, each with an event, would open the dialog by either route, so it is the
    // Rated answer that keeps it shut.
    for (int run = 0; run < 4; ++run) {
        Launch().IncreaseCustomEventCount();
        EXPECT_FALSE(Ask());
    }
    EXPECT_EQ(answers, std::vector<RateMeOutcome>{RateMeOutcome::Rated});
}

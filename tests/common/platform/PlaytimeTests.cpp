#include <gtest/gtest.h>

#include "common/data/DataTestSupport.h"
#include "common/platform/PlatformTestKit.h"
#include "common/platform/analytics/AnalyticsConstants.h"
#include "common/platform/analytics/AnalyticsPlaytimeService.h"
#include "common/platform/prefs/PreferencesService.h"

using namespace common;

namespace {

/// Frames of a fixed length; 0 while paused.
class SteppedTime final : public ITimeService {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return {}; }
    float DeltaTime() const override { return Delta; }
    float PassedTime() const override { return 0; }
    float FixedDeltaTime() const override { return 0.02f; }
    std::int32_t DeltaTimeMilliseconds() const override { return std::int32_t(Delta * 1000); }
    std::int32_t FixedDeltaTimeMilliseconds() const override { return 20; }
    void UpdateTimeScale(float) override {}
    void StopTime() override {}
    void StartTime() override {}

    /// Seconds; an eighth of a minute, so that the minutes add up exactly.
    float Delta = 7.5f;
};

class PlaytimeTest : public ::testing::Test {
protected:
    /// The marks of one event kind, in the order they went out.
    std::vector<double> Marks(std::string_view name) const {
        std::vector<double> marks;
        for (const auto& event : recorder.Events)
            if (event.Name == name) marks.push_back(std::get<double>(event.Parameters.at(0).Value));
        return marks;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) service.LateTick();
    }

    common::testing::ScratchData data;
    engine::Preferences store{data.Folder.Path()};
    PreferencesService preferences{store};
    SteppedTime time;
    common::testing::AnalyticsRecorder recorder;
    AnalyticsPlaytimeService service{time, preferences};
};

}  // namespace

TEST_F(PlaytimeTest, AFirstRunReportsEachMarkOnTheFrameThatReachesIt) {
    service.Initialize();
    Frames(3);
    EXPECT_TRUE(recorder.Events.empty());
    Frames(1);  // Half a minute.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"Sessiontime", "Playtime"}));
    time.Delta = 0;  // Paused: nothing grows, nothing is reported.
    Frames(100);
    EXPECT_EQ(recorder.Events.size(), 2u);
    time.Delta = 7.5f;
    Frames(20);
    EXPECT_EQ(Marks("Sessiontime"), (std::vector<double>{0.5, 1, 2, 3}));
    EXPECT_EQ(Marks("Playtime"), (std::vector<double>{0.5, 1, 2, 3}));
    EXPECT_FLOAT_EQ(store.GetFloat(AnalyticsConstants::PlaytimeKey), 3);
}

TEST_F(PlaytimeTest, ALaterRunGoesOnFromTheStoredTotal) {
    store.SetFloat(AnalyticsConstants::PlaytimeKey, 12.3f);
    service.Initialize();
    Frames(8 * 3);
    EXPECT_EQ(Marks("Playtime"), (std::vector<double>{15}));
    EXPECT_EQ(Marks("Sessiontime"), (std::vector<double>{0.5, 1, 2, 3}));
}

TEST_F(PlaytimeTest, PastTheListEachMarkIsTwentyMinutesAfterTheLast) {
    store.SetFloat(AnalyticsConstants::PlaytimeKey, 130);
    service.Initialize();
    time.Delta = 60;  // A minute a frame.
    Frames(10);
    ASSERT_EQ(Marks("Playtime"), (std::vector<double>{140}));
    // Reported on the frame that reached 140; the next frame sets the next mark from its own total, 141 + 20.
    Frames(21);
    EXPECT_EQ(Marks("Playtime"), (std::vector<double>{140, 161}));
}

TEST_F(PlaytimeTest, ALongTotalStillGrowsByEveryFrame) {
    // At 2^20 minutes a float total no longer grows by a second's share.
    store.SetFloat(AnalyticsConstants::PlaytimeKey, 1048576);
    service.Initialize();
    time.Delta = 1;
    Frames(60);
    EXPECT_NEAR(service.PassedPlaytimeMinutes(), 1048577, 1e-6);
    EXPECT_EQ(store.GetFloat(AnalyticsConstants::PlaytimeKey), 1048577.0f);
}

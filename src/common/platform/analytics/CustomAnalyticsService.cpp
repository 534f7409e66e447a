/*
 * Builds the parameter table for each kind of game report and passes it to the sender, which
 * delivers it immediately or drops it when no service is set. The strings here are the names that
 * the analytics side receives, so renaming one splits its data. Values keep their C++ type until
 * the sender converts them: enumerators and booleans leave as text, integers and floats as
 * numbers. No state is kept between calls.
 */
#include "common/platform/analytics/CustomAnalyticsService.h"

#include <cmath>
#include <string>

#include "engine/device/Platform.h"
#include "engine/scene/World.h"

namespace common {

// The mark is a float, so it is sent as a double: the first mark arrives as 0.5.
void CustomAnalyticsService::SendPlaytimeAnalytics(float minutes) {
    CustomAnalyticsSender::SendAnalytics(AnalyticEventType::Playtime, AnalyticsParams{{"Time", minutes}});
}

void CustomAnalyticsService::SendSessionAnalytics(float minutes) {
    CustomAnalyticsSender::SendAnalytics(AnalyticEventType::Sessiontime, AnalyticsParams{{"Time", minutes}});
}

// The level travels as an integer, so it can be summed or compared on the analytics side without
// parsing.
void CustomAnalyticsService::SendUpgradeAnalytics(StatType stat, std::int32_t level, PlayerCarModel car) {
    CustomAnalyticsSender::SendAnalytics(AnalyticEventType::Upgrade_attribute,
                                         AnalyticsParams{{"Name", stat}, {"Level", level}, {"Car", car}});
}

// The name is copied into the table, so the caller's text need only last for this call.
void CustomAnalyticsService::SendTuningAnalytics(std::string_view name, PlayerCarModel car) {
    CustomAnalyticsSender::SendAnalytics(AnalyticEventType::Buy_tuning, AnalyticsParams{{"Name", name}, {"Car", car}});
}

// The rating goes out with its fraction here, unlike in the separate rating report, which rounds
// it.
void CustomAnalyticsService::SendRaceStartAnalytics(std::int32_t level, float rating, PlayerCarModel car) {
    CustomAnalyticsSender::SendAnalytics(AnalyticEventType::Start_race,
                                         AnalyticsParams{{"Level", level}, {"Rating", rating}, {"Car", car}});
}

// The result is sent by its enumerator's spelling, for example "lose_time", so renaming an
// enumerator changes the reported value.
void CustomAnalyticsService::SendRaceFinishAnalytics(std::int32_t level, float rating, PlayerCarModel car,
                                                     AnalyticsRaceFinish result) {
    CustomAnalyticsSender::SendAnalytics(
        AnalyticEventType::End_race,
        AnalyticsParams{{"Level", level}, {"Rating", rating}, {"Car", car}, {"Result", result}});
}

// The flag is sent as the text "True" or "False", not as 1 or 0.
void CustomAnalyticsService::SendChestOpenAnalytics(LootBoxRarity rarity, bool rewarded, std::int32_t chestNumber) {
    CustomAnalyticsSender::SendAnalytics(
        AnalyticEventType::IdleChest, AnalyticsParams{{"Rarity", rarity}, {"Ads", rewarded}, {"Amount", chestNumber}});
}

void CustomAnalyticsService::SendRatingAnalytics(float rating, PlayerCarModel car) {
    // A rating of 3.2 is reported as 4, and exactly 4.0 stays 4. The rounded value must fit in 32
    // bits, as the conversion is undefined outside that range.
    const auto rounded = std::int32_t(std::ceil(rating));
    CustomAnalyticsSender::SendAnalytics(AnalyticEventType::Rating, AnalyticsParams{{"Rating", rounded}, {"Car", car}});
}

// The connection is read at the moment of sending, so it describes the network at the time of the
// report, not at the time of the ad request.
void CustomAnalyticsService::SendAdsAvailableAnalytics(ADSType type, ADSAnalyticsPlacement placement,
                                                       ADSAvailableAnalyticsState state) {
    CustomAnalyticsSender::SendAnalytics(
        AnalyticEventType::Video_Ads_Available,
        AnalyticsParams{
            {"AdType", type}, {"Placement", placement}, {"Result", state}, {"Connection", InternetReachable()}});
}

// Uses the same parameter names as the availability report, but its result says whether the ad was
// watched or canceled.
void CustomAnalyticsService::SendAdsWatchAnalytics(ADSType type, ADSAnalyticsPlacement placement,
                                                   ADSWatchAnalyticsState state) {
    CustomAnalyticsSender::SendAnalytics(
        AnalyticEventType::Video_Ads_Watch,
        AnalyticsParams{
            {"AdType", type}, {"Placement", placement}, {"Result", state}, {"Connection", InternetReachable()}});
}

// The only report whose table comes ready-made: names, order and uniqueness are up to the caller.
void CustomAnalyticsService::SendMilesAnalytics(const AnalyticsParams& parameters) {
    CustomAnalyticsSender::SendAnalytics(AnalyticEventType::Miles, parameters);
}

void CustomAnalyticsService::SendTutorialSubStageAnalytics(std::int32_t step) {
    CustomAnalyticsSender::SendAnalytics(AnalyticEventType::Tutorial, AnalyticsParams{{"Step", step}});
}

// The explicit AnalyticsValue selects the single-value overload, which uses the link's name as the
// parameter name too.
void CustomAnalyticsService::SendFollowAnalytics(SettingsFollowLinks link) {
    CustomAnalyticsSender::SendAnalytics(AnalyticEventType::FollowKestrow, AnalyticsValue(link));
}

// The message also becomes the parameter's name, so each different wording makes a new parameter
// on the analytics side.
void CustomAnalyticsService::SendRateUsShowAnalytics(std::string_view message) {
    CustomAnalyticsSender::SendAnalytics(AnalyticEventType::RateUs, AnalyticsValue(message));
}

void CustomAnalyticsService::LogView(Views view) {
    // Converting to text first makes the service receive the string "3" for Racing; passing the
    // enumerator itself would send "Racing", and a bare integer would be sent as a number.
    CustomAnalyticsSender::LogView(ScreenViewEvent, std::to_string(std::int32_t(view)));
}

// Uses the variant that may return null, so a report sent while no world is running says "False"
// instead of needing a world.
bool CustomAnalyticsService::InternetReachable() {
    engine::World* world = engine::World::TryCurrent();
    return world && engine::Platform::Of(*world).InternetReachable();
}

}  // namespace common

// The web links of the settings panel and of the store page.
#pragma once

#include <string_view>

namespace common {

struct SettingsConstants {
    static constexpr std::string_view YouTubeLink = "https://example.com/milepost/videos";
    static constexpr std::string_view DiscordLink = "https://example.com/milepost/community";
    static constexpr std::string_view LinkedInLink = "https://example.com/milepost/studio";
    static constexpr std::string_view WebSiteLink = "https://example.com/milepost";
    static constexpr std::string_view FacebookLink = "https://example.com/milepost/news";
    /// Both are the game's store page; the rating link and the forced update open the first.
    static constexpr std::string_view GooglePlayLink = "https://example.com/milepost/store/android";
    static constexpr std::string_view AppStoreLink = "https://example.com/milepost/store/ios";
};

}  // namespace common

// The playtest driver's commands, as the acceptance scripts use them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ScratchFolder.h"
#include "playtest/Driver.h"

namespace {

// One test sends the driver text commands and checks the JSON answers; Ask only parses them and
// leaves the verdict to its caller, so that refused commands can be tested like accepted ones.
nlohmann::json Ask(playtest::Driver& driver, const std::string& command) {
    return nlohmann::json::parse(driver.Execute(command));
}

}  // namespace

TEST(PlaytestCommands, ListsTheHudAndTapsItsSettingsButton) {
    engine::testing::ScratchFolder data;
    playtest::Options options;
    options.DataFolder = data.Path();
    options.AssetsFolder = MILEPOST_ASSETS_DIR;
    playtest::Driver driver(options);
    ASSERT_TRUE(Ask(driver, "wait 2")["ok"]);

    const nlohmann::json ui = Ask(driver, "ui");
    EXPECT_EQ(ui["scene"], "Idle");
    // Starts false so that a button missing from the list fails just as one out of reach does.
    bool settingsReachable = false;
    for (const auto& node : ui["nodes"])
        if (node["path"].get<std::string>().ends_with("/SettingsButton"))
            settingsReachable = node.value("reachable", false);
    EXPECT_TRUE(settingsReachable);

    EXPECT_TRUE(Ask(driver, "tap SettingsButton")["ok"]);
    const nlohmann::json missing = Ask(driver, "tap NoSuchButton");
    EXPECT_FALSE(missing["ok"]);
    EXPECT_EQ(missing["error"], "no reachable control named NoSuchButton");

    const nlohmann::json state = Ask(driver, "state");
    // The refused tap before this must not show up here: a bad command is the script's mistake,
    // not an error of the game.
    EXPECT_EQ(state["errors"], 0);
    EXPECT_TRUE(Ask(driver, "bogus")["ok"] == false);
    EXPECT_TRUE(Ask(driver, "quit")["ok"]);
    EXPECT_TRUE(driver.Finished());
}

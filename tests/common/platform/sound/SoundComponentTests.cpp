// The components of the sound facade: the click on buttons and the bank loader the start-up waits for.
#include <gtest/gtest.h>

#include "common/platform/sound/ButtonClickSound.h"
#include "common/platform/sound/SoundBankLoader.h"
#include "common/platform/sound/SoundFacade.h"
#include "common/platform/sound/WorldSoundFixture.h"
#include "engine/async/Cancellation.h"
#include "engine/ui/PointerEvent.h"

namespace {

using namespace common;
using namespace common::testing;
using engine::testing::ToneAmplitude;

// Drives the two components as the game would, through a pointer event, node activation and world
// frames, and then checks the loopback sound system that Open adds to the world. Open with an
// empty name writes the test bank without loading it, which lets the loader tests decide when
// loading happens.
class SoundComponentTest : public WorldSoundFixture {};

TEST_F(SoundComponentTest, AButtonClicksOnEveryPressAsTheFingerGoesDown) {
    Open();
    engine::Node& button = _world.Active().CreateNode("Play Button");
    auto& sound = button.AddComponent<ButtonClickSound>();
    engine::PointerEvent press;
    sound.OnPointerDown(press);
    EXPECT_EQ(_sound->LiveInstances(), 1) << "played at the press, with no release yet";
    // The click lasts 0.1 s, which is six updates of 1/60 s. It still sounds after three and is
    // over after the ten that follow.
    EXPECT_GT(ToneAmplitude(Mix(3), 960), 0.2f);
    Mix(10);
    ASSERT_EQ(_sound->LiveInstances(), 0) << "the click has played out";
    sound.OnPointerDown(press);
    // A second press while the first click still plays adds an instance instead of restarting the
    // first.
    sound.OnPointerDown(press);
    EXPECT_EQ(_sound->LiveInstances(), 2);
}

TEST_F(SoundComponentTest, TheLoaderLoadsItsBanksInOrderAsItWakes) {
    Open("");
    // This bank uses the group vca:/Music without defining it, so it depends on the Test bank
    // being loaded earlier.
    _scratch.Write("sounds/Extra.bank.json",
                   R"({"Events": [{"Path": "event:/Extra/tone", "Samples": ["tone.wav"], "Group": "vca:/Music"}]})");
    engine::Node& node = _world.Persistent().CreateNode("[Sound Bank Loader]");
    // Keeps the loader asleep while its list is replaced. On an active node it could wake with the
    // default list before Banks is set.
    node.SetActive(false);
    auto& loader = node.AddComponent<SoundBankLoader>();
    EXPECT_EQ(loader.Banks, std::vector<std::string>{"Master"});
    loader.Banks = {"Test", "Extra"};
    EXPECT_FALSE(SoundFacade::IsBankLoaded("Test"));
    node.SetActive(true);
    EXPECT_TRUE(SoundFacade::IsBankLoaded("Test"));
    EXPECT_TRUE(SoundFacade::IsBankLoaded("Extra")) << "its group comes from the bank before it";
    EXPECT_TRUE(_sound->HasEvent("event:/Extra/tone"));
    EXPECT_TRUE(_errors.Lines.empty());
}

TEST_F(SoundComponentTest, WaitingForABankEndsInTheFrameItIsLoaded) {
    Open("");
    engine::Task<> wait = SoundBankLoader::WaitForBank("Test");
    for (int i = 0; i < 3; ++i) _world.RunFrame(UpdateSeconds);
    EXPECT_FALSE(wait.IsCompleted());
    ASSERT_TRUE(_sound->LoadBank("Test"));
    _world.RunFrame(UpdateSeconds);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.IsFaulted());
    // No frame runs between the call and the check, so the task has to be complete on return.
    EXPECT_TRUE(SoundBankLoader::WaitForBank("Test").IsCompleted()) << "a loaded bank is not waited for";

    engine::CancellationSource cancel;
    engine::Task<> never = SoundBankLoader::WaitForBank("Missing", cancel.Token());
    // Lets the wait get under way before it is cancelled; the frame after the cancellation is
    // where the task is given the chance to end.
    _world.RunFrame(UpdateSeconds);
    cancel.Cancel();
    _world.RunFrame(UpdateSeconds);
    // Must stop the test on failure, as rethrowing a null exception pointer is undefined.
    ASSERT_TRUE(never.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(never.Error()), engine::OperationCanceled);
}

}  // namespace

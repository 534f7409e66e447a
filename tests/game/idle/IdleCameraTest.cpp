// The idle cameras: the follow camera on the car, and the two focus cameras taking turns for the tunings.
#include <gtest/gtest.h>

#include "common/data/configs/TuningConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/CameraBrain.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "game/idle/IdleTestKit.h"
#include "game/idle/camera/IdleCameraService.h"
#include "game/idle/camera/IdleCamerasProvider.h"

namespace game::idle {
namespace {

// The provider's fields refer to the children by name, so a child renamed here must be renamed in
// the Components entry too. The half-second DefaultBlend sets how long the test has to run frames
// before the focus tasks are done.
constexpr const char* Rig = R"({
    "Components": [{"Type": "IdleCamerasProvider", "_brain": "Eye", "_mainCameraVirtual": "Main",
                    "_tuningFocusCameraOne": "One", "_tuningFocusCameraTwo": "Two"}],
    "Children": [
        {"Name": "Eye", "Components": [{"Type": "Camera"},
                                       {"Type": "CameraBrain", "DefaultBlend": {"Seconds": 0.5}}]},
        {"Name": "Main", "Components": [{"Type": "VirtualCamera", "Priority": 10}]},
        {"Name": "One", "Components": [{"Type": "VirtualCamera", "Priority": 20}]},
        {"Name": "Two", "Components": [{"Type": "VirtualCamera", "Priority": 20}]}]})";

TEST(IdleCameras, FocusCamerasTakeTurnsAndClosingGoesBackToTheFollowCamera) {
    shared::testing::RoadWorld road;
    engine::ComponentRegistry::Of(road.world).Register<engine::Camera>("Camera");
    engine::ComponentRegistry::Of(road.world).Register<IdleCamerasProvider>("IdleCamerasProvider");
    road.Add("Rig", Rig);
    auto& cameras = *road.Library().Instantiate("Rig", road.world.Active()).GetComponent<IdleCamerasProvider>();
    IdlePlayerModel model(5, 50);
    // Set before SetupCamera runs, because the test expects all three cameras to follow this very
    // node afterwards.
    model.CameraFocusPoint = &road.world.Active().CreateNode("Focus");
    IdleCameraService service(cameras, model);
    engine::VirtualCamera& main = *cameras.MainCameraVirtual();
    engine::VirtualCamera& one = *cameras.TuningFocusCameraOne();
    engine::VirtualCamera& two = *cameras.TuningFocusCameraTwo();

    service.SetupCamera();
    for (const engine::VirtualCamera* camera : {&main, &one, &two}) EXPECT_EQ(camera->Follow, model.CameraFocusPoint);
    EXPECT_TRUE(main.Enabled());
    EXPECT_FALSE(one.Enabled());
    EXPECT_FALSE(two.Enabled());

    common::TuningConfig tuning;
    tuning.CameraFocusInIdle = {{1, 2, -3}, {0, 0.5f, 0}};
    // Keeps every task, so that the ones overtaken by a later focus can be checked for completion
    // as well.
    std::vector<engine::Task<>> focuses;
    // The third call must come back to the first camera, which shows that the two alternate. No
    // frame runs between the calls, so the switch and the offsets have to be in place as soon as
    // FocusOnTuning returns.
    for (const engine::VirtualCamera* expected : {&one, &two, &one}) {
        focuses.push_back(service.FocusOnTuning(tuning));
        EXPECT_FALSE(main.Enabled());
        EXPECT_TRUE(expected->Enabled());
        // The focus camera that is not expected in this round must be off, so just one of the
        // three is enabled.
        EXPECT_FALSE((expected == &one ? two : one).Enabled());
        EXPECT_EQ(expected->FollowOffset, glm::vec3(1, 2, -3));
        EXPECT_EQ(expected->TrackedObjectOffset, glm::vec3(0, 0.5f, 0));
    }
    // No frame has run yet, so the blend cannot have ended.
    EXPECT_FALSE(focuses[0].IsCompleted());
    // 40 frames at 1/60 s are about 0.67 s, which leaves a margin over the 0.5 s blend.
    for (int frame = 0; frame < 40; ++frame) road.world.RunFrame(1.0 / 60);
    for (const engine::Task<>& focus : focuses) EXPECT_TRUE(focus.IsCompleted()) << "after the blend's half second";

    service.SetBackToMainCamera();
    EXPECT_TRUE(main.Enabled());
    EXPECT_FALSE(one.Enabled());
    EXPECT_FALSE(two.Enabled());
}

}  // namespace
}  // namespace game::idle

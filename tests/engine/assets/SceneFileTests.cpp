/*
 * Loads scene files through the kit's scratch catalogue and checks what comes alive: roots in
 * place, references resolved from one root to another, overrides applied to a nested template. The
 * second test reads the whole catalogue instead, and checks that this wakes no component and puts
 * no root in the active scene. Both add their entries before calling Library(), which writes the
 * catalogue out once.
 */
#include "engine/assets/TemplateKit.h"
#include "engine/async/Task.h"
#include "engine/core/ContentError.h"
#include "engine/scene/SceneLoader.h"

using namespace template_kit;

TEST_F(TemplateTest, SceneFilesLoadByNameWithReferencesAcrossRoots) {
    Add("Scenes/Idle", "Scene", "scenes/Idle.json", R"({"Roots": [
        {"Name": "Camera", "Position": [0, 4, -6],
         "Components": [{"Type": "Follower", "Target": "Player/Body", "Car": "Player:CarBody", "LooksFor": "Player"}]},
        {"Template": "Templates/Car", "Name": "Player", "Position": [0, 0, 3],
         "Override": {"": {"Components": [{"Type": "CarBody", "Colour": "blue", "FrontLeft": "Camera"}]}}}
    ]})");
    SceneLoader& loader = SceneLoader::Of(world);
    Library().RegisterScenes(loader);
    // Placed under world.Persistent() rather than in the active scene, so the switch to Idle has
    // to leave it alive, as the last check confirms.
    Node& kept = Library().Instantiate("Templates/Wheel", world.Persistent());

    bool loaded = false;
    // State comes in as parameters because a coroutine keeps those in its own frame, while
    // captures would stay behind in the lambda object.
    auto load = [](SceneLoader& scenes, bool& done) -> Task<> {
        co_await scenes.LoadAsync("Idle");
        done = true;
    };
    load(loader, loaded).Forget(world.Life());
    world.RunFrame(0.016);
    ASSERT_TRUE(loaded);

    Scene& scene = world.Active();
    EXPECT_EQ(scene.Name(), "Idle");
    ASSERT_EQ(scene.RootCount(), 2u);
    Node& player = *scene.Find("Player");
    EXPECT_EQ(player.LocalPosition(), glm::vec3(0, 0, 3));
    const Follower& follower = *scene.Find("Camera")->GetComponent<Follower>();
    EXPECT_TRUE(follower.FoundOnAwake);  // Every root is in place before the first wakes.
    EXPECT_EQ(follower.Target.Get(), player.Find("Body"));
    EXPECT_EQ(follower.Car.Get(), player.GetComponent<CarBody>());
    const CarBody& body = *player.GetComponent<CarBody>();
    EXPECT_EQ(body.Colour, "blue");
    EXPECT_EQ(body.FrontLeft.Get(), scene.Find("Camera"));
    // The override leaves Spare alone, so it still comes from Templates/Car, pointed at this
    // player's own wheel.
    EXPECT_EQ(body.Spare.Get(), player.Find("Body/Wheel FL")->GetComponent<Wheel>());
    EXPECT_TRUE(player.ActiveInHierarchy());
    EXPECT_TRUE(kept.Alive());
}

TEST_F(TemplateTest, CheckingAllContentRunsNothing) {
    Add("Scenes/Garage", "Scene", "scenes/Garage.json", R"({"Roots": [{"Template": "Templates/Car", "Name": "Car"}]})");
    // Colour sits on the node itself instead of in a CarBody component, which makes the entry
    // fail.
    Add("Scenes/Broken", "Scene", "scenes/Broken.json", R"({"Roots": [{"Name": "Car", "Colour": "red"}]})");
    EXPECT_THROW(Library().CheckAll(), ContentError);  // The garage is read first, whole.
    EXPECT_TRUE(Library().IsLoaded("Templates/Car"));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(world.Active().RootCount(), 0u);
}

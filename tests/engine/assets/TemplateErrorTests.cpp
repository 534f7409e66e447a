/*
 * Runs a table of broken templates and one broken scene through the library, and checks both the
 * report and the clean-up. A case adds its files to the kit's catalogue, loads one address, and
 * compares the file, field and message of the ContentError it gets. It then checks that the failed
 * address is not loaded, that the active scene is empty, that no component wrote to the journal,
 * and that the surviving nodes are exactly those of the kit templates read on the way.
 */
#include "engine/assets/TemplateKit.h"
#include "engine/core/ContentError.h"

using namespace template_kit;

namespace {

// One asset that a case adds. Its type and path are not given here, because the test derives them
// from the prefix of the address.
struct File {
    std::string Address;
    std::string Text;
};

struct ErrorCase {
    const char* Name;
    std::vector<File> Files;  // Templates/X is templates/X.json; Scenes/X is a scene.
    // The address asked for, which need not be the one at fault: ExtendsInACycle loads
    // Templates/A, but the error is reported in B.json, where the circle closes.
    std::string Loaded;
    std::string File;
    // Path of the faulty value inside the file, compared exactly. It is empty for malformed JSON,
    // where there is no field to point at.
    std::string Field;
    std::string Message;  // A part of it.
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter; without it, a
// failing case would be shown as raw bytes.
void PrintTo(const ErrorCase& error, std::ostream* out) {
    *out << error.Name;
}

// Cases may lean on Templates/Wheel, Templates/Car and Configs/Tuning, which the fixture adds by
// itself. Changing those can break cases here: RemovingAReferredNode, for example, works only
// while the car's Lights list names Body/Wheel FR.
const std::vector<ErrorCase> Cases = {
    {"MalformedJson", {{"Templates/Bad", R"({"Name": "Bad", )"}}, "Templates/Bad", "assets/templates/Bad.json", "", ""},
    {"WrongFieldType",
     {{"Templates/Bad", R"({"Components": [{"Type": "Wheel", "Radius": "big"}]})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Components[0].Radius",
     "expected a number"},
    {"UnknownField",
     {{"Templates/Bad", R"({"Components": [{"Type": "Wheel", "Radios": 1}]})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Components[0].Radios",
     "Wheel has no field \"Radios\""},
    {"UnknownComponentType",
     {{"Templates/Bad", R"({"Children": [{"Name": "Body", "Components": [{"Type": "Wheeel"}]}]})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Children[0].Components[0].Type",
     "no component type \"Wheeel\" (on \"Body\")"},
    {"ErrorAfterATemplateReadOnTheWay",
     {{"Templates/Bad",
       R"({"Children": [{"Template": "Templates/Wheel", "Name": "W"}, {"Name": "X", "Components": [{"Type": "No"}]}]})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Children[1].Components[0].Type",
     "no component type \"No\""},
    {"UnknownNodeKey",
     {{"Templates/Bad", R"({"Chidren": []})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Chidren",
     "unknown key"},
    {"DanglingNodeReference",
     {{"Templates/Bad", R"({"Components": [{"Type": "CarBody", "FrontLeft": "Body/Wheel FR"}],
                          "Children": [{"Name": "Body"}]})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Components[0].FrontLeft",
     "no node at \"Body/Wheel FR\""},
    {"ReferenceToAMissingComponent",
     {{"Templates/Bad", R"({"Components": [{"Type": "CarBody", "Spare": "Body"}], "Children": [{"Name": "Body"}]})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Components[0].Spare",
     "the node at \"Body\" has no Wheel"},
    {"ReferenceToAComponentOfAnotherType",
     {{"Templates/Bad", R"({"Components": [{"Type": "CarBody", "Spare": ":CarBody"}]})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Components[0].Spare",
     "is a CarBody, not the Wheel"},
    {"DanglingAssetAddress",
     {{"Templates/Bad", R"({"Components": [{"Type": "CarBody", "Setup": "Configs/Nothing"}]})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Components[0].Setup",
     "no asset has the address \"Configs/Nothing\""},
    {"TemplateFieldNamingAConfig",
     {{"Templates/Bad", R"({"Components": [{"Type": "Spawner", "Prefab": "Configs/Tuning"}]})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Components[0].Prefab",
     "is a Config, not a Template"},
    {"MissingTemplate",
     {{"Templates/Bad", R"({"Children": [{"Template": "Templates/Nothing"}]})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Children[0].Template",
     "no asset has the address \"Templates/Nothing\""},
    {"ExtendsItself",
     {{"Templates/Loop", R"({"Extends": "Templates/Loop"})"}},
     "Templates/Loop",
     "assets/templates/Loop.json",
     "Extends",
     "\"Templates/Loop\" is made from itself: \"Templates/Loop\" → \"Templates/Loop\""},
    {"ExtendsInACycle",
     {{"Templates/A", R"({"Extends": "Templates/B"})"},
      {"Templates/B", R"({"Children": [{"Template": "Templates/A", "Name": "Inner"}]})"}},
     "Templates/A",
     "assets/templates/B.json",
     "Children[0].Template",
     "\"Templates/A\" → \"Templates/B\" → \"Templates/A\""},
    {"OverrideOfAMissingNode",
     {{"Templates/Bad", R"({"Extends": "Templates/Car", "Override": {"Body/Wheel RR": {"Active": false}}})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Override[\"Body/Wheel RR\"]",
     "the template has no node at \"Body/Wheel RR\""},
    {"OverrideOfAMissingComponent",
     {{"Templates/Bad", R"({"Extends": "Templates/Car", "Override": {"Body": {"Components": [{"Type": "Wheel"}]}}})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Override.Body.Components[0].Type",
     "\"Body\" has no Wheel to change"},
    {"RemovingAReferredNode",
     {{"Templates/Bad", R"({"Extends": "Templates/Car", "Remove": ["Body/Wheel FR"]})"}},
     "Templates/Bad",
     "assets/templates/Bad.json",
     "Remove[0]",
     "still referred to by CarBody.Lights on the root"},
    {"SceneReferenceToNoRoot",
     {{"Scenes/Bad", R"({"Roots": [{"Name": "Camera", "Components": [{"Type": "Follower", "Target": "Player"}]}]})"}},
     "Scenes/Bad",
     "assets/scenes/Bad.json",
     "Roots[0].Components[0].Target",
     "no node at \"Player\""},
};

// Counts the node itself and everything below it. For the kit's car that is 5: the root, Body, two
// wheels and the roof rack.
std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) count += CountNodes(node.Child(i));
    return count;
}

// TemplateTest derives from the plain ::testing::Test, so the parameter interface has to be added
// here to provide GetParam(). The fixture is built anew for each case, so the entries of one do
// not reach the next.
class TemplateErrors : public TemplateTest, public ::testing::WithParamInterface<ErrorCase> {};

}  // namespace

TEST_P(TemplateErrors, NameTheFileTheFieldAndLeaveNothingBehind) {
    const ErrorCase& error = GetParam();
    for (const File& file : error.Files) {
        const bool scene = file.Address.starts_with("Scenes/");
        // Keeps what follows the first slash: "Templates/Bad" gives "Bad", and so the path
        // "templates/Bad.json". Add() writes it under assets/, which is why the expected files
        // begin with "assets/".
        const std::string name = file.Address.substr(file.Address.find('/') + 1);
        Add(file.Address, scene ? "Scene" : "Template", (scene ? "scenes/" : "templates/") + name + ".json", file.Text);
    }
    TemplateLibrary& library = Library();
    // The baseline is taken once the library exists but before anything is loaded.
    const std::size_t nodes = world.LiveNodes();
    try {
        // A scene is built straight into the active scene, so a failure there could leave roots
        // behind; a template only becomes a prototype inside the library.
        if (error.Loaded.starts_with("Scenes/"))
            library.BuildScene(error.Loaded, world.Active());
        else
            library.Load(error.Loaded);
        // Returns from the test at once, so the checks after the try block run only when an error
        // was caught.
        FAIL() << "no error";
    } catch (const ContentError& failure) {
        EXPECT_EQ(failure.File(), error.File) << failure.what();
        EXPECT_EQ(failure.Field(), error.Field) << failure.what();
        EXPECT_NE(std::string(failure.what()).find(error.Message), std::string::npos) << failure.what();
    }
    EXPECT_FALSE(library.IsLoaded(error.Loaded));
    EXPECT_EQ(world.Active().RootCount(), 0u);
    // Only the templates that were read whole stay, as prototypes.
    std::size_t kept = nodes;
    // A case that extends the car keeps 5 nodes for it and 1 for the wheel template it uses, so 6
    // above the baseline. IsLoaded is asked first because Load would otherwise read the template
    // here and add the very nodes being counted.
    for (const char* address : {"Templates/Car", "Templates/Wheel"})
        if (library.IsLoaded(address)) kept += CountNodes(library.Load(address).Root());
    // Running a frame before the last two checks also catches components that would wake late.
    world.RunFrame(0.016);
    EXPECT_EQ(world.LiveNodes(), kept);
    EXPECT_TRUE(Journal().empty());
}

// The case name becomes the last part of the test name, so it must be unique and made of letters,
// digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Content, TemplateErrors, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

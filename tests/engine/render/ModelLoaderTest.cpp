/*
 * Writes small model and image files into a temporary folder, loads them through ModelLoader,
 * ModelCache, Texture and Image, and checks the result or the reported error. TriangleGltf
 * supplies one glTF text for nearly all the model tests, with its vertex data embedded by Base64.
 * The first tests look at the loaded data, and the last one draws the model to confirm that
 * mirroring and winding agree on which side is visible.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/ModelCache.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Packs each three bytes into 24 bits and writes them as four 6-bit digits. Where the input runs
// out, '=' stands for the absent digits: the single byte 77 gives digits 19 and 16, so "TQ==". The
// 72 bytes used here divide by three and give 96 characters without padding.
std::string Base64(const void* data, std::size_t size) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::string text;
    for (std::size_t i = 0; i < size; i += 3) {
        unsigned value = unsigned(bytes[i]) << 16;
        if (i + 1 < size) value |= unsigned(bytes[i + 1]) << 8;
        if (i + 2 < size) value |= bytes[i + 2];
        text += digits[(value >> 18) & 63];
        text += digits[(value >> 12) & 63];
        text += i + 1 < size ? digits[(value >> 6) & 63] : '=';
        text += i + 2 < size ? digits[value & 63] : '=';
    }
    return text;
}

// Must be called inside a running test, because the folder is named after it; that keeps tests
// from overwriting each other's files. It also sets the shader directory, which loading a model's
// materials relies on. Calling it when the folder already exists is fine.
std::filesystem::path Folder() {
    ShaderCatalogue::SetDirectory(MILEPOST_ASSETS_DIR "/shaders");
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("milepost-models-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
    return folder;
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

/// One triangle, counter-clockwise seen from glTF's front (+z), with a vertex at glTF +x; a part "Plate" that holds
/// it in place, and a part "Body" moved 2 along +x and turned a quarter about +y.
std::string TriangleGltf(const std::string& bufferUri = "") {
    // Three positions, then three normals that all point to +z. The 18 floats take 72 bytes,
    // matching byteLength below, and the normals begin at byte 36. A change here has to be carried
    // into the buffer views and accessors.
    const float data[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    // A given URI replaces the embedded data, which lets a test name a buffer file that does not
    // exist.
    const std::string uri =
        bufferUri.empty() ? "data:application/octet-stream;base64," + Base64(data, sizeof data) : bufferUri;
    return R"({"asset": {"version": "2.0"},
  "scene": 0, "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"name": "Plate", "mesh": 0},
            {"name": "Body", "mesh": 0, "translation": [2, 0, 0], "rotation": [0, 0.7071068, 0, 0.7071068]}],
  "meshes": [{"name": "Triangle", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "material": 0}]}],
  "materials": [{"name": "Body", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1], "roughnessFactor": 0.25,
                 "metallicFactor": 0}}],
  "buffers": [{"byteLength": 72, "uri": ")" +
           uri + R"("}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 36}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
                {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3"}]})";
}

}  // namespace

TEST(ModelLoader, MirrorsXIntoTheEnginesLeftHandedSpace) {
    const auto path = Folder() / "Triangle.gltf";
    Write(path, TriangleGltf());
    const std::shared_ptr<Model> model = ModelLoader::Load(path.string());
    ASSERT_TRUE(model);
    const Mesh& mesh = *model->Meshes().at(0);
    // glTF +x is the model's left; so is engine -x.
    EXPECT_EQ(mesh.Vertices()[1].Position, glm::vec3(-1, 0, 0));
    EXPECT_EQ(mesh.Vertices()[2].Position, glm::vec3(0, 1, 0));
    EXPECT_EQ(mesh.Vertices()[0].Normal, glm::vec3(0, 0, 1));
    // Mirrored together with the space's handedness, the corners keep their order (drawn below).
    EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 1, 2}));

    const ModelNode& body = model->Nodes().at(1);
    // The node's translation is mirrored like the vertices: x = 2 in the file becomes -2. The
    // comparison is by distance because the values pass through float arithmetic.
    EXPECT_EQ(body.Name, "Body");
    EXPECT_NEAR(glm::distance(body.Position, glm::vec3(-2, 0, 0)), 0, 1e-6f);
    // glTF's quarter turn takes its +z to its +x; mirrored, to engine -x.
    EXPECT_NEAR(glm::distance(body.Rotation * glm::vec3(0, 0, 1), glm::vec3(-1, 0, 0)), 0, 1e-5f);

    const auto paint = model->FindMaterial("Body");
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->GetColor("_BaseColor"), glm::vec4(1, 0, 0, 1));
    // Gloss is the opposite of glTF's roughness: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(paint->GetFloat("_Gloss"), 0.75f);
}

TEST(ModelLoader, BadFilesAreErrorsThatNameTheFile) {
    const auto folder = Folder();
    Write(folder / "Garbage.gltf", "{ this is not json");
    // The explicit length of 16 keeps the zero bytes, at the first of which a plain C string would
    // end. It counts 8 header bytes, the 7 letters and the literal's own terminator.
    Write(folder / "Garbage.glb", std::string("glTF\x02\0\0\0garbage", 16));
    Write(folder / "NoBuffer.gltf", TriangleGltf("NoBuffer.bin"));
    for (const char* name : {"Missing.gltf", "Garbage.gltf", "Garbage.glb", "NoBuffer.gltf"}) {
        const std::string path = (folder / name).string();
        ErrorLog errors;
        // The path is searched for in the log too, so a loader that returns null without naming
        // the file fails the test.
        EXPECT_FALSE(ModelLoader::Load(path)) << name;
        EXPECT_NE(errors.Text().find(path), std::string::npos) << errors.Text();
    }
}

TEST(ModelLoader, TheCacheLoadsAModelOnce) {
    const auto path = Folder() / "Triangle.gltf";
    Write(path, TriangleGltf());
    ModelCache cache;
    const auto first = cache.Load(path.string());
    // With the file gone, the second Load can only succeed from the cache.
    std::filesystem::remove(path);
    EXPECT_EQ(cache.Load(path.string()), first);
    EXPECT_EQ(cache.Count(), 1u);
}

TEST(ImageLoading, BadImagesAreErrorsThatNameTheFile) {
    const auto folder = Folder();
    Write(folder / "Garbage.png", "\x89PNG but not really");
    for (const char* name : {"Missing.png", "Garbage.png"}) {
        const std::string path = (folder / name).string();
        ErrorLog errors;
        EXPECT_FALSE(Texture::Load(path)) << name;
        EXPECT_NE(errors.Text().find(path), std::string::npos) << errors.Text();
    }
}

TEST(ImageLoading, SvgIsDrawnAtTheSizeAskedFor) {
    const auto path = Folder() / "Icon.svg";
    Write(path, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                R"(<rect x="0" y="0" width="10" height="5" fill="#ff0000"/></svg>)");
    // The 10 by 10 drawing is scaled to 64 by 64, so the rectangle's lower edge at y = 5 falls on
    // row 32. Row 10 is therefore red and row 54 is transparent, which also shows that row 0 is
    // the top.
    const Image image = Image::Load(path.string(), {64, 64});
    ASSERT_EQ(image.Width, 64);
    ASSERT_EQ(image.Height, 64);
    EXPECT_EQ(image.At(32, 10), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(image.At(32, 54).a, 0);
}

using ModelDrawing = RenderFixture;

TEST_F(ModelDrawing, AModelShowsItsFrontAndHidesItsBack) {
    const auto path = Folder() / "Triangle.gltf";
    Write(path, TriangleGltf());
    ModelCache cache;
    const auto model = cache.Load(path.string());
    ASSERT_TRUE(model);
    Node& root = model->Instantiate(_world->Active());
    // Leaves Plate as the only visible part, so the centre pixel depends on it alone.
    root.Find("Body")->SetActive(false);
    EXPECT_TRUE(root.Find("Plate")->GetComponent<MeshRenderer>());
    // The triangle lies at engine x from -1 to 0; its front faces +z, as in the file.
    Camera& camera = AddCamera({-0.3f, 0.3f, 3}, {0, 0, -1});
    // The view ray meets the triangle at (-0.3, 0.3), inside it because 0.3 + 0.3 is less than 1.
    EXPECT_GT(CenterPixel().r, 0.3f);
    camera.GetNode().SetPosition({-0.3f, 0.3f, -3});
    camera.GetNode().LookAt({-0.3f, 0.3f, 0});
    // From behind, the same point must show only the black background, which fails if the winding
    // is reversed or culling is off.
    EXPECT_EQ(CenterPixel(), glm::vec4(0, 0, 0, 1));
}

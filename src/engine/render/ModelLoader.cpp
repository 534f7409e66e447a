/*
 * Reads a .gltf or .glb file with tinygltf and converts it into the engine's Model, mirroring x on
 * the way. Load parses the file, with DecodeImage unpacking the pictures, then runs a Converter
 * over the result in a fixed order: images, materials, meshes, nodes. Each stage refers to the
 * results of earlier ones by glTF index, so the lists must stay in step with the file's.
 * Unreadable files and broken mesh data give null and a log entry, while a missing image only
 * leaves its texture out.
 */
#include "engine/render/ModelLoader.h"

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>
#pragma clang diagnostic pop

#include <cstring>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int Triangles = 4;  // glTF primitive mode.

// Called by tinygltf for each image it loads; `user` is the path string that Load registered. The
// size and format fields are overwritten to describe the decoded pixels, four channels of 8 bits
// each.
bool DecodeImage(tinygltf::Image* image, const int index, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void* user) {
    const std::string& file = *static_cast<const std::string*>(user);
    // An image embedded in the file has no uri, so it is named after the file and its index, as in
    // "car.glb image 2".
    const std::string name = image->uri.empty() ? fmt::format("{} image {}", file, index) : image->uri;
    Image decoded = Image::Decode(bytes, std::size_t(size), name);
    if (decoded.Empty()) {
        if (error) *error += "image " + name + " is not readable\n";
        return false;
    }
    image->width = decoded.Width;
    image->height = decoded.Height;
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image->image = std::move(decoded.Pixels);
    return true;
}

/// Reads element `i` of an accessor as up to four floats, normalising integer types as glTF says.
class AccessorReader {
public:
    // Follows the chain from accessor to buffer view to buffer, checking each index. _data is set
    // last, so it stays null if any check fails, even though other fields may be filled by then;
    // Valid and Count go by _data alone.
    AccessorReader(const tinygltf::Model& model, int index) {
        if (index < 0 || std::size_t(index) >= model.accessors.size()) return;
        _accessor = &model.accessors[std::size_t(index)];
        if (_accessor->bufferView < 0 || std::size_t(_accessor->bufferView) >= model.bufferViews.size()) return;
        const tinygltf::BufferView& view = model.bufferViews[std::size_t(_accessor->bufferView)];
        if (view.buffer < 0 || std::size_t(view.buffer) >= model.buffers.size()) return;
        const tinygltf::Buffer& buffer = model.buffers[std::size_t(view.buffer)];
        _components = tinygltf::GetNumComponentsInType(std::uint32_t(_accessor->type));
        _size = tinygltf::GetComponentSizeInBytes(std::uint32_t(_accessor->componentType));
        if (_components <= 0 || _size <= 0) return;
        const int stride = _accessor->ByteStride(view);
        // Without a usable stride the elements are taken as tightly packed: three floats are 12
        // bytes apart.
        _stride = stride > 0 ? std::size_t(stride) : std::size_t(_components * _size);
        const std::size_t start = view.byteOffset + _accessor->byteOffset;
        // The last element needs only its own bytes, not a whole stride. Three float positions
        // interleaved at a stride of 32 need 2 * 32 + 12 = 76 bytes, so a buffer that ends right
        // after the last one is accepted.
        const std::size_t needed =
            _accessor->count ? (_accessor->count - 1) * _stride + std::size_t(_components * _size) : 0;
        if (start + needed > buffer.data.size() || view.byteOffset + view.byteLength > buffer.data.size()) return;
        _data = buffer.data.data() + start;
    }

    bool Valid() const { return _data != nullptr; }
    // Zero for an invalid reader, so that loops over it do nothing.
    std::size_t Count() const { return _data ? _accessor->count : 0; }
    int Components() const { return _components; }

    // Needs a valid reader and `i` below Count(). Components that the accessor lacks keep the
    // values set here, so a three-part colour gets an alpha of 1.
    glm::vec4 Read(std::size_t i) const {
        glm::vec4 value(0, 0, 0, 1);
        const unsigned char* at = _data + i * _stride;
        for (int c = 0; c < _components && c < 4; ++c) value[c] = Component(at + c * _size);
        return value;
    }
    // Gives the raw integer, widened to 32 bits, because a float could not hold every large index
    // exactly. Like Read, it needs a valid reader and `i` below Count().
    std::uint32_t ReadIndex(std::size_t i) const {
        const unsigned char* at = _data + i * _stride;
        switch (_accessor->componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return *at;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t v;
                std::memcpy(&v, at, 2);
                return v;
            }
            default: {
                std::uint32_t v;
                std::memcpy(&v, at, 4);
                return v;
            }
        }
    }

private:
    float Component(const unsigned char* at) const {
        const bool normalised = _accessor->normalized;
        switch (_accessor->componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float v;
                // Copied bytewise because the data may not be aligned for the type; the other wide
                // types do the same.
                std::memcpy(&v, at, 4);
                return v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return normalised ? float(*at) / 255.0f : float(*at);
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                const auto v = float(static_cast<signed char>(*at));
                // The signed range has one more value below zero than above: -128 / 127 is about
                // -1.008, and the limit brings it back to -1.
                return normalised ? std::max(v / 127.0f, -1.0f) : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t v;
                std::memcpy(&v, at, 2);
                return normalised ? float(v) / 65535.0f : float(v);
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                std::int16_t v;
                std::memcpy(&v, at, 2);
                return normalised ? std::max(float(v) / 32767.0f, -1.0f) : float(v);
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t v;
                std::memcpy(&v, at, 4);
                return float(v);
            }
            default:
                return 0;
        }
    }

    const tinygltf::Accessor* _accessor = nullptr;
    const unsigned char* _data = nullptr;
    std::size_t _stride = 0;
    int _components = 0;
    int _size = 0;
};

// glTF to engine space: x is mirrored.
glm::vec3 Mirror(const glm::vec3& v) {
    return {-v.x, v.y, v.z};
}
// Mirroring x reverses turns about y and z but keeps those about x. A quarter turn about y, (w
// 0.707, y 0.707), becomes (w 0.707, y -0.707), the same turn the other way.
glm::quat Mirror(const glm::quat& q) {
    return {q.w, q.x, -q.y, -q.z};
}

// The working state of one conversion. Path and Source are references, so both must outlive it.
// Textures, Materials and Meshes are filled in the order of the glTF lists, which lets glTF
// indices be used on them directly. Failed is set only by ConvertMeshes, and the caller must check
// it before using the results.
struct Converter {
    const std::string& Path;
    const tinygltf::Model& Source;
    std::vector<std::shared_ptr<Texture>> Textures;  // By glTF image; null when missing.
    std::vector<std::shared_ptr<Material>> Materials;
    std::vector<std::shared_ptr<Mesh>> Meshes;
    std::vector<std::vector<int>> MeshMaterials;  // Per mesh, per submesh.
    std::vector<ModelNode> Nodes;
    bool Failed = false;

    // A glTF texture points to an image, so the lookup takes two steps, and textures over the same
    // image share one Texture. Null stands for no texture, a bad index or an image that could not
    // be read.
    std::shared_ptr<Texture> TextureOf(int textureIndex) {
        if (textureIndex < 0 || std::size_t(textureIndex) >= Source.textures.size()) return nullptr;
        const int image = Source.textures[std::size_t(textureIndex)].source;
        if (image < 0 || std::size_t(image) >= Textures.size()) return nullptr;
        return Textures[std::size_t(image)];
    }

    void ConvertImages() {
        for (std::size_t i = 0; i < Source.images.size(); ++i) {
            const tinygltf::Image& image = Source.images[i];
            if (image.image.empty() || image.width <= 0 || image.height <= 0) {
                Log::Error("Model {}: image {} is missing or unreadable", Path,
                           image.uri.empty() ? image.name : image.uri);
                // The null entry holds the place, so that later images keep their glTF index.
                Textures.push_back(nullptr);
                continue;
            }
            Image pixels{image.width, image.height, image.image};
            // Embedded images are told apart by index, as in "car.glb#1".
            Textures.push_back(std::make_shared<Texture>(image.uri.empty() ? Path + "#" + std::to_string(i) : image.uri,
                                                         std::move(pixels)));
        }
    }

    void ConvertMaterials() {
        for (std::size_t i = 0; i < Source.materials.size(); ++i) {
            const tinygltf::Material& source = Source.materials[i];
            auto material =
                Material::Create("Lit", source.name.empty() ? "Material " + std::to_string(i) : source.name);
            const auto& pbr = source.pbrMetallicRoughness;
            // Starts at white and opaque, so channels missing from the factor list leave the
            // colour unchanged.
            glm::vec4 base(1);
            for (std::size_t c = 0; c < 4 && c < pbr.baseColorFactor.size(); ++c)
                base[int(c)] = float(pbr.baseColorFactor[c]);
            material->SetColor("_BaseColor", base);
            material->SetFloat("_Metallic", float(pbr.metallicFactor));
            // Gloss is the reverse of roughness: 0.25 becomes 0.75. The clamp keeps the result
            // within 0 to 1 for values outside the glTF range.
            material->SetFloat("_Gloss", 1.0f - float(std::clamp(pbr.roughnessFactor, 0.0, 1.0)));
            if (auto texture = TextureOf(pbr.baseColorTexture.index)) {
                material->SetTexture("_BaseMap", std::move(texture));
                // The keyword goes with the texture; a material without a readable base texture
                // gets neither.
                material->EnableKeyword("BASE_MAP");
            }
            glm::vec4 emission(0);
            for (std::size_t c = 0; c < 3 && c < source.emissiveFactor.size(); ++c)
                emission[int(c)] = float(source.emissiveFactor[c]);
            // The extension scales emission beyond the 0 to 1 range of the plain factor: (1, 0.5,
            // 0) with strength 4 becomes (4, 2, 0).
            if (auto strength = source.extensions.find("KHR_materials_emissive_strength");
                strength != source.extensions.end() && strength->second.Has("emissiveStrength"))
                emission *= float(strength->second.Get("emissiveStrength").GetNumberAsDouble());
            if (glm::vec3(emission) != glm::vec3(0)) material->SetColor("_EmissionColor", emission);
            if (source.alphaMode == "BLEND") {
                material->Queue = RenderQueue::Transparent;
                material->Blend = BlendMode::Alpha;
                // A blended surface that wrote depth would hide whatever is drawn behind it
                // afterwards.
                material->DepthWrite = false;
            } else if (source.alphaMode == "MASK") {
                material->Queue = RenderQueue::AlphaTest;
                material->EnableKeyword("ALPHA_CLIP");
                material->SetFloat("_AlphaCutoff", float(source.alphaCutoff));
            }
            if (source.doubleSided) material->Cull = CullMode::Off;
            // Comes after all the EnableKeyword calls, so the registered variant has the
            // material's full keyword set.
            ShaderCatalogue::RegisterVariant("Lit", material->Keywords());
            Materials.push_back(std::move(material));
        }
    }

    // Gives the index of a material named "Default", making it on first need. It is appended after
    // the file's own materials, so their indices do not move, and later primitives find the same
    // one.
    int DefaultMaterial() {
        for (std::size_t i = 0; i < Materials.size(); ++i)
            if (Materials[i]->Name() == "Default") return int(i);
        Materials.push_back(Material::Create("Lit", "Default"));
        return int(Materials.size() - 1);
    }

    // Merges the triangle primitives of each glTF mesh into one vertex and one index list, with a
    // submesh and a material index per primitive. Data that cannot be drawn correctly sets Failed
    // and ends the whole conversion; primitives of other modes are only left out. Runs after
    // ConvertMaterials, whose list it checks material indices against.
    void ConvertMeshes() {
        for (std::size_t m = 0; m < Source.meshes.size(); ++m) {
            const tinygltf::Mesh& source = Source.meshes[m];
            std::vector<Vertex> vertices;
            std::vector<std::uint32_t> indices;
            std::vector<SubMesh> subMeshes;
            std::vector<int> materials;
            for (const tinygltf::Primitive& primitive : source.primitives) {
                // -1 is tinygltf's unset mode and is taken as triangles, the glTF default.
                if (primitive.mode != Triangles && primitive.mode != -1) {
                    Log::Warning("Model {}: mesh {} has a primitive that is not triangles; left out", Path,
                                 source.name);
                    continue;
                }
                // A missing attribute gives index -1 and so an invalid reader, which the vertex
                // loop below skips.
                const auto attribute = [&](const char* name) {
                    auto found = primitive.attributes.find(name);
                    return AccessorReader(Source, found == primitive.attributes.end() ? -1 : found->second);
                };
                const AccessorReader positions = attribute("POSITION");
                if (!positions.Valid()) {
                    Log::Error("Model {}: mesh {} has no readable positions", Path, source.name);
                    Failed = true;
                    return;
                }
                const AccessorReader normals = attribute("NORMAL"), uvs = attribute("TEXCOORD_0"),
                                     colors = attribute("COLOR_0");
                // Primitives count their vertices from 0, so their indices are shifted by what is
                // already in the list: after a primitive of 24 vertices, corner 5 of the next one
                // becomes 29.
                const std::uint32_t first = std::uint32_t(vertices.size());
                for (std::size_t i = 0; i < positions.Count(); ++i) {
                    Vertex vertex;
                    vertex.Position = Mirror(glm::vec3(positions.Read(i)));
                    // Where an attribute is missing or shorter than the positions, the Vertex
                    // defaults stay: normal up, uv 0, white.
                    if (normals.Valid() && i < normals.Count()) vertex.Normal = Mirror(glm::vec3(normals.Read(i)));
                    if (uvs.Valid() && i < uvs.Count()) vertex.Uv = glm::vec2(uvs.Read(i));
                    // Rounded rather than cut off: 0.25 * 255 = 63.75 is stored as 64.
                    if (colors.Valid() && i < colors.Count())
                        vertex.Color = glm::u8vec4(glm::round(glm::clamp(colors.Read(i), 0.0f, 1.0f) * 255.0f));
                    vertices.push_back(vertex);
                }
                const std::uint32_t start = std::uint32_t(indices.size());
                std::vector<std::uint32_t> triangle;
                const AccessorReader indexReader(Source, primitive.indices);
                // Without an index list, each three vertices in a row make a triangle.
                const std::size_t count = primitive.indices >= 0 ? indexReader.Count() : positions.Count();
                if (primitive.indices >= 0 && !indexReader.Valid()) {
                    Log::Error("Model {}: mesh {} has unreadable indices", Path, source.name);
                    Failed = true;
                    return;
                }
                // Leftover corners are dropped: a count of 8 gives the triangles at 0 and 3, and
                // the last two are ignored.
                for (std::size_t i = 0; i + 2 < count; i += 3) {
                    std::uint32_t corner[3];
                    for (std::size_t k = 0; k < 3; ++k)
                        corner[k] = primitive.indices >= 0 ? indexReader.ReadIndex(i + k) : std::uint32_t(i + k);
                    // Tested before `first` is added, because a shifted index could land on
                    // another primitive's vertices unnoticed. Mesh also relies on this when it
                    // narrows indices to 16 bits.
                    if (corner[0] >= positions.Count() || corner[1] >= positions.Count() ||
                        corner[2] >= positions.Count()) {
                        Log::Error("Model {}: mesh {} has an index past its vertices", Path, source.name);
                        Failed = true;
                        return;
                    }
                    // Kept in order: x is mirrored and the space's handedness with it, so a triangle that is
                    // counter-clockwise seen from its front in glTF still is here.
                    indices.insert(indices.end(), {first + corner[0], first + corner[1], first + corner[2]});
                }
                // Grows together with `materials`, so submesh k is drawn with material slot k even
                // when a primitive before it was left out.
                subMeshes.push_back({start, std::uint32_t(indices.size()) - start});
                materials.push_back(primitive.material >= 0 && std::size_t(primitive.material) < Materials.size()
                                        ? primitive.material
                                        : DefaultMaterial());
            }
            Meshes.push_back(std::make_shared<Mesh>(source.name.empty() ? "Mesh " + std::to_string(m) : source.name,
                                                    std::move(vertices), std::move(indices), std::move(subMeshes)));
            MeshMaterials.push_back(std::move(materials));
        }
    }

    // Adds a node and then its children, depth first, so each parent is in Nodes before its
    // children, as Model::Build needs. The depth limit keeps levels 0 to 64 and ends the recursion
    // when a file lists a node among its own descendants.
    void ConvertNode(int index, int parent, int depth) {
        if (index < 0 || std::size_t(index) >= Source.nodes.size() || depth > 64) return;
        const tinygltf::Node& source = Source.nodes[std::size_t(index)];
        ModelNode node;
        node.Name = source.name.empty() ? "Node " + std::to_string(index) : source.name;
        node.Parent = parent;
        if (source.matrix.size() == 16) {
            glm::mat4 matrix;
            for (int i = 0; i < 16; ++i) glm::value_ptr(matrix)[i] = float(source.matrix[std::size_t(i)]);
            const glm::mat4 mirror = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));
            // Mirroring on both sides turns a matrix between glTF spaces into one between engine
            // spaces, matching what Mirror does to single values: a translation of (2, 0, 0)
            // becomes (-2, 0, 0).
            matrix = mirror * matrix * mirror;
            glm::vec3 skew;
            glm::vec4 perspective;
            // ModelNode has no place for skew or perspective, so both are discarded.
            glm::decompose(matrix, node.Scale, node.Rotation, node.Position, skew, perspective);
        } else {
            if (source.translation.size() == 3)
                node.Position = Mirror(glm::vec3(source.translation[0], source.translation[1], source.translation[2]));
            // glTF stores x, y, z, w, while the glm constructor takes w first.
            if (source.rotation.size() == 4)
                node.Rotation = Mirror(glm::quat(float(source.rotation[3]), float(source.rotation[0]),
                                                 float(source.rotation[1]), float(source.rotation[2])));
            // Scale is not mirrored: it stretches along the axes, and flipping x does not change
            // that.
            if (source.scale.size() == 3) node.Scale = glm::vec3(source.scale[0], source.scale[1], source.scale[2]);
        }
        if (source.mesh >= 0 && std::size_t(source.mesh) < Meshes.size()) {
            node.Mesh = source.mesh;
            node.Materials = MeshMaterials[std::size_t(source.mesh)];
        }
        // Taken before the push, so it is the index this node is about to get and the parent index
        // for its children.
        const int self = int(Nodes.size());
        Nodes.push_back(std::move(node));
        for (int child : source.children) ConvertNode(child, self, depth + 1);
    }
};

}  // namespace

std::shared_ptr<Model> ModelLoader::Load(const std::string& path) {
    if (!std::filesystem::exists(path)) {
        Log::Error("Model {}: the file is missing", path);
        return nullptr;
    }
    tinygltf::TinyGLTF reader;
    // The path is handed over as a plain pointer, so it must stay alive while `reader` loads;
    // DecodeImage reads it back as const.
    reader.SetImageLoader(DecodeImage, const_cast<std::string*>(&path));
    tinygltf::Model source;
    std::string error, warning;
    std::string extension = std::filesystem::path(path).extension().string();
    // Lets ".GLB" count as binary too. The cast is needed because tolower is undefined for
    // negative char values.
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    bool read = false;
    try {
        read = extension == ".glb" ? reader.LoadBinaryFromFile(&source, &error, &warning, path)
                                   : reader.LoadASCIIFromFile(&source, &error, &warning, path);
    } catch (const std::exception& failure) {
        // Exceptions end up in the same message as ordinary read errors, and `read` stays false.
        error = failure.what();
    }
    if (!read) {
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        Log::Error("Model {}: not a readable glTF file ({})", path, error.empty() ? "no reason given" : error);
        return nullptr;
    }

    // The order is fixed: materials look up textures, meshes look up materials, and nodes look up
    // meshes.
    Converter converter{path, source, {}, {}, {}, {}, {}};
    converter.ConvertImages();
    converter.ConvertMaterials();
    converter.ConvertMeshes();
    if (converter.Failed) return nullptr;
    // A missing or bad default scene falls back to scene 0; with no scenes at all, 0 fails the
    // next test too and the nodes are searched instead.
    const int scene =
        source.defaultScene >= 0 && std::size_t(source.defaultScene) < source.scenes.size() ? source.defaultScene : 0;
    if (std::size_t(scene) < source.scenes.size()) {
        for (int root : source.scenes[std::size_t(scene)].nodes) converter.ConvertNode(root, -1, 0);
    } else {
        // No scene: every node that is nobody's child is a top-level part.
        std::vector<bool> child(source.nodes.size(), false);
        // With nodes 0 to 3 where 0 lists 1 and 2 as children, 1 and 2 are marked, so only 0 and 3
        // start a tree; 1 and 2 are reached through 0.
        for (const auto& node : source.nodes)
            for (int c : node.children)
                if (c >= 0 && std::size_t(c) < child.size()) child[std::size_t(c)] = true;
        for (std::size_t i = 0; i < source.nodes.size(); ++i)
            if (!child[i]) converter.ConvertNode(int(i), -1, 0);
    }
    return std::make_shared<Model>(path, std::move(converter.Nodes), std::move(converter.Meshes),
                                   std::move(converter.Materials));
}

}  // namespace engine

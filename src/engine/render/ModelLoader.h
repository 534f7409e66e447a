// Reads glTF 2.0 models (.gltf with its .bin and images, or .glb) into the engine's left-handed space.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Model;

/// glTF is right-handed with +y up and its front facing +z, so +x is the model's left. The engine keeps +y up and
/// +z forward and mirrors x: a vertex at glTF (1, 2, 3) lands at (-1, 2, 3), the model's left stays its left, and
/// node poses are mirrored alike. Triangles keep their corner order: mirroring one axis and changing the space's
/// handedness together leave the picture as it was, so a face that is counter-clockwise seen from its front in the
/// file still is (the engine draws counter-clockwise faces; flipping the order would show models inside out).
///
/// Materials: base colour factor and texture → `_BaseColor`, `_BaseMap` (keyword BASE_MAP); roughness → `_Gloss`
/// (1 − roughness); metallic → `_Metallic`; emissive → `_EmissionColor`; alpha mode BLEND → the transparent queue,
/// MASK → ALPHA_CLIP with `_AlphaCutoff`; double-sided → no culling. All use the "Lit" shader and keep their glTF
/// names, so code can find "Body". Vertex colours (COLOR_0) tint the base colour.
class ModelLoader final {
public:
    /// Null, with an error logged that names the file, when the file or a buffer is missing or unreadable. A missing
    /// texture is logged and the model loads without it.
    static std::shared_ptr<Model> Load(const std::string& path);
};

}  // namespace engine

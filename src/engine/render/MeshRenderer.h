// Draws a mesh at its node, one material per submesh, on a layer that cameras can leave out.
#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class Mesh;

/// Materials are shared by default: `SharedMaterials()` are the very objects other renderers may hold.
/// `Materials()` and `MaterialInstance()` give this renderer copies of its own, made on the first ask for each
/// slot and kept from then on, so that a paint or a glow on one car leaves every other car as it was.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    /// Slot i draws submesh i; a submesh without a slot is not drawn.
    std::size_t MaterialCount() const { return _materials.size(); }
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    /// Null past the last slot.
    std::shared_ptr<Material> SharedMaterial(std::size_t slot = 0) const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }
    void SetSharedMaterial(std::shared_ptr<Material> material, std::size_t slot = 0);

    /// This renderer's own copies, one per slot; slots that hold a shared material get a copy first.
    std::vector<std::shared_ptr<Material>> Materials();
    /// The same for one slot; null past the last slot.
    std::shared_ptr<Material> MaterialInstance(std::size_t slot = 0);
    /// Puts the list in as given: copies this renderer made stay its own, any other material is shared until the
    /// next `Materials()`.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
    /// Whether the slot holds a copy that this renderer made.
    bool OwnsMaterial(std::size_t slot) const;

    /// 0 to 31; a camera draws it when bit `Layer` of its culling mask is set.
    int Layer = 0;
    /// A soft dark blob on the ground under the renderer, the size of its footprint: the bottom of its bounds.
    bool CastContactShadow = false;
    float ContactShadowOpacity = 0.6f;
    /// 0 keeps it fully dark over the whole footprint; 1 starts fading it halfway to the footprint's edge.
    float ContactShadowSoftness = 0.5f;
    /// How far past the footprint the blob fades out, as the blob's size over the footprint's along the renderer's
    /// own x and z; 1 or more.
    glm::vec2 ContactShadowScale{1.3f, 1.2f};

    /// The box around the mesh as drawn this frame (blended, see `Interpolated`); empty without a mesh.
    Bounds WorldBounds() const;

    /// A copy of a renderer (a model's part in a template, or a duplicated node) draws the same mesh with the same
    /// shared materials; copies that `from` made for itself are shared too, and the new renderer copies them again
    /// on its first `Materials()`.
    void CopyState(const MeshRenderer& from);

private:
    friend class Renderer;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Mesh> _mesh;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<std::weak_ptr<Material>> _copies;  // Made by this renderer.
    int _slot = -1;                                // In the renderer's list while registered.

    // Content sets the drawing options; the mesh and the materials come from a model.
    BOOST_DESCRIBE_CLASS(MeshRenderer, (Component),
                         (Layer, CastContactShadow, ContactShadowOpacity, ContactShadowSoftness, ContactShadowScale),
                         (), ())
};

}  // namespace engine

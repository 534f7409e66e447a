/*
 * Registers with the world's Renderer while enabled and manages the material slots that it draws
 * with. A slot holds either a shared material or a clone made here; _copies remembers the clones,
 * and OwnsMaterial compares against it to decide whether MaterialInstance must clone again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Interpolated.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : _mesh(std::move(mesh)) {
    if (material) _materials.push_back(std::move(material));
}

void MeshRenderer::OnEnable() {
    if (Renderer* renderer = GetWorld().FindSystem<Renderer>()) renderer->Add(*this);
}

void MeshRenderer::OnDisable() {
    if (Renderer* renderer = GetWorld().FindSystem<Renderer>()) renderer->Remove(*this);
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial(std::size_t slot) const {
    return slot < _materials.size() ? _materials[slot] : nullptr;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, std::size_t slot) {
    // Slots skipped by the growth stay null: setting slot 2 of an empty list leaves 0 and 1 empty.
    if (slot >= _materials.size()) _materials.resize(slot + 1);
    _materials[slot] = std::move(material);
}

bool MeshRenderer::OwnsMaterial(std::size_t slot) const {
    if (slot >= _materials.size() || !_materials[slot]) return false;
    // An expired entry locks to null and cannot match, because the slot was found non-null above.
    for (const std::weak_ptr<Material>& copy : _copies)
        if (copy.lock() == _materials[slot]) return true;
    return false;
}

std::shared_ptr<Material> MeshRenderer::MaterialInstance(std::size_t slot) {
    if (slot >= _materials.size()) return nullptr;
    if (_materials[slot] && !OwnsMaterial(slot)) {
        // The weak entries do not keep replaced clones alive, so dead ones are dropped here before
        // the list grows.
        std::erase_if(_copies, [](const std::weak_ptr<Material>& copy) { return copy.expired(); });
        _materials[slot] = _materials[slot]->Clone();
        _copies.push_back(_materials[slot]);
    }
    return _materials[slot];
}

std::vector<std::shared_ptr<Material>> MeshRenderer::Materials() {
    for (std::size_t slot = 0; slot < _materials.size(); ++slot) MaterialInstance(slot);
    return _materials;
}

void MeshRenderer::CopyState(const MeshRenderer& from) {
    _mesh = from._mesh;
    // The entries of from._copies are not taken over, which is what makes MaterialInstance clone
    // these materials for this renderer.
    _materials = from._materials;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!_mesh) return {};
    return _mesh->LocalBounds().Transformed(Interpolated::DrawnLocalToWorld(GetNode()));
}

}  // namespace engine

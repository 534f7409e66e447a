/*
 * Draws one camera's view into its part of the frame with instanced calls. Visible renderers
 * become items, one per submesh with a material, which are sorted and merged into batches; their
 * matrices then go into a single buffer in that final order, and the draws address the buffer by
 * position. The steps therefore depend on their order: collect, batch, upload, draw. The lists are
 * members that are refilled for each camera, and the GL objects are remade when the context they
 * belong to is gone.
 */
#include "engine/render/CameraPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <tuple>

#include "engine/device/GpuContext.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Interpolated.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Node.h"

namespace engine {

CameraPass::CameraPass() : _shadowQuad(Primitives::Plane({2, 2})) {}

CameraPass::~CameraPass() {
    // Names from a lost context must not be deleted, as the same numbers may belong to other
    // objects in the new one. The buffer and the vertex array are made together, so checking one
    // covers both.
    if (_instanceBuffer && GpuContext::Alive(_generation)) {
        glDeleteBuffers(1, &_instanceBuffer);
        glDeleteVertexArrays(1, &_emptyArray);
    }
}

void CameraPass::Draw(Camera& camera, Renderer& renderer) {
    // Made on the first draw and again after a context loss; the old names are simply overwritten,
    // since their objects went with their context.
    if (!GpuContext::Alive(_generation)) {
        _generation = GpuContext::Current();
        glGenBuffers(1, &_instanceBuffer);
        glGenVertexArrays(1, &_emptyArray);
    }
    const glm::ivec4 rect = camera.PixelRect();
    if (rect.z <= 0 || rect.w <= 0) return;
    ++renderer.MutableStats().Cameras;

    const glm::mat4 cameraToWorld = camera.CameraToWorld();
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * glm::inverse(cameraToWorld);
    ShaderGlobals::SetMatrix("_ViewProjection", viewProjection);
    ShaderGlobals::SetMatrix("_InverseViewProjection", glm::inverse(viewProjection));
    // The w component tells shaders the projection: 1 for orthographic, 0 for perspective.
    ShaderGlobals::SetVector("_CameraPosition", glm::vec4(glm::vec3(cameraToWorld[3]), camera.Orthographic ? 1 : 0));
    ShaderGlobals::SetVector("_CameraForward", glm::vec4(glm::normalize(glm::vec3(cameraToWorld[2])), 0));

    glViewport(rect.x, rect.y, rect.z, rect.w);
    GpuState& state = renderer.State();
    const bool full = rect == glm::ivec4(0, 0, camera.FrameSize());
    // glClear ignores the viewport but obeys the scissor, so without it a camera with a smaller
    // rectangle would wipe the whole frame.
    if (!full) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(rect.x, rect.y, rect.z, rect.w);
    }
    GLbitfield clear = 0;
    switch (camera.Clear) {
        case CameraClear::Color:
            glClearColor(camera.ClearColor.r, camera.ClearColor.g, camera.ClearColor.b, camera.ClearColor.a);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClear::Sky:
        case CameraClear::DepthOnly:
            // Colour is left alone in both cases: the sky is painted over the uncovered pixels
            // later, and a depth-only camera keeps the picture below it.
            clear = GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClear::Nothing:
            break;
    }
    if (clear) {
        state.SetDepth(true, true);  // The depth mask also masks clearing.
        glClear(clear | (clear & GL_DEPTH_BUFFER_BIT ? GL_STENCIL_BUFFER_BIT : 0));
    }
    if (!full) glDisable(GL_SCISSOR_TEST);

    // Upload copies matrices in item order, so it has to come after both lists are batched.
    // Shadows darken the opaque surfaces already drawn; they write no depth, so the sky covers any
    // part that hangs over nothing. Transparent items come last to blend with all of it.
    Collect(camera, renderer);
    MakeBatches(_opaque, _opaqueBatches, true);
    MakeBatches(_transparent, _transparentBatches, false);
    Upload();
    DrawBatches(_opaque, _opaqueBatches, renderer);
    DrawShadows(renderer);
    if (camera.Clear == CameraClear::Sky) DrawSky(renderer);
    DrawBatches(_transparent, _transparentBatches, renderer);
}

void CameraPass::Collect(Camera& camera, Renderer& renderer) {
    _matrices.clear();
    _shadows.clear();
    _opaque.clear();
    _transparent.clear();
    const glm::mat4 cameraToWorld = camera.CameraToWorld();
    const Frustum frustum = Frustum::FromMatrix(camera.ProjectionMatrix() * glm::inverse(cameraToWorld));
    const glm::vec3 eye(cameraToWorld[3]);
    const glm::vec3 forward = glm::normalize(glm::vec3(cameraToWorld[2]));
    FrameStats& stats = renderer.MutableStats();
    ShaderCache& shaders = renderer.Shaders();
    for (MeshRenderer* meshRenderer : renderer.Renderers()) {
        Mesh* mesh = meshRenderer->SharedMesh().get();
        // The range check comes before the shift because shifting a 32-bit value by a negative
        // amount or by 32 and more is undefined. Renderers skipped here count as neither visible
        // nor culled.
        if (!mesh || meshRenderer->Layer < 0 || meshRenderer->Layer > 31 ||
            !(camera.CullingMask & (1u << meshRenderer->Layer)))
            continue;
        const glm::mat4 world = Interpolated::DrawnLocalToWorld(meshRenderer->GetNode());
        const Bounds bounds = mesh->LocalBounds().Transformed(world);
        if (!frustum.Intersects(bounds)) {
            ++stats.Culled;
            continue;
        }
        ++stats.Visible;
        // One matrix serves all submeshes of the renderer; the items refer to it by index.
        const std::uint32_t matrix = std::uint32_t(_matrices.size());
        _matrices.push_back(world);
        // Measured to the centre of the box along the view, so all submeshes of a renderer share
        // one depth.
        const float depth = glm::dot(bounds.Center() - eye, forward);
        const auto& subMeshes = mesh->SubMeshes();
        // Submeshes without a material slot, and slots without a submesh, are not drawn.
        const std::size_t slots = std::min(subMeshes.size(), meshRenderer->MaterialCount());
        for (std::size_t slot = 0; slot < slots; ++slot) {
            const Material* material = meshRenderer->SharedMaterials()[slot].get();
            if (!material || subMeshes[slot].IndexCount == 0) continue;
            ShaderProgram* program = shaders.For(*material);
            if (!program) continue;
            const Item item{material, program, mesh, std::uint32_t(slot), matrix, depth};
            (material->Queue < RenderQueue::Transparent ? _opaque : _transparent).push_back(item);
        }
        // Reached only by renderers that passed the frustum test, so a shadow disappears together
        // with its caster's box.
        if (meshRenderer->CastContactShadow) {
            // A quad of 2 × 2 on the ground, stretched over the footprint along the renderer's own x and z.
            const Bounds& local = mesh->LocalBounds();
            const glm::vec3 center(world * glm::vec4(local.Center(), 1));
            const glm::vec3 reach = local.Extents();
            glm::vec3 across(world[0]), along(world[2]);
            // Dropping the height keeps the quad level when the renderer tilts; its footprint axes
            // shorten accordingly.
            across.y = along.y = 0;
            const glm::vec2 scale = glm::max(meshRenderer->ContactShadowScale, glm::vec2(1));
            // The dark core: the footprint, drawn in by the softness; the blob fades from it to the quad's edge.
            const glm::vec2 core = (1.0f - 0.5f * std::clamp(meshRenderer->ContactShadowSoftness, 0.0f, 1.0f)) / scale;
            // An affine matrix has a fixed bottom row, so the first three w components are free to
            // carry the opacity and the core's size to the shader. The core is a fraction of the
            // quad's half-width: softness 0.5 and scale 1.5 give 0.75 / 1.5 = 0.5. The cap of 0.99
            // leaves some room for the fade before the edge at 1.
            glm::mat4 shadow(1);
            shadow[0] = glm::vec4(across * reach.x * scale.x, meshRenderer->ContactShadowOpacity);
            shadow[1] = glm::vec4(0, 1, 0, std::min(core.x, 0.99f));
            shadow[2] = glm::vec4(along * reach.z * scale.y, std::min(core.y, 0.99f));
            // Set at the bottom of the world box and raised a little, so the quad does not lie in
            // the same plane as the ground.
            shadow[3] = glm::vec4(center.x, bounds.Min.y + 0.02f, center.z, 1);
            _shadows.push_back(shadow);
        }
    }
}

// Sorts the items and describes runs that one instanced call can draw. Opaque items may be
// regrouped freely within a queue, so alike ones are brought together first. Transparent ones must
// keep their order from far to near for blending, so only those that happen to be neighbours are
// merged.
void CameraPass::MakeBatches(std::vector<Item>& items, std::vector<Batch>& batches, bool frontToBack) {
    batches.clear();
    if (frontToBack) {
        // Alike items side by side, nearest first within each run; then the runs nearest first.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return std::tie(a.Surface->Queue, a.Program, a.Surface, a.Shape, a.SubMesh, a.Depth) <
                   std::tie(b.Surface->Queue, b.Program, b.Surface, b.Shape, b.SubMesh, b.Depth);
        });
    } else {
        // Farthest first; alike depths keep the order the renderers were found in (their matrix index).
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.Surface->Queue != b.Surface->Queue) return a.Surface->Queue < b.Surface->Queue;
            if (a.Depth != b.Depth) return a.Depth > b.Depth;
            return std::tie(a.Matrix, a.SubMesh) < std::tie(b.Matrix, b.SubMesh);
        });
    }
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (!batches.empty()) {
            const Item& first = items[batches.back().First];
            // The program needs no comparison, because Collect looks it up from the material.
            if (first.Surface == item.Surface && first.Shape == item.Shape && first.SubMesh == item.SubMesh) {
                ++batches.back().Count;
                continue;
            }
        }
        // For opaque runs the first item is the nearest one, so its depth stands for the whole
        // batch in the sort below.
        batches.push_back({i, 1, item.Depth});
    }
    if (frontToBack) {
        std::vector<Item> sorted;
        sorted.reserve(items.size());
        // Near batches go first so that their depth hides what lies behind before it is shaded.
        // The queue still outranks depth, and the start index settles ties the same way each time.
        std::sort(batches.begin(), batches.end(), [&](const Batch& a, const Batch& b) {
            const int qa = items[a.First].Surface->Queue, qb = items[b.First].Surface->Queue;
            return std::tie(qa, a.Depth, a.First) < std::tie(qb, b.Depth, b.First);
        });
        // The items are moved to match the batch order and each start is rewritten. If a run of 3
        // from index 0 is farther than a run of 2 from index 3, the latter now starts at 0 and the
        // former at 2.
        for (Batch& batch : batches) {
            const std::uint32_t first = std::uint32_t(sorted.size());
            sorted.insert(sorted.end(), items.begin() + batch.First, items.begin() + batch.First + batch.Count);
            batch.First = first;
        }
        items.swap(sorted);
    }
}

void CameraPass::Upload() {
    // A matrix is repeated for each item that uses it, since the instances of a batch must lie
    // next to each other in the buffer.
    _instances.clear();
    for (const Item& item : _opaque) _instances.push_back(_matrices[item.Matrix]);
    for (const Item& item : _transparent) _instances.push_back(_matrices[item.Matrix]);
    _shadowFirst = _instances.size();
    _instances.insert(_instances.end(), _shadows.begin(), _shadows.end());
    if (_instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Fresh storage for each camera lets the driver keep the previous contents for draws still in
    // flight instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_instances.size() * sizeof(glm::mat4)), _instances.data(), GL_STREAM_DRAW);
}

// OpenGL ES 3.0 has no first-instance argument for instanced draws, so the attribute pointers are
// moved instead. A matrix takes slots 4 to 7, one column each: instance 3, column 1 starts at byte
// 3 * 64 + 16 = 208. The pointers are recorded in the bound vertex array, so the mesh has to be
// bound beforehand.
void CameraPass::PointInstances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(first * sizeof(glm::mat4) + column * sizeof(glm::vec4)));
}

// The list is recognised by its address, so callers must pass the member itself; a copy of the
// opaque list would be drawn with the transparent matrices.
void CameraPass::DrawBatches(const std::vector<Item>& items, const std::vector<Batch>& batches, Renderer& renderer) {
    // Items of both queues were uploaded one after the other, opaque first.
    const std::size_t base = &items == &_opaque ? 0 : _opaque.size();
    GpuState& state = renderer.State();
    FrameStats& stats = renderer.MutableStats();
    for (const Batch& batch : batches) {
        const Item& item = items[batch.First];
        const Material& material = *item.Surface;
        state.SetBlend(material.Blend);
        state.SetCull(material.Cull);
        state.SetDepth(material.DepthTest, material.DepthWrite);
        item.Program->Apply(&material, state, renderer.WhiteTexture());
        if (!item.Shape->Bind()) continue;
        PointInstances(base + batch.First);
        const SubMesh& subMesh = item.Shape->SubMeshes()[item.SubMesh];
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(subMesh.IndexCount), item.Shape->IndexType(),
                                reinterpret_cast<const void*>(subMesh.FirstIndex * item.Shape->IndexSize()),
                                GLsizei(batch.Count));
        // Triangles are counted over all instances: 36 indices drawn 10 times add 120.
        renderer.CountDraw(int(subMesh.IndexCount / 3 * batch.Count));
        if (batch.Count > 1) stats.Instanced += int(batch.Count);
    }
}

void CameraPass::DrawShadows(Renderer& renderer) {
    if (_shadows.empty()) return;
    ShaderProgram* program = renderer.Shaders().Get("ContactShadow", 0);
    if (!program || !_shadowQuad->Bind()) return;
    GpuState& state = renderer.State();
    // Multiplying can only darken the ground for factors up to 1, and with depth writes off
    // overlapping shadows do not cut each other out.
    state.SetBlend(BlendMode::Multiply);
    state.SetCull(CullMode::Back);
    state.SetDepth(true, false);
    program->Apply(nullptr, state, renderer.WhiteTexture());
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative offsets pull the quads towards the viewer in depth, so they win against ground that
    // nearly coincides with them. The offset is switched off afterwards so that the sky and
    // transparent draws are not shifted.
    glPolygonOffset(-1, -1);
    PointInstances(_shadowFirst);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(_shadowQuad->Indices().size()), _shadowQuad->IndexType(), nullptr,
                            GLsizei(_shadows.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    renderer.CountDraw(int(_shadowQuad->TriangleCount() * _shadows.size()));
}

void CameraPass::DrawSky(Renderer& renderer) {
    ShaderProgram* program = renderer.Shaders().Get("Sky", 0);
    if (!program) return;
    GpuState& state = renderer.State();
    state.SetBlend(BlendMode::Opaque);
    state.SetCull(CullMode::Off);
    // Drawn after the opaque queue at the far plane, so it only fills what nothing covered.
    state.SetDepth(true, false);
    program->Apply(nullptr, state, renderer.WhiteTexture());
    // No vertex attributes are supplied, so the shader has to build its triangle from the vertex
    // index alone.
    glBindVertexArray(_emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    renderer.CountDraw(1);
}

}  // namespace engine

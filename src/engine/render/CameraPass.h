// Draws what one camera sees: culls, batches and sorts the renderers, then the contact shadows, the sky and the
// transparent queue.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Material;
class Mesh;
class Renderer;
class ShaderProgram;

class CameraPass final {
public:
    CameraPass();
    CameraPass(const CameraPass&) = delete;
    CameraPass& operator=(const CameraPass&) = delete;
    ~CameraPass();

    void Draw(Camera& camera, Renderer& renderer);

private:
    struct Item {
        const Material* Surface;
        ShaderProgram* Program;
        Mesh* Shape;
        std::uint32_t SubMesh;
        std::uint32_t Matrix;  // Index into `_matrices`.
        float Depth;           // Along the camera's view.
    };
    /// Consecutive items that go in one instanced call.
    struct Batch {
        std::uint32_t First;
        std::uint32_t Count;
        float Depth;
    };

    void Collect(Camera& camera, Renderer& renderer);
    void MakeBatches(std::vector<Item>& items, std::vector<Batch>& batches, bool frontToBack);
    void Upload();
    void DrawBatches(const std::vector<Item>& items, const std::vector<Batch>& batches, Renderer& renderer);
    void DrawShadows(Renderer& renderer);
    void DrawSky(Renderer& renderer);
    void PointInstances(std::size_t first);

    std::vector<glm::mat4> _matrices;   // One per visible renderer.
    std::vector<glm::mat4> _instances;  // In draw order, uploaded once per camera.
    std::vector<glm::mat4> _shadows;
    std::vector<Item> _opaque;
    std::vector<Item> _transparent;
    std::vector<Batch> _opaqueBatches;
    std::vector<Batch> _transparentBatches;
    std::size_t _shadowFirst = 0;
    std::shared_ptr<Mesh> _shadowQuad;
    unsigned _instanceBuffer = 0;
    unsigned _emptyArray = 0;
    std::uint32_t _generation = 0;
};

}  // namespace engine

/*
 * Lays out a tree of UI nodes, turns it into a mesh and maps points between screen, canvas and
 * node space. Layout sets the root's rectangle and _fit, which the screen modes' conversions read,
 * so it must run before drawing or hit tests. Drawing, hit tests and VisitDrawn walk down the tree
 * with a Walk copied at each node, so what a node changes reaches its children and not its
 * siblings. These walks skip a nested active canvas, which makes its own from the state StartWalk
 * gathers.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

/// What a walk down the tree carries from a node to its children.
struct Canvas::Walk {
    glm::mat4 ToCanvas{1.0f};  // The node's space to the root canvas's.
    float Alpha = 1;
    bool Blocks = true;
    glm::vec4 Clip{-1e9f, -1e9f, 1e9f, 1e9f};  // Pixels: min x, min y, max x, max y.
    int Stencil = 0;
    bool InStencil = false;  // Below a stencil mask: content is tested against `Stencil`.
    // Drawing only.
    UiPainter* Painter = nullptr;
    glm::mat4 CanvasToClip{1.0f};
    glm::vec2 Frame{1.0f};
};

namespace {

template <typename T>
T* ActiveOn(const Node& node) {
    T* found = node.GetComponent<T>();
    return found && found->ActiveAndEnabled() ? found : nullptr;
}

/// A nested canvas starts a tree of its own.
bool StartsOwnTree(const Node& node) {
    return ActiveOn<Canvas>(node) != nullptr;
}

glm::mat4 LocalMatrix(const Node& node) {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), node.LocalPosition()) * glm::mat4_cast(node.LocalRotation());
    matrix = glm::scale(matrix, node.LocalScale());
    // The visual scale works about the rectangle's centre and leaves layout alone: with the centre
    // at x 50 and a scale of 0.9, x 100 moves to 95. Hit tests use this matrix too.
    if (const Selectable* control = ActiveOn<Selectable>(node); control && control->VisualScale() != 1.0f)
        if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
            const glm::vec3 center(rect->Rect().Center(), 0.0f);
            matrix = glm::translate(matrix, center);
            matrix = glm::scale(matrix, glm::vec3(control->VisualScale()));
            matrix = glm::translate(matrix, -center);
        }
    return matrix;
}

void ApplyGroup(const Node& node, float& alpha, bool& blocks) {
    const CanvasGroup* group = ActiveOn<CanvasGroup>(node);
    if (!group) return;
    // With a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its parents.
    if (group->IgnoreParentGroups) {
        alpha = group->Alpha;
        blocks = group->BlocksRaycasts;
    } else {
        alpha *= group->Alpha;
        blocks = blocks && group->BlocksRaycasts;
    }
}

/// `point` of the canvas's plane in the space that `toCanvas` maps from, dropping depth; false when edge on.
bool Unproject(const glm::mat4& toCanvas, glm::vec2 point, glm::vec2& local) {
    // A local point has depth 0, so the x and y columns and the offset suffice. With a scale of 2
    // and an offset of 10, canvas x 30 gives local x 10.
    const glm::mat2 linear{glm::vec2(toCanvas[0]), glm::vec2(toCanvas[1])};
    const float determinant = glm::determinant(linear);
    // A node turned a quarter turn about its y axis has no width on the plane, so there is no
    // inverse; `local` is left untouched.
    if (std::abs(determinant) < 1e-8f) return false;
    local = glm::inverse(linear) * (point - glm::vec2(toCanvas[3]));
    return true;
}

// Rectangles that do not meet give a minimum above the maximum: x ranges 0..10 and 20..30 yield
// 20..10.
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

}  // namespace

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) GetNode().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UiSystem::Of(GetWorld()).Add(*this);
    EventSystem::Of(GetWorld());
    JoinRenderer();
}

void Canvas::JoinRenderer() {
    // Does nothing while the world has no renderer, so it can be called again once there is one;
    // the flag keeps the canvas from being added twice.
    if (_inRenderer) return;
    if (Renderer* renderer = GetWorld().FindSystem<Renderer>()) {
        renderer->AddLayer(*this);
        _inRenderer = true;
    }
}

void Canvas::OnDisable() {
    if (UiSystem* system = GetWorld().FindSystem<UiSystem>()) system->Remove(*this);
    if (_inRenderer)
        if (Renderer* renderer = GetWorld().FindSystem<Renderer>()) renderer->RemoveLayer(*this);
    _inRenderer = false;
}

Canvas* Canvas::Of(const Node& node) {
    Canvas* canvas = node.GetComponentInParent<Canvas>();
    return canvas ? &canvas->Root() : nullptr;
}

Canvas& Canvas::Root() {
    // Climbs past the nearest canvas to the topmost one, without asking whether it is enabled.
    Canvas* root = this;
    for (Node* parent = GetNode().Parent(); parent; parent = parent->Parent())
        if (Canvas* above = parent->GetComponent<Canvas>()) root = above;
    return *root;
}

const Canvas& Canvas::Root() const {
    return const_cast<Canvas*>(this)->Root();
}

glm::vec2 Canvas::Size() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect ? rect->Size() : glm::vec2(0.0f);
}

void Canvas::Layout(glm::ivec2 frame) {
    if (&Root() != this) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    glm::vec2 size = rect->SizeDelta;
    if (Mode == CanvasMode::World) {
        _fit = {{glm::vec2(0.0f), glm::vec2(frame)}, 1.0f};
    } else {
        UiRect screen{glm::vec2(0.0f), glm::vec2(frame)};
        if (Mode == CanvasMode::ScreenCamera && WorldCamera) {
            WorldCamera->SetFrameSize(frame);
            const glm::ivec4 pixels = WorldCamera->PixelRect();
            screen = {glm::vec2(pixels.x, pixels.y), glm::vec2(pixels.z, pixels.w)};
        }
        const CanvasScaler* scaler = ActiveOn<CanvasScaler>(GetNode());
        _fit = scaler ? scaler->Fit(screen) : CanvasFit{screen, 1.0f};
        // An area of 1920 by 1080 pixels at a scale factor of 1.5 makes a canvas of 1280 by 720
        // units.
        size = _fit.Area.Size / _fit.ScaleFactor;
    }
    rect->LayoutRoot(size);
    UiLayout::Run(*rect);
}

glm::mat4 Canvas::CanvasToClip(glm::vec2 frame) const {
    const Canvas& root = Root();
    if (root.Mode == CanvasMode::World) {
        // The zero matrix sends each point to the middle of the frame in CanvasToPixels, so
        // BuildMesh returns before drawing with it.
        if (!root.WorldCamera) return glm::mat4(0.0f);
        return root.WorldCamera->ViewProjection() * root.GetNode().LocalToWorld();
    }
    const RectTransform* rect = root.GetComponent<RectTransform>();
    const glm::vec2 rootMin = rect ? rect->Rect().Min : glm::vec2(0.0f);
    // Canvas units to pixels, pixels to clip space; depth is flattened, so turned graphics never meet a clip plane.
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), glm::vec3(-1.0f, -1.0f, 0.0f));
    // The last call applies first. On a 1920 by 1080 frame with scale 1.5, the area at 0 and
    // rootMin at (-640, -360), canvas point (0, 0) becomes (640, 360), then pixel (960, 540), then
    // clip (0, 0).
    matrix = glm::scale(matrix, glm::vec3(2.0f / frame, 0.0f));
    matrix = glm::translate(matrix, glm::vec3(root._fit.Area.Min, 0.0f));
    matrix = glm::scale(matrix, glm::vec3(root._fit.ScaleFactor, root._fit.ScaleFactor, 1.0f));
    return glm::translate(matrix, glm::vec3(-rootMin, 0.0f));
}

glm::vec2 Canvas::CanvasToPixels(const glm::mat4& canvasToClip, glm::vec2 frame, glm::vec3 point) const {
    const glm::vec4 clip = canvasToClip * glm::vec4(point, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / (std::abs(clip.w) > 1e-6f ? clip.w : 1.0f);
    return (ndc * 0.5f + 0.5f) * frame;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec3 point) const {
    const glm::vec2 frame = glm::vec2(UiSystem::Of(GetWorld()).ScreenSize());
    return CanvasToPixels(CanvasToClip(frame), frame, point);
}

bool Canvas::ScreenToCanvas(glm::vec2 screen, glm::vec2& point) const {
    const Canvas& root = Root();
    if (root.Mode != CanvasMode::World) {
        const RectTransform* rect = root.GetComponent<RectTransform>();
        const glm::vec2 rootMin = rect ? rect->Rect().Min : glm::vec2(0.0f);
        // Undoes the mapping in CanvasToClip: pixel (960, 540) over 1.5 is (640, 360), and adding
        // a rootMin of (-640, -360) gives (0, 0). The result is in the root's space even for a
        // nested canvas.
        point = (screen - root._fit.Area.Min) / root._fit.ScaleFactor + rootMin;
        return true;
    }
    if (!root.WorldCamera) return false;
    const Ray ray = root.WorldCamera->ScreenPointToRay(screen);
    const glm::mat4 toWorld = root.GetNode().LocalToWorld();
    const glm::vec3 origin(toWorld[3]);
    const glm::vec3 normal = glm::normalize(glm::cross(glm::vec3(toWorld[0]), glm::vec3(toWorld[1])));
    // Intersects the ray with the canvas's plane. From z 0 looking along -z at a plane at z -10,
    // -10 / -1 gives a distance of 10. A ray along the plane, or a plane behind the ray, fails and
    // leaves `point` unset.
    const float facing = glm::dot(ray.Direction, normal);
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(origin - ray.Origin, normal) / facing;
    if (distance < 0) return false;
    point = glm::vec2(glm::inverse(toWorld) * glm::vec4(ray.Origin + ray.Direction * distance, 1.0f));
    return true;
}

glm::mat4 Canvas::NodeToCanvas(const Node& node) const {
    const Node& rootNode = Root().GetNode();
    glm::mat4 matrix(1.0f);
    // Parents multiply from the left up to the root, whose own matrix is left out because canvas
    // space is the root node's space.
    for (const Node* at = &node; at && at != &rootNode; at = at->Parent()) matrix = LocalMatrix(*at) * matrix;
    return matrix;
}

bool Canvas::ScreenToLocal(const Node& node, glm::vec2 screen, glm::vec2& local) const {
    glm::vec2 point;
    return ScreenToCanvas(screen, point) && Unproject(NodeToCanvas(node), point, local);
}

UiRect Canvas::ScreenRect(const RectTransform& rect) const {
    const glm::vec2 frame = glm::vec2(UiSystem::Of(GetWorld()).ScreenSize());
    const glm::mat4 toClip = CanvasToClip(frame) * NodeToCanvas(rect.GetNode());
    const UiRect& r = rect.Rect();
    // All four corners count, since a turned rectangle's extremes may be at any of them: a square
    // of 100 turned by 45 degrees spans about 141.
    glm::vec2 low(1e9f), high(-1e9f);
    for (glm::vec2 corner : {r.Min, r.Max(), glm::vec2(r.Min.x, r.Max().y), glm::vec2(r.Max().x, r.Min.y)}) {
        const glm::vec2 pixel = CanvasToPixels(toClip, frame, glm::vec3(corner, 0.0f));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return UiRect::FromCorners(low, high);
}

Canvas::Walk Canvas::StartWalk() const {
    Walk walk;
    if (&Root() == this) return walk;
    // A nested canvas takes its place and its groups' effect from the tree above it.
    walk.ToCanvas = NodeToCanvas(GetNode());
    const Node& rootNode = Root().GetNode();
    std::vector<const Node*> above;
    // Starts at the parent, because the walk applies this canvas's own group itself.
    for (const Node* at = GetNode().Parent(); at; at = at->Parent()) {
        above.push_back(at);
        if (at == &rootNode) break;
    }
    // From the root down, since a group that ignores its parents discards what was gathered above
    // it. Clip and stencil keep their defaults, so masks above do not reach a nested canvas.
    for (auto it = above.rbegin(); it != above.rend(); ++it) ApplyGroup(**it, walk.Alpha, walk.Blocks);
    return walk;
}

void Canvas::BuildMesh(glm::ivec2 frameSize) {
    _mesh.Clear();
    const glm::vec2 frame(frameSize);
    UiPainter painter(_mesh, frame);
    painter.SetCanvasScale(Root()._fit.ScaleFactor);
    Walk walk = StartWalk();
    walk.Painter = &painter;
    walk.CanvasToClip = CanvasToClip(frame);
    walk.Frame = frame;
    if (Root().Mode == CanvasMode::World && !Root().WorldCamera) return;
    DrawNode(GetNode(), walk, walk);
}

void Canvas::Draw(Renderer& renderer) {
    BuildMesh(renderer.FrameSize());
    UiSystem::Of(GetWorld()).Painter().Draw(_mesh, renderer, UiFonts::Atlas());
}

void Canvas::DrawNode(const Node& node, const Walk& parent, Walk& frame) {
    if (!node.ActiveInHierarchy()) return;
    Walk walk = parent;
    // The canvas's own place is already in StartWalk's matrix, and the own-tree check would stop
    // the walk at its first node.
    if (&node != &GetNode()) {
        if (StartsOwnTree(node)) return;
        walk.ToCanvas = parent.ToCanvas * LocalMatrix(node);
    }
    float alpha = walk.Alpha;
    bool blocks = walk.Blocks;
    ApplyGroup(node, alpha, blocks);
    walk.Alpha = alpha;
    if (walk.Alpha <= 0) return;

    const RectTransform* rect = node.GetComponent<RectTransform>();
    Graphic* graphic = rect ? ActiveOn<Graphic>(node) : nullptr;
    const Mask* mask = rect ? ActiveOn<Mask>(node) : nullptr;
    UiMesh& mesh = frame.Painter->Mesh();
    const glm::mat4 toClip = frame.CanvasToClip * walk.ToCanvas;
    // A stencil mask needs a graphic for its shape; without one only the rectangle clips its
    // children.
    const bool stencil = mask && mask->Mode == MaskMode::Stencil && graphic;
    const auto paint = [&] {
        frame.Painter->Begin(toClip, walk.Alpha, walk.Clip);
        graphic->Populate(*frame.Painter, rect->Rect());
    };

    // A mask's shape that is not shown is drawn opaque into the stencil alone, so that a clear one still cuts.
    const auto paintShape = [&](const UiStencil& state, const glm::vec4& clip) {
        mesh.SetStencil(state);
        // A hidden shape changes the graphic's own colour and tint for the length of the Populate
        // call, so both are kept here and put back after.
        const glm::vec4 color = graphic->Color, tint = graphic->Tint();
        if (!state.ColorWrite) {
            graphic->Color.a = 1;
            graphic->SetTint(glm::vec4(1.0f));
        }
        frame.Painter->Begin(toClip, state.ColorWrite ? walk.Alpha : 1.0f, clip);
        graphic->Populate(*frame.Painter, rect->Rect());
        graphic->Color = color;
        graphic->SetTint(tint);
    };

    if (stencil) {
        paintShape({parent.Stencil, UiStencil::Write::Increment, mask->ShowGraphic}, walk.Clip);
        // At level 0 the shape raises its pixels to 1. Children are tested against 1, or against 0
        // when inverted, which leaves them the pixels outside. A mask inside goes from 1 to 2.
        walk.Stencil = mask->Inverted ? parent.Stencil : parent.Stencil + 1;
        // The flag is needed because children of an inverted outermost mask have level 0, the same
        // as content under no mask.
        walk.InStencil = true;
    } else if (graphic) {
        mesh.SetStencil({walk.Stencil, UiStencil::Write::None, true, walk.InStencil});
        paint();
    }
    // Stencil masks narrow the pixel clip too, to the bounds of the turned rectangle. Inverted
    // ones must not, as their children show outside it.
    if (mask && !(stencil && mask->Inverted)) {
        const UiRect& r = rect->Rect();
        glm::vec2 low(1e9f), high(-1e9f);
        for (glm::vec2 corner : {r.Min, r.Max(), glm::vec2(r.Min.x, r.Max().y), glm::vec2(r.Max().x, r.Min.y)}) {
            const glm::vec2 pixel = CanvasToPixels(toClip, frame.Frame, glm::vec3(corner, 0.0f));
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        walk.Clip = Intersect(walk.Clip, {low, high});
    }

    for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawNode(node.Child(i), walk, frame);

    // The decrement must cover exactly the pixels of the increment, hence parent.Clip: that is
    // what walk.Clip held before this mask narrowed it.
    if (stencil) {
        // Take the shape back out of the stencil, so that what follows sees the level it had before.
        paintShape({parent.Stencil + 1, UiStencil::Write::Decrement, false}, parent.Clip);
        mesh.SetStencil({parent.Stencil, UiStencil::Write::None, true, parent.InStencil});
    }
}

void Canvas::Raycast(glm::vec2 screen, std::vector<UiHit>& hits, bool all) const {
    if (!ActiveOn<GraphicRaycaster>(GetNode())) return;
    glm::vec2 point;
    if (!ScreenToCanvas(screen, point)) return;
    HitNode(GetNode(), StartWalk(), point, screen, hits, all);
}

bool Canvas::HitNode(const Node& node, const Walk& parent, glm::vec2 point, glm::vec2 screen, std::vector<UiHit>& hits,
                     bool all) const {
    if (!node.ActiveInHierarchy()) return false;
    Walk walk = parent;
    if (&node != &GetNode()) {
        if (StartsOwnTree(node)) return false;
        walk.ToCanvas = parent.ToCanvas * LocalMatrix(node);
    }
    ApplyGroup(node, walk.Alpha, walk.Blocks);
    const RectTransform* rect = node.GetComponent<RectTransform>();
    glm::vec2 local(0.0f);
    // Edge on, the node itself cannot be hit, but its children may be turned to face the viewer
    // and can still be tried.
    const bool seen = Unproject(walk.ToCanvas, point, local);

    bool childrenReachable = true;
    if (const Mask* mask = rect ? ActiveOn<Mask>(node) : nullptr) {
        const bool inside = seen && rect->Rect().Contains(local);
        // The rectangle decides here, also for a stencil shape. The mask gates only the children;
        // the node's own graphic is tested regardless.
        childrenReachable = mask->Inverted && mask->Mode == MaskMode::Stencil ? !inside : inside;
    }
    // Reverse of drawing order, so the first hit is the topmost. With `all` false that hit returns
    // true and ends the whole walk; with `all` true each hit is added, front to back.
    if (childrenReachable)
        for (std::size_t i = node.ChildCount(); i-- > 0;)
            if (HitNode(node.Child(i), walk, point, screen, hits, all)) return true;

    Graphic* graphic = rect ? ActiveOn<Graphic>(node) : nullptr;
    // The walk's alpha plays no part: a group at 0 can still be hit while it blocks raycasts.
    if (graphic && graphic->RaycastTarget && walk.Blocks && seen && graphic->HitTest(local, rect->Rect())) {
        hits.push_back({const_cast<Node*>(&node), graphic, const_cast<Canvas*>(this), screen, local});
        if (!all) return true;
    }
    return false;
}

void Canvas::VisitDrawn(const std::function<void(const UiDrawnNode&)>& visit) const {
    const glm::vec2 frame = glm::vec2(UiSystem::Of(GetWorld()).ScreenSize());
    VisitNode(GetNode(), StartWalk(), CanvasToClip(frame), frame, visit);
}

void Canvas::VisitNode(const Node& node, const Walk& parent, const glm::mat4& canvasToClip, glm::vec2 frame,
                       const std::function<void(const UiDrawnNode&)>& visit) const {
    if (!node.ActiveInHierarchy()) return;
    Walk walk = parent;
    if (&node != &GetNode()) {
        if (StartsOwnTree(node)) return;
        walk.ToCanvas = parent.ToCanvas * LocalMatrix(node);
    }
    ApplyGroup(node, walk.Alpha, walk.Blocks);
    if (walk.Alpha <= 0) return;
    const RectTransform* rect = node.GetComponent<RectTransform>();
    if (!rect) {
        for (std::size_t i = 0; i < node.ChildCount(); ++i) VisitNode(node.Child(i), walk, canvasToClip, frame, visit);
        return;
    }
    const glm::mat4 toClip = canvasToClip * walk.ToCanvas;
    const UiRect& r = rect->Rect();
    glm::vec2 low(1e9f), high(-1e9f);
    for (glm::vec2 corner : {r.Min, r.Max(), glm::vec2(r.Min.x, r.Max().y), glm::vec2(r.Max().x, r.Min.y)}) {
        const glm::vec2 pixel = CanvasToPixels(toClip, frame, glm::vec3(corner, 0.0f));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // The node's own mask is not in this clip yet. A node cut away entirely is still visited, and
    // its minimum can then lie above its maximum.
    const glm::vec4 bounds = Intersect({low, high}, walk.Clip);
    UiDrawnNode drawn;
    drawn.Target = const_cast<Node*>(&node);
    drawn.Graphic = ActiveOn<Graphic>(node);
    // A mask's shape that only cuts is not seen.
    if (const Mask* mask = ActiveOn<Mask>(node); mask && !mask->ShowGraphic) drawn.Graphic = nullptr;
    drawn.Canvas = const_cast<Canvas*>(this);
    drawn.Min = {bounds.x, bounds.y};
    drawn.Max = {bounds.z, bounds.w};
    drawn.Alpha = walk.Alpha;
    visit(drawn);
    // Narrowed after the visit, so a mask bounds its children and not its own report.
    if (const Mask* mask = ActiveOn<Mask>(node); mask && !(mask->Mode == MaskMode::Stencil && mask->Inverted))
        walk.Clip = Intersect(walk.Clip, {low, high});
    for (std::size_t i = 0; i < node.ChildCount(); ++i) VisitNode(node.Child(i), walk, canvasToClip, frame, visit);
}

}  // namespace engine

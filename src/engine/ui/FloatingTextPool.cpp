/*
 * Lends out floating texts and takes them back. Show draws from the idle list through Take, which
 * falls back to Make, and hooks Finished so that the text comes back through Return when its
 * flight ends. The list holds handles, as a text may be destroyed while it waits.
 */
#include "engine/ui/FloatingTextPool.h"

#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

FloatingText& FloatingTextPool::Make() {
    Node* made = nullptr;
    if (const Node* original = Template.Get()) {
        made = &Instantiate(*original, GetNode());
    } else {
        made = &GetNode().CreateChild("FloatingText");
        made->AddComponent<RectTransform>().Place({0.5f, 0.5f}, {320, 72});
        made->AddComponent<CanvasGroup>().BlocksRaycasts = false;
        Label& label = made->AddComponent<Label>();
        label.FontSize = 44;
        label.Wrap = false;
        label.OutlineWidth = 3;
        label.OutlineColor = {0.08f, 0.09f, 0.14f, 1.0f};
    }
    FloatingText* text = made->GetComponent<FloatingText>();
    if (!text) text = &made->AddComponent<FloatingText>();
    // A template may lack a group; the text needs one to fade, and it must not stop touches meant
    // for the UI below.
    if (!made->GetComponent<CanvasGroup>()) made->AddComponent<CanvasGroup>().BlocksRaycasts = false;
    // The new text is inactive but not yet listed as idle: Prewarm lists it, while Take hands it
    // straight out.
    made->SetActive(false);
    return *text;
}

void FloatingTextPool::Prewarm(int count) {
    while (int(_idle.size()) < count) _idle.emplace_back(&Make());
}

FloatingText& FloatingTextPool::Take() {
    while (!_idle.empty()) {
        Handle<FloatingText> text = _idle.back();
        _idle.pop_back();
        if (text) return *text;
    }
    return Make();
}

FloatingText& FloatingTextPool::Show(std::string_view text, glm::vec2 anchoredPosition, RectTransform* parent) {
    FloatingText& shown = Take();
    Node& node = shown.GetNode();
    node.SetParent(parent ? &parent->GetNode() : &GetNode(), false);
    // Last among its siblings, so it draws over them.
    node.SetSiblingIndex(int(node.Parent()->ChildCount()) - 1);
    // Must come before Play, which takes this position as the start of the rise.
    if (RectTransform* rect = node.GetComponent<RectTransform>()) rect->AnchoredPosition = anchoredPosition;
    node.SetActive(true);
    shown.Finished = [this, handle = Handle<Component>(this)](FloatingText& done) {
        // A text shown under another parent can outlive the pool, so the handle is tested before
        // the pool is used.
        if (handle) Return(done);
    };
    shown.Play(text);
    return shown;
}

FloatingText& FloatingTextPool::ShowAtWorld(std::string_view text, const glm::vec3& world, const Camera& camera) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    // Stays at zero when there is no canvas or the point cannot be mapped.
    glm::vec2 local(0.0f);
    if (const Canvas* canvas = Canvas::Of(GetNode())) canvas->ScreenToLocal(GetNode(), glm::vec2(screen), local);
    // The point in the pool's space, as an anchored position from the pool's centre.
    const RectTransform* rect = GetComponent<RectTransform>();
    const glm::vec2 center = rect ? rect->Rect().Center() : glm::vec2(0.0f);
    // If the pool's rect runs from (0, 0) to (400, 800), its centre is (200, 400) and a local
    // point (250, 500) becomes (50, 100).
    return Show(text, local - center);
}

void FloatingTextPool::Return(FloatingText& text) {
    text.Stop();
    Node& node = text.GetNode();
    node.SetActive(false);
    // Brought back under the pool, so that an idle text does not go when the parent it was shown
    // under is destroyed.
    if (node.Parent() != &GetNode()) node.SetParent(&GetNode(), false);
    _idle.emplace_back(&text);
}

}  // namespace engine

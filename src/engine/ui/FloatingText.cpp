/*
 * Drives the flight from one clock: Play records the start position and resets the time, and
 * Update advances it and lets Show set position, scale and alpha from that time alone.
 */
#include "engine/ui/FloatingText.h"

#include <algorithm>

#include "engine/async/Ease.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Label* FloatingText::Text() const {
    return GetNode().GetComponentInChildren<Label>(true);
}

void FloatingText::Play(std::string_view text) {
    if (Label* label = Text()) label->Text = std::string(text);
    Play();
}

void FloatingText::Play() {
    // Taken from where the node is now, so set the position before calling Play.
    if (const RectTransform* rect = GetComponent<RectTransform>()) _start = rect->AnchoredPosition;
    _time = 0;
    _playing = true;
    Show(0);
}

void FloatingText::Stop() {
    _playing = false;
}

void FloatingText::Show(float t) {
    const float seconds = std::max(Seconds, 0.001f);
    const float progress = std::clamp(t / seconds, 0.0f, 1.0f);
    if (RectTransform* rect = GetComponent<RectTransform>())
        rect->AnchoredPosition = _start + glm::vec2(0.0f, Rise * EaseValue(Ease::OutCubic, progress));
    const float pop = PopSeconds > 0 ? std::clamp(t / PopSeconds, 0.0f, 1.0f) : 1.0f;
    // Grows from 0.6 to 1, passing 1 briefly because OutBack overshoots.
    const float scale = 0.6f + 0.4f * EaseValue(Ease::OutBack, pop);
    GetNode().SetLocalScale({scale, scale, 1.0f});
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
        const float fadeStart = 1 - std::clamp(FadeShare, 0.0f, 1.0f);
        // With FadeShare 0.5 the alpha stays 1 up to half the flight and is 0.5 at three quarters.
        group->Alpha = progress <= fadeStart ? 1.0f : 1 - (progress - fadeStart) / std::max(1 - fadeStart, 0.001f);
    }
}

void FloatingText::Update() {
    if (!_playing) return;
    _time += GetWorld().GetTime().UnscaledDeltaTime;
    Show(_time);
    if (_time < Seconds) return;
    // Cleared before the callback, so Finished may call Play again on the same text.
    _playing = false;
    if (Finished) Finished(*this);
}

}  // namespace engine

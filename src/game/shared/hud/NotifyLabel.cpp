/*
 * Fades a badge image's alpha, with one tween handle shared by successive fades so that a new one
 * replaces the last.
 */
#include "game/shared/hud/NotifyLabel.h"

#include "engine/async/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiImage.h"

namespace game::shared {

void NotifyLabel::Show(bool show) {
    _tween.Kill();
    if (!_image) return;
    engine::UiImage* image = _image.Get();
    _tween = engine::Tween::Fade([image] { return image->Color.a; }, [image](float alpha) { image->Color.a = alpha; },
                                 show ? 1.0f : 0.0f, FadeSeconds);
    // The lambdas hold a raw image pointer, so the tween is bound to the image's life.
    _tween.SetOwner(image->Life());
}

void NotifyLabel::ShowImmediate(bool show) {
    if (_image) _image->Color.a = show ? 1.0f : 0.0f;
}

void NotifyLabel::OnDestroy() {
    _tween.Kill();
}

}  // namespace game::shared

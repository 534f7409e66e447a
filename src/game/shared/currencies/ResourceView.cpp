/*
 * Mirrors one Resource onto a label: its change event starts a flash and rewrites the text, while
 * a subject shared by all views makes them rewrite without flashing. Follow makes the link to the
 * currency, on waking and again when the type changes. Flashes do not stack, so a change that
 * arrives during one updates only the text.
 */
#include "game/shared/currencies/ResourceView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/extensions/TweenExtensions.h"
#include "engine/async/Sequence.h"
#include "engine/async/Tween.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/formatting/PriceValidator.h"

namespace game::shared {

namespace {

engine::Subject<>& ForceAll() {
    // Built on the first call, so it is ready whichever view or caller comes first.
    static engine::Subject<> subject;
    return subject;
}

const glm::vec4 Gain{0, 1, 0, 1};
const glm::vec4 Loss{1, 0, 0, 1};

}  // namespace

const engine::Subject<>& ResourceView::OnForceUpdateAll() {
    return ForceAll();
}

void ResourceView::ForceUpdateAll() {
    ForceAll().OnNext();
}

char ResourceView::GetResourceSign(common::ResourceType type) {
    switch (type) {
        case common::ResourceType::Dollars:
            return '$';
        case common::ResourceType::Gold:
            return 'G';
        case common::ResourceType::Nitro:
            return 'N';
        default:
            throw std::out_of_range(fmt::format("No sign for the currency {}", engine::EnumName(type)));
    }
}

void ResourceView::Awake() {
    Follow();
    _forcedUpdates = ForceAll().Subscribe([this] { ForceUpdateTextCount(); });
    if (_isUpdateOnAwake) ForceUpdateTextCount();
}

void ResourceView::Start() {
    if (_isUpdateOnStart && _resource) ForceUpdateTextCount();
}

void ResourceView::OnDestroy() {
    _countUpdates.Dispose();
    _forcedUpdates.Dispose();
}

void ResourceView::Type(common::ResourceType type) {
    // Dropped before Follow, which returns early when the new type has no Resource; the old
    // currency's changes would otherwise keep arriving and be shown under the new sign. The text
    // itself is not rewritten here.
    _countUpdates.Dispose();
    _resourceType = type;
    Follow();
}

void ResourceView::Follow() {
    _resource = ResourceService::SharedResource(_resourceType);
    if (!_resource) return;
    _countUpdates = _resource->OnCountUpdate.Subscribe(
        [this](const shared::Resource::CountUpdate& update) { OnCountChanged(update.Previous, update.Current); });
}

void ResourceView::TextCount(const boost::multiprecision::cpp_int& count) {
    // Recorded even when there is no label to write to.
    _textCount = count;
    if (engine::Label* text = Text.Get())
        text->Text = fmt::format("{} {}", GetResourceSign(_resourceType), PriceValidator::AsInGamePrice(count));
}

void ResourceView::ForceUpdateTextCount() {
    if (_resource) TextCount(_resource->Count());
}

void ResourceView::OnCountChanged(const boost::multiprecision::cpp_int& previous,
                                  const boost::multiprecision::cpp_int& current) {
    // With this off, balance changes neither flash nor rewrite the text, but forced updates still
    // do.
    if (!_updateTextByEvent) return;
    // An unchanged balance counts as a gain and flashes green.
    Flash(current >= previous ? Gain : Loss);
    TextCount(current);
}

void ResourceView::Flash(const glm::vec4& color) {
    engine::Label* text = Text.Get();
    if (!text || _tweenCore.IsActive()) return;
    common::TweenExtensions::KillIfValid(_tweenColor, true);
    common::TweenExtensions::KillIfValid(_tweenScale, true);
    common::TweenExtensions::KillIfValid(_tweenCore, true);
    // The lambdas hold a handle instead of the raw pointer and test it at each use, since the
    // label may be gone while the tween still exists.
    engine::Handle<engine::Label> label = Text;
    // Two Yoyo loops take the colour to the flash colour and back: 2 * 0.15 = 0.3 seconds,
    // matching the punch.
    _tweenColor = engine::Tween::To<glm::vec4>([label] { return label ? label->Color : glm::vec4(0); },
                                               [label](const glm::vec4& value) {
                                                   if (label) label->Color = value;
                                               },
                                               color, FlashSeconds)
                      .SetLoops(2, engine::LoopType::Yoyo)
                      .SetOwner(text->Life());
    _tweenScale = engine::Tween::PunchScale(text->GetNode(), glm::vec3(Punch), PunchSeconds, 0, 0);
    // Joined so both effects run together under one handle, which the check at the top uses to
    // detect a running flash. This view owns the sequence, while the colour tween is owned by the
    // label.
    _tweenCore = engine::Tween::NewSequence().Join(_tweenColor).Join(_tweenScale).SetOwner(Life());
}

}  // namespace game::shared

// A currency counter on the HUD: the currency's sign and its balance in short form, flashing green or red when the
// balance goes up or down.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include "common/data/configs/ResourceType.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game::shared {

class Resource;

/// Follows the currency of the shared resource table (made by the application's resource service before any HUD
/// exists). Writes "$ 1.5K" for 1500 dollars.
class ResourceView final : public engine::Component {
public:
    static constexpr float FlashSeconds = 0.15f;
    static constexpr float PunchSeconds = 0.3f;
    static constexpr float Punch = 0.3f;

    /// Every live view rewrites its text when it fires.
    static const engine::Subject<>& OnForceUpdateAll();
    static void ForceUpdateAll();
    /// '$', 'G' or 'N'; std::out_of_range for any other type.
    static char GetResourceSign(common::ResourceType type);

    /// Next to the counter; nothing uses it.
    engine::Handle<engine::Button> AddButton;
    /// Where the amount is written.
    engine::Handle<engine::Label> Text;

    common::ResourceType Type() const { return _resourceType; }
    /// Follows another currency from now on.
    void Type(common::ResourceType type);
    shared::Resource* Resource() const { return _resource; }
    /// The amount last written.
    const boost::multiprecision::cpp_int& TextCount() const { return _textCount; }
    /// Writes "{sign} {short amount}".
    void TextCount(const boost::multiprecision::cpp_int& count);
    /// Rewrites the text from the current balance.
    void ForceUpdateTextCount();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Follow();
    void OnCountChanged(const boost::multiprecision::cpp_int& previous, const boost::multiprecision::cpp_int& current);
    void Flash(const glm::vec4& color);

    common::ResourceType _resourceType = common::ResourceType::Dollars;
    bool _updateTextByEvent = true;
    bool _isUpdateOnStart = true;
    bool _isUpdateOnAwake = false;
    engine::TweenHandle _tweenCore;
    engine::TweenHandle _tweenColor;
    engine::TweenHandle _tweenScale;
    boost::multiprecision::cpp_int _textCount = 0;
    shared::Resource* _resource = nullptr;  // In the shared table, which outlives every scene.
    engine::Subscription _countUpdates;
    engine::Subscription _forcedUpdates;

    BOOST_DESCRIBE_CLASS(ResourceView, (engine::Component), (AddButton, Text), (),
                         (_resourceType, _updateTextByEvent, _isUpdateOnStart, _isUpdateOnAwake))
};

}  // namespace game::shared

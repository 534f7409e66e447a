#include "engine/async/EveryFrame.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/SubscriptionLink.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Owned by its frame hook, so that it lives until the hook is removed.
class FrameLink final : public SubscriptionLink {
public:
    FrameLink(World& world, Observer<float> observer)
        : SubscriptionLink(true),
          _world(&world),
          _firstFrame(world.GetTime().FrameCount + 1),
          _observer(std::move(observer)),
          _worldEnd(*this) {}

    /// Once the link is shared: a world that is already ending disposes it at once.
    void Start(HookList::Id hook) {
        _hook = hook;
        _world->Life().Attach(_worldEnd);
    }

    void Fire() const {
        if (!_world) return;
        const Time& time = _world->GetTime();
        if (time.FrameCount >= _firstFrame) _observer.Next(time.DeltaTime);
    }

    void Dispose() override {
        if (!End()) return;
        _worldEnd.Unlink();
        std::exchange(_world, nullptr)->Hooks(Phase::Frame).Remove(_hook);  // May free this link.
    }

private:
    class WorldEnd final : public LifetimeHook {
    public:
        explicit WorldEnd(FrameLink& link) : _link(link) {}

    private:
        void OwnerEnded() override {
            const std::shared_ptr<SubscriptionLink> keep = _link.shared_from_this();
            _link.Dispose();
        }
        FrameLink& _link;
    };

    World* _world;  // Null once ended.
    HookList::Id _hook = 0;
    std::int64_t _firstFrame;
    Observer<float> _observer;
    WorldEnd _worldEnd;
};

}  // namespace

Stream<float> EveryFrame() {
    return Stream<float>([](Observer<float> observer) {
        World* world = World::TryCurrent();
        if (!world) throw std::logic_error("EveryFrame needs a running world");
        auto link = std::make_shared<FrameLink>(*world, std::move(observer));
        // The hook list keeps a removed hook, and so this capture, alive until the pass that removed it ends.
        link->Start(world->Hooks(Phase::Frame).Add([link] { link->Fire(); }));
        return Subscription(link);
    });
}

}  // namespace engine

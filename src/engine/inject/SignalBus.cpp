/*
 * Keeps one channel per declared signal type and routes subscribing and firing to it; both throw
 * for an undeclared type. Subscription handles hold the channel weakly, so they don't keep it
 * alive after the bus.
 */
#include "engine/inject/SignalBus.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/inject/InjectionError.h"
#include "engine/inject/SignalChannel.h"

namespace engine {

SignalBus::SignalBus() = default;
SignalBus::~SignalBus() = default;

SignalBus& SignalBus::Install(Container& container) {
    container.Bind<SignalBus>().ToSelf();
    return container.Resolve<SignalBus>();
}

void SignalBus::Declare(std::type_index type, std::string_view name, NoSubscribers whenNone) {
    const auto [entry, added] = _channels.try_emplace(type, Declared{std::make_shared<SignalChannel>(), whenNone});
    if (!added) throw InjectionError(fmt::format("Signal {} is declared twice", name));
}

SignalBus::Added SignalBus::Add(std::type_index type, std::string_view name, Lifetime* owner,
                                std::function<void(void*)> callback) {
    const auto found = _channels.find(type);
    if (found == _channels.end()) throw InjectionError(fmt::format("Subscribing to undeclared signal {}", name));
    SignalChannel& channel = *found->second.Channel;
    if (owner) {
        channel.Add(*owner, std::move(callback));
        // The owner's end removes this subscriber, so there is no handle to return: an empty
        // channel and id 0.
        return {};
    }
    return {found->second.Channel, channel.Add(std::move(callback))};
}

// `name` is a function, so the type's name is only fetched when an error or warning needs it.
void SignalBus::Deliver(std::type_index type, std::string_view (*name)(), void* signal) {
    const auto found = _channels.find(type);
    if (found == _channels.end()) throw InjectionError(fmt::format("Firing undeclared signal {}", name()));
    // Copied out before any callback runs: a subscriber that declares another signal may rehash
    // the map and invalidate `found`.
    const NoSubscribers whenNone = found->second.WhenNone;
    // Held for the delivery, in case a subscriber ends the bus.
    const std::shared_ptr<SignalChannel> channel = found->second.Channel;
    if (channel->Deliver(signal) == 0 && whenNone == NoSubscribers::Warn)
        Log::Warning("Signal {} was fired with no subscribers", name());
}

}  // namespace engine

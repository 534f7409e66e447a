// Reads, adds, sets and spends the three currencies, and tells the game about every change.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <map>
#include <memory>

#include "common/data/configs/ResourceType.h"
#include "engine/inject/Deps.h"
#include "game/shared/currencies/Resource.h"
#include "game/shared/signals/ResourcesChangedSignal.h"

namespace common {
class PreferencesService;
}
namespace engine {
class SignalBus;
}

namespace game::shared {

/// The balances live in one table per process, shared by every instance: Dollars (0 when the store holds none),
/// Gold (200) and Nitro (5), made on first use from the store that instance is given (a new store makes a new
/// table). Every add, set and successful spend fires `ResourcesChangedSignal` with the currency and its new
/// balance, unless the service was made without a signal bus (the developer tools' own instance). Main thread only.
class ResourceService final {
public:
    using Inject = engine::Deps<common::PreferencesService&, engine::SignalBus&>;

    ResourceService(common::PreferencesService& preferences, engine::SignalBus& signalBus);
    /// Fires no signal.
    explicit ResourceService(common::PreferencesService& preferences);
    ResourceService(const ResourceService&) = delete;
    ResourceService& operator=(const ResourceService&) = delete;

    /// std::invalid_argument "Resource {type} not found" for a type outside the table.
    Resource& GetResource(common::ResourceType type) const;

    /// Spends `price` when the balance covers it; false, with nothing changed or fired, when it does not.
    bool TryToBePurchasedBy(common::ResourceType type, const boost::multiprecision::cpp_int& price);
    bool TryBePurchasedByDollars(const boost::multiprecision::cpp_int& price);
    bool TryBePurchasedByGold(const boost::multiprecision::cpp_int& price);
    bool TryBePurchasedByNitro(const boost::multiprecision::cpp_int& price);

    /// No sign check: a negative amount lowers the balance.
    void AddResource(common::ResourceType type, const boost::multiprecision::cpp_int& amount);
    void AddDollars(const boost::multiprecision::cpp_int& amount);
    void AddGold(const boost::multiprecision::cpp_int& amount);
    void AddNitro(const boost::multiprecision::cpp_int& amount);
    void SetResource(common::ResourceType type, const boost::multiprecision::cpp_int& amount);

    const boost::multiprecision::cpp_int& GetDollars() const;
    const boost::multiprecision::cpp_int& GetGold() const;
    const boost::multiprecision::cpp_int& GetNitro() const;

    /// The table's currency for views that follow a balance without a service of their own; null before any
    /// service has made the table, or for a type outside it.
    static Resource* SharedResource(common::ResourceType type);

    /// Makes the table again as at first use, loading from the store and writing back. Views following the old
    /// `Resource` objects stop hearing of changes.
    void Reload();

private:
    struct Table {
        std::uint64_t StoreSerial = 0;
        std::map<common::ResourceType, std::unique_ptr<Resource>> Entries;
    };
    static Table& Resources();

    void Change(Resource& resource, const boost::multiprecision::cpp_int& value);

    common::PreferencesService* _preferences;
    engine::SignalBus* _signalBus;  // Null for the developer tools' instance.
    ResourcesChangedSignal _signal;
};

}  // namespace game::shared

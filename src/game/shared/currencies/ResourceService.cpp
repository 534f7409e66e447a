/*
 * Keeps the Resource objects in a static table and routes adds, sets and spends through Change,
 * which updates the balance and then fires the signal if there is a bus. Constructing a service
 * fills the table only when it is empty or was loaded from a store with another serial. Code
 * without a service reaches the same objects through SharedResource, but changes made directly on
 * them bypass the signal.
 */
#include "game/shared/currencies/ResourceService.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/platform/prefs/PreferencesService.h"
#include "engine/core/EnumNames.h"
#include "engine/inject/SignalBus.h"

namespace game::shared {

using boost::multiprecision::cpp_int;
using common::ResourceType;

ResourceService::ResourceService(common::PreferencesService& preferences, engine::SignalBus& signalBus)
    : _preferences(&preferences), _signalBus(&signalBus) {
    // The empty check covers first use, when StoreSerial is still its initial 0 and proves nothing
    // about the store.
    if (Resources().Entries.empty() || Resources().StoreSerial != preferences.Serial()) Reload();
}

ResourceService::ResourceService(common::PreferencesService& preferences)
    : _preferences(&preferences), _signalBus(nullptr) {
    if (Resources().Entries.empty() || Resources().StoreSerial != preferences.Serial()) Reload();
}

ResourceService::Table& ResourceService::Resources() {
    static Table table;
    return table;
}

void ResourceService::Reload() {
    Table& table = Resources();
    // This destroys the old Resource objects, so references and pointers obtained from GetResource
    // or SharedResource must not be used afterwards.
    table.Entries.clear();
    table.StoreSerial = _preferences->Serial();
    engine::Preferences& store = _preferences->Store();
    // The first argument is only the starting value: with 350 Gold in the store, that entry ends
    // up at 350, not 200.
    table.Entries.emplace(ResourceType::Dollars, std::make_unique<Resource>(0, ResourceType::Dollars, store));
    table.Entries.emplace(ResourceType::Gold, std::make_unique<Resource>(200, ResourceType::Gold, store));
    table.Entries.emplace(ResourceType::Nitro, std::make_unique<Resource>(5, ResourceType::Nitro, store));
}

Resource& ResourceService::GetResource(ResourceType type) const {
    const auto found = Resources().Entries.find(type);
    if (found == Resources().Entries.end())
        throw std::invalid_argument(fmt::format("Resource {} not found", engine::EnumName(type)));
    return *found->second;
}

Resource* ResourceService::SharedResource(ResourceType type) {
    const auto found = Resources().Entries.find(type);
    // Gives null where GetResource throws, so ResourceView can stay idle without a currency.
    return found == Resources().Entries.end() ? nullptr : found->second.get();
}

void ResourceService::Change(Resource& resource, const cpp_int& value) {
    // The balance is saved and its direct subscribers have run before the signal fires, so signal
    // handlers find both up to date.
    resource.ChangeCountValue(value);
    if (_signalBus) _signalBus->Fire(_signal.Refresh(resource.Type(), resource.Count()));
}

bool ResourceService::TryToBePurchasedBy(ResourceType type, const cpp_int& price) {
    Resource& resource = GetResource(type);
    // With 200 Gold a price of 200 passes and leaves 0, while 201 is refused.
    if (!resource.IsCanConsume(price)) return false;
    Change(resource, resource.Count() - price);
    return true;
}

bool ResourceService::TryBePurchasedByDollars(const cpp_int& price) {
    return TryToBePurchasedBy(ResourceType::Dollars, price);
}

bool ResourceService::TryBePurchasedByGold(const cpp_int& price) {
    return TryToBePurchasedBy(ResourceType::Gold, price);
}

bool ResourceService::TryBePurchasedByNitro(const cpp_int& price) {
    return TryToBePurchasedBy(ResourceType::Nitro, price);
}

void ResourceService::AddResource(ResourceType type, const cpp_int& amount) {
    Resource& resource = GetResource(type);
    Change(resource, resource.Count() + amount);
}

void ResourceService::AddDollars(const cpp_int& amount) {
    AddResource(ResourceType::Dollars, amount);
}

void ResourceService::AddGold(const cpp_int& amount) {
    AddResource(ResourceType::Gold, amount);
}

void ResourceService::AddNitro(const cpp_int& amount) {
    AddResource(ResourceType::Nitro, amount);
}

void ResourceService::SetResource(ResourceType type, const cpp_int& amount) {
    // Unlike a spend, this checks nothing: a negative amount is accepted, and the signal fires
    // even if the balance stays the same.
    Change(GetResource(type), amount);
}

// The reference follows the live balance and ends with the table on Reload; copy it to keep a
// value.
const cpp_int& ResourceService::GetDollars() const {
    return GetResource(ResourceType::Dollars).Count();
}

const cpp_int& ResourceService::GetGold() const {
    return GetResource(ResourceType::Gold).Count();
}

const cpp_int& ResourceService::GetNitro() const {
    return GetResource(ResourceType::Nitro).Count();
}

}  // namespace game::shared

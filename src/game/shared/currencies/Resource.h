// One currency's balance, kept in the preferences store and written there at once on every change.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <string>

#include "common/data/configs/ResourceType.h"
#include "engine/async/Subject.h"
#include "engine/core/Uuid.h"

namespace engine {
class Preferences;
}

namespace game::shared {

/// The store must outlive it. Main thread only.
class Resource final {
public:
    /// What `OnCountUpdate` carries.
    struct CountUpdate {
        boost::multiprecision::cpp_int Previous;
        boost::multiprecision::cpp_int Current;
    };

    /// Starts at `defaultCount`, then loads what the store holds and writes all three keys back, so that they exist
    /// after the first run. A stored balance that does not parse, or runs past 200 digits, is logged and replaced by
    /// the default; a previous balance likewise by 0 and a change stamp by the nil one.
    Resource(const boost::multiprecision::cpp_int& defaultCount, common::ResourceType type, engine::Preferences& store);
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    /// Raised after each change has been written, with the balance before and after it.
    engine::Subject<CountUpdate> OnCountUpdate;

    common::ResourceType Type() const { return _resourceType; }
    const boost::multiprecision::cpp_int& Count() const { return _count; }
    void SetCount(const boost::multiprecision::cpp_int& value) { ChangeCountValue(value); }
    /// The balance before the last change; 0 until the first.
    const boost::multiprecision::cpp_int& PrevCount() const { return _prevCount; }
    /// The change stamp, drawn anew at every change, as hyphenated hexadecimal text; all zeros until the first.
    std::string Guid() const { return _guid.ToString(); }
    std::string CountKey() const;
    std::string PrevCountKey() const;
    std::string GuidKey() const;

    /// Whether the balance minus `price` is not below zero.
    bool IsCanConsume(const boost::multiprecision::cpp_int& price) const { return _count - price >= 0; }
    /// The one way a balance changes: keeps the old one as the previous, draws a new stamp, writes and flushes the
    /// store, then raises `OnCountUpdate`.
    void ChangeCountValue(const boost::multiprecision::cpp_int& value);

    /// Key by key, stopping at the first empty text: the balance, the previous balance, the stamp.
    void LoadCountFromPrefs();
    /// Writes the three keys as text and flushes the store.
    void SaveCountToPrefs();

private:
    common::ResourceType _resourceType;
    boost::multiprecision::cpp_int _count;
    boost::multiprecision::cpp_int _prevCount = 0;
    engine::Uuid _guid;
    boost::multiprecision::cpp_int _defaultCount;
    engine::Preferences* _store;
};

}  // namespace game::shared

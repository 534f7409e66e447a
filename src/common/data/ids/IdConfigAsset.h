// The base of every authored config that saved progress or other configs refer to by number.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

namespace common {

/// Marks a field that the content tools show but do not let anyone edit; the game ignores it.
struct ReadonlyInInspectorAttribute {};

/// The id is authored content (the JSON member "_id") and never changes while the game runs. Nothing here keeps two
/// configs of one kind from sharing an id: tables built by id refuse duplicates, and list lookups take the first.
class IdConfigAsset {
public:
    std::int32_t Id() const { return _id; }

protected:
    IdConfigAsset() = default;
    explicit IdConfigAsset(std::int32_t id) : _id(id) {}
    ~IdConfigAsset() = default;

private:
    std::int32_t _id = 0;

    BOOST_DESCRIBE_CLASS(IdConfigAsset, (), (), (), (_id))
};

}  // namespace common

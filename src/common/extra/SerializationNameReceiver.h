// Base of every authored list entry that shows under a label of its own in content lists.
#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace common {

/// The content writer calls `OnBeforeSerialize` before it writes an entry, so the stored `Name` follows the
/// entry's fields; a reader may equally call `ReceiveName` when it lists entries.
class SerializationNameReceiver {
public:
    virtual ~SerializationNameReceiver() = default;

    /// Sets `Name` to `ReceiveName()`.
    virtual void OnBeforeSerialize() { Name = ReceiveName(); }
    virtual void OnAfterDeserialize() {}
    /// The label: an enumerator's name, an id, a text field or a summary of the fields, as each entry says.
    /// Empty for an entry with nothing to show.
    virtual std::string ReceiveName() const = 0;

    std::string Name;

protected:
    SerializationNameReceiver() = default;
    SerializationNameReceiver(const SerializationNameReceiver&) = default;
    SerializationNameReceiver& operator=(const SerializationNameReceiver&) = default;

    BOOST_DESCRIBE_CLASS(SerializationNameReceiver, (), (Name), (), ())
};

}  // namespace common

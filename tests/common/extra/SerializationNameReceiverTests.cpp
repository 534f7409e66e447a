/*
 * Checks that an entry's Name is refreshed from ReceiveName just before writing and left alone
 * after reading.
 */
#include "common/extra/SerializationNameReceiver.h"

#include <gtest/gtest.h>

namespace common {
namespace {

struct LabelledEntry final : SerializationNameReceiver {
    int Id = 0;
    std::string ReceiveName() const override { return Id == 0 ? std::string() : "Entry " + std::to_string(Id); }
};

TEST(SerializationNameReceiverTest, NameFollowsTheEntryBeforeWriting) {
    LabelledEntry entry;
    entry.Id = 7;
    entry.Name = "stale";
    entry.OnAfterDeserialize();
    EXPECT_EQ(entry.Name, "stale");
    entry.OnBeforeSerialize();
    EXPECT_EQ(entry.Name, "Entry 7");
    // With Id 0 ReceiveName returns an empty string, which must still replace the earlier "Entry
    // 7".
    entry.Id = 0;
    entry.OnBeforeSerialize();
    EXPECT_EQ(entry.Name, "");
}

}  // namespace
}  // namespace common

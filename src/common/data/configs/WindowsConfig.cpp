/*
 * Names a window entry after its enum value, for example "LootBoxOffer".
 */
#include "common/data/configs/WindowsConfig.h"

#include "engine/core/EnumNames.h"

namespace common {

std::string WindowConfig::ReceiveName() const {
    return std::string(engine::EnumName(Type));
}

}  // namespace common

/*
 * Labels a traffic paint by its material address and chance, leaving out the chance when no
 * material is set.
 */
#include "common/data/configs/NPCProjectConfig.h"

#include <fmt/format.h>

#include "engine/core/NumberText.h"

namespace common {

std::string NPCPaintData::ReceiveName() const {
    if (Paint.Empty()) return "NO PAINT";
    return fmt::format("{} | {}", Paint.Address, engine::NumberText::Format(Chance));
}

}  // namespace common

/*
 * Writes and reads one integer under a single preferences key, and logs the id each way in the
 * same colour and tag.
 */
#include "common/data/progress/GarageTutorialHelper.h"

#include <fmt/format.h>

#include <glm/vec4.hpp>

#include "common/framework/logging/TesselLogger.h"
#include "engine/device/Preferences.h"

namespace common {
namespace {

const glm::vec4 TutorialLogColor{0.768f, 0.964f, 0.384f, 1.0f};

}  // namespace

void GarageTutorialHelper::SaveTutorialDetailById(engine::Preferences& preferences, std::int32_t detailId) {
    TesselLogger::Log(fmt::format("Tutorial Detail Unlocked: [{}]", detailId), TutorialLogColor,
                      TesselLogTag::Gameplay);
    preferences.SetInt(TutorialDetailKey, detailId);
}

std::int32_t GarageTutorialHelper::GetTutorialDetailId(const engine::Preferences& preferences) {
    // With the key absent this gives -1, which reads as "none stored", so -1 cannot serve as a
    // real detail id.
    const auto detailId = static_cast<std::int32_t>(preferences.GetInt(TutorialDetailKey, -1));
    TesselLogger::Log(fmt::format("Provide Tutorial Detail: [{}]", detailId), TutorialLogColor, TesselLogTag::Gameplay);
    return detailId;
}

}  // namespace common

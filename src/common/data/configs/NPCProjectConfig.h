// A traffic car type: its idle and race templates, paints, sounds and animation gains.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "common/data/configs/CarAnimationStats.h"
#include "common/data/configs/CarPaintConfig.h"
#include "common/data/configs/ContentAssets.h"
#include "common/data/configs/PlayerSoundConfig.h"
#include "common/data/ids/IdConfigAsset.h"
#include "common/extra/SerializationNameReceiver.h"
#include "engine/assets/TemplateRef.h"

namespace common {

/// A body paint and how likely a car gets it. Named "NO PAINT" without a material, else "{material} | {chance}".
struct NPCPaintData final : SerializationNameReceiver {
    float Chance = 1;  ///< 0 to 1.
    MaterialRef Paint;

    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(NPCPaintData, (SerializationNameReceiver), (Chance, Paint))

/// The engine, bark and horn of a traffic car, each with the parameter that drives it.
struct NPCSounds {
    PlayerSoundData Engine;
    std::string EngineForceParameterName;
    PlayerSoundData Bark;
    std::string BarkForceParameterName;
    PlayerSoundData Beep;
    std::string BeepForceParameterName;
};
BOOST_DESCRIBE_STRUCT(NPCSounds, (),
                      (Engine, EngineForceParameterName, Bark, BarkForceParameterName, Beep, BeepForceParameterName))

class NPCProjectConfig final : public IdConfigAsset {
public:
    NPCProjectConfig() = default;
    explicit NPCProjectConfig(std::int32_t id) : IdConfigAsset(id) {}

    CarAnimationStats Animation;
    NPCSounds Sounds;
    engine::TemplateRef IdleTemplate;
    engine::TemplateRef RaceTemplate;
    std::vector<NPCPaintData> Paintings;
    /// Names the paintable parts of the model.
    CarPaintConfig PaintConfig;

    BOOST_DESCRIBE_CLASS(NPCProjectConfig, (IdConfigAsset),
                         (Animation, Sounds, IdleTemplate, RaceTemplate, Paintings, PaintConfig), (), ())
};

}  // namespace common

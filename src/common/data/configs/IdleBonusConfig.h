// The idle mode's rewarded bonuses: what each is called, shows and how long it lasts and cools down.
#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "common/data/configs/BonusType.h"
#include "common/data/configs/ContentAssets.h"
#include "common/extra/SerializationNameReceiver.h"

namespace common {

/// Named after its `Label`.
struct IdleBonusData final : SerializationNameReceiver {
    std::string Label;  ///< Shown on the bonus button.
    BonusType Type = BonusType::Unknown;
    ImageRef Icon;
    float ActiveTime = 0;    ///< Seconds the bonus stays on.
    float CooldownTime = 0;  ///< Seconds it then cannot be taken.

    std::string ReceiveName() const override { return Label; }
};
BOOST_DESCRIBE_STRUCT(IdleBonusData, (SerializationNameReceiver), (Label, Type, Icon, ActiveTime, CooldownTime))

/// The asset at "Idle Bonus Config": one entry per bonus type, in the order of the buttons on the HUD.
struct IdleBonusConfig {
    std::vector<IdleBonusData> Bonuses;
};
BOOST_DESCRIBE_STRUCT(IdleBonusConfig, (), (Bonuses))

}  // namespace common

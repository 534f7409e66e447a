// Tells the player that no rewarded advert can be shown now.
#pragma once

#include "game/shared/windows/common/OneButtonWindow.h"

namespace game::shared {

/// The window of kind NoAvailableRewarded.
class NoAvailableRewardedWindow final : public OneButtonWindow {
public:
    void Initialize() override { Type = common::WindowType::NoAvailableRewarded; }

private:
    BOOST_DESCRIBE_CLASS(NoAvailableRewardedWindow, (OneButtonWindow), (), (), ())
};

}  // namespace game::shared

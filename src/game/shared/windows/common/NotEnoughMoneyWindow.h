// Tells the player that the balance is too low for what they tried to buy.
#pragma once

#include "game/shared/windows/common/OneButtonWindow.h"

namespace game::shared {

/// The window of kind NotEnoughMoney.
class NotEnoughMoneyWindow final : public OneButtonWindow {
public:
    void Initialize() override { Type = common::WindowType::NotEnoughMoney; }

private:
    BOOST_DESCRIBE_CLASS(NotEnoughMoneyWindow, (OneButtonWindow), (), (), ())
};

}  // namespace game::shared

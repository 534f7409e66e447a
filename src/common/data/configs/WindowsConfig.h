// Which template each kind of pop-up window is made from.
#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "common/data/configs/WindowType.h"
#include "common/extra/SerializationNameReceiver.h"
#include "engine/assets/TemplateRef.h"

namespace common {

/// Named after its `Type`.
struct WindowConfig final : SerializationNameReceiver {
    WindowType Type = WindowType::Unknown;
    /// A template whose root carries the window component of its kind.
    engine::TemplateRef WindowTemplate;

    std::string ReceiveName() const override;
};
BOOST_DESCRIBE_STRUCT(WindowConfig, (SerializationNameReceiver), (Type, WindowTemplate))

/// The asset at "Window Config": one entry per kind.
struct WindowsConfig {
    std::vector<WindowConfig> WindowConfigs;
};
BOOST_DESCRIBE_STRUCT(WindowsConfig, (), (WindowConfigs))

}  // namespace common

// Loads the sound banks as the application starts, from the persistent object "[Sound Bank Loader]".
#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "common/platform/sound/SoundConstants.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace common {

/// Loads `Banks` through the world's SoundSystem when it wakes; banks stay loaded for the run. A bank that fails to
/// load is an error in the log (naming the file and the field), and its events play nothing.
class SoundBankLoader final : public engine::Component {
public:
    /// Names of `<name>.bank.json` files in the sounds folder, loaded in order: a bank's groups serve those after it.
    std::vector<std::string> Banks{std::string(SoundConstants::MasterBank)};

    /// Completes once `bank` reports loaded, checking now and then once a frame; with no sound system it waits until
    /// one appears and loads it. Cancelled by `token`.
    static engine::Task<> WaitForBank(std::string bank, engine::CancellationToken token = {});

protected:
    void Awake() override;

private:
    BOOST_DESCRIBE_CLASS(SoundBankLoader, (engine::Component), (Banks), (), ())
};

}  // namespace common

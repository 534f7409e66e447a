/*
 * Loads the listed banks in order when the component wakes, and lets other code wait for one by
 * polling the facade.
 */
#include "common/platform/sound/SoundBankLoader.h"

#include "common/platform/sound/SoundFacade.h"
#include "engine/async/Waits.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"

namespace common {

void SoundBankLoader::Awake() {
    engine::SoundSystem* system = SoundFacade::System();
    if (!system) {
        engine::Log::Error("SoundBankLoader: no sound system to load the banks into");
        return;
    }
    for (const std::string& bank : Banks) system->LoadBank(bank);
}

engine::Task<> SoundBankLoader::WaitForBank(std::string bank, engine::CancellationToken token) {
    // The name moves into the predicate, which therefore owns it for as many frames as the wait
    // takes.
    co_await engine::WaitUntil([bank = std::move(bank)] { return SoundFacade::IsBankLoaded(bank); }, std::move(token));
}

}  // namespace common

// The application's signals as the installer declares them: every kind can be fired, only the three that the idle
// scene alone hears go to nobody without a warning, and a producer's one object is what every fire delivers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/platform/remote/UpdateRequiredSignal.h"
#include "common/platform/settings/ChangedSpeedUnitSignal.h"
#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/inject/SignalBus.h"
#include "game/shared/signals/BoxClosedSignal.h"
#include "game/shared/signals/BoxOpenedSignal.h"
#include "game/shared/signals/DetailUnlockedSignal.h"
#include "game/shared/signals/IdleTuningOpenedSignal.h"
#include "game/shared/signals/IdleTuningPreviewSignal.h"
#include "game/shared/signals/RaceEndSignal.h"
#include "game/shared/signals/ResourcesChangedSignal.h"
#include "game/shared/signals/ShopOpenedSignal.h"
#include "game/shared/signals/TrafficPreviewSignal.h"
#include "game/shared/signals/TuningUnlockedSignal.h"
#include "root/SignalsInstaller.h"

namespace {

using namespace game::shared;

// Each test gets a new container filled by the application's own installer, and a log listener
// that gathers warnings from then on. Whether a signal found a listener is read from those
// warnings: the first test fires every kind on a bus without subscribers, the second subscribes
// first and expects no warning at all.
class SignalsInstallerTest : public ::testing::Test {
protected:
    SignalsInstallerTest() {
        // The log is shared by the whole process, so the destructor has to undo both this and the
        // listener, or later tests would run with them.
        engine::Log::SetEchoToStandardError(false);
        _listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) _warnings.emplace_back(line);
        });
        // Installed after the listener is in place, so a warning raised by the installing itself
        // is gathered too.
        root::SignalsInstaller installer;
        _container.Install(installer);
    }
    ~SignalsInstallerTest() override {
        // The listener holds this fixture's pointer and writes to _warnings, so it is removed
        // before the members go.
        engine::Log::RemoveListener(_listener);
        engine::Log::SetEchoToStandardError(true);
    }
    engine::SignalBus& Bus() { return _container.Resolve<engine::SignalBus>(); }

    engine::Container _container;
    std::vector<std::string> _warnings;
    int _listener = 0;
};

TEST_F(SignalsInstallerTest, EveryKindIsDeclaredAndOnlyTheIdleOnesGoToNobodyWithoutAWarning) {
    struct Kind {
        const char* Name;
        std::function<void(engine::SignalBus&)> Fire;
        bool Silent;
    };
    // Turns signals of different types into one function type for the table. The signal is taken
    // by value, so the temporaries that Refresh is called on may die at the end of their line;
    // without mutable the stored copy would be const when fired.
    const auto fire = [](auto signal) { return [signal](engine::SignalBus& bus) mutable { bus.Fire(signal); }; };
    const std::vector<Kind> kinds = {
        {"ResourcesChangedSignal", fire(ResourcesChangedSignal{}), false},
        {"ChangedSpeedUnitSignal", fire(common::ChangedSpeedUnitSignal{}), false},
        {"ShopOpenedSignal", fire(ShopOpenedSignal{}), false},
        {"BoxClosedSignal", fire(BoxClosedSignal{}), false},
        {"BoxOpenedSignal", fire(BoxOpenedSignal{}), false},
        {"UpdateRequiredSignal", fire(common::UpdateRequiredSignal{}), false},
        {"DetailUnlockedSignal", fire(DetailUnlockedSignal{}), false},
        {"TuningUnlockedSignal", fire(TuningUnlockedSignal{}.Refresh(common::DetailCategory::Wheel)), false},
        {"RaceEndSignal", fire(RaceEndSignal(common::RaceEndResult::Unknown)), false},
        {"IdleTuningPreviewSignal", fire(IdleTuningPreviewSignal{}.Refresh(true)), true},
        {"TrafficPreviewSignal", fire(TrafficPreviewSignal{}.Refresh(true)), true},
        {"IdleTuningOpenedSignal", fire(IdleTuningOpenedSignal{}.Refresh(true)), true},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        // Emptied for each kind, so that the count below belongs to this fire alone.
        _warnings.clear();
        EXPECT_NO_THROW(kind.Fire(Bus())) << "undeclared";
        // Stops the test on a wrong count, because the next line reads the first warning and needs
        // it to exist.
        ASSERT_EQ(_warnings.size(), kind.Silent ? 0u : 1u);
        if (!kind.Silent) EXPECT_NE(_warnings[0].find(kind.Name), std::string::npos) << _warnings[0];
    }
}

TEST_F(SignalsInstallerTest, EachFireDeliversTheProducersObjectWithItsPayloadOfTheMoment) {
    IdleTuningOpenedSignal opened;  // The producer's one object.
    RaceEndSignal ended(common::RaceEndResult::Unknown);
    // Untyped addresses let both kinds of signal share one list, which then also shows the order
    // of delivery across them.
    std::vector<const void*> delivered;
    std::vector<bool> shown;
    std::vector<common::RaceEndResult> results;
    const IdleTuningOpenedSignal* kept = nullptr;
    const auto onOpened = Bus().Subscribe<IdleTuningOpenedSignal>([&](IdleTuningOpenedSignal& signal) {
        delivered.push_back(&signal);
        // The value is copied at the moment of delivery; the object itself is refilled later, so
        // reading it at the end would give only the last state.
        shown.push_back(signal.Show);
        kept = &signal;
    });
    const auto onEnded = Bus().Subscribe<RaceEndSignal>([&](RaceEndSignal& signal) {
        delivered.push_back(&signal);
        results.push_back(signal.Result);
    });

    // The two producers take turns and each refills its object between fires, so a bus that copied
    // signals or held them back would show wrong addresses or payloads.
    Bus().Fire(opened.Refresh(true));
    Bus().Fire(ended.Refresh(common::RaceEndResult::Crush));
    Bus().Fire(opened.Refresh(false));
    Bus().Fire(ended.Refresh(common::RaceEndResult::Win));

    EXPECT_EQ(delivered, (std::vector<const void*>{&opened, &ended, &opened, &ended}));
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(results, (std::vector{common::RaceEndResult::Crush, common::RaceEndResult::Win}));
    // Refilled but not fired: the kept pointer sees true although the last delivery said false.
    opened.Refresh(true);
    EXPECT_TRUE(kept->Show) << "a listener that keeps the signal reads the producer's latest refill";
    EXPECT_TRUE(_warnings.empty());
}

}  // namespace

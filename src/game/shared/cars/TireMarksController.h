// Watches a car's speed for the moments that would leave tire marks: a change of more than 5 units a second since
// acceleration or braking began. No mark is drawn; the moments are kept for marks to come.
#pragma once

#include <boost/describe.hpp>

#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"

namespace game::shared {

class TireMarksController final : public engine::Component {
public:
    static constexpr float MarkEnableTime = 0.7f;  ///< Seconds a triggered mark would last.
    static constexpr float SpeedDeltaToEnableMarks = 5;

    /// Stops a pending mark and remembers `speed` as where the change starts; allows one trigger.
    void StartSpeedRecord(float speed);
    /// Triggers once per record when the speed has moved more than `SpeedDeltaToEnableMarks` from the record.
    void ProcessSpeed(float speed);
    void EnableMarksTemporary();
    void EnableMarks(bool on);
    void ClearAll();
    void Setup();

    /// Whether a trigger happened since the last record.
    bool HasEnabledMarks() const { return _hasEnabledMaskAlready; }
    /// Whether a triggered mark's time is still running.
    bool IsMarkPending() const { return _enableMarksTween.IsActive(); }

private:
    engine::TweenHandle _enableMarksTween;
    float _startSpeed = 0;
    bool _hasEnabledMaskAlready = false;

    BOOST_DESCRIBE_CLASS(TireMarksController, (engine::Component), (), (), ())
};

}  // namespace game::shared

/*
 * Turns finger reports that arrive between frames into one list of touches per frame. Press, Move,
 * Release and Cancel only edit the finger records; the hook registered for Phase::Input then runs
 * BeginFrame, which rebuilds the list from those records and drops fingers whose end it has just
 * shown. Several moves between two frames therefore merge into one motion.
 */
#include "engine/device/TouchScreen.h"

namespace engine {

TouchScreen::TouchScreen(World& world) : _world(&world) {
    _hook = world.Hooks(Phase::Input).Add([this] { BeginFrame(); });
}

TouchScreen::~TouchScreen() {
    // The hook captures this, so it must not outlive the object.
    _world->Hooks(Phase::Input).Remove(_hook);
}

TouchScreen& TouchScreen::Of(World& world) {
    if (auto* screen = world.FindSystem<TouchScreen>()) return *screen;
    return world.AddSystem<TouchScreen>(world);
}

TouchScreen::Finger* TouchScreen::FindFinger(int id) {
    // Lifted records are skipped, so an id pressed again before the next frame gets a record of
    // its own.
    for (Finger& finger : _fingers)
        if (finger.Id == id && !finger.Lifted) return &finger;
    return nullptr;
}

void TouchScreen::Press(int fingerId, glm::vec2 position) {
    // A second press without a release ends the earlier touch first, so two live records never
    // share an id.
    if (FindFinger(fingerId)) Release(fingerId);
    _fingers.push_back({fingerId, position, position});
}

void TouchScreen::Move(int fingerId, glm::vec2 position) {
    if (Finger* finger = FindFinger(fingerId)) finger->Reported = position;
}

void TouchScreen::Release(int fingerId) {
    if (Finger* finger = FindFinger(fingerId)) finger->Lifted = true;
}

void TouchScreen::Cancel(int fingerId) {
    if (Finger* finger = FindFinger(fingerId)) {
        finger->Lifted = true;
        finger->Canceled = true;
    }
}

void TouchScreen::ReleaseAll() {
    for (Finger& finger : _fingers) finger.Lifted = true;
}

void TouchScreen::BeginFrame() {
    _touches.clear();
    for (Finger& finger : _fingers) {
        Touch touch;
        touch.FingerId = finger.Id;
        if (finger.Fresh) {
            // Its first frame shows the press, even when the finger has already lifted.
            finger.Fresh = false;
            touch.Phase = TouchPhase::Began;
            touch.Position = finger.Position;
            finger.Position = finger.Reported;
            _touches.push_back(touch);
            continue;
        }
        // A finger last seen at (10, 10), then moved to (14, 10) and lifted before this frame,
        // ends at (14, 10) with a delta of (4, 0).
        touch.DeltaPosition = finger.Reported - finger.Position;
        finger.Position = finger.Reported;
        touch.Position = finger.Position;
        if (finger.Lifted)
            touch.Phase = finger.Canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else
            touch.Phase = touch.DeltaPosition == glm::vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
        _touches.push_back(touch);
    }
    // Ended fingers are reported once; those lifted before their first frame stay for one more.
    std::erase_if(_fingers, [this](const Finger& finger) {
        if (!finger.Lifted || finger.Fresh) return false;
        for (const Touch& touch : _touches)
            if (touch.FingerId == finger.Id &&
                (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled))
                return true;
        return false;
    });
}

}  // namespace engine

/*
 * Controls one pooled traffic car: whether its model shows, its tweened drive to a stop, and its
 * glow when overtaken. Construction binds the car and subscribes to preview signals. The last
 * signal is held in one static shared by all controllers, and enabling a car replays it. The glow
 * runs on material clones built from the base class's paint table, so enabling, pulsing,
 * repainting and releasing must agree on `_isFresnelEnabled` and `_copiesPlaced`. Disabling,
 * disposing or losing the car's object each kill both tweens and drop the clones.
 */
#include "game/idle/traffic/IdleNPCController.h"

#include <utility>

#include "common/data/configs/IdleStatsInternalConfig.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "common/framework/ticks/ITimeService.h"
#include "engine/async/Tween.h"
#include "engine/inject/SignalBus.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/idle/IdleGameplayConstants.h"
#include "game/idle/traffic/IdleNPCCar.h"
#include "game/shared/cars/CarMoveByPointController.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/cars/EntityCarAnimator.h"
#include "game/shared/road/PathMoveController.h"
#include "game/shared/traffic/NPCSoundController.h"

namespace game::idle {

IdleNPCController::IdleNPCController(std::unique_ptr<shared::CarMoveByPointController> moveController,
                                     std::unique_ptr<shared::NPCSoundController> soundController,
                                     common::ITimeService& time, common::IStaticDataService& staticData,
                                     engine::SignalBus& signalBus)
    : NPCCarController(std::move(moveController), std::move(soundController)),
      _staticData(&staticData),
      _signalBus(&signalBus),
      _time(&time) {
    // `clear()` keeps this capacity, so refilling the list on every reuse of the car does not
    // allocate for up to 32 materials.
    _materials.reserve(32);
}

IdleNPCController::~IdleNPCController() = default;

// Starts as a default-constructed signal and becomes empty when a controller is disposed;
// `ProcessPreview` accepts both states.
std::optional<shared::TrafficPreviewSignal>& IdleNPCController::PreviewEnabledLastSignal() {
    static std::optional<shared::TrafficPreviewSignal> last = shared::TrafficPreviewSignal{};
    return last;
}

engine::Node* IdleNPCController::IncomePoint() const {
    const IdleNPCCar* car = _car.Get();
    return car ? car->IncomeAppearPoint.Get() : nullptr;
}

void IdleNPCController::ConstructInternal(shared::EntityCar& npcCar) {
    // A car of another class leaves the handle null, and `IncomePoint` then returns null.
    _car = dynamic_cast<IdleNPCCar*>(&npcCar);
    _previewSubscription = _signalBus->Subscribe<shared::TrafficPreviewSignal>(
        [this](shared::TrafficPreviewSignal& signal) { ProcessPreview(&signal); });
    // The pool keeps its cars after the scene has gone; the scene's objects must not hear signals meanwhile.
    _carGone.emplace(npcCar.GetNode().Life(), [this] { OnCarGone(); });
}

// Drops the clones without restoring the paint, because the renderers go with the car. With both
// flags cleared, a later `ReleaseMaterials` returns early and the glow methods do nothing.
void IdleNPCController::OnCarGone() {
    _previewSubscription.Unsubscribe();
    _moveTween.Kill();
    _fresnelShowTween.Kill();
    _materials.clear();
    _copiesPlaced = false;
    _isFresnelEnabled = false;
}

void IdleNPCController::ProcessPreview(const shared::TrafficPreviewSignal* signal) {
    // Stored even while this car is disabled, so that the next car enabled starts from the latest
    // state.
    PreviewEnabledLastSignal() = signal ? std::optional(*signal) : std::nullopt;
    // Both conditions must hold: a pooled car stays hidden when a preview ends, and an enabled one
    // is hidden while `IsPreview` is true.
    const bool show = (!signal || !signal->IsPreview) && _isEnabled;
    const shared::EntityCar* car = Car();
    if (engine::Node* model = car ? car->Model() : nullptr) model->SetActive(show);
}

void IdleNPCController::EnableInternal() {
    _isEnabled = true;
    // Takes a copy because `ProcessPreview` assigns the shared optional while reading through the
    // pointer it is given.
    const std::optional<shared::TrafficPreviewSignal> last = PreviewEnabledLastSignal();
    ProcessPreview(last ? &*last : nullptr);
}

void IdleNPCController::DisableInternal() {
    _isEnabled = false;
    // Cleared so that a paint applied while the car is disabled makes no new clones in
    // `AfterColorApplied`.
    _isFresnelEnabled = false;
    _moveTween.Kill();
    _fresnelShowTween.Kill();
    ReleaseMaterials();
}

void IdleNPCController::DisposeInternal() {
    PreviewEnabledLastSignal().reset();
    _previewSubscription.Unsubscribe();
    _moveTween.Kill();
    _fresnelShowTween.Kill();
    ReleaseMaterials();
}

void IdleNPCController::AfterColorApplied() {
    // The paint has replaced the copies in the renderers.
    _copiesPlaced = false;
    // Clones again from the new paint; otherwise the glow would write to materials that no
    // renderer shows.
    if (_isFresnelEnabled) UpdateMaterials();
}

// Clones from the paint table, not from what the renderers hold, so repeated calls never stack
// clones on clones.
void IdleNPCController::UpdateMaterials() {
    _materials.clear();
    const std::string& intensity = engine::ShaderProperty::Name(IdleGameplayConstants::FresnelIntensity);
    for (const auto& [handle, data] : PaintTable()) {
        engine::MeshRenderer* renderer = handle.Get();
        // A negative index would become a huge unsigned value here and fail the size check below.
        const auto slot = std::size_t(data.IndexOfPaintedMaterial);
        if (!renderer || slot >= data.SharedMaterials.size() || !data.SharedMaterials[slot]) continue;
        // A copy of the list, so the table keeps the originals that `ReleaseMaterials` puts back.
        // With three materials and slot 1, the renderer gets original 0, clone 1 and original 2.
        std::vector<std::shared_ptr<engine::Material>> list = data.SharedMaterials;
        std::shared_ptr<engine::Material> copy = list[slot]->Clone();
        // A clone without the intensity property is still placed but not animated. This must come
        // before the move below, which empties `copy`.
        if (copy->HasFloat(intensity)) _materials.push_back(copy);
        list[slot] = std::move(copy);
        renderer->SetSharedMaterials(std::move(list));
        _copiesPlaced = true;
    }
}

void IdleNPCController::ReleaseMaterials() {
    _materials.clear();
    // Makes a second release, such as disposal after disabling, leave the renderers alone.
    if (!_copiesPlaced) return;
    _copiesPlaced = false;
    for (const auto& [handle, data] : PaintTable())
        if (engine::MeshRenderer* renderer = handle.Get()) renderer->SetSharedMaterials(data.SharedMaterials);
}

// Enabling twice keeps the present clones. Disabling only closes the gate for the glow methods;
// the clones stay in place until `ReleaseMaterials`.
void IdleNPCController::SetEnableToFresnel(bool enable) {
    if (enable && !_isFresnelEnabled) UpdateMaterials();
    _isFresnelEnabled = enable;
}

void IdleNPCController::EnableFresnel(bool enable) {
    if (!_isFresnelEnabled) return;
    for (const std::shared_ptr<engine::Material>& material : _materials)
        material->SetKeyword(IdleGameplayConstants::FresnelOn, enable);
}

void IdleNPCController::AnimateFresnel() {
    if (!_isFresnelEnabled) return;
    EnableFresnel(true);
    _fresnelShowTween.Kill();
    const common::IdleStatsInternalConfig* stats = _staticData->IdleStats();
    // Without the stats configuration the pulse lasts one second and keeps the tween's default
    // easing.
    const float duration = stats ? stats->OvertakeFresnelPulseDuration : 1.0f;
    _fresnelShowTween = engine::Tween::Value(0.0f, 1.0f, duration,
                                             [this](float value) {
                                                 // Reads the list at each update instead of capturing
                                                 // it, so an emptied list leaves nothing to write to.
                                                 for (const std::shared_ptr<engine::Material>& material : _materials)
                                                     material->Set(IdleGameplayConstants::FresnelIntensity, value);
                                             })
                            .SetOwner(_life)
                            .OnComplete([this] { EnableFresnel(false); });
    if (stats) _fresnelShowTween.SetEase(stats->OvertakeFresnelPulseAnimation);
}

void IdleNPCController::MoveByTween(float pathDistance) {
    // Two running tweens would both set the position of the same car.
    _moveTween.Kill();
    shared::CarMoveByPointController& mover = MoveController();
    // From the mover's own distance, so that the car does not jump by the offset of its length centre.
    const float current = mover.Mover().TotalPassedDistance();
    _moveTween = mover.MoveToDistance(current, pathDistance, Speed)
                     .SetEase(engine::Ease::OutSine)
                     .SetOwner(_life)
                     .OnUpdate([this] {
                         // Looked up at each update, since there may be no animator.
                         if (shared::EntityCarAnimator* animator = Animator())
                             animator->UpdateAnimation(_time->DeltaTime(), Speed, MoveController().RotateAngle());
                     });
}

bool IdleNPCController::IsMovingByTween() const {
    // A paused tween is active but not playing, so it counts as not moving.
    return _moveTween.IsActive() && _moveTween.IsPlaying();
}

}  // namespace game::idle

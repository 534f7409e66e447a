/*
 * Plays sound events through a limited set of device voices. LoadBank makes events known by path,
 * Create takes a slot for an instance of one, and Start only marks it. Update does the rest each
 * frame: it moves the listener, retires voices that have ramped down, advances each slot's time,
 * fade, gain and pitch, then shares the voices out among the most important audible instances. An
 * instance without a voice keeps its time and can come back mid-way. Handles carry a generation,
 * so one whose slot has been freed finds nothing.
 */
#include "engine/audio/SoundCore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/audio/SampleDecoder.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float AudibleGain = 1e-4f;  // -80 dB: quieter instances give their voice up.
// OpenAL ramps a gain change over its next mix, up to about 2048 frames; a released voice is stopped only after.
constexpr float ReleaseSeconds = 0.06f;
// Counted besides the time, so that one long frame cannot cut the ramp short: after 0.1 seconds
// the time is used up, but a second update must still pass.
constexpr int ReleaseUpdates = 2;
// At 48000 Hz this is 96 frames at each end.
constexpr float EdgeFadeSeconds = 0.002f;
// The same limits as a bank sets for one event, applied again in Mix because parameters multiply
// the values further.
constexpr float MinPitch = 1.0f / 64;
constexpr float MaxPitch = 16;
constexpr float MaxGain = 4;

// With MinDistance 1 and MaxDistance 40, a distance of 20.5 gives 1 - 19.5 / 39 = 0.5. The two
// early returns keep the result between 0 and 1.
float Attenuation(const SoundEventData& event, float distance) {
    if (distance <= event.MinDistance) return 1;
    if (distance >= event.MaxDistance) return 0;
    return 1 - (distance - event.MinDistance) / (event.MaxDistance - event.MinDistance);
}

// A zero, tiny or non-finite vector has no usable direction, and dividing by its length would hand
// OpenAL huge values or NaN.
glm::vec3 Direction(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return std::isfinite(length) && length > 1e-6f ? v / length : fallback;
}

}  // namespace

// Frees the slot at once whether or not it is playing; its voices still ramp down, since Free
// releases them rather than stopping them.
void SoundCore::OwnerHook::OwnerEnded() {
    Core->Free(Index);
}

SoundCore::SoundCore(SoundSystemOptions options) : _options(std::move(options)), _random(_options.Seed) {
    // At least one voice and at most 128: a setting of 0 becomes 1 with a pool of 2, and 500
    // becomes 128 with a pool of 256.
    _options.MaxVoices = std::clamp(_options.MaxVoices, 1, 128);
    // Twice the voices, so that those ramping down after a stop never hold a new sound back.
    const int pool = _options.MaxVoices * 2;
    switch (_options.Output) {
        case SoundOutput::Device:
            _device = AudioDevice::OpenDefault(pool);
            if (!_device) Log::Warning("sound: no audio device; the game plays silent");
            break;
        case SoundOutput::Loopback:
            _device = AudioDevice::OpenLoopback(_options.LoopbackRate, pool);
            if (!_device) Log::Error("sound: OpenAL offers no loopback device; the game plays silent");
            break;
        case SoundOutput::Silent:
            break;
    }
    if (_device) {
        // Sized by what the device really gave, which may be less than was asked for. Without a
        // device it stays empty, and so the voice budget is 0.
        _voices.resize(static_cast<std::size_t>(_device->VoiceCount()));
        Log::Info("sound: \"{}\" at {} Hz, {} voices", _device->Name(), _device->Rate(), VoiceBudget());
    }
}

SoundCore::~SoundCore() {
    if (!_device) return;
    _device->Bind();
    // Stopping also detaches each voice's buffer; the buffers below could not be deleted while
    // attached.
    for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice) _device->StopVoice(voice);
    for (const auto& [key, sample] : _samples) _device->DeleteBuffer(sample.Buffer);
}

SoundOutput SoundCore::Output() const {
    if (!_device) return SoundOutput::Silent;
    return _device->IsLoopback() ? SoundOutput::Loopback : SoundOutput::Device;
}

// Half the pool when the device gave all the voices asked for. With MaxVoices 32 and a pool of 64
// this is 32; if the device gave only 20, it is 20.
int SoundCore::VoiceBudget() const {
    return std::min(_options.MaxVoices, static_cast<int>(_voices.size()));
}

// Banks -------------------------------------------------------------------------------------------------------------

bool SoundCore::LoadBank(std::string_view name) {
    const auto found = _banks.find(name);
    // Only a loaded bank is skipped. One that failed is read again on the next call.
    if (found != _banks.end() && found->second.State == BankState::Loaded) return true;
    const std::filesystem::path file = _options.Folder / (std::string(name) + ".bank.json");
    Bank bank;
    try {
        LoadEvents(bank, file, file.string());
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        // Recorded so that BankStatus can tell a failed bank from one that was never asked for.
        _banks[std::string(name)].State = BankState::Failed;
        return false;
    }
    bank.State = BankState::Loaded;
    // Moved to its final place first, because _events then keeps pointers to the items of
    // stored.Events. That list must not grow or be replaced while the bank is in use.
    Bank& stored = _banks[std::string(name)] = std::move(bank);
    for (const LoadedEvent& event : stored.Events) _events.emplace(event.Data.Path, &event);
    return true;
}

void SoundCore::LoadEvents(Bank& bank, const std::filesystem::path& file, const std::string& source) {
    SoundBankData data = SoundBankData::Load(file, source);

    // Everything is checked before anything is kept, so that a refused bank leaves no trace.
    std::vector<Group> added;
    // A group that is already known is not added again and keeps its current volume, so a later
    // bank does not undo the player's setting.
    for (const VolumeGroupData& group : data.Groups)
        if (FindGroup(group.Path) < 0) added.push_back({group.Path, group.Volume});
    const auto groupIndex = [&](const std::string& path) {
        if (const int known = FindGroup(path); known >= 0) return known;
        // New groups get the index they will have once appended: with 3 groups known, the second
        // new one is 4. This holds only if nothing is added to _groups before the insert below.
        for (std::size_t i = 0; i < added.size(); ++i)
            if (added[i].Path == path) return static_cast<int>(_groups.size() + i);
        return -1;
    };
    std::vector<int> groups;
    for (std::size_t e = 0; e < data.Events.size(); ++e) {
        const SoundEventData& event = data.Events[e];
        if (HasEvent(event.Path))
            throw ContentError(source, fmt::format("Events[{}].Path", e),
                               fmt::format("\"{}\" is already declared by another bank", event.Path));
        const int group = event.Group.empty() ? -1 : groupIndex(event.Group);
        if (!event.Group.empty() && group < 0)
            throw ContentError(source, fmt::format("Events[{}].Group", e),
                               fmt::format("no volume group \"{}\" in this bank or one loaded before it", event.Group));
        groups.push_back(group);
    }
    // From here on a bad sound file no longer refuses the bank, as LoadSample logs it and returns
    // a sample that stays silent.
    _groups.insert(_groups.end(), added.begin(), added.end());

    if (_device) _device->Bind();
    const std::filesystem::path folder = file.parent_path();
    bank.Events.reserve(data.Events.size());
    for (std::size_t e = 0; e < data.Events.size(); ++e) {
        LoadedEvent& event = bank.Events.emplace_back();
        event.Data = std::move(data.Events[e]);
        event.Group = groups[e];
        event.Samples.resize(event.Data.Samples.size());
        if (!_device) continue;  // Silent: nothing is decoded.
        // A spatial sound is made mono because OpenAL places only mono buffers. A loop keeps its
        // edges, as a fade would be heard as a dip on each round.
        for (std::size_t s = 0; s < event.Samples.size(); ++s)
            event.Samples[s] = LoadSample(folder / event.Data.Samples[s], event.Data.Spatial, !event.Data.Loop);
    }
}

SoundCore::SampleRef SoundCore::LoadSample(const std::filesystem::path& file, bool mono, bool fadeEdges) {
    const std::filesystem::path normal = file.lexically_normal();
    // The same file may be needed in several forms, so the key names the treatment too, as in
    // "sfx/hit.ogg|monofaded". Normalizing makes "sfx/../sfx/hit.ogg" share that entry.
    const std::string key = fmt::format("{}|{}{}", normal.string(), mono ? "mono" : "", fadeEdges ? "faded" : "");
    if (const auto found = _samples.find(key); found != _samples.end()) return found->second;
    SampleRef sample;
    try {
        PcmSamples pcm = SampleDecoder::Decode(normal);
        if (mono) pcm.DownmixToMono();
        if (fadeEdges) pcm.FadeEdges(EdgeFadeSeconds);
        sample.Buffer = _device->CreateBuffer(pcm);
        if (sample.Buffer != 0)
            sample.Seconds = static_cast<float>(pcm.Seconds());
        else
            Log::Error("{}: OpenAL refused the sound data; the sound plays silence", normal.string());
    } catch (const ContentError& error) {
        Log::Error("{}; the sound plays silence", error.what());
    }
    // Failures are kept as well, so a broken file used by many events is decoded and logged only
    // once.
    _samples.emplace(key, sample);
    return sample;
}

BankState SoundCore::BankStatus(std::string_view name) const {
    const auto found = _banks.find(name);
    return found == _banks.end() ? BankState::NotLoaded : found->second.State;
}

int SoundCore::LoadedBankCount() const {
    return static_cast<int>(std::count_if(_banks.begin(), _banks.end(),
                                          [](const auto& bank) { return bank.second.State == BankState::Loaded; }));
}

// Groups ------------------------------------------------------------------------------------------------------------

int SoundCore::FindGroup(std::string_view path) const {
    // Groups are only ever appended, so an index found here stays right for the events that store
    // it.
    for (std::size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i].Path == path) return static_cast<int>(i);
    return -1;
}

std::optional<float> SoundCore::GroupVolume(std::string_view path) const {
    const int group = FindGroup(path);
    if (group < 0) return std::nullopt;
    return _groups[static_cast<std::size_t>(group)].Volume;
}

bool SoundCore::SetGroupVolume(std::string_view path, float volume) {
    const int group = FindGroup(path);
    if (group < 0) return false;
    // A non-finite volume becomes silence. The new value is heard from the next Update, when Mix
    // reads it.
    _groups[static_cast<std::size_t>(group)].Volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    return true;
}

// Instances ---------------------------------------------------------------------------------------------------------

SoundCore::Slot* SoundCore::Find(SoundInstanceId id) {
    // Casting const away is allowed here, because this overload runs only on an object that is not
    // const.
    return const_cast<Slot*>(std::as_const(*this).Find(id));
}

const SoundCore::Slot* SoundCore::Find(SoundInstanceId id) const {
    // Generation 0 belongs to the empty handle that Create returns on failure; Free skips it when
    // the counter wraps.
    if (id.Generation == 0 || id.Index >= _slots.size()) return nullptr;
    const Slot& slot = _slots[id.Index];
    // If slot 5 was handed out with generation 3 and then freed, it now has 4, so the old handle
    // finds nothing. A released instance is hidden as well, though it may still be playing.
    return slot.Used && !slot.Released && slot.Generation == id.Generation ? &slot : nullptr;
}

// Hands out a stopped instance with the event's defaults, in a freed slot if there is one. Each
// field is reset because the slot may hold the values of an earlier instance.
SoundInstanceId SoundCore::Create(std::string_view path, Lifetime* owner) {
    const auto found = _events.find(path);
    if (found == _events.end()) {
        Log::Error("sound: no event \"{}\" in the loaded banks", path);
        return {};
    }
    std::uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        Slot& added = _slots.emplace_back();
        added.Hook.Core = this;
        added.Hook.Index = index;
        // Gives the lists room for every slot now, so that Free can push an index back without
        // allocating.
        _freeSlots.reserve(_slots.size());
        _candidates.reserve(_slots.size());
        _keep.reserve(_slots.size());
    }
    Slot& slot = _slots[index];
    const LoadedEvent& event = *found->second;
    slot.Used = true;
    slot.Released = false;
    slot.Paused = false;
    slot.FreshStart = false;
    slot.Event = &event;
    slot.State = PlaybackState::Stopped;
    slot.Volume = 1;
    slot.Priority = event.Data.Priority;
    slot.Position = glm::vec3(0);
    slot.Follow = nullptr;
    slot.Parameters.resize(event.Data.Parameters.size());
    for (std::size_t i = 0; i < slot.Parameters.size(); ++i)
        slot.Parameters[i] = {event.Data.Parameters[i].Default, event.Data.Parameters[i].Default};
    slot.Sample = 0;
    slot.PlaySeconds = 0;
    slot.Fade = 1;
    slot.Serial = 0;
    slot.Gain = 0;
    slot.Pitch = 1;
    slot.VoiceCount = 0;
    ++_live;
    // Taken before the owner is attached: if that frees the slot, its generation moves on and this
    // id no longer matches, so the caller gets an empty handle.
    const SoundInstanceId id{index, slot.Generation};
    if (owner) owner->Attach(slot.Hook);  // An owner that has already ended frees the slot at once.
    return Valid(id) ? id : SoundInstanceId{};
}

// Only prepares the start; the sound begins in the next Update, so volume, position and parameters
// set in between count from its first moment. On a playing instance this is a restart, with the
// old voices ramping down while new ones take over.
void SoundCore::Start(SoundInstanceId id) {
    Slot* slot = Find(id);
    if (!slot) return;
    ReleaseVoices(*slot);
    const LoadedEvent& event = *slot->Event;
    // Serials only grow, so a higher one means a later start. LimitInstances and Update both use
    // that to break ties.
    slot->Serial = ++_serial;
    slot->Fade = 1;
    slot->PlaySeconds = 0;
    slot->Sample =
        !event.Data.Layered && event.Samples.size() > 1 ? static_cast<int>(_random.Below(event.Samples.size())) : 0;
    slot->State = PlaybackState::Starting;
    if (!LimitInstances(id.Index)) slot->State = PlaybackState::Stopped;
}

// Makes room for a new start, or returns false to refuse it. With a limit of 2 and two playing at
// priority 128 with serials 5 and 9, a new one at 128 ends serial 5, while a new one at 200 is
// refused.
bool SoundCore::LimitInstances(std::uint32_t index) {
    const Slot& started = _slots[index];
    const int limit = started.Event->Data.MaxInstances;
    if (limit <= 0) return true;
    int playing = 0;
    int weakest = -1;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const Slot& other = _slots[i];
        if (i == index || !other.Used || other.Event != started.Event) continue;
        // Instances that are already fading out do not count towards the limit.
        if (other.State != PlaybackState::Starting && other.State != PlaybackState::Playing) continue;
        ++playing;
        if (weakest < 0) {
            weakest = static_cast<int>(i);
            continue;
        }
        const Slot& current = _slots[static_cast<std::size_t>(weakest)];
        if (other.Priority > current.Priority || (other.Priority == current.Priority && other.Serial < current.Serial))
            weakest = static_cast<int>(i);
    }
    if (playing < limit) return true;
    // The new start is the newest, so it loses only to instances that are all more important.
    if (started.Priority > _slots[static_cast<std::size_t>(weakest)].Priority) return false;
    EndNow(static_cast<std::uint32_t>(weakest));
    return true;
}

void SoundCore::Stop(SoundInstanceId id, StopMode mode) {
    Slot* slot = Find(id);
    if (!slot || slot->State == PlaybackState::Stopped) return;
    // These cases cannot fade: one still starting has made no sound yet, and the fade of a paused
    // one would stand still and never end.
    if (mode == StopMode::Immediate || slot->State == PlaybackState::Starting || slot->Paused ||
        !(slot->Event->Data.FadeOutSeconds > 0))
        EndNow(id.Index);
    else
        slot->State = PlaybackState::Stopping;
}

void SoundCore::Release(SoundInstanceId id) {
    Slot* slot = Find(id);
    if (!slot) return;
    // Set before EndNow, which frees the slot only if this is true. A sound that does not loop
    // plays on and is freed when it ends.
    slot->Released = true;
    if (slot->State == PlaybackState::Stopped || slot->Paused) {
        EndNow(id.Index);
    } else if (slot->Event->Data.Loop) {
        // A loop with no handle left would never end.
        if (slot->State == PlaybackState::Starting || !(slot->Event->Data.FadeOutSeconds > 0))
            EndNow(id.Index);
        else
            slot->State = PlaybackState::Stopping;
    }
}

PlaybackState SoundCore::State(SoundInstanceId id) const {
    const Slot* slot = Find(id);
    return slot ? slot->State : PlaybackState::Stopped;
}

// True while the instance runs on time alone, because it is too quiet, paused or outranked, or
// because there is no device.
bool SoundCore::IsVirtual(SoundInstanceId id) const {
    const Slot* slot = Find(id);
    return slot && (slot->State == PlaybackState::Playing || slot->State == PlaybackState::Stopping) &&
           slot->VoiceCount == 0;
}

// Acts at the next Update, which takes the voices from a paused slot. PlaySeconds stands still
// meanwhile, so the sound resumes from there.
void SoundCore::SetPaused(SoundInstanceId id, bool paused) {
    if (Slot* slot = Find(id)) slot->Paused = paused;
}

bool SoundCore::Paused(SoundInstanceId id) const {
    const Slot* slot = Find(id);
    return slot && slot->Paused;
}

void SoundCore::SetVolume(SoundInstanceId id, float volume) {
    if (Slot* slot = Find(id)) slot->Volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, MaxGain) : 0.0f;
}

float SoundCore::Volume(SoundInstanceId id) const {
    const Slot* slot = Find(id);
    return slot ? slot->Volume : 0.0f;
}

void SoundCore::SetPriority(SoundInstanceId id, int priority) {
    if (Slot* slot = Find(id)) slot->Priority = std::clamp(priority, 0, 256);
}

int SoundCore::Priority(SoundInstanceId id) const {
    const Slot* slot = Find(id);
    return slot ? slot->Priority : 0;
}

bool SoundCore::SetParameter(SoundInstanceId id, std::string_view name, float value, bool immediate) {
    Slot* slot = Find(id);
    // A non-finite value is refused rather than clamped, as NaN would pass through the clamp into
    // pitch and gain.
    if (!slot || !std::isfinite(value)) return false;
    const std::vector<SoundParameterData>& parameters = slot->Event->Data.Parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].Name != name) continue;
        ParameterState& state = slot->Parameters[i];
        state.Target = std::clamp(value, parameters[i].Min, parameters[i].Max);
        // Otherwise only the target moves, and AdvanceSlot brings the current value towards it.
        if (immediate || !(parameters[i].SeekSpeed > 0)) state.Current = state.Target;
        return true;
    }
    return false;
}

std::optional<float> SoundCore::Parameter(SoundInstanceId id, std::string_view name) const {
    const Slot* slot = Find(id);
    if (!slot) return std::nullopt;
    const std::vector<SoundParameterData>& parameters = slot->Event->Data.Parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].Name == name) return slot->Parameters[i].Current;
    return std::nullopt;
}

void SoundCore::SetPosition(SoundInstanceId id, const glm::vec3& position) {
    if (Slot* slot = Find(id)) slot->Position = position;
}

glm::vec3 SoundCore::Position(SoundInstanceId id) const {
    const Slot* slot = Find(id);
    return slot ? slot->Position : glm::vec3(0);
}

void SoundCore::SetPositionSource(SoundInstanceId id, PositionSource source) {
    if (Slot* slot = Find(id)) slot->Follow = std::move(source);
}

// Moves stopped instances too, as they may be started later. The stored listener is left alone
// because each Update sets it anew.
void SoundCore::ShiftPositions(const glm::vec3& offset) {
    for (Slot& slot : _slots)
        if (slot.Used) slot.Position += offset;
}

std::string_view SoundCore::EventPath(SoundInstanceId id) const {
    const Slot* slot = Find(id);
    return slot ? std::string_view(slot->Event->Data.Path) : std::string_view();
}

// Ends playback without a fade-out and frees the slot if its handle was released; an unreleased
// one stays and can be started again. Callers must not use the slot's event afterwards.
void SoundCore::EndNow(std::uint32_t index) {
    Slot& slot = _slots[index];
    ReleaseVoices(slot);
    slot.State = PlaybackState::Stopped;
    slot.Fade = 1;
    slot.FreshStart = false;
    if (slot.Released) Free(index);
}

void SoundCore::Free(std::uint32_t index) {
    Slot& slot = _slots[index];
    // Makes a second call for the same slot do nothing; otherwise its index would be listed as
    // free twice and given to two instances.
    if (!slot.Used) return;
    ReleaseVoices(slot);
    slot.Used = false;
    slot.Released = false;
    slot.State = PlaybackState::Stopped;
    slot.Follow = nullptr;
    // Without this the old owner, on ending, would free the slot's next user.
    slot.Hook.Unlink();
    slot.Event = nullptr;
    // Every handle to the old instance goes stale here.
    if (++slot.Generation == 0) slot.Generation = 1;
    _freeSlots.push_back(index);
    --_live;
}

// Sets the voices to gain 0 instead of stopping them, which could click, and leaves RunVoices to
// stop them later. A slot holds voices only when there is a device, so the early return also
// covers silent mode.
void SoundCore::ReleaseVoices(Slot& slot) {
    if (slot.VoiceCount == 0) return;
    _device->Bind();
    for (int i = 0; i < slot.VoiceCount; ++i) {
        const int index = slot.Voices[static_cast<std::size_t>(i)];
        Voice& voice = _voices[static_cast<std::size_t>(index)];
        voice.Slot = -1;
        // Keeps AssignVoices from taking the voice while it ramps down, although it belongs to no
        // slot any more.
        voice.Releasing = true;
        voice.ReleaseSeconds = ReleaseSeconds;
        voice.ReleaseUpdates = ReleaseUpdates;
        _device->SetVoice(index, 0, slot.Pitch, slot.Position);
    }
    slot.VoiceCount = 0;
}

// The frame ---------------------------------------------------------------------------------------------------------

void SoundCore::Update(float seconds, const glm::vec3& listenerPosition, const glm::vec3& listenerForward,
                       const glm::vec3& listenerUp) {
    // A negative or non-finite step counts as no time, so playback never runs backwards.
    const float dt = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    _listener = listenerPosition;
    if (_device) {
        _device->Bind();
        _device->SetListener(listenerPosition, Direction(listenerForward, {0, 0, 1}), Direction(listenerUp, {0, 1, 0}));
        // Runs before voices are shared out, so those that have finished ramping can be used again
        // in this same update.
        RunVoices(dt);
    }
    // Position sources may release or make instances; the deque keeps every slot where it is.
    for (std::uint32_t index = 0; index < _slots.size(); ++index) AdvanceSlot(index, dt);
    if (!_device) return;

    // The most important instances that can be heard take the voices: lowest priority number, then the newest.
    _candidates.clear();
    for (std::uint32_t index = 0; index < _slots.size(); ++index) {
        const Slot& slot = _slots[index];
        if (slot.Used && !slot.Paused && slot.Gain > AudibleGain &&
            (slot.State == PlaybackState::Playing || slot.State == PlaybackState::Stopping) && LayersToVoice(slot) > 0)
            _candidates.push_back(index);
    }
    std::sort(_candidates.begin(), _candidates.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Slot& first = _slots[a];
        const Slot& second = _slots[b];
        if (first.Priority != second.Priority) return first.Priority < second.Priority;
        return first.Serial > second.Serial;
    });
    _keep.assign(_slots.size(), false);
    int budget = VoiceBudget();
    for (const std::uint32_t index : _candidates) {
        const int needed = LayersToVoice(_slots[index]);
        // Skips an instance that does not fit whole, but lets smaller ones behind it try: with a
        // budget of 4 and needs of 3, 2 and 1, the first and the third are kept.
        if (needed > budget) continue;
        _keep[index] = true;
        budget -= needed;
    }
    // Done before any voice is assigned. The voices let go here are still ramping, so new sounds
    // take theirs from the spare part of the pool.
    for (std::uint32_t index = 0; index < _slots.size(); ++index)
        if (!_keep[index]) ReleaseVoices(_slots[index]);
    for (const std::uint32_t index : _candidates) {
        if (!_keep[index]) continue;
        Slot& slot = _slots[index];
        if (slot.VoiceCount == 0) {
            AssignVoices(index);
            continue;
        }
        // This also raises a sound that was taken up mid-way at gain 0.
        for (int i = 0; i < slot.VoiceCount; ++i)
            _device->SetVoice(slot.Voices[static_cast<std::size_t>(i)], slot.Gain, slot.Pitch, slot.Position);
    }
}

void SoundCore::AdvanceSlot(std::uint32_t index, float seconds) {
    Slot& slot = _slots[index];
    if (!slot.Used || slot.State == PlaybackState::Stopped) return;
    slot.FreshStart = false;
    if (slot.Follow) {
        // Remembered because the callback may free this very slot, and even have it reused for
        // another instance, before it returns.
        const std::uint32_t generation = slot.Generation;
        glm::vec3 position = slot.Position;
        const bool following = slot.Follow(position);
        if (!slot.Used || slot.Generation != generation || slot.State == PlaybackState::Stopped) return;
        if (following)
            slot.Position = position;
        else
            slot.Follow = nullptr;
    }
    const std::vector<SoundParameterData>& parameters = slot.Event->Data.Parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        ParameterState& state = slot.Parameters[i];
        // At a SeekSpeed of 2 units per second, 0.1 seconds move the value by 0.2. The min and max
        // below stop it exactly on the target.
        const float step = parameters[i].SeekSpeed * seconds;
        if (state.Current < state.Target)
            state.Current = std::min(state.Target, state.Current + step);
        else if (state.Current > state.Target)
            state.Current = std::max(state.Target, state.Current - step);
    }

    const SoundEventData& event = slot.Event->Data;
    if (slot.State == PlaybackState::Starting) {
        // The first update adds no time, so the sound is heard from its beginning. FreshStart lets
        // AssignVoices start it at full gain, which keeps its attack.
        slot.State = PlaybackState::Playing;
        slot.FreshStart = true;
        slot.PlaySeconds = 0;
    } else if (!slot.Paused) {
        // Time runs at the pitch set by the last Mix: at pitch 2, 0.1 seconds use up 0.2 seconds
        // of the sample.
        slot.PlaySeconds += static_cast<double>(seconds) * slot.Pitch;
        bool ended = false;
        if (!event.Loop) {
            if (slot.VoiceCount > 0) {
                // With voices the device decides, and a layered sound is over only when its last
                // sounding layer is.
                ended = true;
                for (int i = 0; i < slot.VoiceCount; ++i)
                    ended = ended && _device->VoiceFinished(slot.Voices[static_cast<std::size_t>(i)]);
            } else {
                // Without a voice, time alone says when it is over; a sound of unknown length (silent mode, a
                // file that failed) lasts one update.
                ended = slot.PlaySeconds >= SampleSeconds(slot);
            }
        }
        if (!ended && slot.State == PlaybackState::Stopping) {
            // With FadeOutSeconds 0.25, a frame of 0.05 takes away 0.2, so the fade lasts about
            // five updates.
            slot.Fade -= event.FadeOutSeconds > 0 ? seconds / event.FadeOutSeconds : 1.0f;
            ended = slot.Fade <= 0;
        }
        if (ended) {
            EndNow(index);
            // EndNow may have freed the slot and cleared its event, which Mix would need.
            return;
        }
    }
    Mix(slot);
}

// Multiplies everything that shapes the sound and stores the result for Update to apply. An event
// volume of 0.8 in a group at 0.5, heard at half attenuation, comes to 0.8 * 0.5 * 0.5 = 0.2.
void SoundCore::Mix(Slot& slot) const {
    const SoundEventData& event = slot.Event->Data;
    float pitch = event.Pitch;
    float gain = event.Volume * slot.Volume * slot.Fade;
    if (slot.Event->Group >= 0) gain *= _groups[static_cast<std::size_t>(slot.Event->Group)].Volume;
    for (std::size_t i = 0; i < event.Parameters.size(); ++i) {
        pitch *= event.Parameters[i].PitchAt(slot.Parameters[i].Current);
        gain *= event.Parameters[i].GainAt(slot.Parameters[i].Current);
    }
    if (event.Spatial) gain *= Attenuation(event, glm::distance(slot.Position, _listener));
    slot.Pitch = std::clamp(pitch, MinPitch, MaxPitch);
    // A position holding NaN makes the gain NaN as well, and so silences the sound here.
    slot.Gain = std::isfinite(gain) ? std::clamp(gain, 0.0f, MaxGain) : 0.0f;
}

float SoundCore::SampleSeconds(const Slot& slot) const {
    const std::vector<SampleRef>& samples = slot.Event->Samples;
    if (!slot.Event->Data.Layered) return samples[static_cast<std::size_t>(slot.Sample)].Seconds;
    float longest = 0;
    for (const SampleRef& sample : samples) longest = std::max(longest, sample.Seconds);
    return longest;
}

// Counts the voices the instance needs right now. Layers that are already over need none: with
// layers of 1 and 3 seconds, a single voice is enough at 2 seconds. A loop is never over.
int SoundCore::LayersToVoice(const Slot& slot) const {
    const std::vector<SampleRef>& samples = slot.Event->Samples;
    const bool loop = slot.Event->Data.Loop;
    const auto playable = [&](const SampleRef& sample) {
        return sample.Buffer != 0 && (loop || slot.PlaySeconds < sample.Seconds);
    };
    if (!slot.Event->Data.Layered) return playable(samples[static_cast<std::size_t>(slot.Sample)]) ? 1 : 0;
    return static_cast<int>(std::count_if(samples.begin(), samples.end(), playable));
}

// Called only for a slot without voices, so its list fills from the start. Each layer that can
// still sound gets the next free voice at the offset the instance has reached.
void SoundCore::AssignVoices(std::uint32_t index) {
    Slot& slot = _slots[index];
    const SoundEventData& event = slot.Event->Data;
    const int first = event.Layered ? 0 : slot.Sample;
    const int last = event.Layered ? static_cast<int>(slot.Event->Samples.size()) : slot.Sample + 1;
    std::size_t free = 0;
    for (int layer = first; layer < last; ++layer) {
        const SampleRef& sample = slot.Event->Samples[static_cast<std::size_t>(layer)];
        if (sample.Buffer == 0) continue;
        double offset = slot.PlaySeconds;
        if (event.Loop)
            offset = std::fmod(offset, static_cast<double>(sample.Seconds));
        else if (offset >= sample.Seconds)
            continue;
        while (free < _voices.size() && (_voices[free].Slot >= 0 || _voices[free].Releasing)) ++free;
        // The pool can run dry while many voices are ramping down; the slot then keeps the layers
        // it already got.
        if (free == _voices.size()) return;
        // A sound taken up mid-way starts at gain 0 and is raised by the next update, which OpenAL ramps.
        const float gain = slot.FreshStart ? slot.Gain : 0.0f;
        _device->Play(static_cast<int>(free), sample.Buffer, event.Loop, event.Spatial, static_cast<float>(offset),
                      gain, slot.Pitch, slot.Position);
        _voices[free].Slot = static_cast<int>(index);
        _voices[free].Layer = layer;
        slot.Voices[static_cast<std::size_t>(slot.VoiceCount++)] = static_cast<int>(free);
    }
}

// Counts down the voices that are ramping to silence and frees each once both limits have passed,
// or sooner if its sound has ended by itself.
void SoundCore::RunVoices(float seconds) {
    for (std::size_t index = 0; index < _voices.size(); ++index) {
        Voice& voice = _voices[index];
        if (!voice.Releasing) continue;
        voice.ReleaseSeconds -= seconds;
        --voice.ReleaseUpdates;
        if ((voice.ReleaseSeconds <= 0 && voice.ReleaseUpdates <= 0) ||
            _device->VoiceFinished(static_cast<int>(index))) {
            _device->StopVoice(static_cast<int>(index));
            voice.Releasing = false;
        }
    }
}

// Without a device the span is still filled, so the caller never reads stale samples.
void SoundCore::Render(std::span<float> interleaved) {
    if (_device)
        _device->Render(interleaved);
    else
        std::fill(interleaved.begin(), interleaved.end(), 0.0f);
}

// Voices that are ramping down are left out, as ReleaseVoices has already cleared their slot.
int SoundCore::ActiveVoices() const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.Slot >= 0; }));
}

}  // namespace engine

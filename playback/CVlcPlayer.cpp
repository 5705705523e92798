/*
 * Binds a libVLC library loaded at run time to two media players. One is in front; the other is a
 * standby that opens the next recording paused on its first picture, and PlayPrepared swaps the
 * two by changing m_front. Create loads the library, resolves its entry points, creates the
 * instance and both slots, and attaches Track before any program callback so that each slot's
 * latest time and length are stored before Dispatch forwards an event. Per-slot helper threads
 * (holding, stopping) are ended through EndHold or Settle before a slot's media is replaced or its
 * player released.
 */
#include "playback/CVlcPlayer.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>

#include "playback/PngToJpeg.h"
#include "playback/SnapshotFile.h"

namespace {

// Kinds of report kept for GetTime/GetLength inside the callback.
constexpr int kTrackedEvents[] = {vlc::kMediaPlayerMediaChanged, vlc::kMediaPlayerLengthChanged,
                                  vlc::kMediaPlayerTimeChanged};

// The binding whose callback is running on this thread, if any.
thread_local const CVlcPlayer* t_dispatching = nullptr;

}  // namespace

CVlcPlayer::CVlcPlayer() : CVlcPlayer(VlcEngineOptions{}) {}

CVlcPlayer::CVlcPlayer(const VlcEngineOptions& options) { Create(options); }

// Every field is reset first, so each early return leaves a known state: m_loaded drops to 0 and
// the public operations return at once. Handles obtained before the failing step stay in place for
// the destructor to release.
void CVlcPlayer::Create(const VlcEngineOptions& options) {
    m_instance = nullptr;
    m_callbackData = nullptr;
    m_callback = nullptr;
    m_rate = 1.0f;
    m_playing = 0;
    m_paused = 1;
    m_volume = 200;
    m_muted = false;
    m_loaded = 1;
    m_front = 0;

    // RTLD_NOW resolves every symbol at load time, and RTLD_LOCAL keeps them out of the global
    // namespace for libraries loaded later.
    m_module = dlopen(options.library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_module == nullptr) {
        m_loaded = 0;
        return;
    }
    // A library without every entry point is not an engine the player can drive.
    if (!vlc::ResolveApi(m_module, m_api)) {
        m_loaded = 0;
        return;
    }

    // The fixed arguments come first and the extra ones follow; the added pointers point into
    // options.extraArguments, which outlives the libvlc_new call.
    std::vector<const char*> argv(std::begin(kEngineArguments), std::end(kEngineArguments));
    for (const std::string& extra : options.extraArguments) argv.push_back(extra.c_str());
    m_instance = m_api.libvlc_new(static_cast<int>(argv.size()), argv.data());
    // Either slot failing marks the binding unloaded; a player that was already created stays in
    // its slot until the destructor releases it.
    if (m_instance == nullptr || !CreateSlot(m_slots[0]) || !CreateSlot(m_slots[1])) {
        m_loaded = 0;
        return;
    }
    // Attached first, so a report is stored before the program's callback sees it.
    m_tracking = true;
    for (Slot& slot : m_slots)
        for (int type : kTrackedEvents) m_api.libvlc_event_attach(slot.events, type, &CVlcPlayer::Track, this);
}

// Returns false on a null player or event manager, leaving what was obtained in the slot for
// ReleaseSlot. A new player gets the stored volume (200 at creation).
bool CVlcPlayer::CreateSlot(Slot& slot) {
    slot.player = m_api.libvlc_media_player_new(m_instance);
    if (slot.player == nullptr) return false;
    slot.events = m_api.libvlc_media_player_event_manager(slot.player);
    if (slot.events == nullptr) return false;
    m_api.libvlc_audio_set_volume(slot.player, m_volume);
    return true;
}

// Settle comes first so that no hold or stop thread still uses the player after its release. The
// media is released before the player, and all three handles are nulled so a second release does
// nothing.
void CVlcPlayer::ReleaseSlot(Slot& slot) {
    Settle(slot);
    if (m_tracking)
        for (int type : kTrackedEvents) m_api.libvlc_event_detach(slot.events, type, &CVlcPlayer::Track, this);
    if (slot.media != nullptr) m_api.libvlc_media_release(slot.media);
    if (slot.player != nullptr) m_api.libvlc_media_player_release(slot.player);
    slot.media = nullptr;
    slot.player = nullptr;
    slot.events = nullptr;
}

CVlcPlayer::~CVlcPlayer() {
    // Handles obtained before a failed creation are released too. Detaching first waits for a callback
    // in flight and keeps the engine's threads from calling back while the player is torn down.
    DetachEvents();
    for (Slot& slot : m_slots) ReleaseSlot(slot);
    // The instance goes after both players, and the library is unloaded last because every m_api
    // pointer points into it.
    if (m_instance != nullptr) m_api.libvlc_release(m_instance);
    if (m_module != nullptr) dlclose(m_module);
    m_instance = nullptr;
    m_module = nullptr;
}

void CVlcPlayer::Settle(Slot& slot) {
    EndHold(slot);
    if (slot.stopping.joinable()) slot.stopping.join();
}

// The flag is set under holdLock, so a hold thread either sees it on its next poll or has already
// made its engine call; the join then waits for it to exit. The flag stays true until the next
// hold clears it.
void CVlcPlayer::EndHold(Slot& slot) {
    {
        std::lock_guard<std::mutex> guard(slot.holdLock);
        slot.holdCancelled = true;
    }
    if (slot.holding.joinable()) slot.holding.join();
}

// Polls every 5 ms up to 1000 times (five seconds). libvlc_audio_get_mute answers -1 while the
// player has no audio output; the first other answer applies m_volume and m_muted and ends the
// thread.
void CVlcPlayer::ApplyAudioOnceOutputExists(Slot& slot) {
    EndHold(slot);
    slot.holdCancelled = false;
    // The lambda holds slot by reference; this is valid because the thread is joined through
    // EndHold or Settle before the slot's player is released.
    slot.holding = std::thread([this, &slot] {
        constexpr auto kPoll = std::chrono::milliseconds(5);
        constexpr int kPolls = 1000;
        for (int i = 0; i < kPolls; ++i) {
            {
                std::lock_guard<std::mutex> guard(slot.holdLock);
                if (slot.holdCancelled) return;
                if (m_api.libvlc_audio_get_mute(slot.player) != -1) {
                    m_api.libvlc_audio_set_volume(slot.player, m_volume);
                    m_api.libvlc_audio_set_mute(slot.player, m_muted ? 1 : 0);
                    return;
                }
            }
            std::this_thread::sleep_for(kPoll);
        }
    });
}

// Polls every 5 ms up to 2000 times. A paused player is seeked to 0 and the thread ends; any state
// from stopped onward (stopped, ended, error) ends it without a seek; the opening and buffering
// states keep it polling.
void CVlcPlayer::HoldFirstPicture(Slot& slot) {
    EndHold(slot);
    slot.holdCancelled = false;
    slot.holding = std::thread([this, &slot] {
        constexpr auto kPoll = std::chrono::milliseconds(5);
        constexpr int kPolls = 2000;  // ten seconds to open
        for (int i = 0; i < kPolls; ++i) {
            {
                std::lock_guard<std::mutex> guard(slot.holdLock);
                if (slot.holdCancelled) return;
                const int state = m_api.libvlc_media_player_get_state(slot.player);
                if (state == vlc::kStatePaused) {
                    m_api.libvlc_media_player_set_time(slot.player, 0);
                    return;
                }
                if (state >= vlc::kStateStopped) return;
            }
            std::this_thread::sleep_for(kPoll);
        }
    });
}

// A no-op when no callback is set, because Dispatch is attached only together with a non-null
// callback. Slots whose event manager was never created are skipped.
void CVlcPlayer::DetachEvents() {
    if (m_callback == nullptr) return;
    for (Slot& slot : m_slots) {
        if (slot.events == nullptr) continue;
        for (int type : kAttachedEvents) m_api.libvlc_event_detach(slot.events, type, &CVlcPlayer::Dispatch, this);
    }
}

// Matches the event's sender against each slot's player pointer.
CVlcPlayer::Slot* CVlcPlayer::SlotOf(const vlc::Event* event) {
    for (Slot& slot : m_slots)
        if (slot.player != nullptr && event->object == static_cast<void*>(slot.player)) return &slot;
    return nullptr;
}

// The standby player's events stay inside, but for its error: it opens and pauses unseen, and a stopping
// old front player must not report a stop of what now plays.
void CVlcPlayer::Dispatch(const vlc::Event* event, void* self) {
    auto* player = static_cast<CVlcPlayer*>(self);
    const Slot* slot = player->SlotOf(event);
    if (slot == nullptr) return;
    // The standby's error is copied and retyped, because the engine's record itself is left
    // unchanged.
    vlc::Event standbyError;
    if (slot != &player->Front()) {
        if (event->type != vlc::kMediaPlayerEncounteredError) return;
        standbyError = *event;
        standbyError.type = kStandbyEncounteredError;
        event = &standbyError;
    }
    // t_dispatching is per thread. The previous value is restored afterwards, so a dispatch nested
    // inside another binding's callback leaves the outer mark intact.
    const CVlcPlayer* outer = t_dispatching;
    t_dispatching = player;
    player->m_callback(event, player->m_callbackData);
    t_dispatching = outer;
}

// Runs on the engine's threads and writes only the slot's atomics. A media change sets both to -1,
// so GetTime and GetLength read as unknown until the new media reports.
void CVlcPlayer::Track(const vlc::Event* event, void* self) {
    Slot* slot = static_cast<CVlcPlayer*>(self)->SlotOf(event);
    if (slot == nullptr) return;
    switch (event->type) {
        case vlc::kMediaPlayerMediaChanged:
            slot->reportedTime = -1;
            slot->reportedLength = -1;
            break;
        case vlc::kMediaPlayerLengthChanged: slot->reportedLength = event->u.lengthChanged.newLength; break;
        case vlc::kMediaPlayerTimeChanged: slot->reportedTime = event->u.timeChanged.newTime; break;
        default: break;
    }
}

// True only on a thread that is currently inside this binding's Dispatch.
bool CVlcPlayer::InCallback() const { return t_dispatching == this; }

void CVlcPlayer::SetHwnd(uint32_t window) {
    if (!m_loaded) return;
    m_api.libvlc_media_player_set_xwindow(Front().player, window);
}

// Settle first, so that no hold thread polls the standby player while its window changes.
void CVlcPlayer::SetStandbyHwnd(uint32_t window) {
    if (!m_loaded) return;
    Settle(Standby());
    m_api.libvlc_media_player_set_xwindow(Standby().player, window);
}

void CVlcPlayer::AttachEvents(EventCallback callback, void* userData) {
    if (!m_loaded) return;
    // With a null callback the events stay detached and only the fields are cleared.
    DetachEvents();  // no dispatch runs past this, so the fields can change
    m_callback = callback;
    m_callbackData = userData;
    if (callback == nullptr) return;
    for (Slot& slot : m_slots)
        for (int type : kAttachedEvents) m_api.libvlc_event_attach(slot.events, type, &CVlcPlayer::Dispatch, this);
}

// Settles the slot so that no helper thread touches the player while its media changes. Returns
// false, with the slot's media and path unchanged, when the media cannot be created. Every media
// gets kMediaOption, then the optional extra option.
bool CVlcPlayer::SetMedia(Slot& slot, const std::string& path, const char* extraOption) {
    Settle(slot);
    vlc::Media* media = m_api.libvlc_media_new_path(m_instance, path.c_str());
    if (media == nullptr) return false;
    m_api.libvlc_media_add_option(media, kMediaOption);
    if (extraOption != nullptr) m_api.libvlc_media_add_option(media, extraOption);
    m_api.libvlc_media_player_set_media(slot.player, media);
    // The player holds its own reference to the media it plays.
    if (slot.media != nullptr) m_api.libvlc_media_release(slot.media);
    slot.media = media;
    slot.path = path;
    // Key and mouse input are turned off so the engine leaves those events to the program's
    // window.
    m_api.libvlc_video_set_key_input(slot.player, 0);
    m_api.libvlc_video_set_mouse_input(slot.player, 0);
    return true;
}

void CVlcPlayer::ApplyAudioAndRate(Slot& slot) {
    m_api.libvlc_audio_set_volume(slot.player, m_volume);
    m_api.libvlc_audio_set_mute(slot.player, m_muted ? 1 : 0);
    m_api.libvlc_media_player_set_rate(slot.player, m_rate);
}

int CVlcPlayer::OpenFile(const std::string& path) {
    if (!m_loaded) return 0;
    // Sets the front player's volume before the media is set.
    m_api.libvlc_audio_set_volume(Front().player, m_volume);
    return SetMedia(Front(), path, nullptr) ? 1 : 0;
}

void CVlcPlayer::Play() {
    if (!m_loaded) return;
    m_api.libvlc_media_player_play(Front().player);
    m_playing = 1;
    m_paused = 0;
}

// libvlc_media_player_pause toggles the pause, so calling it on a paused player resumes it.
void CVlcPlayer::Pause() {
    if (!m_loaded) return;
    m_playing = 0;
    m_api.libvlc_media_player_pause(Front().player);
    m_paused = 1;
}

void CVlcPlayer::Stop() {
    if (!m_loaded) return;
    m_api.libvlc_media_player_stop(Front().player);
    m_playing = 0;
    m_paused = 0;
}

// On a SetMedia failure the path is cleared so that PreparedPath reads empty; a failed play drops
// the recording. On success, kPreparedOption opens it paused and the hold thread seeks it to its
// first picture.
int CVlcPlayer::PrepareNext(const std::string& path) {
    if (!m_loaded) return 0;
    Slot& slot = Standby();
    if (!SetMedia(slot, path, kPreparedOption)) {
        slot.path.clear();
        return 0;
    }
    ApplyAudioAndRate(slot);
    if (m_api.libvlc_media_player_play(slot.player) != 0) {
        DropPrepared();
        return 0;
    }
    HoldFirstPicture(slot);
    return 1;
}

bool CVlcPlayer::PlayPrepared() {
    if (!m_loaded || Standby().path.empty()) return false;
    Slot& next = Standby();
    Slot& old = Front();
    // Ends the hold first, so that its thread cannot seek a player that is about to play.
    EndHold(next);
    // A player that stopped, ended or failed does not start again on a play: it would stand still.
    if (m_api.libvlc_media_player_get_state(next.player) >= vlc::kStateStopped) {
        DropPrepared();
        return false;
    }
    ApplyAudioAndRate(next);
    // In front before it resumes, so its report of playing reaches the callback.
    m_front = int(&next - m_slots);
    m_api.libvlc_media_player_play(next.player);
    ApplyAudioOnceOutputExists(next);
    m_playing = 1;
    m_paused = 0;
    // Joins an earlier stop thread before a new one is assigned, since assigning to a joinable
    // std::thread calls std::terminate.
    Settle(old);
    // The stop thread captures only the player and API pointers, not the slot, whose path and
    // media may change meanwhile.
    vlc::MediaPlayer* stopping = old.player;
    vlc::Api* api = &m_api;
    old.path.clear();
    old.stopping = std::thread([api, stopping] { api->libvlc_media_player_stop(stopping); });
    return true;
}

// Settles the standby even when nothing is prepared; the engine is asked to stop only when a path
// is held.
void CVlcPlayer::DropPrepared() {
    if (!m_loaded) return;
    Slot& slot = Standby();
    Settle(slot);
    if (slot.path.empty()) return;
    m_api.libvlc_media_player_stop(slot.player);
    slot.path.clear();
}

// Reads the statistics of the front media, not the player's; false with no media or when the
// engine has none.
bool CVlcPlayer::GetPictureStats(int& displayed, int& lost) const {
    if (!m_loaded || Front().media == nullptr) return false;
    vlc::MediaStats stats{};
    if (!m_api.libvlc_media_get_stats(Front().media, &stats)) return false;
    displayed = stats.displayedPictures;
    lost = stats.lostPictures;
    return true;
}

// Inside the callback this answers Track's stored value, which is -1 until the engine reports one.
int64_t CVlcPlayer::GetLength() const {
    if (!m_loaded) return -1;
    if (InCallback()) return Front().reportedLength;
    return m_api.libvlc_media_player_get_length(Front().player);
}

int64_t CVlcPlayer::GetTime() const {
    if (!m_loaded) return -1;
    if (InCallback()) return Front().reportedTime;
    return m_api.libvlc_media_player_get_time(Front().player);
}

void CVlcPlayer::SetTime(int64_t ms) {
    if (!m_loaded) return;
    m_api.libvlc_media_player_set_time(Front().player, ms);
}

void CVlcPlayer::SetRate(float rate) {
    if (!m_loaded) return;
    m_rate = rate;
    m_api.libvlc_media_player_set_rate(Front().player, rate);
}

// Clamped before it is stored: 250 becomes 200 and -5 becomes 0.
void CVlcPlayer::SetVolume(int volume) {
    if (!m_loaded) return;
    m_volume = std::clamp(volume, 0, 200);
    m_api.libvlc_audio_set_volume(Front().player, m_volume);
}

void CVlcPlayer::SetMute(bool on) {
    if (!m_loaded) return;
    m_muted = on;
    m_api.libvlc_audio_set_mute(Front().player, on ? 1 : 0);
}

int CVlcPlayer::TakeSnapshot(const std::string& path) {
    if (!m_loaded) return 0;
    // After the end (or a stop) the engine may still hold the last picture for a moment: no snapshot.
    if (m_api.libvlc_media_player_get_state(Front().player) >= vlc::kStateStopped) return 0;
    const SnapshotFormat format = SnapshotFormatOf(path);
    if (format == SnapshotFormat::kUnsupported) return 0;
    // The engine always writes PNG data; it writes to a fresh file beside the target, which is then
    // moved or converted into place, so a failed snapshot leaves nothing under the target's name.
    TempSnapshotFile temp(path);
    if (!temp.IsCreated()) return 0;
    // Output 0 is the first video output; a width and height of 0 keep the picture's own size.
    if (m_api.libvlc_video_take_snapshot(Front().player, 0, temp.Path().c_str(), 0, 0) != 0) return 0;
    if (!IsPngFile(temp.Path())) return 0;
    if (format == SnapshotFormat::kPng) return temp.MoveTo(path) ? 1 : 0;
    return ConvertPngToJpeg(temp.Path(), path) ? 1 : 0;
}

// Every marquee property is set before the enable switch. Opacity 255 is fully opaque, and X 0, Y
// 0 is the top-left corner. Once the binding is loaded the answer is always 1.
int CVlcPlayer::SetMarquee(const std::string& text, int size, bool enable) {
    if (!m_loaded) return 0;
    m_api.libvlc_video_set_marquee_string(Front().player, vlc::kMarqueeText, text.c_str());
    m_api.libvlc_video_set_marquee_int(Front().player, vlc::kMarqueeSize, size);
    m_api.libvlc_video_set_marquee_int(Front().player, vlc::kMarqueeOpacity, 255);
    m_api.libvlc_video_set_marquee_int(Front().player, vlc::kMarqueeColor, static_cast<int>(kMarqueeColor));
    m_api.libvlc_video_set_marquee_int(Front().player, vlc::kMarqueeTimeout, -1);
    m_api.libvlc_video_set_marquee_int(Front().player, vlc::kMarqueeX, 0);
    m_api.libvlc_video_set_marquee_int(Front().player, vlc::kMarqueeY, 0);
    m_api.libvlc_video_set_marquee_int(Front().player, vlc::kMarqueeEnable, enable ? 1 : 0);
    return 1;
}

/*
 * Puts the CVlcPlayer binding behind IMediaEngine: most calls pass straight through, turning the
 * binding's int answers into bools. Events arrive on an engine thread through the static Dispatch,
 * which recovers the engine from the user data and hands each translated event to the receiver set
 * by AttachEvents. The engine also remembers which window is front and which standby, swapping
 * them when a prepared recording starts, so SetVideoWindows hands the binding only a window that
 * changed.
 */
#include "playback/VlcMediaEngine.h"

#include <utility>

// A null receiver only detaches and attaches nothing again, so no later callback reaches this
// object once destruction has begun.
VlcMediaEngine::~VlcMediaEngine() { AttachEvents(nullptr); }

// The binding's own standby error code becomes kPreparedError; buffering, position, length and the
// other libVLC types give none and are dropped by Dispatch.
std::optional<EngineEvent> VlcMediaEngine::Translate(int vlcEventType) {
    switch (vlcEventType) {
    case vlc::kMediaPlayerOpening: return EngineEvent::kOpening;
    case vlc::kMediaPlayerPlaying: return EngineEvent::kPlaying;
    case vlc::kMediaPlayerPaused: return EngineEvent::kPaused;
    case vlc::kMediaPlayerStopped: return EngineEvent::kStopped;
    case vlc::kMediaPlayerEndReached: return EngineEvent::kEndReached;
    case vlc::kMediaPlayerEncounteredError: return EngineEvent::kError;
    case vlc::kMediaPlayerTimeChanged: return EngineEvent::kTimeChanged;
    case CVlcPlayer::kStandbyEncounteredError: return EngineEvent::kPreparedError;
    default: return std::nullopt;
    }
}

// The binding detaches before it attaches, which waits for a dispatch in flight; only then does the
// receiver change.
void VlcMediaEngine::AttachEvents(IEngineEvents* receiver) {
    // With no library loaded there is nothing to attach to, and m_receiver keeps its old value.
    if (!m_player.IsLoaded()) return;
    m_player.AttachEvents(nullptr, nullptr);
    m_receiver = receiver;
    // The engine itself is the user data, which is how the static Dispatch finds m_receiver.
    if (receiver) m_player.AttachEvents(&VlcMediaEngine::Dispatch, this);
}

// A window given again is not handed on: giving the standby player its window waits for its hold.
void VlcMediaEngine::SetVideoWindows(uint32_t front, uint32_t standby) {
    // The assignment inside the call updates the remembered window before it is handed on; giving
    // front 42 twice calls SetHwnd only the first time.
    if (front != m_front) m_player.SetHwnd(m_front = front);
    if (standby != m_standby) m_player.SetStandbyHwnd(m_standby = standby);
}

void VlcMediaEngine::Dispatch(const vlc::Event* event, void* self) {
    auto* engine = static_cast<VlcMediaEngine*>(self);
    // A null event or an unset receiver drops the event.
    if (!event || !engine->m_receiver) return;
    if (const std::optional<EngineEvent> translated = Translate(event->type))
        engine->m_receiver->OnEngineEvent(*translated);
}

bool VlcMediaEngine::IsLoaded() const { return m_player.IsLoaded() != 0; }
bool VlcMediaEngine::IsPlaying() const { return m_player.IsPlaying() != 0; }
bool VlcMediaEngine::IsPaused() const { return m_player.IsPaused() != 0; }
int VlcMediaEngine::OpenFile(const std::string& path) { return m_player.OpenFile(path); }
void VlcMediaEngine::Play() { m_player.Play(); }
void VlcMediaEngine::Pause() { m_player.Pause(); }
void VlcMediaEngine::Stop() { m_player.Stop(); }
int64_t VlcMediaEngine::GetLength() const { return m_player.GetLength(); }
int64_t VlcMediaEngine::GetTime() const { return m_player.GetTime(); }
void VlcMediaEngine::SetTime(int64_t ms) { m_player.SetTime(ms); }
void VlcMediaEngine::SetRate(float rate) { m_player.SetRate(rate); }
void VlcMediaEngine::SetVolume(int volume) { m_player.SetVolume(volume); }
void VlcMediaEngine::SetMute(bool on) { m_player.SetMute(on); }
int VlcMediaEngine::TakeSnapshot(const std::string& path) { return m_player.TakeSnapshot(path); }
int VlcMediaEngine::SetMarquee(const std::string& text, int size, bool enable) {
    return m_player.SetMarquee(text, size, enable);
}
int VlcMediaEngine::PrepareNext(const std::string& path) { return m_player.PrepareNext(path); }
std::string VlcMediaEngine::PreparedPath() const { return m_player.PreparedPath(); }
// The players trade places, each keeping its window.
bool VlcMediaEngine::PlayPrepared() {
    // On failure nothing is swapped, so m_front and m_standby still name the windows the binding's
    // two players hold.
    if (!m_player.PlayPrepared()) return false;
    // For example front 10 and standby 20 become front 20 and standby 10, so a later
    // SetVideoWindows compares against the windows in their new roles.
    std::swap(m_front, m_standby);
    return true;
}
void VlcMediaEngine::DropPrepared() { m_player.DropPrepared(); }

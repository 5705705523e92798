// The media engine binding: one libVLC instance, loaded at run time, with two media players: the one
// in front, which every operation below addresses, and a standby one that can hold the next recording
// paused on its first picture in a window of its own, ready to take over without a gap (PrepareNext,
// PlayPrepared). The front player's events reach the callback; of the standby player's, only its error,
// as kStandbyEncounteredError.
//
// Every operation is a no-op (returning the value named below) once the engine could not be loaded or
// created. All operations run on the user-interface thread, except GetLength and GetTime, which the
// event callback may also call. Inside the callback they answer from the engine's latest reports
// instead of asking the engine: the engine may be sending the event while the user-interface thread
// holds its player lock (stop, set media), and asking it then would deadlock.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "playback/VlcApi.h"

// How the engine is loaded; the defaults are the program's. Tests add arguments (for example
// "--aout=adummy") or name another library.
struct VlcEngineOptions {
    std::string library = vlc::kLibraryName;
    std::vector<std::string> extraArguments;
};

class CVlcPlayer {
public:
    using EventCallback = vlc::EventCallback;

    // Arguments of libvlc_new, before any extra ones; all of them options libVLC 3 knows (it finds
    // its plug-ins itself, or through VLC_PLUGIN_PATH).
    static constexpr int kEngineArgumentCount = 3;
    static constexpr const char* kEngineArguments[kEngineArgumentCount] = {"-I", "dummy", "--ignore-config"};
    // Option given to every media.
    static constexpr const char* kMediaOption = ":avcodec-hw=any";
    // Option of a prepared media: the engine opens it paused.
    static constexpr const char* kPreparedOption = ":start-paused";
    // Event types attached to the player's event manager, in attach order.
    static constexpr int kAttachedEventCount = 12;
    static constexpr int kAttachedEvents[kAttachedEventCount] = {
        vlc::kMediaPlayerPositionChanged, vlc::kMediaPlayerSeekableChanged, vlc::kMediaPlayerTimeChanged,
        vlc::kMediaStateChanged,          vlc::kMediaPlayerMediaChanged,    vlc::kMediaPlayerOpening,
        vlc::kMediaPlayerBuffering,       vlc::kMediaPlayerPlaying,         vlc::kMediaPlayerPaused,
        vlc::kMediaPlayerStopped,         vlc::kMediaPlayerEndReached,      vlc::kMediaPlayerEncounteredError};
    static constexpr unsigned kMarqueeColor = 0xFF00FF00u;  // green
    // The event type the callback gets for an error of the standby player: the prepared recording cannot
    // be played. Not a libVLC type.
    static constexpr int kStandbyEncounteredError = 0x1000 | vlc::kMediaPlayerEncounteredError;

    CVlcPlayer();
    explicit CVlcPlayer(const VlcEngineOptions& options);
    ~CVlcPlayer();
    CVlcPlayer(const CVlcPlayer&) = delete;
    CVlcPlayer& operator=(const CVlcPlayer&) = delete;

    // Hands the engine the native window to draw into (an X11 window id).
    void SetHwnd(uint32_t window);
    // The window of the standby player, beneath the front one.
    void SetStandbyHwnd(uint32_t window);
    // Attaches callback with userData to every event type of kAttachedEvents; it is called with the
    // engine's event record, on whatever thread the engine sends it. A second call replaces the first
    // callback; destruction detaches it, waiting for a call in progress.
    void AttachEvents(EventCallback callback, void* userData);
    // Sets the media of path (UTF-8) on the player without starting it. 1 when a media was set.
    int OpenFile(const std::string& path);
    void Play();
    void Pause();  // toggles the engine's pause; call it only to pause
    void Stop();
    int64_t GetLength() const;  // ms, -1 when not loaded or not known
    int64_t GetTime() const;    // ms, -1 when not loaded or not known
    void SetTime(int64_t ms);
    void SetRate(float rate);
    void SetVolume(int volume);  // 0..200, 100 is the engine's normal level; clamped
    void SetMute(bool on);
    // Writes the picture shown by the first video output, at its own size, to path: PNG for ".png",
    // JPEG for ".jpg"/".jpeg" (case-insensitive). 1 when the file was written, 0 otherwise (nothing
    // is then left under path's name).
    int TakeSnapshot(const std::string& path);
    // Green text overlay in the picture's top-left corner. 1, or 0 when not loaded.
    int SetMarquee(const std::string& text, int size, bool enable);

    // Opens path on the standby player and starts it paused on its first picture, with the front's
    // volume, mute and rate. 1 when started: whether the engine can play it is known only later, by a
    // kStandbyEncounteredError event or by PlayPrepared refusing it.
    int PrepareNext(const std::string& path);
    // The standby player's recording, empty when none is prepared.
    const std::string& PreparedPath() const { return Standby().path; }
    // The standby player comes to the front and plays, with the current rate, volume and mute; the old
    // front player is stopped on a thread of its own, so a slow stop does not hold the caller. false,
    // with nothing changed, when nothing is prepared; false, with the prepared recording dropped, when
    // the engine already gave it up (an error, or its end).
    bool PlayPrepared();
    // Stops the standby player and forgets its recording.
    void DropPrepared();
    // Pictures the front media's video output showed and lost so far; false when not known.
    bool GetPictureStats(int& displayed, int& lost) const;

    int IsLoaded() const { return m_loaded; }
    int IsPlaying() const { return m_playing; }
    int IsPaused() const { return m_paused; }
    int GetVolume() const { return m_volume; }
    bool IsMuted() const { return m_muted; }
    float GetRate() const { return m_rate; }
    const std::string& GetPath() const { return Front().path; }
    vlc::Instance* GetInstance() const { return m_instance; }
    vlc::MediaPlayer* GetPlayer() const { return Front().player; }
    vlc::Media* GetMedia() const { return Front().media; }
    vlc::EventManager* GetEventManager() const { return Front().events; }
    vlc::MediaPlayer* GetStandbyPlayer() const { return Standby().player; }
    EventCallback GetCallback() const { return m_callback; }
    void* GetCallbackData() const { return m_callbackData; }

private:
    // One media player with what belongs to it.
    struct Slot {
        vlc::MediaPlayer* player = nullptr;
        vlc::Media* media = nullptr;
        vlc::EventManager* events = nullptr;
        std::string path;
        std::atomic<int64_t> reportedTime{-1};
        std::atomic<int64_t> reportedLength{-1};
        std::thread stopping;  // a stop handed off the caller's thread
        std::thread holding;   // brings the prepared recording's first picture out, then its sound level
        std::mutex holdLock;
        bool holdCancelled = false;
    };

    void Create(const VlcEngineOptions& options);
    bool CreateSlot(Slot& slot);
    void ReleaseSlot(Slot& slot);
    // Ends the slot's hold and waits for a stop of its player still running on a thread of its own.
    static void Settle(Slot& slot);
    // Once the slot's player holds paused at its start, seeks it to its start: the seek decodes the
    // first picture, so the video output exists and shows it before the hand-over (a frame step
    // would move the clock on by the caching time).
    void HoldFirstPicture(Slot& slot);
    static void EndHold(Slot& slot);
    // The engine gives a player's audio output volume and mute only while it has one, which a player
    // taking over may not have yet: they are given as soon as it has.
    void ApplyAudioOnceOutputExists(Slot& slot);
    // Sets a new media of path on the slot's player; the media is released with the player's.
    bool SetMedia(Slot& slot, const std::string& path, const char* extraOption);
    void ApplyAudioAndRate(Slot& slot);
    Slot& Front() { return m_slots[m_front.load()]; }
    const Slot& Front() const { return m_slots[m_front.load()]; }
    Slot& Standby() { return m_slots[1 - m_front.load()]; }
    const Slot& Standby() const { return m_slots[1 - m_front.load()]; }
    // The slot of an event's sender, or null for another object.
    Slot* SlotOf(const vlc::Event* event);
    void DetachEvents();
    // Forwards an engine event to m_callback, marking the thread as inside the callback.
    static void Dispatch(const vlc::Event* event, void* self);
    // Keeps the latest time and length the engine reported.
    static void Track(const vlc::Event* event, void* self);
    bool InCallback() const;

    vlc::Instance* m_instance = nullptr;
    Slot m_slots[2];
    std::atomic<int> m_front{0};  // index of the front slot; read by the engine's threads
    void* m_callbackData = nullptr;
    EventCallback m_callback = nullptr;
    void* m_module = nullptr;
    int m_loaded = 1;
    int m_playing = 0;
    int m_paused = 1;
    std::atomic<int> m_volume{200};
    std::atomic<bool> m_muted{false};
    float m_rate = 1.0f;

    vlc::Api m_api{};
    bool m_tracking = false;
};

// What the playback controller and the main window need of the media engine, so that tests can stand
// in for libVLC.
#pragma once

#include <cstdint>
#include <string>

// What the engine reports of the recording in front, and the one failure of the recording prepared next;
// no other engine event reaches the program.
enum class EngineEvent {
    kOpening,        // a recording is being opened
    kPlaying,
    kPaused,
    kStopped,
    kEndReached,     // the recording played to its end
    kError,          // the engine cannot play the recording
    kTimeChanged,    // the playing time moved on (GetTime has the new time)
    kPreparedError,  // the engine cannot play the recording prepared next
};

// Receives the engine's events on the engine's own threads: it may not wait for the user-interface
// thread, which may itself be inside a blocking engine call at the same moment.
class IEngineEvents {
public:
    virtual ~IEngineEvents() = default;
    virtual void OnEngineEvent(EngineEvent event) = 0;
};

class IMediaEngine {
public:
    virtual ~IMediaEngine() = default;
    virtual bool IsLoaded() const = 0;
    virtual bool IsPlaying() const = 0;  // what the program last asked for, not the engine's report
    virtual bool IsPaused() const = 0;
    // Events go to receiver from now on (none when null); a call in progress to the one before has
    // ended when this returns.
    virtual void AttachEvents(IEngineEvents* receiver) = 0;
    // The native windows (X11 ids) the engine draws into: the front one, and the standby one beneath it
    // into which the next recording is prepared.
    virtual void SetVideoWindows(uint32_t front, uint32_t standby) = 0;
    virtual int OpenFile(const std::string& path) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    // Both may also be called from the engine's event thread.
    virtual int64_t GetLength() const = 0;
    virtual int64_t GetTime() const = 0;
    virtual void SetTime(int64_t ms) = 0;
    virtual void SetRate(float rate) = 0;
    virtual void SetVolume(int volume) = 0;
    virtual void SetMute(bool on) = 0;
    virtual int TakeSnapshot(const std::string& path) = 0;
    virtual int SetMarquee(const std::string& text, int size, bool enable) = 0;
    // The hand-over to the next recording: PrepareNext opens it ahead, held paused on its first picture
    // out of sight (1 when started; a recording the engine then cannot play is reported by kPreparedError);
    // PlayPrepared makes it the playing one, with the same rate, volume and mute, without a stop in between
    // (false when none is prepared, or when the engine has given the prepared one up, which drops it);
    // DropPrepared gives it up.
    virtual int PrepareNext(const std::string& path) = 0;
    virtual std::string PreparedPath() const = 0;  // empty when none is prepared
    virtual bool PlayPrepared() = 0;
    virtual void DropPrepared() = 0;
};

// libVLC behind the media engine interface: the engine binding it owns, and the binding's events
// translated from libVLC's event types into the engine's own.
#pragma once

#include <optional>

#include "playback/CVlcPlayer.h"
#include "playback/IMediaEngine.h"

class VlcMediaEngine : public IMediaEngine {
public:
    explicit VlcMediaEngine(const VlcEngineOptions& options = {}) : m_player(options) {}
    // Detaches the receiver before the binding goes.
    ~VlcMediaEngine() override;
    VlcMediaEngine(const VlcMediaEngine&) = delete;
    VlcMediaEngine& operator=(const VlcMediaEngine&) = delete;

    // The engine event a libVLC event type stands for; none for the types the program ignores.
    static std::optional<EngineEvent> Translate(int vlcEventType);
    // The binding itself, for what only libVLC has (its players, pictures shown, the front window).
    CVlcPlayer& Player() { return m_player; }
    const CVlcPlayer& Player() const { return m_player; }

    bool IsLoaded() const override;
    bool IsPlaying() const override;
    bool IsPaused() const override;
    void AttachEvents(IEngineEvents* receiver) override;
    void SetVideoWindows(uint32_t front, uint32_t standby) override;
    int OpenFile(const std::string& path) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    int64_t GetLength() const override;
    int64_t GetTime() const override;
    void SetTime(int64_t ms) override;
    void SetRate(float rate) override;
    void SetVolume(int volume) override;
    void SetMute(bool on) override;
    int TakeSnapshot(const std::string& path) override;
    int SetMarquee(const std::string& text, int size, bool enable) override;
    int PrepareNext(const std::string& path) override;
    std::string PreparedPath() const override;
    bool PlayPrepared() override;
    void DropPrepared() override;

private:
    static void Dispatch(const vlc::Event* event, void* self);

    CVlcPlayer m_player;
    IEngineEvents* m_receiver = nullptr;
    uint32_t m_front = 0, m_standby = 0;  // the windows last given to the binding
};

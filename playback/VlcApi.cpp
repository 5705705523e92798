/*
 * Looks up each libVLC entry point the player uses by its exported name in an already opened
 * module and stores it in the Api table. ResolveApi clears the missing name, then tries every
 * symbol even after one fails, so the caller gets a table filled as far as the module allows plus
 * the first absent name to report.
 */
#include "playback/VlcApi.h"

#include <dlfcn.h>

namespace vlc {

namespace {

template <typename Fn>
bool Resolve(void* module, const char* name, Fn& slot, const char** missing) {
    // The slot is written whether or not the symbol exists, so an absent entry point reads as null
    // rather than as whatever the slot held before.
    slot = reinterpret_cast<Fn>(dlsym(module, name));
    // Only the first absent name is kept: *missing is set only while still null, which ResolveApi
    // ensures before the first lookup.
    if (slot == nullptr && missing != nullptr && *missing == nullptr) *missing = name;
    return slot != nullptr;
}

}  // namespace

bool ResolveApi(void* module, Api& api, const char** missing) {
    if (missing != nullptr) *missing = nullptr;
    if (module == nullptr) return false;
    bool ok = true;
// The call comes before "&& ok" so every symbol is still resolved once ok is false; written the
// other way round, short-circuiting would leave the later slots unset.
#define NORVIK_RESOLVE(name) ok = Resolve(module, #name, api.name, missing) && ok
    NORVIK_RESOLVE(libvlc_new);
    NORVIK_RESOLVE(libvlc_release);
    NORVIK_RESOLVE(libvlc_media_player_new);
    NORVIK_RESOLVE(libvlc_media_player_release);
    NORVIK_RESOLVE(libvlc_media_player_event_manager);
    NORVIK_RESOLVE(libvlc_media_player_set_xwindow);
    NORVIK_RESOLVE(libvlc_media_player_set_media);
    NORVIK_RESOLVE(libvlc_media_player_play);
    NORVIK_RESOLVE(libvlc_media_player_pause);
    NORVIK_RESOLVE(libvlc_media_player_stop);
    NORVIK_RESOLVE(libvlc_media_player_get_length);
    NORVIK_RESOLVE(libvlc_media_player_get_time);
    NORVIK_RESOLVE(libvlc_media_player_set_time);
    NORVIK_RESOLVE(libvlc_media_player_set_rate);
    NORVIK_RESOLVE(libvlc_media_player_get_state);
    NORVIK_RESOLVE(libvlc_event_attach);
    NORVIK_RESOLVE(libvlc_event_detach);
    NORVIK_RESOLVE(libvlc_media_new_path);
    NORVIK_RESOLVE(libvlc_media_add_option);
    NORVIK_RESOLVE(libvlc_media_release);
    NORVIK_RESOLVE(libvlc_media_get_stats);
    NORVIK_RESOLVE(libvlc_audio_set_volume);
    NORVIK_RESOLVE(libvlc_audio_set_mute);
    NORVIK_RESOLVE(libvlc_audio_get_mute);
    NORVIK_RESOLVE(libvlc_video_set_key_input);
    NORVIK_RESOLVE(libvlc_video_set_mouse_input);
    NORVIK_RESOLVE(libvlc_video_take_snapshot);
    NORVIK_RESOLVE(libvlc_video_set_marquee_int);
    NORVIK_RESOLVE(libvlc_video_set_marquee_string);
#undef NORVIK_RESOLVE
    return ok;
}

}  // namespace vlc

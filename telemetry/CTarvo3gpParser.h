// The MOV reader of the camera the player was written for: recognises its recordings of both kinds by
// their content and fills VideoInfo, through the two family readers (TarvoMetaTrackReader.h,
// TarvoAtomReader.h).
#pragma once

#include <string>

#include "telemetry/CTarvoVideoParser.h"
#include "telemetry/TarvoMetaTrackReader.h"

class CTarvo3gpParser : public CTarvoVideoParser {
public:
    void SetVideoInfo(VideoInfo* info) override { m_info = info; }
    // 0 when the file is a recording of either kind (VideoInfo written whole), -1 otherwise (untouched).
    int Parse(const std::string& path) override;

private:
    VideoInfo* m_info = nullptr;
};

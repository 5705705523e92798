// Which names may be recordings: the first camera's naming (four letters, digits, "_" or "-", then four
// digits), and any MOV or MP4 video.
#pragma once

#include <string>

// A name ending in ".mov" or ".mp4" in any case passes. Otherwise the camera's pattern: a 12-character
// (8.3) name passes with any extension; any other length must end in ".MOV".
bool PassesNameFilter(const std::string& fileName);

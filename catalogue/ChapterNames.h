// The chapters of one video, by the names action cameras give them: a long recording is split into files
// that play as one. GOPRnnnn.MP4 is the first chapter of video nnnn and GP01nnnn.MP4, GP02nnnn.MP4, ...
// the next ones; GXccnnnn.MP4 and GHccnnnn.MP4 are chapter cc of video nnnn.
#pragma once

#include <optional>
#include <string>

struct ChapterName {
    std::string video;  // the same for every chapter of one video (with the extension, upper-case)
    int chapter = 0;    // order within the video, from 0
};

// The chapter a file name gives; none for any other name.
std::optional<ChapterName> ChapterOf(const std::string& fileName);

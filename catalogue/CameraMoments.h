// The cameras of one moment: front, rear and cabin pictures that a camera writes into separate files at
// the same time, recognised by a camera mark in the name or the folder, and paired by time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RecordingEntry;

// The camera letters in the order a moment lists them; the first present is the main picture.
constexpr char kCameraFront = 'F';
constexpr char kCameraRear = 'R';
constexpr char kCameraCabin = 'I';
constexpr char kCameraThird = 'T';

struct CameraMark {
    char camera = 0;         // one of the letters above
    std::string folderKey;   // the sub-folder with a camera folder ("Front/", "Rear/") made generic
};

// The camera a file's name or folder names; empty when neither does. Name marks: "_NF", "_ER" and the
// like (a recording kind, then the camera) at the end of the name, a final "F", "R", "I" or "T" after a
// digit or "_"/"-" ("..._0001F.MP4"), "A" (front) or "B" (rear) the same way. Folder marks: the last
// folder named "Front", "Rear", "Back", "Cabin", "Interior" or "Inside". A name mark wins.
std::optional<CameraMark> CameraMarkOf(const std::string& subFolder, const std::string& fileName);

struct CameraMoment {
    std::vector<int> entries;  // entry indices, in camera order; entries[0] is the main picture
    std::string cameras;       // their letters in the same order; empty for an unmarked recording
};

// Every entry (sorted by start time) in exactly one moment, the moments in the order of their main
// entries. Two marked files of different cameras in the same or sibling camera folders belong to one
// moment when their names hold the same time, or when their starts are at most 2 s apart; a moment
// holds one file per camera, so two front files never pair.
std::vector<CameraMoment> PairCameras(const std::vector<RecordingEntry>& entries);

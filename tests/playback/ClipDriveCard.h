// A card of real recordings made to one drive: each starts where the one before ends.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>

#include "tools/fixture/RealClip.h"

inline void WriteClipDrive(const QTemporaryDir& card, int clips, int seconds, int width, int height,
                           const std::string& labelPrefix) {
    for (int i = 0; i < clips; ++i) {
        fixture::RealClipDesc desc;
        desc.seconds = seconds;
        desc.width = width;
        desc.height = height;
        desc.start.second = 9 + i * seconds;
        desc.label = labelPrefix + std::to_string(i + 1);
        fixture::WriteRealClip(card.filePath(QStringLiteral("FILE%1.MOV").arg(i + 1, 4, 10, QChar('0'))).toStdString(),
                               desc);
    }
}

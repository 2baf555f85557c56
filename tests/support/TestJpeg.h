#pragma once

#include <QByteArray>

// A real JPEG made by the test (a small gradient); with `exactSize` the file is padded with a
// comment segment to exactly that many bytes (still a valid JPEG; 4 to 65 537 bytes of padding).
QByteArray MakeTestJpeg(int width, int height, qsizetype exactSize = 0);

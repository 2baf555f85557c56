#pragma once

#include <QByteArray>

namespace sim {

// A real baseline JPEG of the given size: a colour gradient chosen by `seed`.
QByteArray MakeJpeg(int width, int height, quint32 seed);

} // namespace sim

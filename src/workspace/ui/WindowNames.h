#pragma once

#include <QList>

// Every window, frame and dialog class with the name it had in the original design. A window's
// original name is its objectName, by which tests, automation and the issues find it; a frame's
// is the name of its class, while each frame placed on a window is named by its place there
// (the main window's search frame is `SearchFrame`).
struct WindowName {
    const char* className;
    const char* originalName;
    bool frame = false;
};

const QList<WindowName>& WindowNames();

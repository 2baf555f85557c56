#pragma once

#include <QObject>
#include <QString>

// A control of a window found by its object name, as automation finds it; a missing control
// ends the test with its name.
template <typename T> T* control(const QObject& window, const char* objectName)
{
    T* found = window.findChild<T*>(QString::fromLatin1(objectName));
    if (!found)
        qFatal("no control named %s", objectName);
    return found;
}

#pragma once

#include <QString>

namespace bq {

// Asks the system to shut the computer down once an upload run has finished.
class ComputerShutdown {
public:
    virtual ~ComputerShutdown() = default;
    // Shuts `computerName` down after `delaySeconds`, showing `message`; true when the system
    // accepted the request.
    virtual bool shutDown(const QString& computerName, const QString& message, int delaySeconds, bool forceClose,
                          bool restart)
        = 0;
};

// The shut-down through the system's power management (systemd): only this computer can be
// shut down; the request is scheduled, so the program ends normally before it happens.
class SystemShutdown final : public ComputerShutdown {
public:
    bool shutDown(const QString& computerName, const QString& message, int delaySeconds, bool forceClose,
                  bool restart) override;
};

// The name of this computer.
QString ComputerName();

} // namespace bq

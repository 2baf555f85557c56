#pragma once

#include "service/MarlioServerPort.h"

#include <QString>

#include <chrono>

namespace bq {

class UserInteraction;

// How much one download may bring and how long it may take in all (the transfer's idle timer
// alone lets a server that trickles keep the caller waiting for ever).
struct DownloadLimits {
    // Far above any listing picture.
    qint64 maxBytes = 64LL * 1024 * 1024;
    std::chrono::milliseconds deadline = 3 * MarlioServerPort::SystemReceiveTimeout;
};

// Fetches one resource by address into `targetFile` (created or overwritten, binary), reading it
// in chunks of at most 1024 bytes and appending exactly the bytes read. The user agent is the
// program's executable file name; the system's proxy settings are used. Only http and https
// addresses are fetched.
//
// Returns true when the whole resource was written. An address that cannot be opened (another
// scheme, no connection, an HTTP error status) gives false without a message and leaves the
// target untouched. A failure while the file is being written, or while the resource is being
// read into it, shows the error box "hiba történt!\r\nKérem próbálkozzon újra!", closes the
// progress window and gives false. A download the user ended with "Mégse" gives false without
// a message. A resource past `limits.maxBytes`, or one still arriving at `limits.deadline`, is
// cut off and gives false: like an address that cannot be opened when nothing was written yet,
// like a failed read (the error box) once the file was begun.
bool DownloadToFile(const QString& address, const QString& targetFile, UserInteraction& interaction,
                    const DownloadLimits& limits = {});

} // namespace bq

#pragma once

#include "service/MarlioServerPort.h"

#include <QString>

#include <chrono>

namespace bq {

class UserInteraction;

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
// a message.
//
// `receiveTimeout` bounds a silence; the whole fetch may take three of them however steadily the
// bytes come, and a resource past MessageLimits::MaxBodyBytes is cut off. Either is a failed
// transfer.
bool DownloadToFile(const QString& address, const QString& targetFile, UserInteraction& interaction,
                    std::chrono::milliseconds receiveTimeout = MarlioServerPort::SystemReceiveTimeout);

} // namespace bq

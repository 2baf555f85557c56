#pragma once

#include "core/ListingCodes.h"
#include "service/WireTypes.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace bq {

class UserInteraction;

// Fetches the pictures of a downloaded listing by their addresses: entry k of the list goes to
// slot k (the main picture first), entries past the eighth are ignored. Each picture is fetched
// into `scratchFile` (http and https addresses only), brought under the marketplace's size limit
// and kept when it decodes as a JPEG. A picture that cannot be fetched or used leaves its slot
// empty; the other slots do not move.
std::array<QByteArray, PictureSlots> FetchDownloadedPictures(const Array_Of_marlioimage& images,
                                                             const QString& scratchFile, UserInteraction& ui);

} // namespace bq

#pragma once

#include <QtGlobal>

namespace bq::MessageLimits {

// Bounds on a SOAP message from outside (an answer in the program, a request in marlio-sim).
// The largest real message is the category tree: 20 000 categories make a 12.6 MB answer of
// about 240 000 elements; every bound leaves several times that room.

// The body of one HTTP message.
constexpr qint64 MaxBodyBytes = 64LL * 1024 * 1024;
// Elements of one message, and how deep they nest (the wire types nest a dozen deep at most).
constexpr qsizetype MaxElements = 1'000'000;
constexpr int MaxNesting = 64;
// What reading a message may produce: every text and byte value counts each time it is used, so
// that a value shared by many references cannot multiply into more than this.
constexpr qint64 MaxDecodedBytes = 128LL * 1024 * 1024;
constexpr qint64 MaxDecodedValues = 2'000'000;

} // namespace bq::MessageLimits

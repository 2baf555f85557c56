#pragma once

namespace bq {

// JPEG qualities of the pictures the program encodes itself.
inline constexpr int EditedPictureQuality = 90;   // rotation and cropping
inline constexpr int ResizedPictureQuality = 75;  // every resize to a width
inline constexpr int ThumbnailFirstQuality = 100; // the first step of a thumbnail

} // namespace bq

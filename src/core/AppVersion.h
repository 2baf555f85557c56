#pragma once

#include <QLatin1StringView>
#include <QStringView>

namespace bq {

// The version shown by the about box and the tool version compared with the service's newest.
inline constexpr QLatin1StringView VersionNumberText{"3.5.6"};
inline constexpr QStringView VersionText{u"Verzió: 3.5.6"};
inline constexpr int ToolVersionNumber = 27;
inline constexpr QLatin1StringView ApplicationTitle{"BrontalQor"};

} // namespace bq

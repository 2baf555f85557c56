#pragma once

#include <QString>

namespace sim {

// The marketplace's description check: removes active content
// (script, iframe, object, embed elements), event-handler attributes (onclick, onload, …) and
// "javascript:" addresses; everything else stays as it was.
QString CleanHtml(const QString& html);

} // namespace sim

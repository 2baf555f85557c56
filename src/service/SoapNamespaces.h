/*
 * Holds the namespace URIs that the SOAP codec writes and recognizes, as compile-time Latin-1
 * views. IsSchema and IsSchemaInstance compare a URI against all three schema generations, so
 * answers that use an older one still match.
 */
#pragma once

#include <QLatin1StringView>

namespace bq::SoapNamespaces {

inline constexpr QLatin1StringView Envelope{"http://schemas.xmlsoap.org/soap/envelope/"};
inline constexpr QLatin1StringView Encoding{"http://schemas.xmlsoap.org/soap/encoding/"};
// This is the namespace in which every type outside the service's own namespace is named.
inline constexpr QLatin1StringView Index{"urn:index"};

// Schema and schema-instance namespaces written in messages (2001) ...
inline constexpr QLatin1StringView Schema2001{"http://www.w3.org/2001/XMLSchema"};
inline constexpr QLatin1StringView Instance2001{"http://www.w3.org/2001/XMLSchema-instance"};
// ... and the two older ones also accepted in answers.
inline constexpr QLatin1StringView Schema1999{"http://www.w3.org/1999/XMLSchema"};
inline constexpr QLatin1StringView Instance1999{"http://www.w3.org/1999/XMLSchema-instance"};
inline constexpr QLatin1StringView Schema2000{"http://www.w3.org/2000/10/XMLSchema"};
inline constexpr QLatin1StringView Instance2000{"http://www.w3.org/2000/10/XMLSchema-instance"};

bool IsSchema(QStringView uri);
bool IsSchemaInstance(QStringView uri);

} // namespace bq::SoapNamespaces

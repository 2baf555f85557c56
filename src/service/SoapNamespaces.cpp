/*
 * Tells whether a URI is any of the three accepted schema or schema-instance namespaces, with an
 * exact comparison.
 */
#include "service/SoapNamespaces.h"

namespace bq::SoapNamespaces {

bool IsSchema(QStringView uri)
{
    return uri == Schema2001 || uri == Schema1999 || uri == Schema2000;
}

bool IsSchemaInstance(QStringView uri)
{
    return uri == Instance2001 || uri == Instance1999 || uri == Instance2000;
}

} // namespace bq::SoapNamespaces

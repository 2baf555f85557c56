#include "exchange/CsvRecordTokens.h"

#include "core/Cp1250.h"

namespace bq {

QString CsvRecordTokens::text(qsizetype k) const
{
    const QByteArrayView token = bytes(k);
    if (token.isEmpty())
        return QString();
    return m_coding == Coding::Utf8 ? QString::fromUtf8(token) : Cp1250::decode(token);
}

} // namespace bq

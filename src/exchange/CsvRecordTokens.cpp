#include "exchange/CsvRecordTokens.h"

#include "core/Cp1250.h"

#include <QStringDecoder>

namespace bq {

QString CsvRecordTokens::text(qsizetype k) const
{
    const QByteArrayView token = bytes(k);
    if (token.isEmpty())
        return QString();
    return decode(token);
}

QString CsvRecordTokens::decode(QByteArrayView bytes) const
{
    if (m_coding == Coding::Cp1250)
        return Cp1250::decode(bytes);
    // A token starting with a byte-order mark keeps it, as the middle of a line does.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

} // namespace bq

#include "refdata/CategoryPropertyText.h"

#include "core/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace bq {

QString CSPValuesToText(const SelectedPropertyList& pairs)
{
    QString plain;
    for (const SelectedProperty& pair : pairs)
        plain += QString::number(pair.propertyId) + u':' + pair.value + u';';
    return EncodeBase64Text(plain);
}

SelectedPropertyList CSPValuesFromText(const QString& text)
{
    // The "id:value;" parts cut in place: a part without a whole number before its first ":" is
    // skipped; the value runs to the next ":" and is a null text when nothing follows the ":".
    SelectedPropertyList pairs;
    const QString plain = DecodeBase64Text(text);
    const QStringView all(plain);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf(u';', start);
        if (end < 0)
            end = all.size();
        const QStringView part = all.sliced(start, end - start);
        start = end + 1;
        if (part.isEmpty())
            continue;
        const qsizetype colon = part.indexOf(u':');
        bool isNumber = false;
        const qint32 propertyId = (colon < 0 ? part : part.first(colon)).toInt(&isNumber);
        if (!isNumber)
            continue;
        QString value;
        if (colon >= 0 && colon + 1 < part.size()) {
            const QStringView rest = part.sliced(colon + 1);
            const qsizetype next = rest.indexOf(u':');
            value = next == 0 ? QString(0, Qt::Uninitialized) : (next < 0 ? rest : rest.first(next)).toString();
        }
        pairs.append({propertyId, value});
    }
    return pairs;
}

} // namespace bq

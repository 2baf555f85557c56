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
    SelectedPropertyList pairs;
    const QStringList parts = SplitFields(DecodeBase64Text(text), u';');
    for (const QString& part : parts) {
        const QStringList fields = SplitFields(part, u':');
        if (fields.isEmpty())
            continue;
        bool isNumber = false;
        const qint32 propertyId = fields.first().toInt(&isNumber);
        if (!isNumber)
            continue;
        pairs.append({propertyId, fields.size() > 1 ? fields.at(1) : QString()});
    }
    return pairs;
}

} // namespace bq

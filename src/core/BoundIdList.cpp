/*
 * Writes IDs as JSON array text: {3, 41} gives "[3,41]", and an empty list gives "[]".
 */
#include "core/BoundIdList.h"

#include <QStringList>

namespace bq {

QString BoundIdList(const QList<qint64>& ids)
{
    QString text;
    text.reserve(ids.size() * 8 + 2);
    text += u'[';
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            text += u',';
        text += QString::number(ids.at(i));
    }
    text += u']';
    return text;
}

} // namespace bq

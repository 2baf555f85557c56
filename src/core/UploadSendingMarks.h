#pragma once

#include "core/Result.h"

#include <QList>

class QSqlDatabase;

namespace bq {

// The listings whose upload call was sent without an answer coming back. A listing is marked
// (and the mark committed) before its call goes out and unmarked with the state change its
// answer brings; a mark that stays means the marketplace may hold the listing already. The marks
// live in a table of the listings file of their own, made when first needed.
Status MarkUploadSending(const QSqlDatabase& db, qint64 id);
// Removes the marks of `ids`; the caller holds the transaction when it needs one.
Status ClearUploadSending(const QSqlDatabase& db, const QList<qint64>& ids);
// Those of `ids` that carry a mark, in the order of `ids`.
Result<QList<qint64>> UploadSendingMarked(const QSqlDatabase& db, const QList<qint64>& ids);

} // namespace bq

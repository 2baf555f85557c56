#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace bq {

// One field the bulk modification can change: its caption, the column(s), the kind of row it
// gets and its options (for kind 5 with the stored codes beside them).
struct BulkField {
    QString caption;
    QString columns;
    int kind = 0;
    QStringList options;
    QStringList codes;
};

// The seventeen fields in the order of the field drop-downs.
class BulkFieldTable final {
public:
    BulkFieldTable();

    const QList<BulkField>& entries() const { return m_entries; }
    // The entry whose column is `column` (compared without regard to case), or nullptr.
    BulkField* entryForColumn(const QString& column);

private:
    QList<BulkField> m_entries;
};

} // namespace bq

#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace sim {

// One table of the seed data: a tab-separated UTF-8 file, one record per line with a fixed set of
// fields. Empty lines and lines starting with '#' are notes.
class SeedTable final {
public:
    enum class Field { Number, Text };

    class Record {
    public:
        explicit Record(QStringList fields) : m_fields(std::move(fields)) { }
        const QString& text(int field) const { return m_fields.at(field); }
        qint64 number(int field) const { return m_fields.at(field).toLongLong(); }
        qint32 id(int field) const { return static_cast<qint32>(number(field)); }

    private:
        QStringList m_fields;
    };

    // Reads the file and checks every record against `fields` (numbers must be whole numbers).
    static bq::Result<SeedTable> Read(const QString& fileName, const QList<Field>& fields);

    const QList<Record>& records() const { return m_records; }

private:
    QList<Record> m_records;
};

} // namespace sim

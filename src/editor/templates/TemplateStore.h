#pragma once

#include "core/Result.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

namespace bq {

// One template in the list of its owner.
struct TemplateEntry {
    qint64 id = 0;
    QString name;
    bool isDefault = false;

    friend bool operator==(const TemplateEntry&, const TemplateEntry&) = default;
};

// What a template keeps: its field string and its description as stored.
struct StoredTemplate {
    QString fieldString;
    QString storedDescription;
};

// The rows of `sablontable` that belong to one marketplace user. Every statement is bound to
// that user's id, so no row of another user is ever read, changed or deleted; every value is
// bound, never pasted into the statement.
class TemplateStore final {
public:
    TemplateStore(QSqlDatabase database, int userId);

    int userId() const { return m_userId; }

    // The user's templates ordered by name.
    Result<QList<TemplateEntry>> List() const;
    Result<std::optional<TemplateEntry>> Find(const QString& name) const;
    Result<std::optional<TemplateEntry>> Entry(qint64 id) const;
    Result<std::optional<TemplateEntry>> DefaultTemplate() const;
    Result<bool> NameTaken(const QString& name) const;
    Result<qint64> Count() const;

    // Inserts a template, neither default nor loaded; its id.
    Result<qint64> Insert(const QString& name, const StoredTemplate& stored) const;
    Status Rename(qint64 id, const QString& newName) const;
    Status MakeDefault(qint64 id) const;
    Status Delete(qint64 id) const;
    Result<std::optional<StoredTemplate>> Stored(qint64 id) const;
    // The field strings of every other template of every user (to tell which picture files are
    // still in use).
    Result<QStringList> OtherFieldStrings(qint64 id) const;

    // The hand-over mark `loaded`.
    Status ResetLoadedTemplate() const;
    Status MarkLoaded(qint64 id) const;
    Status MarkDefaultLoaded() const;
    // The template marked loaded when exactly one is.
    Result<std::optional<StoredTemplate>> LoadedTemplate() const;

private:
    Result<std::optional<TemplateEntry>> firstEntry(const QString& condition, const QVariant& value) const;
    Status execute(const QString& statement, const QVariantList& values) const;

    QSqlDatabase m_database;
    int m_userId;
};

} // namespace bq

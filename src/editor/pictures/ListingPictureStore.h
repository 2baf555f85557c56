#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace bq {

// The picture columns of one listing row in `MarlioQor`: JPEG bytes, empty for no picture.
class ListingPictureStore final {
public:
    explicit ListingPictureStore(QSqlDatabase database);

    // The picture column named `column` in any letter case (`MainPic`, `Smallpic1` … `Smallpic7`),
    // or nothing for any other name.
    static std::optional<QString> PictureColumn(const QString& column);

    Result<QByteArray> load(qint64 listingId, const QString& column) const;
    Status store(qint64 listingId, const QString& column, const QByteArray& jpeg) const;

private:
    QSqlDatabase m_database;
};

} // namespace bq

#pragma once

#include "core/ListingCodes.h"
#include "core/Result.h"
#include "editor/EditorValues.h"
#include "refdata/SelectedPropertyList.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QVariant>

#include <array>
#include <optional>

namespace bq {

// A listing as the editor loads it: its values and whether it was ever saved complete.
struct EditedListing {
    EditorValues values;
    bool complete = false;
};

// One column of a listing row as stored, by its schema name.
struct StoredColumn {
    QString name;
    QVariant value;
};

// The editor's reads and writes of one listing row of `MarlioQor` and its `CatSpecProp` rows.
class ListingEditorStore final {
public:
    explicit ListingEditorStore(QSqlDatabase database);

    Result<EditedListing> GetAllDataFromTable(qint64 listingId) const;
    // Every column of the row in schema order, pictures included.
    Result<QList<StoredColumn>> ReadAllColumns(qint64 listingId) const;

    // Writes the row from `values` as complete ("a") and being edited ("n"), and, when
    // `properties` is given, replaces the listing's property rows by them; one transaction,
    // nothing stored on a failure.
    Status SaveListing(const EditorValues& values, const std::optional<SelectedPropertyList>& properties) const;

    // Inserts a new row and saves it as SaveListing does, with the non-empty `pictures` in their
    // picture columns; the new row's ID.
    Result<qint64> SaveNewListing(EditorValues values, const std::optional<SelectedPropertyList>& properties,
                                  const std::array<QByteArray, PictureSlots>& pictures = {}) const;

    // The fields bound to the row while the seller types: title and subtitle.
    Status StoreNames(qint64 listingId, const QString& name, const QString& subtitle) const;

    // Removes the row unless it was saved complete.
    Status DiscardIncomplete(qint64 listingId) const;

private:
    Status writeRow(const EditorValues& values, const std::optional<SelectedPropertyList>& properties) const;

    QSqlDatabase m_database;
};

} // namespace bq

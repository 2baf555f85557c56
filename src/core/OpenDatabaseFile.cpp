/*
 * Opens a database file for one database kind in checked steps. The file must be a database file,
 * must open on the connection and must hold the kind's main table; it is then optionally upgraded
 * and, for listings, indexed. Each refusal closes the connection and names its failure.
 */
#include "core/OpenDatabaseFile.h"

#include "core/DatabaseConnection.h"
#include "core/DatabaseTexts.h"
#include "core/ListingListIndex.h"
#include "core/MessageTable.h"
#include "core/SchemaUpgrade.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Closes before returning so a refused file is not left open. The table refusal and the upgrade
// refusal share the same wrong-file text and carry no engine text.
DatabaseOpenError refused(DatabaseConnection& connection, DatabaseOpenFailure failure)
{
    connection.close();
    return {failure, DatabaseTexts::wrongDatabaseFile(), {}};
}

} // namespace

DatabaseOpenResult OpenDatabaseFile(DatabaseConnection& connection, const QString& path, DatabaseKind kind,
                                    UserInteraction& ui, SchemaCheck check)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!DatabaseConnection::IsDatabaseFile(absolute)) {
        connection.close();
        return DatabaseOpenError{DatabaseOpenFailure::NotADatabase, Messages().databaseLoadWrongKind + absolute, {}};
    }
    if (Status opened = connection.open(absolute); !opened) {
        return DatabaseOpenError{DatabaseOpenFailure::CannotOpen,
                                 Messages().databaseLoadConnectError + absolute + u"\r\n"_s + opened.errorText(),
                                 opened.errorText()};
    }
    if (!connection.hasTable(MainTableOf(kind)))
        return refused(connection, DatabaseOpenFailure::WrongKind);
    OpenedDatabase result{absolute, {}};
    // A failed upgrade refuses the file only under SchemaCheck::Upgrade. Under UpgradeIfPossible
    // it falls through, and the file stays open with the columns it already had and an empty
    // addedColumns.
    if (check != SchemaCheck::None && !UpgradeSchema(connection, kind, ui, &result.addedColumns)
        && check == SchemaCheck::Upgrade)
        return refused(connection, DatabaseOpenFailure::UpgradeFailed);
    // Without the index the lists stay right, only slower; the file is kept open either way.
    if (check != SchemaCheck::None && kind == DatabaseKind::Listings)
        (void)EnsureListingListIndex(connection.database(), ui);
    return result;
}

} // namespace bq

/*
 * Fixed captions, messages and file-dialog filters of the database-file operations, each returned
 * as a new QString by an inline function.
 */
#pragma once

#include <QString>

namespace bq::DatabaseTexts {

// Texts of the database-file operations that are not part of the message table.
inline QString upgradeNeeded()
{
    return QStringLiteral("Az adatbázis frissítése szükséges!");
}
inline QString upgradeFailed()
{
    return QStringLiteral("Nem sikerült frissíteni az adatbázist!");
}
inline QString wrongDatabaseFile()
{
    // The CR LF splits the message into two lines, the second in parentheses.
    return QStringLiteral(
        "Nem megfelelő adatbázisfile!\r\n(Az aukció kezelő file-ja nem nyitható meg az aukciókövetőben!)");
}
inline QString madeDefault()
{
    return QStringLiteral("Az adatbázis alapértelmezetté tétele megtörtént");
}
inline QString buildingListIndex()
{
    return QStringLiteral("A listák indexének készítése (csak egyszer kell)...");
}
inline QString listIndexCancelled()
{
    return QStringLiteral("A listák indexének készítése megszakítva.");
}
inline QString saveCaption()
{
    return QStringLiteral("Mentés");
}
inline QString saveButton()
{
    return QStringLiteral("Rendben");
}
inline QString openDialogTitle()
{
    return QStringLiteral("Open database");
}
inline QString saveDialogTitle()
{
    return QStringLiteral("Adatbázisfájl mentése");
}
inline QString databaseFilter()
{
    // Both letter cases of the extension are listed, so the filter matches on case-sensitive file
    // systems as well.
    return QStringLiteral("Database files (*.VDB *.vdb)");
}
inline QString anyFileFilter()
{
    // "*.*" and "*" together match file names with and without an extension.
    return QStringLiteral("Any files (*.* *)");
}

} // namespace bq::DatabaseTexts

/*
 * Fixed user texts of the upload run, built anew on each call. `unknownOutcome` is both shown and
 * stored in `Mistake`, and `clearUnknown` matches `Mistake` against it exactly. Rewording it
 * therefore leaves texts stored under the old wording uncleared.
 */
#pragma once

#include <QString>

namespace bq::UploadTexts {

// Texts of the upload run that are not part of the message table.
inline QString unknownOutcome()
{
    return QStringLiteral("A feltöltés válasz nélkül szakadt meg: lehet, hogy az aukció már megjelent a piactéren. "
                          "Ellenőrizze, mielőtt újra feltölti!");
}
inline QString skippedUnknownOutcome()
{
    return QStringLiteral("Nem lett elküldve: korábbi feltöltése válasz nélkül szakadt meg, lehet, hogy már a "
                          "piactéren van.");
}
inline QString resendUnknownQuestion(int count)
{
    return QStringLiteral("%1 kijelölt aukció korábbi feltöltése válasz nélkül szakadt meg, ezért lehet, hogy már "
                          "megjelent a piactéren.\r\nElküldi ezeket is újra?")
        .arg(count);
}
inline QString unreadableStartTime(const QString& stored)
{
    return QStringLiteral("Érvénytelen kezdési időpont (%1), az aukció nem lett elküldve.").arg(stored);
}
inline QString productCodeSuffix()
{
    return QStringLiteral(" termékkód: ");
}
inline QString uploadedProgress(int handled, int total)
{
    // Handled and total are joined by a backslash: 3 and 10 give "3\10 feltöltve".
    return QString::number(handled) + u'\\' + QString::number(total) + QStringLiteral(" feltöltve");
}
inline QString applicationTitle(int handled, int total)
{
    // With 3 and 10 this gives "Upload: - 3\10".
    return QStringLiteral("Upload: - ") + QString::number(handled) + u'\\' + QString::number(total);
}
inline QString shutDownMessage()
{
    return QStringLiteral("Computer is shuting down");
}
inline QString shutDownFailed()
{
    return QStringLiteral("Failed to shut down computer");
}
inline QString errorListCaption()
{
    return QStringLiteral("Hibalista feltöltéskor");
}

} // namespace bq::UploadTexts

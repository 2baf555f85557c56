#pragma once

#include <QString>

namespace bq::CsvExchangeTexts {

// Texts of the CSV export and import that are not part of the message table.
inline QString exportDialogTitle()
{
    return QStringLiteral("Adatok Exportálása");
}
inline QString exportFilter()
{
    return QStringLiteral("CSV fájl (*.CSV *.csv)");
}
inline QString importDialogTitle()
{
    return QStringLiteral("Open CSV");
}
inline QString importFilter()
{
    return QStringLiteral("CSV file (*.csv *.CSV)");
}
inline QString anyFileFilter()
{
    return QStringLiteral("Any files (*.* *)");
}
// "Export: 3 \ 9" and "Import: 3 \ 9": the item counted from 0 and the last item's number. Set for
// every record, so joined without arg().
inline QString exportTitle(qsizetype index, qsizetype last)
{
    return QStringLiteral("Export: ") + QString::number(index) + QStringLiteral(" \\ ") + QString::number(last);
}
inline QString importTitle(qsizetype index, qsizetype last)
{
    return QStringLiteral("Import: ") + QString::number(index) + QStringLiteral(" \\ ") + QString::number(last);
}
inline QString exportRunning()
{
    return QStringLiteral("Exportálás folyamatban...");
}
inline QString importRunning()
{
    return QStringLiteral("Betöltés folyamatban...");
}
// The caption of the error list window while it shows the faults of an import.
inline QString importErrorListCaption()
{
    return QStringLiteral("Betöltési hibalista");
}
inline QString errorListCaption()
{
    return QStringLiteral("Hibalista");
}
// The faults of pictures five to eight.
inline QString fifthPictureLoadFailed()
{
    return QStringLiteral("Az ötödik képet nem sikerült betölteni!");
}
inline QString sixthPictureLoadFailed()
{
    return QStringLiteral("A hatodik képet nem sikerült betölteni!");
}
inline QString seventhPictureLoadFailed()
{
    return QStringLiteral("A hetedik képet nem sikerült betölteni!");
}
inline QString eighthPictureLoadFailed()
{
    return QStringLiteral("A nyolcadik képet nem sikerült betölteni!");
}
inline QString pictureFolderNotMade(const QString& folder)
{
    return QStringLiteral("Nem sikerült létrehozni a képek mappáját: %1").arg(folder);
}
inline QString pictureNotWritten(const QString& file)
{
    return QStringLiteral("Nem sikerült kiírni a képet: %1").arg(file);
}
inline QString pictureNotJpeg(qint64 listingId, int slot)
{
    return QStringLiteral("A(z) %1. aukció %2. képe nem JPEG kép, az exportálás leállt.").arg(listingId).arg(slot);
}
inline QString csvNotWritten(const QString& file)
{
    return QStringLiteral("Nem sikerült kiírni a fájlt: %1").arg(file);
}
inline QString csvNotRead(const QString& file)
{
    return QStringLiteral("Nem sikerült beolvasni a fájlt: %1").arg(file);
}
// The fault of a record longer than the import reads (CsvRecordAssembler::MaxRecordBytes).
inline QString recordTooLong()
{
    return QStringLiteral("A sor túl hosszú a betöltéshez (legfeljebb 16 MB lehet).");
}
inline QString csvTooLarge(const QString& file)
{
    return QStringLiteral("A fájl túl nagy a betöltéshez (legfeljebb 512 MB lehet): %1").arg(file);
}

} // namespace bq::CsvExchangeTexts

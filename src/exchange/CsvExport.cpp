#include "exchange/CsvExport.h"

#include "core/AppVersion.h"
#include "core/DatabaseConnection.h"
#include "core/ListingCodes.h"
#include "core/UserInteraction.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/pictures/PictureFile.h"
#include "exchange/CsvExchangeTexts.h"
#include "exchange/CsvFieldText.h"
#include "exchange/CsvTextFile.h"
#include "refdata/CategoryPropertyText.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// The columns of a listing record that come straight from the row, in record order, then the
// description and the pictures.
const QStringList kListingColumns{
    u"ProductName"_s,
    u"ProductQt"_s,
    u"ProductUpsetPrice"_s,
    u"ProductFixPrice"_s,
    u"ProductMinPrice"_s,
    u"ProductPlace"_s,
    u"ProductBidstartDate"_s,
    u"Duration"_s,
    u"region"_s,
    u"Category"_s,
    u"Country"_s,
    u"Payment"_s,
    u"ProductReBidTime"_s,
    u"Warranty"_s,
    u"Features"_s,
    u"ProductBidInc"_s,
    u"Subtitle"_s,
    u"BestofferPercent"_s,
    u"ProductFlag"_s,
    u"ProductDesc"_s,
};
constexpr int kFirstPictureColumn = 20;

const QStringList kSoldColumns{u"Procod"_s,       u"ProductName"_s,  u"ProductQt"_s,    u"ShippingCost"_s,
                               u"ProductPrice"_s, u"CustUserName"_s, u"CustRealName"_s, u"Climail"_s,
                               u"Clitel"_s,       u"CliAddress"_s};

Error queryError(const QSqlQuery& query)
{
    return Error{query.lastError().text()};
}

// Progress and application title of one export run, closed whatever way the run ends.
class ExportProgress final {
public:
    ExportProgress(UserInteraction& ui, qsizetype rows) : m_ui(ui), m_last(rows - 1)
    {
        m_ui.beginProgress(CsvExchangeTexts::exportRunning(), static_cast<int>(rows));
    }
    ~ExportProgress()
    {
        m_ui.setApplicationTitle(QString(ApplicationTitle));
        m_ui.endProgress();
    }
    ExportProgress(const ExportProgress&) = delete;
    ExportProgress& operator=(const ExportProgress&) = delete;

    void rowDone(qsizetype index)
    {
        m_ui.setProgress(static_cast<int>(index + 1));
        m_ui.setApplicationTitle(CsvExchangeTexts::exportTitle(index, m_last));
    }

private:
    UserInteraction& m_ui;
    qsizetype m_last;
};

// Builds the listing records and writes the pictures beside the CSV file.
class ListingRecordWriter final {
public:
    ListingRecordWriter(const QSqlDatabase& db, QString pictureFolder)
        : m_row(db), m_properties(db), m_pictureFolder(std::move(pictureFolder))
    {
        QStringList columns = kListingColumns;
        for (const QLatin1StringView picture : PictureColumns)
            columns.append(QString(picture));
        m_row.setForwardOnly(true);
        m_prepared = m_row.prepare(u"SELECT "_s + columns.join(u", "_s) + u" FROM MarlioQor WHERE ID = ?"_s);
        m_properties.setForwardOnly(true);
        m_prepared = m_prepared
            && m_properties.prepare(
                u"SELECT Property_id, Property FROM CatSpecProp WHERE product_id = ? ORDER BY rowid"_s);
    }

    Status prepared() const
    {
        if (!m_prepared)
            return queryError(m_row.lastError().isValid() ? m_row : m_properties);
        return {};
    }

    // The record of listing `id`; an empty line for a listing that is gone meanwhile.
    Result<QString> record(qint64 id)
    {
        m_row.addBindValue(id);
        if (!m_row.exec())
            return queryError(m_row);
        if (!m_row.next())
            return QString();
        const Result<QString> properties = propertyText(id);
        if (!properties)
            return properties.error();
        if (!properties->isEmpty())
            m_withProperties = true;

        QStringList fields;
        fields.reserve(34);
        const auto text = [this](int column) { return m_row.value(column).toString(); };
        fields << CsvFieldText::Quoted(text(0));
        for (int column = 1; column <= 7; ++column)
            fields << CsvFieldText::Plain(text(column));
        fields << QString(CsvFieldText::Placeholder); // who pays the delivery (older files)
        for (int column = 8; column <= 11; ++column)
            fields << CsvFieldText::Plain(text(column));
        fields << QString(CsvFieldText::Placeholder); // product type (older files)
        fields << CsvFieldText::Plain(text(12)) << CsvFieldText::Plain(text(13));
        fields << QString(CsvFieldText::Placeholder); // minimum price public (older files)
        fields << CsvFieldText::Plain(text(14)) << CsvFieldText::Plain(text(15));
        fields << CsvFieldText::Quoted(text(16)) << CsvFieldText::Plain(text(17));
        fields << QString(CsvFieldText::Placeholder); // automatic acceptance (older files)
        fields << *properties << CsvFieldText::Plain(text(18));
        for (int slot = 0; slot < PictureSlots; ++slot) {
            Result<QString> path = writePicture(id, slot);
            if (!path)
                return path.error();
            fields << CsvFieldText::Plain(*path);
        }
        fields << CsvFieldText::Description(text(19)) << QString(CsvFieldText::EndOfRecord);
        m_row.finish();
        return fields.join(CsvFieldText::Separator);
    }

    bool withProperties() const { return m_withProperties; }

private:
    Result<QString> propertyText(qint64 id)
    {
        m_properties.addBindValue(id);
        if (!m_properties.exec())
            return queryError(m_properties);
        SelectedPropertyList pairs;
        while (m_properties.next())
            pairs.append({m_properties.value(0).toInt(), m_properties.value(1).toString()});
        m_properties.finish();
        return CSPValuesToText(pairs);
    }

    // Writes the picture of `slot` (0 for the main picture) and returns its path for the record;
    // an empty slot writes nothing.
    Result<QString> writePicture(qint64 id, int slot)
    {
        const QByteArray jpeg = m_row.value(kFirstPictureColumn + slot).toByteArray();
        if (jpeg.isEmpty())
            return QString();
        if (Result<RgbBitmap> decoded = JpegCodec::Decode(jpeg); !decoded)
            return Error{CsvExchangeTexts::pictureNotJpeg(id, slot + 1)};
        if (!m_folderMade) {
            if (!QDir().mkpath(m_pictureFolder))
                return Error{CsvExchangeTexts::pictureFolderNotMade(m_pictureFolder)};
            m_folderMade = true;
        }
        const QString path
            = m_pictureFolder + u'/' + QString::number(id) + u'_' + QString::number(slot + 1) + u".jpg"_s;
        if (!PictureFile::Write(path, jpeg))
            return Error{CsvExchangeTexts::pictureNotWritten(path)};
        return path;
    }

    QSqlQuery m_row;
    QSqlQuery m_properties;
    QString m_pictureFolder;
    bool m_prepared = false;
    bool m_folderMade = false;
    bool m_withProperties = false;
};

QString soldRecord(const QSqlQuery& row)
{
    const auto text = [&row](int column) { return row.value(column).toString(); };
    QStringList fields{CsvFieldText::Plain(text(0)), CsvFieldText::Quoted(text(1)), CsvFieldText::Plain(text(2)),
                       CsvFieldText::Plain(text(3)), CsvFieldText::Plain(text(4))};
    for (int column = 5; column <= 9; ++column)
        fields << CsvFieldText::Quoted(text(column));
    fields << QString(CsvFieldText::EndOfRecord);
    return fields.join(CsvFieldText::Separator);
}

} // namespace

QString CsvPictureFolder(const QString& csvFile)
{
    const QString name = QFileInfo(csvFile).fileName();
    if (name.size() > 4 && name.at(name.size() - 4) == u'.')
        return csvFile.chopped(4);
    return csvFile + u"_kepek"_s;
}

Result<CsvExportOutcome> ExportListingsToCsv(const DatabaseConnection& listings, const QList<qint64>& ids,
                                             const QString& csvFile, UserInteraction& ui)
{
    ListingRecordWriter writer(listings.database(), CsvPictureFolder(QFileInfo(csvFile).absoluteFilePath()));
    if (Status ready = writer.prepared(); !ready)
        return ready.error();
    QStringList lines;
    lines.reserve(ids.size());
    {
        ExportProgress progress(ui, ids.size());
        for (qsizetype i = 0; i < ids.size(); ++i) {
            Result<QString> record = writer.record(ids.at(i));
            if (!record)
                return record.error();
            if (!record->isEmpty())
                lines.append(std::move(record).value());
            progress.rowDone(i);
        }
    }
    if (Status written = CsvTextFile::Write(csvFile, lines); !written)
        return written.error();
    return CsvExportOutcome{lines.size(), writer.withProperties()};
}

Result<CsvExportOutcome> ExportSoldItemsToCsv(const DatabaseConnection& sold, const QList<qint64>& rowids,
                                              const QString& csvFile, UserInteraction& ui)
{
    QSqlQuery row(sold.database());
    row.setForwardOnly(true);
    if (!row.prepare(u"SELECT "_s + kSoldColumns.join(u", "_s) + u" FROM QorSold WHERE rowid = ?"_s))
        return queryError(row);
    QStringList lines;
    lines.reserve(rowids.size());
    {
        ExportProgress progress(ui, rowids.size());
        for (qsizetype i = 0; i < rowids.size(); ++i) {
            row.addBindValue(rowids.at(i));
            if (!row.exec())
                return queryError(row);
            if (row.next())
                lines.append(soldRecord(row));
            row.finish();
            progress.rowDone(i);
        }
    }
    if (Status written = CsvTextFile::Write(csvFile, lines); !written)
        return written.error();
    return CsvExportOutcome{lines.size(), false};
}

} // namespace bq

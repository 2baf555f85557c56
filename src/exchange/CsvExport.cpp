#include "exchange/CsvExport.h"

#include "core/AppVersion.h"
#include "core/BoundIdList.h"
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

#include <optional>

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

// A listing record and the place of its listing in the selection.
struct ListingRecord {
    qsizetype position = 0;
    QString text;
};

// Builds the records of a selection of listings in its order, with one query for the rows and
// one for their category-specific values, and writes the pictures beside the CSV file.
class ListingRecordWriter final {
public:
    ListingRecordWriter(const QSqlDatabase& db, QString pictureFolder)
        : m_row(db), m_properties(db), m_pictureFolder(std::move(pictureFolder))
    {
        QStringList columns;
        for (const QString& column : kListingColumns)
            columns.append(u"m."_s + column);
        for (const QLatin1StringView picture : PictureColumns)
            columns.append(u"m."_s + picture);
        columns.append(u"m.ID"_s);
        // CROSS JOIN keeps the selection the outer loop, so the rows come in its order.
        m_row.setForwardOnly(true);
        m_prepared = m_row.prepare(u"SELECT k.key, "_s + columns.join(u", "_s)
                                   + u" FROM json_each(?) AS k CROSS JOIN MarlioQor AS m ON m.ID = k.value"_s);
        m_properties.setForwardOnly(true);
        m_prepared = m_prepared
            && m_properties.prepare(u"SELECT k.key, p.Property_id, p.Property FROM json_each(?) AS k "
                                    u"CROSS JOIN CatSpecProp AS p ON p.product_id = k.value ORDER BY k.key, p.rowid"_s);
    }

    // Starts reading the listings with `ids`.
    Status start(const QList<qint64>& ids)
    {
        if (!m_prepared)
            return queryError(m_row.lastError().isValid() ? m_row : m_properties);
        const QString bound = BoundIdList(ids);
        m_row.addBindValue(bound);
        m_properties.addBindValue(bound);
        if (!m_row.exec())
            return queryError(m_row);
        if (!m_properties.exec())
            return queryError(m_properties);
        m_propertyPending = m_properties.next();
        return {};
    }

    // The record of the next listing of the selection that still exists; none after the last.
    Result<std::optional<ListingRecord>> next()
    {
        if (!m_row.next()) {
            if (m_row.lastError().isValid())
                return queryError(m_row);
            return std::optional<ListingRecord>();
        }
        ListingRecord record;
        record.position = m_row.value(0).toLongLong();
        const qint64 id = m_row.value(IdColumn).toLongLong();
        const Result<QString> properties = propertyText(record.position);
        if (!properties)
            return properties.error();
        if (!properties->isEmpty())
            m_withProperties = true;

        QString& line = record.text;
        line.reserve(RecordReserve + text(19).size());
        const auto field = [&line](void (*append)(QString&, QStringView), QStringView value) {
            line += CsvFieldText::Separator;
            append(line, value);
        };
        const auto literal = [&line](QLatin1StringView value) {
            line += CsvFieldText::Separator;
            line += value;
        };
        const auto placeholder = [&literal] { literal(CsvFieldText::Placeholder); };
        CsvFieldText::AppendQuoted(line, text(0));
        for (int column = 1; column <= 7; ++column)
            field(CsvFieldText::AppendPlain, text(column));
        placeholder(); // who pays the delivery (older files)
        for (int column = 8; column <= 11; ++column)
            field(CsvFieldText::AppendPlain, text(column));
        placeholder(); // product type (older files)
        field(CsvFieldText::AppendPlain, text(12));
        field(CsvFieldText::AppendPlain, text(13));
        placeholder(); // minimum price public (older files)
        field(CsvFieldText::AppendPlain, text(14));
        field(CsvFieldText::AppendPlain, text(15));
        field(CsvFieldText::AppendQuoted, text(16));
        field(CsvFieldText::AppendPlain, text(17));
        placeholder(); // automatic acceptance (older files)
        field(raw, *properties);
        field(CsvFieldText::AppendPlain, text(18));
        for (int slot = 0; slot < PictureSlots; ++slot) {
            Result<QString> path = writePicture(id, slot);
            if (!path)
                return path.error();
            field(CsvFieldText::AppendPlain, *path);
        }
        field(CsvFieldText::AppendDescription, text(19));
        literal(CsvFieldText::EndOfRecord);
        return std::optional<ListingRecord>(std::move(record));
    }

    bool withProperties() const { return m_withProperties; }

private:
    // The row's columns after the place in the selection: those of kListingColumns, the pictures,
    // and last the ID.
    static constexpr int IdColumn = 1 + kFirstPictureColumn + PictureSlots;
    // Room for the fields besides the description.
    static constexpr qsizetype RecordReserve = 512;

    static void raw(QString& record, QStringView value) { record += value; }

    QString text(int column) const { return m_row.value(1 + column).toString(); }

    // The text form of the category-specific values of the listing at `position`; the rows of
    // the properties query come ordered by the place of their listing in the selection.
    Result<QString> propertyText(qsizetype position)
    {
        SelectedPropertyList pairs;
        while (m_propertyPending) {
            const qsizetype at = m_properties.value(0).toLongLong();
            if (at > position)
                break;
            if (at == position)
                pairs.append({m_properties.value(1).toInt(), m_properties.value(2).toString()});
            m_propertyPending = m_properties.next();
        }
        if (!m_propertyPending && m_properties.lastError().isValid())
            return queryError(m_properties);
        return CSPValuesToText(pairs);
    }

    // Writes the picture of `slot` (0 for the main picture) and returns its path for the record;
    // an empty slot writes nothing.
    Result<QString> writePicture(qint64 id, int slot)
    {
        const QByteArray jpeg = m_row.value(1 + kFirstPictureColumn + slot).toByteArray();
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
    bool m_propertyPending = false;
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
    if (Status started = writer.start(ids); !started)
        return started.error();
    CsvTextFile::LineBytes file;
    qsizetype rows = 0;
    {
        ExportProgress progress(ui, ids.size());
        // Listings gone meanwhile have no record; the progress passes over their places too.
        qsizetype done = 0;
        for (;;) {
            const Result<std::optional<ListingRecord>> record = writer.next();
            if (!record)
                return record.error();
            if (!record->has_value())
                break;
            for (; done < (*record)->position; ++done)
                progress.rowDone(done);
            file.appendLine((*record)->text);
            ++rows;
            progress.rowDone(done++);
        }
        for (; done < ids.size(); ++done)
            progress.rowDone(done);
    }
    if (Status written = file.save(csvFile); !written)
        return written.error();
    return CsvExportOutcome{rows, writer.withProperties()};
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

#include "exchange/CsvImport.h"

#include "core/AppVersion.h"
#include "core/DatabaseConnection.h"
#include "core/DateTimeText.h"
#include "core/ErrorList.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/ScopedTransaction.h"
#include "core/UserInteraction.h"
#include "editor/pictures/ListingPictureStore.h"
#include "exchange/CsvExchangeTexts.h"
#include "exchange/CsvListingCheck.h"
#include "exchange/CsvListingValues.h"
#include "exchange/CsvRecordAssembly.h"
#include "exchange/CsvTextFile.h"
#include "exchange/ImportedPicture.h"
#include "refdata/CategoryPropertyRowsWriter.h"
#include "refdata/CategoryPropertyRules.h"
#include "refdata/CategoryPropertyText.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

Error queryError(const QSqlQuery& query)
{
    return Error{query.lastError().text()};
}

// Stores checked listings as new rows being edited.
class ListingInserter final {
public:
    explicit ListingInserter(const QSqlDatabase& db) : m_insert(db)
    {
        m_prepared = m_insert.prepare(
            u"INSERT INTO MarlioQor (ProductName, ProductDesc, Subtitle, ProductQt, Country, region, ProductPlace, "
            u"Category, Duration, ProductReBidTime, ProductBidstartDate, AuktionType, ProductBidInc, ProductFixPrice, "
            u"ProductMinPrice, ProductUpsetPrice, Features, ProductFlag, Payment, Warranty, Uploaded, Finished, "
            u"BestofferPercent) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    }

    Result<qint64> insert(const CsvListingValues& v)
    {
        if (!m_prepared)
            return queryError(m_insert);
        // Most records leave the start empty; skipping the parse of a blank saves the time zone lookup.
        const std::optional<QDateTime> start
            = v.startText.trimmed().isEmpty() ? std::nullopt : ParseDateTimeText(v.startText);
        const QVariant none;
        const QVariantList values{v.title,
                                  v.description,
                                  (v.features & FeatSubtitle) ? QVariant(v.subtitle) : none,
                                  v.quantity,
                                  v.countryId,
                                  v.regionId,
                                  v.place,
                                  v.categoryId,
                                  v.duration,
                                  v.relists,
                                  start ? QVariant(FormatDateTimeText(*start)) : none,
                                  v.auctionType,
                                  v.bidIncrement,
                                  v.fixedPrice,
                                  v.minimumPrice,
                                  v.startingPrice,
                                  v.features,
                                  v.flags,
                                  v.deliveryTemplateId,
                                  v.warranty,
                                  QString(StateEditing),
                                  QString(RecordComplete),
                                  v.bestOfferPercent};
        for (int i = 0; i < values.size(); ++i)
            m_insert.bindValue(i, values.at(i));
        if (!m_insert.exec())
            return queryError(m_insert);
        return m_insert.lastInsertId().toLongLong();
    }

private:
    QSqlQuery m_insert;
    bool m_prepared = false;
};

// Progress and application title of one import run.
class ImportProgress final {
public:
    ImportProgress(UserInteraction& ui, qsizetype records) : m_ui(ui), m_last(std::max<qsizetype>(records - 1, 0))
    {
        m_ui.beginProgress(CsvExchangeTexts::importRunning(), static_cast<int>(std::max<qsizetype>(m_last, 1)));
    }
    ~ImportProgress()
    {
        m_ui.endProgress();
        m_ui.setApplicationTitle(QString(ApplicationTitle));
    }
    ImportProgress(const ImportProgress&) = delete;
    ImportProgress& operator=(const ImportProgress&) = delete;

    void recordDone(qsizetype index)
    {
        m_ui.setProgress(static_cast<int>(index));
        m_ui.setApplicationTitle(CsvExchangeTexts::importTitle(index, m_last));
    }

private:
    UserInteraction& m_ui;
    qsizetype m_last;
};

} // namespace

QString PictureLoadFault(int slot)
{
    const MessageTable& texts = Messages();
    switch (slot) {
    case 0:
        return texts.csvFirstPictureLoadFailed;
    case 1:
        return texts.csvSecondPictureLoadFailed;
    case 2:
        return texts.csvThirdPictureLoadFailed;
    case 3:
        return texts.csvFourthPictureLoadFailed;
    case 4:
        return CsvExchangeTexts::fifthPictureLoadFailed();
    case 5:
        return CsvExchangeTexts::sixthPictureLoadFailed();
    case 6:
        return CsvExchangeTexts::seventhPictureLoadFailed();
    default:
        return CsvExchangeTexts::eighthPictureLoadFailed();
    }
}

CsvImport::CsvImport(DatabaseConnection& listings, const ReferenceLists& lists, QString helperPicture,
                     ErrorList& errors, UserInteraction& ui)
    : m_listings(listings), m_lists(lists), m_helperPicture(std::move(helperPicture)), m_errors(errors), m_ui(ui)
{
}

Result<CsvImportOutcome> CsvImport::importFile(const QString& csvFile)
{
    m_errors.clear();
    const Result<QStringList> lines = CsvTextFile::Read(csvFile);
    if (!lines)
        return lines.error();
    const QString csvFolder = QFileInfo(csvFile).absolutePath();
    const CsvRecords records = AssembleCsvRecords(*lines);
    CsvImportOutcome outcome;
    if (!records.anyRecordEnd)
        m_errors.append(0, Messages().csvRecordEndMissing);

    const QSqlDatabase db = m_listings.database();
    ScopedTransaction transaction(db);
    if (!transaction.started())
        return Error{db.lastError().text()};
    ListingInserter inserter(db);
    const ListingPictureStore pictures(db);
    CategoryPropertyRowsWriter properties(db);
    const auto isFile
        = [&csvFolder](const QString& reference) { return !ImportedPictureFile(reference, csvFolder).isEmpty(); };
    {
        ImportProgress progress(m_ui, records.records.size());
        for (qsizetype index = 0; index < records.records.size(); ++index) {
            const int number = static_cast<int>(index + 1);
            const QStringList& tokens = records.records.at(index);
            if (tokens.size() < LeastRecordTokens) {
                m_errors.append(number, Messages().csvTooFewFields);
                progress.recordDone(index);
                continue;
            }
            CsvListingValues values = ReadCsvListing(tokens, isFile);
            const QStringList faults = CheckCsvListing(values, m_lists);
            for (const QString& fault : faults)
                m_errors.append(number, fault);
            if (faults.isEmpty()) {
                const Result<qint64> id = inserter.insert(values);
                if (!id)
                    return id.error();
                if (!values.propertyText.isEmpty()) {
                    const Status saved = properties.replace(
                        *id, PairsOfCategory(m_lists, values.categoryId, CSPValuesFromText(values.propertyText)));
                    if (!saved)
                        return saved.error();
                }
                for (int slot = 0; slot < PictureSlots; ++slot) {
                    const Result<QByteArray> jpeg
                        = LoadImportedPicture(values.pictures[slot], csvFolder, m_helperPicture, m_ui);
                    if (!jpeg) {
                        m_errors.append(number, PictureLoadFault(slot));
                        continue;
                    }
                    if (jpeg->isEmpty())
                        continue;
                    if (Status stored = pictures.store(*id, QString(PictureColumns[slot]), *jpeg); !stored)
                        return stored.error();
                }
                ++outcome.stored;
            }
            progress.recordDone(index);
        }
    }
    if (!transaction.commit())
        return Error{db.lastError().text()};
    return outcome;
}

} // namespace bq

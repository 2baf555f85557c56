/*
 * Imports a CSV exchange file as new listings in the editing state. CsvImport::importFile opens a
 * CsvRecordReader, starts one transaction and feeds each record to RecordStore. RecordStore checks
 * the record with ReadCsvListing and CheckCsvListing and lists its faults under the record's
 * number. A record that passes is stored through ListingInserter, CategoryPropertyRowsWriter and
 * ListingPictureStore. Faulty records are skipped while the run goes on; a database or read
 * failure returns early, before commit. ImportProgress moves the progress bar and application
 * title along per record.
 */
#include "exchange/CsvImport.h"

#include "core/AppVersion.h"
#include "core/DatabaseConnection.h"
#include "core/DateTimeText.h"
#include "core/ErrorList.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/ScopedTransaction.h"
#include "core/SqliteWriteStatement.h"
#include "core/UserInteraction.h"
#include "editor/pictures/ListingPictureStore.h"
#include "exchange/CsvExchangeTexts.h"
#include "exchange/CsvListingCheck.h"
#include "exchange/CsvListingValues.h"
#include "exchange/CsvRecordReader.h"
#include "exchange/CsvRecordTokens.h"
#include "exchange/ImportedPicture.h"
#include "refdata/CategoryPropertyRowsWriter.h"
#include "refdata/CategoryPropertyRules.h"
#include "refdata/CategoryPropertyText.h"

#include <QFileInfo>
#include <QSqlError>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Stores checked listings as new rows being edited.
class ListingInserter final {
public:
    // insert() binds by position in this column order, so a new column must go into the list, the
    // placeholders and insert() at the same place.
    explicit ListingInserter(const QSqlDatabase& db)
        : m_insert(
            db,
            u"INSERT INTO MarlioQor (ProductName, ProductDesc, Subtitle, ProductQt, Country, region, ProductPlace, "
            u"Category, Duration, ProductReBidTime, ProductBidstartDate, AuktionType, ProductBidInc, "
            u"ProductFixPrice, ProductMinPrice, ProductUpsetPrice, Features, ProductFlag, Payment, Warranty, "
            u"Uploaded, Finished, BestofferPercent) "
            u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s)
    {
    }

    Result<qint64> insert(const CsvListingValues& v)
    {
        // Most records leave the start empty; skipping the parse of a blank saves the time zone lookup.
        const std::optional<QDateTime> start
            = v.startText.trimmed().isEmpty() ? std::nullopt : ParseDateTimeText(v.startText);
        // A start that parses is stored in FormatDateTimeText's form; a blank start, or one that
        // does not parse, is stored as an empty text.
        const QString startText = start ? FormatDateTimeText(*start) : QString();
        // The subtitle is kept only when the FeatSubtitle bit is set in the features.
        const QString subtitle = (v.features & FeatSubtitle) ? v.subtitle : QString();
        int at = 0;
        // `at` walks the placeholders in column order; the groups only shorten the code, and their
        // order is what must match the column list.
        for (const QString* text : {&v.title, &v.description, &subtitle})
            m_insert.bind(at++, *text);
        for (const int number : {v.quantity, v.countryId, v.regionId})
            m_insert.bind(at++, number);
        m_insert.bind(at++, v.place);
        for (const int number : {v.categoryId, v.duration, v.relists})
            m_insert.bind(at++, number);
        m_insert.bind(at++, startText);
        for (const int number : {v.auctionType, v.bidIncrement, v.fixedPrice, v.minimumPrice, v.startingPrice,
                                 v.features, v.flags, v.deliveryTemplateId, v.warranty})
            m_insert.bind(at++, number);
        // Uploaded and Finished get the fixed StateEditing and RecordComplete texts for every
        // imported row.
        m_insert.bind(at++, m_editing);
        m_insert.bind(at++, m_complete);
        m_insert.bind(at++, v.bestOfferPercent);
        return m_insert.run();
    }

private:
    SqliteWriteStatement m_insert;
    const QString m_editing = QString(StateEditing);
    const QString m_complete = QString(RecordComplete);
};

// Progress and application title of one import run.
class ImportProgress final {
public:
    // For an empty file m_last is clamped to 0 and the maximum to at least 1, so the bar never
    // starts with a maximum of 0 or -1. Example: 1 record gives last 0 and maximum 1.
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

    // Unlike the export's rowDone, the bar is set to the index itself. Example: 10 records give
    // maximum 9, and record index 9 sets 9.
    void recordDone(qsizetype index)
    {
        m_ui.setProgress(static_cast<int>(index));
        m_ui.setApplicationTitle(CsvExchangeTexts::importTitle(index, m_last));
    }

private:
    UserInteraction& m_ui;
    qsizetype m_last;
};

// Checks one record after another and stores those that pass, with their category-specific
// values and pictures, inside the caller's transaction.
class RecordStore final {
public:
    RecordStore(const QSqlDatabase& db, const ReferenceLists& lists, QString csvFolder, const QString& helperPicture,
                ErrorList& errors, UserInteraction& ui)
        : m_lists(lists)
        , m_csvFolder(std::move(csvFolder))
        , m_helperPicture(helperPicture)
        , m_errors(errors)
        , m_ui(ui)
        , m_inserter(db)
        , m_pictures(db)
        , m_properties(db)
    {
    }

    int stored() const { return m_stored; }

    // An error only when the database fails.
    Status importRecord(int number, bool tooLong, const CsvRecordTokens& tokens)
    {
        // A too-long record is reported and skipped before its tokens are read; returning success
        // lets the import go on.
        if (tooLong) {
            m_errors.append(number, CsvExchangeTexts::recordTooLong());
            return {};
        }
        // Too few tokens is a fault of the file, not of the database, so it also returns success.
        if (tokens.size() < LeastRecordTokens) {
            m_errors.append(number, Messages().csvTooFewFields);
            return {};
        }
        // A picture reference counts as a file when ImportedPictureFile resolves it against the
        // CSV file's folder to a non-empty path.
        const auto isFile
            = [this](const QString& reference) { return !ImportedPictureFile(reference, m_csvFolder).isEmpty(); };
        CsvListingValues values = ReadCsvListing(tokens, isFile);
        const QStringList faults = CheckCsvListing(values, m_lists);
        for (const QString& fault : faults)
            m_errors.append(number, fault);
        // Every fault is listed before the record is skipped, so one record can add several lines.
        if (!faults.isEmpty())
            return {};
        const Result<qint64> id = m_inserter.insert(values);
        if (!id)
            return id.error();
        // Properties are written only when the record had property text, after the parsed pairs
        // pass through PairsOfCategory for the listing's category.
        if (!values.propertyText.isEmpty()) {
            const Status saved = m_properties.replace(
                *id, PairsOfCategory(m_lists, values.categoryId, CSPValuesFromText(values.propertyText)));
            if (!saved)
                return saved.error();
        }
        for (int slot = 0; slot < PictureSlots; ++slot) {
            const Result<QByteArray> jpeg
                = LoadImportedPicture(values.pictures[slot], m_csvFolder, m_helperPicture, m_ui);
            // A picture that fails to load adds a fault, but the listing stays stored without it
            // and the remaining slots are still tried.
            if (!jpeg) {
                m_errors.append(number, PictureLoadFault(slot));
                continue;
            }
            if (jpeg->isEmpty())
                continue;
            if (Status stored = m_pictures.store(*id, QString(PictureColumns[slot]), *jpeg); !stored)
                return stored.error();
        }
        // The listing is counted once all its database writes succeed, even if some of its
        // pictures failed.
        ++m_stored;
        return {};
    }

private:
    const ReferenceLists& m_lists;
    QString m_csvFolder;
    const QString& m_helperPicture;
    ErrorList& m_errors;
    UserInteraction& m_ui;
    ListingInserter m_inserter;
    const ListingPictureStore m_pictures;
    CategoryPropertyRowsWriter m_properties;
    int m_stored = 0;
};

} // namespace

// Slots 0 to 3 take their texts from the message table and 4 to 6 from CsvExchangeTexts. Any other
// slot, including out-of-range numbers, gets the eighth picture's text.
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
    // Cleared first, so the list holds only this file's faults.
    m_errors.clear();
    CsvRecordReader reader(csvFile);
    if (Status opened = reader.open(); !opened)
        return opened.error();
    const QString csvFolder = QFileInfo(csvFile).absolutePath();

    const QSqlDatabase db = m_listings.database();
    // Every record goes into this transaction. The only commit is at the end, so nothing from a
    // run that returns early is committed.
    ScopedTransaction transaction(db);
    if (!transaction.started())
        return Error{db.lastError().text()};
    RecordStore store(db, m_lists, csvFolder, m_helperPicture, m_errors, m_ui);
    {
        // The progress block closes before the commit, so the bar ends and the title is restored
        // even on an early return.
        ImportProgress progress(m_ui, reader.recordCount());
        qsizetype index = 0;
        const Status read = reader.readRecords([&](bool tooLong, const CsvRecordTokens& tokens) {
            // Record numbers in the error list start at 1; 0 is kept for a fault of the whole
            // file.
            const Status stored = store.importRecord(static_cast<int>(index + 1), tooLong, tokens);
            // The index and progress advance only on success; a failed status is handed back to
            // readRecords.
            if (stored)
                progress.recordDone(index++);
            return stored;
        });
        if (!read)
            return read.error();
    }
    // A file with no record gets one fault under number 0, yet the empty transaction is still
    // committed and zero stored is reported.
    if (reader.recordCount() == 0)
        m_errors.append(0, Messages().csvRecordEndMissing);
    if (!transaction.commit())
        return Error{db.lastError().text()};
    return CsvImportOutcome{store.stored()};
}

} // namespace bq

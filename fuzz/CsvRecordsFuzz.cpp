// libFuzzer target: an exchange file read record by record, cut into tokens and read as listings.
// The input is the file.
#include "exchange/CsvListingValues.h"
#include "exchange/CsvRecordReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(u"import.csv"_s);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    bq::CsvRecordReader reader(path);
    if (!reader.open())
        return 0;
    qsizetype records = 0;
    const bq::Status read = reader.readRecords([&records](bool tooLong, const bq::CsvRecordTokens& tokens) {
        ++records;
        // A record holds at least its end of record.
        if (!tooLong && tokens.size() == 0)
            std::abort();
        if (tokens.size() >= bq::LeastRecordTokens)
            (void)bq::ReadCsvListing(tokens, [](const QString& reference) { return reference.endsWith(u".jpg"_s); });
        return bq::Status{};
    });
    // Both readings of the file find the same records.
    if (read && records != reader.recordCount())
        std::abort();
    return 0;
}

// libFuzzer target: an exchange file read as text, joined into records, cut into tokens and read
// as listings. The input is the file.
#include "exchange/CsvListingValues.h"
#include "exchange/CsvRecordAssembly.h"
#include "exchange/CsvTextFile.h"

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
    const bq::Result<QStringList> lines = bq::CsvTextFile::Read(path);
    if (!lines)
        return 0;
    const bq::CsvRecords records = bq::AssembleCsvRecords(*lines);
    for (const QStringList& tokens : records.records) {
        // A record holds at least its end of record.
        if (tokens.isEmpty())
            std::abort();
        if (tokens.size() >= bq::LeastRecordTokens)
            (void)bq::ReadCsvListing(tokens, [](const QString& reference) { return reference.endsWith(u".jpg"_s); });
    }
    return 0;
}

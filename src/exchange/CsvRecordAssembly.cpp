/*
 * Gives string-based entry points to the byte-level tokenizer and record assembler: text goes in
 * as UTF-8 and each token comes back as a string.
 */
#include "exchange/CsvRecordAssembly.h"

#include "exchange/CsvRecordAssembler.h"
#include "exchange/CsvRecordTokens.h"
#include "exchange/CsvTokenizer.h"

namespace bq {

namespace {

QStringList textsOf(const CsvRecordTokens& tokens)
{
    QStringList texts;
    texts.reserve(tokens.size());
    for (qsizetype k = 0; k < tokens.size(); ++k)
        texts.append(tokens.text(k));
    return texts;
}

} // namespace

QStringList TokenizeCsvRecord(const QString& recordText)
{
    const QByteArray text = recordText.toUtf8();
    QList<CsvTokenSpan> spans;
    CsvTokenizer().tokenize(text, spans);
    return textsOf(CsvRecordTokens(text, spans, CsvRecordTokens::Coding::Utf8));
}

CsvRecords AssembleCsvRecords(const QStringList& lines)
{
    CsvRecords result;
    CsvRecordAssembler assembler;
    for (const QString& line : lines) {
        // Each line is added whole and ended at once; a line that ends no record stays joined in
        // the assembler, and lines after the last end are dropped.
        assembler.addToLine(line.toUtf8());
        if (!assembler.endLine())
            continue;
        result.records.append(
            textsOf(CsvRecordTokens(assembler.text(), assembler.tokens(), CsvRecordTokens::Coding::Utf8)));
        result.anyRecordEnd = true;
    }
    return result;
}

} // namespace bq

/*
 * Turns the text of --ids into listing IDs, whether it is given inline, in a file after '@' or on
 * standard input. It also checks the IDs against the listings database, printing why a list is
 * refused.
 */
#include "cli/CliListingIds.h"

#include "cli/CliContext.h"
#include "workspace/ListingLists.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// A list of IDs from a file or standard input: 100 000 IDs take about 1 MB.
constexpr qint64 MaxIdListBytes = 64LL * 1024 * 1024;

// The text behind "--ids @FILE" or "--ids -"; prints why when it cannot be read.
std::optional<QString> readIdList(CliContext& context, const QString& option)
{
    const bool fromInput = option == u"-"_s;
    const QString name = fromInput ? u"a szabványos bemenet"_s : option.mid(1);
    QFile file(fromInput ? QString() : name);
    const bool opened = fromInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened) {
        context.err << u"Az azonosítók listája nem olvasható: "_s << name << Qt::endl;
        return std::nullopt;
    }
    // Reading one byte past the limit tells a list of exactly 64 MiB from a longer one, which is
    // refused.
    const QByteArray bytes = file.read(MaxIdListBytes + 1);
    if (bytes.size() > MaxIdListBytes) {
        context.err << u"Az azonosítók listája túl hosszú (legfeljebb %1 bájt): "_s.arg(MaxIdListBytes) << name
                    << Qt::endl;
        return std::nullopt;
    }
    // Latin-1 keeps every byte as one character, which is enough for digits, commas and line ends.
    return QString::fromLatin1(bytes);
}

} // namespace

std::optional<QList<qint64>> takeIds(CliContext& context)
{
    return parseIds(context, context.takeOption(u"--ids"_s));
}

std::optional<QList<qint64>> parseIds(CliContext& context, QString text)
{
    if (text == u"-"_s || text.startsWith(u'@')) {
        const std::optional<QString> list = readIdList(context, text);
        if (!list)
            return std::nullopt;
        text = *list;
        // Line ends become commas, so "1\r\n2" reads as "1,,2", and the empty part is skipped
        // below.
        text.replace(u'\r', u',').replace(u'\n', u',');
    }
    QList<qint64> ids;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        if (part.trimmed().isEmpty())
            continue;
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        // One bad part rejects the whole list: "3,x" or "3,0" gives nothing, while " 3 , 5 " gives
        // 3 and 5.
        if (!ok || id <= 0)
            return std::nullopt;
        ids.append(id);
    }
    // A text with no IDs at all, such as ",,", also gives nothing.
    if (ids.isEmpty())
        return std::nullopt;
    return ids;
}

bool allListingsExist(CliContext& context, const bq::DatabaseConnection& connection, const QList<qint64>& ids)
{
    const bq::Result<QList<qint64>> missing = bq::MissingListingIds(connection, ids);
    if (!missing) {
        context.fail(missing.errorText());
        return false;
    }
    if (missing->isEmpty())
        return true;
    QStringList numbers;
    for (const qint64 id : *missing)
        numbers.append(QString::number(id));
    // All missing IDs are named in one line, joined by ", ".
    context.fail(u"Nincs ilyen aukció: "_s + numbers.join(u", "_s));
    return false;
}

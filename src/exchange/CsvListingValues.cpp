#include "exchange/CsvListingValues.h"

#include "exchange/CsvRecordAssembly.h"
#include "exchange/CsvRecordTokens.h"

#include <algorithm>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Columns (counted from 0) whose surrounding double quotes are taken off; in the full layout
// also the last four picture columns.
constexpr int UnquotedBelow = 28;
constexpr int UnquotedBelowFullLayout = 32;
constexpr int FirstPictureToken = 24;
constexpr int FirstOldLayoutDescriptionToken = 28;
constexpr int DescriptionToken = 32;

QString withoutFirstAndLast(const QString& text)
{
    return text.size() < 2 ? QString() : text.mid(1, text.size() - 2);
}

class DescriptionPieces final {
public:
    void add(const QString& piece)
    {
        if (!m_started)
            m_text = piece;
        else if (m_text.endsWith(u'"'))
            m_text += piece;
        else
            m_text += u';' + piece;
        m_started = true;
    }
    QString finished() const
    {
        // A lone blank is what an empty field turns into: a spreadsheet program saves an empty
        // description unquoted, and it means none, as for the place.
        if (m_text == u" "_s)
            return QString();
        return m_text.startsWith(u'"') ? withoutFirstAndLast(m_text) : m_text;
    }

private:
    QString m_text;
    bool m_started = false;
};

// The fields of one record: each token with the doubled-quote mark turned back into a double quote
// and, in the columns that take them off, its surrounding double quotes removed. Tokens of plain
// ASCII without quotes or marks (most numbers and blanks) are read straight from their bytes, which
// gives what reading their text gives.
class RecordFields final {
public:
    RecordFields(const CsvRecordTokens& tokens, int unquotedBelow)
        : m_tokens(tokens), m_unquotedBelow(unquotedBelow) { }

    QString text(qsizetype k) const
    {
        QByteArrayView bytes = m_tokens.bytes(k);
        if (bytes == " ")
            return u" "_s;
        if (bytes.isEmpty())
            return m_tokens.text(k);
        if (qsizetype mark = markAt(bytes, 0); mark >= 0) {
            m_unmarked.resize(0);
            qsizetype from = 0;
            for (; mark >= 0; mark = markAt(bytes, from)) {
                m_unmarked.append(bytes.sliced(from, mark - from));
                m_unmarked.append('"');
                from = mark + DoubledQuoteMarkBytes.size();
            }
            m_unmarked.append(bytes.sliced(from));
            bytes = m_unmarked;
        }
        if (k >= m_unquotedBelow || !bytes.startsWith('"'))
            return m_tokens.decode(bytes);
        // The quotes are taken off the bytes where the last character is one byte, as it is in
        // Windows-1250 and for ASCII; else off the text, the last UTF-16 unit as before.
        if (!m_tokens.singleByteCoding() && static_cast<unsigned char>(bytes.back()) >= 0x80)
            return withoutFirstAndLast(m_tokens.decode(bytes));
        if (bytes.size() < 2)
            return QString();
        if (bytes.size() == 2)
            return QString(0, Qt::Uninitialized);
        return m_tokens.decode(bytes.sliced(1, bytes.size() - 2));
    }

    // The field read as a whole number after trimming; nothing when it is not one.
    std::optional<int> integer(qsizetype k) const
    {
        const QByteArrayView bytes = m_tokens.bytes(k);
        if (isPlain(bytes)) {
            const QByteArrayView trimmed = bytes.trimmed();
            if (trimmed.isEmpty())
                return std::nullopt;
            if (const std::optional<int> value = shortInteger(trimmed))
                return value;
        }
        bool ok = false;
        const int value = text(k).trimmed().toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    }
    int number(qsizetype k) const { return integer(k).value_or(0); }

    // True when the field is `letters`, in any letter case.
    bool is(qsizetype k, QLatin1StringView letters) const
    {
        const QByteArrayView bytes = m_tokens.bytes(k);
        if (isPlain(bytes))
            return bytes.compare(QByteArrayView(letters.data(), letters.size()), Qt::CaseInsensitive) == 0;
        return text(k).compare(letters, Qt::CaseInsensitive) == 0;
    }
    bool isExactly(qsizetype k, QLatin1StringView letters) const
    {
        const QByteArrayView bytes = m_tokens.bytes(k);
        if (isPlain(bytes))
            return bytes == QByteArrayView(letters.data(), letters.size());
        return text(k) == letters;
    }

private:
    static constexpr QByteArrayView DoubledQuoteMarkBytes{"*#*#*"};

    // Where the next doubled-quote mark starts, or -1.
    static qsizetype markAt(QByteArrayView bytes, qsizetype from)
    {
        while (from < bytes.size()) {
            const void* star = std::memchr(bytes.data() + from, '*', static_cast<size_t>(bytes.size() - from));
            if (!star)
                return -1;
            const qsizetype at = static_cast<const char*>(star) - bytes.data();
            if (bytes.sliced(at).startsWith(DoubledQuoteMarkBytes))
                return at;
            from = at + 1;
        }
        return -1;
    }

    // ASCII without a double quote or a mark: the field is the token's bytes as they are.
    static bool isPlain(QByteArrayView bytes)
    {
        return std::all_of(bytes.begin(), bytes.end(),
                           [](char c) { return c != '"' && c != '*' && static_cast<unsigned char>(c) < 0x80; });
    }

    // An optional minus and up to nine digits; anything else is left to the text's own reading.
    static std::optional<int> shortInteger(QByteArrayView bytes)
    {
        const bool negative = bytes.startsWith('-');
        const QByteArrayView digits = negative ? bytes.sliced(1) : bytes;
        if (digits.isEmpty() || digits.size() > 9)
            return std::nullopt;
        int value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9')
                return std::nullopt;
            value = 10 * value + (c - '0');
        }
        return negative ? -value : value;
    }

    const CsvRecordTokens& m_tokens;
    int m_unquotedBelow;
    mutable QByteArray m_unmarked;
};

} // namespace

CsvListingValues ReadCsvListing(const CsvRecordTokens& tokens, const std::function<bool(const QString&)>& isFile)
{
    CsvListingValues v;
    DescriptionPieces description;
    const bool fullLayout = tokens.size() >= FullLayoutTokens;
    const RecordFields fields(tokens, fullLayout ? UnquotedBelowFullLayout : UnquotedBelow);
    const auto number = [&fields](qsizetype k) { return fields.number(k); };
    for (qsizetype k = 0; k + 1 < tokens.size(); ++k) {
        switch (k) {
        case 0:
            v.title = fields.text(k);
            break;
        case 1:
            v.quantity = number(k);
            break;
        case 2:
            v.startingPrice = number(k);
            break;
        case 3:
            v.fixedPrice = number(k);
            break;
        case 4:
            v.minimumPrice = number(k);
            break;
        case 5:
            if (QString place = fields.text(k); place != u" "_s)
                v.place = std::move(place);
            break;
        case 6:
            v.startText = fields.text(k);
            break;
        case 7:
            v.duration = number(k);
            break;
        case 8:
            if (fields.is(k, "C"_L1))
                v.flags |= FlagBuyerPaysDelivery;
            else if (fields.is(k, "V"_L1))
                v.flags |= FlagSellerPaysDelivery;
            break;
        case 9:
            v.regionId = number(k);
            break;
        case 10:
            v.categoryId = number(k);
            break;
        case 11:
            v.countryId = number(k);
            break;
        case 12:
            v.deliveryTemplateId = number(k);
            break;
        case 13:
            if (fields.isExactly(k, "UJ"_L1))
                v.flags |= FlagNew;
            break;
        case 14:
            v.relists = number(k);
            break;
        case 15:
            if (fields.is(k, "Y"_L1)) {
                v.flags |= FlagAdult;
                v.warranty = 1;
            } else {
                v.warranty = fields.integer(k).value_or(1);
            }
            break;
        case 16:
            if (fields.is(k, "Y"_L1))
                v.flags |= FlagMinPricePublic;
            break;
        case 17:
            v.features = number(k);
            break;
        case 18:
            v.bidIncrement = number(k);
            break;
        case 19:
            v.subtitle = fields.text(k);
            break;
        case 20:
            v.bestOfferPercent = number(k);
            break;
        case 21:
            if (number(k) != 0 && v.bestOfferPercent > 75)
                v.flags |= FlagBestOfferAutoAccept;
            break;
        case 22:
            v.propertyText = fields.text(k);
            break;
        case 23:
            if (const int flags = number(k); flags != 0)
                v.flags = flags;
            break;
        default: {
            QString token = fields.text(k);
            if (k < FirstOldLayoutDescriptionToken) {
                v.pictures[k - FirstPictureToken] = std::move(token);
            } else if (k < DescriptionToken) {
                if (fullLayout || isFile(token) || !token.contains(u"http"_s))
                    v.pictures[k - FirstPictureToken] = std::move(token);
                else
                    description.add(token);
            } else {
                description.add(token);
            }
            break;
        }
        }
    }
    v.description = description.finished();
    return v;
}

} // namespace bq

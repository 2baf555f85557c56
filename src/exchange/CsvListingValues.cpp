#include "exchange/CsvListingValues.h"

#include "exchange/CsvRecordAssembly.h"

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

int number(const QString& token)
{
    bool ok = false;
    const int value = token.trimmed().toInt(&ok);
    return ok ? value : 0;
}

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
    QString finished() const { return m_text.startsWith(u'"') ? withoutFirstAndLast(m_text) : m_text; }

private:
    QString m_text;
    bool m_started = false;
};

} // namespace

CsvListingValues ReadCsvListing(const QStringList& tokens, const std::function<bool(const QString&)>& isFile)
{
    CsvListingValues v;
    DescriptionPieces description;
    const bool fullLayout = tokens.size() >= FullLayoutTokens;
    const int unquotedBelow = fullLayout ? UnquotedBelowFullLayout : UnquotedBelow;
    for (qsizetype k = 0; k + 1 < tokens.size(); ++k) {
        QString token = tokens.at(k);
        token.replace(DoubledQuoteMark, u"\""_s);
        if (k < unquotedBelow && token.startsWith(u'"'))
            token = withoutFirstAndLast(token);
        switch (k) {
        case 0:
            v.title = token;
            break;
        case 1:
            v.quantity = number(token);
            break;
        case 2:
            v.startingPrice = number(token);
            break;
        case 3:
            v.fixedPrice = number(token);
            break;
        case 4:
            v.minimumPrice = number(token);
            break;
        case 5:
            v.place = token == u" "_s ? QString() : token;
            break;
        case 6:
            v.startText = token;
            break;
        case 7:
            v.duration = number(token);
            break;
        case 8:
            if (token.compare(u"C"_s, Qt::CaseInsensitive) == 0)
                v.flags |= FlagBuyerPaysDelivery;
            else if (token.compare(u"V"_s, Qt::CaseInsensitive) == 0)
                v.flags |= FlagSellerPaysDelivery;
            break;
        case 9:
            v.regionId = number(token);
            break;
        case 10:
            v.categoryId = number(token);
            break;
        case 11:
            v.countryId = number(token);
            break;
        case 12:
            v.deliveryTemplateId = number(token);
            break;
        case 13:
            if (token == u"UJ"_s)
                v.flags |= FlagNew;
            break;
        case 14:
            v.relists = number(token);
            break;
        case 15:
            if (token.compare(u"Y"_s, Qt::CaseInsensitive) == 0) {
                v.flags |= FlagAdult;
                v.warranty = 1;
            } else {
                bool ok = false;
                const int code = token.trimmed().toInt(&ok);
                v.warranty = ok ? code : 1;
            }
            break;
        case 16:
            if (token.compare(u"Y"_s, Qt::CaseInsensitive) == 0)
                v.flags |= FlagMinPricePublic;
            break;
        case 17:
            v.features = number(token);
            break;
        case 18:
            v.bidIncrement = number(token);
            break;
        case 19:
            v.subtitle = token;
            break;
        case 20:
            v.bestOfferPercent = number(token);
            break;
        case 21:
            if (number(token) != 0 && v.bestOfferPercent > 75)
                v.flags |= FlagBestOfferAutoAccept;
            break;
        case 22:
            v.propertyText = token;
            break;
        case 23:
            if (const int flags = number(token); flags != 0)
                v.flags = flags;
            break;
        default:
            if (k < FirstOldLayoutDescriptionToken) {
                v.pictures[k - FirstPictureToken] = token;
            } else if (k < DescriptionToken) {
                if (fullLayout || isFile(token) || !token.contains(u"http"_s))
                    v.pictures[k - FirstPictureToken] = token;
                else
                    description.add(token);
            } else {
                description.add(token);
            }
            break;
        }
    }
    v.description = description.finished();
    return v;
}

} // namespace bq

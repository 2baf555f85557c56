/*
 * Fills the interface-text table from the MessageTableTexts entries and keeps the single
 * process-wide instance that Messages returns.
 */
#include "core/MessageTable.h"

#include "core/MessageTableTexts.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

const QString SiteUrlPlaceholder = u"{SITEURL}"_s;

} // namespace

QStringList MessageTable::inTableOrder() const
{
    QStringList texts;
    texts.reserve(std::size(MessageTableTexts));
    for (const MessageTableText& entry : MessageTableTexts)
        texts.append(this->*entry.member);
    return texts;
}

void FillMessageTable(MessageTable& table, const QString& languageCode, const QString& siteBaseUrl)
{
    // Resetting first empties every text, so a table that was filled for "hu" and is refilled for
    // another code keeps none of its old wording.
    table = MessageTable();
    table.languageCode = languageCode;
    if (languageCode != u"hu"_s)
        return;

    for (const MessageTableText& entry : MessageTableTexts)
        table.*entry.member = entry.text.toString().replace(SiteUrlPlaceholder, siteBaseUrl);
}

MessageTable& Messages()
{
    static MessageTable table;
    return table;
}

} // namespace bq

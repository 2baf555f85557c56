/*
 * Reads the options that choose a listing list. A state word maps to its tab, and the three words
 * of --search are removed from the arguments and turned into an SQL condition of the listings
 * search.
 */
#include "cli/CliListingOptions.h"

#include "cli/CliContext.h"
#include "workspace/ListingLists.h"

using namespace Qt::StringLiterals;

namespace {

// A caption of `captions` (any letter case) or its position.
std::optional<int> choiceOf(const QString& text, const QList<QStringList>& captionLists, int count)
{
    bool isNumber = false;
    const int position = text.toInt(&isNumber);
    // A number is a position and must lie in 0..count-1. With count 3, "3" gives nothing rather
    // than being tried as a caption.
    if (isNumber)
        return position >= 0 && position < count ? std::optional<int>(position) : std::nullopt;
    // The caption lists are tried in order, and a match gives its index within its own list. So a
    // caption of the second list maps to the same position as the caption at that index in the
    // first.
    for (const QStringList& captions : captionLists) {
        for (int i = 0; i < captions.size(); ++i) {
            if (captions.at(i).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<int> TabOfStateWord(const QString& state)
{
    if (state == u"editing"_s)
        return bq::TabEditing;
    if (state == u"waiting"_s)
        return bq::TabWaiting;
    if (state == u"uploaded"_s)
        return bq::TabUploaded;
    return std::nullopt;
}

CliSearchOption TakeSearchOption(CliContext& context, const QString& usage)
{
    const qsizetype at = context.args.indexOf(u"--search"_s);
    if (at < 0)
        return {};
    // Fewer than three words after --search leave the option in args and return the usage text as
    // the error.
    if (at + 3 >= context.args.size())
        return {std::nullopt, usage};
    const QStringList words = context.args.mid(at + 1, 3);
    context.args.remove(at, 4);
    const std::optional<int> field = choiceOf(
        words.at(0), {bq::ListingSearchFieldCaptions(), bq::ListingSearchFieldCaptionsAtStart()}, bq::SearchFieldCount);
    const std::optional<int> how = choiceOf(words.at(1), {bq::TextComparisonCaptions(), bq::PriceComparisonCaptions()},
                                            bq::SearchComparisonCount);
    if (!field || !how)
        return {std::nullopt, u"Ismeretlen keresési mező vagy összehasonlítás: "_s + words.mid(0, 2).join(u' ')};
    const bq::Result<bq::SqlCondition> condition = bq::ListingSearchCondition(*field, *how, words.at(2));
    if (!condition)
        return {std::nullopt, condition.errorText()};
    return {*condition, {}};
}

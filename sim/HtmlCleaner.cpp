/*
 * Strips active content from HTML with regular expressions, in two passes. First it removes whole
 * script, iframe, object and embed elements, then any opening or closing tag of those names that
 * is left over. Next it copies the remaining text and passes each start tag through CleanTag,
 * which drops on… attributes and rewrites javascript: values of href, src and action. Text between
 * tags is copied unchanged.
 */
#include "HtmlCleaner.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

// Cleans the attributes of one start tag.
QString CleanTag(QString tag)
{
    // The pattern needs whitespace before the attribute name, so text such as "data-onx" inside a
    // longer name is left alone. The value may be double-quoted, single-quoted or bare up to
    // whitespace or '>'.
    static const QRegularExpression eventAttributes(u"\\s+on[a-z]+\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)"_s,
                                                    QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression scriptAddresses(
        u"\\b(href|src|action)\\s*=\\s*([\"']?)\\s*javascript:[^\"'>\\s]*\\2"_s,
        QRegularExpression::CaseInsensitiveOption);
    tag.remove(eventAttributes);
    // The captured quote \2 is put back around "#", so href='javascript:go()' becomes href='#' and
    // an unquoted value becomes a bare #.
    tag.replace(scriptAddresses, u"\\1=\\2#\\2"_s);
    return tag;
}

} // namespace

QString CleanHtml(const QString& html)
{
    // The match is non-greedy and lets '.' cross line breaks, so an element spanning lines is
    // removed up to its first closing tag; the backreference \1 requires the same element name.
    static const QRegularExpression activeElements(u"<(script|iframe|object|embed)\\b[^>]*>.*?</\\1\\s*>"_s,
                                                   QRegularExpression::CaseInsensitiveOption
                                                       | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression lonelyTags(u"</?(script|iframe|object|embed)\\b[^>]*>"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression startTags(u"<[a-zA-Z][^>]*>"_s);

    QString withoutActive = html;
    withoutActive.remove(activeElements);
    // Runs after whole elements are gone, so only unpaired tags remain. For example, a "<script>"
    // with no end tag loses the tag itself, but the text after it stays.
    withoutActive.remove(lonelyTags);

    QString clean;
    qsizetype copied = 0;
    // copied marks the end of the last start tag written, so the text before each tag is taken
    // verbatim from that point.
    for (auto it = startTags.globalMatch(withoutActive); it.hasNext();) {
        const QRegularExpressionMatch tag = it.next();
        clean += QStringView(withoutActive).mid(copied, tag.capturedStart() - copied);
        clean += CleanTag(tag.captured());
        copied = tag.capturedEnd();
    }
    // Appends the text after the last start tag, or the whole string when there were no start
    // tags.
    clean += QStringView(withoutActive).mid(copied);
    return clean;
}

} // namespace sim

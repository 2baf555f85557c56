/*
 * Converts column-chooser choices to and from their stored settings text and builds the chosen
 * list from the dialog's two caption lists. It also applies that list to a grid's column order and
 * hidden set, and stores column widths as text. Captions tie the dialog lists to columns, while
 * field names tie the chosen list to the grid.
 */
#include "workspace/ColumnChoices.h"

#include "core/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace bq {

QString FormatColumnChoices(const ColumnChoiceList& choices)
{
    QStringList entries;
    for (const ColumnChoice& choice : choices) {
        // For example, {"Név", "productname", visible, 3, 1} becomes "Név:productname:1:3:1".
        entries.append(QStringList{choice.caption, choice.field, choice.visible ? u"1"_s : u"0"_s,
                                   QString::number(choice.startPosition), QString::number(choice.newPosition)}
                           .join(u':'));
    }
    return entries.join(u';');
}

ColumnChoiceList ParseColumnChoices(const QString& text)
{
    ColumnChoiceList choices;
    for (const QString& entry : SplitFields(text, u';')) {
        const QStringList parts = SplitFields(entry, u':');
        // Parts beyond the fifth are ignored.
        if (parts.size() < 5)
            continue;
        // Visible only for exactly "1"; positions that are not numbers read as 0.
        choices.append({parts.at(0), parts.at(1), parts.at(2) == u"1"_s, parts.at(3).toInt(), parts.at(4).toInt()});
    }
    return choices;
}

ColumnChoiceList BuildChosenList(const ColumnChoiceList& current, const QStringList& visibleCaptions,
                                 const QStringList& hiddenCaptions)
{
    ColumnChoiceList chosen;
    // The first column with a matching caption wins, and the new position is the chosen size plus
    // one. Visible ["A", "B"] and hidden ["C"] thus get positions 1, 2 and 3; a caption listed
    // twice is added twice.
    const auto add = [&](const QString& caption, bool visible) {
        for (const ColumnChoice& column : current) {
            if (column.caption == caption) {
                chosen.append(
                    {caption, column.field, visible, column.startPosition, static_cast<int>(chosen.size()) + 1});
                return;
            }
        }
    };
    for (const QString& caption : visibleCaptions)
        add(caption, true);
    for (const QString& caption : hiddenCaptions)
        add(caption, false);
    return chosen;
}

ColumnArrangement ArrangeColumns(const QStringList& order, const QSet<QString>& hidden, const ColumnChoiceList& chosen)
{
    ColumnArrangement arrangement;
    for (const ColumnChoice& choice : chosen) {
        // A field already placed or absent from the grid is skipped, so a field never appears
        // twice in the order.
        if (!order.contains(choice.field) || arrangement.order.contains(choice.field))
            continue;
        arrangement.order.append(choice.field);
        if (!choice.visible)
            arrangement.hidden.insert(choice.field);
    }
    // For example, order [a, b, c] with the chosen list [c hidden] gives [c, a, b] with c hidden;
    // a and b keep their visibility from `hidden`.
    for (const QString& field : order) {
        if (arrangement.order.contains(field))
            continue;
        arrangement.order.append(field);
        if (hidden.contains(field))
            arrangement.hidden.insert(field);
    }
    return arrangement;
}

QString FormatColumnWidths(const QList<int>& widths)
{
    QStringList numbers;
    for (const int width : widths)
        numbers.append(QString::number(width));
    return numbers.join(u';');
}

QList<int> ParseColumnWidths(const QString& text)
{
    QList<int> widths;
    for (const QString& number : SplitFields(text, u';'))
        widths.append(number.trimmed().toInt());
    return widths;
}

} // namespace bq

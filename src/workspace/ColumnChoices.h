#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace bq {

// One column of a grid as the column chooser sees it.
struct ColumnChoice {
    QString caption;
    QString field;
    bool visible = true;
    int startPosition = 0;
    int newPosition = 0;

    bool operator==(const ColumnChoice&) const = default;
};
using ColumnChoiceList = QList<ColumnChoice>;

// The settings keys of the choices: the listing grids and the sold-items grid; and the widths.
inline constexpr QLatin1StringView ListingColumnsKey{"FEAT"};
inline constexpr QLatin1StringView SoldColumnsKey{"FT1"};
inline constexpr QLatin1StringView ColumnWidthsKey{"GRDW"};

// The stored form: entries joined with ";", each entry caption, field, "1"/"0", starting and
// new position joined with ":". Entries that do not have all five parts are skipped on reading.
QString FormatColumnChoices(const ColumnChoiceList& choices);
ColumnChoiceList ParseColumnChoices(const QString& text);

// The chosen list of the dialog: first the right ("Látható elemek") list in its order, visible,
// with new positions 1, 2, …; then the left list, hidden, at the following positions. Entries
// are matched to the current columns by caption; captions of no column are skipped.
ColumnChoiceList BuildChosenList(const ColumnChoiceList& current, const QStringList& visibleCaptions,
                                 const QStringList& hiddenCaptions);

// A grid's columns after a chosen list is applied: field names in display order and the
// hidden ones.
struct ColumnArrangement {
    QStringList order;
    QSet<QString> hidden;
};

// Walks the chosen list and places each entry's column (exact field name) at the next free
// position, shown or hidden as the entry says; entries naming no column are skipped; columns the
// list does not name follow the placed ones in their old order and keep their visibility.
ColumnArrangement ArrangeColumns(const QStringList& order, const QSet<QString>& hidden, const ColumnChoiceList& chosen);

// The column widths: decimal numbers joined with ";"; entries that are not numbers read as 0.
QString FormatColumnWidths(const QList<int>& widths);
QList<int> ParseColumnWidths(const QString& text);

} // namespace bq

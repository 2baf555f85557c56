/*
 * Adds what only a window shows on top of the paged SQL model: a bold header for one field, a
 * silver background for rows whose marked field holds the marked value, display texts and tooltips
 * from an optional ListingCellText, and right alignment for amount fields. The edit role and any
 * other roles go to the base model, so editing and sorting keep seeing the stored values.
 */
#include "workspace/ui/GridModel.h"

#include "workspace/ColumnCaptions.h"
#include "workspace/ListingCellText.h"

#include <QBrush>
#include <QColor>
#include <QFont>

void GridModel::setBoldField(const QString& field)
{
    // An unchanged field returns early. A change emits headerDataChanged over every column, so
    // views fetch the header fonts again.
    if (field == m_boldField)
        return;
    m_boldField = field;
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void GridModel::markRowsWhere(const QString& field, const QString& value)
{
    // No change signal is emitted here.
    m_markField = field;
    m_markValue = value;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::BackgroundRole) {
        // Compares the field's value as text; an empty mark field turns the marking off.
        if (!m_markField.isEmpty() && value(index.row(), m_markField).toString() == m_markValue)
            return QBrush(QColor(0xC0, 0xC0, 0xC0));
        return {};
    }
    if (m_cellText && index.isValid()) {
        const QString field = fieldAt(index.column());
        switch (role) {
        case Qt::DisplayRole:
            // The shown text is derived from the stored (edit-role) value of the cell.
            return m_cellText->display(field, bq::PagedSqlModel::data(index, Qt::EditRole));
        case Qt::ToolTipRole: {
            const QString tip = m_cellText->toolTip(field, bq::PagedSqlModel::data(index, Qt::EditRole));
            // An empty tooltip becomes a null variant, so no tooltip is shown.
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        case Qt::TextAlignmentRole:
            if (bq::ListingCellText::isAmount(field))
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            break;
        }
    }
    return bq::PagedSqlModel::data(index, role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A column not captioned yet (its list never loaded) still reads as the seller knows it.
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal) {
        const QVariant caption = bq::PagedSqlModel::headerData(section, orientation, role);
        // A base caption equal to the field name means no caption was set, so ColumnCaption
        // supplies it.
        return caption.toString() == fieldAt(section) ? QVariant(bq::ColumnCaption(fieldAt(section))) : caption;
    }
    if (role == Qt::FontRole && orientation == Qt::Horizontal) {
        QFont font;
        // Returns a default QFont, bold only for the bold field.
        font.setBold(!m_boldField.isEmpty() && fieldAt(section) == m_boldField);
        return font;
    }
    return bq::PagedSqlModel::headerData(section, orientation, role);
}

#include "workspace/ui/SoldItemsView.h"

#include "appstate/AppState.h"
#include "core/ListingCodes.h"
#include "core/MessageTable.h"
#include "core/UserInteraction.h"
#include "workspace/ColumnCaptions.h"
#include "workspace/ui/ChoiceDelegate.h"
#include "workspace/ui/DataGrid.h"
#include "workspace/ui/GridModel.h"

#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

SoldItemsView::SoldItemsView(bq::AppState& state, QWidget* area) : QObject(area), m_state(state)
{
    Panel9 = new QWidget(area);
    Panel9->setObjectName(u"Panel9"_s);
    Label1 = new QLabel(bq::Messages().soldItemsHeading, Panel9);
    Label1->setObjectName(u"Label1"_s);
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 2);
    Label1->setFont(heading);
    DBGrid8 = new DataGrid(u"DBGrid8"_s, Panel9);

    GridModel& model = DBGrid8->gridModel();
    model.setConnection(&m_state.databases.sold());
    model.setColumns(bq::SoldGridColumns());
    model.setEditableFields(bq::SoldEditableColumns());
    model.setIntegerFields(bq::SoldIntegerColumns());
    model.setEditingEnabled(true);
    model.markRowsWhere(u"Status"_s, QString(bq::SoldStatusFinished));
    DBGrid8->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    DBGrid8->setItemDelegateForColumn(model.columnOf(u"ActionMod"_s), new ChoiceDelegate(bq::SoldActionChoices(), DBGrid8));
    DBGrid8->setItemDelegateForColumn(model.columnOf(u"Status"_s), new ChoiceDelegate(bq::SoldStatusChoices(), DBGrid8));
    connect(&model, &bq::PagedSqlModel::editFailed, this, [this](const QString& text) { m_state.ui.error(text); });
    connect(DBGrid8, &DataGrid::titleClicked, this, &SoldItemsView::DBGrid8TitleClick);
    Panel9->hide();
}

void SoldItemsView::reload()
{
    if (!m_state.databases.sold().isOpen()) {
        DBGrid8->gridModel().clear();
        return;
    }
    const bq::Status loaded = DBGrid8->gridModel().load(bq::SoldListQuery(m_search, m_sort.order()));
    if (!loaded)
        m_state.ui.error(loaded.errorText());
    ApplyCaptions();
    DBGrid8->focusFirstRow();
}

void SoldItemsView::release()
{
    DBGrid8->gridModel().clear();
}

void SoldItemsView::ApplyCaptions()
{
    GridModel& model = DBGrid8->gridModel();
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString field = model.fieldAt(column);
        model.setCaption(column, bq::ColumnCaption(field));
        if (bq::IsHiddenColumn(field))
            DBGrid8->setColumnHidden(column, true);
    }
}

void SoldItemsView::DBGrid8TitleClick(const QString& field)
{
    if (field.isEmpty())
        return;
    m_sort.clickTitle(field);
    reload();
}

void SoldItemsView::FinisheddelClick()
{
    if (!m_state.ui.confirm(bq::Messages().confirmDeleteSelected))
        return;
    if (const bq::Status deleted = bq::DeleteFinishedSoldItems(m_state.databases.sold()); !deleted)
        m_state.ui.error(deleted.errorText());
    reload();
}

void SoldItemsView::deleteSelected()
{
    DBGrid8->SelectCurrentRow();
    QList<qint64> codes;
    for (const QVariant& code : DBGrid8->selectedValues(u"Procod"_s))
        codes.append(code.toLongLong());
    if (codes.isEmpty()) {
        m_state.ui.notice(bq::Messages().noListingSelected);
        return;
    }
    if (!m_state.ui.confirm(bq::Messages().confirmDeleteSelected))
        return;
    if (const bq::Status deleted = bq::DeleteSoldItems(m_state.databases.sold(), codes); !deleted)
        m_state.ui.error(deleted.errorText());
    reload();
}

void SoldItemsView::search(const bq::SqlCondition& condition)
{
    m_search = condition;
    reload();
}

void SoldItemsView::endSearch()
{
    m_search.reset();
    reload();
}

void SoldItemsView::applyColumnChoice(const bq::ColumnChoiceList& chosen)
{
    DBGrid8->arrangeColumns(bq::ArrangeColumns(DBGrid8->fieldsInDisplayOrder(), DBGrid8->hiddenFields(), chosen));
}

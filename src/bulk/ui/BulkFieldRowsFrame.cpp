/*
 * Builds the grid of field rows for the bulk modification. Each row has a combo of field captions
 * and, once a field is chosen, further controls laid out by the field's kind at fixed pixel
 * positions. Rows live in m_rows, and each combo offers only the fields no other row has chosen,
 * so refreshFieldLists runs after every change of a row's choice. Rows are added and removed only
 * at the end, with the buttons moved below them each time. rows() reads every row back into
 * BulkFieldRow values, filling per kind the members that the checks and statements read.
 */
#include "bulk/ui/BulkFieldRowsFrame.h"

#include "bulk/BulkChoices.h"
#include "bulk/BulkFieldTable.h"
#include "core/MessageTable.h"
#include "refdata/ReferenceLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Pixel layout: row n sits at kRowTop + n × kRowStep, e.g. row 2 at y 50, with columns for field,
// operation, value and mode side by side.
constexpr int kRowTop = 0;
constexpr int kRowStep = 25;
constexpr int kRowHeight = 22;
constexpr int kFieldLeft = 3;
constexpr int kFieldWidth = 191;
constexpr int kOperationLeft = 198;
constexpr int kOperationWidth = 140;
constexpr int kValueLeft = 342;
constexpr int kValueWidth = 140;
constexpr int kModeLeft = 486;
constexpr int kModeWidth = 126;
// Country id made current in the country combo when CountryList contains it.
constexpr int kCountryDefault = 506;

// A chosen index of -1 leaves the combo with no current item, which comboText reads as empty text.
QComboBox* pickList(const QStringList& items, int chosen, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->addItems(items);
    combo->setCurrentIndex(chosen);
    return combo;
}

QString comboText(const QWidget* widget)
{
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    // A null widget, one of another type or a combo with no current item reads as empty.
    return combo && combo->currentIndex() >= 0 ? combo->currentText() : QString();
}

QString editText(const QWidget* widget)
{
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit ? edit->text() : QString();
}

} // namespace

BulkFieldRowsFrame::BulkFieldRowsFrame(const bq::BulkFieldTable& fields, const bq::ReferenceLists& lists,
                                       QWidget* parent)
    : QFrame(parent)
    , m_fields(fields)
    , m_lists(lists)
    , m_addButton(new QPushButton(bq::Messages().bulkNewRowButton, this))
    , m_removeButton(new QPushButton(bq::Messages().bulkDeleteLastRowButton, this))
{
    setObjectName(u"TFrame2"_s);
    m_addButton->setObjectName(u"Button1"_s);
    m_removeButton->setObjectName(u"Button2"_s);
    connect(m_addButton, &QPushButton::clicked, this, &BulkFieldRowsFrame::addRow);
    connect(m_removeButton, &QPushButton::clicked, this, &BulkFieldRowsFrame::removeLastRow);

    auto* first = new QComboBox(this);
    // Row widgets are named with the row number appended, e.g. mit0 for this first field combo.
    first->setObjectName(u"mit0"_s);
    first->setGeometry(kFieldLeft, kRowTop, kFieldWidth, kRowHeight);
    // The first row exists from the start with no field chosen and no kind controls; removeLastRow
    // never takes it away.
    m_rows.append(Row{first, nullptr, nullptr, nullptr, nullptr, -1});
    // The handler captures the row index, which stays valid because rows are only added and
    // removed at the end.
    connect(first, &QComboBox::currentIndexChanged, this, [this] { changeField(0); });
    refreshFieldLists();
    placeButtons();
}

void BulkFieldRowsFrame::addRow()
{
    // Collects the fields no row has chosen; the new row takes the first of them, so it starts
    // with a field rather than empty.
    QList<int> free;
    for (int field = 0; field < m_fields.entries().size(); ++field) {
        if (std::none_of(m_rows.begin(), m_rows.end(), [field](const Row& r) { return r.chosen == field; }))
            free.append(field);
    }
    if (free.isEmpty())
        return;
    const int index = int(m_rows.size());
    auto* combo = new QComboBox(this);
    combo->setObjectName(u"mit"_s + QString::number(index));
    combo->setGeometry(kFieldLeft, kRowTop + index * kRowStep, kFieldWidth, kRowHeight);
    combo->show();
    m_rows.append(Row{combo, nullptr, nullptr, nullptr, nullptr, free.first()});
    connect(combo, &QComboBox::currentIndexChanged, this, [this, index] { changeField(index); });
    refreshFieldLists();
    // The lists are refreshed first so the new combo shows its field, then its kind controls are
    // built; Add is disabled when the new row took the last free field.
    buildKindControls(index);
    m_addButton->setEnabled(free.size() > 1);
    placeButtons();
}

void BulkFieldRowsFrame::removeLastRow()
{
    if (m_rows.size() <= 1)
        return;
    // Deletes the row's kind controls and its combo; its field is offered again in the remaining
    // rows, so Add can be enabled.
    Row last = m_rows.takeLast();
    removeKindControls(last);
    delete last.field;
    refreshFieldLists();
    m_addButton->setEnabled(true);
    placeButtons();
}

void BulkFieldRowsFrame::changeField(int index)
{
    Row& row = m_rows[index];
    // The field is found by caption, since each combo holds only a filtered subset and its index
    // differs from the field index; a combo with no current item gives -1.
    const QString caption = row.field->currentText();
    int chosen = -1;
    for (int field = 0; field < m_fields.entries().size(); ++field) {
        if (row.field->currentIndex() >= 0 && m_fields.entries().at(field).caption == caption)
            chosen = field;
    }
    // An unchanged choice keeps the row's controls and their entered values; refreshFieldLists
    // fills combos with signals blocked, so it does not call back into here.
    if (chosen == row.chosen)
        return;
    removeKindControls(row);
    row.chosen = chosen;
    refreshFieldLists();
    buildKindControls(index);
}

void BulkFieldRowsFrame::refreshFieldLists()
{
    for (int index = 0; index < m_rows.size(); ++index) {
        Row& row = m_rows[index];
        // Signals are blocked while the combo is cleared and refilled, so clearing does not call
        // changeField and lose the row's choice.
        const QSignalBlocker quiet(row.field);
        row.field->clear();
        for (int field = 0; field < m_fields.entries().size(); ++field) {
            // A field chosen by another row is left out; e.g. with fields A, B and C and row 0 on
            // B, row 1 is offered A and C.
            const bool takenElsewhere = std::any_of(m_rows.begin(), m_rows.end(), [&](const Row& other) {
                return &other != &row && other.chosen == field;
            });
            if (takenElsewhere)
                continue;
            row.field->addItem(m_fields.entries().at(field).caption);
            if (field == row.chosen)
                row.field->setCurrentIndex(row.field->count() - 1);
        }
        // Adding the first item to an empty combo makes it current, so a row without a field is
        // reset to show none.
        if (row.chosen < 0)
            row.field->setCurrentIndex(-1);
    }
}

void BulkFieldRowsFrame::removeKindControls(Row& row)
{
    // Deleting a null pointer does nothing, so kinds that fill fewer slots need no special case.
    for (QWidget* control : {row.operation, row.value, row.mode, static_cast<QWidget*>(row.place)})
        delete control;
    row.operation = row.value = row.mode = nullptr;
    row.place = nullptr;
}

// The slots each kind fills here decide the layout and how readRow casts them back; the two
// switches must agree kind by kind.
void BulkFieldRowsFrame::buildKindControls(int index)
{
    Row& row = m_rows[index];
    if (row.chosen < 0)
        return;
    const bq::BulkField& field = m_fields.entries().at(row.chosen);
    const QString number = QString::number(index);
    // Kinds 3 and 9 put a date edit in the operation slot and a time edit in the value slot, both
    // starting at the current date and time.
    const auto dateAndTime = [&] {
        auto* date = new QDateEdit(QDate::currentDate(), this);
        date->setCalendarPopup(true);
        date->setDisplayFormat(u"yyyy. MM. dd."_s);
        row.operation = date;
        auto* time = new QTimeEdit(QTime::currentTime(), this);
        time->setDisplayFormat(u"H:mm:ss"_s);
        row.value = time;
    };
    switch (field.kind) {
    case 1:
    case 6:
        row.operation = pickList(field.options, 0, this);
        row.value = new QLineEdit(this);
        break;
    case 2:
        row.value = pickList(bq::NumberChoices(field), 0, this);
        break;
    case 3:
        dateAndTime();
        row.mode = pickList(field.options, 0, this);
        break;
    case 4: {
        auto* countries = new QComboBox(this);
        // Starts at index 1, so the first CountryList entry is not offered; each item carries its
        // id as data, which readRow returns.
        for (qsizetype i = 1; i < m_lists.CountryList.size(); ++i) {
            countries->addItem(m_lists.CountryList.at(i).name, m_lists.CountryList.at(i).id);
            if (m_lists.CountryList.at(i).id == kCountryDefault)
                countries->setCurrentIndex(countries->count() - 1);
        }
        row.operation = countries;
        auto* regions = new QComboBox(this);
        for (const bq::PlaceEntry& region : m_lists.RegionList)
            regions->addItem(region.name, region.id);
        row.value = regions;
        row.place = new QLineEdit(this);
        break;
    }
    case 5:
        row.value = pickList(field.options, 0, this);
        break;
    case 7: {
        row.operation = new QCheckBox(bq::Messages().bulkBestOfferAutoAccept, this);
        // Nothing is chosen at first, so an untouched row reads an empty value and bestOffer
        // changes nothing.
        row.value = pickList(bq::BulkBestOfferChoices(), -1, this);
        break;
    }
    case 9:
        dateAndTime();
        // Kind 9 starts with no step chosen, so the row schedules nothing until one is picked;
        // kind 3 starts on its first option.
        row.mode = pickList(field.options, -1, this);
        break;
    case 10:
        row.operation = new QLineEdit(this);
        row.value = new QLineEdit(this);
        break;
    }
    const int top = kRowTop + index * kRowStep;
    // Each filled slot gets a name of its prefix plus the row number and its column; place shares
    // the mode column because no kind fills both.
    const struct {
        QWidget* control;
        const char* prefix;
        int left;
        int width;
    } placed[] = {{row.operation, "hogyan", kOperationLeft, kOperationWidth},
                  {row.value, "mivel", kValueLeft, kValueWidth},
                  {row.mode, "tolas", kModeLeft, kModeWidth},
                  {row.place, "place", kModeLeft, kModeWidth}};
    for (const auto& each : placed) {
        if (!each.control)
            continue;
        each.control->setObjectName(QString::fromLatin1(each.prefix) + number);
        each.control->setGeometry(each.left, top, each.width, kRowHeight);
        each.control->show();
    }
}

void BulkFieldRowsFrame::placeButtons()
{
    // Buttons sit 4 pixels below the last row, e.g. at y 79 with 3 rows, and the frame's minimum
    // height grows with them.
    const int top = kRowTop + int(m_rows.size()) * kRowStep + 4;
    m_addButton->setGeometry(kFieldLeft, top, 110, 25);
    m_removeButton->setGeometry(kFieldLeft + 116, top, 110, 25);
    // Remove is enabled only while rows beyond the first exist.
    m_removeButton->setEnabled(m_rows.size() > 1);
    setMinimumSize(kModeLeft + kModeWidth + 4, top + 30);
}

bq::BulkFieldRow BulkFieldRowsFrame::readRow(const Row& row) const
{
    bq::BulkFieldRow read;
    read.field = row.chosen;
    if (row.chosen < 0)
        return read;
    // Reads the slots buildKindControls filled for this kind; the static casts rely on those
    // widget types.
    switch (m_fields.entries().at(row.chosen).kind) {
    case 1:
    case 6:
        read.operation = comboText(row.operation);
        read.value = editText(row.value);
        break;
    case 2:
    case 5:
        read.value = comboText(row.value);
        break;
    case 3:
    case 9:
        read.date = static_cast<QDateEdit*>(row.operation)->date();
        read.time = static_cast<QTimeEdit*>(row.value)->time();
        read.operation = comboText(row.mode);
        break;
    case 4:
        // Country and region are read from the item data, their ids; an empty region list gives 0,
        // which CheckBulkFieldRow refuses.
        read.countryId = static_cast<QComboBox*>(row.operation)->currentData().toInt();
        read.regionId = static_cast<QComboBox*>(row.value)->currentData().toInt();
        read.place = row.place->text();
        break;
    case 7:
        read.autoAccept = static_cast<QCheckBox*>(row.operation)->isChecked();
        read.value = comboText(row.value);
        break;
    case 10:
        read.find = editText(row.operation);
        read.value = editText(row.value);
        break;
    }
    return read;
}

// One BulkFieldRow per row in row order, rows without a field included with field -1.
QList<bq::BulkFieldRow> BulkFieldRowsFrame::rows() const
{
    QList<bq::BulkFieldRow> read;
    for (const Row& row : m_rows)
        read.append(readRow(row));
    return read;
}

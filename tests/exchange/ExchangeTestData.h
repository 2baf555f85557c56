/*
 * Builds the shared fixtures for the CSV export and import tests. Lists() assembles a small
 * reference set: one leaf category, one parent with a child, one country and one region. Record()
 * produces a semicolon-joined line of 34 columns whose region, category, country and
 * delivery-template columns hold the constants below, so the default record refers only to ids
 * these fixtures define. WriteLines() encodes lines with CRLF endings through
 * bq::EncodeTextFileBytes, in the form the importer reads.
 */
#pragma once

#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "refdata/ReferenceLists.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <map>

// Reference lists and CSV exchange records for the export and import tests.
namespace exchangetestdata {

// Ids shared by Lists() and Record(): Record() writes Region into column 10, Category into 11,
// Country into 12 and DeliveryTemplate into 13.
inline constexpr int Country = 1;
inline constexpr int Region = 5;
inline constexpr int Category = 100;       // a leaf with the properties 12 and 15
inline constexpr int ParentCategory = 200; // has a child, so no listing takes it
// DeliveryTemplate has no entry in Lists(); it only fills column 13 of Record().
inline constexpr int DeliveryTemplate = 7;

inline bq::ReferenceLists Lists()
{
    bq::ReferenceLists lists;
    bq::CategoryEntry leaf;
    leaf.id = Category;
    leaf.name = QStringLiteral("Telefonok");
    leaf.kind = u'b';
    leaf.hasProperties = 1;
    leaf.propertyIds = {12, 15};
    bq::CategoryEntry parent;
    parent.id = ParentCategory;
    parent.name = QStringLiteral("Műszaki cikk");
    bq::CategoryEntry child;
    child.id = 201;
    child.name = QStringLiteral("Rádiók");
    child.kind = u'b';
    child.parentId = ParentCategory;
    child.parentPos = 2;
    lists.CategoryList = {leaf, parent, child};
    // One entry per CategoryList element, in the same order: only the third element, the child,
    // names a parent id.
    lists.ParentIdList = {0, 0, ParentCategory};
    lists.CountryList = {{Country, QStringLiteral("Magyarország"), 0}};
    lists.RegionList = {{Region, QStringLiteral("Pest"), 0}};
    // Called only after all four lists are assigned.
    lists.reindex();
    return lists;
}

// A record of the full layout, valid as it stands; `columns` replaces columns by number (1–34).
inline QString Record(const std::map<int, QString>& columns = {})
{
    // Defaults for columns 1–24 and 33–34. Text columns carry their own double quotes, so an empty
    // text field is written as "", while columns 7 and 23 are left entirely empty.
    std::map<int, QString> fields{{1, QStringLiteral("\"Régi rádió\"")},
                                  {2, QStringLiteral("1")},
                                  {3, QStringLiteral("1000")},
                                  {4, QStringLiteral("0")},
                                  {5, QStringLiteral("0")},
                                  {6, QStringLiteral("Budapest")},
                                  {7, QString()},
                                  {8, QStringLiteral("10")},
                                  {9, QStringLiteral("\"\"")},
                                  {10, QString::number(Region)},
                                  {11, QString::number(Category)},
                                  {12, QString::number(Country)},
                                  {13, QString::number(DeliveryTemplate)},
                                  {14, QStringLiteral("\"\"")},
                                  {15, QStringLiteral("0")},
                                  {16, QStringLiteral("1")},
                                  {17, QStringLiteral("\"\"")},
                                  {18, QStringLiteral("0")},
                                  {19, QStringLiteral("50")},
                                  {20, QStringLiteral("\"\"")},
                                  {21, QStringLiteral("0")},
                                  {22, QStringLiteral("\"\"")},
                                  {23, QString()},
                                  {24, QStringLiteral("0")},
                                  {33, QStringLiteral("\"<p>leírás</p>\"")},
                                  {34, QStringLiteral("\"/*\"")}};
    // Columns 25–32 default to empty; without this loop they would be absent from the map, and the
    // joined line would have fewer than 34 fields.
    for (int column = 25; column <= 32; ++column)
        fields[column] = QString();
    // Overrides are applied after the defaults, so they win. A column number outside 1–34 adds an
    // extra field, placed by its numeric order.
    for (const auto& [column, text] : columns)
        fields[column] = text;
    QStringList ordered;
    // std::map iterates in ascending key order, so the fields come out as columns 1, 2, … 34,
    // whatever order the overrides were given in.
    for (const auto& [column, text] : fields)
        ordered.append(text);
    return ordered.join(u';');
}

inline bool WriteLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Every line, the last one included, ends in CRLF. The result is true only when the file
    // opened and write() reported more than zero bytes.
    return file.write(bq::EncodeTextFileBytes(QString(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))))
        > 0;
}

} // namespace exchangetestdata

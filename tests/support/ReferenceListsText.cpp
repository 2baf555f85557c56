/*
 * Flattens the reference lists into text lines in a fixed order: categories, parent ids, property
 * definitions each followed by its options, countries then regions, and fee classes.
 */
#include "support/ReferenceListsText.h"

using namespace Qt::StringLiterals;

QStringList ReferenceListsText(const bq::ReferenceLists& lists)
{
    QStringList text;
    for (const bq::CategoryEntry& c : lists.CategoryList) {
        QStringList ids;
        for (const qint32 id : c.propertyIds)
            ids.append(QString::number(id));
        // All category fields go on one line, with the property ids comma-separated in brackets,
        // such as [3,7]; entries keep their list order, so a reordering also shows as a
        // difference.
        text.append(u"category %1 %2 %3 %4 %5 %6 %7 [%8]"_s.arg(c.id)
                        .arg(c.name)
                        .arg(c.parentPos)
                        .arg(c.parentId)
                        .arg(c.kind)
                        .arg(c.depth)
                        .arg(c.hasProperties)
                        .arg(ids.join(u',')));
    }
    for (const qint32 parent : lists.ParentIdList)
        text.append(u"parent %1"_s.arg(parent));
    for (const bq::CategoryPropertyDefinition& p : lists.PropertyDefinitionList) {
        text.append(u"property %1 %2 %3 %4"_s.arg(p.cspId).arg(p.description).arg(p.propertyType).arg(p.feature));
        for (const bq::PropertyOption& option : p.options)
            text.append(u"option %1 %2"_s.arg(option.optionId).arg(option.optionText));
    }
    for (const bq::PlaceEntry& place : lists.CountryList + lists.RegionList)
        text.append(u"place %1 %2"_s.arg(place.id).arg(place.name));
    for (const bq::CategoryFeeClass& fee : lists.CategoryFeeClassList)
        text.append(u"fee %1 %2"_s.arg(fee.categoryId).arg(fee.value));
    return text;
}

#pragma once

#include "core/ListingCodes.h"
#include "editor/EditorValues.h"

#include <QString>

#include <array>
#include <optional>

namespace bq {

// The number of fields a template's field string (`SablonDesc`) is written with.
inline constexpr int TemplateFieldCount = 34;

// What a template keeps of a listing, in the form of its field string: the values, the text
// form of the category-specific values and the picture file of each slot (empty: no picture).
struct TemplateFields {
    EditorValues values;
    QString propertyText;
    std::array<QString, PictureSlots> pictureFiles;
};

// The field string of `fields`: 34 fields joined with ";". The legacy flag fields are written
// empty. A ";" inside a text field is written as an escape that no earlier field string holds,
// so the fields after it keep their places.
QString WriteTemplateFields(const TemplateFields& fields);

// What reading a field string brings besides the values: the property text (field 29) and the
// picture files, each only when its field is present (a picture field may be present and empty).
struct TemplateFieldReading {
    std::optional<QString> propertyText;
    std::array<std::optional<QString>, PictureSlots> pictureFiles;
};

// Applies the fields of `fieldString` to `values` in field order: numbers keep their digits
// alone (an empty field reads as 0); the flags start from 0, take the legacy letter flags of
// fields 7, 8, 11, 15 and 22, and take field 27 only when those added nothing. A shorter string
// leaves the values of its missing fields unchanged.
TemplateFieldReading ReadTemplateFields(const QString& fieldString, EditorValues& values);

// The escape of text fields and its reversal.
QString EscapeTemplateText(const QString& text);
QString UnescapeTemplateText(const QString& text);

} // namespace bq

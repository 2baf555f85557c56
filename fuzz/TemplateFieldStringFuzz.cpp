// libFuzzer target: a template's field string read into the editor's values, written back and
// read again. The input is the field string in UTF-8.
#include "editor/templates/TemplateFieldString.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString fieldString = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A fresh editor's "no best offer" is -1, which a field string cannot carry (a reader keeps
    // the digits alone); start from values a field string can hold.
    bq::EditorValues values;
    values.bestOffer = 0;
    const bq::TemplateFieldReading reading = bq::ReadTemplateFields(fieldString, values);

    // What was read survives a write and a second read unchanged.
    bq::TemplateFields fields;
    fields.values = values;
    fields.propertyText = reading.propertyText.value_or(QString());
    for (int slot = 0; slot < bq::PictureSlots; ++slot)
        fields.pictureFiles[slot] = reading.pictureFiles[slot].value_or(QString());
    bq::EditorValues again;
    const bq::TemplateFieldReading second = bq::ReadTemplateFields(bq::WriteTemplateFields(fields), again);
    if (!(again == values) || second.propertyText.value_or(QString()) != fields.propertyText)
        std::abort();
    for (int slot = 0; slot < bq::PictureSlots; ++slot) {
        if (second.pictureFiles[slot].value_or(QString()) != fields.pictureFiles[slot])
            std::abort();
    }
    return 0;
}

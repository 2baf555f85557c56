/*
 * Converts between wire values and command-line text by walking a WireType's field descriptions
 * rather than any C++ record type. SetWireFieldFromText follows a dotted path through nested
 * records and parses one scalar into the storage that the field's emplace accessor returns.
 * WireValueLines prints a whole value recursively, reaching each member through the field's value
 * accessor and descending into records and array elements with a growing indent.
 */
#include "service/WireValueText.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace bq {

// Only the first path segment is handled here. For "outer.inner", "outer" is looked up in this
// type and "inner" is set in the nested record by the recursive call.
Status SetWireFieldFromText(const WireType& type, void* record, const QString& path, const QString& value)
{
    const qsizetype dot = path.indexOf(u'.');
    const QString name = dot < 0 ? path : path.left(dot);
    const WireField* field = type.field(name);
    if (!field)
        return Error{u"Ismeretlen paraméter vagy mező: %1"_s.arg(name)};
    // The member is emplaced before the rest of the path or the value is checked. Naming an
    // optional member therefore engages it with a default value even when parsing later fails.
    void* storage = field->emplace(record);
    if (dot >= 0) {
        if (field->kind != WireKind::Record)
            return Error{u"A(z) %1 nem rekord, nincsenek mezői."_s.arg(name)};
        return SetWireFieldFromText(*field->type(), storage, path.mid(dot + 1), value);
    }
    switch (field->kind) {
    case WireKind::Int: {
        bool ok = false;
        // QString::toInt reads base 10 and reports failure for non-numbers and for values outside
        // the qint32 range. So "12x" or "3000000000" fails and leaves the number unstored.
        const qint32 number = value.toInt(&ok);
        if (!ok)
            return Error{u"A(z) %1 értéke egész szám kell legyen: %2"_s.arg(name, value)};
        *static_cast<qint32*>(storage) = number;
        return {};
    }
    case WireKind::String:
        *static_cast<QString*>(storage) = value;
        return {};
    case WireKind::Bytes: {
        // Without a leading '@', the text's UTF-8 bytes are stored; "@pic.jpg" stores the whole
        // contents of the file pic.jpg instead.
        if (!value.startsWith(u'@')) {
            *static_cast<QByteArray*>(storage) = value.toUtf8();
            return {};
        }
        QFile file(value.mid(1));
        if (!file.open(QIODevice::ReadOnly))
            return Error{u"A fájl nem olvasható: %1"_s.arg(value.mid(1))};
        *static_cast<QByteArray*>(storage) = file.readAll();
        return {};
    }
    // Record and Array fields cannot take a single text value. A record is reached through its
    // scalar fields with a dotted path, and an array cannot be set at all, because a dotted path
    // into it fails above.
    default:
        return Error{u"A(z) %1 összetett érték, csak a mezői adhatók meg (%1.mező=érték)."_s.arg(name)};
    }
}

namespace {

// Keeps each value on one line by showing carriage returns and line feeds as the two-character
// escapes \r and \n.
QString Escaped(QString text)
{
    return text.replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s);
}

} // namespace

// Lines are produced depth-first, so the lines of a nested record or array element follow directly
// after the line that names it.
QStringList WireValueLines(const WireType& type, const void* record, int indent)
{
    const QString pad(indent, u' ');
    QStringList lines;
    for (const WireField& field : type.fields) {
        const void* value = field.valueIn(record);
        // The value is null only for an optional member that is not set.
        if (!value) {
            lines.append(pad + field.element + u"=(nincs)"_s);
            continue;
        }
        switch (field.kind) {
        case WireKind::Int:
            lines.append(pad + field.element + u'=' + QString::number(*static_cast<const qint32*>(value)));
            break;
        case WireKind::String:
            lines.append(pad + field.element + u'=' + Escaped(*static_cast<const QString*>(value)));
            break;
        case WireKind::Bytes:
            lines.append(pad + field.element + u"=<%1 bájt>"_s.arg(static_cast<const QByteArray*>(value)->size()));
            break;
        case WireKind::Record:
            lines.append(pad + field.element + u':');
            lines.append(WireValueLines(*field.type(), value, indent + 2));
            break;
        case WireKind::Array: {
            const WireType& array = *field.type();
            const qsizetype count = array.size(value);
            lines.append(pad + field.element + u": %1 elem"_s.arg(count));
            for (qsizetype i = 0; i < count; ++i) {
                // Element markers sit two blanks deeper than the array's line, and the element's
                // fields four blanks deeper. At indent 0, the first element shows as "  [1]" and
                // its fields start with four blanks.
                lines.append(pad + u"  [%1]"_s.arg(i + 1));
                lines.append(WireValueLines(*array.element(), array.at(value, i), indent + 4));
            }
            break;
        }
        }
    }
    return lines;
}

} // namespace bq

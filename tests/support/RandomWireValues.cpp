/*
 * Supplies the text pool and the random filler used to build wire records. FillWireRecord walks a
 * type's fields, stores a value through the storage each field's emplace gives, and recurses into
 * records and array elements with a rising depth that keeps arrays small.
 */
#include "support/RandomWireValues.h"

using namespace Qt::StringLiterals;

QStringList AwkwardTexts(bool broken)
{
    QStringList texts = {u""_s,
                         u"Zsolnay eozin váza"_s,
                         u"a\r\nb\rc\n"_s,
                         u"<&>\"' ]]> &amp;"_s,
                         u"x\u0001y\u000Bz\u001F"_s,
                         u"  szóközök \t "_s,
                         u"árvíztűrő tükörfúrógép ŐŰ €"_s,
                         u"😀 \uFFFD"_s,
                         u"SGVyZW5kaQ=="_s,
                         u"x\uFFFE\uFFFFy"_s};
    if (broken) {
        // Three ill-formed UTF-16 sequences: a high surrogate before a letter, a low surrogate
        // after one, and two high surrogates in a row.
        texts.append(QString(QChar(0xD800)) + u"a"_s);
        texts.append(u"b"_s + QChar(0xDC00));
        texts.append(QString(QChar(0xDBFF)) + QChar(0xD800));
    }
    return texts;
}

namespace {

QByteArray RandomBytes(QRandomGenerator& random)
{
    // A length from 0 to 39 bytes, each byte from 0 to 255.
    QByteArray bytes(static_cast<qsizetype>(random.bounded(40)), Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

} // namespace

void FillWireRecord(const bq::WireType& type, void* record, QRandomGenerator& random, const QStringList& texts,
                    int depth)
{
    for (const bq::WireField& field : type.fields) {
        // Roughly one optional field in three is left unset.
        if (field.optional && random.bounded(3) == 0)
            continue;
        void* storage = field.emplace(record);
        switch (field.kind) {
        case bq::WireKind::Int:
            *static_cast<qint32*>(storage) = static_cast<qint32>(random.generate());
            break;
        // texts must not be empty; each string field takes one of its entries at random.
        case bq::WireKind::String:
            *static_cast<QString*>(storage) = texts.at(random.bounded(static_cast<int>(texts.size())));
            break;
        case bq::WireKind::Bytes:
            *static_cast<QByteArray*>(storage) = RandomBytes(random);
            break;
        case bq::WireKind::Record:
            FillWireRecord(*field.type(), storage, random, texts, depth + 1);
            break;
        case bq::WireKind::Array: {
            const bq::WireType& array = *field.type();
            // Up to three entries while depth is 0 or 1 and at most one deeper, so nested arrays
            // stay small.
            const int count = random.bounded(depth < 2 ? 4 : 2);
            for (int i = 0; i < count; ++i)
                FillWireRecord(*array.element(), array.append(storage), random, texts, depth + 1);
            break;
        }
        }
    }
}

/*
 * Keeps the seller's delivery templates in two semicolon-separated files: one line per template
 * (id, name, description) and one line per delivery way, led by its template's id. Writing takes a
 * service answer and decodes and quotes its Base64 texts. Reading splits the lines back, passes
 * each text field through StripFirstAndLast and attaches each way to every template whose id
 * matches the way's first field.
 */
#include "refdata/DeliveryTemplates.h"

#include "core/AppFolders.h"
#include "core/TextHelpers.h"
#include "refdata/CacheFile.h"
#include "service/WireTypes.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

QString decodedQuoted(const QString& base64)
{
    return QuoteCacheText(DecodeBase64Text(base64));
}

// A field past the end of the line reads as a null text, so a short line gives empty texts rather
// than an error.
QString fieldAt(const QStringList& fields, qsizetype index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

// A missing field counts as 0 and is accepted; a present one is trimmed first, so " 12 " reads as
// 12, while "12a" leaves 0 and returns false.
bool readNumber(const QStringList& fields, qsizetype index, qint32* out)
{
    bool ok = true;
    *out = index < fields.size() ? fields.at(index).trimmed().toInt(&ok) : 0;
    return ok;
}

// Only the file name goes into the message, followed by the whole offending line.
Error malformed(const QString& path, const QString& line)
{
    return Error{u"Érvénytelen szám a(z) "_s + QFileInfo(path).fileName() + u" fájlban: "_s + line};
}

} // namespace

DeliveryTemplateFiles::DeliveryTemplateFiles(const AppFolders& folders)
    : m_templates(folders.dataFile(u"template.csv"_s)), m_items(folders.dataFile(u"template_item.csv"_s))
{
}

Status DeliveryTemplateFiles::write(const QList<deliverytemplate>& templates) const
{
    CacheFileWriter templateLines(m_templates);
    CacheFileWriter itemLines(m_items);
    for (const deliverytemplate& t : templates) {
        const QString id = QString::number(t.delivery_template_id);
        templateLines.writeLine(id + u';' + decodedQuoted(t.delivery_template_name) + u';'
                                + decodedQuoted(t.delivery_template_description));
        for (const delivery& way : t.list) {
            // Eleven fields: template id, way id, delivery type, type name, then the seven price
            // and reduction numbers, the order the reader's number table expects from field 1 on.
            const QStringList fields = {
                id,
                QString::number(way.id),
                QString::number(way.delivery_type),
                decodedQuoted(way.type_name),
                QString::number(way.default_price),
                QString::number(way.quantityreduced_rate),
                QString::number(way.quantityreduced_limit),
                QString::number(way.quantityreduced_price),
                QString::number(way.pricereduced_rate),
                QString::number(way.pricereduced_limit),
                QString::number(way.pricereduced_price),
            };
            itemLines.writeLine(fields.join(u';'));
        }
    }
    // The item file is committed only when the template file was; when the template commit
    // succeeds and the item commit fails, the new template file is already in place.
    if (!templateLines.commit() || !itemLines.commit())
        return Error{u"A szállítási sablonok fájljai nem írhatók."_s};
    return {};
}

Status DeliveryTemplateFiles::DeliveryTemplatesFromFile(DeliveryTemplateList& list, bool* fileFound) const
{
    const bool found = QFile::exists(m_templates);
    if (fileFound)
        *fileFound = found;
    if (!found)
        return {};
    list.clear();
    for (const QString& line : ReadCacheFileLines(m_templates)) {
        const QStringList fields = SplitFields(line, u';');
        DeliveryTemplate t;
        if (!readNumber(fields, 0, &t.id))
            return malformed(m_templates, line);
        t.name = StripFirstAndLast(fieldAt(fields, 1));
        t.description = StripFirstAndLast(fieldAt(fields, 2));
        list.append(t);
    }

    // The item file is split once and scanned again for each template, so a way whose template id
    // matches none is dropped and one matching two templates with the same id joins both; with no
    // templates, no item line is checked at all.
    QList<QStringList> itemFields;
    for (const QString& line : ReadCacheFileLines(m_items))
        itemFields.append(SplitFields(line, u';'));
    for (DeliveryTemplate& t : list) {
        for (const QStringList& fields : itemFields) {
            qint32 templateId = 0;
            if (!readNumber(fields, 0, &templateId))
                return malformed(m_items, fields.join(u';'));
            if (templateId != t.id)
                continue;
            DtemplateItems way;
            // Entry i is read from field i + 1; the nullptr slot stands for field 3, the type
            // name, which is text and is taken below.
            qint32* numbers[] = {&way.id,
                                 &way.delivery_type,
                                 nullptr,
                                 &way.default_price,
                                 &way.quantityreduced_rate,
                                 &way.quantityreduced_limit,
                                 &way.quantityreduced_price,
                                 &way.pricereduced_rate,
                                 &way.pricereduced_limit,
                                 &way.pricereduced_price};
            for (qsizetype i = 0; i < 10; ++i) {
                if (numbers[i] && !readNumber(fields, i + 1, numbers[i]))
                    return malformed(m_items, fields.join(u';'));
            }
            way.type_name = StripFirstAndLast(fieldAt(fields, 3));
            t.items.append(way);
        }
    }
    return {};
}

} // namespace bq

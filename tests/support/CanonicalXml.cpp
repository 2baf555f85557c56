/*
 * Reads the XML with QXmlStreamReader and builds one line per element, indented two spaces per
 * depth, as {namespace URI}local name followed by its sorted attributes. A stack of in-scope
 * namespace declarations lets the values of type and arrayType attributes be rewritten from
 * prefix:name to {URI}name. Text is gathered between tags and, when it is not blank, appended to
 * the line of the element opened last, so <a><b> x </b></a> gives "{}a" and "  {}b = x".
 */
#include "support/CanonicalXml.h"

#include <QList>
#include <QStringList>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

bool HoldsQualifiedName(QStringView name)
{
    // Matched by local name only, whatever namespace the attribute is in.
    return name == u"type" || name == u"arrayType";
}

} // namespace

QString CanonicalXml(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    QList<std::pair<QString, QString>> declarations;
    QList<qsizetype> scopes;
    QStringList lines;
    QString text;
    int depth = 0;
    const auto resolve = [&declarations](QStringView value) -> QString {
        const qsizetype colon = value.indexOf(u':');
        const QStringView prefix = colon < 0 ? QStringView() : value.left(colon);
        // Searches from the newest declaration so that an inner redeclaration of a prefix hides
        // the outer one; a value with no colon looks up the default namespace, and an unknown
        // prefix leaves the value unchanged.
        for (qsizetype i = declarations.size() - 1; i >= 0; --i) {
            if (declarations.at(i).first == prefix)
                return u'{' + declarations.at(i).second + u'}' + value.mid(colon + 1).toString();
        }
        return value.toString();
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (!text.trimmed().isEmpty())
                lines.last() += u" = "_s + text.trimmed();
            text.clear();
            // Remembers how many declarations were in scope before this element, so that its end
            // drops just the ones it added.
            scopes.append(declarations.size());
            for (const QXmlStreamNamespaceDeclaration& d : reader.namespaceDeclarations())
                declarations.append({d.prefix().toString(), d.namespaceUri().toString()});
            QStringList attributes;
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                const QString value = HoldsQualifiedName(a.name()) ? resolve(a.value()) : a.value().toString();
                attributes.append(u'{' + a.namespaceUri().toString() + u'}' + a.name().toString() + u"=\"" + value
                                  + u'"');
            }
            attributes.sort();
            lines.append(QString(depth * 2, u' ') + u'{' + reader.namespaceUri().toString() + u'}'
                         + reader.name().toString()
                         + (attributes.isEmpty() ? QString() : u' ' + attributes.join(u' ')));
            ++depth;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!text.trimmed().isEmpty())
                lines.last() += u" = "_s + text.trimmed();
            text.clear();
            declarations.resize(scopes.takeLast());
            --depth;
            break;
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        lines.append(u"XML ERROR: "_s + reader.errorString());
    return lines.join(u'\n');
}

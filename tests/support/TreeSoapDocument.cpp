/*
 * Parses a SOAP 1.1 message into a flat list of nodes linked by index (first child, last child,
 * next sibling), then copies values out of it into structures that WireType tables describe. Parse
 * runs the Builder's single pass, which enforces the element and nesting limits and tracks
 * namespace declarations per element. It then demands an Envelope root with a Body and remembers
 * the Body's first element. read walks from that element: readRecord matches children to fields by
 * name, resolve follows href references to nodes carrying ids, readField converts by kind, and
 * readArray appends one entry per child. One ReadState per read totals the bytes and values
 * produced against the limits and caches Base64 decodes by node.
 */
#include "support/TreeSoapDocument.h"

#include "service/MessageLimits.h"
#include "service/SoapNamespaces.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Records of the table nest four deep at most; anything deeper is a reference loop.
constexpr int MaxDepth = 16;
// A chain of more than this many href-to-id hops is reported as a reference loop.
constexpr int MaxReferenceHops = 8;

// Accepts base64Binary or base64 from an XML Schema namespace, and base64 from the SOAP encoding
// namespace. The namespace checked is the one resolved from the xsi:type prefix.
bool IsBase64Type(const QString& typeNs, const QString& typeName)
{
    if (SoapNamespaces::IsSchema(typeNs))
        return typeName == u"base64Binary" || typeName == u"base64";
    return typeNs == SoapNamespaces::Encoding && typeName == u"base64";
}

// Only these exact spellings count, so "TRUE" or "yes" leave the node non-nil.
bool IsTrue(QStringView value)
{
    return value == u"true" || value == u"1";
}

Result<QByteArray> DecodeBase64Binary(const QString& text, const QString& element)
{
    QByteArray compact;
    compact.reserve(text.size());
    // Whitespace is dropped so that wrapped Base64 decodes. Characters past ASCII become '!' so
    // that they make the strict decoder fail, rather than being cut down to a byte that might be
    // valid Base64.
    for (const QChar c : text) {
        if (!c.isSpace())
            compact.append(static_cast<char>(c.unicode() < 128 ? c.unicode() : '!'));
    }
    auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return Error{u"érvénytelen Base64 adat a(z) „%1” elemben"_s.arg(element)};
    return *decoded;
}

} // namespace

// Builds the node list with one pass of the stream reader, resolving xsi:type prefixes against
// the namespace declarations in scope.
class TreeSoapDocument::Builder {
public:
    explicit Builder(TreeSoapDocument& document) : m_doc(document) { }

    Status build(const QByteArray& xml)
    {
        // For a 6000-byte message the reservation is 116 nodes, and it never exceeds MaxElements.
        QXmlStreamReader reader(xml);
        // Encoded answers carry roughly one element per 60 bytes.
        m_doc.m_nodes.reserve(std::min<qsizetype>(xml.size() / 60 + 16, MessageLimits::MaxElements));
        // Indexes of the elements not yet closed; the last one is the parent of the next element.
        QList<int> open;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                // Both limits are checked before anything of the new element is recorded. So the
                // node count never passes MaxElements, and the open stack never holds more than
                // MaxNesting entries.
                if (m_doc.m_nodes.size() >= MessageLimits::MaxElements)
                    return Error{u"túl sok elem (legfeljebb %1)"_s.arg(MessageLimits::MaxElements)};
                if (open.size() >= MessageLimits::MaxNesting)
                    return Error{
                        u"túl mélyen egymásba ágyazott elemek (legfeljebb %1 szint)"_s.arg(MessageLimits::MaxNesting)};
                // The scope mark is taken before this element's declarations are appended.
                // Resizing back to it at the element's end therefore drops exactly those
                // declarations, and addNode already sees them when resolving the element's own
                // xsi:type.
                m_scopes.append(static_cast<int>(m_declarations.size()));
                for (const QXmlStreamNamespaceDeclaration& d : reader.namespaceDeclarations())
                    m_declarations.append({d.prefix().toString(), d.namespaceUri().toString()});
                open.append(addNode(reader, open.isEmpty() ? -1 : open.last()));
                break;
            case QXmlStreamReader::EndElement:
                open.removeLast();
                m_declarations.resize(m_scopes.takeLast());
                break;
            case QXmlStreamReader::Characters:
                // Text outside any element is dropped. Text that arrives in several pieces is
                // joined onto the innermost open element.
                if (!open.isEmpty())
                    m_doc.m_nodes[open.last()].text += reader.text();
                break;
            default:
                break;
            }
        }
        // The reader stops at its first error, which ends the loop, so malformed or truncated XML
        // is reported here with its position.
        if (reader.hasError())
            return Error{u"hibás XML (%1. sor, %2. oszlop): %3"_s.arg(reader.lineNumber())
                             .arg(reader.columnNumber())
                             .arg(reader.errorString())};
        return {};
    }

private:
    QString namespaceOfPrefix(QStringView prefix) const
    {
        // Searches from the newest declaration, so an inner redeclaration hides an outer one. An
        // empty prefix finds a default-namespace declaration, and an unknown prefix gives an empty
        // namespace.
        for (qsizetype i = m_declarations.size() - 1; i >= 0; --i) {
            if (m_declarations.at(i).first == prefix)
                return m_declarations.at(i).second;
        }
        return {};
    }

    // Element, namespace and type names repeat throughout a message: each distinct one is kept
    // once and shared.
    QString intern(QStringView text)
    {
        for (const QString& known : m_names) {
            if (known == text)
                return known;
        }
        // Past 128 distinct names, new ones are returned as separate copies. They still compare
        // equal; only the sharing stops.
        if (m_names.size() >= MaxInternedNames)
            return text.toString();
        m_names.append(text.toString());
        return m_names.last();
    }

    int addNode(const QXmlStreamReader& reader, int parent)
    {
        Node node;
        node.ns = intern(reader.namespaceUri());
        node.name = intern(reader.name());
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            const QStringView ns = attribute.namespaceUri();
            const QStringView name = attribute.name();
            // An href loses a leading '#' only. An id is mapped to the index this node gets when
            // it is appended below.
            if (ns.isEmpty() && name == u"href") {
                const QStringView value = attribute.value();
                node.href = (value.startsWith(u'#') ? value.mid(1) : value).toString();
            } else if (ns.isEmpty() && name == u"id") {
                m_doc.m_ids.insert(attribute.value().toString(), static_cast<int>(m_doc.m_nodes.size()));
            } else if (SoapNamespaces::IsSchemaInstance(ns)) {
                if (name == u"type") {
                    const QStringView value = attribute.value();
                    // Without a colon, colon is -1, so the whole value becomes the type name and
                    // the empty prefix looks up the default namespace. For example, "xsd:int"
                    // gives prefix "xsd" and name "int".
                    const qsizetype colon = value.indexOf(u':');
                    node.typeNs = namespaceOfPrefix(colon < 0 ? QStringView() : value.left(colon));
                    node.typeName = intern(value.mid(colon + 1));
                } else if (name == u"nil" || name == u"null") {
                    node.nil = IsTrue(attribute.value());
                }
            }
        }
        const int index = static_cast<int>(m_doc.m_nodes.size());
        m_doc.m_nodes.append(std::move(node));
        // Appending through lastChild keeps children in document order without walking the sibling
        // chain.
        if (parent >= 0) {
            Node& p = m_doc.m_nodes[parent];
            if (p.lastChild < 0)
                p.firstChild = index;
            else
                m_doc.m_nodes[p.lastChild].nextSibling = index;
            p.lastChild = index;
        }
        return index;
    }

    static constexpr qsizetype MaxInternedNames = 128;

    TreeSoapDocument& m_doc;
    // Prefix and namespace pairs in declaration order. For each open element, m_scopes holds the
    // size this list had when that element started.
    QList<std::pair<QString, QString>> m_declarations;
    QList<int> m_scopes;
    QList<QString> m_names;
};

Result<TreeSoapDocument> TreeSoapDocument::Parse(const QByteArray& xml)
{
    // The size limit is checked before any parsing.
    if (xml.size() > MessageLimits::MaxBodyBytes)
        return Error{u"túl nagy üzenet: %1 bájt (legfeljebb %2)"_s.arg(xml.size()).arg(MessageLimits::MaxBodyBytes)};
    TreeSoapDocument document;
    if (Status built = Builder(document).build(xml); !built)
        return built.error();
    if (document.m_nodes.isEmpty())
        return Error{u"üres válasz"_s};
    const Node& root = document.m_nodes.first();
    // The root must be Envelope in the SOAP envelope namespace, and Body must be its direct child.
    // The Body's first child element becomes the element that all later calls read from; text
    // directly inside Body makes no node.
    if (root.ns != SoapNamespaces::Envelope || root.name != u"Envelope")
        return Error{u"nem SOAP 1.1 boríték (a gyökérelem „%1”)"_s.arg(root.name)};
    const int body = document.childNamed(0, SoapNamespaces::Envelope, u"Body");
    if (body < 0)
        return Error{u"hiányzik a SOAP Body"_s};
    document.m_bodyElement = document.m_nodes.at(body).firstChild;
    if (document.m_bodyElement < 0)
        return Error{u"üres a SOAP Body"_s};
    return document;
}

bool TreeSoapDocument::isFault() const
{
    const Node& element = m_nodes.at(m_bodyElement);
    // Only a Fault in the envelope namespace counts.
    return element.ns == SoapNamespaces::Envelope && element.name == u"Fault";
}

QString TreeSoapDocument::faultCode() const
{
    // faultcode and faultstring are looked up as unqualified children of the Body's element, and
    // their text is trimmed. Absent ones give an empty string.
    const int code = childNamed(m_bodyElement, {}, u"faultcode");
    return code < 0 ? QString() : m_nodes.at(code).text.trimmed();
}

QString TreeSoapDocument::faultString() const
{
    const int text = childNamed(m_bodyElement, {}, u"faultstring");
    return text < 0 ? QString() : m_nodes.at(text).text.trimmed();
}

QString TreeSoapDocument::bodyElementName() const
{
    return m_nodes.at(m_bodyElement).name;
}

QString TreeSoapDocument::bodyElementNamespace() const
{
    return m_nodes.at(m_bodyElement).ns;
}

Status TreeSoapDocument::read(const WireType& params, void* values) const
{
    // Each call starts a fresh state, so the limits and the Base64 cache apply per read.
    ReadState state;
    return readRecord(m_bodyElement, params, values, 0, state);
}

int TreeSoapDocument::childNamed(int parent, QLatin1StringView ns, QStringView name) const
{
    // Returns the first child in document order whose name and namespace both match exactly, or -1
    // when none does.
    for (int child = m_nodes.at(parent).firstChild; child >= 0; child = m_nodes.at(child).nextSibling) {
        const Node& node = m_nodes.at(child);
        if (node.name == name && node.ns == ns)
            return child;
    }
    return -1;
}

Result<int> TreeSoapDocument::resolve(int node) const
{
    // Follows href links until it reaches a node without one. A child with href "#b", pointing to
    // a node with id "b" and no href, resolves to that node after one hop. An id that no node
    // carries is an error. A chain still going after MaxReferenceHops hops, such as a node
    // pointing at itself, is reported as circular.
    for (int hop = 0; hop < MaxReferenceHops; ++hop) {
        const QString& href = m_nodes.at(node).href;
        if (href.isEmpty())
            return node;
        const auto target = m_ids.constFind(href);
        if (target == m_ids.constEnd())
            return Error{u"ismeretlen hivatkozás: #%1"_s.arg(href)};
        node = *target;
    }
    return Error{u"körkörös hivatkozás"_s};
}

Status TreeSoapDocument::readRecord(int node, const WireType& type, void* record, int depth, ReadState& state) const
{
    // Reading stops past MaxDepth nesting levels. This also bounds the recursion when a reference
    // points back to an ancestor.
    if (depth > MaxDepth)
        return Error{u"túl mélyen egymásba ágyazott értékek"_s};
    for (int child = m_nodes.at(node).firstChild; child >= 0; child = m_nodes.at(child).nextSibling) {
        const WireField* field = type.field(m_nodes.at(child).name);
        if (!field)
            continue; // an element the table does not know is skipped
        const Result<int> value = resolve(child);
        if (!value)
            return value.error();
        // Nil is checked on the resolved node, so a reference to a nil element is skipped just
        // like a nil element itself.
        if (m_nodes.at(*value).nil)
            continue;
        if (Status read = readField(*value, *field, field->emplace(record), depth, state); !read)
            return read;
    }
    return {};
}

Status TreeSoapDocument::readArray(int node, const WireType& type, void* list, int depth, ReadState& state) const
{
    // Every child is an entry, whatever its name. Each counts as one value before it is appended,
    // and a nil entry is still appended but left unread. Entries are read at depth + 1 on top of
    // the depth + 1 that readField passed, so each array level uses two levels of MaxDepth.
    const WireType& element = *type.element();
    for (int child = m_nodes.at(node).firstChild; child >= 0; child = m_nodes.at(child).nextSibling) {
        const Result<int> value = resolve(child);
        if (!value)
            return value.error();
        if (Status counted = count(0, 1, state); !counted)
            return counted;
        void* entry = type.append(list);
        if (m_nodes.at(*value).nil)
            continue;
        if (Status read = readRecord(*value, element, entry, depth + 1, state); !read)
            return read;
    }
    return {};
}

Status TreeSoapDocument::readField(int node, const WireField& field, void* storage, int depth, ReadState& state) const
{
    // Every field read counts as one value, including records and arrays, which count before their
    // contents do.
    if (Status counted = count(0, 1, state); !counted)
        return counted;
    const Node& value = m_nodes.at(node);
    switch (field.kind) {
    case WireKind::Int: {
        bool ok = false;
        // Surrounding whitespace is allowed. Anything toInt rejects, including numbers outside 32
        // bits, is an error quoting the element and its text.
        const qint32 number = value.text.trimmed().toInt(&ok);
        if (!ok)
            return Error{u"érvénytelen egész szám a(z) „%1” elemben: „%2”"_s.arg(field.element, value.text)};
        *static_cast<qint32*>(storage) = number;
        return {};
    }
    case WireKind::String:
        if (IsBase64Type(value.typeNs, value.typeName)) {
            // Some toolkits send text that is not plain ASCII as base64Binary.
            const Result<QByteArray> bytes = decodedBytes(node, field.element, state);
            if (!bytes)
                return bytes.error();
            *static_cast<QString*>(storage) = QString::fromUtf8(*bytes);
        } else {
            // Plain text counts two bytes per UTF-16 unit, so a 10-character string adds 20 bytes.
            if (Status counted = count(value.text.size() * qsizetype(sizeof(QChar)), 0, state); !counted)
                return counted;
            *static_cast<QString*>(storage) = value.text;
        }
        return {};
    case WireKind::Bytes: {
        // Bytes fields are decoded as Base64 whatever xsi:type says.
        const Result<QByteArray> bytes = decodedBytes(node, field.element, state);
        if (!bytes)
            return bytes.error();
        *static_cast<QByteArray*>(storage) = *bytes;
        return {};
    }
    case WireKind::Record:
        return readRecord(node, *field.type(), storage, depth + 1, state);
    case WireKind::Array:
        return readArray(node, *field.type(), storage, depth + 1, state);
    }
    return {};
}

Result<QByteArray> TreeSoapDocument::decodedBytes(int node, const QString& element, ReadState& state) const
{
    // The cache is keyed by node, so a Base64 element reached through several references is
    // decoded once. Each read of it still counts its full size against the limit.
    auto known = state.decodedBytes.constFind(node);
    if (known == state.decodedBytes.constEnd()) {
        Result<QByteArray> bytes = DecodeBase64Binary(m_nodes.at(node).text, element);
        if (!bytes)
            return bytes.error();
        known = state.decodedBytes.insert(node, *bytes);
    }
    if (Status counted = count(known->size(), 0, state); !counted)
        return counted.error();
    return *known;
}

Status TreeSoapDocument::count(qint64 bytes, qint64 values, ReadState& state)
{
    // The totals are updated before they are checked, bytes before values, and they accumulate
    // across the whole read.
    state.producedBytes += bytes;
    if (state.producedBytes > MessageLimits::MaxDecodedBytes)
        return Error{u"túl sok adat: a kibontott értékek együtt több mint %1 bájtot tesznek ki"_s.arg(
            MessageLimits::MaxDecodedBytes)};
    state.producedValues += values;
    if (state.producedValues > MessageLimits::MaxDecodedValues)
        return Error{u"túl sok érték (legfeljebb %1)"_s.arg(MessageLimits::MaxDecodedValues)};
    return {};
}

} // namespace bq

/*
 * Serializes a call, an answer or a Fault into a SOAP 1.1 envelope as UTF-8 bytes, appending
 * straight into one QByteArray with no document tree. SoapMessageWriter makes one MessageBuilder
 * per message. It must call startEnvelope, then writeCall or writeFault, then endEnvelope in that
 * order, because each only appends to the shared buffer and the envelope's tags are split between
 * the first and the last. writeCall writes each parameter either as a scalar child or as an href
 * reference. Each reference queues its record or array in m_pending under the next id, and the
 * queue is drained after the call element, which may queue more. Names, texts and the service
 * namespace pass through AppendEscaped.
 */
#include "service/SoapMessageWriter.h"

#include "core/TextHelpers.h"
#include "service/SoapNamespaces.h"

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Prefixes bound in startEnvelope: NS1 to the service namespace, declared only when that namespace
// is not empty, and NS2 to SoapNamespaces::Index.
constexpr QByteArrayView ServicePrefix = "NS1";
constexpr QByteArrayView IndexPrefix = "NS2";

// One structured value waiting to be written as a multi-reference element.
struct PendingValue {
    // Value of the id attribute and of the href that points at it; ids start at 1 and follow queue
    // order.
    int id;
    const WireType* type;
    // Points into the caller's values, so it must stay valid until the builder has written the
    // queue.
    const void* value;
};

// How a text is escaped: content of a value (a carriage return as a character reference, other
// control characters XML 1.0 cannot carry as U+FFFD), content of a Fault (those left out), or an
// attribute value (white space as character references). U+FFFE and U+FFFF are left out, a lone
// surrogate becomes U+FFFD.
enum class TextUse { Value, FaultText, Attribute };

// Walks UTF-16 units: units from 0x80 up are written as UTF-8 (a surrogate pair is joined into one
// code point first), while ASCII goes through the markup and control-character rules below; in
// Value use, "a<b" followed by U+0001 becomes "a&lt;b" followed by U+FFFD.
void AppendEscaped(QByteArray& out, QStringView text, TextUse use)
{
    const char16_t* p = text.utf16();
    const char16_t* end = p + text.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c >= 0x80) {
            // Consumes the low surrogate too, so the pair yields one four-byte UTF-8 sequence.
            if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p)) {
                AppendUtf8(out, QChar::surrogateToUcs4(c, *p++));
            } else if (QChar::isSurrogate(c)) {
                AppendUtf8(out, QChar::ReplacementCharacter);
            } else if (c >= 0xFFFE) {
                continue; // not a character: left out
            } else {
                AppendUtf8(out, c);
            }
            continue;
        }
        switch (c) {
        case u'<':
            out.append("&lt;");
            continue;
        case u'>':
            out.append("&gt;");
            continue;
        case u'&':
            out.append("&amp;");
            continue;
        // The apostrophe is not escaped, since every attribute value this file writes is quoted
        // with double quotes.
        case u'"':
            out.append("&quot;");
            continue;
        default:
            break;
        }
        if (c >= 0x20) {
            out.append(static_cast<char>(c));
        } else if (use == TextUse::Attribute && (c == u'\n' || c == u'\r' || c == u'\t')) {
            out.append(c == u'\n' ? "&#10;" : c == u'\r' ? "&#13;" : "&#9;");
        } else if (c == u'\t' || c == u'\n' || (use == TextUse::FaultText && c == u'\r')) {
            out.append(static_cast<char>(c));
        } else if (use != TextUse::Value) {
            continue; // a control character XML cannot carry is left out
        } else if (c == u'\r') {
            // Sent as a reference, or the reader's line-end handling would turn CR LF into LF.
            out.append("&#13;");
        } else {
            AppendUtf8(out, QChar::ReplacementCharacter);
        }
    }
}

void AppendBase64(QByteArray& out, const QByteArray& bytes)
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const qsizetype size = bytes.size();
    const qsizetype start = out.size();
    // Sizes the output for the whole encoding at once, padding included: 5 bytes take (5 + 2) / 3
    // * 4 = 8 characters, one full group and one padded group.
    out.resize(start + (size + 2) / 3 * 4);
    char* o = out.data() + start;
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype i = 0;
    for (; i + 3 <= size; i += 3) {
        const quint32 triple = (quint32(in[i]) << 16) | (quint32(in[i + 1]) << 8) | in[i + 2];
        *o++ = Alphabet[(triple >> 18) & 0x3F];
        *o++ = Alphabet[(triple >> 12) & 0x3F];
        *o++ = Alphabet[(triple >> 6) & 0x3F];
        *o++ = Alphabet[triple & 0x3F];
    }
    // One or two bytes remain: they are encoded as if zero-padded to three, and '=' stands for
    // each character the missing bytes would give, so 0x4D 0x61 becomes "TWE=".
    if (i < size) {
        const bool two = i + 1 < size;
        const quint32 triple = (quint32(in[i]) << 16) | (two ? quint32(in[i + 1]) << 8 : 0);
        *o++ = Alphabet[(triple >> 18) & 0x3F];
        *o++ = Alphabet[(triple >> 12) & 0x3F];
        *o++ = two ? Alphabet[(triple >> 6) & 0x3F] : '=';
        *o++ = '=';
    }
}

// Names are escaped like fault text: markup characters become entities, and control characters
// other than tab, LF and CR are left out.
void AppendName(QByteArray& out, QStringView name)
{
    AppendEscaped(out, name, TextUse::FaultText);
}

// Writes the message into its bytes as it goes, in the layout of an XML writer without
// indentation: an element without content closes as an empty-element tag.
class MessageBuilder {
public:
    // Keeps a reference to the caller's buffer, which must outlive the builder.
    MessageBuilder(QByteArray& out, const QString& serviceNamespace) : m_out(out), m_serviceNamespace(serviceNamespace)
    {
    }

    // Each literal after the first begins with the quote that closes the previous attribute value,
    // so the pieces must stay in this order.
    void startEnvelope()
    {
        m_out.append(R"(<?xml version="1.0" encoding="UTF-8"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=")");
        m_out.append(Latin1(SoapNamespaces::Envelope));
        m_out.append(R"(" xmlns:SOAP-ENC=")");
        m_out.append(Latin1(SoapNamespaces::Encoding));
        m_out.append(R"(" xmlns:xsd=")");
        m_out.append(Latin1(SoapNamespaces::Schema2001));
        m_out.append(R"(" xmlns:xsi=")");
        m_out.append(Latin1(SoapNamespaces::Instance2001));
        // Without a service namespace, NS1 is not declared and the call element goes unprefixed
        // (see servicePrefix).
        if (!m_serviceNamespace.isEmpty()) {
            m_out.append(R"(" xmlns:NS1=")");
            AppendEscaped(m_out, m_serviceNamespace, TextUse::Attribute);
        }
        m_out.append(R"(" xmlns:NS2=")");
        m_out.append(Latin1(SoapNamespaces::Index));
        // Declared on the Body so that it covers the multi-reference values after the call too.
        m_out.append(R"("><SOAP-ENV:Body SOAP-ENV:encodingStyle=")");
        m_out.append(Latin1(SoapNamespaces::Encoding));
        m_out.append(R"(">)");
    }

    void endEnvelope() { m_out.append("</SOAP-ENV:Body></SOAP-ENV:Envelope>\n"); }

    void writeCall(const QString& elementName, const WireType& params, const void* values)
    {
        m_out.append('<');
        appendQualified(servicePrefix(), elementName);
        // Remembers the index of '>' so that closeElement can turn "<NS1:op>" into "<NS1:op/>"
        // when no field was written.
        const qsizetype startTagEnd = m_out.size();
        m_out.append('>');
        writeFields(params, values);
        closeElement(startTagEnd, servicePrefix(), elementName);
        // Values referred to by values written here join the end of the queue.
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            // Copied rather than referenced, because writing it may append to m_pending and
            // reallocate the list.
            const PendingValue pending = m_pending.at(i);
            if (pending.type->kind == WireKind::Array)
                writeArray(pending);
            else
                writeRecord(pending);
        }
    }

    // The Fault's faultcode and faultstring children are unprefixed, so no service namespace is
    // needed.
    void writeFault(const QString& faultCode, const QString& faultString)
    {
        m_out.append("<SOAP-ENV:Fault><faultcode>");
        AppendEscaped(m_out, faultCode, TextUse::FaultText);
        m_out.append("</faultcode><faultstring>");
        AppendEscaped(m_out, faultString, TextUse::FaultText);
        m_out.append("</faultstring></SOAP-ENV:Fault>");
    }

private:
    static QByteArrayView Latin1(QLatin1StringView text) { return {text.data(), text.size()}; }

    // The prefix of an element in the service's namespace: none when there is no such namespace.
    QByteArrayView servicePrefix() const { return m_serviceNamespace.isEmpty() ? QByteArrayView() : ServicePrefix; }

    // A type in the service namespace takes the service prefix (or none); any other type takes
    // NS2.
    QByteArrayView prefixOf(const WireType& type) const
    {
        return type.ns == WireNamespace::Service ? servicePrefix() : IndexPrefix;
    }

    // The type attribute names the prefix as declared.
    static QByteArrayView typePrefixOf(const WireType& type)
    {
        return type.ns == WireNamespace::Service ? ServicePrefix : IndexPrefix;
    }

    void appendQualified(QByteArrayView prefix, QStringView name)
    {
        if (!prefix.isEmpty()) {
            m_out.append(prefix);
            m_out.append(':');
        }
        AppendName(m_out, name);
    }

    // Ends the element whose start tag ends at `startTagEnd` (its ">"): as an empty-element tag
    // when nothing was written into it.
    void closeElement(qsizetype startTagEnd, QByteArrayView prefix, QStringView name)
    {
        // Nothing follows the '>': it is replaced so that, for example, "<a></a>" comes out as
        // "<a/>".
        if (m_out.size() == startTagEnd + 1) {
            m_out.chop(1);
            m_out.append("/>");
            return;
        }
        m_out.append("</");
        appendQualified(prefix, name);
        m_out.append('>');
    }

    // Scalar elements are unprefixed and always carry an xsi:type that uses the xsd prefix
    // declared in startEnvelope.
    void writeScalarStart(const QString& element, QByteArrayView xsdType)
    {
        m_out.append('<');
        AppendName(m_out, element);
        m_out.append(R"( xsi:type=")");
        m_out.append(xsdType);
        m_out.append(R"(">)");
    }

    void writeScalarEnd(const QString& element)
    {
        m_out.append("</");
        AppendName(m_out, element);
        m_out.append('>');
    }

    // Queues the value under the next id and writes only an empty element pointing at it. A value
    // reached from two places is queued, and written, twice.
    void writeReference(const QString& element, const WireType& type, const void* value)
    {
        const int id = static_cast<int>(m_pending.size()) + 1;
        m_pending.append({id, &type, value});
        m_out.append('<');
        AppendName(m_out, element);
        m_out.append(R"( href="#)");
        m_out.append(QByteArray::number(id));
        m_out.append(R"("/>)");
    }

    void writeFields(const WireType& type, const void* record)
    {
        for (const WireField& field : type.fields) {
            const void* value = field.valueIn(record);
            if (!value)
                continue; // an optional field that was never assigned
            switch (field.kind) {
            case WireKind::Int:
                writeScalarStart(field.element, "xsd:int");
                m_out.append(QByteArray::number(*static_cast<const qint32*>(value)));
                writeScalarEnd(field.element);
                break;
            case WireKind::String:
                writeScalarStart(field.element, "xsd:string");
                AppendEscaped(m_out, *static_cast<const QString*>(value), TextUse::Value);
                writeScalarEnd(field.element);
                break;
            case WireKind::Bytes: {
                const QByteArray& bytes = *static_cast<const QByteArray*>(value);
                // Reserves roughly the encoded size plus room for the tags before the large Base64
                // append.
                m_out.reserve(m_out.size() + bytes.size() / 3 * 4 + 64);
                writeScalarStart(field.element, "xsd:base64Binary");
                AppendBase64(m_out, bytes);
                writeScalarEnd(field.element);
                break;
            }
            case WireKind::Record:
            case WireKind::Array:
                // Records and arrays are never written inline: field.type() supplies the type that
                // the queued value is later written with.
                writeReference(field.element, *field.type(), value);
                break;
            }
        }
    }

    // Leaves the xsi:type value open; writeRecord and writeArray each finish the attribute and the
    // start tag.
    void writeValueStart(const PendingValue& pending)
    {
        m_out.append('<');
        appendQualified(prefixOf(*pending.type), pending.type->name);
        m_out.append(R"( id=")");
        m_out.append(QByteArray::number(pending.id));
        m_out.append(R"(" xsi:type=")");
    }

    void writeRecord(const PendingValue& pending)
    {
        const WireType& type = *pending.type;
        writeValueStart(pending);
        appendQualified(typePrefixOf(type), type.name);
        m_out.append(R"(">)");
        // Index of the '>' just written, which is what closeElement expects.
        const qsizetype startTagEnd = m_out.size() - 1;
        writeFields(type, pending.value);
        closeElement(startTagEnd, prefixOf(type), type.name);
    }

    // For an array of three elements of an index-namespace type T, writes arrayType="NS2:T[3]" and
    // three item references, so three more values join the queue.
    void writeArray(const PendingValue& pending)
    {
        const WireType& array = *pending.type;
        const WireType& element = *array.element();
        const qsizetype count = array.size(pending.value);
        writeValueStart(pending);
        m_out.append(R"(SOAP-ENC:Array" SOAP-ENC:arrayType=")");
        appendQualified(typePrefixOf(element), element.name);
        m_out.append('[');
        m_out.append(QByteArray::number(count));
        m_out.append(R"(]">)");
        const qsizetype startTagEnd = m_out.size() - 1;
        for (qsizetype i = 0; i < count; ++i)
            writeReference(u"item"_s, element, array.at(pending.value, i));
        closeElement(startTagEnd, prefixOf(array), array.name);
    }

    QByteArray& m_out;
    QString m_serviceNamespace;
    // Values still to be written, in id order; writeCall reads it by index while writeReference
    // keeps appending.
    QList<PendingValue> m_pending;
};

} // namespace

SoapMessageWriter::SoapMessageWriter(QString serviceNamespace) : m_serviceNamespace(std::move(serviceNamespace)) { }

// Reserves 4 KiB up front so that small messages are built without regrowing the buffer.
QByteArray SoapMessageWriter::write(const QString& elementName, const WireType& params, const void* values) const
{
    QByteArray out;
    out.reserve(4096);
    MessageBuilder builder(out, m_serviceNamespace);
    builder.startEnvelope();
    builder.writeCall(elementName, params, values);
    builder.endEnvelope();
    return out;
}

// Passes no service namespace, so the envelope declares no NS1.
QByteArray SoapMessageWriter::writeFault(const QString& faultCode, const QString& faultString)
{
    QByteArray out;
    MessageBuilder builder(out, QString());
    builder.startEnvelope();
    builder.writeFault(faultCode, faultString);
    builder.endEnvelope();
    return out;
}

} // namespace bq

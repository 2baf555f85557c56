/*
 * Writes SOAP envelopes with QXmlStreamWriter into a byte array, either a call or a fault. Each
 * message uses a fresh StreamMessageBuilder, driven through startEnvelope, one writeCall or
 * writeFault, then endEnvelope. In a call, scalar fields are written inline with an xsi:type,
 * while records and arrays become empty elements whose href points to a numbered multi-reference
 * element. writeCall writes those elements after the call element, taking them from the m_pending
 * queue.
 */
#include "support/StreamSoapMessageWriter.h"

#include "service/SoapNamespaces.h"

#include <QBuffer>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Prefixes bound in startEnvelope; typeName puts them into xsi:type and arrayType values, so they
// must match those declarations.
const QString ServicePrefix = u"NS1"_s;
const QString IndexPrefix = u"NS2"_s;

// One structured value waiting to be written as a multi-reference element.
struct PendingValue {
    int id;
    const WireType* type;
    // Borrowed from the caller's values, which must stay alive until writeCall has drained the
    // queue.
    const void* value;
};

class StreamMessageBuilder {
public:
    StreamMessageBuilder(QByteArray* out, const QString& serviceNamespace)
        : m_buffer(out), m_serviceNamespace(serviceNamespace)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_xml.setDevice(&m_buffer);
    }

    void startEnvelope()
    {
        m_xml.writeStartDocument();
        // Declared before the Envelope starts, so they sit on it and cover the whole message; the
        // xsd: and SOAP-ENC: prefixes written inside attribute values depend on them.
        m_xml.writeNamespace(QString(SoapNamespaces::Envelope), u"SOAP-ENV"_s);
        m_xml.writeNamespace(QString(SoapNamespaces::Encoding), u"SOAP-ENC"_s);
        m_xml.writeNamespace(QString(SoapNamespaces::Schema2001), u"xsd"_s);
        m_xml.writeNamespace(QString(SoapNamespaces::Instance2001), u"xsi"_s);
        if (!m_serviceNamespace.isEmpty())
            m_xml.writeNamespace(m_serviceNamespace, ServicePrefix);
        m_xml.writeNamespace(QString(SoapNamespaces::Index), IndexPrefix);
        m_xml.writeStartElement(QString(SoapNamespaces::Envelope), u"Envelope"_s);
        m_xml.writeStartElement(QString(SoapNamespaces::Envelope), u"Body"_s);
        // Declared on the Body so that it covers the multi-reference values after the call too.
        m_xml.writeAttribute(QString(SoapNamespaces::Envelope), u"encodingStyle"_s, QString(SoapNamespaces::Encoding));
    }

    void endEnvelope()
    {
        m_xml.writeEndElement(); // Body
        m_xml.writeEndElement(); // Envelope
        m_xml.writeEndDocument();
    }

    void writeCall(const QString& elementName, const WireType& params, const void* values)
    {
        m_xml.writeStartElement(m_serviceNamespace, elementName);
        writeFields(params, values);
        m_xml.writeEndElement();
        // Values referred to by values written here join the end of the queue.
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            // The loop reads the size on each turn because writing one pending value can append
            // more, and this entry is copied because appending may reallocate the list. A call
            // field holding a record with an array of two records gives id 1 to the record, 2 to
            // the array, and 3 and 4 to its items, written in that order.
            const PendingValue pending = m_pending.at(i);
            if (pending.type->kind == WireKind::Array)
                writeArray(pending);
            else
                writeRecord(pending);
        }
    }

    void writeFault(const QString& faultCode, const QString& faultString)
    {
        m_xml.writeStartElement(QString(SoapNamespaces::Envelope), u"Fault"_s);
        m_xml.writeTextElement(u"faultcode"_s, faultCode);
        m_xml.writeTextElement(u"faultstring"_s, faultString);
        m_xml.writeEndElement();
    }

private:
    QString namespaceOf(const WireType& type) const
    {
        // Service types go in the service namespace, all others in the index namespace.
        return type.ns == WireNamespace::Service ? m_serviceNamespace : QString(SoapNamespaces::Index);
    }

    static QString typeName(const WireType& type)
    {
        return (type.ns == WireNamespace::Service ? ServicePrefix : IndexPrefix) + u':' + type.name;
    }

    void writeTypeAttribute(const QString& qualifiedType)
    {
        m_xml.writeAttribute(QString(SoapNamespaces::Instance2001), u"type"_s, qualifiedType);
    }

    void writeScalar(const QString& element, const QString& xsdType, const QString& text)
    {
        m_xml.writeStartElement(element);
        writeTypeAttribute(xsdType);
        writeText(text);
        m_xml.writeEndElement();
    }

    // A carriage return goes as a character reference, or the reader's line-end handling would
    // turn CR LF into LF. Control characters that XML 1.0 cannot carry at all become U+FFFD.
    void writeText(const QString& text)
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            // Tab, line feed and everything from 0x20 up pass as they are; only the other control
            // characters split the text.
            if (c >= 0x20 || c == u'\t' || c == u'\n')
                continue;
            m_xml.writeCharacters(text.mid(start, i - start));
            if (c == u'\r')
                m_xml.writeEntityReference(u"#13"_s);
            else
                m_xml.writeCharacters(QString(QChar::ReplacementCharacter));
            start = i + 1;
        }
        m_xml.writeCharacters(text.mid(start));
    }

    void writeReference(const QString& element, const WireType& type, const void* value)
    {
        // Ids start at 1 and equal the value's position in the queue plus one, so each reference
        // gets its own id, even when the same value is referred to twice.
        const int id = static_cast<int>(m_pending.size()) + 1;
        m_pending.append({id, &type, value});
        m_xml.writeEmptyElement(element);
        m_xml.writeAttribute(u"href"_s, u'#' + QString::number(id));
    }

    void writeFields(const WireType& type, const void* record)
    {
        for (const WireField& field : type.fields) {
            const void* value = field.valueIn(record);
            if (!value)
                continue; // an optional field that was never assigned
            switch (field.kind) {
            case WireKind::Int:
                writeScalar(field.element, u"xsd:int"_s, QString::number(*static_cast<const qint32*>(value)));
                break;
            case WireKind::String:
                writeScalar(field.element, u"xsd:string"_s, *static_cast<const QString*>(value));
                break;
            case WireKind::Bytes:
                writeScalar(field.element, u"xsd:base64Binary"_s,
                            QString::fromLatin1(static_cast<const QByteArray*>(value)->toBase64()));
                break;
            // Records and arrays are never written inline; they are queued and referenced.
            case WireKind::Record:
            case WireKind::Array:
                writeReference(field.element, *field.type(), value);
                break;
            }
        }
    }

    void writeRecord(const PendingValue& pending)
    {
        m_xml.writeStartElement(namespaceOf(*pending.type), pending.type->name);
        m_xml.writeAttribute(u"id"_s, QString::number(pending.id));
        writeTypeAttribute(typeName(*pending.type));
        writeFields(*pending.type, pending.value);
        m_xml.writeEndElement();
    }

    void writeArray(const PendingValue& pending)
    {
        const WireType& array = *pending.type;
        const WireType& element = *array.element();
        const qsizetype count = array.size(pending.value);
        m_xml.writeStartElement(namespaceOf(array), array.name);
        m_xml.writeAttribute(u"id"_s, QString::number(pending.id));
        writeTypeAttribute(u"SOAP-ENC:Array"_s);
        // The element type and count, for example NS1:Item[3] for three entries of a service type
        // named Item.
        m_xml.writeAttribute(QString(SoapNamespaces::Encoding), u"arrayType"_s,
                             typeName(element) + u'[' + QString::number(count) + u']');
        // Each entry is itself queued and referred to by href rather than written inside the
        // array.
        for (qsizetype i = 0; i < count; ++i)
            writeReference(u"item"_s, element, array.at(pending.value, i));
        m_xml.writeEndElement();
    }

    QBuffer m_buffer;
    QXmlStreamWriter m_xml;
    QString m_serviceNamespace;
    QList<PendingValue> m_pending;
};

} // namespace

StreamSoapMessageWriter::StreamSoapMessageWriter(QString serviceNamespace)
    : m_serviceNamespace(std::move(serviceNamespace))
{
}

QByteArray StreamSoapMessageWriter::write(const QString& elementName, const WireType& params, const void* values) const
{
    QByteArray out;
    // A new builder for each message, so no ids or pending values carry over between calls.
    StreamMessageBuilder builder(&out, m_serviceNamespace);
    builder.startEnvelope();
    builder.writeCall(elementName, params, values);
    builder.endEnvelope();
    return out;
}

QByteArray StreamSoapMessageWriter::writeFault(const QString& faultCode, const QString& faultString)
{
    QByteArray out;
    // No service namespace, so startEnvelope leaves the NS1 prefix undeclared.
    StreamMessageBuilder builder(&out, QString());
    builder.startEnvelope();
    builder.writeFault(faultCode, faultString);
    builder.endEnvelope();
    return out;
}

} // namespace bq

/*
 * Builds a WSDL 1.1 document for the service from the operation table in bq::MarlioOperations.
 * WriteServiceDescription runs a one-shot DescriptionWriter. Its QXmlStreamWriter writes through a
 * QBuffer straight into the caller's byte array. write emits the sections in WSDL order: the
 * schemas of every named wire type reached from the operations, then two messages per operation,
 * the port type, the rpc/encoded SOAP binding, and the service with its address. Each section
 * walks the same operation table, so names such as "<operation>Request" must match across the
 * messages, the port type and the binding.
 */
#include "SimWsdl.h"

#include "service/MarlioOperations.h"
#include "service/SoapNamespaces.h"

#include <QBuffer>
#include <QSet>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

// These are the namespace URIs declared on the root element. The prefixes bound to them in write
// are the ones that the type references below spell out as plain text.
const QString Wsdl = u"http://schemas.xmlsoap.org/wsdl/"_s;
const QString WsdlSoap = u"http://schemas.xmlsoap.org/wsdl/soap/"_s;
const QString Xsd = QString(bq::SoapNamespaces::Schema2001);
const QString Encoding = QString(bq::SoapNamespaces::Encoding);

// The buffer is opened once in the constructor, so each instance produces a single document.
class DescriptionWriter {
public:
    // The buffer wraps `out`, so everything written lands in the caller's array. It is opened
    // before the writer is pointed at it, so that the first write succeeds.
    DescriptionWriter(QByteArray* out, QString namespaceUri) : m_buffer(out), m_ns(std::move(namespaceUri))
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_xml.setDevice(&m_buffer);
        m_xml.setAutoFormatting(true);
    }

    void write(const QString& endpoint)
    {
        m_xml.writeStartDocument();
        // Namespaces declared before the root start element are placed on that element. The whole
        // document can therefore use the wsdl, soap, xsd, SOAP-ENC, tns and idx prefixes that
        // typeRef, qualified and writeBody build as text.
        m_xml.writeNamespace(Wsdl, u"wsdl"_s);
        m_xml.writeNamespace(WsdlSoap, u"soap"_s);
        m_xml.writeNamespace(Xsd, u"xsd"_s);
        m_xml.writeNamespace(Encoding, u"SOAP-ENC"_s);
        m_xml.writeNamespace(m_ns, u"tns"_s);
        m_xml.writeNamespace(QString(bq::SoapNamespaces::Index), u"idx"_s);
        m_xml.writeStartElement(Wsdl, u"definitions"_s);
        m_xml.writeAttribute(u"name"_s, u"MarlioServer"_s);
        m_xml.writeAttribute(u"targetNamespace"_s, m_ns);
        // WSDL 1.1 lists types, messages, portType, binding and service in this order, and each
        // later section refers to names that the earlier ones define.
        writeTypes();
        writeMessages();
        writePortType();
        writeBinding();
        writeService(endpoint);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    // Scalars map to XML Schema built-ins, and every other kind is named by its own type with a
    // prefix from qualified. For example, an Int field gives "xsd:int", and a field whose type is
    // a service type named X gives "tns:X".
    QString typeRef(const bq::WireField& field) const
    {
        switch (field.kind) {
        case bq::WireKind::Int:
            return u"xsd:int"_s;
        case bq::WireKind::String:
            return u"xsd:string"_s;
        case bq::WireKind::Bytes:
            return u"xsd:base64Binary"_s;
        default:
            return qualified(*field.type());
        }
    }

    static QString qualified(const bq::WireType& type)
    {
        // Only Service types get tns:, and any other namespace falls back to idx:. This matches
        // the two schemas that writeTypes writes.
        return (type.ns == bq::WireNamespace::Service ? u"tns:"_s : u"idx:"_s) + type.name;
    }

    // A depth-first walk lists each named type once, in the order first reached, so a type comes
    // before the types of its fields. Types with no namespace are walked through but not listed,
    // so their field and element types still get schemas.
    void collect(const bq::WireType& type, QList<const bq::WireType*>& types)
    {
        // Types are identified by address, not by name, so two distinct table entries sharing a
        // name would both be listed.
        if (types.contains(&type))
            return;
        if (type.ns != bq::WireNamespace::None)
            types.append(&type);
        if (type.kind == bq::WireKind::Array)
            collect(*type.element(), types);
        for (const bq::WireField& field : type.fields) {
            // A field whose type is unset has nothing to descend into.
            if (field.type)
                collect(*field.type(), types);
        }
    }

    // Writes one xsd:schema per namespace. Arrays become SOAP-encoded array restrictions whose
    // wsdl:arrayType names the element type followed by "[]", so an element type tns:X gives
    // "tns:X[]". Structures become a sequence with one element per field, in field order.
    void writeSchema(const QString& targetNamespace, const QList<const bq::WireType*>& types)
    {
        m_xml.writeStartElement(Xsd, u"schema"_s);
        m_xml.writeAttribute(u"targetNamespace"_s, targetNamespace);
        for (const bq::WireType* type : types) {
            m_xml.writeStartElement(Xsd, u"complexType"_s);
            m_xml.writeAttribute(u"name"_s, type->name);
            if (type->kind == bq::WireKind::Array) {
                m_xml.writeStartElement(Xsd, u"complexContent"_s);
                m_xml.writeStartElement(Xsd, u"restriction"_s);
                m_xml.writeAttribute(u"base"_s, u"SOAP-ENC:Array"_s);
                m_xml.writeEmptyElement(Xsd, u"attribute"_s);
                m_xml.writeAttribute(u"ref"_s, u"SOAP-ENC:arrayType"_s);
                m_xml.writeAttribute(Wsdl, u"arrayType"_s, qualified(*type->element()) + u"[]"_s);
                m_xml.writeEndElement();
                m_xml.writeEndElement();
            } else {
                m_xml.writeStartElement(Xsd, u"sequence"_s);
                for (const bq::WireField& field : type->fields) {
                    m_xml.writeEmptyElement(Xsd, u"element"_s);
                    m_xml.writeAttribute(u"name"_s, field.element);
                    m_xml.writeAttribute(u"type"_s, typeRef(field));
                    // Array fields and optional fields may be absent from a message, so they get
                    // minOccurs="0". Every other field keeps the schema default of exactly one
                    // occurrence.
                    if (field.kind == bq::WireKind::Array || field.optional)
                        m_xml.writeAttribute(u"minOccurs"_s, u"0"_s);
                }
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    // Service types go into the schema of the target namespace and all others into the index
    // schema. A type used by several operations appears only once, because collect fills one
    // shared list.
    void writeTypes()
    {
        QList<const bq::WireType*> all;
        for (const bq::WireOperation& operation : bq::MarlioOperations()) {
            collect(*operation.params, all);
            collect(*operation.answer, all);
        }
        QList<const bq::WireType*> service;
        QList<const bq::WireType*> index;
        for (const bq::WireType* type : all)
            (type->ns == bq::WireNamespace::Service ? service : index).append(type);
        m_xml.writeStartElement(Wsdl, u"types"_s);
        writeSchema(m_ns, service);
        writeSchema(QString(bq::SoapNamespaces::Index), index);
        m_xml.writeEndElement();
    }

    // Each field of the params or answer type becomes one RPC part, named by the field's element
    // name and typed the same way as a schema element.
    void writeMessage(const QString& name, const bq::WireType& parts)
    {
        m_xml.writeStartElement(Wsdl, u"message"_s);
        m_xml.writeAttribute(u"name"_s, name);
        for (const bq::WireField& field : parts.fields) {
            m_xml.writeEmptyElement(Wsdl, u"part"_s);
            m_xml.writeAttribute(u"name"_s, field.element);
            m_xml.writeAttribute(u"type"_s, typeRef(field));
        }
        m_xml.writeEndElement();
    }

    void writeMessages()
    {
        for (const bq::WireOperation& operation : bq::MarlioOperations()) {
            // The portType references these names as "tns:<name>Request" and "tns:<name>Response",
            // so a change to the suffix here needs the same change there.
            writeMessage(operation.name + u"Request"_s, *operation.params);
            writeMessage(operation.name + u"Response"_s, *operation.answer);
        }
    }

    void writePortType()
    {
        m_xml.writeStartElement(Wsdl, u"portType"_s);
        m_xml.writeAttribute(u"name"_s, u"MarlioServerPort"_s);
        for (const bq::WireOperation& operation : bq::MarlioOperations()) {
            m_xml.writeStartElement(Wsdl, u"operation"_s);
            m_xml.writeAttribute(u"name"_s, operation.name);
            m_xml.writeEmptyElement(Wsdl, u"input"_s);
            m_xml.writeAttribute(u"message"_s, u"tns:"_s + operation.name + u"Request"_s);
            m_xml.writeEmptyElement(Wsdl, u"output"_s);
            m_xml.writeAttribute(u"message"_s, u"tns:"_s + operation.name + u"Response"_s);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    // Both directions of every operation use SOAP encoding in the target namespace, as an
    // rpc/encoded body declares.
    void writeBody()
    {
        m_xml.writeEmptyElement(WsdlSoap, u"body"_s);
        m_xml.writeAttribute(u"use"_s, u"encoded"_s);
        m_xml.writeAttribute(u"namespace"_s, m_ns);
        m_xml.writeAttribute(u"encodingStyle"_s, Encoding);
    }

    void writeBinding()
    {
        m_xml.writeStartElement(Wsdl, u"binding"_s);
        m_xml.writeAttribute(u"name"_s, u"MarlioServerBinding"_s);
        m_xml.writeAttribute(u"type"_s, u"tns:MarlioServerPort"_s);
        m_xml.writeEmptyElement(WsdlSoap, u"binding"_s);
        m_xml.writeAttribute(u"style"_s, u"rpc"_s);
        m_xml.writeAttribute(u"transport"_s, u"http://schemas.xmlsoap.org/soap/http"_s);
        for (const bq::WireOperation& operation : bq::MarlioOperations()) {
            m_xml.writeStartElement(Wsdl, u"operation"_s);
            m_xml.writeAttribute(u"name"_s, operation.name);
            m_xml.writeEmptyElement(WsdlSoap, u"operation"_s);
            // The action is the namespace, a slash and the operation name: for namespace N and
            // operation Foo it is "N/Foo".
            m_xml.writeAttribute(u"soapAction"_s, m_ns + u'/' + operation.name);
            m_xml.writeAttribute(u"style"_s, u"rpc"_s);
            m_xml.writeStartElement(Wsdl, u"input"_s);
            writeBody();
            m_xml.writeEndElement();
            m_xml.writeStartElement(Wsdl, u"output"_s);
            writeBody();
            m_xml.writeEndElement();
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    // The port's address is the endpoint exactly as passed in; nothing here derives or checks it.
    void writeService(const QString& endpoint)
    {
        m_xml.writeStartElement(Wsdl, u"service"_s);
        m_xml.writeAttribute(u"name"_s, u"MarlioServer"_s);
        m_xml.writeStartElement(Wsdl, u"port"_s);
        m_xml.writeAttribute(u"name"_s, u"MarlioServerPort"_s);
        m_xml.writeAttribute(u"binding"_s, u"tns:MarlioServerBinding"_s);
        m_xml.writeEmptyElement(WsdlSoap, u"address"_s);
        m_xml.writeAttribute(u"location"_s, endpoint);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    QBuffer m_buffer;
    QXmlStreamWriter m_xml;
    QString m_ns;
};

} // namespace

// The writer is a temporary that lives until the end of this statement, after write has finished
// filling `out`.
QByteArray WriteServiceDescription(const QString& namespaceUri, const QString& endpoint)
{
    QByteArray out;
    DescriptionWriter(&out, namespaceUri).write(endpoint);
    return out;
}

} // namespace sim

#pragma once

#include "core/Result.h"
#include "service/WireSchema.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace bq {

// A parsed SOAP 1.1 message (a request or an answer). Values are read by the table of wire
// types: parameters and record fields by element name, multi-reference values (href/id) and
// inline values alike, SOAP-encoded arrays, nil values; type attributes in the 1999, 2000/10 and
// 2001 schema namespaces. The error texts are Hungarian.
class SoapDocument final {
public:
    static Result<SoapDocument> Parse(const QByteArray& xml);

    bool isFault() const;
    QString faultCode() const;
    QString faultString() const;

    // The element the Body holds (the operation, its response, or Fault).
    QString bodyElementName() const;
    QString bodyElementNamespace() const;

    // Reads the children of the Body's element as the fields of `params`, by name. Fields that
    // did not come keep their default values.
    Status read(const WireType& params, void* values) const;

private:
    struct Node {
        QString ns;
        QString name;
        QString href;   // without "#"
        QString typeNs; // resolved xsi:type
        QString typeName;
        QString text;
        bool nil = false;
        int firstChild = -1;
        int lastChild = -1;
        int nextSibling = -1;
    };

    class Builder;

    int childNamed(int parent, QLatin1StringView ns, QStringView name) const;
    Result<int> resolve(int node) const;
    Status readRecord(int node, const WireType& type, void* record, int depth) const;
    Status readArray(int node, const WireType& type, void* list, int depth) const;
    Status readField(int node, const WireField& field, void* storage, int depth) const;

    QList<Node> m_nodes;
    QHash<QString, int> m_ids;
    int m_bodyElement = -1;
};

} // namespace bq

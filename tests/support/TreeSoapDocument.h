#pragma once

#include "core/Result.h"
#include "service/WireSchema.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace bq {

// The reader the program used before it read messages in one pass: the whole message becomes a
// tree of nodes first (Qt's XML stream reader), then values are read from the tree. Kept for the
// tests as the reference that the one-pass reader must agree with.
class TreeSoapDocument final {
public:
    static Result<TreeSoapDocument> Parse(const QByteArray& xml);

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

    // What one read has produced so far, and the Base64 values it has decoded, by node.
    struct ReadState {
        QHash<int, QByteArray> decodedBytes;
        qint64 producedBytes = 0;
        qint64 producedValues = 0;
    };

    int childNamed(int parent, QLatin1StringView ns, QStringView name) const;
    Result<int> resolve(int node) const;
    Status readRecord(int node, const WireType& type, void* record, int depth, ReadState& state) const;
    Status readArray(int node, const WireType& type, void* list, int depth, ReadState& state) const;
    Status readField(int node, const WireField& field, void* storage, int depth, ReadState& state) const;
    Result<QByteArray> decodedBytes(int node, const QString& element, ReadState& state) const;
    // Adds to what the read has produced; an error past the bounds.
    static Status count(qint64 bytes, qint64 values, ReadState& state);

    QList<Node> m_nodes;
    QHash<QString, int> m_ids;
    int m_bodyElement = -1;
};

} // namespace bq

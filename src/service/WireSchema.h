#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <type_traits>

namespace bq {

// The machinery behind the declarative table of wire types (WireTypes.cpp): each record and array
// type is described once by its name, namespace and fields; the SOAP codec walks these
// descriptions to write and read values, so no type has a serializer of its own.

enum class WireKind { Int, String, Bytes, Record, Array };

// The namespace a type is named in on the wire.
enum class WireNamespace {
    Service, // the service's namespace URI (the registered types)
    Index,   // "urn:index" (every other type, named on first use)
    None     // parameter lists of an operation: never named on the wire
};

struct WireType;

// One field of a record, or one parameter of an operation. The accessors work on the record's
// storage without knowing its C++ type.
struct WireField {
    QString element;          // the element name on the wire
    QByteArray elementInUtf8; // the same, as the reader meets it
    WireKind kind = WireKind::Int;
    const WireType* (*type)() = nullptr; // the record or array type; nullptr for scalars
    bool optional = false;               // written only when set; left unset when not received
    // The member's value storage (qint32, QString, QByteArray, record or QList); nullptr when an
    // optional member is not set.
    void* (*value)(void* record) = nullptr;
    // Sets the member (an optional one to a default value) and returns its storage.
    void* (*emplace)(void* record) = nullptr;

    const void* valueIn(const void* record) const { return value(const_cast<void*>(record)); }
};

struct WireType {
    QString name;
    WireNamespace ns = WireNamespace::None;
    WireKind kind = WireKind::Record; // Record or Array
    QList<WireField> fields;          // records: in wire order

    // Arrays: the element's record type and the operations on the QList that holds them.
    const WireType* (*element)() = nullptr;
    qsizetype (*size)(const void* list) = nullptr;
    const void* (*at)(const void* list, qsizetype index) = nullptr;
    void* (*append)(void* list) = nullptr;
    void (*reserve)(void* list, qsizetype count) = nullptr;
    qsizetype elementSize = 0; // bytes one element takes in the list

    // A new default value of the type (a record, or an empty list for an array).
    std::shared_ptr<void> (*create)() = nullptr;
    // Copies a value of the type (the copy shares the texts and lists it holds).
    void (*assign)(void* target, const void* source) = nullptr;

    const WireField* field(QStringView element) const;
};

namespace wire_detail {

template <typename T> struct Optional {
    using Type = T;
    static constexpr bool isOptional = false;
};
template <typename T> struct Optional<std::optional<T>> {
    using Type = T;
    static constexpr bool isOptional = true;
};

template <typename T> struct ListElement {
    static constexpr bool isList = false;
};
template <typename E> struct ListElement<QList<E>> {
    static constexpr bool isList = true;
    using Type = E;
};

template <typename> struct MemberPointer;
template <typename C, typename M> struct MemberPointer<M C::*> {
    using Class = C;
    using Member = M;
};

} // namespace wire_detail

// Every record and array type of the table provides
//     const WireType& WireTypeOf(std::type_identity<T>);
// found by argument-dependent lookup when a field of that type is declared.

// A field whose storage is the data member `Member`; its kind follows the member's type:
// qint32, QString, QByteArray, a record, a QList of records, or std::optional of one of these.
template <auto Member> WireField Field(QString element)
{
    using Class = typename wire_detail::MemberPointer<decltype(Member)>::Class;
    using Stored = typename wire_detail::MemberPointer<decltype(Member)>::Member;
    using Value = typename wire_detail::Optional<Stored>::Type;
    constexpr bool isOptional = wire_detail::Optional<Stored>::isOptional;

    WireField field;
    field.element = std::move(element);
    field.elementInUtf8 = field.element.toUtf8();
    field.optional = isOptional;
    if constexpr (std::is_same_v<Value, qint32>) {
        field.kind = WireKind::Int;
    } else if constexpr (std::is_same_v<Value, QString>) {
        field.kind = WireKind::String;
    } else if constexpr (std::is_same_v<Value, QByteArray>) {
        field.kind = WireKind::Bytes;
    } else {
        field.kind = wire_detail::ListElement<Value>::isList ? WireKind::Array : WireKind::Record;
        field.type = []() -> const WireType* { return &WireTypeOf(std::type_identity<Value>{}); };
    }
    field.value = [](void* record) -> void* {
        Stored& stored = static_cast<Class*>(record)->*Member;
        if constexpr (isOptional)
            return stored ? &*stored : nullptr;
        else
            return &stored;
    };
    field.emplace = [](void* record) -> void* {
        Stored& stored = static_cast<Class*>(record)->*Member;
        if constexpr (isOptional) {
            stored.emplace();
            return &*stored;
        } else {
            return &stored;
        }
    };
    return field;
}

template <typename T> WireType RecordType(QString name, WireNamespace ns, QList<WireField> fields)
{
    WireType type;
    type.name = std::move(name);
    type.ns = ns;
    type.kind = WireKind::Record;
    type.fields = std::move(fields);
    type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    type.assign = [](void* target, const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); };
    return type;
}

template <typename E> WireType ArrayType(QString name, WireNamespace ns)
{
    using List = QList<E>;
    WireType type;
    type.name = std::move(name);
    type.ns = ns;
    type.kind = WireKind::Array;
    type.element = []() -> const WireType* { return &WireTypeOf(std::type_identity<E>{}); };
    type.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.at
        = [](const void* list, qsizetype index) -> const void* { return &static_cast<const List*>(list)->at(index); };
    type.append = [](void* list) -> void* { return &static_cast<List*>(list)->emplace_back(); };
    type.reserve = [](void* list, qsizetype count) { static_cast<List*>(list)->reserve(count); };
    type.elementSize = sizeof(E);
    type.create = []() -> std::shared_ptr<void> { return std::make_shared<List>(); };
    type.assign
        = [](void* target, const void* source) { *static_cast<List*>(target) = *static_cast<const List*>(source); };
    return type;
}

} // namespace bq

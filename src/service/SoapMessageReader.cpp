#include "service/SoapMessageReader.h"

#include "core/TextHelpers.h"
#include "service/MessageLimits.h"
#include "service/SoapNamespaces.h"
#include "service/XmlScanner.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Records of the table nest four deep at most; anything deeper is a reference loop.
constexpr int MaxDepth = 16;
constexpr int MaxReferenceHops = 8;

QByteArrayView Bytes(QLatin1StringView text)
{
    return {text.data(), text.size()};
}

bool IsSchema(QByteArrayView uri)
{
    return uri == Bytes(SoapNamespaces::Schema2001) || uri == Bytes(SoapNamespaces::Schema1999)
        || uri == Bytes(SoapNamespaces::Schema2000);
}

bool IsSchemaInstance(QByteArrayView uri)
{
    return uri == Bytes(SoapNamespaces::Instance2001) || uri == Bytes(SoapNamespaces::Instance1999)
        || uri == Bytes(SoapNamespaces::Instance2000);
}

bool IsBase64Type(QByteArrayView typeNs, QByteArrayView typeName)
{
    if (IsSchema(typeNs))
        return typeName == "base64Binary" || typeName == "base64";
    return typeNs == Bytes(SoapNamespaces::Encoding) && typeName == "base64";
}

bool IsAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QByteArrayView TrimmedAscii(QByteArrayView text)
{
    while (!text.isEmpty() && IsAsciiSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsAsciiSpace(text.back()))
        text.chop(1);
    return text;
}

bool HasHighByte(QByteArrayView text)
{
    for (const char c : text) {
        if (static_cast<uchar>(c) >= 0x80)
            return true;
    }
    return false;
}

// How many attribute values in `xml` begin with "#" (as references do), counting up to `limit`.
qsizetype ReferenceCount(QByteArrayView xml, qsizetype limit)
{
    qsizetype count = 0;
    const char* const begin = xml.data();
    const char* const end = begin + xml.size();
    for (const char* at = begin; count < limit && at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, '#', static_cast<size_t>(end - at)));
        if (!at)
            break;
        if (at > begin && (at[-1] == '"' || at[-1] == '\''))
            ++count;
    }
    return count;
}

// The text of an element, in one view when it came in one piece.
class CollectedText {
public:
    void add(QByteArrayView raw, bool plain, bool cdata)
    {
        if (m_pieces == 0 && plain) {
            m_view = raw;
        } else {
            if (m_pieces == 1 && m_view.data() != m_buffer.constData())
                m_buffer = m_view.toByteArray();
            if (plain)
                m_buffer.append(raw);
            else
                XmlScanner::AppendText(raw, cdata, m_buffer);
            m_view = m_buffer;
        }
        ++m_pieces;
    }
    QByteArrayView view() const { return m_view; }

private:
    QByteArrayView m_view;
    QByteArray m_buffer;
    int m_pieces = 0;
};

// The attributes of an element that the reader looks at.
struct ElementInfo {
    QByteArrayView id;
    QByteArrayView href; // without "#"
    bool hasHref = false;
    bool nil = false;
    QByteArrayView typeNs; // only for the names of the Base64 types
    QByteArrayView typeName;
    qsizetype arrayLength = -1; // from SOAP-ENC:arrayType, when it names one
};

// Whether namespace URIs met as views into a message are one of a few: a message names the same
// declaration thousands of times, so the view's address answers most questions.
class NamespaceMatch {
public:
    explicit NamespaceMatch(bool (*matches)(QByteArrayView uri)) : m_matches(matches) { }

    bool contains(QByteArrayView uri)
    {
        if (uri.data() != m_last.data() || uri.size() != m_last.size()) {
            m_last = uri;
            m_lastMatches = m_matches(uri);
        }
        return m_lastMatches;
    }

private:
    bool (*m_matches)(QByteArrayView uri);
    QByteArrayView m_last;
    bool m_lastMatches = false;
};

} // namespace

// One reading of one message. Values go straight into their storage; a reference to a value not
// met yet leaves a slot, filled when the value comes. Slots and storage are remembered as
// indexes into a table of pointers, which is corrected whenever a list that holds them grows.
class MessageReading {
public:
    explicit MessageReading(QByteArrayView xml)
        : m_xml(xml), m_mainScanner(xml, m_namespaces), m_scanner(&m_mainScanner)
    {
    }

    Result<SoapBody, SoapReadError> run(const SoapMessageReader::ChooseDestination& choose);

private:
    // The three tables below hold an entry per reference of a message, which may be hundreds of
    // thousands: their members are ordered to leave no padding, and sizes are 32 bits where the
    // message bounds keep them below that.

    // A view into the message (or into a value kept while it is read) in 12 bytes.
    class ShortView {
    public:
        ShortView() = default;
        ShortView(QByteArrayView view) : m_data(view.data()), m_size(static_cast<qint32>(view.size())) { }
        QByteArrayView view() const { return {m_data, m_size}; }

    private:
        const char* m_data = nullptr;
        qint32 m_size = 0;
    };

    // A place waiting for a multi-reference value: a field of a record (set when the value is
    // not nil) or a storage of its own (a list entry).
    struct Slot {
        int pointer;            // the record, or the storage
        const WireField* field; // nullptr: `pointer` is the storage
        WireKind kind;          // of the value expected
        const WireType* type;   // records and arrays
        int depth;              // nesting of the value's content
        int container;          // the value whose storage holds the slot, -1: the body's record
        int target;             // the identified element referred to
        int nextWaiting = -1;   // the next slot waiting for the same element
        int nextCopy = -1;      // the next slot that gets a copy of the same value

        // For error texts: a field's element is the one its name was matched against.
        QByteArrayView fieldName() const { return field ? QByteArrayView(field->elementInUtf8) : QByteArrayView(); }
    };
    // One decoded multi-reference value and the places that get a copy of it.
    struct Value {
        const WireType* type;
        int element;
        int storage; // -1: nil
        int container;
        int nextOfElement = -1; // another reading of the same element as another type
        int firstCopy = -1;     // the slots that get a copy, linked through Slot::nextCopy
        qint32 bytes = 0;       // what it produced, with everything placed inside it
        qint32 values = 0;
        WireKind kind;
    };
    // Within the bounds of a message, so that a value's share fits in 32 bits.
    static_assert(MessageLimits::MaxDecodedBytes <= std::numeric_limits<qint32>::max()
                  && MessageLimits::MaxDecodedValues <= std::numeric_limits<qint32>::max());
    // An element with an id, and the slots waiting for it to be met.
    struct Identified {
        ShortView id;
        ShortView href;
        qint32 offset = 0; // into the message as read, which is at most three times its bound
        int scope = XmlNamespaceLog::NoScope;
        int firstWaiting = -1; // the slots waiting for it, linked through Slot::nextWaiting
        int lastWaiting = -1;
        int firstValue = -1;
        bool seen = false;
        bool isReference = false; // carries an href of its own
    };
    static_assert(3 * MessageLimits::MaxBodyBytes <= std::numeric_limits<qint32>::max());

    XmlScanner::Token next() { return m_scanner->next(); }

    bool valueError(const QString& text)
    {
        if (m_valueError.isEmpty())
            m_valueError = text;
        return false;
    }
    bool messageError(const QString& text)
    {
        if (m_messageError.isEmpty())
            m_messageError = text;
        return false;
    }
    bool scanFailed()
    {
        m_scanError = m_scanner->errorText();
        return false;
    }

    QByteArrayView attributeValue(const XmlScanner::Attribute& attribute);
    ElementInfo readInfo();
    void reserveForReferences();
    int elementIndex(QByteArrayView id);
    int pointer(void* address);
    void* address(int pointer) const { return m_pointers[static_cast<size_t>(pointer)]; }
    bool charge(qint64 bytes, qint64 values, int container);

    bool readBody(const SoapMessageReader::ChooseDestination& choose, SoapBody& body);
    bool readFault(SoapBody& body);
    bool skipContent();
    bool skipElement();
    bool collectText(CollectedText& text);
    bool noteIdentified(const ElementInfo& info, bool* consumed);
    bool passReferenceOrNil(const ElementInfo& info, const Slot& slot);
    int beginValue(int element, WireKind kind, const WireType* type, void* storage, int container);
    void refer(QByteArrayView href, const Slot& slot);
    int takeWaiting(Identified& identified);
    void addCopy(int value, int slot);
    void shareOrSettle(int value, int firstSlot);
    bool readInPlace(const ElementInfo& info, WireKind kind, const WireType* type, QByteArrayView fieldName,
                     void* storage, int depth);
    bool place(const ElementInfo& info, int slotIndex);
    bool readContent(const ElementInfo& info, WireKind kind, const WireType* type, QByteArrayView fieldName,
                     void* storage, int depth);
    bool readScalar(const ElementInfo& info, WireKind kind, QByteArrayView fieldName, void* storage);
    Result<QByteArray> decodeBase64(QByteArrayView text, QByteArrayView fieldName);
    bool readRecord(const WireType& type, void* record, int depth);
    bool readArray(const ElementInfo& info, const WireType& type, void* list, int depth);
    void* appendEntry(const WireType& type, void* list, size_t pointersFrom);
    bool settleReferences();
    bool settle(int slotIndex);
    bool copyShared();
    void copyInto(const Value& value, const Slot& slot);

    QByteArrayView m_xml;
    XmlNamespaceLog m_namespaces;
    NamespaceMatch m_instanceNamespaces{&IsSchemaInstance};
    XmlScanner m_mainScanner;
    XmlScanner* m_scanner;
    bool m_rereading = false;

    std::vector<void*> m_pointers;
    std::vector<Slot> m_slots;
    std::vector<Value> m_values;
    std::vector<Identified> m_elements;
    std::vector<int> m_elementByNumber; // ids "1" to "N", as writers number them
    QHash<QByteArrayView, int> m_elementById;
    std::vector<int> m_settleLater; // slots whose value was met before them
    std::deque<QByteArray> m_kept;  // attribute values with references replaced
    int m_container = -1;
    qint64 m_reservedEntries = 0;
    static constexpr qint64 MinEntryBytes = 4; // "<a/>"

    qint64 m_producedBytes = 0;
    qint64 m_producedValues = 0;
    QString m_scanError;
    QString m_messageError;
    QString m_valueError;
};

QByteArrayView MessageReading::attributeValue(const XmlScanner::Attribute& attribute)
{
    if (attribute.plain)
        return attribute.raw;
    QByteArray value;
    XmlScanner::AppendAttributeValue(attribute.raw, value);
    m_kept.push_back(std::move(value));
    return m_kept.back();
}

ElementInfo MessageReading::readInfo()
{
    ElementInfo info;
    for (const XmlScanner::Attribute& attribute : m_scanner->attributes()) {
        const QByteArrayView name = attribute.name;
        const qsizetype colon = attribute.colon;
        if (colon < 0) {
            if (BytesAre(name, "href")) {
                const QByteArrayView value = attributeValue(attribute);
                info.hasHref = true;
                info.href = value.startsWith('#') ? value.sliced(1) : value;
            } else if (BytesAre(name, "id")) {
                info.id = attributeValue(attribute);
            }
            continue;
        }
        const QByteArrayView local = name.sliced(colon + 1);
        if (!BytesAre(local, "type") && !BytesAre(local, "nil") && !BytesAre(local, "null")
            && !BytesAre(local, "arrayType"))
            continue;
        const QByteArrayView ns = attribute.namespaceUri;
        if (m_instanceNamespaces.contains(ns)) {
            const QByteArrayView value = attributeValue(attribute);
            if (BytesAre(local, "type")) {
                const qsizetype typeColon = ColonIn(value);
                info.typeName = value.sliced(typeColon + 1);
                // Only the Base64 types are told apart by their namespace.
                if (BytesAre(info.typeName, "base64Binary") || BytesAre(info.typeName, "base64"))
                    info.typeNs
                        = m_scanner->namespaceOfPrefix(typeColon < 0 ? QByteArrayView() : value.first(typeColon));
            } else if (!BytesAre(local, "arrayType")) {
                info.nil = BytesAre(value, "true") || BytesAre(value, "1");
            }
        } else if (BytesAre(local, "arrayType") && ns == Bytes(SoapNamespaces::Encoding)) {
            // "NS2:item[20000]": room for the entries is made once.
            const QByteArrayView value = attributeValue(attribute);
            const qsizetype open = value.lastIndexOf('[');
            if (open >= 0 && value.endsWith(']')) {
                bool ok = false;
                const qsizetype length = value.sliced(open + 1, value.size() - open - 2).toLongLong(&ok);
                if (ok && length >= 0)
                    info.arrayLength = length;
            }
        }
    }
    return info;
}

int MessageReading::elementIndex(QByteArrayView id)
{
    int* known = nullptr;
    bool numbered = !id.isEmpty() && id.size() <= 7 && id.front() != '0';
    qsizetype number = 0;
    for (qsizetype i = 0; numbered && i < id.size(); ++i) {
        numbered = id.at(i) >= '0' && id.at(i) <= '9';
        number = number * 10 + (id.at(i) - '0');
    }
    if (numbered && number <= MessageLimits::MaxElements) {
        if (static_cast<size_t>(number) >= m_elementByNumber.size())
            m_elementByNumber.resize(std::max<size_t>(number + 1, m_elementByNumber.size() * 2), -1);
        known = &m_elementByNumber[static_cast<size_t>(number)];
    } else {
        auto found = m_elementById.find(id);
        if (found == m_elementById.end())
            found = m_elementById.insert(id, -1);
        known = &found.value();
    }
    if (*known < 0) {
        *known = static_cast<int>(m_elements.size());
        m_elements.push_back({});
        m_elements.back().id = id;
    }
    return *known;
}

// A reference is written href="#id": the tables get room for as many as the message seems to
// hold at once. Grown one doubling at a time instead, they would leave each smaller copy behind:
// for a message of many references, megabytes of memory that nothing uses again.
void MessageReading::reserveForReferences()
{
    const auto references = static_cast<size_t>(ReferenceCount(m_xml, MessageLimits::MaxElements));
    m_slots.reserve(references);
    m_elements.reserve(references);
    m_values.reserve(references);
    m_pointers.reserve(2 * references);
}

int MessageReading::pointer(void* address)
{
    m_pointers.push_back(address);
    return static_cast<int>(m_pointers.size()) - 1;
}

bool MessageReading::charge(qint64 bytes, qint64 values, int container)
{
    m_producedBytes += bytes;
    if (m_producedBytes > MessageLimits::MaxDecodedBytes)
        return valueError(u"túl sok adat: a kibontott értékek együtt több mint %1 bájtot tesznek ki"_s.arg(
            MessageLimits::MaxDecodedBytes));
    m_producedValues += values;
    if (m_producedValues > MessageLimits::MaxDecodedValues)
        return valueError(u"túl sok érték (legfeljebb %1)"_s.arg(MessageLimits::MaxDecodedValues));
    for (int at = container; at >= 0; at = m_values[static_cast<size_t>(at)].container) {
        // Each value's share is part of the totals just checked.
        m_values[static_cast<size_t>(at)].bytes += static_cast<qint32>(bytes);
        m_values[static_cast<size_t>(at)].values += static_cast<qint32>(values);
    }
    return true;
}

Result<SoapBody, SoapReadError> MessageReading::run(const SoapMessageReader::ChooseDestination& choose)
{
    reserveForReferences();
    SoapBody body;
    bool bodyFound = false;
    if (next() == XmlScanner::Token::StartElement) {
        if (m_scanner->namespaceUri() != Bytes(SoapNamespaces::Envelope) || m_scanner->localName() != "Envelope") {
            messageError(u"nem SOAP 1.1 boríték (a gyökérelem „%1”)"_s.arg(QString::fromUtf8(m_scanner->localName())));
        } else {
            for (XmlScanner::Token token = next(); token != XmlScanner::Token::EndElement; token = next()) {
                if (token == XmlScanner::Token::Error || token == XmlScanner::Token::End)
                    break;
                if (token != XmlScanner::Token::StartElement)
                    continue;
                bool read = false;
                if (!bodyFound && m_scanner->namespaceUri() == Bytes(SoapNamespaces::Envelope)
                    && m_scanner->localName() == "Body") {
                    bodyFound = true;
                    read = readBody(choose, body);
                } else {
                    read = skipElement();
                }
                if (!read)
                    break;
            }
            if (m_messageError.isEmpty() && m_valueError.isEmpty() && m_scanError.isEmpty() && !bodyFound)
                messageError(u"hiányzik a SOAP Body"_s);
        }
    }
    // The rest of the message is still checked: a fault of the XML outweighs any other.
    for (XmlScanner::Token token = XmlScanner::Token::StartElement; m_scanError.isEmpty();) {
        token = next();
        if (token == XmlScanner::Token::Error)
            scanFailed();
        if (token == XmlScanner::Token::End)
            break;
    }
    if (!m_scanError.isEmpty())
        return SoapReadError{SoapReadError::Kind::Message, m_scanError};
    if (!m_messageError.isEmpty())
        return SoapReadError{SoapReadError::Kind::Message, m_messageError};
    if (m_valueError.isEmpty() && settleReferences())
        copyShared();
    if (!m_valueError.isEmpty())
        return SoapReadError{SoapReadError::Kind::Value, m_valueError};
    return body;
}

bool MessageReading::readBody(const SoapMessageReader::ChooseDestination& choose, SoapBody& body)
{
    bool elementFound = false;
    for (XmlScanner::Token token = next();; token = next()) {
        if (token == XmlScanner::Token::Error)
            return scanFailed();
        if (token == XmlScanner::Token::EndElement)
            break;
        if (token != XmlScanner::Token::StartElement)
            continue;
        if (elementFound) {
            if (!skipElement())
                return false;
            continue;
        }
        elementFound = true;
        body.elementName = QString::fromUtf8(m_scanner->localName());
        body.elementNamespace = QString::fromUtf8(m_scanner->namespaceUri());
        body.fault = m_scanner->namespaceUri() == Bytes(SoapNamespaces::Envelope) && m_scanner->localName() == "Fault";
        if (body.fault) {
            if (!readFault(body))
                return false;
            continue;
        }
        const SoapDestination destination = choose ? choose(body) : SoapDestination{};
        const bool read = destination.type ? readRecord(*destination.type, destination.values, 0) : skipContent();
        if (!read)
            return false;
    }
    if (!elementFound)
        return messageError(u"üres a SOAP Body"_s);
    return true;
}

bool MessageReading::readFault(SoapBody& body)
{
    bool codeFound = false;
    bool textFound = false;
    for (XmlScanner::Token token = next();; token = next()) {
        if (token == XmlScanner::Token::Error)
            return scanFailed();
        if (token == XmlScanner::Token::EndElement)
            return true;
        if (token != XmlScanner::Token::StartElement)
            continue;
        const bool unqualified = m_scanner->namespaceUri().isEmpty();
        QString* target = nullptr;
        if (unqualified && !codeFound && m_scanner->localName() == "faultcode") {
            codeFound = true;
            target = &body.faultCode;
        } else if (unqualified && !textFound && m_scanner->localName() == "faultstring") {
            textFound = true;
            target = &body.faultString;
        }
        if (!target) {
            if (!skipElement())
                return false;
            continue;
        }
        CollectedText text;
        if (!collectText(text))
            return false;
        *target = QString::fromUtf8(text.view()).trimmed();
    }
}

bool MessageReading::skipContent()
{
    for (XmlScanner::Token token = next();; token = next()) {
        switch (token) {
        case XmlScanner::Token::StartElement:
            if (!skipElement())
                return false;
            break;
        case XmlScanner::Token::EndElement:
            return true;
        case XmlScanner::Token::Text:
            break;
        case XmlScanner::Token::End:
        case XmlScanner::Token::Error:
            return scanFailed();
        }
    }
}

bool MessageReading::skipElement()
{
    if (!m_rereading && !m_scanner->attributes().empty()) {
        const ElementInfo info = readInfo();
        if (!info.id.isEmpty()) {
            bool consumed = false;
            if (!noteIdentified(info, &consumed))
                return false;
            if (consumed)
                return true;
        }
    }
    return skipContent();
}

bool MessageReading::collectText(CollectedText& text)
{
    for (XmlScanner::Token token = next();; token = next()) {
        switch (token) {
        case XmlScanner::Token::Text:
            text.add(m_scanner->rawText(), m_scanner->textIsPlain(), m_scanner->textIsCdata());
            break;
        case XmlScanner::Token::StartElement:
            if (!skipElement())
                return false;
            break;
        case XmlScanner::Token::EndElement:
            return true;
        case XmlScanner::Token::End:
        case XmlScanner::Token::Error:
            return scanFailed();
        }
    }
}

// An element that refers to a value elsewhere (the value is placed in `slot` once it is read) or
// that is nil: its place keeps what it holds.
bool MessageReading::passReferenceOrNil(const ElementInfo& info, const Slot& slot)
{
    if (info.hasHref)
        refer(info.href, slot);
    if (!info.id.isEmpty() && !m_rereading) {
        bool consumed = false;
        if (!noteIdentified(info, &consumed))
            return false;
        if (consumed) // a nil value met by references waiting for it
            return true;
    }
    return skipContent();
}

// An element with an id met in the message: slots waiting for it get its value, the first one
// read straight from here (`consumed`), the others a copy of it once everything is read.
bool MessageReading::noteIdentified(const ElementInfo& info, bool* consumed)
{
    *consumed = false;
    const int index = elementIndex(info.id);
    Identified& element = m_elements[static_cast<size_t>(index)];
    if (element.seen)
        return valueError(u"ismétlődő azonosító: %1"_s.arg(QString::fromUtf8(info.id)));
    element.seen = true;
    element.offset = static_cast<qint32>(m_scanner->tagOffset());
    element.scope = m_scanner->scopeOutside();
    element.isReference = info.hasHref;
    element.href = info.href;
    const int firstWaiting = takeWaiting(element);
    if (firstWaiting < 0)
        return true;
    if (info.hasHref) {
        for (int slot = firstWaiting; slot >= 0; slot = m_slots[static_cast<size_t>(slot)].nextWaiting)
            m_settleLater.push_back(slot);
        return true;
    }
    *consumed = true;
    if (!place(info, firstWaiting))
        return false;
    // Reading the value has made more elements known: the reference above may be stale.
    const int placed = m_elements[static_cast<size_t>(index)].firstValue;
    shareOrSettle(placed, m_slots[static_cast<size_t>(firstWaiting)].nextWaiting);
    return true;
}

int MessageReading::beginValue(int element, WireKind kind, const WireType* type, void* storage, int container)
{
    Value value{.type = type,
                .element = element,
                .storage = storage ? pointer(storage) : -1,
                .container = container,
                .kind = kind};
    Identified& identified = m_elements[static_cast<size_t>(element)];
    value.nextOfElement = identified.firstValue;
    m_values.push_back(std::move(value));
    identified.firstValue = static_cast<int>(m_values.size()) - 1;
    return identified.firstValue;
}

void MessageReading::refer(QByteArrayView href, const Slot& slot)
{
    m_slots.push_back(slot);
    const int slotIndex = static_cast<int>(m_slots.size()) - 1;
    const int element = elementIndex(href);
    m_slots.back().target = element;
    Identified& identified = m_elements[static_cast<size_t>(element)];
    if (identified.seen) {
        m_settleLater.push_back(slotIndex);
        return;
    }
    if (identified.lastWaiting < 0)
        identified.firstWaiting = slotIndex;
    else
        m_slots[static_cast<size_t>(identified.lastWaiting)].nextWaiting = slotIndex;
    identified.lastWaiting = slotIndex;
}

int MessageReading::takeWaiting(Identified& identified)
{
    const int first = identified.firstWaiting;
    identified.firstWaiting = identified.lastWaiting = -1;
    return first;
}

void MessageReading::addCopy(int value, int slot)
{
    m_slots[static_cast<size_t>(slot)].nextCopy = m_values[static_cast<size_t>(value)].firstCopy;
    m_values[static_cast<size_t>(value)].firstCopy = slot;
}

// The waiting slots from `firstSlot` on: those expecting what `value` is get a copy of it, the
// others read the element again as what they expect.
void MessageReading::shareOrSettle(int value, int firstSlot)
{
    for (int slot = firstSlot; slot >= 0;) {
        const Slot& waiting = m_slots[static_cast<size_t>(slot)];
        const int next = waiting.nextWaiting;
        const Value& known = m_values[static_cast<size_t>(value)];
        if (waiting.kind == known.kind && waiting.type == known.type)
            addCopy(value, slot);
        else
            m_settleLater.push_back(slot);
        slot = next;
    }
}

// Reads the element just met into `storage`; an element with an id becomes a value that later
// references share.
bool MessageReading::readInPlace(const ElementInfo& info, WireKind kind, const WireType* type, QByteArrayView fieldName,
                                 void* storage, int depth)
{
    if (info.id.isEmpty() || m_rereading)
        return readContent(info, kind, type, fieldName, storage, depth);
    const int element = elementIndex(info.id);
    Identified& identified = m_elements[static_cast<size_t>(element)];
    if (identified.seen)
        return valueError(u"ismétlődő azonosító: %1"_s.arg(QString::fromUtf8(info.id)));
    identified.seen = true;
    identified.offset = static_cast<qint32>(m_scanner->tagOffset());
    identified.scope = m_scanner->scopeOutside();
    const int firstWaiting = takeWaiting(identified);
    const int value = beginValue(element, kind, type, storage, m_container);
    shareOrSettle(value, firstWaiting);
    const int outer = m_container;
    m_container = value;
    const bool read = readContent(info, kind, type, fieldName, storage, depth);
    m_container = outer;
    return read;
}

// Reads the element just met as the value of a slot waiting for it.
bool MessageReading::place(const ElementInfo& info, int slotIndex)
{
    const Slot slot = m_slots[static_cast<size_t>(slotIndex)];
    const int element = slot.target;
    if (info.nil) {
        beginValue(element, slot.kind, slot.type, nullptr, slot.container);
        return skipContent();
    }
    void* storage = slot.field ? slot.field->emplace(address(slot.pointer)) : address(slot.pointer);
    const int value = beginValue(element, slot.kind, slot.type, storage, slot.container);
    const int outer = m_container;
    m_container = value;
    // A field counts as one value, as the entry of a list does where it is made.
    bool read = !slot.field || charge(0, 1, m_container);
    read = read && readContent(info, slot.kind, slot.type, slot.fieldName(), storage, slot.depth);
    m_container = outer;
    return read;
}

bool MessageReading::readContent(const ElementInfo& info, WireKind kind, const WireType* type, QByteArrayView fieldName,
                                 void* storage, int depth)
{
    switch (kind) {
    case WireKind::Int:
    case WireKind::String:
    case WireKind::Bytes:
        return readScalar(info, kind, fieldName, storage);
    case WireKind::Record:
        return readRecord(*type, storage, depth);
    case WireKind::Array:
        return readArray(info, *type, storage, depth);
    }
    return true;
}

Result<QByteArray> MessageReading::decodeBase64(QByteArrayView text, QByteArrayView fieldName)
{
    std::optional<QByteArray> compact;
    if (HasHighByte(text)) {
        // Unicode white space is left out too; any other character is not Base64.
        const QString wide = QString::fromUtf8(text);
        compact.emplace();
        compact->reserve(wide.size());
        for (const QChar c : wide) {
            if (!c.isSpace())
                compact->append(static_cast<char>(c.unicode() < 128 ? c.unicode() : '!'));
        }
    } else {
        bool spaced = false;
        for (const char c : text)
            spaced = spaced || IsAsciiSpace(c);
        if (spaced) {
            compact.emplace();
            compact->reserve(text.size());
            for (const char c : text) {
                if (!IsAsciiSpace(c))
                    compact->append(c);
            }
        }
    }
    const QByteArray input = compact ? *compact : QByteArray::fromRawData(text.data(), text.size());
    auto decoded = QByteArray::fromBase64Encoding(input, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return Error{u"érvénytelen Base64 adat a(z) „%1” elemben"_s.arg(QString::fromUtf8(fieldName))};
    return std::move(*decoded);
}

bool MessageReading::readScalar(const ElementInfo& info, WireKind kind, QByteArrayView fieldName, void* storage)
{
    CollectedText collected;
    if (!collectText(collected))
        return false;
    const QByteArrayView text = collected.view();
    if (kind == WireKind::Int) {
        if (const std::optional<qint32> number = PlainNumber(TrimmedAscii(text))) {
            *static_cast<qint32*>(storage) = *number;
            return true;
        }
        const QString wide = QString::fromUtf8(text);
        bool ok = false;
        const qint32 number = wide.trimmed().toInt(&ok);
        if (!ok)
            return valueError(
                u"érvénytelen egész szám a(z) „%1” elemben: „%2”"_s.arg(QString::fromUtf8(fieldName), wide));
        *static_cast<qint32*>(storage) = number;
        return true;
    }
    if (kind == WireKind::String && !IsBase64Type(info.typeNs, info.typeName)) {
        QString value = QString::fromUtf8(text);
        if (!charge(value.size() * qsizetype(sizeof(QChar)), 0, m_container))
            return false;
        *static_cast<QString*>(storage) = std::move(value);
        return true;
    }
    // Bytes, or a text that some toolkits send as base64Binary when it is not plain ASCII.
    Result<QByteArray> bytes = decodeBase64(text, fieldName);
    if (!bytes)
        return valueError(bytes.errorText());
    if (!charge(bytes->size(), 0, m_container))
        return false;
    if (kind == WireKind::String)
        *static_cast<QString*>(storage) = QString::fromUtf8(*bytes);
    else
        *static_cast<QByteArray*>(storage) = std::move(bytes).value();
    return true;
}

bool MessageReading::readRecord(const WireType& type, void* record, int depth)
{
    if (depth > MaxDepth)
        return valueError(u"túl mélyen egymásba ágyazott értékek"_s);
    const qsizetype fieldCount = type.fields.size();
    qsizetype expected = 0; // fields come in table order: the next one is tried first
    int recordPointer = -1;
    for (XmlScanner::Token token = next();; token = next()) {
        if (token == XmlScanner::Token::EndElement)
            return true;
        if (token == XmlScanner::Token::Error || token == XmlScanner::Token::End)
            return scanFailed();
        if (token != XmlScanner::Token::StartElement)
            continue;
        const QByteArrayView name = m_scanner->localName();
        const WireField* field = nullptr;
        for (qsizetype i = 0; i < fieldCount && !field; ++i) {
            const WireField& candidate = type.fields.at((expected + i) % fieldCount);
            if (candidate.elementInUtf8 == name) {
                field = &candidate;
                expected = (expected + i + 1) % fieldCount;
            }
        }
        if (!field) {
            if (!skipElement()) // an element the table does not know is skipped
                return false;
            continue;
        }
        const ElementInfo info = readInfo();
        const WireType* fieldType = field->type ? field->type() : nullptr;
        const QByteArrayView fieldName = m_scanner->localName();
        if (info.hasHref || info.nil) {
            if (info.hasHref && recordPointer < 0)
                recordPointer = pointer(record);
            if (!passReferenceOrNil(info, {recordPointer, field, field->kind, fieldType, depth + 1, m_container, -1}))
                return false;
            continue;
        }
        void* storage = field->emplace(record);
        if (!charge(0, 1, m_container) || !readInPlace(info, field->kind, fieldType, fieldName, storage, depth + 1))
            return false;
    }
}

void* MessageReading::appendEntry(const WireType& type, void* list, size_t pointersFrom)
{
    const qsizetype size = type.size(list);
    const char* before = size > 0 ? static_cast<const char*>(type.at(list, 0)) : nullptr;
    void* entry = type.append(list);
    if (size == 0)
        return entry;
    const char* after = static_cast<const char*>(type.at(list, 0));
    if (after == before)
        return entry;
    // The list moved its entries: pointers into them follow.
    const char* end = before + size * type.elementSize;
    for (size_t i = pointersFrom; i < m_pointers.size(); ++i) {
        char* p = static_cast<char*>(m_pointers[i]);
        if (p >= before && p < end)
            m_pointers[i] = const_cast<char*>(after) + (p - before);
    }
    return entry;
}

bool MessageReading::readArray(const ElementInfo& info, const WireType& type, void* list, int depth)
{
    const WireType& element = *type.element();
    const size_t pointersFrom = type.size(list) == 0 ? m_pointers.size() : 0;
    if (info.arrayLength > 0 && type.size(list) == 0) {
        // Room for the entries the arrayType names, as far as the message can hold them: an
        // entry takes at least a few bytes of it.
        const qint64 room = std::min<qint64>(m_xml.size() / MinEntryBytes - m_reservedEntries,
                                             MessageLimits::MaxDecodedValues - m_producedValues);
        const qint64 entries = std::min<qint64>(info.arrayLength, room);
        if (entries > 0) {
            type.reserve(list, entries);
            m_reservedEntries += entries;
        }
    }
    for (XmlScanner::Token token = next();; token = next()) {
        if (token == XmlScanner::Token::EndElement)
            return true;
        if (token == XmlScanner::Token::Error || token == XmlScanner::Token::End)
            return scanFailed();
        if (token != XmlScanner::Token::StartElement)
            continue;
        const ElementInfo item = readInfo();
        if (!charge(0, 1, m_container))
            return false;
        void* entry = appendEntry(type, list, pointersFrom);
        if (item.hasHref || item.nil) {
            const int entryPointer = item.hasHref ? pointer(entry) : -1;
            if (!passReferenceOrNil(item,
                                    {entryPointer, nullptr, WireKind::Record, &element, depth + 1, m_container, -1}))
                return false;
            continue;
        }
        if (!readInPlace(item, WireKind::Record, &element, {}, entry, depth + 1))
            return false;
    }
}

// References to elements met before them, and chains of references, once the whole message is
// read: each value is read from its element (a second reading of that part of the message).
bool MessageReading::settleReferences()
{
    for (const Identified& element : m_elements) {
        if (!element.seen && element.firstWaiting >= 0)
            return valueError(u"ismeretlen hivatkozás: #%1"_s.arg(QString::fromUtf8(element.id.view())));
    }
    m_rereading = true;
    while (!m_settleLater.empty()) {
        const int slot = m_settleLater.back();
        m_settleLater.pop_back();
        if (!settle(slot))
            return false;
    }
    return true;
}

bool MessageReading::settle(int slotIndex)
{
    const Slot slot = m_slots[static_cast<size_t>(slotIndex)];
    int element = slot.target;
    for (int hop = 1;; ++hop) {
        const Identified& identified = m_elements[static_cast<size_t>(element)];
        if (!identified.seen)
            return valueError(u"ismeretlen hivatkozás: #%1"_s.arg(QString::fromUtf8(identified.id.view())));
        if (!identified.isReference)
            break;
        if (hop >= MaxReferenceHops - 1)
            return valueError(u"körkörös hivatkozás"_s);
        element = elementIndex(identified.href.view());
    }
    for (int value = m_elements[static_cast<size_t>(element)].firstValue; value >= 0;
         value = m_values[static_cast<size_t>(value)].nextOfElement) {
        Value& known = m_values[static_cast<size_t>(value)];
        if (known.kind == slot.kind && known.type == slot.type) {
            addCopy(value, slotIndex);
            return true;
        }
    }
    m_slots[static_cast<size_t>(slotIndex)].target = element;
    const Identified& identified = m_elements[static_cast<size_t>(element)];
    XmlScanner again(m_mainScanner.document(), m_namespaces, identified.offset, identified.scope);
    XmlScanner* outer = m_scanner;
    m_scanner = &again;
    const bool read = next() == XmlScanner::Token::StartElement && place(readInfo(), slotIndex);
    m_scanner = outer;
    return read;
}

// Every place that shares a value gets its copy, inner values first: a value is copied once
// every value placed inside it is complete.
bool MessageReading::copyShared()
{
    const size_t count = m_values.size();
    std::vector<int> waitingFor(count, 0);
    const auto forEachOuter = [this](const Value& value, auto&& visit) {
        if (value.container >= 0)
            visit(value.container);
        for (int slot = value.firstCopy; slot >= 0; slot = m_slots[static_cast<size_t>(slot)].nextCopy) {
            if (m_slots[static_cast<size_t>(slot)].container >= 0)
                visit(m_slots[static_cast<size_t>(slot)].container);
        }
    };
    bool anyCopy = false;
    for (const Value& value : m_values) {
        anyCopy = anyCopy || value.firstCopy >= 0;
        forEachOuter(value, [&waitingFor](int outer) { ++waitingFor[static_cast<size_t>(outer)]; });
    }
    if (!anyCopy)
        return true;
    std::vector<int> ready;
    for (size_t i = 0; i < count; ++i) {
        if (waitingFor[i] == 0)
            ready.push_back(static_cast<int>(i));
    }
    size_t done = 0;
    while (!ready.empty()) {
        const Value& value = m_values[static_cast<size_t>(ready.back())];
        ready.pop_back();
        ++done;
        for (int slot = value.firstCopy; slot >= 0; slot = m_slots[static_cast<size_t>(slot)].nextCopy) {
            const Slot& place = m_slots[static_cast<size_t>(slot)];
            if (!charge(value.bytes, value.values, place.container))
                return false;
            copyInto(value, place);
        }
        forEachOuter(value, [&waitingFor, &ready](int outer) {
            if (--waitingFor[static_cast<size_t>(outer)] == 0)
                ready.push_back(outer);
        });
    }
    if (done < count)
        return valueError(u"körkörös hivatkozás"_s);
    return true;
}

void MessageReading::copyInto(const Value& value, const Slot& slot)
{
    if (value.storage < 0)
        return; // nil: the place keeps its default
    const void* source = address(value.storage);
    void* target = slot.field ? slot.field->emplace(address(slot.pointer)) : address(slot.pointer);
    switch (value.kind) {
    case WireKind::Int:
        *static_cast<qint32*>(target) = *static_cast<const qint32*>(source);
        break;
    case WireKind::String:
        *static_cast<QString*>(target) = *static_cast<const QString*>(source);
        break;
    case WireKind::Bytes:
        *static_cast<QByteArray*>(target) = *static_cast<const QByteArray*>(source);
        break;
    case WireKind::Record:
    case WireKind::Array:
        value.type->assign(target, source);
        break;
    }
}

Result<SoapBody, SoapReadError> SoapMessageReader::Read(QByteArrayView xml, const ChooseDestination& choose)
{
    if (xml.size() > MessageLimits::MaxBodyBytes)
        return SoapReadError{
            SoapReadError::Kind::Message,
            u"túl nagy üzenet: %1 bájt (legfeljebb %2)"_s.arg(xml.size()).arg(MessageLimits::MaxBodyBytes)};
    MessageReading reading(xml);
    return reading.run(choose);
}

Result<SoapBody, SoapReadError> SoapMessageReader::Read(QByteArrayView xml, const WireType& type, void* values)
{
    return Read(xml, [&type, values](const SoapBody&) { return SoapDestination{&type, values}; });
}

} // namespace bq

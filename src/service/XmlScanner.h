#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstring>
#include <deque>
#include <optional>
#include <vector>

namespace bq {

// Whether `bytes` are the literal's: an inline comparison for the short names a reader checks
// on every element.
template <qsizetype N> bool BytesAre(QByteArrayView bytes, const char (&literal)[N])
{
    return bytes.size() == N - 1 && std::memcmp(bytes.data(), literal, N - 1) == 0;
}
// Where the first colon of a short name is, or -1.
inline qsizetype ColonIn(QByteArrayView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == ':')
            return i;
    }
    return -1;
}
template <qsizetype N> bool BytesStartWith(QByteArrayView bytes, const char (&literal)[N])
{
    return bytes.size() >= N - 1 && std::memcmp(bytes.data(), literal, N - 1) == 0;
}

// The namespace declarations met while reading one document, kept for as long as the document is
// read: every declaration links to the one in scope before it, so a scope is one index and can be
// taken up again later (to read a stored element a second time).
class XmlNamespaceLog {
public:
    static constexpr int NoScope = -1;

    int declare(int scope, QByteArrayView prefix, QByteArrayView uri);
    // The namespace bound to `prefix` in `scope`; `found` tells an unbound prefix from an empty URI.
    QByteArrayView lookup(int scope, QByteArrayView prefix, bool* found = nullptr) const;
    // Keeps an unescaped URI for as long as the log lives.
    QByteArrayView keep(QByteArray uri);

private:
    struct Declaration {
        QByteArrayView prefix;
        QByteArrayView uri;
        int previous;
    };
    // The last lookups: a message declares its namespaces once and names them thousands of times.
    struct Remembered {
        int scope = NoScope - 1;
        quint64 shortPrefix = 0; // a prefix of up to eight bytes, as one number
        QByteArray prefix;
        QByteArrayView uri;
        bool found = false;
    };
    QByteArrayView walk(int scope, QByteArrayView prefix, bool* found) const;

    std::vector<Declaration> m_declarations;
    std::deque<QByteArray> m_kept;
    mutable std::array<Remembered, 8> m_remembered;
};

// Reads a UTF-8 XML document one token at a time without copying it: names, attribute values and
// texts are views into the document (their references and line ends are replaced on request,
// only for the values that are used). The scanner checks what makes a document well-formed
// (characters, names, tags that match, attribute syntax, references, declared namespace prefixes)
// and the bounds of MessageLimits on elements and nesting. A document type declaration is refused.
class XmlScanner final {
public:
    enum class Token { StartElement, EndElement, Text, End, Error };

    struct Attribute {
        QByteArrayView name;         // qualified
        QByteArrayView raw;          // between the quotes, references not replaced
        bool plain = true;           // no reference, nothing to normalise
        QByteArrayView namespaceUri; // of a prefixed name; empty for an unprefixed one
        qsizetype colon = -1;        // where the prefix of the name ends, -1 without a prefix
    };

    // Reads the whole document. A document in another encoding than UTF-8 (by its byte-order mark
    // or declaration) is converted first.
    XmlScanner(QByteArrayView document, XmlNamespaceLog& namespaces);
    // Reads one element of `document` again, from `offset` (its "<") with the namespaces of
    // `scope`; the document was read whole before, so it is known to be well-formed.
    XmlScanner(QByteArrayView document, XmlNamespaceLog& namespaces, qsizetype offset, int scope);

    Token next();

    // The document as read: in UTF-8, after a byte-order mark (offsets count in it).
    QByteArrayView document() const { return {m_begin, m_end - m_begin}; }

    // The current start or end tag.
    QByteArrayView qualifiedName() const { return m_name; }
    QByteArrayView localName() const { return m_localName; }
    QByteArrayView namespaceUri() const; // of the current start tag
    const std::vector<Attribute>& attributes() const { return m_attributes; }
    // The namespace of a prefixed attribute or type name of the current start tag.
    QByteArrayView namespaceOfPrefix(QByteArrayView prefix) const;
    // Where the current start tag begins, and the namespace scope it was read in.
    qsizetype tagOffset() const { return m_tagOffset; }
    int scopeOutside() const { return m_scopeOutside; }
    int depth() const { return static_cast<int>(m_open.size()); }

    // The current text: character data or a CDATA section.
    QByteArrayView rawText() const { return m_text; }
    bool textIsPlain() const { return m_textPlain; }
    bool textIsCdata() const { return m_textCdata; }
    // True when the text is only XML white space.
    bool textIsWhitespace() const;

    // The error after Token::Error, in Hungarian: a fault of the XML with its line and column,
    // or a bound passed.
    QString errorText() const { return m_error; }

    // The value of text or of an attribute with its references replaced and its line ends
    // normalised (attribute values also turn white space into spaces), appended to `out`.
    static void AppendText(QByteArrayView raw, bool isCdata, QByteArray& out);
    static void AppendAttributeValue(QByteArrayView raw, QByteArray& out);

private:
    Token fail(const char* position, const QString& what, bool bound = false);
    bool readProlog();
    Token readStartTag();
    Token readEndTag();
    Token readText();
    Token readMarkup();
    bool checkReferences(const char* begin, const char* end);
    bool declareNamespaces();
    QString position(const char* at) const;
    void setName(const char* begin, const char* end);
    void setName(const char* begin, const char* end, qsizetype colon);

    struct OpenElement {
        QByteArrayView name;
        int scopeOutside;
        qsizetype colon; // of the name, -1 without one
    };

    QByteArray m_converted; // the document in UTF-8 when it came in another encoding
    const char* m_begin = nullptr;
    const char* m_pos = nullptr;
    const char* m_end = nullptr;
    XmlNamespaceLog& m_namespaces;
    int m_scope = XmlNamespaceLog::NoScope;
    bool m_oneElement = false; // a second reading of one element
    bool m_rootSeen = false;
    bool m_closeEmpty = false; // an empty-element tag was returned: its end comes next
    qsizetype m_elements = 0;

    std::vector<OpenElement> m_open;
    QByteArrayView m_name;
    QByteArrayView m_localName;
    QByteArrayView m_prefix;
    QByteArrayView m_namespaceUri;
    std::vector<Attribute> m_attributes;
    qsizetype m_tagOffset = 0;
    int m_scopeOutside = XmlNamespaceLog::NoScope;
    QByteArrayView m_text;
    bool m_textPlain = true;
    bool m_textCdata = false;
    QString m_error;
};

} // namespace bq

// Build step: makes the C++ side of the message table from its resource file.
//
//   bq-message-table-generator TEXTS_FILE HEADER_TEMPLATE OUTPUT_DIR
//
// Writes OUTPUT_DIR/core/MessageTable.h (the template with the members in place of
// @MESSAGE_TABLE_MEMBERS@) and OUTPUT_DIR/core/MessageTableTexts.h (every member with its text, in
// table order). A file whose content would not change is left untouched, so that fixing a text
// recompiles only the file that fills the table. The format of TEXTS_FILE is described at its top.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string MembersMarker = "@MESSAGE_TABLE_MEMBERS@";

struct Entry {
    // The 1-based position in the texts file; ParseTable accepts only consecutive numbers, so
    // entries[i].number is always i + 1.
    int number = 0;
    std::string name;
    std::string text; // unescaped UTF-8
};

// A "##" heading, placed before the entry with the given index.
struct Heading {
    // Equals the number of entries parsed when the heading line was read, so several headings
    // before the same entry share one value and keep their file order.
    std::size_t beforeEntry = 0;
    std::string title;
};

struct Table {
    std::vector<Entry> entries;
    std::vector<Heading> headings;
};

class ParseError {
public:
    ParseError(int line, std::string message) : m_line(line), m_message(std::move(message)) { }
    int line() const { return m_line; }
    const std::string& message() const { return m_message; }

private:
    int m_line;
    std::string m_message;
};

bool IsIdentifier(const std::string& name)
{
    // The unsigned char cast keeps bytes above 127 valid for the ctype functions; a name must be
    // nonempty, not begin with a digit and hold only letters, digits and underscores.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())))
        return false;
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

std::string Unescape(const std::string& raw, int line)
{
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            text += raw[i];
            continue;
        }
        // Advances past the backslash; a backslash at the very end yields '\0', which the default
        // branch rejects. For example, the raw text a\nb gives a, a line feed and b.
        const char next = i + 1 < raw.size() ? raw[++i] : '\0';
        switch (next) {
        case 'r':
            text += '\r';
            break;
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case '\\':
            text += '\\';
            break;
        default:
            throw ParseError(line, "unknown escape: a backslash must be followed by r, n, t or \\");
        }
    }
    return text;
}

Entry ParseEntry(const std::string& line, int lineNumber)
{
    const std::size_t firstTab = line.find('\t');
    // With no first tab, secondTab stays npos, so a line with fewer than two tabs is rejected
    // next; tabs after the second one belong to the text.
    const std::size_t secondTab = firstTab == std::string::npos ? firstTab : line.find('\t', firstTab + 1);
    if (secondTab == std::string::npos)
        throw ParseError(lineNumber, "expected NUMBER, MEMBER NAME and \"TEXT\" separated by tabs");
    const std::string number = line.substr(0, firstTab);
    const std::string name = line.substr(firstTab + 1, secondTab - firstTab - 1);
    const std::string quoted = line.substr(secondTab + 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        throw ParseError(lineNumber, "the number is not a whole number: " + number);
    if (!IsIdentifier(name))
        throw ParseError(lineNumber, "the member name is not a C++ identifier: " + name);
    // Only the first and last characters must be quotes; quotes inside the text are kept and later
    // escaped by Literal.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        throw ParseError(lineNumber, "the text must stand between double quotes at the end of the line");
    return {std::stoi(number), name, Unescape(quoted.substr(1, quoted.size() - 2), lineNumber)};
}

Table ParseTable(std::istream& in)
{
    Table table;
    std::set<std::string> names;
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        // Dropping a trailing carriage return lets files with CRLF line ends parse like LF ones.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Checked before the comment rule below, so a line starting with ## becomes a heading; its
        // title is what follows the leading # signs and spaces.
        if (line.rfind("##", 0) == 0) {
            table.headings.push_back({table.entries.size(), line.substr(line.find_first_not_of("# "))});
            continue;
        }
        if (line.empty() || line.front() == '#')
            continue;
        Entry entry = ParseEntry(line, lineNumber);
        // Numbers must run 1, 2, 3 without gaps or repeats: after two entries only 3 is accepted.
        if (entry.number != static_cast<int>(table.entries.size()) + 1)
            throw ParseError(lineNumber, "expected number " + std::to_string(table.entries.size() + 1));
        // A repeated name fails to insert into names; languageCode is refused the same way.
        if (!names.insert(entry.name).second || entry.name == "languageCode")
            throw ParseError(lineNumber, "the member name is taken: " + entry.name);
        table.entries.push_back(std::move(entry));
    }
    return table;
}

std::string Members(const Table& table)
{
    std::ostringstream out;
    auto heading = table.headings.begin();
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        // Emits every heading whose beforeEntry equals i, each as a comment after a blank line,
        // before the member of entry i.
        for (; heading != table.headings.end() && heading->beforeEntry == i; ++heading)
            out << "\n    // " << heading->title << '\n';
        out << "    QString " << table.entries[i].name << "; // " << table.entries[i].number << '\n';
    }
    return out.str();
}

// A UTF-16 literal; bytes of UTF-8 text pass through unchanged.
std::string Literal(const std::string& text)
{
    std::string literal = "u\"";
    // Only quote, backslash, carriage return, line feed and tab are escaped, so the text Say "hi"
    // followed by a line feed becomes u"Say \"hi\"\n".
    for (const char c : text) {
        switch (c) {
        case '"':
            literal += "\\\"";
            break;
        case '\\':
            literal += "\\\\";
            break;
        case '\r':
            literal += "\\r";
            break;
        case '\n':
            literal += "\\n";
            break;
        case '\t':
            literal += "\\t";
            break;
        default:
            literal += c;
        }
    }
    return literal + '"';
}

std::string TextsHeader(const Table& table, const std::string& source)
{
    std::ostringstream out;
    out << "// Generated by the build from " << source << "; edit the texts there.\n"
        << "#pragma once\n\n"
        << "#include \"core/MessageTable.h\"\n\n"
        << "#include <QStringView>\n\n"
        << "namespace bq {\n\n"
        << "struct MessageTableText {\n"
        << "    QString MessageTable::*member;\n"
        << "    QStringView text; // {SITEURL} stands for the marketplace website address\n"
        << "};\n\n"
        << "// Every text in table order.\n"
        << "inline constexpr MessageTableText MessageTableTexts[] = {\n";
    // One pair of member pointer and text per entry, in the same order as the members that Members
    // wrote.
    for (const Entry& entry : table.entries) {
        out << "    {&MessageTable::" << entry.name << ", " << Literal(entry.text) << "}, // " << entry.number << '\n';
    }
    out << "};\n\n} // namespace bq\n";
    return out.str();
}

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are on disk for the comparison in WriteIfChanged; a file
    // that cannot be opened gives nullopt.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool WriteIfChanged(const std::filesystem::path& path, const std::string& content)
{
    // An empty optional never equals a string, so a missing output file is written, while an
    // identical file is left untouched.
    if (ReadFile(path) == content)
        return true;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

int Fail(const std::string& message)
{
    std::cerr << "bq-message-table-generator: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        return Fail("usage: bq-message-table-generator TEXTS_FILE HEADER_TEMPLATE OUTPUT_DIR");
    const std::filesystem::path textsFile = argv[1];
    const std::filesystem::path outputDir = argv[3];
    std::ifstream texts(textsFile, std::ios::binary);
    std::optional<std::string> headerTemplate = ReadFile(argv[2]);
    if (!texts || !headerTemplate)
        return Fail("cannot read the texts file or the header template");
    const std::size_t marker = headerTemplate->find(MembersMarker);
    if (marker == std::string::npos)
        return Fail("the header template has no " + MembersMarker);

    Table table;
    try {
        // A ParseError stops the run with a message of the form file:line: message and exit status
        // 1.
        table = ParseTable(texts);
    } catch (const ParseError& error) {
        return Fail(textsFile.string() + ":" + std::to_string(error.line()) + ": " + error.message());
    }
    // The generated header names the texts file by this fixed relative path plus its file name,
    // whatever directory TEXTS_FILE was given in.
    const std::string source = "resources/texts/" + textsFile.filename().string();
    headerTemplate->replace(marker, MembersMarker.size(), Members(table));
    // The || stops after the first failed write, so MessageTableTexts.h is not written when
    // MessageTable.h could not be.
    if (!WriteIfChanged(outputDir / "core" / "MessageTable.h", *headerTemplate)
        || !WriteIfChanged(outputDir / "core" / "MessageTableTexts.h", TextsHeader(table, source)))
        return Fail("cannot write into " + outputDir.string());
    return 0;
}

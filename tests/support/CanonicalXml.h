#pragma once

#include <QByteArray>
#include <QString>

// An XML document as an indented outline that ignores how it is written: one line per element
// with its namespace URI and local name, its attributes sorted, the values of xsi:type and
// SOAP-ENC:arrayType resolved to namespace URI and local name, and the trimmed text of leaves.
// Namespace declarations, prefixes and white space between elements do not show. Two messages
// with the same outline carry the same structure, types, order and references.
QString CanonicalXml(const QByteArray& xml);

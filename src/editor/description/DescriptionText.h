#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace bq {

// The head line that declares the work file's text as HTML in ISO-8859-2.
inline constexpr QStringView ContentTypeMeta
    = u"<meta http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-2\">";

// The description as a whole document for the views: a text with a "</HEAD>" gets
// ContentTypeMeta before its first "</HEAD>" unless it has one; a text without a head is wrapped
// as "<HTML><HEAD>" ContentTypeMeta "</HEAD><body>" text "</body></HTML>". The searches are exact
// and case-sensitive.
QString WrapDescription(const QString& text);

// The description stored from a document: for a document with "<BODY>" (as the editing view
// gives it back) the text after the first "<BODY>" without "</BODY></HTML>" and with every "<BR>"
// written "<br />"; any other text as it is (a wrapped plain description keeps its wrapped form,
// its body tag is lower case).
QString DescriptionFromDocument(const QString& document);

// The bytes of the work file for `document`: ISO-8859-2, as its head declares, with every
// character that ISO-8859-2 lacks written as a numeric character reference.
QByteArray WorkFileBytes(QStringView document);

// Whether the marketplace's cleaned description differs from the one sent in more than the
// case of letters, double quotes and carriage returns.
bool CleanedDescriptionDiffers(QStringView sent, QStringView cleaned);

} // namespace bq

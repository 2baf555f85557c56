// The writer puts the same bytes on the wire as Qt's XML stream writer that it replaced: random
// values of every operation, awkward texts and namespaces, Faults.
#include "service/MarlioOperations.h"
#include "service/SoapMessageReader.h"
#include "service/SoapMessageWriter.h"
#include "support/RandomWireValues.h"
#include "support/StreamSoapMessageWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Equal bytes, or where they part: the offset and what each side has from there.
::testing::AssertionResult SameBytes(const QByteArray& written, const QByteArray& before)
{
    // On equal bytes the function returns at once, without scanning for where they part.
    if (written == before)
        return ::testing::AssertionSuccess();
    // The scan stops at the first differing byte or at the end of the shorter side. If one side is
    // a prefix of the other, the offset is the shorter length.
    qsizetype at = 0;
    while (at < written.size() && at < before.size() && written.at(at) == before.at(at))
        ++at;
    // The excerpt starts up to 20 bytes before the parting point and spans 60 bytes. A parting at
    // 5 shows from 0, one at 100 from 80. Near the end, mid simply returns fewer bytes.
    const qsizetype from = std::max<qsizetype>(0, at - 20);
    return ::testing::AssertionFailure() << "the bytes part at " << at << ": now \""
                                         << written.mid(from, 60).toStdString() << "\", before \""
                                         << before.mid(from, 60).toStdString() << "\"";
}

TEST(SoapWriterAgreement, EveryOperationIsWrittenByteForByteAsBefore)
{
    // The fixed seed makes every run draw the same values, so a failure repeats.
    QRandomGenerator random(42);
    const QStringList texts = AwkwardTexts(false);
    // The empty QString checks the writer with no namespace at all.
    const QStringList namespaces = {u"http://127.0.0.1:8765/MarlioServer"_s, u"urn:MarlioServer"_s, QString()};
    for (const QString& ns : namespaces) {
        for (int round = 0; round < 15; ++round) {
            for (const bq::WireOperation& operation : bq::MarlioOperations()) {
                // Both the request and the answer type of each operation are written, so every
                // wire type in the table is covered.
                for (const bq::WireType* type : {operation.params, operation.answer}) {
                    // create returns a new record of the described type, owned through a
                    // shared_ptr<void>. FillWireRecord then fills it with random values and
                    // awkward texts.
                    const std::shared_ptr<void> values = type->create();
                    FillWireRecord(*type, values.get(), random, texts);
                    // Answers are written under the operation name with "Response" appended, the
                    // same name the server side uses.
                    const QString element = type == operation.params ? operation.name : operation.name + u"Response"_s;
                    EXPECT_TRUE(SameBytes(bq::SoapMessageWriter(ns).write(element, *type, values.get()),
                                          bq::StreamSoapMessageWriter(ns).write(element, *type, values.get())))
                        << operation.name.toStdString() << " in " << ns.toStdString();
                }
            }
        }
    }
}

TEST(SoapWriterAgreement, FaultsAreWrittenByteForByteAsBefore)
{
    for (const QString& text : AwkwardTexts(false)) {
        EXPECT_TRUE(SameBytes(bq::SoapMessageWriter::writeFault(u"SOAP-ENV:Server"_s, text),
                              bq::StreamSoapMessageWriter::writeFault(u"SOAP-ENV:Server"_s, text)))
            << text.toStdString();
    }
}

TEST(SoapWriterAgreement, LargePicturesAreWrittenByteForByteAsBefore)
{
    const bq::WireOperation& upload = *bq::FindMarlioOperation(QString(bq::Operation::doupload));
    bq::DouploadParams params{u"demo"_s, u"d"_s, {}};
    // 100 KiB plus one byte is not a multiple of three, so the base64 ends in padding. Its length
    // also spans many blocks of output.
    QByteArray picture(100 * 1024 + 1, Qt::Uninitialized);
    for (qsizetype i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>(i * 7 + i / 256);
    // A two-byte copy and an empty picture add the shortest base64 cases next to the large one.
    params.product.product_image = bq::Array_Of_marlioimage{{1, picture, {}}, {2, picture.left(2), {}}, {3, {}, {}}};
    EXPECT_TRUE(SameBytes(bq::SoapMessageWriter(u"urn:m"_s).write(upload.name, *upload.params, &params),
                          bq::StreamSoapMessageWriter(u"urn:m"_s).write(upload.name, *upload.params, &params)));
}

// Where Qt's writer broke the message (a lone surrogate ended its output, a namespace was not
// escaped), the message is now well-formed: a lone surrogate becomes U+FFFD.
TEST(SoapWriterAgreement, TextsAndNamespacesTheFormerWriterBrokeAreWrittenWellFormed)
{
    const bq::WireOperation& login = *bq::FindMarlioOperation(QString(bq::Operation::dologin));
    // Only the texts that AwkwardTexts(true) adds beyond AwkwardTexts(false) are used here. The
    // earlier texts are covered by the agreement tests above.
    for (const QString& text : AwkwardTexts(true).mid(AwkwardTexts(false).size())) {
        const bq::DologinParams sent{text, u"d"_s, u"<&>"_s};
        bq::DologinParams read;
        // The namespace holds &, ", <, >, a tab and an apostrophe. It must be escaped in the xmlns
        // attribute to read back unchanged.
        const QByteArray xml = bq::SoapMessageWriter(u"urn:a&b\"c<d>\te'"_s).write(login.name, *login.params, &sent);
        // Reading the message back is the check of well-formedness: a broken message would make
        // Read fail.
        const auto body = bq::SoapMessageReader::Read(xml, *login.params, &read);
        ASSERT_TRUE(body.ok()) << body.errorText().toStdString();
        EXPECT_EQ(body->elementNamespace, u"urn:a&b\"c<d>\te'"_s);
        // Each extra text comes back holding U+FFFD in place of its lone surrogate.
        EXPECT_TRUE(read.userbase_login.contains(QChar::ReplacementCharacter));
        EXPECT_EQ(read.userbase_note, u"<&>"_s);
    }
}

} // namespace

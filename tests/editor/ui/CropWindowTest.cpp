/*
 * Drives the picture crop window over a listings table that holds only listing 1, using its public
 * calls and simulated mouse input. Each test gets a fresh window and a freshly inserted row, loads
 * or edits the Smallpic2 column, drags a selection on the Image1 widget, and presses Button1,
 * Button2 or Button3, which act here as save, cancel and cut. The checks read the widget sizes,
 * the selection frame, the dialog result and the bytes written back to the column. The scripted
 * interaction records any message box instead of showing it.
 */
#include "editor/ui/CropWindow.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "editor/PictureTestImages.h"
#include "editor/ui/CropImage.h"
#include "support/ListingsDatabase.h"

#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace picturetest;

class CropWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheStoredPictureAtOneToOne();
    void selectionDraggedEitherWayCutsTheSameRectangle_data();
    void selectionDraggedEitherWayCutsTheSameRectangle();
    void framesAreDrawnInvertedAndACutActsOnTheCutOut();
    void aClickWithoutDraggingSelectsNothing();
    void cancelStoresNothing();
    void editPictureRunsTheWindowAndStoresOnSave();
    void unusableStoredPictureShowsAnErrorAndStoresNothing();

private:
    QByteArray column(const QString& name) const;
    QPushButton* button(const QString& name) const;
    bq::CropImage* image() const;
    void drag(QPoint from, QPoint to);

    QSqlDatabase db() const { return m_listings.connection.database(); }

    ListingsDatabase m_listings;
    bq::ScriptedInteraction m_interaction;
    std::unique_ptr<bq::CropWindow> m_form;
    // The encoded test picture, kept so that tests can compare the column with it byte for byte
    // after a cancel or a refused edit.
    QByteArray m_stored;
};

// The picture in `Smallpic2` of listing 1: 200 × 120 in four colour quadrants.
void CropWindowTest::initTestCase()
{
    UseHungarianTexts();
    QVERIFY(m_listings.created);
    // The setting 95 differs from the 90 that saves are expected to carry, so the quality check
    // after saving shows the window wrote a new encoding of the cut rather than the stored bytes.
    m_stored = EncodeRgb(Quadrants(200, 120), 95);
}

void CropWindowTest::init()
{
    // Empties the table so listing 1 can be inserted again with the same ID in every test.
    QVERIFY(QSqlQuery(db()).exec(u"DELETE FROM MarlioQor"_s));
    m_listings.insert({{u"ID"_s, 1},
                       {u"ProductName"_s, u"lamp"_s},
                       {u"MainPic"_s, QByteArray("main picture stays")},
                       {u"Smallpic2"_s, m_stored}});
    m_interaction.clear();
    // A new window per test keeps selections, cuts and dialog results from carrying over; cleanup
    // destroys it before the next init.
    m_form = std::make_unique<bq::CropWindow>(m_interaction);
}

void CropWindowTest::cleanup()
{
    m_form.reset();
}

QByteArray CropWindowTest::column(const QString& name) const
{
    // Reads listing 1 only, which init makes the sole row.
    return m_listings.value(1, name).toByteArray();
}

QPushButton* CropWindowTest::button(const QString& name) const
{
    // Searches the window's descendants by object name and returns null when none matches.
    return m_form->findChild<QPushButton*>(name);
}

bq::CropImage* CropWindowTest::image() const
{
    return m_form->findChild<bq::CropImage*>(u"Image1"_s);
}

void CropWindowTest::drag(QPoint from, QPoint to)
{
    // The press, a move through the midpoint, a move to the end and the release form a full drag;
    // a drag with the same start and end still sends all four events.
    QTest::mousePress(image(), Qt::LeftButton, {}, from);
    QTest::mouseMove(image(), (from + to) / 2);
    QTest::mouseMove(image(), to);
    QTest::mouseRelease(image(), Qt::LeftButton, {}, to);
}

void CropWindowTest::showsTheStoredPictureAtOneToOne()
{
    // The lowercase column name still loads, so the column lookup does not depend on letter case.
    QVERIFY(m_form->loadPicture(db(), 1, u"smallpic2"_s));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));

    QCOMPARE(m_form->windowTitle(), u"Kép szerkesztése"_s);
    // The window is 720 wide: the 620-wide scroll box on the left and a column of buttons starting
    // at x = 640.
    QCOMPARE(m_form->size(), QSize(720, 591));
    auto* box = m_form->findChild<QScrollArea*>(u"ScrollBox1"_s);
    QVERIFY(box);
    QCOMPARE(box->widget(), image());
    QCOMPARE(box->size(), QSize(620, 581));
    // The picture is shown at 1:1, so the image widget is exactly the 200 × 120 picture inside the
    // scroll box.
    QCOMPARE(image()->size(), QSize(200, 120));
    QCOMPARE(button(u"Button1"_s)->text(), u"Mentés"_s);
    QCOMPARE(button(u"Button2"_s)->text(), u"Mégse"_s);
    QCOMPARE(button(u"Button3"_s)->text(), u"Kivágás"_s);
    for (const char* name : {"Button1", "Button2", "Button3"})
        QCOMPARE(button(QString::fromLatin1(name))->x(), 640);
    // Cutting needs a selection, so the cut button starts disabled.
    QVERIFY(!button(u"Button3"_s)->isEnabled());
    // Pixel (10, 10) lies in the top-left quadrant, which is red.
    QVERIFY(qRed(image()->picture().pixel(10, 10)) > 240);
}

void CropWindowTest::selectionDraggedEitherWayCutsTheSameRectangle_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // All three drags span x 60..160 and y 30..100 whichever corner they start from, so every row
    // must cut the same 100 × 70 rectangle.
    QTest::newRow("top left to bottom right") << QPoint(60, 30) << QPoint(160, 100);
    QTest::newRow("bottom right to top left") << QPoint(160, 100) << QPoint(60, 30);
    QTest::newRow("bottom left to top right") << QPoint(60, 100) << QPoint(160, 30);
}

void CropWindowTest::selectionDraggedEitherWayCutsTheSameRectangle()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QVERIFY(m_form->loadPicture(db(), 1, u"Smallpic2"_s));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));

    drag(from, to);
    QVERIFY(button(u"Button3"_s)->isEnabled());
    QTest::mouseClick(button(u"Button3"_s), Qt::LeftButton);
    // 160 − 60 = 100 and 100 − 30 = 70, so the widget shrinks to the cut-out.
    QCOMPARE(image()->size(), QSize(100, 70));
    QCOMPARE(m_form->shownPicture().width(), 100);

    QTest::mouseClick(button(u"Button1"_s), Qt::LeftButton);
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
    const DecodedJpeg saved = DecodeRgb(column(u"Smallpic2"_s));
    QCOMPARE(saved.width, 100);
    QCOMPARE(saved.height, 70);
    // The saved picture is encoded at 90, not at the 95 of the stored one, so the column holds a
    // new encoding of the cut.
    QCOMPARE(QualityOf(column(u"Smallpic2"_s)), 90);
    // The cut starts at (60, 30): red, green, blue and white quadrants meet at (40, 30) in it.
    QVERIFY(saved.at(10, 10)[0] > 230 && saved.at(10, 10)[1] < 30);
    QVERIFY(saved.at(90, 10)[1] > 230 && saved.at(90, 10)[0] < 30);
    QVERIFY(saved.at(10, 60)[2] > 230 && saved.at(10, 60)[0] < 30);
    QVERIFY(saved.at(90, 60)[0] > 230 && saved.at(90, 60)[2] > 230);
    // Saving rewrites only the column being edited.
    QCOMPARE(column(u"MainPic"_s), QByteArray("main picture stays"));
}

void CropWindowTest::framesAreDrawnInvertedAndACutActsOnTheCutOut()
{
    QVERIFY(m_form->loadPicture(db(), 1, u"Smallpic2"_s));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));

    QTest::mousePress(image(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(image(), QPoint(80, 50));
    // Width 80 − 20 = 60 and height 50 − 20 = 30; the frame exists while the button is still held
    // down.
    QCOMPARE(image()->frame(), QRect(20, 20, 60, 30));
    const QImage shown = image()->grab().toImage();
    int inverted = 0;
    for (int x = 20; x < 80; ++x)
        inverted += qRed(shown.pixel(x, 20)) < 20 && qGreen(shown.pixel(x, 20)) > 230 ? 1 : 0;
    QVERIFY2(inverted >= 20, "the frame inverts the red under it into cyan");
    QTest::mouseRelease(image(), Qt::LeftButton, {}, QPoint(80, 50));

    QTest::mouseClick(button(u"Button3"_s), Qt::LeftButton);
    // A cut clears the selection, so cutting stays disabled until a new drag.
    QVERIFY(!image()->frame());
    QVERIFY(!button(u"Button3"_s)->isEnabled());
    QCOMPARE(image()->size(), QSize(60, 30));

    // A second selection cuts the cut-out; points beyond the picture stop at its edge.
    drag(QPoint(10, 5), QPoint(500, 500));
    // The end point (500, 500) stops at the corner of the 60 × 30 cut-out, so the frame is 60 − 10
    // = 50 by 30 − 5 = 25.
    QCOMPARE(image()->frame(), QRect(10, 5, 50, 25));
    QTest::mouseClick(button(u"Button3"_s), Qt::LeftButton);
    QCOMPARE(image()->size(), QSize(50, 25));
}

void CropWindowTest::aClickWithoutDraggingSelectsNothing()
{
    QVERIFY(m_form->loadPicture(db(), 1, u"Smallpic2"_s));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // A selection needs both a width and a height. The second drag is 70 wide but 0 high and
    // leaves cutting disabled; the third adds one pixel of height and enables it.
    drag(QPoint(50, 50), QPoint(50, 50));
    QVERIFY(!button(u"Button3"_s)->isEnabled());
    drag(QPoint(50, 50), QPoint(120, 50));
    QVERIFY(!button(u"Button3"_s)->isEnabled());
    drag(QPoint(50, 50), QPoint(120, 51));
    QVERIFY(button(u"Button3"_s)->isEnabled());
}

void CropWindowTest::cancelStoresNothing()
{
    QVERIFY(m_form->loadPicture(db(), 1, u"Smallpic2"_s));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    drag(QPoint(10, 10), QPoint(100, 100));
    QTest::mouseClick(button(u"Button3"_s), Qt::LeftButton);
    // Cancel follows a completed cut, which changed only the window's picture and never the
    // column.
    QTest::mouseClick(button(u"Button2"_s), Qt::LeftButton);
    QCOMPARE(m_form->result(), int(QDialog::Rejected));
    // The column still equals, byte for byte, the bytes init inserted.
    QCOMPARE(column(u"Smallpic2"_s), m_stored);
}

void CropWindowTest::editPictureRunsTheWindowAndStoresOnSave()
{
    // editPicture runs the window modally and returns only when the window closes, so the steps
    // are queued with a zero timer and run inside its event loop.
    QTimer::singleShot(0, this, [this] {
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // Dragged beyond the top-left corner, which stops the selection at (0, 0). (QTest takes
        // the point (0, 0) itself for the widget's centre.)
        drag(QPoint(100, 60), QPoint(-5, -5));
        QTest::mouseClick(button(u"Button3"_s), Qt::LeftButton);
        QTest::mouseClick(button(u"Button1"_s), Qt::LeftButton);
    });
    // true means the window was closed by saving; the column is read only after the call returns.
    QVERIFY(m_form->editPicture(db(), 1, u"Smallpic2"_s));
    const DecodedJpeg saved = DecodeRgb(column(u"Smallpic2"_s));
    // The drag runs from (100, 60) to the clamped (0, 0), which is the whole 100 × 60 top-left
    // quadrant, red throughout.
    QCOMPARE(saved.width, 100);
    QCOMPARE(saved.height, 60);
    QVERIFY(saved.at(50, 30)[0] > 230 && saved.at(50, 30)[1] < 30);
}

void CropWindowTest::unusableStoredPictureShowsAnErrorAndStoresNothing()
{
    // MainPic holds plain text bytes, so decoding fails: one message box is shown, the window
    // never opens and editPicture returns false.
    QVERIFY(!m_form->editPicture(db(), 1, u"MainPic"_s));
    QCOMPARE(m_interaction.messageTexts(), QStringList{u"Nem megfelelő kép!"_s});
    QVERIFY(!m_form->isVisible());
    QCOMPARE(column(u"MainPic"_s), QByteArray("main picture stays"));

    m_interaction.clear();
    // A text column is refused the same way with one message; the interaction was cleared first,
    // so the count covers only this attempt.
    QVERIFY(!m_form->editPicture(db(), 1, u"ProductName"_s));
    QCOMPARE(m_interaction.messages().size(), 1);
    QCOMPARE(column(u"Smallpic2"_s), m_stored);
}

QTEST_MAIN(CropWindowTest)
#include "CropWindowTest.moc"

/*
 * Exercises PicturePage on its own, on a fresh listings file in a temporary folder, with m_ui
 * scripting the file choices and recording the messages. Before each test, init builds the state,
 * inserts one MarlioQor row and binds the page to that row's ID. cleanup then destroys the page
 * and the state. Tests queue the file that an add button will receive, click buttons by object
 * name, and read the picture columns of that row directly to see what was stored.
 */
#include "editor/ui/PicturePage.h"
#include "appstate/AppState.h"
#include "core/EmptyDatabases.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "core/WorkingCopies.h"
#include "editor/PictureTestImages.h"
#include "editor/pictures/JpegCodec.h"
#include "support/OnNextModal.h"
#include "support/WindowControls.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace picturetest;

// The picture page of the editor on a real listings file, driven through its buttons.
class PicturePageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_base;
    bq::ScriptedInteraction m_ui;
    std::unique_ptr<bq::AppState> m_state;
    // Built on m_state, so cleanup resets it first.
    std::unique_ptr<PicturePage> m_page;
    // ID of the row inserted in init; every column read uses it.
    qint64 m_id = 0;

    // Returns the named column of the test row, or an empty array if no row matches; name is
    // pasted into the SQL, so it must be a real column name.
    QByteArray column(const QString& name)
    {
        QSqlQuery query(m_state->databases.listings().database());
        query.exec(u"SELECT "_s + name + u" FROM MarlioQor WHERE ID = "_s + QString::number(m_id));
        return query.next() ? query.value(0).toByteArray() : QByteArray();
    }
    // Writes the bytes to name inside the temporary folder, so the page can open them as a file.
    QString pictureFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_base->filePath(name);
        (void)WriteFile(path, bytes);
        return path;
    }
    void click(const char* name) { control<QPushButton>(*m_page, name)->click(); }
    bool enabled(const char* name) { return control<QPushButton>(*m_page, name)->isEnabled(); }
    // A slot counts as shown when its label holds a non-null pixmap.
    bool shown(const char* image) { return !control<QLabel>(*m_page, image)->pixmap().isNull(); }
    // The file is queued before the click because the button asks m_ui for a file when clicked;
    // the file is named after the button.
    void addPicture(const char* button, const QByteArray& jpeg)
    {
        m_ui.queueFile(pictureFile(QString::fromLatin1(button) + u".jpg"_s, jpeg));
        click(button);
    }

private Q_SLOTS:
    void init()
    {
        UseHungarianTexts();
        m_base = std::make_unique<QTemporaryDir>();
        bq::AppFolders folders(m_base->path(), m_base->filePath(u"docs"_s));
        (void)bq::PrepareWorkingCopies(folders);
        m_state = std::make_unique<bq::AppState>(folders, m_ui);
        const QString file = m_base->filePath(u"listings.vdb"_s);
        QVERIFY(bq::CreateEmptyDatabase(file, bq::DatabaseKind::Listings).ok());
        QVERIFY(m_state->databases.OpenFile(bq::DatabaseKind::Listings, file));
        QSqlQuery insert(m_state->databases.listings().database());
        QVERIFY(insert.exec(u"INSERT INTO MarlioQor (ProductName) VALUES ('Komód')"_s));
        m_id = insert.lastInsertId().toLongLong();
        m_page = std::make_unique<PicturePage>(*m_state);
        m_page->setListing(m_id);
        // Emptying the slots and fixing the size gives every test the same starting page.
        m_page->ClearPictureSlots();
        m_page->resize(623, 420);
        m_page->show();
    }
    void cleanup()
    {
        m_page.reset();
        m_state.reset();
    }

    void addsRotatesDeletesAndEnablesTheSlotButtons()
    {
        // These four buttons are off while the main picture is empty, and each one turns on once
        // bnLoad fills it.
        const char* slotButtons[] = {"del1", "Button14", "Button15", "Button19"};
        for (const char* button : slotButtons)
            QVERIFY(!enabled(button));
        QVERIFY(enabled("bnLoad") && enabled("load8"));

        const QByteArray first = EncodeRgb(PhotoLike(400, 300, 1));
        addPicture("bnLoad", first);
        QCOMPARE(column(u"MainPic"_s), first);
        QVERIFY(shown("Image1"));
        for (const char* button : slotButtons)
            QVERIFY(enabled(button));
        // Del2 stays off because its slot is still empty.
        QVERIFY(!enabled("Del2"));

        addPicture("Button1", EncodeRgb(PhotoLike(400, 300, 2)));
        addPicture("Button2", EncodeGrey(300, 400));
        addPicture("Button4", EncodeRgb(PhotoLike(320, 240, 4)));
        // The 300 by 400 grey picture added through Button2 lands in Smallpic2, and it must be
        // stored as a colour JPEG.
        QVERIFY(bq::JpegCodec::IsColourJpeg(column(u"Smallpic2"_s)));
        const QByteArray third = column(u"Smallpic2"_s);
        const QByteArray fourth = column(u"Smallpic3"_s);

        // A file that is no picture changes nothing.
        addPicture("load5", "not a picture");
        QCOMPARE(m_ui.messageTexts(), QStringList{u"Nem megfelelő kép!"_s});
        QVERIFY(column(u"Smallpic4"_s).isEmpty());
        QVERIFY(!shown("Image5") && !enabled("del5"));

        click("Button15"); // slot 1 to the right
        // Turning the 400 by 300 main picture once must swap its sides to 300 by 400.
        const bq::Result<bq::RgbBitmap> turned = bq::JpegCodec::Decode(column(u"MainPic"_s));
        QVERIFY(turned);
        QCOMPARE(turned->width(), 300);
        QCOMPARE(turned->height(), 400);

        // Deleting slot 2 moves the later pictures up by one column and leaves Smallpic3 empty;
        // the images and their buttons move with them.
        click("Del2");
        QCOMPARE(column(u"Smallpic1"_s), third);
        QCOMPARE(column(u"Smallpic2"_s), fourth);
        QVERIFY(column(u"Smallpic3"_s).isEmpty());
        QVERIFY(shown("Image3") && !shown("Image4"));
        QVERIFY(enabled("del3") && !enabled("del4") && !enabled("Button12"));
    }

    void editButtonOpensTheCropWindowAndShowsTheStoredCut()
    {
        addPicture("load6", EncodeRgb(PhotoLike(200, 150)));
        const QByteArray before = column(u"Smallpic5"_s);
        OnNextModal([](QWidget* crop) {
            QCOMPARE(crop->objectName(), u"TForm15"_s);
            control<QPushButton>(*crop, "Button1")->click();
        });
        // edit6 opens the crop window answered above; the stored picture must change and be
        // re-encoded at quality 90.
        click("edit6");
        QVERIFY(column(u"Smallpic5"_s) != before);
        QCOMPARE(QualityOf(column(u"Smallpic5"_s)), 90);
        QVERIFY(shown("Image6") && enabled("edit6"));
    }

    void aTemplatePictureIsStoredAtItsThumbnailSize()
    {
        const QString file = pictureFile(u"sablon.jpg"_s, EncodeRgb(PhotoLike(1000, 500)));
        // Slot 7 writes Smallpic6, and the 1000-pixel-wide input must be stored 295 wide; a
        // missing file must leave slot 8 empty and unshown.
        m_page->ShowPicture(file, 7);
        const bq::Result<bq::RgbBitmap> stored = bq::JpegCodec::Decode(column(u"Smallpic6"_s));
        QVERIFY(stored);
        QCOMPARE(stored->width(), 295);
        QVERIFY(shown("Image7") && enabled("edit7"));
        m_page->ShowPicture(m_base->filePath(u"missing.jpg"_s), 8);
        QVERIFY(column(u"Smallpic7"_s).isEmpty() && !shown("Image8"));
    }

    void wheelScrollsThePictureBoxBy24Pixels()
    {
        QScrollBar* bar = control<QScrollArea>(*m_page, "PictureScrollBox")->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        // Each -120 step scrolls down 24 pixels, so -240 moves from 24 to 72 and +120 moves back
        // to 48.
        m_page->scrollByWheel(-120);
        QCOMPARE(bar->value(), 24);
        m_page->scrollByWheel(-240);
        QCOMPARE(bar->value(), 72);
        m_page->scrollByWheel(120);
        QCOMPARE(bar->value(), 48);
    }
};

QTEST_MAIN(PicturePageTest)
#include "PicturePageTest.moc"

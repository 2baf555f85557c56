/*
 * Drives the multi-page listing editor end to end over a fresh listings file, a fixed set of
 * reference lists and a scripted interaction that records message boxes and supplies file names.
 * Each test inserts a row; runEditor then queues clicks and field changes to run inside the
 * editor's modal loop and returns whether the editor saved. The steps move on with Button3, go
 * back with Button6 and save with Button5. The checks read the MarlioQor and CatSpecProp tables
 * directly, together with the editor's page number and the messages shown since the last
 * forgetMessages. One test starts a separate service process and builds the state on its URL to
 * exercise the online description check.
 */
#include "editor/ui/ListingEditor.h"
#include "appstate/AppState.h"
#include "core/EmptyDatabases.h"
#include "core/MessageTable.h"
#include "core/ScriptedInteraction.h"
#include "core/WorkingCopies.h"
#include "core/ui/HtmlView.h"
#include "editor/PictureTestImages.h"
#include "editor/description/DescriptionText.h"
#include "editor/pictures/JpegCodec.h"
#include "editor/ui/DescriptionPage.h"
#include "support/MarlioSimProcess.h"
#include "support/OnNextModal.h"
#include "support/WindowControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

using namespace Qt::StringLiterals;

// The listing editor on a real listings file, with a small category tree: "Régiség" (top level),
// "Bútor" below it with a mandatory list property 1 and a free-text property 2, and "Könyv"
// without properties.
class ListingEditorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_base;
    // Held by pointer so each init gets an empty record of messages and queued files; m_state is
    // built on a reference to it.
    std::unique_ptr<bq::ScriptedInteraction> m_ui;
    std::unique_ptr<bq::AppState> m_state;
    std::unique_ptr<ListingEditor> m_editor;
    // The number of recorded messages at the last forgetMessages; shownMessages returns only those
    // recorded after it.
    qsizetype m_seenMessages = 0;

    static bq::CategoryEntry category(qint32 id, const QString& name, QChar kind, qint32 depth,
                                      QList<qint32> properties)
    {
        bq::CategoryEntry entry;
        entry.id = id;
        entry.name = name;
        entry.kind = kind;
        entry.depth = depth;
        // The flag is 1 exactly when the category has property IDs.
        entry.hasProperties = properties.isEmpty() ? 0 : 1;
        entry.propertyIds = std::move(properties);
        return entry;
    }

    QSqlDatabase database() { return m_state->databases.listings().database(); }

    qint64 insertListing(const QString& columns = QString(), const QString& values = QString())
    {
        QSqlQuery insert(database());
        const bool done = columns.isEmpty()
            ? insert.exec(u"INSERT INTO MarlioQor DEFAULT VALUES"_s)
            : insert.exec(u"INSERT INTO MarlioQor ("_s + columns + u") VALUES ("_s + values + u')');
        // The new row's ID, or -1 if the insert failed.
        return done ? insert.lastInsertId().toLongLong() : -1;
    }

    QVariant stored(qint64 id, const QString& column)
    {
        QSqlQuery query(database());
        query.exec(u"SELECT "_s + column + u" FROM MarlioQor WHERE ID = "_s + QString::number(id));
        // A null QVariant when no row has that ID.
        return query.next() ? query.value(0) : QVariant();
    }

    qint64 rows(const QString& table = u"MarlioQor"_s)
    {
        QSqlQuery query(database());
        query.exec(u"SELECT count(*) FROM "_s + table);
        // -1 when the count cannot be read.
        return query.next() ? query.value(0).toLongLong() : -1;
    }

    // Runs the editor on `id` while `steps` drive it; the editor's answer.
    bool runEditor(qint64 id, bool newListing, const std::function<void(ListingEditor&)>& steps)
    {
        // editListing runs the editor modally and returns only when it closes, so the steps are
        // queued on the editor with a zero timer and run inside its loop. If the steps leave the
        // editor open, it is rejected, which ends the loop; a test whose steps never save still
        // returns, with false.
        QTimer::singleShot(0, m_editor.get(), [this, steps] {
            steps(*m_editor);
            if (m_editor->isVisible())
                m_editor->reject();
        });
        return m_editor->editListing(id, newListing);
    }

    template <typename T> T* in(const char* name) { return control<T>(*m_editor, name); }

    void click(const char* button) { in<QPushButton>(button)->click(); }
    // Writes the description as source text ("HTML szerkesztés").
    void typeSource(const QString& text)
    {
        // Tab 1 of TabControl1 is the source-text tab, and setPlainText replaces the whole
        // description.
        in<QTabBar>("TabControl1")->setCurrentIndex(1);
        in<QPlainTextEdit>("Memo1")->setPlainText(text);
    }
    void chooseNode(int position)
    {
        auto* tree = in<QTreeWidget>("TreeView1");
        // The iterator walks the tree in pre-order, so with the tree built in makeState position 0
        // is Régiség, 1 is Bútor and 2 is Könyv.
        QTreeWidgetItemIterator it(tree);
        for (int i = 0; i < position; ++i)
            ++it;
        tree->setCurrentItem(*it);
    }
    // The texts of the boxes shown since the last forgetMessages().
    QStringList shownMessages() const
    {
        QStringList texts;
        // mid skips the messages counted at the last forgetMessages; only the texts are collected,
        // and captions are read separately.
        for (const auto& box : m_ui->messages().mid(m_seenMessages))
            texts.append(box.text);
        return texts;
    }
    void forgetMessages() { m_seenMessages = m_ui->messages().size(); }
    bool showing(const char* page) { return in<QWidget>(page)->isVisible(); }

    // Fills page 3 as a seller does for a fixed-price listing of 5000 Ft on Marlio.
    void fillDetails()
    {
        in<QRadioButton>("RadioFixpriceAuction")->click();
        in<QLineEdit>("EditFixPrice")->setText(u"5000"_s);
        in<QCheckBox>("CheckMarlio")->click();
        in<QComboBox>("ComboRegion")->setCurrentIndex(0);
        in<QComboBox>("ComboDeliveryTemplate")->setCurrentIndex(0);
        in<QComboBox>("ComboWarranty")->setCurrentIndex(8);
    }

    // The program's state over a new listings file, talking to `serviceUrl` (empty: the default).
    void makeState(const QString& serviceUrl)
    {
        // The editor is built on the state, so it is destroyed first; the state is then rebuilt on
        // the same folders.
        m_editor.reset();
        m_state.reset();
        bq::AppFolders folders(m_base->path(), m_base->filePath(u"docs"_s));
        QVERIFY(bq::PrepareWorkingCopies(folders).ok());
        m_state = std::make_unique<bq::AppState>(folders, *m_ui, serviceUrl);
        const QString file = m_base->filePath(u"listings.vdb"_s);
        // The old file is removed first, so CreateEmptyDatabase starts from nothing when a test
        // calls makeState a second time.
        QFile::remove(file);
        QVERIFY(bq::CreateEmptyDatabase(file, bq::DatabaseKind::Listings).ok());
        QVERIFY(m_state->databases.OpenFile(bq::DatabaseKind::Listings, file));

        bq::ReferenceLists& lists = m_state->refdata;
        // Régiség is kind 'a' at depth 0, and the other two are kind 'b' at depth 1; only Bútor
        // carries properties, 1 and 2.
        lists.CategoryList = {category(1, u"Régiség"_s, u'a', 0, {}), category(2, u"Bútor"_s, u'b', 1, {1, 2}),
                              category(3, u"Könyv"_s, u'b', 1, {})};
        lists.PropertyDefinitionList
            = {{1, u"Állapot"_s, 1, 1, {{101, u"Új"_s}, {102, u"Használt"_s}}}, {2, u"Márka"_s, 2, 0, {}}};
        lists.CountryList = {{506, u"Magyarország"_s, 0}, {40, u"Ausztria"_s, 1}};
        lists.RegionList = {{13, u"Pest"_s, 0}, {20, u"Budapest"_s, 1}, {21, u"Külföld"_s, 2}};
        // Called once all the lists have been replaced.
        lists.reindex();
        // There is a single delivery template, so index 0 of ComboDeliveryTemplate selects it, as
        // the reopened editor later shows.
        m_state->marketplace.deliveryTemplates() = {{501, u"Posta"_s, u"Postázom."_s, {}}};
        m_editor = std::make_unique<ListingEditor>(*m_state);
    }

private Q_SLOTS:
    void init()
    {
        bq::FillMessageTable(bq::Messages(), u"hu"_s, u"http://127.0.0.1:8765"_s);
        m_base = std::make_unique<QTemporaryDir>();
        m_ui = std::make_unique<bq::ScriptedInteraction>();
        // Reset together with the new interaction, so message offsets start at zero.
        m_seenMessages = 0;
        makeState(QString());
        // No online description check here unless a test asks for it: no marketplace runs.
        QVERIFY(m_state->settings.WriteSetting(u"GOC"_s, u"0"_s).ok());
    }

    void cleanup()
    {
        // The editor goes before the state, as in makeState.
        m_editor.reset();
        m_state.reset();
    }

    void refusesATopLevelCategoryAndAnEmptyTitleAndCancelRemovesTheNewRow()
    {
        const qint64 id = insertListing();
        const bool saved = runEditor(id, true, [this](ListingEditor& editor) {
            // The top-level category is refused first. With Könyv chosen, the emptied title is
            // refused next, and the editor stays on page 1.
            chooseNode(0);
            click("Button3");
            in<QLineEdit>("DBEdit5")->clear();
            chooseNode(2);
            click("Button3");
            QCOMPARE(editor.page(), 1);
            QVERIFY(showing("Panel2"));
        });
        // Cancelling a new listing removes the row inserted for it, so the table ends up empty.
        QVERIFY(!saved);
        QCOMPARE(shownMessages(),
                 QStringList({bq::Messages().editorCategoryMissing, bq::Messages().editorProductNameMissing}));
        QCOMPARE(rows(), 0);
    }

    void opensThePropertiesPageOnTheFirstNextAndNeedsTheMandatoryOnes()
    {
        const qint64 id = insertListing();
        runEditor(id, true, [this](ListingEditor& editor) {
            in<QLineEdit>("DBEdit5")->setText(u"Komód"_s);
            chooseNode(1);
            // Choosing Bútor, which has properties, makes Button18 visible.
            QVERIFY(in<QPushButton>("Button18")->isVisible());
            click("Button3");
            QVERIFY(showing("Panel9"));
            // The list property 1 gets the combo cspcombo1.
            QVERIFY(in<QComboBox>("cspcombo1"));
            // No value has been chosen yet for the mandatory property, so Next refuses with a
            // message.
            click("Button3");
            QCOMPARE(shownMessages(), QStringList{bq::Messages().editorRequiredCategoryProperties});
            in<QComboBox>("cspcombo1")->setCurrentIndex(1);
            click("Button3");
            QCOMPARE(editor.page(), 2);
            QVERIFY(showing("Panel4"));
        });
    }

    void createsAListingThroughEveryPageAndShowsItAgain()
    {
        const qint64 id = insertListing();
        const bool saved = runEditor(id, true, [this](ListingEditor& editor) {
            // On a new listing, Button5 and Button7 start disabled; in this run Button5 becomes
            // enabled only on page 4.
            QVERIFY(!in<QPushButton>("Button5")->isEnabled());
            QVERIFY(!in<QPushButton>("Button7")->isEnabled());
            in<QLineEdit>("DBEdit5")->setText(u"Komód"_s);
            in<QLineEdit>("DBEdit1")->setText(u"tölgy"_s);
            chooseNode(1);
            click("Button3");
            in<QComboBox>("cspcombo1")->setCurrentIndex(0);
            in<QLineEdit>("cspedit2")->setText(u"Thonet"_s);
            click("Button3");
            typeSource(u"<p>Szép darab</p>"_s);
            // Going back from the description stores it at once, wrapped, under the editor's
            // listing ID.
            click("Button6");
            QCOMPARE(editor.page(), 1);
            QCOMPARE(stored(editor.listingId(), u"ProductDesc"_s).toString(),
                     bq::WrapDescription(u"<p>Szép darab</p>"_s));
            click("Button3");
            click("Button3");
            QCOMPARE(editor.page(), 3);
            click("Button3");
            // Page 3 refuses Next while its details are empty and shows at least one message.
            QVERIFY(!shownMessages().isEmpty());
            fillDetails();
            QTest::keyClicks(in<QLineEdit>("EditPiece"), u"2x"_s);
            // The field already held 1; the digit is appended and the letter rejected, giving 12.
            QCOMPARE(in<QLineEdit>("EditPiece")->text(), u"12"_s);
            click("Button3");
            // This Next stays on page 3 and shows the feature panel.
            QVERIFY(showing("FeaturePanel"));
            in<QCheckBox>("CheckBold")->click();
            click("Button3");
            QCOMPARE(editor.page(), 4);
            QVERIFY(in<QPushButton>("Button5")->isEnabled());
            click("Button6");
            QCOMPARE(editor.page(), 3);
            // Going back to page 3 disables saving again.
            QVERIFY(!in<QPushButton>("Button5")->isEnabled());
            click("Button3");
            click("Button3");
            click("Button5");
        });
        QVERIFY(saved);
        QCOMPARE(stored(id, u"Finished"_s).toString(), u"a"_s);
        QCOMPARE(stored(id, u"Uploaded"_s).toString(), u"n"_s);
        QCOMPARE(stored(id, u"ProductUpsetPrice"_s).toInt(), 5000);
        QCOMPARE(stored(id, u"ProductQt"_s).toInt(), 12);
        QCOMPARE(stored(id, u"Warranty"_s).toInt(), 10);
        QCOMPARE(stored(id, u"Features"_s).toInt(), 1 | 128);
        QCOMPARE(stored(id, u"ProductFlag"_s).toInt(), 2 | 8 | 512);
        // One CatSpecProp row for each of Bútor's two properties.
        QCOMPARE(rows(u"CatSpecProp"_s), 2);

        forgetMessages();
        // Reopened as an existing listing, the fields show what was saved; the changed price is
        // then dropped by runEditor's reject.
        const bool reopened = runEditor(id, false, [this](ListingEditor&) {
            QCOMPARE(in<QLineEdit>("DBEdit5")->text(), u"Komód"_s);
            QCOMPARE(in<QComboBox>("cspcombo1")->currentText(), u"Új"_s);
            QCOMPARE(in<QLineEdit>("EditFixPrice")->text(), u"5000"_s);
            QCOMPARE(in<QLineEdit>("EditPiece")->text(), u"12"_s);
            QCOMPARE(in<QComboBox>("ComboWarranty")->currentText(), u"Élettartam garancia"_s);
            QCOMPARE(in<QComboBox>("ComboDeliveryTemplate")->currentText(), u"Posta"_s);
            QVERIFY(in<QCheckBox>("CheckBold")->isChecked());
            in<QLineEdit>("EditFixPrice")->setText(u"7000"_s);
        });
        // The editor was rejected, so the price stays 5000 and the existing row is kept.
        QVERIFY(!reopened);
        QCOMPARE(stored(id, u"ProductFixPrice"_s).toInt(), 5000);
        QCOMPARE(rows(), 1);
    }

    void cancellingANewListingAfterItsDescriptionWasStoredRemovesIt()
    {
        const qint64 id = insertListing();
        runEditor(id, true, [this](ListingEditor&) {
            in<QLineEdit>("DBEdit5")->setText(u"Könyv"_s);
            chooseNode(2);
            click("Button3");
            typeSource(u"leírás"_s);
            click("Button3");
            // The description is written to the row before the editor is cancelled.
            QCOMPARE(stored(m_editor->listingId(), u"ProductDesc"_s).toString(), bq::WrapDescription(u"leírás"_s));
        });
        // Cancelling still removes the new listing, stored description and all.
        QCOMPARE(rows(), 0);
    }

    void savingChecksTheMandatoryPropertiesAlsoWhenTheirPageWasNeverShown()
    {
        // A complete listing in Könyv, so it can be saved at once without visiting any page.
        const qint64 id = insertListing(
            u"ProductName, Category, Country, region, AuktionType, ProductUpsetPrice, ProductMinPrice, ProductQt, "
            "ProductFlag, Payment, Warranty, Duration, Finished, Uploaded"_s,
            u"'Regény', 3, 506, 13, 1, 1000, 1000, 1, 520, 501, 1, 21, 'a', 'n'"_s);
        const bool saved = runEditor(id, false, [this](ListingEditor&) {
            QVERIFY(in<QPushButton>("Button5")->isEnabled());
            chooseNode(1);
            // Switching to Bútor and saving straight away still checks its mandatory property,
            // even though the property page never opened.
            click("Button5");
        });
        QVERIFY(!saved);
        QCOMPARE(shownMessages(), QStringList{bq::Messages().editorRequiredCategoryProperties});
        // The refused save leaves the stored category at 3.
        QCOMPARE(stored(id, u"Category"_s).toInt(), 3);

        forgetMessages();
        QVERIFY(runEditor(id, false, [this](ListingEditor&) { click("Button5"); }));
        // Saving without changes keeps the stored flags.
        QCOMPARE(stored(id, u"ProductFlag"_s).toInt(), 520);
    }

    // A seller writes a formatted description, looks at its source and back, adds four photos,
    // deletes the second, turns one, crops one, saves, and finds it all on reopening.
    void descriptionAndPicturesSurviveSavingAndReopening()
    {
        const qint64 id = insertListing(
            u"ProductName, Category, Country, region, AuktionType, ProductUpsetPrice, ProductMinPrice, ProductQt, "
            "ProductFlag, Payment, Warranty, Duration, Finished, Uploaded"_s,
            u"'Regény', 3, 506, 13, 1, 1000, 1000, 1, 520, 501, 1, 21, 'a', 'n'"_s);
        QList<QByteArray> photos;
        for (int photo = 0; photo < 4; ++photo)
            photos.append(EncodeRgb(picturetest::PhotoLike(400 + 40 * photo, 300, photo + 1)));
        const bool saved = runEditor(id, false, [&](ListingEditor& editor) {
            chooseNode(2);
            click("Button3");
            HtmlView* editing = editor.descriptionPage()->editingView();
            QVERIFY(editing->waitForLoad());
            QTRY_VERIFY(in<QToolButton>("btnBold")->isEnabled());
            editing->evaluate(u"document.body.focus(); true"_s);
            editing->execCommand(u"insertText"_s, u"Szép, régi regény"_s);
            editing->execCommand(u"SelectAll"_s);
            in<QToolButton>("btnBold")->click();
            in<QTabBar>("TabControl1")->setCurrentIndex(1);
            QVERIFY(in<QPlainTextEdit>("Memo1")->toPlainText().contains(u"<B>Szép, régi regény</B>"_s));
            in<QTabBar>("TabControl1")->setCurrentIndex(0);
            click("Button3");
            click("Button3");
            click("Button3");
            QCOMPARE(editor.page(), 4);
            const QTemporaryDir files;
            // One load button per slot, slot 1 to slot 4; each click takes the next file queued on
            // the scripted interaction.
            const char* loads[] = {"bnLoad", "Button1", "Button2", "Button4"};
            for (int photo = 0; photo < 4; ++photo) {
                const QString file = files.filePath(QString::number(photo) + u".jpg"_s);
                QVERIFY(picturetest::WriteFile(file, photos.at(photo)));
                m_ui->queueFile(file);
                click(loads[photo]);
            }
            // Deleting slot 2 moves the later pictures down: slot 2 then holds photo 2, slot 3
            // holds photo 3 and slot 4 is empty.
            click("Del2");
            click("Button15"); // slot 1 a quarter turn to the right
            // The crop window runs modally inside the click that opens it, so its Button1 press is
            // arranged beforehand; it saves without any cut.
            OnNextModal([](QWidget* crop) { control<QPushButton>(*crop, "Button1")->click(); });
            click("Button20"); // the crop window on slot 2
            click("Button5");
        });
        QVERIFY(saved);
        QCOMPARE(shownMessages(), QStringList());
        QCOMPARE(stored(id, u"ProductDesc"_s).toString(), u"<B>Szép, régi regény</B>"_s);
        // MainPic holds slot 1: photo 0 at 400 × 300, turned a quarter, so 300 wide.
        const bq::Result<bq::RgbBitmap> turned = bq::JpegCodec::Decode(stored(id, u"MainPic"_s).toByteArray());
        QVERIFY(turned);
        QCOMPARE(turned->width(), 300);
        // Smallpic1 holds slot 2, re-encoded at 90 by the crop window's save.
        QCOMPARE(QualityOf(stored(id, u"Smallpic1"_s).toByteArray()), 90);
        // Slot 3's picture was neither turned nor cropped, so its bytes are stored exactly as
        // loaded.
        QCOMPARE(stored(id, u"Smallpic2"_s).toByteArray(), photos.at(3));
        QVERIFY(stored(id, u"Smallpic3"_s).toByteArray().isEmpty());

        forgetMessages();
        runEditor(id, false, [this](ListingEditor& editor) {
            click("Button3");
            QVERIFY(editor.descriptionPage()->editingView()->outerHtml().value_or(QString()).contains(
                u"<B>Szép, régi regény</B>"_s));
            click("Button3");
            click("Button3");
            click("Button3");
            QCOMPARE(editor.page(), 4);
            for (const char* image : {"Image1", "Image2", "Image3"})
                QVERIFY2(!in<QLabel>(image)->pixmap().isNull(), image);
            // Three slots hold pictures on reopening and the fourth is empty; del3 is enabled and
            // del4, on the empty slot, is not.
            QVERIFY(in<QLabel>("Image4")->pixmap().isNull());
            QVERIFY(in<QPushButton>("del3")->isEnabled() && !in<QPushButton>("del4")->isEnabled());
        });
    }

    void onlineCheckRunsOnLeavingTheDescriptionOnlyWhenSwitchedOn()
    {
        MarlioSimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.lastOutput()));
        // The state is rebuilt on the service's URL, so the GOC setting is written explicitly on
        // the new state below.
        makeState(sim.baseUrl());
        const auto leaveDescription = [this](qint64 id) {
            // Goes from page 1 through the description to page 3, so the description is left
            // exactly once.
            return runEditor(id, false, [this](ListingEditor& editor) {
                chooseNode(2);
                click("Button3");
                QCOMPARE(editor.page(), 2);
                click("Button3");
                QCOMPARE(editor.page(), 3);
            });
        };
        // The onclick attribute gives the online check something to remove.
        const QString active = u"'Könyv', 3, '<p onclick=\"x()\">régi könyv</p>', 'a'"_s;
        const QString columns = u"ProductName, Category, ProductDesc, Finished"_s;

        QVERIFY(m_state->settings.WriteSetting(u"GOC"_s, u"0"_s).ok());
        const qint64 kept = insertListing(columns, active);
        leaveDescription(kept);
        // With the check off, the description is kept as it was, apart from the tag in upper case.
        QCOMPARE(stored(kept, u"ProductDesc"_s).toString(), u"<P onclick=\"x()\">régi könyv</P>"_s);
        QCOMPARE(shownMessages(), QStringList());

        QVERIFY(m_state->settings.WriteSetting(u"GOC"_s, u"1"_s).ok());
        const qint64 cleaned = insertListing(columns, active);
        leaveDescription(cleaned);
        // With the check on, the attribute is stripped and a warning with its own caption is
        // shown.
        QCOMPARE(stored(cleaned, u"ProductDesc"_s).toString(), u"<P>régi könyv</P>"_s);
        QCOMPARE(shownMessages(), QStringList{bq::Messages().editorHtmlModified});
        QCOMPARE(m_ui->messages().constLast().caption, u"Figyelem!"_s);

        forgetMessages();
        // Leaving the already cleaned description again changes nothing, so no message is shown.
        leaveDescription(cleaned);
        QCOMPARE(shownMessages(), QStringList());
    }
};

QTEST_MAIN(ListingEditorTest)
#include "ListingEditorTest.moc"

/*
 * Qt Test cases for ErrorListWindow. init rebuilds a two-line list and clears the scripted
 * interaction before each test. showList opens a modal dialog and returns only once it closes, so
 * each test first arms OnNextModal with a callback that reads the dialog and presses a button.
 * Button1 closes the dialog. Button2 exports the list to a file picked through the interaction.
 */
#include "upload/ui/ErrorListWindow.h"
#include "core/ErrorList.h"
#include "core/ScriptedInteraction.h"
#include "support/OnNextModal.h"
#include "support/WindowControls.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class ErrorListWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void showsTheLinesUnderTheRunsCaptionAndRestoresTheDefault();
    void exportWritesTheChosenFileConfirmsAndCloses();
    void cancelledExportWritesNothing();

private:
    bq::ErrorList m_list;
    bq::ScriptedInteraction m_interaction;
};

void ErrorListWindowTest::init()
{
    m_list.clear();
    m_list.append(1, u"Sikeres feltöltés termékkód: 12"_s);
    // The quoted word checks that line text is shown without escaping.
    m_list.append(2, u"Hibás \"ár\""_s);
    m_interaction.clear();
}

void ErrorListWindowTest::showsTheLinesUnderTheRunsCaptionAndRestoresTheDefault()
{
    ErrorListWindow window(m_list, m_interaction);
    QCOMPARE(window.objectName(), u"TForm2"_s);
    QString shownCaption;
    QString shownText;
    OnNextModal([&](QWidget* modal) {
        shownCaption = modal->windowTitle();
        shownText = control<QPlainTextEdit>(*modal, "Memo1")->toPlainText();
        control<QPushButton>(*modal, "Button1")->click();
    });
    window.showList(u"Betöltési hibalista"_s);
    QCOMPARE(shownCaption, u"Betöltési hibalista"_s);
    // The text starts with a newline, and each line reads "N. sorban - text".
    QCOMPARE(shownText, u"\n1. sorban - Sikeres feltöltés termékkód: 12\n2. sorban - Hibás \"ár\""_s);
    // Once closed, the window's own title goes back to "Hibalista" and the window is hidden.
    QCOMPARE(window.windowTitle(), u"Hibalista"_s);
    QVERIFY(!window.isVisible());
}

void ErrorListWindowTest::exportWritesTheChosenFileConfirmsAndCloses()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"hibak.CSV"_s);
    // The interaction hands this path back when a file is asked for. The exported bytes must equal
    // exportBytes, and one confirmation message follows.
    m_interaction.queueFile(path);
    ErrorListWindow window(m_list, m_interaction);
    OnNextModal([](QWidget* modal) { control<QPushButton>(*modal, "Button2")->click(); });
    window.showList(u"Hibalista feltöltéskor"_s);

    QVERIFY(!window.isVisible());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), m_list.exportBytes());
    QCOMPARE(m_interaction.messageTexts(), QStringList{u"A hibalista mentése megtörtént!"_s});
}

void ErrorListWindowTest::cancelledExportWritesNothing()
{
    QTemporaryDir dir;
    // An empty path means the save was cancelled: no message, and the directory stays empty.
    m_interaction.queueFile(QString());
    ErrorListWindow window(m_list, m_interaction);
    OnNextModal([](QWidget* modal) { control<QPushButton>(*modal, "Button2")->click(); });
    window.showList(u"Hibalista feltöltéskor"_s);

    QVERIFY(m_interaction.messageTexts().isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_MAIN(ErrorListWindowTest)
#include "ErrorListWindowTest.moc"

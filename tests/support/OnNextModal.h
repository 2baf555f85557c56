#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

// Works on the next modal window once it is open (waiting for it at most `timeoutMs`); a
// window the work left open (a failed check) is closed, so the test never waits for a hand. The
// modal window open when this is called (a dialog whose OK is about to be clicked) is not the next
// one, however long it stays open.
inline void OnNextModal(std::function<void(QWidget*)> work, int timeoutMs = 10000)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    const QPointer<QWidget> openBefore = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, work, openBefore, deadline = QDeadlineTimer(timeoutMs)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal == openBefore)
            modal = nullptr;
        if (!modal && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        QVERIFY2(modal, "no modal window opened");
        work(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
    poll->start();
}

#pragma once

#include <functional>

class QNetworkReply;

namespace bq {

// Shows that a call is waiting on the network and lets the user end it. The desktop program
// shows its progress window with "Mégse"; the command line and the logic tests have none.
class ServiceWaitObserver {
public:
    virtual ~ServiceWaitObserver() = default;
    // A wait begins; calling `cancel` ends it (the call then fails as cancelled).
    virtual void waitStarted(std::function<void()> cancel) = 0;
    virtual void waitEnded() = 0;
    // While true the wait lets user input through; the observer's window is then modal and
    // keeps the input away from every other window.
    virtual bool takesInput() const = 0;
};

// The observer of every network wait of the program (none by default).
void SetServiceWaitObserver(ServiceWaitObserver* observer);

// Waits until `reply` has finished, keeping the windows painted. Returns false when the user
// ended the wait; the reply has then been aborted.
bool AwaitReply(QNetworkReply* reply);

} // namespace bq

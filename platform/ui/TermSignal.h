#pragma once
// SIGTERM (the desktop's logout, a service manager's stop, `kill`) as a Qt
// signal on the main thread, so that the program ends through its own
// close instead of dying where it stands. The handler only writes a byte
// into a pipe that a socket notifier watches. It serves one SIGTERM at a
// time: until the program has answered it (Rearm), a second one ends the
// program at once, as SIGKILL always does. One at a time in a program.
#include <signal.h>

#include <QObject>

class QSocketNotifier;

class TermSignal : public QObject {
    Q_OBJECT
public:
    explicit TermSignal(QObject* parent = nullptr);
    // Puts back what SIGTERM did before, unless it came already.
    ~TermSignal() override;
    TermSignal(const TermSignal&) = delete;
    TermSignal& operator=(const TermSignal&) = delete;

    // False when the pipe or the handler could not be set up: SIGTERM then
    // ends the program as before.
    bool Armed() const { return armed_; }
    // The SIGTERM served was answered and the program goes on: the next
    // one is served again.
    void Rearm();

signals:
    void Received();

private:
    void Drain();

    int pipe_[2] = {-1, -1};
    struct sigaction before_ {};
    struct sigaction action_ {};
    bool armed_ = false;
    QSocketNotifier* notifier_ = nullptr;
};

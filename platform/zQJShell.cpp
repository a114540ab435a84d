#include "zQJShell.h"

#include <QCloseEvent>
#include <QProcess>
#include <QTimer>
#include <algorithm>

namespace {

class QtProcess final : public zQJShell::Process {
public:
    explicit QtProcess(std::unique_ptr<QProcess> p) : p_(std::move(p)) {}
    bool Running() override { return p_->state() != QProcess::NotRunning; }

private:
    std::unique_ptr<QProcess> p_;
};

} // namespace

std::unique_ptr<zQJShell::Process> zQJShell::StartProcess(const std::string& commandLine, int32_t /*windowStyle*/)
{
    QStringList args = QProcess::splitCommand(QString::fromStdString(commandLine));
    if (args.isEmpty()) return nullptr;
    auto p = std::make_unique<QProcess>();
    p->setProgram(args.takeFirst());
    p->setArguments(args);
    // Unread pipes would stall a talkative program; a program that reads its
    // input must not wait for us.
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setStandardInputFile(QProcess::nullDevice());
    p->start();
    if (!p->waitForStarted()) return nullptr;
    return std::make_unique<QtProcess>(std::move(p));
}

zQJShell::zQJShell(std::string commandLine, int32_t windowStyle, QWidget* owner, int32_t intervalMs,
                   Launcher launcher)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      commandLine_(std::move(commandLine)),
      windowStyle_(windowStyle),
      owner_(owner),
      launcher_(std::move(launcher)),
      timer_(new QTimer(this))
{
    // Nothing to see: the dialog only keeps the caller modal while it waits.
    setFixedSize(1, 1);
    // An interval of 0 would leave the timer stopped and the caller waiting
    // for ever.
    timer_->setInterval(std::max(intervalMs, MinIntervalMs));
    connect(timer_, &QTimer::timeout, this, &zQJShell::Tick);
    timer_->start();
}

void zQJShell::ShellWait(std::string_view commandLine, int32_t windowStyle, QWidget* owner, int32_t intervalMs,
                         const Launcher& launcher)
{
    zQJShell form(std::string(commandLine), windowStyle, owner, intervalMs, launcher);
    form.exec();
}

void zQJShell::ShellWait2(std::string_view commandLine, int32_t windowStyle, QWidget* owner, int32_t intervalMs,
                          const Launcher& launcher)
{
    ShellWait(commandLine, windowStyle, owner, intervalMs, launcher);
}

void zQJShell::closeEvent(QCloseEvent* event)
{
    if (done_) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

void zQJShell::Tick()
{
    if (done_) return;
    try {
        if (!started_) {
            started_ = true;
            process_ = launcher_ ? launcher_(commandLine_, windowStyle_) : StartProcess(commandLine_, windowStyle_);
            if (!process_) {
                Finish(false);
                return;
            }
        }
        if (!process_->Running()) Finish(true);
    } catch (...) {
        // Nothing may escape into the event loop; a program we cannot
        // watch counts as one that could not be started.
        Finish(false);
    }
}

void zQJShell::Finish(bool focusOwner)
{
    done_ = true;
    timer_->stop();
    done(QDialog::Accepted);
    if (focusOwner && owner_) {
        owner_->activateWindow();
        owner_->setFocus();
    }
}

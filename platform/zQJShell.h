#pragma once
// Runs a command line and keeps the caller waiting, with the user interface
// alive, until the program ends: a tiny modal dialog whose timer starts the
// program on its first tick and then polls it.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QTimer;

class zQJShell : public QDialog {
    Q_OBJECT

public:
    // A started program as the dialog sees it.
    class Process {
    public:
        virtual ~Process() = default;
        virtual bool Running() = 0;
    };
    // Starts a command line with a window style; nullptr when it cannot be
    // started. Tests put a recorder in place of the real one.
    using Launcher = std::function<std::unique_ptr<Process>(const std::string& commandLine, int32_t windowStyle)>;

    // The real launcher: the command line split at blanks, double quotes
    // grouping (as on Windows; single quotes do not), the program's output
    // going to ours and its input empty. Window styles
    // (0 hidden, 1 normal, 2 minimised, 3 maximised, 4 and 6 without focus)
    // are the started program's business and are not passed on.
    static std::unique_ptr<Process> StartProcess(const std::string& commandLine, int32_t windowStyle);

    // Polls every intervalMs, at least every 100 ms. Returns when the program
    // has ended or could not be started; only after a normal end does the
    // owner get the focus back. The exit code is not handed on.
    static void ShellWait(std::string_view commandLine, int32_t windowStyle, QWidget* owner, int32_t intervalMs,
                          const Launcher& launcher = {});
    static void ShellWait2(std::string_view commandLine, int32_t windowStyle, QWidget* owner, int32_t intervalMs,
                           const Launcher& launcher = {});

    static constexpr int32_t MinIntervalMs = 100;

public slots:
    // Escape and closing the window would leave the program unwatched.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    zQJShell(std::string commandLine, int32_t windowStyle, QWidget* owner, int32_t intervalMs, Launcher launcher);
    void Tick();
    void Finish(bool focusOwner);

    std::string commandLine_;
    int32_t windowStyle_;
    QWidget* owner_;
    Launcher launcher_;
    std::unique_ptr<Process> process_;
    QTimer* timer_;
    bool started_ = false;
    bool done_ = false;
};

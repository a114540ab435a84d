#pragma once
// A modal window that a test did not arrange to answer would hold the test
// until its time runs out. The guard looks at the windows whenever an event
// loop runs (a modal window runs one): a modal window that nobody claimed
// and that is still open after a short grace fails the running test, naming
// the window's class, object name and title, and is closed. A window that
// will not close stops the program with the same words, instead of letting
// the test wait for its timeout.
//
// Tests that answer a window from a timer of their own do so within
// milliseconds, well inside the grace. WhenShown claims the form it answers
// by its name until the answer has run, however long the window takes to
// become active or the answer takes.
//
// One guard is installed on the application by tests/support/qt_main.cpp;
// ModalGuard::Find reaches it (none in a program without it).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class ModalGuard : public QObject {
public:
    static constexpr int kGraceMs = 3000;
    static constexpr int kTickMs = 50;

    explicit ModalGuard(QApplication& app, int graceMs = kGraceMs) : QObject(&app), graceMs_(graceMs)
    {
        setObjectName(QString::fromLatin1(kObjectName));
        connect(&tick_, &QTimer::timeout, this, [this] { Tick(); });
        tick_.start(kTickMs);
    }

    // The guard installed on the application, or null.
    static ModalGuard* Find()
    {
        if (qApp == nullptr) return nullptr;
        return dynamic_cast<ModalGuard*>(
            qApp->findChild<QObject*>(QString::fromLatin1(kObjectName), Qt::FindDirectChildrenOnly));
    }

    // Leaves the windows of the object name alone until Release(token).
    int Claim(const QString& objectName)
    {
        claims_.push_back({++lastToken_, objectName});
        return lastToken_;
    }
    void Release(int token)
    {
        std::erase_if(claims_, [token](const ClaimEntry& c) { return c.token == token; });
    }

    int Grace() const { return graceMs_; }
    void SetGrace(int ms) { graceMs_ = ms; }

private:
    static constexpr const char* kObjectName = "welkorModalGuard";

    struct ClaimEntry {
        int token;
        QString objectName;
    };
    struct Seen {
        QPointer<QWidget> window;
        QElapsedTimer open;
        bool told = false;
        QElapsedTimer sinceTold;
    };

    bool Claimed(const QWidget& w) const
    {
        for (const ClaimEntry& c : claims_)
            if (c.objectName == w.objectName()) return true;
        return false;
    }

    static std::string Describe(const QWidget& w)
    {
        std::string text = w.metaObject()->className();
        if (!w.objectName().isEmpty()) text += " " + w.objectName().toStdString();
        return text + " \"" + w.windowTitle().toStdString() + "\"";
    }

    Seen& Entry(QWidget* w)
    {
        for (Seen& s : seen_)
            if (s.window == w) return s;
        seen_.push_back({w, {}, false, {}});
        seen_.back().open.start();
        return seen_.back();
    }

    void Tick()
    {
        std::erase_if(seen_, [](const Seen& s) { return s.window.isNull() || !s.window->isVisible(); });
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !w->isModal()) continue;
            if (Claimed(*w)) {
                std::erase_if(seen_, [w](const Seen& s) { return s.window == w; });
                continue;
            }
            Seen& s = Entry(w);
            if (!s.told && s.open.elapsed() >= graceMs_) {
                s.told = true;
                s.sinceTold.start();
                ADD_FAILURE() << "an unexpected modal window was open for " << graceMs_
                              << " ms and is closed: " << Describe(*w);
                Close(*w);
                return;  // closing runs the window's own code: look again next time
            } else if (s.told && s.sinceTold.elapsed() >= graceMs_) {
                std::fprintf(stderr, "an unexpected modal window does not close; stopping: %s\n",
                             Describe(*w).c_str());
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    static void Close(QWidget& w)
    {
        if (auto* dialog = qobject_cast<QDialog*>(&w)) {
            dialog->reject();
            return;
        }
        w.close();
    }

    QTimer tick_;
    int graceMs_;
    int lastToken_ = 0;
    std::vector<ClaimEntry> claims_;
    std::vector<Seen> seen_;
};

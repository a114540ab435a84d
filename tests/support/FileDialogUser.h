#pragma once
// A user in the program's file dialog (platform/ui/FileDialog.h), Qt's own
// dialog on the offscreen platform: the answer runs once the dialog is
// shown, from the event loop it runs, and does what a user does there with
// the keyboard: opens the list of types and picks one, types a name,
// presses Enter. Until the answer has run the modal-window guard leaves the
// dialog alone.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/FileDialog.h"
#include "support/ModalGuard.h"

namespace FileDialogUser {

inline QFileDialog* Shown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w);
            d != nullptr && d->isVisible() && d->objectName() == QLatin1String(FileDialog::kObjectName))
            return d;
    return nullptr;
}

inline void WhenShown(std::function<void(QFileDialog&)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    ModalGuard* guard = ModalGuard::Find();
    const int claim = guard ? guard->Claim(QString::fromLatin1(FileDialog::kObjectName)) : 0;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, claim, waited] {
        QFileDialog* d = Shown();
        if (d == nullptr) return;
        // Keys go where the focus is once the window system has activated
        // the dialog (half a second at most, then it answers anyway).
        if (!d->isActiveWindow() && ++*waited <= 50) {
            d->activateWindow();
            return;
        }
        poll->stop();
        poll->deleteLater();
        answer(*d);
        if (ModalGuard* g = ModalGuard::Find()) g->Release(claim);
    });
    poll->start();
}

inline QLineEdit& NameBox(QFileDialog& d) { return *d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
inline QComboBox& TypeList(QFileDialog& d) { return *d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); }

// Alt+Down opens the list of types; the item is reached with the arrows
// and taken with Enter, even when it is the one shown already.
inline void ChooseType(QFileDialog& d, int index)
{
    QComboBox& types = TypeList(d);
    QTest::keyClick(&types, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = types.view();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
}

// A click into the name box, its text replaced by what is typed.
inline void TypeName(QFileDialog& d, const QString& name)
{
    QLineEdit& box = NameBox(d);
    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, name);
}

inline void PressEnter(QFileDialog& d) { QTest::keyClick(&NameBox(d), Qt::Key_Return); }

// What a user does in a save dialog before pressing Enter: types a name
// over the one shown, or chooses the first type in the list.
struct Step {
    enum Kind { Type, Choose } kind;
    const char* text = "";
};

inline void SaveWith(QFileDialog& d, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        if (s.kind == Step::Choose) ChooseType(d, 0);
        else TypeName(d, QString::fromUtf8(s.text));
    }
    PressEnter(d);
}

// The message box Qt's dialog shows of its own while it stays open (the
// question before a name replaces a file, a name it cannot find), answered
// as a user clicks the button; the text it showed is kept. Answers one box
// while the object lives.
class BoxAnswer {
public:
    explicit BoxAnswer(QMessageBox::StandardButton button)
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this, button] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box == nullptr || !box->isVisible() || box->button(button) == nullptr) continue;
                poll_.stop();
                shown_ = true;
                text_ = box->text();
                QTest::mouseClick(box->button(button), Qt::LeftButton);
                return;
            }
        });
        poll_.start();
    }
    BoxAnswer(const BoxAnswer&) = delete;
    BoxAnswer& operator=(const BoxAnswer&) = delete;
    bool Shown() const { return shown_; }
    QString Text() const { return text_; }

private:
    QTimer poll_;
    bool shown_ = false;
    QString text_;
};

inline QTreeView& List(QFileDialog& d) { return *d.findChild<QTreeView*>(QStringLiteral("treeView")); }

// The rows the list shows for its folder (a name the filter leaves out is
// not shown, or shown disabled), once the dialog has read the folder on
// its thread and named every entry's type; the limit only ends a test
// that would otherwise wait for ever.
inline std::vector<QModelIndex> Listed(QFileDialog& d, int expected)
{
    QTreeView& list = List(d);
    std::vector<QModelIndex> rows;
    const auto read = [&] {
        rows.clear();
        const QAbstractItemModel& m = *list.model();
        for (int r = 0; r < m.rowCount(list.rootIndex()); ++r) {
            const QModelIndex i = m.index(r, 0, list.rootIndex());
            if (!(m.flags(i) & Qt::ItemIsEnabled)) continue;
            if (m.index(r, 2, list.rootIndex()).data().toString().isEmpty()) return false;
            rows.push_back(i);
        }
        return static_cast<int>(rows.size()) == expected;
    };
    for (int waited = 0; !read() && waited < 20000; waited += 20) QTest::qWait(20);
    return rows;
}

} // namespace FileDialogUser

#pragma once
// A small shown and active window with a few controls, an installed
// application state whose Services count beeps, and typing helpers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <string>

#include "calc/ProgramCore.h"
#include "data/modMain.h"
#include "tests/support/FakeServices.h"

class Form : public ::testing::Test {
protected:
    Form()
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        box = new QLineEdit(window.get());
        other = new QLineEdit(window.get());
        combo = new QComboBox(window.get());
        combo->setEditable(true);
        button = new QPushButton(QStringLiteral("OK"), window.get());
        layout->addWidget(box);
        layout->addWidget(combo);
        layout->addWidget(other);
        layout->addWidget(button);
    }

    // Shows the window and makes it active, so that focus moves are real.
    void Show()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Sets the text without the box's handlers seeing keys, caret at the end.
    static void Put(QLineEdit* e, const char* utf8) { e->setText(QString::fromUtf8(utf8)); }

    // Types ASCII keys as the keyboard would.
    static void Type(QWidget* w, const std::string& keys)
    {
        for (char c : keys) QTest::keyClick(w, c);
    }

    // Types one character that has no key of its own (full-width, kana).
    static void TypeChar(QWidget* w, const char* utf8)
    {
        const QString t = QString::fromUtf8(utf8);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, t);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, t);
        QApplication::sendEvent(w, &release);
    }

    static std::string Text(const QLineEdit* e) { return e->text().toStdString(); }

    FakeServices services;
    ProgramCore program{&services};
    modMain::State& state = program.app;
    std::unique_ptr<QWidget> window;
    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
    QComboBox* combo = nullptr;
    QPushButton* button = nullptr;
};

#include "EditControl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

QLineEdit* LineEditOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return nullptr;
}

// UTF-16 units of s before position (characters) and back.
int32_t Chars(const QString& s, int units)
{
    if (units <= 0) return 0;
    if (units > s.size()) units = static_cast<int>(s.size());
    return static_cast<int32_t>(QStringView(s).left(units).toUcs4().size());
}

int Units(const QString& s, int32_t chars)
{
    int i = 0;
    for (int32_t n = 0; n < chars && i < s.size(); ++n) i += s.at(i).isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
    return i;
}

} // namespace

bool EditControl::IsSingleLineTextBox() const { return qobject_cast<QLineEdit*>(w_.data()) != nullptr; }
bool EditControl::IsComboBox() const { return qobject_cast<QComboBox*>(w_.data()) != nullptr; }

std::string EditControl::Text() const
{
    if (QLineEdit* e = LineEditOf(w_)) return e->text().toStdString();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w_.data())) return p->toPlainText().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(w_.data())) return c->currentText().toStdString();
    return {};
}

void EditControl::SetText(const std::string& text)
{
    const QString q = QString::fromStdString(text);
    if (QLineEdit* e = LineEditOf(w_)) {
        e->setText(q);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w_.data())) {
        p->setPlainText(q);
        p->moveCursor(QTextCursor::End);
    } else if (auto* c = qobject_cast<QComboBox*>(w_.data())) {
        // A list-only combo takes a text only as one of its items.
        const int i = c->findText(q, Qt::MatchExactly);
        if (i >= 0) c->setCurrentIndex(i);
    }
}

int32_t EditControl::SelStart() const
{
    if (QLineEdit* e = LineEditOf(w_)) {
        const int s = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        return Chars(e->text(), s);
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w_.data())) return Chars(p->toPlainText(), p->textCursor().selectionStart());
    return 0;
}

int32_t EditControl::SelLength() const
{
    if (QLineEdit* e = LineEditOf(w_)) {
        if (!e->hasSelectedText()) return 0;
        const QString t = e->text();
        const int s = e->selectionStart();
        return Chars(t, s + static_cast<int>(e->selectedText().size())) - Chars(t, s);
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w_.data())) {
        const QTextCursor c = p->textCursor();
        const QString t = p->toPlainText();
        return Chars(t, c.selectionEnd()) - Chars(t, c.selectionStart());
    }
    return 0;
}

void EditControl::SetSelection(int32_t start, int32_t length)
{
    if (start < 0) start = 0;
    if (length < 0) length = 0;
    if (QLineEdit* e = LineEditOf(w_)) {
        const QString t = e->text();
        const int a = Units(t, start);
        const int b = Units(t, start + length);
        if (b > a) e->setSelection(a, b - a);
        else e->setCursorPosition(a);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w_.data())) {
        const QString t = p->toPlainText();
        QTextCursor c = p->textCursor();
        c.setPosition(Units(t, start));
        c.setPosition(Units(t, start + length), QTextCursor::KeepAnchor);
        p->setTextCursor(c);
    }
}

void EditControl::SetLimit(int32_t chars)
{
    // Only a plain text box has a limit of its own; a combo box ignores it.
    if (auto* e = qobject_cast<QLineEdit*>(w_.data())) e->setMaxLength(chars > 0 ? chars : 32767);
}

#pragma once
// The height a read-only text box needs for whole lines of its font: the
// lines, the document's margins and the frame.
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>
#include <cmath>

namespace TextLines {

inline int Height(const QPlainTextEdit& box, int lines)
{
    const int margin = static_cast<int>(std::ceil(box.document()->documentMargin()));
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    return lines * box.fontMetrics().lineSpacing() + 2 * margin + 2 * frame + 2;
}

} // namespace TextLines

#include "InterfaceFont.h"

#include <QApplication>

namespace InterfaceFont {

QFont Font()
{
    QFont f(QString::fromUtf8(kFamily), kPointSize);
    // Without the face the fallback is still a sans serif of the same size.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void Apply() { QApplication::setFont(Font()); }

} // namespace InterfaceFont

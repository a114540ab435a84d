#pragma once
// The program's own pictures, drawn in code: the splash, the logo, the two
// looks of each terms button, the terms picture and the window icon.
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace Pictures {

// 473 x 368 pixels on the splash colour &H00C0FFC0.
QPixmap Splash();
// The same as an image, which a worker thread may draw while the first
// forms are made.
QImage SplashImage();
// The product mark: a beam web with a ring-reinforced opening.
QPixmap Logo(int size = 64);
// Accept and refuse buttons, raised (first look) or pressed (second look).
QPixmap AcceptButton(bool pressed);
QPixmap RefuseButton(bool pressed);
// The picture beside the terms text.
QPixmap TermsPicture();
// The window icon: the logo at 16, 32, 48 and 64 pixels, drawn when first
// asked for.
QIcon AppIcon();

} // namespace Pictures

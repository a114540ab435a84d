#pragma once
// The splash picture as the build drew it (app/splash/mksplash.cpp:
// Pictures::SplashImage, offscreen, kept as PNG in the program). Start-up
// decodes it on a worker: drawing it there loaded the splash's own fonts,
// and the first forms, needing the font database meanwhile, waited for them.
#include <QImage>
#include <string_view>

namespace SplashPicture {

// The PNG bytes, made at build time.
std::string_view Png();
// The picture; drawn here should the bytes not decode to it.
QImage Decoded();

} // namespace SplashPicture

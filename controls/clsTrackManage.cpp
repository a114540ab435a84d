#include "clsTrackManage.h"

#include <QWidget>
#include <algorithm>

#include "FormBase.h"
#include "platform/ui/Twips.h"

TrackSizeRule::Pixels clsTrackManage::TrackSizes(double twipsPerPixelX, double twipsPerPixelY) const
{
    using TrackSizeRule::SystemTwips;
    const TrackSizeRule::Limits system{SystemTwips(system_.minWidth, twipsPerPixelX),
                                       SystemTwips(system_.minHeight, twipsPerPixelY),
                                       SystemTwips(system_.maxWidth, twipsPerPixelX),
                                       SystemTwips(system_.maxHeight, twipsPerPixelY)};
    return TrackSizeRule::Narrow(limits_, system, twipsPerPixelX, twipsPerPixelY);
}

void clsTrackManage::Apply(FormBase& window) const
{
    const double tx = Twips::PerPixelX(&window), ty = Twips::PerPixelY(&window);
    const TrackSizeRule::Pixels p = TrackSizes(tx, ty);
    const int frameX = Twips::ToPixelsX(window.FrameWidth(), &window);
    const int frameY = Twips::ToPixelsY(window.FrameHeight(), &window);
    const auto client = [](int32_t outer, int frame) {
        if (outer >= QWIDGETSIZE_MAX) return QWIDGETSIZE_MAX;
        return std::clamp(outer - frame, 0, QWIDGETSIZE_MAX);
    };
    window.setMinimumSize(client(p.minWidth, frameX), client(p.minHeight, frameY));
    window.setMaximumSize(client(p.maxWidth, frameX), client(p.maxHeight, frameY));
}

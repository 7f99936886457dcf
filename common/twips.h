#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace corvane::common {

// Window geometry is designed in twips: 1440 to the inch, 15 to a device-independent pixel.
namespace Twips {

constexpr double PerPixel = 15.0;

constexpr int toPixels(double twips)
{
    const double px = twips / PerPixel;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}

constexpr double fromPixels(int pixels)
{
    return pixels * PerPixel;
}

inline QRect rect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

inline QSize size(double width, double height)
{
    return QSize(toPixels(width), toPixels(height));
}

inline QPoint point(double left, double top)
{
    return QPoint(toPixels(left), toPixels(top));
}

} // namespace Twips

} // namespace corvane::common

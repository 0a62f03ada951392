// The colours of the curtain view, as the instrument defines them.
#pragma once

#include <QRgb>

namespace qx4::ViewColours {

inline constexpr QRgb AreaTop = qRgb(255, 255, 255);  // also the only area colour on <= 256 colours
inline constexpr QRgb AreaBottom = qRgb(224, 224, 255);
inline constexpr QRgb TeachInFill = qRgb(216, 196, 160);
inline constexpr QRgb BeamLine = qRgb(255, 128, 128);
inline constexpr QRgb BeamLineLow = qRgb(255, 0, 0);
inline constexpr QRgb BarLabel = qRgb(128, 128, 255);
inline constexpr QRgb BarLabelLow = qRgb(0, 0, 255);
inline constexpr QRgb BarLabelTop = qRgb(255, 255, 255);
inline constexpr QRgb BarLabelBottom = qRgb(192, 192, 192);
inline constexpr QRgb Ink = qRgb(0, 0, 0);  // title, scale, axis, captions, status text
inline constexpr QRgb DisplayBackground = qRgb(0, 0, 0);
inline constexpr QRgb MeasureDigits = qRgb(0, 255, 0);
inline constexpr QRgb ReadoutIdle = qRgb(64, 64, 64);
inline constexpr QRgb ReadoutBeamField = qRgb(255, 0, 0);
inline constexpr QRgb ReadoutTeachIn = qRgb(255, 255, 0);
inline constexpr QRgb Key = qRgb(255, 0, 255);  // transparent pixels of keyed pictures

}  // namespace qx4::ViewColours

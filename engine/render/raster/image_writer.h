#pragma once
// Plain Netpbm writers for looking at generated art without a window or an image library.
#include <string>

#include "engine/core/math.h"
#include "engine/render/raster/pixel_image.h"

/// Writes a PAM (P7, RGB_ALPHA) file with the image's exact pixels. Returns false (and logs) on failure.
bool WritePam(const PixelImage& image, const std::string& path);
/// Writes a PPM (P6) file, the image composited over `background` since PPM has no alpha.
bool WritePpm(const PixelImage& image, const std::string& path, Color background = Color::Hex(0x0B1020));

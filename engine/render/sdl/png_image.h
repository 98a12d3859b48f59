#pragma once
// Writes a picture drawn in memory (8-bit RGBA rows, top row first) as a PNG file, for tools that draw
// their own figures. Empty on success, else why not.
#include <cstdint>
#include <string>

std::string WriteRgbaPng(const uint8_t* rgba, int width, int height, const std::string& path);

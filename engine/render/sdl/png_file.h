#pragma once
// Writes a surface as a PNG file and says whether every byte reached the file: the image is encoded in
// memory first, then written with each write and the close checked (a full disk, /dev/full, a closed
// pipe all fail here instead of being reported as written).
#include <SDL.h>

#include <string>

/// Empty on success, else why not.
std::string WritePngFile(SDL_Surface* surface, const std::string& path);

/*
 * Encodes an SDL surface as PNG through a custom SDL_RWops that collects the bytes in a growing
 * vector, then copies that vector to a file descriptor. Failures come back as text and success as
 * an empty string. WriteRgbaPng wraps raw pixels in a surface and takes the same path.
 */
#include "engine/render/sdl/png_file.h"
#include "engine/render/sdl/png_image.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {
struct Buffer {
    std::vector<unsigned char> bytes;
    Sint64 position = 0;
};

Buffer& Of(SDL_RWops* rw) {
    return *static_cast<Buffer*>(rw->hidden.unknown.data1);
}

Sint64 Size(SDL_RWops* rw) {
    return static_cast<Sint64>(Of(rw).bytes.size());
}
// SDL_SetError returns -1, the failure value a seek must give. Seeking past the end is accepted; a
// later Write fills the gap with zeros.
Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    Buffer& b = Of(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? b.position : Size(rw);
    if (base + offset < 0) return SDL_SetError("seek before the start");
    b.position = base + offset;
    return b.position;
}
size_t Read(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// Overwrites from the position and grows only when needed: 4 bytes at position 8 of a 10-byte
// buffer end at 12, so it is resized to 12.
size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    Buffer& b = Of(rw);
    const size_t n = size * count;
    const auto end = static_cast<size_t>(b.position) + n;
    if (b.bytes.size() < end) b.bytes.resize(end);
    std::memcpy(b.bytes.data() + b.position, data, n);
    b.position = static_cast<Sint64>(end);
    return count;
}
int Close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

std::string WritePngFile(SDL_Surface* surface, const std::string& path) {
    Buffer buffer;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return SDL_GetError();
    rw->size = Size;
    rw->seek = Seek;
    rw->read = Read;
    rw->write = Write;
    rw->close = Close;
    rw->hidden.unknown.data1 = &buffer;
    // freedst=1 makes SDL_image call Close, which frees rw; the bytes outlive it in the local
    // buffer.
    if (IMG_SavePNG_RW(surface, rw, /*freedst=*/1) != 0)
        return std::string("cannot encode: ") + IMG_GetError();

    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string error;
    size_t done = 0;
    while (done < buffer.bytes.size()) {
        const ssize_t n = write(fd, buffer.bytes.data() + done, buffer.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, otherwise the loop would never advance.
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing could be written";
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (close(fd) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

std::string WriteRgbaPng(const uint8_t* rgba, int width, int height, const std::string& path) {
    // The surface borrows rgba, so freeing it leaves the caller's pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return SDL_GetError();
    std::string error = WritePngFile(surface, path);
    SDL_FreeSurface(surface);
    return error;
}

/*
 * Turns a PixelImage into a complete Netpbm file: a text header, then raw pixel bytes, both passed
 * through WriteAll. WritePam hands over the image's bytes unchanged, while WritePpm first flattens
 * the image onto an opaque background and drops the alpha.
 */
#include "engine/render/raster/image_writer.h"

#include <cstdio>
#include <memory>

#include "engine/core/log.h"

namespace {
// unique_ptr skips the deleter on a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

bool WriteAll(const std::string& path, const std::string& header, const std::vector<uint8_t>& body) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        LogWarning("WriteImage: cannot open {} for writing", path);
        return false;
    }
    // An empty body still succeeds: fwrite then returns 0, which equals its size. The pointer is
    // released before the explicit fclose below, so the file is not closed twice.
    bool ok = std::fwrite(header.data(), 1, header.size(), file.get()) == header.size() &&
              std::fwrite(body.data(), 1, body.size(), file.get()) == body.size();
    // fclose flushes; a full disk may only show here.
    ok = std::fclose(file.release()) == 0 && ok;
    if (!ok) LogWarning("WriteImage: writing {} failed", path);
    return ok;
}
}  // namespace

bool WritePam(const PixelImage& image, const std::string& path) {
    std::string header =
        fmt::format("P7\nWIDTH {}\nHEIGHT {}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
                    image.Width(), image.Height());
    return WriteAll(path, header, image.Data());
}

bool WritePpm(const PixelImage& image, const std::string& path, Color background) {
    // Forcing the background to alpha 1 keeps every blended pixel opaque, so dropping the alpha
    // byte loses nothing.
    PixelImage flat(image.Width(), image.Height(), Rgba8::From(background.WithAlpha(1)));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) flat.BlendPixel(x, y, image.GetPixel(x, y).ToColor(), 1);
    }
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(image.Width()) * image.Height() * 3);
    const std::vector<uint8_t>& rgba = flat.Data();
    for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    return WriteAll(path, fmt::format("P6\n{} {}\n255\n", image.Width(), image.Height()), rgb);
}

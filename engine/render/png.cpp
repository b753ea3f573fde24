// PNG files through stb_image and stb_image_write.
#include "engine/render/png.hpp"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/app/log.hpp"

namespace terrarch::engine::render {

bool SavePng(const Image& image, const std::filesystem::path& path) {
    if (image.Empty()) {
        app::Log::Error("[Png] Nothing to write to {}", path.string());
        return false;
    }
    static_assert(sizeof(Color) == 4);
    const int ok = stbi_write_png(path.string().c_str(), image.Width(), image.Height(), 4, image.Data(),
                                  image.Width() * 4);
    if (!ok) app::Log::Error("[Png] Cannot write {}", path.string());
    return ok != 0;
}

std::optional<Image> LoadPng(const std::filesystem::path& path, std::string* error) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
        return std::nullopt;
    }
    Image image(w, h);
    std::memcpy(image.Data(), data, static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

}  // namespace terrarch::engine::render

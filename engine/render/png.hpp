// PNG files in and out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/image.hpp"

namespace terrarch::engine::render {

/// Writes `image` as an RGBA PNG; false (with an error logged) when the file cannot be written.
bool SavePng(const Image& image, const std::filesystem::path& path);

/// Reads a PNG (any channel layout, converted to RGBA); nullopt with `error` set when it cannot be read.
std::optional<Image> LoadPng(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace terrarch::engine::render

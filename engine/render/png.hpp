// PNG files in and out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/image.hpp"

namespace terrarch::engine::render {

/// Writes `image` as an RGBA PNG. The file is written beside `path` under a temporary name and renamed over
/// it once every byte is out, so a failure (a full disk) leaves whatever was at `path` before. False when
/// the file cannot be written, with the reason in `error`, or logged when `error` is null.
bool SavePng(const Image& image, const std::filesystem::path& path, std::string* error = nullptr);

/// Whether SavePng could write at `path`: the folder takes a new file, and `path` is no folder, device or
/// pipe. Tried by making and removing a temporary file there, so a run can refuse its output before it works.
/// False with the reason in `error`.
bool CheckPngTarget(const std::filesystem::path& path, std::string* error);

/// Reads a PNG (any channel layout, converted to RGBA); nullopt with `error` set when it cannot be read.
std::optional<Image> LoadPng(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace terrarch::engine::render

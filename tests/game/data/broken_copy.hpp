// A copy of the shipped tables in a folder of its own, whose tables a test edits to break them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "game/data/json_fields.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/table_file.hpp"

namespace terrarch::data {

class BrokenCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / fmt::format("terrarch_data_check_{}", ::getpid());
        std::filesystem::remove_all(dir_);
        std::filesystem::copy(DefaultDataFolder(), dir_, std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void Edit(const std::string& table, const std::function<void(nlohmann::json&)>& change) {
        const std::filesystem::path file = TableFile(dir_, table);
        nlohmann::json j = nlohmann::json::parse(ReadTextFile(file));
        change(j);
        std::ofstream(file) << j.dump(2);
    }
    std::filesystem::path dir_;
};

}  // namespace terrarch::data

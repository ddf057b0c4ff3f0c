#pragma once
// A fresh directory for one test, removed afterwards. Enter() makes it the
// current directory until the test ends, for code that opens bare names;
// AsStateFolder() hands it to what keeps VEX's own files.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/StateFolder.h"

class TestDirectory {
public:
    TestDirectory() {
        // Short, because a LORD directory holds at most 67 characters.
        std::string pattern = (std::filesystem::temp_directory_path() / "vex-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so the pattern holds the real path
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TestDirectory() {
        // Leaves the directory before deleting it. An empty previous_ means Enter() was not called
        // and there is nowhere to return to.
        if (!previous_.empty()) std::filesystem::current_path(previous_);
        // With an error code remove_all reports a failure instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestDirectory(const TestDirectory&) = delete;
    TestDirectory& operator=(const TestDirectory&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    std::string File(const std::string& name) const { return *this / name; }
    // The directory as the folder VEX keeps its journals, recovery files and
    // versions in (checked as every state folder is: mkdtemp made it 0700).
    StateFolder AsStateFolder() const { return StateFolder::At(path_); }

    // For one call per object: a second would save this directory itself as the place to return
    // to.
    void Enter() {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }

    void MakeDirectory(const std::string& name) const { std::filesystem::create_directories(*this / name); }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(*this / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A file that cannot be opened reads as empty, the same as an empty file.
    std::vector<uint8_t> Read(const std::string& name) const {
        std::ifstream in(*this / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names in the directory itself, sorted.
    std::vector<std::string> Names() const { return NamesOf(path_); }
    static std::vector<std::string> NamesOf(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // The iterator's order is unspecified, so tests can compare whole lists only after
        // sorting.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
    std::filesystem::path previous_;
};

/*
 * Gives a test its own directory under the system's temporary path, with helpers to write and read
 * whole binary files by name. The object owns the directory: the constructor creates it, and the
 * destructor deletes it with everything inside. Paths taken from it are therefore of use only
 * while the object lives.
 */
#pragma once
// A fresh directory per test, removed afterwards.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>


class ScratchDirectory {
public:
    ScratchDirectory() {
        // Short, because a LORD directory holds at most 67 characters.
        std::string pattern = (std::filesystem::temp_directory_path() / "vexXXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string, and it holds the real name only after this call.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDirectory() { std::filesystem::remove_all(path_); }
    // A copy would delete the same directory a second time, while the other object still used it.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // when Write returns. An existing file is replaced.
        std::ofstream(File(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        // A file that cannot be opened gives an empty vector, just like an empty file.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

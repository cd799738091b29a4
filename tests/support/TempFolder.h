#pragma once

// A fresh folder for one test's files. It is made new under the system's temporary folder
// ($TMPDIR, else /tmp) with a name no other test, run or user has, so that a second user on
// the same machine or two runs side by side never meet each other's leftovers; it goes with
// everything in it when the object does.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace sleuth::testing {

class TempFolder {
public:
    // `label` begins the folder's name, to tell whose folder it is while a test runs.
    explicit TempFolder(const std::string& label = "test") {
        std::error_code failed;
        const std::filesystem::path parent = std::filesystem::temp_directory_path(failed);
        std::string pattern = ((failed ? std::filesystem::path("/tmp") : parent) / ("sleuth-" + label + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder " + pattern + ": " + std::strerror(errno));
        path_ = pattern;
    }
    ~TempFolder() {
        if (keepOnFailure_ && ::testing::Test::HasFailure()) {
            std::fprintf(stderr, "the failed test's files are kept in %s\n", path_.c_str());
            return;
        }
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // The path of `name` inside the folder.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    // Leaves the folder in place when the test has failed, so that what it wrote can be
    // looked at.
    void keepOnFailure() { keepOnFailure_ = true; }

private:
    std::string path_;
    bool keepOnFailure_ = false;
};

}  // namespace sleuth::testing

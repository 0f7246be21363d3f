/*
 * Makes a randomly named folder that lives as long as its object, and reads and writes whole files
 * in binary, so line endings stay untouched.
 */
#include "support/TempDir.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace vd::test {

TempDir::TempDir() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() / ("vardune-test-" + std::to_string(random()));
        // Returns false when the folder already exists, so a taken name leads to another attempt.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Gives the owner access again in case a test removed it; error codes keep the destructor from
    // throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& contents) const {
    const std::string path = file(name);
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    // A missing file yields an empty string, just like an empty one.
    contents << in.rdbuf();
    return contents.str();
}

} // namespace vd::test

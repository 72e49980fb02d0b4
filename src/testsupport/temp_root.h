#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// A private drive C: for one test: MENDWRIGHT_ROOT points at a fresh temporary folder
// (seeded like a first start), the file layer's state is reset, and everything is removed
// again at the end. The helpers read and write the disk directly, bypassing platform::fs,
// with paths given as "C:\DIR\file" (exact case).
class TempRoot {
public:
    TempRoot();
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::string& root() const { return root_; }
    std::string native(const std::string& winPath) const;
    void write(const std::string& winPath, const std::string& bytes) const;
    std::string read(const std::string& winPath) const;
    bool exists(const std::string& winPath) const;
    // Copies the sample project (examples/sample in the source tree) into C:\SAMPLE.
    void copySample() const;

private:
    std::string top_;
    std::string root_;
    std::string savedRoot_;
    bool hadRoot_ = false;
};

// A test fixture holding a TempRoot.
class TempRootTest : public ::testing::Test {
protected:
    TempRoot disk;
};

} // namespace testsupport

#pragma once
// A unique scratch folder under $KR_TEST_TMP (or /tmp), removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace krtest {

// Where the tests keep their scratch files: $KR_TEST_TMP, or /tmp.
inline std::string testTmpRoot() {
    const char* base = std::getenv("KR_TEST_TMP");
    return base && *base ? base : "/tmp";
}

class TempDir {
public:
    // Under `under` when given, else the tests' scratch root.
    explicit TempDir(const std::string& under = "") {
        std::filesystem::path root = !under.empty() ? under : testTmpRoot();
        std::filesystem::create_directories(root);
        std::string templ = (root / "kr-XXXXXX").string();
        path_ = ::mkdtemp(templ.data()) ? templ : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
private:
    std::string path_;
};

} // namespace krtest

/*
 * File access, hashing and a parallel loop for the atlas code. WriteFile fills a draft and renames
 * it, so a broken-off run leaves no half-written file under the final name.
 */
#include "atlas/support.h"

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <vector>

namespace ww::atlas {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Abort("{}: cannot be read", path.string());
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view contents) {
    const std::string draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << contents;
    // Closing flushes the buffer, so a full disk may show only now; the check has to come after
    // it.
    file.close();
    if (!file) Abort("{}: cannot be written", path.string());
    std::filesystem::rename(draft, path);
}

std::string Digest(const std::string& contents) {
    return fmt::format("{:016x}", std::hash<std::string>()(contents));
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Workers draw the next index from a shared counter, so a slow job does not hold up
            // the rest.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // get rethrows what a worker threw. The remaining futures still wait for their threads when
    // destroyed, so the captured references stay valid.
    for (auto& worker : workers) worker.get();
}

}  // namespace ww::atlas

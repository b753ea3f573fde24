// Where the game's frames spend their time, by sampling: a timer on the main thread's monotonic clock
// interrupts it at a fixed interval and, while a frame runs, its call stack is recorded. Afterwards the
// addresses are resolved to source files through the program's own debug information (addr2line) and each
// sample goes to the innermost frame that lies in one of the named areas (a path search run for the bot
// counts as paths, the bot's own planning as bot); a sample in none of them is "other".
#pragma once

#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace terrarch::bench {

/// An area of the code: the source paths (parts of them) whose frames are its.
struct CodeArea {
    std::string name;
    std::vector<std::string> pathParts;
};

class FrameShareSampler {
  public:
    static constexpr int kDepth = 128;  // frames kept a sample

    struct Shares {
        std::int64_t samples = 0;                           // taken in frames
        std::int64_t truncated = 0;                         // whose stack was deeper than kDepth
        std::int64_t unresolved = 0;                        // with no frame addr2line could place
        std::map<std::string, std::int64_t> byArea;         // every area named, "other" the rest
        std::map<std::string, std::int64_t> otherByFolder;  // "other" by the innermost source folder of ours
    };

    /// Room for `capacity` samples, mapped now and given back when the sampler goes.
    FrameShareSampler(long intervalMicros, std::size_t capacity)
        : intervalMicros_(intervalMicros), capacity_(capacity) {
        bytes_ = capacity_ * (kDepth * sizeof(void*) + sizeof(std::int32_t));
        void* memory = ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            bytes_ = 0;
            capacity_ = 0;
            return;
        }
        frames_ = static_cast<void**>(memory);
        depths_ = reinterpret_cast<std::int32_t*>(frames_ + capacity_ * kDepth);
        void* warm[4];
        ::backtrace(warm, 4);  // the unwinder loads itself here, not in the handler
    }
    ~FrameShareSampler() {
        Stop();
        if (bytes_ > 0) ::munmap(frames_, bytes_);
    }
    FrameShareSampler(const FrameShareSampler&) = delete;
    FrameShareSampler& operator=(const FrameShareSampler&) = delete;

    /// Arms the timer on the calling thread. False when it cannot.
    bool Start() {
        if (capacity_ == 0 || armed_) return false;
        Current() = this;
        struct sigaction action {};
        action.sa_handler = &OnSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        if (::sigaction(SIGPROF, &action, &previous_) != 0) return false;
        struct sigevent event {};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = SIGPROF;
        event._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));
        if (::timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) {
            ::sigaction(SIGPROF, &previous_, nullptr);
            return false;
        }
        struct itimerspec spec {};
        spec.it_interval.tv_sec = intervalMicros_ / 1000000;
        spec.it_interval.tv_nsec = (intervalMicros_ % 1000000) * 1000;
        spec.it_value = spec.it_interval;
        ::timer_settime(timer_, 0, &spec, nullptr);
        armed_ = true;
        return true;
    }
    void Stop() {
        if (!armed_) return;
        ::timer_delete(timer_);
        ::sigaction(SIGPROF, &previous_, nullptr);
        armed_ = false;
        inFrame_.store(false);
    }

    /// Samples are kept only between InFrame(true) and InFrame(false).
    void InFrame(bool inFrame) { inFrame_.store(inFrame, std::memory_order_relaxed); }

    std::size_t Count() const { return std::min(count_.load(), capacity_); }
    bool Full() const { return count_.load() >= capacity_; }

    /// Each sample given to its innermost frame in an area (in `areas`' order when one frame lies in two).
    Shares Resolve(const std::vector<CodeArea>& areas) const {
        Shares shares;
        for (const CodeArea& area : areas)
            shares.byArea[area.name] = 0;
        shares.byArea["other"] = 0;
        const std::size_t n = Count();
        // the program's own addresses, as offsets in its file
        Dl_info self{};
        if (::dladdr(reinterpret_cast<void*>(&OnSignal), &self) == 0) return shares;
        const auto base = reinterpret_cast<std::uintptr_t>(self.dli_fbase);
        std::unordered_map<std::uintptr_t, int> areaOf;  // offset → area index, -1 none, -2 unplaced
        std::unordered_map<std::uintptr_t, std::string> folderOf;  // offset → innermost folder of ours
        for (std::size_t i = 0; i < n; ++i)
            for (int f = 0; f < depths_[i]; ++f) {
                const std::uintptr_t offset = Offset(frames_[i * kDepth + f], base);
                if (offset != 0) areaOf.emplace(offset, -2);
            }
        Place(areaOf, folderOf, areas);
        for (std::size_t i = 0; i < n; ++i) {
            ++shares.samples;
            if (depths_[i] >= kDepth) ++shares.truncated;
            int found = -1;
            bool placed = false;
            for (int f = 0; f < depths_[i] && found < 0; ++f) {
                const std::uintptr_t offset = Offset(frames_[i * kDepth + f], base);
                if (offset == 0) continue;
                const int area = areaOf[offset];
                if (area != -2) placed = true;
                if (area >= 0) found = area;
            }
            if (!placed) ++shares.unresolved;
            ++shares.byArea[found >= 0 ? areas[static_cast<std::size_t>(found)].name : "other"];
            if (found >= 0) continue;
            std::string folder = "unplaced";
            for (int f = 0; f < depths_[i]; ++f) {
                const auto it = folderOf.find(Offset(frames_[i * kDepth + f], base));
                if (it == folderOf.end()) continue;
                folder = it->second;
                break;
            }
            ++shares.otherByFolder[folder];
        }
        return shares;
    }

  private:
    static FrameShareSampler*& Current() {
        static FrameShareSampler* current = nullptr;
        return current;
    }

    static void OnSignal(int) {
        const int saved = errno;
        FrameShareSampler* self = Current();
        if (self && self->inFrame_.load(std::memory_order_relaxed)) {
            const std::size_t i = self->count_.load(std::memory_order_relaxed);
            if (i < self->capacity_) {
                self->depths_[i] = ::backtrace(self->frames_ + i * kDepth, kDepth);
                self->count_.store(i + 1, std::memory_order_relaxed);
            }
        }
        errno = saved;
    }

    /// The offset in the program's file of a return address (one back, inside the call), 0 when the
    /// address is not the program's (the C library, the sampler's own signal frames).
    static std::uintptr_t Offset(void* address, std::uintptr_t base) {
        Dl_info info{};
        if (::dladdr(address, &info) == 0 || reinterpret_cast<std::uintptr_t>(info.dli_fbase) != base)
            return 0;
        const auto a = reinterpret_cast<std::uintptr_t>(address);
        return a > base ? a - base - 1 : 0;
    }

    /// Resolves every offset with addr2line (inlined frames included) and marks it with the first area
    /// any of its source files lies in.
    static void Place(std::unordered_map<std::uintptr_t, int>& areaOf,
                      std::unordered_map<std::uintptr_t, std::string>& folderOf,
                      const std::vector<CodeArea>& areas) {
        const std::filesystem::path list =
            std::filesystem::temp_directory_path() / ("terrarch-frame-shares-" + std::to_string(::getpid()));
        {
            std::ofstream out(list);
            for (const auto& [offset, area] : areaOf)
                out << std::hex << "0x" << offset << '\n';
        }
        const std::string command = "addr2line -a -i -e /proc/" + std::to_string(::getpid()) + "/exe < " +
                                    list.string() + " 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe) {
            char line[4096];
            std::uintptr_t current = 0;
            bool known = false;
            while (std::fgets(line, sizeof line, pipe)) {
                const std::string text(line);
                if (text.rfind("0x", 0) == 0) {
                    current = static_cast<std::uintptr_t>(std::stoull(text, nullptr, 16));
                    known = areaOf.count(current) > 0;
                    continue;
                }
                if (!known || text.rfind("??", 0) == 0) continue;
                if (!folderOf.count(current))
                    for (const char* root : {"/game/", "/engine/"})
                        if (const auto at = text.find(root); at != std::string::npos) {
                            const auto slash = text.rfind('/', text.find(':', at));
                            folderOf[current] = text.substr(at + 1, slash - at - 1);
                            break;
                        }
                int& area = areaOf[current];
                if (area == -2) area = -1;  // placed in a file
                if (area >= 0) continue;    // the innermost inlined level already named one
                for (std::size_t a = 0; a < areas.size() && area < 0; ++a)
                    for (const std::string& part : areas[a].pathParts)
                        if (text.find(part) != std::string::npos) {
                            area = static_cast<int>(a);
                            break;
                        }
            }
            ::pclose(pipe);
        }
        std::error_code ec;
        std::filesystem::remove(list, ec);
    }

    long intervalMicros_;
    std::size_t capacity_;
    std::size_t bytes_ = 0;
    void** frames_ = nullptr;
    std::int32_t* depths_ = nullptr;
    std::atomic<std::size_t> count_{0};
    std::atomic<bool> inFrame_{false};
    timer_t timer_{};
    struct sigaction previous_ {};
    bool armed_ = false;
};

}  // namespace terrarch::bench

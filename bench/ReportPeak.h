#pragma once
// The memory a report holds at its peak above what the process held as it
// began (the project loaded, the program's fonts and threads; what the
// allocator kept of earlier reports is used again unseen): the kernel's
// high-water mark is set back to the resident size at Start (Linux's
// clear_refs), and read at Stop. The largest over the iterations, in MB;
// 0 where the kernel keeps no such mark.
#include <cstdio>
#include <string>
#include <string_view>

#include "common/NumText.h"

class ReportPeak {
public:
    void Start()
    {
        if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        beforeKb_ = StatusKb("VmRSS:");
    }
    void Stop()
    {
        const double above = StatusKb("VmHWM:") - beforeKb_;
        if (above > peakKb_) peakKb_ = above;
    }
    double Mb() const { return peakKb_ / 1024.0; }

private:
    // A line of /proc/self/status such as "VmHWM:   123456 kB".
    static double StatusKb(std::string_view field)
    {
        std::FILE* f = std::fopen("/proc/self/status", "r");
        if (f == nullptr) return 0.0;
        double kb = 0.0;
        char line[256];
        while (std::fgets(line, sizeof line, f) != nullptr) {
            const std::string_view text(line);
            if (text.starts_with(field)) {
                kb = NumText::ParseLeading(text.substr(field.size()));
                break;
            }
        }
        std::fclose(f);
        return kb;
    }

    double beforeKb_ = 0.0, peakKb_ = 0.0;
};

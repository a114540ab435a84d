#pragma once
// The cores a benchmark's iterations kept busy: the processor time of every
// thread of the process over the wall clock, summed over the iterations
// measured between Start and Stop.
#include <chrono>
#include <ctime>

class CoreMeter {
public:
    void Start()
    {
        cpuStart_ = ProcessCpuMs();
        wallStart_ = std::chrono::steady_clock::now();
    }
    void Stop()
    {
        cpuMs_ += ProcessCpuMs() - cpuStart_;
        wallMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_).count();
    }
    double Cores() const { return wallMs_ > 0 ? cpuMs_ / wallMs_ : 0.0; }
    // The processor time of every thread together, and the wall clock's (ms).
    double CpuMs() const { return cpuMs_; }
    double WallMs() const { return wallMs_; }

private:
    static double ProcessCpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }

    double cpuStart_ = 0, cpuMs_ = 0, wallMs_ = 0;
    std::chrono::steady_clock::time_point wallStart_;
};

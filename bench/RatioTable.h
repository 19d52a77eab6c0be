#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Shows Google Benchmark's own lines as they come, then the figures that
// matter side by side: each case against the same case at 1 k units and
// against the literal way, and each line of the speed bar with its verdict.
// Times are the thread's CPU time (the median when repetitions are asked
// for), so other loads on a shared machine do not count against us.
class RatioTable : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;
    void print() const;

private:
    double ms(const std::string &name) const; // negative when not measured
    std::map<std::string, double> m_ms;
    std::map<std::string, bool> m_fromMedian;
};

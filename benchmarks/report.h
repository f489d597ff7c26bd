// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// What every figure prints: aligned tables of medians and ratios, and one line per target.
namespace benchmarks {

using Clock = std::chrono::steady_clock;

double ms_between(Clock::time_point from, Clock::time_point to);

double median(std::vector<double> values);
// The nearest-rank percentile, p from 0 to 100.
double percentile(std::vector<double> values, double p);

std::string fixed(double value, int decimals);

class Table
{
public:
    Table(std::string title, std::vector<std::string> columns);

    void add(std::vector<std::string> cells);
    void print() const; // to stdout, the first column left-aligned, the others right-aligned

private:
    std::string m_title;
    std::vector<std::vector<std::string>> m_rows; // the first row holds the column heads
};

// One line: "met" or "MISSED", the target, whom it is about and the value that decides it.
void target_line(bool met, std::string_view target, std::string_view subject, std::string_view value);

} // namespace benchmarks

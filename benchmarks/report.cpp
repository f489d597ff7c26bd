// SPDX-License-Identifier: MIT
#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>

namespace benchmarks {

double ms_between(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Takes its own copy, so the sort leaves the caller's order alone. An even count averages the two
// middle values: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5. No values give NaN, which fixed()
// prints as a dash.
double median(std::vector<double> values)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    // The rank counts from 1. With ten values and p = 99, 9.9 rounds up to 10, the largest value;
    // p = 0 gives rank 0, which the clamp below raises to 1 so that the index stays in range.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

std::string fixed(double value, int decimals)
{
    if (std::isnan(value))
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

Table::Table(std::string title, std::vector<std::string> columns) : m_title(std::move(title))
{
    m_rows.push_back(std::move(columns));
}

void Table::add(std::vector<std::string> cells)
{
    // Short rows are filled with empty cells and surplus cells are dropped, so no row is wider
    // than the heads and print() can index its widths by any row's columns.
    cells.resize(m_rows.front().size());
    m_rows.push_back(std::move(cells));
}

void Table::print() const
{
    std::vector<std::size_t> widths(m_rows.front().size(), 0);
    for (const auto& row : m_rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    std::cout << "\n== " << m_title << '\n';
    for (const auto& row : m_rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string pad(widths[i] - row[i].size(), ' ');
            line += i == 0 ? row[i] + pad : "  " + pad + row[i];
        }
        std::cout << line << '\n';
    }
    std::cout.flush();
}

void target_line(bool met, std::string_view target, std::string_view subject, std::string_view value)
{
    std::cout << (met ? "met     " : "MISSED  ") << target << ": " << subject << ' ' << value << '\n';
}

} // namespace benchmarks

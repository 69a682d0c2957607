#pragma once
// A console reporter that also keeps each benchmark's real time by its
// function name, so a program can print the ratio of two of them.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TRelatorTempos : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> tempos;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            tempos[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

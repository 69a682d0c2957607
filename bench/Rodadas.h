#pragma once
// Runs the layer and its baseline on the same work in alternating order,
// each on fresh state, and keeps both times, so that the ratio does not
// depend on which ran first or on the machine's drift.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

struct TComparacao {
    std::function<void(int p_Rodada)> prepara;  // fresh state for one side of a round, not timed
    std::function<void()> camada;
    std::function<void()> bruto;
    double tempoCamada = 0;
    double tempoBruto = 0;
    std::vector<double> razoes{};  // one per round
    // Sum of the layer's times over the sum of the baseline's.
    double Razao() const { return tempoBruto > 0 ? tempoCamada / tempoBruto : 0; }
    // The middle round: a round slowed by other work on the machine does not move it.
    double Mediana() const
    {
        if (razoes.empty())
            return 0;
        std::vector<double> r = razoes;
        std::nth_element(r.begin(), r.begin() + std::ptrdiff_t(r.size() / 2), r.end());
        return r[r.size() / 2];
    }
};

// Round p_Rodada: each side timed once on its fresh state, the side that goes
// first alternating, both times added to the sums and their ratio kept.
// Answers the layer's time.
inline double MedeRodada(TComparacao& c, int p_Rodada)
{
    const auto mede = [&](const std::function<void()>& f) {
        if (c.prepara)
            c.prepara(p_Rodada);
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    double tc = 0, tb = 0;
    if (p_Rodada % 2 == 0) {
        tc = mede(c.camada);
        tb = mede(c.bruto);
    } else {
        tb = mede(c.bruto);
        tc = mede(c.camada);
    }
    c.tempoCamada += tc;
    c.tempoBruto += tb;
    c.razoes.push_back(tb > 0 ? tc / tb : 0);
    return tc;
}

inline void RodaComparacao(benchmark::State& st, TComparacao& c)
{
    int rodada = 0;
    for (auto _ : st)
        st.SetIterationTime(MedeRodada(c, rodada++));
    st.counters["bruto_ms"] = benchmark::Counter(c.tempoBruto * 1000.0 / rodada);
    st.counters["razao"] = benchmark::Counter(c.Razao());
    st.counters["mediana"] = benchmark::Counter(c.Mediana());
}

// The same rounds without the benchmark library: p_Rodadas of them.
inline void RodaRodadas(TComparacao& c, int p_Rodadas)
{
    for (int rodada = 0; rodada < p_Rodadas; ++rodada)
        MedeRodada(c, rodada);
}

// The comparison as the library's benchmark p_Nome: p_Rodadas rounds, timed
// by hand and shown in milliseconds, run under the library's own flags from
// the command line, its table printed.
inline void RodaComparacaoNaBiblioteca(int& argc, char** argv, const char* p_Nome, TComparacao& c, int p_Rodadas)
{
    benchmark::RegisterBenchmark(p_Nome, [&c](benchmark::State& st) { RodaComparacao(st, c); })
        ->UseManualTime()
        ->Iterations(p_Rodadas)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
}

inline void ImprimeRazao(const char* p_Nome, double p_Razao, double p_Meta)
{
    std::printf("%s = %.3f (meta <= %.2f: %s)\n", p_Nome, p_Razao, p_Meta, p_Razao <= p_Meta ? "atingida" : "NÃO atingida");
}

// The median of the rounds against the goal, and the ratio of the sums beside it.
inline void ImprimeComparacao(const char* p_Nome, const TComparacao& c, double p_Meta)
{
    ImprimeRazao(p_Nome, c.Mediana(), p_Meta);
    std::printf("  (soma das rodadas: %.3f; %zu rodadas alternadas)\n", c.Razao(), c.razoes.size());
}

// The median ratio of a search's rounds, named p_Razao, with the ratio of
// the sums, and the layer's time per search, named p_Busca, against half a
// second.
inline void ImprimeBusca(const char* p_Razao, const char* p_Busca, const TComparacao& c)
{
    const double porBusca = c.tempoCamada / double(std::max<size_t>(1, c.razoes.size()));
    std::printf("tempo: %s = %.3f (mediana de %zu rodadas alternadas; soma das rodadas: %.3f)\n", p_Razao, c.Mediana(),
                c.razoes.size(), c.Razao());
    std::printf("  %s: %.1f ms por busca (meta < 500 ms: %s)\n", p_Busca, porBusca * 1000.0,
                porBusca < 0.5 ? "atingida" : "NÃO atingida");
}

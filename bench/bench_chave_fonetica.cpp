// The phonetic key over 1,000,000 names read from a file, against Qt's own
// trimming and upper-casing of the same names, rounds interleaved. Prints
// the ratio and the names per second of the key; the goal is above
// 1,000,000 a second on one core.
#include "core/base/ChaveFonetica.h"

#include "bench/Rodadas.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int N = 1000000;
// Filled once before the rounds start and only read by both sides, so reading and decoding the
// file stay out of the times.
std::vector<QString> g_Nomes;

// Names as the office types them: two to five words, some with accents,
// doubled letters and particles.
void GravaArquivo(const QString& p_Arquivo)
{
    static const char* prenomes[] = {"JOSE", "MARIA", "JOÃO", "ANA", "WASHINGTON", "HELENA", "KAIQUE", "THIAGO",
                                     "PHILIPPE", "CECÍLIA", "YASMIN", "RAFAELLA", "SCHEILA", "QUEIROZ", "LUIZ",
                                     "ISABELLE", "UELITON", "CHRISTIAN", "GNOMAR", "SHIRLEY"};
    static const char* sobrenomes[] = {"DA SILVA", "DOS SANTOS", "ROSA", "CONCEIÇÃO", "OLIVEIRA", "SOUZA",
                                       "PEREIRA", "HOFFMANN", "SCHMIDT", "BITTENCOURT", "MAGALHÃES", "ASSUNÇÃO",
                                       "VASCONCELLOS", "DE ALMEIDA", "NOGUEIRA", "FERRAZ", "LIMA", "GONÇALVES"};
    // A fixed seed gives the same names on each run, so results can be compared between runs.
    QRandomGenerator r(20260316);
    QString texto;
    texto.reserve(N * 30);
    for (int i = 0; i < N; ++i) {
        texto += QString::fromUtf8(prenomes[r.bounded(int(std::size(prenomes)))]);
        // bounded(4) gives 0 to 3, so one to four surname entries follow the first name.
        const int partes = 1 + r.bounded(4);
        for (int p = 0; p < partes; ++p)
            texto += QLatin1Char(' ') + QString::fromUtf8(sobrenomes[r.bounded(int(std::size(sobrenomes)))]);
        // Names 0, 7, 14 and so on end in two blanks, which the reader keeps, so trimmed() has
        // something to cut.
        texto += i % 7 == 0 ? QStringLiteral("  \n") : QStringLiteral("\n");
    }
    QFile f(p_Arquivo);
    // A failed open is not reported here; it surfaces when LeArquivo cannot open the file or
    // counts fewer than N names.
    if (!f.open(QIODevice::WriteOnly))
        return;
    QStringEncoder latin1("ISO-8859-1");
    f.write(latin1.encode(texto));
}

bool LeArquivo(const QString& p_Arquivo)
{
    QFile f(p_Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder latin1("ISO-8859-1");
    const QString texto = latin1.decode(f.readAll());
    g_Nomes.clear();
    g_Nomes.reserve(N);
    // The text ends in a line break, so without SkipEmptyParts an empty last part would make N + 1
    // names and fail the count below. toString() copies each name, since the views die with texto.
    for (const QStringView linha : QStringTokenizer(texto, QLatin1Char('\n'), Qt::SkipEmptyParts))
        g_Nomes.push_back(linha.toString());
    return int(g_Nomes.size()) == N;
}

}  // namespace

int main()
{
    QTemporaryDir dir;
    const QString arquivo = dir.path() + QStringLiteral("/NOMES.TXT");
    GravaArquivo(arquivo);
    if (!LeArquivo(arquivo)) {
        std::fprintf(stderr, "não foi possível ler %s\n", qPrintable(arquivo));
        return 1;
    }
    // Both sides add their result lengths here and the exit code depends on it, so the calls
    // cannot be optimised away.
    qsizetype soma = 0;
    TComparacao c;
    c.camada = [&] {
        for (const QString& n : g_Nomes)
            soma += ChaveFonetica(n).size();
    };
    c.bruto = [&] {
        for (const QString& n : g_Nomes)
            soma += n.trimmed().toUpper().size();
    };
    RodaRodadas(c, 7);
    // Names over all rounds divided by their summed time: 7 rounds in 3.5 seconds give 2,000,000.
    const double porSegundo = double(N) * double(c.razoes.size()) / c.tempoCamada;
    std::printf("base: QString::trimmed().toUpper() do Qt sobre os mesmos nomes\n");
    std::printf("fonética / trimmed+toUpper = %.3f (mediana de %zu rodadas alternadas); %.0f nomes por segundo "
                "(meta > 1.000.000: %s)\n",
                c.Mediana(), c.razoes.size(), porSegundo, porSegundo > 1000000.0 ? "atingida" : "NÃO atingida");
    // Missing the goal only changes the printed text, not the exit code.
    return soma == 0;
}

// Filling a ten-page template with 100 variables, each written in its six
// marker forms, against opening and saving the same template unchanged, in
// the same run. Prints the ratio; the goal is at most 5.
#include "documents/word/DocumentoWord.h"
#include "documents/word/RotinasWord.h"
#include "documents/word/VariavelModelo.h"
#include "tests/documents/DocxTeste.h"

#include "bench/RelatorTempos.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Variaveis = 100;
QString g_Modelo, g_Saida;

QString NomeVariavel(int i)
{
    return QStringLiteral("VARIAVEL_%1").arg(i, 3, 10, QLatin1Char('0'));
}

// About thirty paragraphs a page: text, a marker of one variable split over
// two runs, a marker whole, more text.
void GravaModelo()
{
    const QString texto = QStringLiteral("Certifico que, revendo os livros deste cartório, consta o registro ");
    QString corpo;
    int n = 0;
    for (int pagina = 0; pagina < 10; ++pagina) {
        for (int p = 0; p < 30; ++p, ++n) {
            const QString m1 = Marcador(FormasMarcador[n % 6], NomeVariavel(n % Variaveis));
            const QString m2 = Marcador(FormasMarcador[(n + 3) % 6], NomeVariavel((n * 7) % Variaveis));
            corpo += DocxTeste::Paragrafo({texto, m1.left(4), QLatin1Char('*') + m1.mid(4), QStringLiteral(" e "), m2,
                                           QStringLiteral(" conforme consta.")});
        }
        corpo += QStringLiteral("<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>");
    }
    DocxTeste::Grava(g_Modelo, corpo);
}

void AbreEGrava(benchmark::State& st)
{
    for (auto _ : st) {
        TDocumentoWord doc;
        doc.Abre(g_Modelo);
        doc.Grava(g_Saida);
    }
}

void Preenche(benchmark::State& st)
{
    static const QString tipos[] = {QStringLiteral("TEXTO"), QStringLiteral("DATA"), QStringLiteral("HORA"),
                                    QStringLiteral("NÚMERO")};
    static const QString valores[] = {QStringLiteral("MARIA DA CONCEIÇÃO & FILHOS"), QStringLiteral("15/03/2015"),
                                      QStringLiteral("14:30"), QStringLiteral("1234")};
    for (auto _ : st) {
        TDocumentoWord doc;
        doc.Abre(g_Modelo);
        for (int i = 0; i < Variaveis; ++i)
            SubstituiTextoWord(doc, NomeVariavel(i), valores[i % 4], tipos[i % 4], QString(), false, false);
        doc.Grava(g_Saida);
    }
}

BENCHMARK(AbreEGrava)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Preenche)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    g_Modelo = dir.path() + QStringLiteral("/MODELO.docx");
    g_Saida = dir.path() + QStringLiteral("/SAIDA.docx");
    GravaModelo();
    {
        TDocumentoWord doc;
        if (!doc.Abre(g_Modelo)) {
            std::fprintf(stderr, "modelo ilegível\n");
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    TRelatorTempos rel;
    benchmark::RunSpecifiedBenchmarks(&rel);
    if (rel.tempos.count("Preenche") && rel.tempos.count("AbreEGrava")) {
        const double razao = rel.tempos["Preenche"] / rel.tempos["AbreEGrava"];
        std::printf("preencher 100 variáveis / abrir e gravar = %.2f (%s)\n", razao,
                    razao <= 5.0 ? "dentro de 5x" : "ACIMA de 5x");
    }
    return 0;
}

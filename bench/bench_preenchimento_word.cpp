// Filling a ten-page template with 100 variables, and one with 1,000, each
// written in its six marker forms (text, date, hour and number variables),
// against opening and saving the same template unchanged: rounds
// interleaved, the side that goes first alternating. Prints the median
// ratio of each; the goals are at most 2.5 with 100 variables and at most 3
// with 1,000.
#include "documents/word/DocumentoWord.h"
#include "documents/word/RotinasWord.h"
#include "documents/word/VariavelModelo.h"
#include "tests/documents/DocxTeste.h"

#include "bench/Rodadas.h"

#include <QTemporaryDir>

#include <cstdio>

namespace {

QString NomeVariavel(int i)
{
    return QStringLiteral("VARIAVEL_%1").arg(i, 4, 10, QLatin1Char('0'));
}

// Ten pages of p_PorPagina paragraphs: text, a marker of one variable split
// over two runs, a marker whole, more text. Every variable has a marker.
void GravaModelo(const QString& p_Arquivo, int p_Variaveis, int p_PorPagina)
{
    const QString texto = QStringLiteral("Certifico que, revendo os livros deste cartório, consta o registro ");
    QString corpo;
    int n = 0;
    for (int pagina = 0; pagina < 10; ++pagina) {
        for (int p = 0; p < p_PorPagina; ++p, ++n) {
            const QString m1 = Marcador(FormasMarcador[n % 6], NomeVariavel(n % p_Variaveis));
            const QString m2 = Marcador(FormasMarcador[(n + 3) % 6], NomeVariavel((n * 7 + 1) % p_Variaveis));
            corpo += DocxTeste::Paragrafo({texto, m1.left(4), QLatin1Char('*') + m1.mid(4), QStringLiteral(" e "), m2,
                                           QStringLiteral(" conforme consta.")});
        }
        corpo += QStringLiteral("<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>");
    }
    DocxTeste::Grava(p_Arquivo, corpo);
}

void AbreEGrava(const QString& p_Modelo, const QString& p_Saida)
{
    TDocumentoWord doc;
    doc.Abre(p_Modelo);
    doc.Grava(p_Saida);
}

void Preenche(const QString& p_Modelo, const QString& p_Saida, int p_Variaveis)
{
    static const QString tipos[] = {QStringLiteral("TEXTO"), QStringLiteral("DATA"), QStringLiteral("HORA"),
                                    QStringLiteral("NÚMERO")};
    static const QString valores[] = {QStringLiteral("MARIA DA CONCEIÇÃO & FILHOS"), QStringLiteral("15/03/2015"),
                                      QStringLiteral("14:30"), QStringLiteral("1234")};
    TDocumentoWord doc;
    doc.Abre(p_Modelo);
    for (int i = 0; i < p_Variaveis; ++i)
        SubstituiTextoWord(doc, NomeVariavel(i), valores[i % 4], tipos[i % 4], QString(), false, false);
    doc.Grava(p_Saida);
}

}  // namespace

int main()
{
    QTemporaryDir dir;
    const QString saida = dir.path() + QStringLiteral("/SAIDA.docx");
    std::printf("base: abrir e gravar o mesmo modelo sem alteração (mesma biblioteca de pacote, sem preencher)\n");
    const struct {
        int variaveis;
        int porPagina;
        double meta;
    } casos[] = {{100, 30, 2.5}, {1000, 50, 3.0}};
    for (const auto& c : casos) {
        const QString modelo = dir.path() + QStringLiteral("/MODELO_%1.docx").arg(c.variaveis);
        GravaModelo(modelo, c.variaveis, c.porPagina);
        {
            TDocumentoWord doc;
            if (!doc.Abre(modelo)) {
                std::fprintf(stderr, "modelo ilegível\n");
                return 1;
            }
        }
        TComparacao comp;
        comp.camada = [&] { Preenche(modelo, saida, c.variaveis); };
        comp.bruto = [&] { AbreEGrava(modelo, saida); };
        RodaRodadas(comp, 3);  // warms both sides
        {
            TComparacao limpa;
            limpa.camada = comp.camada;
            limpa.bruto = comp.bruto;
            comp = limpa;
        }
        RodaRodadas(comp, 41);
        std::printf("%d variáveis, %d parágrafos: preencher %.2f ms, abrir e gravar %.2f ms por rodada\n", c.variaveis,
                    10 * c.porPagina, comp.tempoCamada * 1000.0 / 41, comp.tempoBruto * 1000.0 / 41);
        const QString nome = QStringLiteral("preencher %1 variáveis / abrir e gravar").arg(c.variaveis);
        ImprimeComparacao(qPrintable(nome), comp, c.meta);
    }
    return 0;
}

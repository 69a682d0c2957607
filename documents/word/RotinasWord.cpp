/*
 * Fills a document's template variables by building marker strings with Marcador and passing them
 * to the document's replacing methods. Short values first go through RenderizacoesVariavel, which
 * gives each of the six forms its own text, while long texts, pictures and fee texts are written
 * as they come into the forms each routine picks. The fee routine takes its texts from the result
 * that TEmolumentos_E_Taxas holds for the whole program, so what it writes depends on which
 * calculation ran last. The table routine works on a TTabelaWord directly and uses no markers.
 */
#include "documents/word/RotinasWord.h"

#include "acts/taxas/Emolumentos_E_Taxas.h"
#include "core/base/Texto.h"
#include "documents/word/VariavelModelo.h"

void SubstituiTextoWord(TDocumentoWord& p_Documento, const QString& p_Variavel, const QString& p_Conteudo,
                        const QString& p_Tipo, const QString& p_ConteudoPadraoQuandoVazio,
                        bool p_SubstituiApenasUmaVez, bool p_SubstituirNoCabecalho)
{
    const auto renderizacoes = RenderizacoesVariavel(p_Conteudo, p_Tipo, p_ConteudoPadraoQuandoVazio);
    // The rendering is picked by the form's enum value, not by its place in the loop, so
    // reordering FormasMarcador changes only the order of the replacements.
    for (TFormaMarcador forma : FormasMarcador)
        p_Documento.Substitui(Marcador(forma, p_Variavel), renderizacoes[static_cast<size_t>(forma)],
                              p_SubstituiApenasUmaVez, p_SubstituirNoCabecalho);
}

void SubstituiTextoLongoWord_SL(TDocumentoWord& p_Documento, const QString& p_Variavel, QStringList& p_Texto)
{
    // Only the first form found is filled: every path after the Contem test returns, so markers of
    // the later forms stay in the document. When no form is found, p_Texto keeps its lines.
    for (TFormaMarcador forma : {TFormaMarcador::Cerquilha, TFormaMarcador::Angulo, TFormaMarcador::Exclamacao,
                                 TFormaMarcador::Mais}) {
        const QString marcador = Marcador(forma, p_Variavel);
        if (!p_Documento.Contem(marcador))
            continue;
        QString texto;
        // The lines "a" and "b" become "a\r\nb\r\n", and chopping two characters below leaves
        // "a\r\nb".
        for (const QString& linha : p_Texto)
            texto += linha + QStringLiteral("\r\n");
        if (Apara(texto).isEmpty()) {
            p_Documento.Substitui(marcador, QString(), false, false);
            return;
        }
        // The list's lines each end in a line break; the last one ends the text.
        texto.chop(2);
        p_Documento.Substitui(marcador, texto, false, false);
        p_Documento.AplicaPendentes();
        p_Texto.clear();
        return;
    }
}

void SubstituiTextoLongoWord_String(TDocumentoWord& p_Documento, const QString& p_Variavel, const QString& p_Texto,
                                    bool p_SubstituiNoCabecalho)
{
    // A blank value makes RenderizacoesVariavel return its default, here also empty, in all six
    // forms before it looks at the type, so "TEXTO" has no effect on this path.
    if (p_Texto.isEmpty()) {
        SubstituiTextoWord(p_Documento, p_Variavel, QString(), QStringLiteral("TEXTO"), QString(), false, false);
        return;
    }
    p_Documento.Substitui(Marcador(TFormaMarcador::Cerquilha, p_Variavel), p_Texto, false, p_SubstituiNoCabecalho);
}

void SubstituiImagemWord(TDocumentoWord& p_Documento, const QString& p_Variavel, const QImage& p_Imagem)
{
    p_Documento.SubstituiPorImagem(Marcador(TFormaMarcador::Cerquilha, p_Variavel), p_Imagem);
}

void SubstituiValorEmolumentosWord(TDocumentoWord& p_Documento, const QString& p_Variavel, bool p_Gratuito,
                                   bool p_Isento, int p_CodAtoTJ, Currency p_ValorAto, Currency p_ValorSelo,
                                   bool p_Recalcular)
{
    const QString marcador = Marcador(TFormaMarcador::Cerquilha, p_Variavel);
    const QString semTotal = QStringLiteral("#EMOL_SEMTOTAL#");
    const QString com5F = QStringLiteral("#EMOL_SEMTOTAL_COM5F#");
    // Gratuito wins when both flags are set.
    if (p_Gratuito || p_Isento) {
        const QString texto = p_Gratuito ? QStringLiteral("Emolumentos: Gratuito.") : QStringLiteral("Emolumentos: Isento.");
        for (const QString& m : {marcador, semTotal, com5F})
            p_Documento.Substitui(m, texto, false, false);
        return;
    }
    if (p_Recalcular) {
        // With a zero p_ValorAto the seal value is not passed on either; otherwise the act code
        // goes as 0 and the two given values are used.
        if (p_ValorAto == Currency())
            TEmolumentos_E_Taxas::CalculaTaxas(tvaNormal, p_CodAtoTJ, Currency(), Currency(), 1, false);
        else
            TEmolumentos_E_Taxas::CalculaTaxas(tvaNormal, 0, p_ValorAto, p_ValorSelo, 1, false);
    }
    // Read after the recalculation above, so that a fresh result is the one written.
    const TResultadoTaxas& r = TEmolumentos_E_Taxas::Resultados();
    p_Documento.Substitui(marcador, r.TextoEmolumentos, false, false);
    p_Documento.Substitui(semTotal, r.TextoEmolumentosSemTotal, false, false);
    p_Documento.Substitui(com5F, r.TextoEmolumentosSemTotalCom5F, false, false);
}

void PreencheLinhaTabelaWord(TTabelaWord& p_Tabela, int p_Linha, const QStringList& p_Itens, bool p_BordaInferior,
                             bool p_BordaDireitaSempre)
{
    for (qsizetype i = 0; i < p_Itens.size(); ++i) {
        // Table columns count from 1 and list items from 0, so item 0 goes to column 1.
        const int coluna = static_cast<int>(i) + 1;
        p_Tabela.AcrescentaTexto(p_Linha, coluna, p_Itens[i]);
        if (!p_Itens[i].isEmpty() || p_BordaDireitaSempre)
            p_Tabela.DefineBorda(p_Linha, coluna, TTabelaWord::TBorda::Direita);
        if (p_BordaInferior)
            p_Tabela.DefineBorda(p_Linha, coluna, TTabelaWord::TBorda::Inferior);
    }
}

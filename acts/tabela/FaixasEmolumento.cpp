/*
 * Turns base values into emoluments by looking each one up in the act's value bands.
 * CalculaValorEmolumentoFaixa reads the bands with LeFaixas and passes them to SomaFaixas, which
 * splits every entry into value and document, finds its band and adds up the shares. The bands
 * must be in INICIAL order, because the first match wins and the last band sets the ceiling.
 */
#include "acts/tabela/FaixasEmolumento.h"

#include "core/data/DMClient.h"

namespace FaixasEmolumento {

std::vector<TFaixaValor> LeFaixas(int p_CodigoAto)
{
    std::vector<TFaixaValor> faixas;
    TDMClient* cliente = DMClient();
    if (!cliente)
        return faixas;
    // The bands hang on ID_ATO while callers know the court's code, hence the join. A missing
    // client or dataset gives an empty list, which later yields 0.
    auto ds = cliente->GetClientDataSet(
        QStringLiteral("SELECT AF.INICIAL, AF.FINAL, AF.VALOR FROM ATOS_FAIXA AF JOIN ATOS_TJ ATJ ON "
                       "(AF.ID_ATO = ATJ.ID_ATO) WHERE ATJ.CODIGO_ATO = ") +
        QString::number(p_CodigoAto) + QStringLiteral(" ORDER BY AF.INICIAL"));
    if (!ds)
        return faixas;
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        faixas.push_back({ds->CampoPorNome(QStringLiteral("INICIAL")).ComoMoeda(),
                          ds->CampoPorNome(QStringLiteral("FINAL")).ComoMoeda(),
                          ds->CampoPorNome(QStringLiteral("VALOR")).ComoMoeda()});
    return faixas;
}

Currency ValorDaFaixa(const std::vector<TFaixaValor>& p_Faixas, Currency p_Base)
{
    // With bands 0 to 100 and 100 to 200, a base of 100 takes the first.
    for (const TFaixaValor& f : p_Faixas)
        if (f.INICIAL <= p_Base && p_Base <= f.FINAL)
            return f.VALOR;
    return Currency();
}

void SeparaEntrada(const QString& p_Entrada, Currency& p_Valor, QString& p_Documento)
{
    const qsizetype traco = p_Entrada.indexOf(QLatin1Char('-'));
    // Without a "-" there is no value (0) and the whole entry is the document.
    const QString valor = traco < 0 ? QString() : p_Entrada.left(traco).trimmed();
    if (!Currency::DeTexto(valor, p_Valor))
        p_Valor = Currency();
    // Without a "-" traco is -1, so mid(0) takes the whole entry. Only the first "-" splits:
    // "100,00- 123-4" leaves the document "123-4".
    p_Documento = p_Entrada.mid(traco + 1).trimmed().left(50);
}

Currency SomaFaixas(const std::vector<TFaixaValor>& p_Faixas, const QStringList& p_ListaDeValores,
                    TTipoValorAto p_TipoValorAto, const QString& p_Permuta, Currency p_ValorReducaoEmol)
{
    Currency resultado;
    // The test for empty bands must stay ahead of back(), which is undefined on an empty vector.
    if (p_TipoValorAto != tvaNormal || p_ListaDeValores.isEmpty() || p_Faixas.empty())
        return resultado;
    const Currency teto = p_Faixas.back().VALOR;
    const bool permuta = p_Permuta == QLatin1String("S");
    auto limitado = [teto](Currency v) { return v > teto ? teto : v; };

    Currency subtotal;
    int contador = 0;
    QString parte;
    bool primeira = true;
    // In an exchange, entries of one party must stand together, since a document is compared only
    // with the one before it.
    for (const QString& entrada : p_ListaDeValores) {
        Currency valor;
        QString documento;
        SeparaEntrada(entrada, valor, documento);
        if (permuta) {
            if (primeira)
                parte = documento;
            else if (documento != parte) {
                // Each party of an exchange pays its own capped share.
                resultado += limitado(subtotal);
                subtotal = Currency();
                contador = 0;
                parte = documento;
            }
        }
        primeira = false;
        ++contador;
        // A value on the shared end of two bands counts in one band, the
        // first in INICIAL order, as the band of a single value does.
        const Currency faixa = ValorDaFaixa(p_Faixas, valor);
        // The first entry of a group pays in full and later ones half, so order matters: bands
        // worth 300 then 100 give 350, but 100 then 300 give 250.
        subtotal += contador > 1 ? faixa / 2 : faixa;
    }
    resultado += limitado(subtotal);

    // With a ceiling of 300 and a reduction of 20, shares of 300, 150 and 50 make 500, capped to
    // 300, leaving 280. In an exchange, parties owing 450 and 100 pay 300 + 100, and the sum is
    // not capped again: 380 remain.
    if (resultado > Currency()) {
        if (!permuta)
            resultado = limitado(resultado);
        resultado -= p_ValorReducaoEmol;
        if (resultado < Currency())
            resultado = Currency();
    }
    return resultado;
}

Currency CalculaValorEmolumentoFaixa(int p_CodAtoTJ, const QStringList& p_ListaDeValores,
                                     TTipoValorAto p_TipoValorAto, const QString& p_Permuta,
                                     Currency p_ValorReducaoEmol)
{
    if (p_TipoValorAto != tvaNormal || p_ListaDeValores.isEmpty())
        return Currency();
    return SomaFaixas(LeFaixas(p_CodAtoTJ), p_ListaDeValores, p_TipoValorAto, p_Permuta, p_ValorReducaoEmol);
}

}  // namespace FaixasEmolumento

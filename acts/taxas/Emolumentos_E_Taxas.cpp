/*
 * Works out the full cost of an act and the texts that show it. CalculaTaxas first settles the
 * unit emolument and seal, from the caller or through ValoresDoAto, then derives funds, tax, seals
 * and total from the emolument for the whole quantity, and last builds the texts. It reads the tax
 * rate and the seal switch from TCartorio, so both must be set beforehand. The outcome is kept in
 * one shared static, which the next call overwrites.
 */
#include "acts/taxas/Emolumentos_E_Taxas.h"

#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/tabela/Atos_TJCTR.h"
#include "core/base/Numeros.h"
#include "core/state/Cartorio.h"

namespace {

// A fund's share of the emolument, rounded once from the exact product.
Currency Fundo(Currency p_Emolumento, int64_t p_DezMilesimos)
{
    // The share comes in ten-thousandths: 600 is 0.06, so 123.45 gives 7.407 and is rounded to
    // 7.41.
    return ArredondaValor(2, p_Emolumento * Currency::DeBruto(p_DezMilesimos));
}

// The tax at a percentage: emolument x percentage / 100 rounded to cents is
// the exact product rounded to units, then divided by 100.
Currency Imposto(Currency p_Emolumento, Currency p_Percentual)
{
    // At 2.5 percent, 123.45 gives 308.625, rounded to 309 and divided to 3.09.
    return (p_Emolumento * p_Percentual).Arredonda(0) / 100;
}

// The act's value and seal value, from the cache or else from the table.
void ValoresDoAto(int p_CodigoAto, Currency& p_Valor, Currency& p_ValorSelo)
{
    TAtos_TJCTR ato;
    // On a cache hit VALOR_SELO is taken as the cache filled it; only the table path has to fetch
    // it separately, after the row has brought IDSELO_CLASSIF.
    if (!TDadosCartorioMemoria::GetInstance()->LocalizaRegistroAtoTJ(ato, p_CodigoAto)) {
        bool encontrado = false;
        TModel::Consultar(ato, QString(), QString(), QString(),
                          QStringLiteral("CODIGO_ATO = ") + QString::number(p_CodigoAto), QString(), &encontrado);
        if (encontrado)
            TAtos_TJCTR::CarregaDadosAdicionaisAtosTJ(ato);
        else
            ato.VALOR = ato.VALOR_SELO = Currency();
    }
    p_Valor = ato.VALOR;
    p_ValorSelo = ato.VALOR_SELO;
}

QString Reais(Currency p_Valor, bool p_Milhar)
{
    return QStringLiteral("R$ ") + TEmolumentos_E_Taxas::TextoValor(p_Valor, p_Milhar);
}

}  // namespace

QString TEmolumentos_E_Taxas::TextoValor(Currency p_Valor, bool p_Milhar)
{
    // Bruto counts ten-thousandths, so 1234.5 is 12345000 and becomes 123450 cents.
    const int64_t centavos = p_Valor.Arredonda(2).Bruto() / 100;
    // The sign is set aside because -50 / 100 is 0 in whole numbers, and -0.50 would lose its
    // minus.
    const int64_t absoluto = centavos < 0 ? -centavos : centavos;
    QString inteira = QString::number(absoluto / 100);
    if (p_Milhar)
        for (qsizetype i = inteira.size() - 3; i > 0; i -= 3)
            inteira.insert(i, QLatin1Char('.'));
    return (centavos < 0 ? QStringLiteral("-") : QString()) + inteira + QLatin1Char(',') +
           QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

QString TEmolumentos_E_Taxas::TextoPercentual(Currency p_Percentual)
{
    QString texto = p_Percentual.TextoSql(4);
    // The decimal point stops the loop, so "10.0000" shrinks to "10." and then "10", keeping its
    // own zero.
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    return texto.replace(QLatin1Char('.'), QLatin1Char(','));
}

const TResultadoTaxas& TEmolumentos_E_Taxas::CalculaTaxas(TTipoValorAto p_TipoValorAto, int p_CodigoATO,
                                                          Currency p_ValorEmolumento, Currency p_ValorSelo,
                                                          int p_QtdeAtos, bool p_AtoAuxiliar)
{
    TResultadoTaxas r;
    Currency seloUnitario;
    Currency emolumentoUnitario = p_ValorEmolumento;
    // This test comes first, so an auxiliary act keeps both flags false even when its kind is free
    // or exempt.
    if (p_AtoAuxiliar) {
        r.ValorEmolumentos = Currency();
    } else if (p_TipoValorAto != tvaNormal) {
        emolumentoUnitario = Currency();
        r.AtoGratuito = p_TipoValorAto == tvaGratuito;
        r.AtoIsento = p_TipoValorAto == tvaIsento;
    } else if (p_CodigoATO <= 0) {
        seloUnitario = p_ValorSelo;
        r.ValorEmolumentos = emolumentoUnitario * int64_t(p_QtdeAtos);
    } else {
        Currency seloDoAto;
        ValoresDoAto(p_CodigoATO, emolumentoUnitario, seloDoAto);
        // A seal value given by the caller wins over the act's own, whereas p_ValorEmolumento is
        // replaced by the table's value in this branch.
        seloUnitario = p_ValorSelo > Currency() ? p_ValorSelo : seloDoAto;
        r.ValorEmolumentos = emolumentoUnitario * int64_t(p_QtdeAtos);
    }

    // Shares are taken from the whole quantity, not per act: three acts of 10.03 make 30.09, whose
    // 6% is 1.81, while rounding per act would give 1.80.
    const Currency e = r.ValorEmolumentos;
    r.ValorFUNJECC5 = Fundo(e, 500);
    r.ValorFUNJECC10 = Fundo(e, 1000);
    r.ValorFUNADEP6 = Fundo(e, 600);
    r.ValorFUNDEPGE4 = Fundo(e, 400);
    r.ValorFEADMP10 = Fundo(e, 1000);
    const Currency percentualISS = Currency::DeDouble(TCartorio::AliquotaISS);
    r.ValorISSQN = Imposto(e, percentualISS);
    const bool normal = p_TipoValorAto == tvaNormal;
    r.ValorSelos = TCartorio::SeloDigitalAtivo && normal && e > Currency() ? seloUnitario * int64_t(p_QtdeAtos)
                                                                           : Currency();
    // ValorFUNJECC5 is not part of the taxes or the total; it appears only in the Com5F text.
    r.ValorTaxas = r.ValorFUNJECC10 + r.ValorISSQN + r.ValorFUNADEP6 + r.ValorFUNDEPGE4 + r.ValorFEADMP10 +
                   r.ValorSelos;
    // An emolument of 100.00 with 2.5% tax and a 1.50 seal gives 30.00 + 2.50 + 1.50 of taxes and
    // a total of 134.00. An auxiliary act has e at 0, so its total comes straight from the
    // caller's value.
    r.ValorTotal = p_AtoAuxiliar ? p_ValorEmolumento * int64_t(p_QtdeAtos) : e + r.ValorTaxas;

    QString a = QStringLiteral("Emolumentos: ") + Reais(emolumentoUnitario, true) + QStringLiteral(" + FUNJECC 10%: ") +
                Reais(r.ValorFUNJECC10, false) + QStringLiteral(" + FUNADEP 6%: ") + Reais(r.ValorFUNADEP6, false) +
                QStringLiteral(" + FUNDE-PGE 4%: ") + Reais(r.ValorFUNDEPGE4, false) +
                QStringLiteral(" + FEADMP-MS 10%: ") + Reais(r.ValorFEADMP10, false);
    if (percentualISS > Currency())
        a += QStringLiteral(" + ISSQN ") + TextoPercentual(percentualISS) + QStringLiteral("%: ") +
             Reais(r.ValorISSQN, false);
    if (TCartorio::SeloDigitalAtivo && normal)
        a += QStringLiteral(" + SELO: ") + Reais(r.ValorSelos, false);
    // The copy leaves a intact for the text with the total below. The parts must be joined by
    // exactly " + " for this replacement to find them.
    r.TextoEmolumentosSemTotal = QString(a).replace(QStringLiteral(" + "), QStringLiteral(". ")) + QLatin1Char('.');
    // The search depends on the label "FUNJECC 10%" written above; if one changes without the
    // other, the 5% part drops out silently.
    r.TextoEmolumentosSemTotalCom5F =
        QString(r.TextoEmolumentosSemTotal)
            .replace(QStringLiteral("FUNJECC 10%"),
                     QStringLiteral("FUNJECC 5%: ") + Reais(r.ValorFUNJECC5, false) + QStringLiteral(". FUNJECC 10%"));
    r.TextoEmolumentos = a + QStringLiteral(" = ") + Reais(r.ValorTotal, true);

    s_Resultados = r;
    return s_Resultados;
}

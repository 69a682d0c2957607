#pragma once
// What an act costs: its emolument, the four state funds, the municipal
// service tax at the office's rate and the seal, with the three fee texts
// that receipts and documents print. Every amount is exact: each fund and
// the tax are rounded once, half-up to cents, from the exact product.
#include "core/base/Moeda.h"
#include "shell/atos/TipoDeDados.h"

#include <QString>

struct TResultadoTaxas {
    Currency ValorEmolumentos;
    Currency ValorFUNJECC5;
    Currency ValorFUNJECC10;
    Currency ValorFUNADEP6;
    Currency ValorFUNDEPGE4;
    Currency ValorFEADMP10;
    Currency ValorISSQN;
    Currency ValorSelos;
    Currency ValorTaxas;
    Currency ValorTotal;
    bool AtoGratuito = false;
    bool AtoIsento = false;
    QString TextoEmolumentos;
    QString TextoEmolumentosSemTotal;
    QString TextoEmolumentosSemTotalCom5F;
};

class TEmolumentos_E_Taxas {
public:
    // Computes every amount and text, keeps them as the last results and
    // answers them. With p_CodigoATO above 0 the act's own value (and its
    // seal value, unless p_ValorSelo is above 0) is taken from the
    // office-data cache, or from ATOS_TJ when the cache lacks it; an act
    // found nowhere costs 0. An auxiliary act pays no funds and no seal.
    static const TResultadoTaxas& CalculaTaxas(TTipoValorAto p_TipoValorAto, int p_CodigoATO,
                                               Currency p_ValorEmolumento, Currency p_ValorSelo, int p_QtdeAtos,
                                               bool p_AtoAuxiliar);
    // The results of the last computation (all empty before the first).
    static const TResultadoTaxas& Resultados() { return s_Resultados; }

    // "1.234,50" (p_Milhar) or "1234,50": the amount rounded to cents,
    // with "," and ".", whatever the machine's locale.
    static QString TextoValor(Currency p_Valor, bool p_Milhar);
    // A percentage in its shortest decimal form with ",": 2, 2,5.
    static QString TextoPercentual(Currency p_Percentual);

private:
    static inline TResultadoTaxas s_Resultados;
};

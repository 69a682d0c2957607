#pragma once
// The emolument of acts charged by value bands: the band of one base value,
// and the sum over the base values of an act recorded for several parties.
#include "core/base/Moeda.h"
#include "shell/atos/TipoDeDados.h"

#include <QString>
#include <QStringList>

#include <vector>

struct TFaixaValor {
    Currency INICIAL;
    Currency FINAL;
    Currency VALOR;
};

namespace FaixasEmolumento {

// The bands of the act with that court code, in INICIAL order.
std::vector<TFaixaValor> LeFaixas(int p_CodigoAto);

// The VALOR of the first band (in the given order) with INICIAL <= base <=
// FINAL; 0 when none.
Currency ValorDaFaixa(const std::vector<TFaixaValor>& p_Faixas, Currency p_Base);

// One entry of the act-choice list, "150000,00- 12345678901": the value
// before the first "-" and the party's document after it (trimmed, at most
// 50 characters). A value that is no number, or an entry without "-",
// counts 0.
void SeparaEntrada(const QString& p_Entrada, Currency& p_Valor, QString& p_Documento);

// The band sum over the entries (see TAtos_movimentoCTR), over bands already
// read; 0 for a value kind other than normal or an empty list.
Currency SomaFaixas(const std::vector<TFaixaValor>& p_Faixas, const QStringList& p_ListaDeValores,
                    TTipoValorAto p_TipoValorAto, const QString& p_Permuta, Currency p_ValorReducaoEmol);

// The same reading the act's bands; the bands are read only for a normal
// act with at least one entry.
Currency CalculaValorEmolumentoFaixa(int p_CodAtoTJ, const QStringList& p_ListaDeValores,
                                     TTipoValorAto p_TipoValorAto, const QString& p_Permuta,
                                     Currency p_ValorReducaoEmol);

}  // namespace FaixasEmolumento

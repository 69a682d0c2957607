/*
 * Sorts the empty columns of a model into LISTA_NULOS and LISTA_NAO_NULOS, either from two given
 * column lists or from the model's own map. Both ways clear the lists first and ask ValorVazio
 * about the current values, so they must run again after the values change.
 */
#include "core/data/ListasNulos.h"

#include "core/data/Model.h"

#include <stdexcept>

bool ValorVazio(const TModel& p_Objeto, const TPropriedade& p_Propriedade)
{
    if (const TCampo* c = p_Propriedade.Campo()) {
        // A valid _SET_NULL value decides alone: when it is false, even a zero counts as filled.
        const QVariant flag = p_Objeto.Valor(c->Nome() + QStringLiteral("_SET_NULL"));
        if (flag.isValid())
            return flag.toBool();
    }
    const QVariant v = p_Propriedade.Le(p_Objeto);
    switch (p_Propriedade.Tipo()) {
    case TTipoValor::Inteiro:
    case TTipoValor::Inteiro64: return v.toLongLong() == 0;
    case TTipoValor::Flutuante: return v.toDouble() == 0.0;
    case TTipoValor::Moeda: return Mapa::TValor<Currency>::DeVariant(v) == Currency();
    case TTipoValor::DataHora: return v.value<TDateTime>().Vazia();
    // False is a real value, so only the flag above can make a boolean empty.
    case TTipoValor::Booleano: return false;
    case TTipoValor::Imagem: return v.value<QImage>().isNull();
    case TTipoValor::Detalhes: return false;
    case TTipoValor::Texto: break;
    }
    return v.toString().trimmed().isEmpty();
}

namespace {

void AdicionaVazias(const TModel& p_Objeto, const QStringList& p_Colunas, QStringList& p_Lista)
{
    for (const QString& coluna : p_Colunas) {
        const TPropriedade* p = p_Objeto.Mapa().PropriedadeDaColuna(coluna);
        // An unmapped column ends the run by exception, with the lists already cleared and perhaps
        // partly filled.
        if (!p)
            throw std::logic_error(("column not mapped: " + p_Objeto.Mapa().NomeTabela() + "." + coluna).toStdString());
        if (ValorVazio(p_Objeto, *p))
            p_Lista << coluna;
    }
}

}  // namespace

void DefineListasNulos(TModel& p_Objeto, const QStringList& p_Nulos, const QStringList& p_NaoNulos)
{
    p_Objeto.LISTA_NULOS.clear();
    p_Objeto.LISTA_NAO_NULOS.clear();
    AdicionaVazias(p_Objeto, p_Nulos, p_Objeto.LISTA_NULOS);
    AdicionaVazias(p_Objeto, p_NaoNulos, p_Objeto.LISTA_NAO_NULOS);
}

void DefineListasNulosPeloMapa(TModel& p_Objeto)
{
    p_Objeto.LISTA_NULOS.clear();
    p_Objeto.LISTA_NAO_NULOS.clear();
    for (const TPropriedade& p : p_Objeto.Mapa().Propriedades()) {
        const TCampo* c = p.Campo();
        // A zero in a nullable integer column goes to LISTA_NULOS, in a required one to
        // LISTA_NAO_NULOS; a 5 goes to neither.
        if (!c || c->CampoCalculado() || !ValorVazio(p_Objeto, p))
            continue;
        (c->PodeSerNulo() ? p_Objeto.LISTA_NULOS : p_Objeto.LISTA_NAO_NULOS) << c->Nome();
    }
}

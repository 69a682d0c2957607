/*
 * Runs a copy step so that an exception becomes an error message and a false result, and sorts out
 * which of a record's columns hold nothing, finding each by name in the record's property map and
 * judging its value by the declared type.
 */
#include "marriage/comum/PadraoRegistro.h"

#include "core/system/Mensagem.h"

#include <exception>

bool CopiaSecao(const std::function<void()>& p_Copia)
{
    try {
        p_Copia();
        return true;
    } catch (const std::exception& e) {
        // Only exceptions derived from std::exception end here; others pass on to the caller. What
        // the copy assigned before it threw stays assigned.
        ExibeMensagem(0, QStringLiteral("Erro ocorrido:\r\n") + QString::fromUtf8(e.what()), MSG_ERRO);
        return false;
    }
}

bool PropriedadeVazia(const TModel& p_Objeto, const QString& p_Nome)
{
    const TPropriedade* p = p_Objeto.Mapa().Propriedade(p_Nome);
    // A name missing from the map counts as not empty, so it lands in neither list.
    if (!p)
        return false;
    const QVariant v = p->Le(p_Objeto);
    switch (p->Tipo()) {
    case TTipoValor::Inteiro:
    case TTipoValor::Inteiro64: return v.toLongLong() == 0;
    case TTipoValor::Flutuante: return v.toDouble() == 0.0;
    // False is a value in its own right, so a Boolean does not count as empty.
    case TTipoValor::Booleano: return false;
    case TTipoValor::DataHora: return v.value<TDateTime>().Vazia();
    case TTipoValor::Moeda: return v.value<Currency>().Bruto() == 0;
    case TTipoValor::Imagem: return v.value<QImage>().isNull();
    case TTipoValor::Texto: return v.toString().isEmpty();
    case TTipoValor::Detalhes: return false;
    }
    return false;
}

void PreencheListasDeVazios(TModel& p_Objeto, const QStringList& p_Nulos, const QStringList& p_NaoNulos)
{
    p_Objeto.LISTA_NULOS.clear();
    p_Objeto.LISTA_NAO_NULOS.clear();
    for (const QString& c : p_Nulos)
        if (PropriedadeVazia(p_Objeto, c))
            p_Objeto.LISTA_NULOS << c;
    for (const QString& c : p_NaoNulos)
        if (PropriedadeVazia(p_Objeto, c))
            p_Objeto.LISTA_NAO_NULOS << c;
}

/*
 * Gives the test models a hook log shared by the whole program, key assignment that also copies a
 * parent's key into its details, and the sorting of an order's empty columns into two lists.
 */
#include "tests/core/data/ModelosTeste.h"

QStringList& ChamadasHooks()
{
    static QStringList chamadas;
    return chamadas;
}

void TItemCTR::DefineGeneratorFinal()
{
    Registra("DefineGeneratorFinal");
    if (ID_ITEM <= 0)
        ID_ITEM = RetornaGenerator(*this, 1);
    for (const auto& s : SUBITENS)
        s->ID_ITEM = ID_ITEM;
}

void TPedidoCTR::DefineGeneratorFinal()
{
    Registra("DefineGeneratorFinal");
    if (ID_PEDIDO <= 0)
        ID_PEDIDO = RetornaGenerator(*this, 1);
    for (const auto& i : ITENS)
        i->ID_PEDIDO = ID_PEDIDO;
}

void TPedidoCTR::PreencheListas()
{
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // CLIENTE is trimmed first, so blanks alone count as empty; a single blank in OBS counts as
    // text.
    if (CLIENTE.trimmed().isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("CLIENTE");
    if (DATA.Vazia())
        LISTA_NULOS << QStringLiteral("DATA");
    if (HORA_IS_NULL)
        LISTA_NULOS << QStringLiteral("HORA");
    if (OBS.isEmpty())
        LISTA_NULOS << QStringLiteral("OBS");
}

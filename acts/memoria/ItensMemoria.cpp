/*
 * Builds the cache's items from the row a dataset stands on, one constructor per table. Columns
 * are fetched by name, so their order in the query does not matter, but the query must select each
 * name read here. The constructors never move the cursor; the loading loop does.
 */
#include "acts/memoria/ItensMemoria.h"

#include "core/data/DataSetMemoria.h"

namespace {

QString Texto(TDataSetMemoria& p_Linha, const char* p_Campo)
{
    return p_Linha.CampoPorNome(QString::fromLatin1(p_Campo)).ComoTexto();
}

int Inteiro(TDataSetMemoria& p_Linha, const char* p_Campo)
{
    return p_Linha.CampoPorNome(QString::fromLatin1(p_Campo)).ComoInteiro();
}

Currency Moeda(TDataSetMemoria& p_Linha, const char* p_Campo)
{
    return p_Linha.CampoPorNome(QString::fromLatin1(p_Campo)).ComoMoeda();
}

}  // namespace

// LETRA_SELO and VALOR_SELO come from the joined seal class. The flags are kept as read, so the
// tests against "S" elsewhere need exactly that text.
TMemoryAtosTJ::TMemoryAtosTJ(TDataSetMemoria& l)
    : CODIGO_ATO(Inteiro(l, "CODIGO_ATO"))
    , VALOR(Moeda(l, "VALOR"))
    , ID_ATO(Inteiro(l, "ID_ATO"))
    , DESCRICAORESUMO(Texto(l, "DESCRICAORESUMO"))
    , DESCRICAORECIBO(Texto(l, "DESCRICAORECIBO"))
    , UTILIZA_SELO(Texto(l, "UTILIZA_SELO"))
    , COR_SELO(Texto(l, "COR_SELO"))
    , LETRA_SELO(Texto(l, "LETRA_SELO"))
    , VALOR_SELO(Moeda(l, "VALOR_SELO"))
    , POSSUI_FAIXA(Texto(l, "POSSUI_FAIXA"))
    , UTILIZA_BASECALCULO(Texto(l, "UTILIZA_BASECALCULO"))
    , UTILIZA_QTDE_DOC(Texto(l, "UTILIZA_QTDE_DOC"))
    , UTILIZA_MATRICULA(Texto(l, "UTILIZA_MATRICULA"))
    , UTILIZA_PROTOCOLO(Texto(l, "UTILIZA_PROTOCOLO"))
    , UTILIZA_QTDE_ATOS(Texto(l, "UTILIZA_QTDE_ATOS"))
    , UTILIZA_LIVRO_FOLHA(Texto(l, "UTILIZA_LIVRO_FOLHA"))
    , UTILIZA_INTERVALO_SELO(Texto(l, "UTILIZA_INTERVALO_SELO"))
    , UTILIZA_APENAS_1_SELO(Texto(l, "UTILIZA_APENAS_1_SELO"))
{
}

// Name and office code are trimmed here, because the look-ups hand them out without trimming.
TMemoryLocalidadeRegistro::TMemoryLocalidadeRegistro(TDataSetMemoria& l)
    : CODLOCALIDADE(Inteiro(l, "CODLOCALIDADE"))
    , NOMELOCALIDADE(Texto(l, "NOMELOCALIDADE").trimmed())
    , DATA_INCORPORACAO(l.CampoPorNome(QStringLiteral("DATA_INCORPORACAO")).ComoDataHora())
    , CODSERVENTIA(Texto(l, "CODSERVENTIA").trimmed())
{
}

// Both titles are kept, since the choice between them is made only when a combo is filled.
TMemoryEscreventes::TMemoryEscreventes(TDataSetMemoria& l)
    : CODESCREVENTE(Inteiro(l, "CODESCREVENTE"))
    , NOME(Texto(l, "NOME"))
    , CARGO(Texto(l, "CARGO"))
    , ESCREVENTE(Texto(l, "ESCREVENTE"))
    , CARGO_ZUZADADI(Texto(l, "CARGO_ZUZADADI"))
{
}

TMemoryNacionalidades::TMemoryNacionalidades(TDataSetMemoria& l)
    : CODNACAO(Inteiro(l, "CODNACAO"))
    , NACIONALIDADE(Texto(l, "NACIONALIDADE"))
{
}

// Nothing is trimmed here: MostraDados_TabMemory trims on the way out, while
// RetornaCodCidade_TabMemory compares the values as loaded.
TMemoryCidades::TMemoryCidades(TDataSetMemoria& l)
    : CODCIDADE(Inteiro(l, "CODCIDADE"))
    , CIDADE(Texto(l, "CIDADE"))
    , ESTADO(Texto(l, "ESTADO"))
    , CODIBGE(Texto(l, "CODIBGE"))
    , PAIS(Texto(l, "PAIS"))
{
}

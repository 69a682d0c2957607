/*
 * Builds the column descriptions that business classes attach to their properties, and sets null
 * flags on objects through the class map. Both TCampo constructors end in the long one, so the
 * defaults it derives hold however a column is declared.
 */
#include "core/data/AtributosMapeamento.h"

#include "core/data/Model.h"

// An empty pCampoPesquisa falls back to the column name, so CampoPesquisa needs no separate test
// for it. Many neighbouring parameters are bool or int, so swapped arguments still compile; keep
// the order in step with the delegating constructor.
TCampo::TCampo(const QString& pNome, const QString& pTitulo, bool pChave, int pTamanho, bool pPodeSerNulo,
               bool pMostraNoGride, bool pPermiteConsulta, const QString& pMascara, bool pCampoCalculado,
               int pTamanhoColunaGrid, bool pCampoTimeStamp, const QString& pCampoPesquisa, bool pCampoStatus,
               const QString& pAlinhamentoGrid, TFieldType pTipoCampo, bool pCampoFonetico,
               TFontStyles pGridFontStyle, TColor pGridFontColor, bool pGridCheckBox)
    : FNome(pNome)
    , FTitulo(pTitulo)
    , FChave(pChave)
    , FTamanho(pTamanho)
    , FPodeSerNulo(pPodeSerNulo)
    , FMostraNoGride(pMostraNoGride)
    , FPermiteConsulta(pMostraNoGride && pPermiteConsulta)  // a column not in the grid is never searched
    , FMascara(pMascara)
    , FCampoCalculado(pCampoCalculado)
    , FTamanhoColunaGrid(pTamanhoColunaGrid)
    , FCampoTimeStamp(pCampoTimeStamp)
    , FCampoPesquisa(pCampoPesquisa.isEmpty() ? pNome : pCampoPesquisa)
    , FCampoStatus(pCampoStatus)
    , FAlinhamentoGrid(pAlinhamentoGrid)
    , FTipoCampo(pTipoCampo)
    , FCampoFonetico(pCampoFonetico)
    , FGridFontStyle(pGridFontStyle)
    , FGridFontColor(pGridFontColor)
    , FGridCheckBox(pGridCheckBox)
{
}

TCampo::TCampo(const QString& pNome, const TOpcoesCampo& p)
    : TCampo(pNome, p.Titulo, p.Chave, p.Tamanho, p.PodeSerNulo, p.MostraNoGride, p.PermiteConsulta, p.Mascara,
             p.CampoCalculado, p.TamanhoColunaGrid, p.CampoTimeStamp, p.CampoPesquisa, p.CampoStatus,
             p.AlinhamentoGrid, p.TipoCampo, p.CampoFonetico, p.GridFontStyle, p.GridFontColor, p.GridCheckBox)
{
}

// Needs two entries in the map: the column itself, such as NOME, and a property called
// NOME_IS_NULL. If either is absent, the object stays unchanged and no error is raised.
void TCampo::SetCampoRetornouNulo(TModel& p_Objeto, const QString& p_Campo)
{
    const TMapaClasse& mapa = p_Objeto.Mapa();
    if (!mapa.PropriedadeDaColuna(p_Campo))
        return;
    if (const TPropriedade* flag = mapa.Propriedade(p_Campo + QStringLiteral("_IS_NULL")))
        flag->Grava(p_Objeto, true);
}

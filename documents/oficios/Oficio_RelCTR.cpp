/*
 * Keeps the pairs of sent and received letters in OFICIO_REL: finds the partner of a letter and
 * replaces the pair when a letter is saved. Both lookups send a joined select through
 * PrimeiraLinha, which fills its outputs only when a row came back. GeraScriptPareamento deletes
 * before it inserts, and that order matters: a delete by one column placed after the insert would
 * match the new pair too.
 */
#include "documents/oficios/Oficio_RelCTR.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"

namespace {

// The first row of a select of a number and a key.
bool PrimeiraLinha(const QString& p_Sql, const char* p_Numero, const char* p_Chave, QString& p_ValorNumero,
                   int& p_ValorChave)
{
    TDMClient* cliente = DMClient();
    // Without a client, a dataset or a row the outputs stay as the caller left them, so each
    // caller decides what a missing row looks like.
    if (!cliente)
        return false;
    auto ds = cliente->GetClientDataSet(p_Sql);
    if (!ds || ds->Vazio())
        return false;
    ds->Primeiro();
    p_ValorNumero = ds->CampoPorNome(QString::fromLatin1(p_Numero)).ComoTexto();
    p_ValorChave = ds->CampoPorNome(QString::fromLatin1(p_Chave)).ComoInteiro();
    return true;
}

}  // namespace

bool TOficio_RelCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // Both lists start afresh, or columns named by an earlier check would stay in them. A key
    // still at 0 is named in LISTA_NAO_NULOS while the method goes on to return true: the list
    // carries the finding, not the return value.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    if (ID_OFICIO_ENV == 0)
        LISTA_NAO_NULOS << QStringLiteral("ID_OFICIO_ENV");
    if (ID_OFICIO_REC == 0)
        LISTA_NAO_NULOS << QStringLiteral("ID_OFICIO_REC");
    return true;
}

void TOficio_RelCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                           QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                           QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT ID_OFICIO_ENV, ID_OFICIO_REC");
    p_From = QStringLiteral("FROM OFICIO_REL");
    p_WhereFixo.clear();
    // Both key columns are declared as not null, so this filter by itself matches no pair.
    p_WhereFiltro = QStringLiteral("WHERE ID_OFICIO_ENV IS NULL");
    p_Order = QStringLiteral("ORDER BY ID_OFICIO_ENV");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TOficio_RelCTR> TOficio_RelCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                              const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TOficio_RelCTR>();
    // A code that fails SomenteNumeros skips the query; the caller then gets an object with its
    // initial values, not a null pointer.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TOficio_RelCTR> TOficio_RelCTR::NovoRegistro()
{
    return std::make_unique<TOficio_RelCTR>();
}

void TOficio_RelCTR::RetornaNumeroOficioRec(int p_IdOficioEnv, int& p_IdOficioRec, QString& p_NumOficioRec)
{
    // Set before the lookup because PrimeiraLinha leaves them alone when there is no pair, which
    // is also why its result can be ignored here.
    p_IdOficioRec = 0;
    p_NumOficioRec.clear();
    PrimeiraLinha(QStringLiteral("SELECT RC.NUM_OFICIO_TERC, RC.ID_OFICIO_REC FROM OFICIO_REC RC JOIN OFICIO_REL RL ON "
                                 "(RC.ID_OFICIO_REC = RL.ID_OFICIO_REC)WHERE (RL.ID_OFICIO_ENV = ")
                      + QString::number(p_IdOficioEnv) + QLatin1Char(')'),
                  "NUM_OFICIO_TERC", "ID_OFICIO_REC", p_NumOficioRec, p_IdOficioRec);
}

void TOficio_RelCTR::RetornaNumeroOficioEnv(int p_IdOficioRec, int& p_IdOficioEnv, QString& p_NumOficioEnv)
{
    p_NumOficioEnv.clear();
    int chave = p_IdOficioEnv;
    if (PrimeiraLinha(QStringLiteral("SELECT E.NUM_OFICIO_CART, E.ID_OFICIO_ENV FROM VW_CONSULTA_OFICIO_ENV E JOIN "
                                     "OFICIO_REL RL ON (E.ID_OFICIO_ENV = RL.ID_OFICIO_ENV)WHERE (RL.ID_OFICIO_REC = ")
                          + QString::number(p_IdOficioRec) + QLatin1Char(')'),
                      "NUM_OFICIO_CART", "ID_OFICIO_ENV", p_NumOficioEnv, chave))
        p_IdOficioEnv = chave;
}

bool TOficio_RelCTR::GeraScriptPareamento(bool p_CartaEnviada, bool p_Alteracao, int p_IdOficio, int p_IdEscolhido,
                                          const QString& p_NumEscolhido)
{
    // For a sent letter 7 and a chosen received letter 12, an alteration deletes by ID_OFICIO_ENV
    // = 7 and by ID_OFICIO_REC = 12, then inserts the row (7, 12). With p_CartaEnviada false the
    // two numbers swap columns.
    const QString colunaEsta = p_CartaEnviada ? QStringLiteral("ID_OFICIO_ENV") : QStringLiteral("ID_OFICIO_REC");
    const QString colunaEscolhida = p_CartaEnviada ? QStringLiteral("ID_OFICIO_REC") : QStringLiteral("ID_OFICIO_ENV");
    TOficio_RelCTR par;
    auto excluiPares = [&par](const QString& p_Coluna, int p_Chave) {
        // The condition names a single column, so it reaches every pair of that letter, whoever
        // the partner is.
        TModel::Excluir(par, false, nullptr, p_Coluna + QStringLiteral(" = ") + QString::number(p_Chave));
    };
    // A key left over beside a cleared number counts as no choice.
    const bool escolhido = !Apara(p_NumEscolhido).isEmpty() && p_IdEscolhido > 0;
    if (escolhido) {
        // A letter moved to another partner leaves its old pair too, so that
        // the old partner is offered again and neither letter has two.
        if (p_Alteracao) {
            excluiPares(colunaEsta, p_IdOficio);
            excluiPares(colunaEscolhida, p_IdEscolhido);
        }
        par.ID_OFICIO_ENV = p_CartaEnviada ? p_IdOficio : p_IdEscolhido;
        par.ID_OFICIO_REC = p_CartaEnviada ? p_IdEscolhido : p_IdOficio;
        return TModel::Inserir(par);
    }
    if (p_Alteracao)
        excluiPares(colunaEsta, p_IdOficio);
    return true;
}

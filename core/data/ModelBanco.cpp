// TModel's operations that reach the database: the script, loading, key
// numbers from generators and datasets shaped like a class.
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/data/DataSetMemoria.h"
#include "core/data/FactorySQL.h"
#include "core/data/Model.h"
#include "core/system/Mensagem.h"

namespace {

TTipoColuna TipoDoCampo(TFieldType p_Tipo)
{
    switch (p_Tipo) {
    case ftInteger: return TTipoColuna::Inteiro;
    case ftDate: return TTipoColuna::Data;
    case ftTime: return TTipoColuna::Hora;
    case ftDateTime: return TTipoColuna::DataHora;
    case ftCurrency: return TTipoColuna::Escalado;
    case ftMemo: return TTipoColuna::BlobTexto;
    case ftBoolean: return TTipoColuna::Booleano;
    case ftBlob:
    case ftTypedBinary: return TTipoColuna::BlobBinario;
    default: return TTipoColuna::Texto;
    }
}

// At most 100 characters, trimmed.
QString Passo(const QString& p_Texto)
{
    return p_Texto.left(100).trimmed();
}

// A select-list item reduced to the column name it delivers.
QString NomeDoItem(QString p_Item)
{
    // An alias names the column, however long the expression before it (a CASE).
    const qsizetype alias = p_Item.lastIndexOf(QLatin1String(" AS "), -1, Qt::CaseInsensitive);
    if (alias >= 0 && !p_Item.mid(alias + 4).contains(QLatin1Char(')')))
        return Passo(p_Item.mid(alias + 4));
    p_Item = Passo(p_Item);
    qsizetype i = p_Item.indexOf(QLatin1Char('.'));
    if (i >= 0)
        p_Item = Passo(p_Item.mid(i + 1));
    i = p_Item.indexOf(QLatin1String(" AS "));
    if (i >= 0)
        p_Item = Passo(p_Item.mid(i + 4));
    i = p_Item.indexOf(QLatin1Char(')'));
    if (i >= 0)
        p_Item = Passo(p_Item.left(i));
    i = p_Item.indexOf(QLatin1String("DISTINCT"));
    if (i >= 0)
        p_Item = Passo(p_Item.mid(i + 9));
    return p_Item;
}

}  // namespace

bool TModel::GravaScriptNoBanco()
{
    return TFactorySQL::GravaScriptNoBanco();
}

bool TModel::GravaScriptNoBanco(const std::vector<TComandoFirebird*>& p_ObjListSQLDataSet)
{
    return TFactorySQL::GravaScriptNoBanco(p_ObjListSQLDataSet);
}

bool TModel::InsertDireto(TModel& p_Objeto, bool p_InicializaScript, bool p_Grava)
{
    if (p_InicializaScript)
        InicializaScript();
    const bool ok = Inserir(p_Objeto, false);
    return ok && p_Grava ? GravaScriptNoBanco() : ok;
}

bool TModel::UpdateDireto(TModel& p_Objeto, bool p_InicializaScript, bool p_Grava, const TModel* p_ObjetoCopia)
{
    if (p_InicializaScript)
        InicializaScript();
    const bool ok = Atualizar(p_Objeto, p_ObjetoCopia, false);
    return ok && p_Grava ? GravaScriptNoBanco() : ok;
}

TModel* TModel::Consultar(TModel& pObjeto, const QString& p_CodigoChave, const QString& p_Status,
                          const QString& p_ListaDeCampos, const QString& p_CondicaoWhere, const QString& p_Juncao,
                          bool* p_Encontrado)
{
    if (TModel* o = TFactorySQL::ConsultarObjeto(pObjeto, p_CodigoChave, p_Status, p_ListaDeCampos, p_CondicaoWhere,
                                                 p_Juncao, p_Encontrado))
        return o;
    // The first failure reconnected the server module: one more try.
    return TFactorySQL::ConsultarObjeto(pObjeto, p_CodigoChave, p_Status, p_ListaDeCampos, p_CondicaoWhere, p_Juncao,
                                        p_Encontrado);
}


qint64 TModel::RetornaGenerator(const TModel& pObjeto, int pIncremento, const QString&)
{
    const TGenerator* g = pObjeto.Mapa().PrimeiroAtributo<TGenerator>();
    if (!g) {
        CaixaMensagemSistema(QStringLiteral("Generator inexistente: "), QStringLiteral("DUXOR"), 0);
        return 0;
    }
    if (TDMClient* cliente = DMClient())
        return cliente->RetornaGenerator(g->Generator(), pIncremento);
    // Without the client data module (tools, tests): what its wrapper does,
    // a server module of its own for the call.
    TDMServer servidor;
    return servidor.RetornaValorGenerator(g->Generator(), pIncremento);
}

void TModel::CriaDataSetClasseDoObjeto(const TModel& p_Objeto, const QString& p_SQLSelect,
                                       TDataSetMemoria& p_ClientDataSet)
{
    if (p_ClientDataSet.NumeroCampos() > 0)
        return;
    p_ClientDataSet.LimpaCampos();
    // The select list: what stands between SELECT and the first FROM.
    QString lista = p_SQLSelect.mid(6, 1500);
    const qsizetype from = lista.indexOf(QLatin1String(" FROM "), 0, Qt::CaseInsensitive);
    if (from >= 0)
        lista = lista.left(from);
    std::vector<TDefinicaoCampo> campos;
    for (const QString& item : lista.trimmed().split(QLatin1Char(','))) {
        const TPropriedade* p = p_Objeto.Mapa().PropriedadeDaColuna(NomeDoItem(item));
        if (!p)
            continue;
        const TCampo& c = *p->Campo();
        TDefinicaoCampo d;
        d.nome = c.Nome();
        d.tipo = TipoDoCampo(c.TipoCampo());
        // A text the select computes (a CASE naming a code) is longer than the
        // code the column stores: the list keeps it whole.
        const bool calculado = item.contains(QLatin1String("CASE "), Qt::CaseInsensitive);
        d.tamanho = c.TipoCampo() == ftString && !calculado ? c.Tamanho() : 0;
        d.escala = c.TipoCampo() == ftCurrency ? 4 : 0;
        d.obrigatorio = !c.PodeSerNulo();
        campos.push_back(d);
    }
    if (campos.empty())
        return;
    p_ClientDataSet.DefineCampos(campos);
    p_ClientDataSet.CriaDataSet();
}

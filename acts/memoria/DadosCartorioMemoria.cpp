/*
 * Reads five tables into vectors through one template, then answers look-ups and fills combo boxes
 * and panels by scanning those vectors. GetInstance builds the object on first demand, and Libera
 * destroys it together with everything it owns. The order of the queries decides both which row a
 * look-up finds first and the order in which items appear in the combos. The act look-ups share
 * AtoPorCodigo and CopiaAto, and both act lists are parsed by CodigosDaLista.
 */
#include "acts/memoria/DadosCartorioMemoria.h"

#include "acts/tabela/Atos_TJCTR.h"
#include "core/base/EstadosPaises.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "shell/controls/QZ_ComboSelecao.h"

#include <QComboBox>

#include <stdexcept>

namespace {

// The one owner of the cache, returned by reference so that GetInstance can fill it and Libera can
// empty it. Pointers and references obtained from the cache end with Libera.
std::unique_ptr<TDadosCartorioMemoria>& Instancia()
{
    static std::unique_ptr<TDadosCartorioMemoria> instancia;
    return instancia;
}

// Opens the query and builds one item per row, in the query's order.
template <class Item>
void Carrega(std::vector<Item>& p_Lista, const char* p_Sql)
{
    p_Lista.clear();
    TDMClient* cliente = DMClient();
    std::unique_ptr<TDataSetMemoria> ds;
    if (cliente)
        ds = cliente->GetClientDataSet(QString::fromLatin1(p_Sql));
    // The data layer has shown why; the cache must not start half loaded.
    if (!ds)
        throw std::runtime_error(std::string("Erro ao abrir consulta: ") + p_Sql);
    // The row count is known here, so the vector is sized once and does not move its items while
    // they are added.
    p_Lista.reserve(size_t(ds->QuantidadeRegistros()));
    // emplace_back hands the dataset to the item's constructor, which reads the row the cursor
    // stands on; the item must therefore be built before Proximo moves on.
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo())
        p_Lista.emplace_back(*ds);
}

// The act's cached values, as the look-ups copy them into an act object.
void CopiaAto(const TMemoryAtosTJ& a, TAtos_TJCTR& o)
{
    o.ID_ATO = a.ID_ATO;
    o.CODIGO_ATO = a.CODIGO_ATO;
    o.DESCRICAORESUMO = a.DESCRICAORESUMO;
    o.VALOR = a.VALOR;
    o.UTILIZA_SELO = a.UTILIZA_SELO;
    o.COR_SELO = a.COR_SELO;
    o.LETRA_SELO = a.LETRA_SELO;
    o.VALOR_SELO = a.VALOR_SELO;
    o.UTILIZA_BASECALCULO = a.UTILIZA_BASECALCULO;
    o.UTILIZA_QTDE_DOC = a.UTILIZA_QTDE_DOC;
    o.UTILIZA_MATRICULA = a.UTILIZA_MATRICULA;
    o.UTILIZA_PROTOCOLO = a.UTILIZA_PROTOCOLO;
    o.UTILIZA_QTDE_ATOS = a.UTILIZA_QTDE_ATOS;
    o.UTILIZA_LIVRO_FOLHA = a.UTILIZA_LIVRO_FOLHA;
    o.UTILIZA_INTERVALO_SELO = a.UTILIZA_INTERVALO_SELO;
    o.UTILIZA_APENAS_1_SELO = a.UTILIZA_APENAS_1_SELO;
    o.POSSUI_FAIXA = a.POSSUI_FAIXA;
}

}  // namespace

TDadosCartorioMemoria* TDadosCartorioMemoria::GetInstance()
{
    auto& instancia = Instancia();
    if (!instancia) {
        // Filled in a local owner first: if one of the five loads throws, the partial object is
        // destroyed, Instancia stays empty and the next call tries everything again. The private
        // constructor rules out std::make_unique.
        std::unique_ptr<TDadosCartorioMemoria> nova(new TDadosCartorioMemoria);
        nova->CarregaAtosTJ();
        nova->CarregaLocalidades();
        nova->CarregaEscreventes();
        nova->CarregaNacionalidades();
        nova->CarregaCidades();
        instancia = std::move(nova);
    }
    return instancia.get();
}

void TDadosCartorioMemoria::Libera()
{
    Instancia().reset();
}

void TDadosCartorioMemoria::CarregaAtosTJ()
{
    // The LEFT JOIN keeps acts that have no seal class; an inner join would drop them from every
    // look-up and combo. Each column that the TMemoryAtosTJ constructor reads has to be selected
    // here.
    Carrega(m_Atos,
            "SELECT A.ID_ATO, A.CODIGO_ATO, A.DESCRICAORESUMO, A.VALOR, A.UTILIZA_SELO, A.COR_SELO, A.POSSUI_FAIXA, "
            "S.LETRA_SELO, S.VALOR_SELO, A.UTILIZA_BASECALCULO, A.UTILIZA_QTDE_DOC, A.UTILIZA_MATRICULA, "
            "A.DESCRICAORECIBO, A.UTILIZA_PROTOCOLO, A.UTILIZA_QTDE_ATOS, A.UTILIZA_LIVRO_FOLHA, "
            "A.UTILIZA_INTERVALO_SELO, A.UTILIZA_APENAS_1_SELO FROM ATOS_TJ A LEFT JOIN SELO_CLASSIFICACAO S ON "
            "(A.IDSELO_CLASSIF = S.IDSELO_CLASSIF) ORDER BY A.CODIGO_ATO");
}

void TDadosCartorioMemoria::CarregaLocalidades()
{
    Carrega(m_Localidades, "SELECT CODLOCALIDADE, NOMELOCALIDADE, DATA_INCORPORACAO, CODSERVENTIA FROM LOCALIDADE "
                           "ORDER BY CODLOCALIDADE");
}

void TDadosCartorioMemoria::CarregaEscreventes()
{
    // Clerks who may not sign are loaded too, so ListaEscreventes contains them;
    // CarregaEscreventesComboBox filters them out when it fills a combo.
    Carrega(m_Escreventes, "SELECT CODESCREVENTE, NOME, CARGO, ESCREVENTE, CARGO_ZUZADADI FROM ESCREVENTE "
                           "WHERE STATUS = 'A' ORDER BY NOME");
}

void TDadosCartorioMemoria::CarregaNacionalidades()
{
    Carrega(m_Nacionalidades, "SELECT NACIONALIDADE, CODNACAO FROM NACIONALIDADE ORDER BY CODNACAO");
}

void TDadosCartorioMemoria::CarregaCidades()
{
    Carrega(m_Cidades, "SELECT CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS FROM CIDADE ORDER BY CODCIDADE");
}

const TMemoryAtosTJ* TDadosCartorioMemoria::AtoPorCodigo(int p_CodigoAto) const
{
    // The pointer returned points into m_Atos, so it is good only while the cache lives.
    for (const TMemoryAtosTJ& a : m_Atos)
        if (a.CODIGO_ATO == p_CodigoAto)
            return &a;
    return nullptr;
}

bool TDadosCartorioMemoria::LocalizaRegistroAtoTJ(TAtos_TJCTR& p_Objeto, int p_CodigoAto) const
{
    const TMemoryAtosTJ* a = AtoPorCodigo(p_CodigoAto);
    if (!a)
        return false;
    CopiaAto(*a, p_Objeto);
    // CopiaAto leaves the receipt text out because the look-up by ID_ATO shares it and must not
    // touch that field.
    p_Objeto.DESCRICAORECIBO = a->DESCRICAORECIBO;
    return true;
}

bool TDadosCartorioMemoria::LocalizaRegistroAtoTJ_ID_ATO(TAtos_TJCTR& p_Objeto, int p_ID_Ato) const
{
    for (const TMemoryAtosTJ& a : m_Atos)
        if (a.ID_ATO == p_ID_Ato) {
            CopiaAto(a, p_Objeto);
            return true;
        }
    return false;
}

QString TDadosCartorioMemoria::AtosTJ_LetraSelo(int p_CodAtoTJ) const
{
    const TMemoryAtosTJ* a = AtoPorCodigo(p_CodAtoTJ);
    return a ? a->LETRA_SELO : QString();
}

Currency TDadosCartorioMemoria::AtosTJ_ValorSelo(int p_CodAtoTJ) const
{
    const TMemoryAtosTJ* a = AtoPorCodigo(p_CodAtoTJ);
    // An unknown code gives the same zero as an act without a seal class; a caller that must tell
    // them apart has to look the act up.
    return a ? a->VALOR_SELO : Currency();
}

QList<int> TDadosCartorioMemoria::CodigosDaLista(const QString& p_ListaDeAtos)
{
    QList<int> codigos;
    // Order and duplicates are kept. An empty list splits into one empty part, which is no number,
    // so the result is empty and no act matches.
    for (const QString& parte : p_ListaDeAtos.split(QLatin1Char(','))) {
        bool ok = false;
        const int codigo = parte.trimmed().toInt(&ok);
        if (ok)
            codigos << codigo;
    }
    return codigos;
}

void TDadosCartorioMemoria::CarregaAtosTJComboBox(QComboBox& p_ObjComboBox, const QString& p_ListaDeAtos,
                                                  const QString& p_DisplayInicial, bool p_CarregarSePreenchido,
                                                  const QString& p_AtoPadrao) const
{
    // A combo that already has items only goes back to its first one; the list, the initial text
    // and the default passed in are ignored. Pass true to p_CarregarSePreenchido when the same
    // combo must show another list.
    if (!p_CarregarSePreenchido && p_ObjComboBox.count() > 0) {
        p_ObjComboBox.setCurrentIndex(0);
        return;
    }
    p_ObjComboBox.clear();
    p_ObjComboBox.addItem(p_DisplayInicial, -1);
    const QList<int> codigos = CodigosDaLista(p_ListaDeAtos);
    // Index 0 is the initial item, which stays selected when p_AtoPadrao is empty or names an act
    // that was not added.
    int escolhido = 0;
    for (const TMemoryAtosTJ& a : m_Atos) {
        // The loop runs over the cache, so items come in code order whatever the order of
        // p_ListaDeAtos, and a listed code that is not cached adds nothing.
        if (!codigos.contains(a.CODIGO_ATO))
            continue;
        p_ObjComboBox.addItem(QString::number(a.CODIGO_ATO) + QStringLiteral(" - ") + a.DESCRICAORESUMO,
                              a.CODIGO_ATO);
        // The item was just added, so its index is count() - 1: with the initial item and two acts
        // present, the second act gives 3 - 1 = 2. The comparison is between texts, so "0501" does
        // not select act 501.
        if (!p_AtoPadrao.isEmpty() && p_AtoPadrao == QString::number(a.CODIGO_ATO))
            escolhido = p_ObjComboBox.count() - 1;
    }
    p_ObjComboBox.setCurrentIndex(escolhido);
}

void TDadosCartorioMemoria::CarregaAtosQZ_ComboSelecao(TQZ_ComboSelecao& p_ObjQZ_ComboSelecao,
                                                       const QString& p_ListaDeAtos,
                                                       const QString& p_DisplayInicial,
                                                       bool p_CarregarSePreenchido) const
{
    if (!p_CarregarSePreenchido && !p_ObjQZ_ComboSelecao.Values().isEmpty()) {
        p_ObjQZ_ComboSelecao.setCurrentIndex(0);
        return;
    }
    QStringList valores;
    // Unlike the QComboBox version, an empty initial text adds no entry here, so the first act can
    // become entry 0.
    if (!p_DisplayInicial.isEmpty())
        valores << p_DisplayInicial;
    const QList<int> codigos = CodigosDaLista(p_ListaDeAtos);
    // The entry leads with ID_ATO, not with the court code: an act with ID_ATO 12 and code 501
    // becomes "12 | 501 - " plus its summary.
    for (const TMemoryAtosTJ& a : m_Atos)
        if (codigos.contains(a.CODIGO_ATO))
            valores << QString::number(a.ID_ATO) + QStringLiteral(" | ") + QString::number(a.CODIGO_ATO) +
                           QStringLiteral(" - ") + a.DESCRICAORESUMO;
    p_ObjQZ_ComboSelecao.DefineValues(valores);
}

void TDadosCartorioMemoria::CarregaEscreventesComboBox(QComboBox& p_ObjComboBox, TTipoCargoMemory p_TipoCargo,
                                                       const QString& p_DisplayInicial,
                                                       bool p_CarregarSePreenchido) const
{
    if (!p_CarregarSePreenchido && p_ObjComboBox.count() > 0) {
        p_ObjComboBox.setCurrentIndex(0);
        return;
    }
    p_ObjComboBox.clear();
    p_ObjComboBox.addItem(p_DisplayInicial, -1);
    // The title is CARGO for tcTabelionato and CARGO_ZUZADADI for the other value. The item data
    // is the clerk code, and the initial item's -1 marks that no clerk is chosen.
    for (const TMemoryEscreventes& e : m_Escreventes)
        if (e.ESCREVENTE == QLatin1String("S"))
            p_ObjComboBox.addItem(e.NOME + QStringLiteral(" - ") +
                                      (p_TipoCargo == tcTabelionato ? e.CARGO : e.CARGO_ZUZADADI),
                                  e.CODESCREVENTE);
    p_ObjComboBox.setCurrentIndex(0);
}

bool TDadosCartorioMemoria::MostraDados_TabMemory(TMemoryTabela p_Tabela, const QString& p_Codigo,
                                                  TRetornoPesquisaMemoria& p_Painel) const
{
    bool ok = false;
    // Only the comparison uses the trimmed number; the panel gets the text as passed. "012" finds
    // code 12 and is copied back as "012".
    const int codigo = p_Codigo.trimmed().toInt(&ok);
    if (!ok || codigo <= 0)
        return false;
    // Writes the fields the three tables have in common. It is called only after a row has
    // matched, which is what keeps p_Painel untouched when the look-up fails.
    auto comum = [&p_Painel, &p_Codigo](const QString& p_Descricao, const QString& p_Campo1) {
        p_Painel.PesquisaComboEdit = p_Codigo;
        p_Painel.Result_Primary_Key1 = p_Codigo;
        p_Painel.PesquisaStaticText = p_Descricao;
        p_Painel.RetornoCampo1 = p_Campo1;
        p_Painel.RetornoCampo2 = p_Codigo;
    };
    switch (p_Tabela) {
    case tmtCidade:
        for (const TMemoryCidades& c : m_Cidades)
            if (c.CODCIDADE == codigo) {
                // The description joins city and state, as in "X - RJ", while RetornoCampo1 gets
                // the city name alone.
                comum(c.CIDADE.trimmed() + QStringLiteral(" - ") + c.ESTADO.trimmed(), c.CIDADE.trimmed());
                p_Painel.RetornoCampo3 = c.ESTADO.trimmed();
                p_Painel.RetornoCampo4 = c.PAIS.trimmed();
                p_Painel.RetornoCampo5 = c.CODIBGE.trimmed();
                return true;
            }
        return false;
    case tmtLocalidadeRegistro:
        for (const TMemoryLocalidadeRegistro& l : m_Localidades)
            if (l.CODLOCALIDADE == codigo) {
                comum(l.NOMELOCALIDADE, l.NOMELOCALIDADE);
                // An empty date becomes empty text, so the panel shows nothing for a locality
                // without an incorporation date.
                p_Painel.RetornoCampo3 = l.DATA_INCORPORACAO.Vazia() ? QString() : l.DATA_INCORPORACAO.TextoData();
                p_Painel.RetornoCampo4 = l.CODSERVENTIA;
                return true;
            }
        return false;
    case tmtNacionalidade:
        for (const TMemoryNacionalidades& n : m_Nacionalidades)
            if (n.CODNACAO == codigo) {
                comum(n.NACIONALIDADE.trimmed(), n.NACIONALIDADE.trimmed());
                return true;
            }
        return false;
    }
    // Reached only with a value outside the enumeration, since each case returns by itself.
    return false;
}

void TDadosCartorioMemoria::RetornaCodServentiaLocalidade(int p_CodLocalidade, QString& p_CodServentia,
                                                          TDateTime& p_Data_Incorporacao) const
{
    p_CodServentia.clear();
    for (const TMemoryLocalidadeRegistro& l : m_Localidades)
        if (l.CODLOCALIDADE == p_CodLocalidade) {
            p_CodServentia = l.CODSERVENTIA;
            p_Data_Incorporacao = l.DATA_INCORPORACAO;
            return;
        }
}

int TDadosCartorioMemoria::RetornaCodCidade_TabMemory(const QString& p_Cidade, const QString& p_Estado) const
{
    // Accents are removed from both names, the sought one just once before the loop. The state is
    // compared exactly as loaded, so "rj" does not find a city stored under "RJ".
    const QString procurada = RemoveAcentosASCII(p_Cidade);
    for (const TMemoryCidades& c : m_Cidades)
        if (c.ESTADO == p_Estado && RemoveAcentosASCII(c.CIDADE) == procurada)
            return c.CODCIDADE;
    return 0;
}

// The lists object belongs to the cache, so the reference returned ends with Libera as well.
TListasLocais& TDadosCartorioMemoria::ListasLocais()
{
    // Made at first use: by then the login has resolved the file-server folder.
    if (!m_ListasLocais)
        m_ListasLocais = std::make_unique<TListasLocais>();
    return *m_ListasLocais;
}

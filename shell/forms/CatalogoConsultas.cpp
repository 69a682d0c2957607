/*
 * Prepares a search panel for one numbered kind of lookup by handing it the SQL pieces, titles and
 * column formats from a constant table. ConfiguraConsultaF7 sets the connection, finds the row
 * through TipoConsultaF7, copies its texts and lastly chooses the fixed WHERE clause. Kind 3
 * builds that clause from the office's duties, which AtribuicoesCartorio reads from TInfoEmpresa,
 * so the office data must be loaded before that kind is configured. The other kinds take the
 * caller's clause, the row's own or, for kind 35 without a given one, leave the panel's untouched.
 */
#include "shell/forms/CatalogoConsultas.h"

#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/empresa/InfoEmpresa.h"

#include <QLineEdit>

namespace {

// Kinds 0 to 38. The kinds no form of this program uses serve tables of the
// family's other products: only their captions, titles and tables are kept.
const TTipoConsultaF7 TIPOS[] = {
    {0, " Apresentante", "Apresentante", "", "", "", "FROM TDPJ_APRESENTANTE", "", "", "", "", false, false, false},
    {1, " Atos Auxiliares", "Atos Auxiliares", "Descrição do Ato, Código, Valor", "SELECT DESCRICAO, CODATO_AUX, VALOR",
     "", "FROM ATEND_ATOS_AUX", "", "ORDER BY DESCRICAO", "CODATO_AUX", "@@|@@|D@10@#,##0.00", false, false, true},
    {2, " Atos TJ", "Atos TJ", "", "", "", "FROM ATOS_TJ", "", "", "", "", false, false, false},
    {3, " Atos TJ", "Atos TJ", "Descrição do Ato, Código, Emolumento, Selo, Valor Selo",
     "SELECT A.DESCRICAORESUMO, A.CODIGO_ATO, A.VALOR, S.LETRA_SELO, S.VALOR_SELO", "",
     "FROM ATOS_TJ A LEFT JOIN SELO_CLASSIFICACAO S ON (A.IDSELO_CLASSIF = S.IDSELO_CLASSIF)", "",
     "ORDER BY A.DESCRICAORESUMO", "ID_ATO", "E@84@|C@7@###|D@10@#,##0.00|C@6@|D@10@##0.00", false, false, true},
    {4, " Atos TJ - Orçamento Escritura", "Atos TJ - Orçamento Escritura", "", "", "", "FROM ATOS_TJ", "", "", "", "",
     false, false, false},
    {5, " Atos TJ - Notas e Registro", "Atos TJ - Notas e Registro", "", "", "", "FROM ATOS_TJ", "", "", "", "", false,
     false, false},
    {6, " Atos TJ - Notas", "Atos TJ - Notas", "", "", "", "FROM ATOS_TJ", "", "", "", "", false, false, false},
    {7, " Caixas", "Caixas", "", "", "", "FROM ATEND_CAIXA", "", "", "", "", false, false, false},
    {8, " Cartório", "Cartórios", "Cartório, Código, Cidade, UF", "SELECT NOME, CODCARTORIO, CIDADE, ESTADO", "",
     "FROM SP_CONSULTACARTORIOSP", "", "ORDER BY NOME", "", "", false, false, true},
    {9, " Cemitério", "Cemitérios", "Cemitério, Código, Cidade, Estado",
     "SELECT CE.NOMECEMITERIO, CE.CODCEMITERIO, CID.CIDADE, CID.ESTADO", "",
     "FROM CEMITERIO CE JOIN CIDADE CID ON (CE.CODCIDADE = CID.CODCIDADE)", "", "ORDER BY CE.NOMECEMITERIO", "", "",
     false, false, true},
    {10, " Cidade", "Cidades", "Cidade, Código, UF, País, Cód. IBGE", "SELECT CIDADE, CODCIDADE, ESTADO, PAIS, CODIBGE",
     "", "FROM CIDADE", "", "ORDER BY CIDADE", "", "", false, false, true},
    {11, " Classificação Pessoa Jurídica", "Classificação Pessoa Jurídica", "", "", "", "FROM PJ_CLASSIF", "", "", "",
     "", false, false, false},
    {12, " Cliente", "Clientes", "Nome, Código, CPF, CNPJ, Documento", "SELECT NOME, CODCLIENTE, CPF, CNPJ, IDENTIDADE",
     ", CODCLIENTE_1, QTD_REPRES", "FROM VW_CONSULTA_CLIENTE", "", "ORDER BY NOME", "", "", false, false, true},
    {13, " Escrevente", "Escrevente", "Nome, Código", "SELECT NOME, CODESCREVENTE", "", "FROM ESCREVENTE",
     "WHERE ((STATUS = 'A') AND (ESCREVENTE = 'S')) ", "ORDER BY NOME", "", "", true, false, true},
    {14, " Escrevente/Auxiliar", "Escrevente/Auxiliar", "Nome, Código", "SELECT NOME, CODESCREVENTE", "",
     "FROM ESCREVENTE", "WHERE (STATUS = 'A') ", "ORDER BY NOME", "", "", true, false, true},
    {15, " Feitos - Natureza", "Feitos - Natureza", "", "", "", "FROM FEITO_NATUREZA", "", "", "", "", false, false,
     false},
    {16, " Feitos - Situação", "Feitos - Situação", "", "", "", "FROM FEITO_SITUACAO", "", "", "", "", false, false,
     false},
    {17, " Firmas - Pessoa Física", "Firmas - Pessoa Física", "", "", "", "FROM FIRMA", "", "", "", "", false, false,
     false},
    {18, " Firmas - Pessoa Jurídica", "Firmas - Pessoa Jurídica", "", "", "", "FROM FIRMA_PJ", "", "", "", "", false,
     false, false},
    {19, " Funções de Pessoas", "Funções de Pessoas", "", "", "", "FROM FUNCAO", "", "", "", "", false, false, false},
    {20, " Funções de Pessoas - RTDPJ", "Funções de Pessoas - RTDPJ", "", "", "", "FROM TD_PJ_FUNCAO", "", "", "", "",
     false, false, false},
    {21, " Funerária", "Funerárias", "Funerária, Código, Cidade, Estado",
     "SELECT F.NOMEFUNERARIA, F.CODFUNERARIA, CID.CIDADE, CID.ESTADO", "",
     "FROM FUNERARIA F JOIN CIDADE CID ON (F.CODCIDADE = CID.CODCIDADE)", "", "ORDER BY F.NOMEFUNERARIA", "", "",
     false, false, true},
    {22, " Etnia", "Etnia", "Etnia, Código", "SELECT DESCRICAO, COD_ETNIA", "", "FROM ETNIA", "", "ORDER BY DESCRICAO",
     "", "", false, false, true},
    {23, " Jornal", "Jornal", "Nome Jornal, Código", "SELECT NOMEJORNAL, CODJORNAL", "", "FROM JORNAL", "",
     "ORDER BY NOMEJORNAL", "", "", false, false, true},
    {24, " Juiz", "Juiz", "Nome, Código", "SELECT NOMEJUIZ, CODJUIZ", "", "FROM JUIZ", "WHERE (STATUS = 'A') ",
     "ORDER BY NOMEJUIZ", "", "", true, false, true},
    {25, " Localidade de Registro", "Localidade de Registro", "Nome da Localidade, Código",
     "SELECT NOMELOCALIDADE, CODLOCALIDADE", "", "FROM LOCALIDADE", "WHERE (STATUS = 'A') ", "ORDER BY NOMELOCALIDADE",
     "", "", true, true, true},
    {26, " Marcas", "Marcas", "", "", "", "FROM TD_MARCAS", "", "", "", "", false, false, false},
    {27, " Maternidade", "Maternidades", "Maternidade, Código", "SELECT NOMEMATERNIDADE, CODMATERNIDADE", "",
     "FROM MATERNIDADE", "", "ORDER BY NOMEMATERNIDADE", "", "", false, true, true},
    {28, " Modelos de Escrituras", "Modelos de Escrituras", "", "", "", "FROM MODELOESCR", "", "", "", "", false, false,
     false},
    {29, " Modelos de Procurações", "Modelos de Procurações", "", "", "", "FROM MODELOPROC", "", "", "", "", false,
     false, false},
    {30, " Modelo", "Modelos de Livro E", "Descrição, Código", "SELECT DESCRICAO, CODMODELOLIVROE", "",
     "FROM MODELOLIVROE", "", "ORDER BY DESCRICAO", "", "", false, true, true},
    {31, " Modelo", "Modelos de Ofícios", "Descrição, Código", "SELECT DESCRICAO, ID_MODELO_OFIC", "",
     "FROM MODELOOFICIO", "", "ORDER BY DESCRICAO", "", "", false, true, true},
    {32, " Nacionalidade", "Nacionalidade", "Nacionalidade, Código", "SELECT NACIONALIDADE, CODNACAO", "",
     "FROM NACIONALIDADE", "", "ORDER BY NACIONALIDADE", "", "", false, true, true},
    {33, " Natureza Pessoa Jurídica", "Natureza Pessoa Jurídica", "", "", "", "FROM PJ_NATUREZA", "", "", "", "", false,
     false, false},
    {34, " Natureza do Título", "Natureza do Título", "", "", "", "FROM TD_NATUREZA", "", "", "", "", false, false,
     false},
    {35, " Ofício", "Ofício - Remetente/Destinatário", "Nome, Código", "SELECT NOME, ID_OFICIO_RD", "",
     "FROM OFICIO_REM_DEST", "", "ORDER BY NOME", "", "", true, false, true},
    {36, " Posto Indígena", "Posto Indígena", "Posto, Código", "SELECT DESCRICAO, COD_PIN", "", "FROM POSTOINDIGENA",
     "", "ORDER BY DESCRICAO", "", "", false, false, true},
    {37, " Protocolos Registrados", "Protocolos Registrados", "", "", "", "FROM PJ_PROTOCOLO", "", "", "", "", false,
     false, false},
    {38, " Protocolos para Registro", "Protocolos para Registro", "", "", "", "FROM PJ_PROTOCOLO", "", "", "", "",
     false, false, false},
};

}  // namespace

// Reads the static texts at each call and keeps no copy, so a reload of the office data shows at
// the next configuration. While those texts are empty all five duties are false.
TAtribuicoesCartorio AtribuicoesCartorio()
{
    // Only a capital "S" counts, with or without blanks around it; "N", "s" and an empty text are
    // all false.
    const auto s = [](const QString& p_Flag) { return p_Flag.trimmed() == QLatin1String("S"); };
    // The values are matched to the fields by position. All five are bool, so a swapped pair would
    // still compile and give the office the wrong ranges of acts.
    return {s(TInfoEmpresa::OficioNotas), s(TInfoEmpresa::RegistroCivil), s(TInfoEmpresa::RegistroImoveis),
            s(TInfoEmpresa::Protesto), s(TInfoEmpresa::RegistroTitulos)};
}

// The pointer leads into the constant table: it stays valid for the whole run and is not the
// caller's to delete. Callers must expect nullptr for a number outside the table.
const TTipoConsultaF7* TipoConsultaF7(int p_Tipo)
{
    if (p_Tipo < 0 || p_Tipo >= int(std::size(TIPOS)))
        return nullptr;
    // The number is used directly as the index and the row's own first field is not compared. A
    // row must therefore stand at the position of its number; one inserted in the middle would
    // shift all the kinds after it.
    return &TIPOS[p_Tipo];
}

// The "A." prefix is the alias given to ATOS_TJ in the FROM text of kind 3, so the clause fits
// only a query that uses the same alias.
QString WhereAtosTJ(const TAtribuicoesCartorio& a)
{
    // One range per duty. BETWEEN includes both ends and the ranges do not overlap, so an act's
    // code falls under one duty at most.
    QStringList faixas;
    if (a.oficioNotas)
        faixas << QStringLiteral("(A.CODIGO_ATO BETWEEN 100 AND 199) ");
    if (a.registroCivil)
        faixas << QStringLiteral("(A.CODIGO_ATO BETWEEN 200 AND 299) ");
    if (a.registroImoveis)
        faixas << QStringLiteral("(A.CODIGO_ATO BETWEEN 300 AND 399) ");
    if (a.protesto)
        faixas << QStringLiteral("(A.CODIGO_ATO BETWEEN 400 AND 499) ");
    // This duty covers two hundreds, 500 to 699, where the others cover one.
    if (a.registroTitulos)
        faixas << QStringLiteral("(A.CODIGO_ATO BETWEEN 500 AND 699) ");
    // With no duty set there is no restriction by code and all active acts are listed. Going on
    // would write "AND ()", which is not valid SQL.
    if (faixas.isEmpty())
        return QStringLiteral("WHERE (A.STATUS = 'A')");
    // The outer parentheses matter because AND binds tighter than OR. With notes and protest set,
    // the clause asks for an active act in 100 to 199 or 400 to 499; without them inactive acts of
    // the second range would come in too.
    return QStringLiteral("WHERE (A.STATUS = 'A') AND (") + faixas.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
}

void ConfiguraConsultaF7(TPnlPesquisa& p, int p_Tipo, const QString& p_WhereFixo)
{
    // The connection is set before the kind is looked up, so an unknown kind still leaves the
    // panel connected, with its texts and clauses as they were.
    p.Consulta_F7_DMConexao = DMClient();
    p.Consulta_F7_ServerMethodName = QStringLiteral("TDMServer.ConsultaSQL");
    p.Consulta_F7_RemoteServer = QStringLiteral("DSProviderConnConsulta");
    p.Consulta_F7_LocalConnection = DMServer();
    const TTipoConsultaF7* t = TipoConsultaF7(p_Tipo);
    if (!t)
        return;
    // A caption the panel already has wins over the table's, also when the panel is configured
    // again for another kind.
    if (p.Caption().isEmpty())
        p.DefineCaption(QString::fromUtf8(t->caption));
    // The table holds accented texts such as "Cemitérios" as UTF-8, and fromUtf8 keeps the
    // accents.
    p.Consulta_F7_TituloJanela = QString::fromUtf8(t->titulo);
    // The header names follow the SELECT columns one for one: "Descrição do Ato, Código, Valor"
    // goes with DESCRICAO, CODATO_AUX, VALOR. A column added to one list has to be added to the
    // other at the same place.
    p.Consulta_F7_CabecalhoGrid = QString::fromUtf8(t->cabecalho);
    // Empty for the kinds kept only with captions and table, so those get a FROM but no query that
    // could run.
    p.Consulta_F7_Select = QString::fromUtf8(t->select);
    // The text of kind 12 starts with a comma because it is written to continue the SELECT list;
    // its columns have no name in the header.
    p.Consulta_F7_SelectOculto = QString::fromUtf8(t->selectOculto);
    p.Consulta_F7_From = QString::fromUtf8(t->from);
    p.Consulta_F7_OrderBy = QString::fromUtf8(t->orderBy);
    p.Consulta_F7_Campo_Primary_Key1 = QString::fromUtf8(t->chave);
    // Where filled, in kinds 1 and 3, it holds one piece per SELECT column, parted by "|", so it
    // must change together with the column list.
    p.Consulta_F7_PropriedadeCampos = QString::fromUtf8(t->propriedades);
    // Clears what an earlier kind or search may have left, so that a panel used again does not
    // carry an old filter into the new table.
    p.Consulta_F7_WhereFiltro.clear();
    p.Consulta_F7_Mascara.clear();
    // Only kinds with this flag touch the mask of the edit itself; for the others a mask set
    // earlier stays.
    if (t->limpaMascara)
        p.PesquisaComboEdit->setInputMask(QString());
    // Kind 3 ignores p_WhereFixo, since its clause depends on the office and not on the calling
    // form.
    if (p_Tipo == 3) {
        p.Consulta_F7_WhereFixo = WhereAtosTJ(AtribuicoesCartorio());
    } else if (p_Tipo == 35) {
        // No default: without one the panel keeps its own.
        if (!p_WhereFixo.isEmpty())
            p.Consulta_F7_WhereFixo = p_WhereFixo;
    } else if (t->aceitaWhereDado && !p_WhereFixo.isEmpty()) {
        // The given clause replaces the row's own and is not joined to it. A caller that still
        // wants a condition such as STATUS = 'A' has to write it into its text.
        p.Consulta_F7_WhereFixo = p_WhereFixo;
    } else {
        // Also reached when a caller passes a clause to a kind that does not accept one: the
        // clause is dropped without notice. An empty text in the row is assigned as well, which
        // removes the clause of a previous kind.
        p.Consulta_F7_WhereFixo = QString::fromUtf8(t->whereFixo);
    }
}

/*
 * Loads the office's parameters from the procedure SP_PARAMETROCARTORIO into the static fields of
 * TCartorio, which are shared by the whole program, and answers questions on seals, holidays and
 * missing data with small queries. The queries go through DMClient(), and each method that runs
 * one has its own answer for when there is no client. The computer name and the logged-in user
 * must be known before GetParametrosCartorio, as they are the procedure's arguments.
 * TemSeloDisponivel rests on RetornaEstoqueSelo and, when the stock is out, on
 * AvisoDadosExternosAusentes.
 */
#include "core/state/Cartorio.h"

#include "core/system/CredenciaisBanco.h"
#include "core/data/DMClient.h"
#include "core/system/ArquivoIni.h"
#include "core/base/Datas.h"
#include "core/system/Mensagem.h"
#include "core/base/Texto.h"
#include "core/state/CamposDataSet.h"
#include "core/state/InfoConexao.h"

namespace {

using CamposDataSet::Inteiro;
using CamposDataSet::Texto;

// Only a capital "S" counts as yes; a missing field, a null or "s" is no. Trimming copes with the
// padding of fixed-width columns.
bool Sim(TDataSetMemoria& d, const char* p_Campo)
{
    return Texto(d, p_Campo).trimmed() == QLatin1String("S");
}

// A column read below through Texto or Inteiro but left out of this list would come back empty or
// 0 with no error, so a new parameter has to be added in both places.
const char* const COLUNAS =
    "O_MASCARA_NASC, O_MASCARA_OBITO, O_MASCARA_NATIMORTO, O_MASCARA_CASACIV, O_ISS, O_LIVRO_DIARIO, "
    "O_CODESCREVENTE, O_CODLOCALIDADE, O_MASCARA_CASAREL, O_MASCARA_PROC, O_MASCARA_ESCRIT, O_MASCARA_LIVROE, "
    "O_MESMA_SEQ_PJ_PF, O_BUSCAFONETICA, O_RECIBO_CAIXA, O_FOLHASCOMPARECE, O_FVCOMPARECE, O_NOMES_ETIQUETA, "
    "O_RELIGIOSO_UNIAOESTAVEL, O_GERAR_MATRICULA_CNJ, O_ALERTA_AUTENTICACAO, O_ESCREVENTE_ETIQUETA, O_UF_PESQUISA, "
    "O_MUN_PESQUISA, O_DIST_PESQUISA, O_COD_CARTORIO, O_FOLHASNASCIMENTO, O_FOLHASOBITO, O_TIPO_IMP_ETIQUETA, "
    "O_FVNASCIMENTO, O_MESMA_SEQ_PROT_TDPJ, O_COMPATIB_MOD_CENSEC, O_TIPO_SENHA, O_TEMPOSENHA, O_TIPO_IMP_CAIXA, "
    "O_NUMVIAPROTOCOLO, O_INFORMAR_SENHA_AUT_REC, O_TIPOPESSOA_RECIBO, O_TELA_PREF_NORMAL, O_CODNACAO, "
    "O_POSSUICAIXA, O_CODATEND_TERM, O_BUSCAFONETICAUSUARIO, O_PREENCHE_NOME, O_PREENCHE_ENDERECO, "
    "O_PREENCHE_DOCPROF, O_QTDE_ATEND_NORMAL, O_TIPO_ATEND_TERMINAL, O_FOLHASCASAMENTO, O_FOLHASCASA_UE, "
    "O_FVCASAMENTO, O_FVCASA_UE, O_NOMECELEBRANTE, O_NOMELOCALCASAMENTO, O_FOLHASLIVROE, O_FVLIVROE, "
    "O_ALERTASENHA_OCIOSO, O_ALERTASENHA_ATENDENDO, O_TIPO_ORDEM_FEITO, O_SENHASALERTA, O_SENHASQUEATENDO, "
    "O_PROTOCOLO_CERTIDAO, O_HOMOLOGACAO, O_PROTNOTAS, O_CCVMS_CLIENT_ID, O_CCVMS_CLIENT_SECRET, "
    "O_MARGSUPLIVROPROT, O_MARGESQLIVROPROT, O_HABREIMPETIQ_FIRMA, O_HABREIMPETIQ_AUTENT, O_HABREIMPETIQ_TDPJ, "
    "O_HABREIMPETIQ_TAB, O_HABREIMPETIQ_REGCIV, O_TIPO_ETIQ_AUTENTICACAO, O_TIPO_ETIQ_FIRMA, O_TIPO_ETIQ_CERT_RC, "
    "O_TIPO_ETIQ_CERT_RTDPJ, O_TIPO_ETIQ_CERT_NOTAS, O_TIPO_ETIQ_APOSTILA, O_TIPO_CARTAO_PF, O_TIPO_CARTAO_PJ, "
    "O_TIPO_TERMO_COMP, O_NUM_TERMOCOMP_FOLHA";

}  // namespace

bool TCartorio::GetParametrosCartorio(TDateTime p_DataServidor)
{
    // This date and the seal address are set before the first return, so they hold even when the
    // parameters cannot be read.
    DataCorteProcessoCasamento = QDate(2018, 4, 23);
    // The state court's seal-check page: a setting of the installation.
    EnderecoConsultaSelo = TArquivoIni(CredenciaisBanco::Caminho())
                               .LeTexto(QStringLiteral("SELO"), QStringLiteral("ENDERECO_CONSULTA"));

    TDMClient* cliente = DMClient();
    if (!cliente)
        return false;
    auto ds = cliente->GetClientDataSet(QStringLiteral("SELECT FIRST 1 ") + QString::fromLatin1(COLUNAS) +
                                            QStringLiteral(" FROM SP_PARAMETROCARTORIO(") +
                                            QuotedStr(TInfoConexao::NomeComputador) + QStringLiteral(", ") +
                                            QString::number(TUsuarioLogado::UCIdUser) + QStringLiteral(")"),
                                        QStringLiteral("TDMServer"), QStringLiteral("DSPCONSULTA4"), false, true);
    if (!ds)
        return false;
    // A result without a row is not a failure: the fields set inside the block keep their former
    // values, the five after it are cleared, and the answer is still true.
    const bool temLinha = !ds->Vazio();
    if (temLinha) {
        ds->Primeiro();
        TDataSetMemoria& d = *ds;
        MascaraNascimento = Texto(d, "O_MASCARA_NASC");
        MascaraObito = Texto(d, "O_MASCARA_OBITO");
        MascaraNatimorto = Texto(d, "O_MASCARA_NATIMORTO");
        MascaraCasamentoCivil = Texto(d, "O_MASCARA_CASACIV");
        MascaraCasamentoReligioso = Texto(d, "O_MASCARA_CASAREL");
        MascaraProcesso = Texto(d, "O_MASCARA_PROC");
        MascaraEscritura = Texto(d, "O_MASCARA_ESCRIT");
        MascaraLivroE = Texto(d, "O_MASCARA_LIVROE");
        // Only the birth and death books turn a stored 0 into 300 pages; the marriage and
        // MascaraLivroE-related counts below keep the 0.
        FolhasNascimento = FolhasOuPadrao(Inteiro(d, "O_FOLHASNASCIMENTO"));
        FolhasObito = FolhasOuPadrao(Inteiro(d, "O_FOLHASOBITO"));
        FolhasCasamento = Inteiro(d, "O_FOLHASCASAMENTO");
        FolhasCasamentoUE = Inteiro(d, "O_FOLHASCASA_UE");
        FolhasLivroE = Inteiro(d, "O_FOLHASLIVROE");
        FVNascimento = Texto(d, "O_FVNASCIMENTO");
        FVCasamento = Texto(d, "O_FVCASAMENTO");
        FVCasamentoUE = Texto(d, "O_FVCASA_UE");
        FVLivroE = Texto(d, "O_FVLIVROE");
        ReligiosoUniaoEstavel = Texto(d, "O_RELIGIOSO_UNIAOESTAVEL");
        NomeCelebrante = Texto(d, "O_NOMECELEBRANTE");
        NomeLocalCasamento = Texto(d, "O_NOMELOCALCASAMENTO");
        // Read as a double because the rate can have decimals; Inteiro would turn a text such as
        // "2.50" into 0.
        AliquotaISS = d.CampoPorNome(QStringLiteral("O_ISS")).ComoDouble();
        TipoSenha = Texto(d, "O_TIPO_SENHA");
        ProtocoloCertidao = Texto(d, "O_PROTOCOLO_CERTIDAO");
        NumViasProtocolo = Inteiro(d, "O_NUMVIAPROTOCOLO");
        UFPesquisa = Texto(d, "O_UF_PESQUISA");
        MunicipioPesquisa = Texto(d, "O_MUN_PESQUISA");
        DistritoPesquisa = Texto(d, "O_DIST_PESQUISA");
        CodigoCartorio = Texto(d, "O_COD_CARTORIO");
        CodEscreventePadrao = Inteiro(d, "O_CODESCREVENTE");
        CodLocalidade = Inteiro(d, "O_CODLOCALIDADE");
        // These three are stored trimmed, while the other texts in this block keep whatever blanks
        // the column holds.
        PreencheNome = Texto(d, "O_PREENCHE_NOME").trimmed();
        PreencheEndereco = Texto(d, "O_PREENCHE_ENDERECO").trimmed();
        PreencheDocProf = Texto(d, "O_PREENCHE_DOCPROF").trimmed();
        // Minutes become milliseconds: 5 is stored as 300000, and 0 stays 0.
        AlertaSenhaAtendendo = Inteiro(d, "O_ALERTASENHA_ATENDENDO") * 60000;
        AlertaSenhaOcioso = Inteiro(d, "O_ALERTASENHA_OCIOSO") * 60000;
        // The accumulated times restart together with their new limits.
        AcumuladorAlertaAtendendo = 0;
        AcumuladorAlertaOcioso = 0;
        TipoOrdemFeito = Texto(d, "O_TIPO_ORDEM_FEITO");
        SenhasAlerta = Texto(d, "O_SENHASALERTA");
        Homologacao = Sim(d, "O_HOMOLOGACAO");
        InformarSenhaAutRec = Sim(d, "O_INFORMAR_SENHA_AUT_REC");
    }
    // Set outside the block so that without a row nothing from an earlier load remains in these
    // five.
    CodNacao = temLinha ? Inteiro(*ds, "O_CODNACAO") : 0;
    PossuiCaixa = temLinha && Sim(*ds, "O_POSSUICAIXA");
    CodTerminalAtendimento = temLinha ? Inteiro(*ds, "O_CODATEND_TERM") : 0;
    TipoAtendTerminal = temLinha ? Texto(*ds, "O_TIPO_ATEND_TERMINAL") : QString();
    QtdeAtendNormal = temLinha ? Inteiro(*ds, "O_QTDE_ATEND_NORMAL") : 0;

    // A second query; if it fails the field is just false and the load still succeeds.
    FeriadosCadastrados = FeriadoCadastrado(p_DataServidor);
    // Reached only once the dataset has come back; the early returns leave the seal system as it
    // was.
    SeloDigitalAtivo = true;
    return true;
}

// Asks whether some holiday is registered on or after the date, not whether the date itself is
// one. The first row found settles it.
bool TCartorio::FeriadoCadastrado(TDateTime p_DataBase)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return false;
    auto ds = cliente->GetClientDataSet(QStringLiteral("SELECT FIRST 1 DATA FROM FERIADO WHERE DATA >= ") +
                                        QuotedStr(FormataDataSQL(QStringLiteral("/"), p_DataBase)));
    return ds && !ds->Vazio();
}

// Without a client or a result the count is 0, which TemSeloDisponivel treats as an empty stock.
int TCartorio::RetornaEstoqueSelo(const QString& p_LetraSelo, int p_Ate)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return 0;
    // "DIG" is not looked up as a letter: its seals are the free rows with no LETRAS and the COR
    // 'DG'.
    const QString condicao =
        p_LetraSelo == QLatin1String("DIG")
            ? QStringLiteral("(STATUS = 'D') AND (LETRAS IS NULL) AND (COR = 'DG')")
            : QStringLiteral("(STATUS = 'D') AND (LETRAS = ") + QuotedStr(p_LetraSelo) + QStringLiteral(")");
    // Counting only up to a bound reads that many seals, however large the stock.
    const QString sql = p_Ate > 0 ? QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST ") + QString::number(p_Ate) +
                                        QStringLiteral(" 1 AS UM FROM SELO_ESTOQUE WHERE ") + condicao + QLatin1Char(')')
                                  : QStringLiteral("SELECT COUNT(*) FROM SELO_ESTOQUE WHERE ") + condicao;
    // With p_Ate 4 and 5000 free seals, the inner query stops at four rows and the count is 4.
    auto ds = cliente->GetClientDataSet(sql);
    // COUNT(*) gives one row even when nothing matches, so these tests catch only a query that
    // brought nothing back.
    if (!ds || ds->Vazio() || ds->NumeroCampos() == 0)
        return 0;
    ds->Primeiro();
    return ds->Campo(0).ComoInteiro();
}

// An empty p_LetraSelo passes with no query and no message.
bool TCartorio::TemSeloDisponivel(const QString& p_LetraSelo)
{
    if (p_LetraSelo.isEmpty())
        return true;
    // Only a stock of three or fewer is told to the clerk.
    const int estoque = RetornaEstoqueSelo(p_LetraSelo, 4);
    // Counting to 4 is enough: a result of 4 means "four or more" and passes silently, while 3 or
    // fewer is the exact number shown in the message.
    if (estoque > 3)
        return true;
    const QString texto = QStringLiteral("Estoque de selo ") + p_LetraSelo + QStringLiteral(" = ") + QString::number(estoque);
    // One to three seals warn the clerk but still allow the registration; only zero refuses it.
    if (estoque >= 1) {
        ExibeMensagem(0, texto, MSG_AVISO);
        return true;
    }
    QString aviso = texto + QStringLiteral("\r\n") + QStringLiteral("Não será possível fazer o Registro.");
    // These extra queries run only when the stock is out. The seal test among them looks at free
    // seals of every kind, so running out of one letter while others remain does not list seals as
    // missing.
    const QString ausentes = AvisoDadosExternosAusentes();
    if (!ausentes.isEmpty())
        aviso += QStringLiteral("\r\n\r\n") + ausentes;
    ExibeMensagem(0, aviso, MSG_AVISO);
    return false;
}

QStringList TCartorio::DadosExternosAusentes()
{
    TDMClient* cliente = DMClient();
    // No client gives an empty list, the same answer as when nothing is missing.
    if (!cliente)
        return {};
    // Each an existence test served by the table's key or an index, however large the table.
    const struct {
        const char* sql;
        // The descriptions hold accented letters and are decoded as UTF-8 below, so this source
        // must stay saved in UTF-8; the SQL texts are plain ASCII.
        const char* descricao;
    } verificacoes[] = {
        {"SELECT FIRST 1 CODCARTORIO FROM ZIDAZUZO", "os dados do cartório (ZIDAZUZO)"},
        {"SELECT FIRST 1 CODESCREVENTE FROM ESCREVENTE", "os escreventes que assinam (ESCREVENTE)"},
        {"SELECT FIRST 1 ID_ATO FROM ATOS_TJ", "a tabela de atos do Tribunal de Justiça (ATOS_TJ)"},
        {"SELECT FIRST 1 ID_SELO FROM SELO_ESTOQUE WHERE STATUS = 'D'", "selos livres no estoque (SELO_ESTOQUE)"},
    };
    // The names keep the order of the table above, which is also their order in the message.
    QStringList faltam;
    for (const auto& v : verificacoes) {
        auto ds = cliente->GetClientDataSet(QString::fromLatin1(v.sql));
        // A query that returns no dataset counts as missing, just like an empty table.
        if (!ds || ds->Vazio())
            faltam << QString::fromUtf8(v.descricao);
    }
    return faltam;
}

QString TCartorio::AvisoDadosExternosAusentes()
{
    const QStringList faltam = DadosExternosAusentes();
    if (faltam.isEmpty())
        return QString();
    // The first dash comes with the heading and the others from the join, so each item gets its
    // own line.
    return QStringLiteral("Faltam no banco de dados:\r\n- ") + faltam.join(QStringLiteral("\r\n- ")) +
           QStringLiteral("\r\n\r\nEsses dados vêm dos outros sistemas do cartório e são carregados pelo "
                          "administrador com o programa carregadados (veja o README).");
}

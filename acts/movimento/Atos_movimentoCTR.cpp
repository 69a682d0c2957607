/*
 * Checks and prepares a movement before it is saved, loads it, rewrites or deletes one already
 * recorded, and writes audit rows about it. Saving relies on PodeGravar to normalise the fields
 * and fill the two column lists, and on DefineGeneratorFinal to supply a missing key.
 * AlteraMovimentoAto gathers its statements in one pending script and sends them together at the
 * end, while deletion goes to the server as a single statement after two gates. Audit rows are not
 * written by either of these; they come from separate calls to the GeraLog methods.
 */
#include "acts/movimento/Atos_movimentoCTR.h"

#include "acts/comum/ApoioAtos.h"
#include "users/liberacao/LiberatransacaoCTR.h"
#include "acts/memoria/DadosCartorioMemoria.h"
#include "acts/tabela/Atos_TJCTR.h"
#include "core/data/DataSetMemoria.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "users/audit/Uc_auditoriaCTR.h"

// Changes the object as well as judging it: flags get defaults and contradictory ones are
// rewritten, so the caller may find different values afterwards. The only refusal is for an act
// both exempt and free; filling LISTA_NAO_NULOS does not make the result false.
bool TAtos_movimentoCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion needs neither the defaults nor the column lists, so the fields and both lists
    // stay as they were.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // The pointers let the loop trim the object's own fields. It has to run before the tests
    // below: a LIVRO holding only blanks becomes empty here and is then listed as null.
    for (QString* texto : {&LIVRO, &FOLHA, &COMPUTADOR, &USUARIO, &USUARIO_CONFIRMOU, &LOTE, &FOLHA_FINAL, &PROTOCOLO,
                           &MOTIVO_SEM_EFEITO, &ORIGEM_LANCAMENTO, &MATRICULA_RC, &TIPO_FICHA, &ISENTO, &GRATUITO,
                           &REQUERENTE, &EXP_LIVRO_DIARIO})
        *texto = Apara(*texto);
    if (ISENTO.isEmpty())
        ISENTO = QStringLiteral("N");
    if (GRATUITO.isEmpty())
        GRATUITO = QStringLiteral("N");
    // This default must come before the exemption rule, since an act saved without a requester is
    // then treated as one for OUTROS.
    if (REQUERENTE.isEmpty())
        REQUERENTE = QStringLiteral("OUTROS");
    // The court has no exemption for "others": such an act is free.
    if (ISENTO == QLatin1String("S") && REQUERENTE == QLatin1String("OUTROS")) {
        // Both flags change together, so this case passes the next check: ISENTO S, GRATUITO S and
        // OUTROS becomes N and S and is accepted. The same two flags with any other requester are
        // refused.
        ISENTO = QStringLiteral("N");
        GRATUITO = QStringLiteral("S");
    }
    if (GRATUITO == QLatin1String("S") && ISENTO == QLatin1String("S")) {
        ExibeMensagem(0, QStringLiteral("O Ato não pode ser ISENTO e GRATUITO ao mesmo tempo."), MSG_INFORMACAO);
        return false;
    }

    // The lists are rebuilt on each call, so that a column filled since an earlier attempt does
    // not remain marked.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // Each pair is a column name and the test that says it has no value. For the whole numbers
    // here zero means absent, but VALOR_UNITARIO counts as absent only when negative, so an act
    // worth 0.00 keeps its zero.
    MarcaColunas(LISTA_NULOS, {{"LIVRO", LIVRO.isEmpty()},
                        {"FOLHA", FOLHA.isEmpty()},
                        {"COMPUTADOR", COMPUTADOR.isEmpty()},
                        {"USUARIO", USUARIO.isEmpty()},
                        {"USUARIO_CONFIRMOU", USUARIO_CONFIRMOU.isEmpty()},
                        {"LOTE", LOTE.isEmpty()},
                        {"PERMUTA", PERMUTA.isEmpty()},
                        {"FOLHA_FINAL", FOLHA_FINAL.isEmpty()},
                        {"PROTOCOLO", PROTOCOLO.isEmpty()},
                        {"MOTIVO_SEM_EFEITO", MOTIVO_SEM_EFEITO.isEmpty()},
                        {"ORIGEM_LANCAMENTO", ORIGEM_LANCAMENTO.isEmpty()},
                        {"MATRICULA_RC", MATRICULA_RC.isEmpty()},
                        {"TIPO_FICHA", TIPO_FICHA.isEmpty()},
                        {"EXP_LIVRO_DIARIO", EXP_LIVRO_DIARIO.isEmpty()},
                        {"RENOVACAOCARTAO", RENOVACAOCARTAO.isEmpty()},
                        {"MATRICULA", MATRICULA == 0},
                        {"CODESCREVENTE", CODESCREVENTE == 0},
                        {"NUMFICHA", NUMFICHA == 0},
                        {"CODATEND_PROT", CODATEND_PROT == 0},
                        {"HORA_LANCOU", HORA_LANCOU.Vazia()},
                        {"HORA_CONFIRMOU", HORA_CONFIRMOU.Vazia()},
                        {"VALOR_UNITARIO", VALOR_UNITARIO < Currency()}});
    // Required columns, with the same kind of test. ISENTO, GRATUITO and REQUERENTE already have
    // defaults by now, and a REDUCAO_EMOL of zero is a valid value; only a negative one is marked.
    MarcaColunas(LISTA_NAO_NULOS, {{"ID_MOVIMENTO", ID_MOVIMENTO == 0},
                            {"QTDE_ATOS", QTDE_ATOS == 0},
                            {"ID_ATO", ID_ATO == 0},
                            {"DATA", DATA.Vazia()},
                            {"SEM_EFEITO", SEM_EFEITO.isEmpty()},
                            {"SITUACAO_ENVIO", SITUACAO_ENVIO.isEmpty()},
                            {"ISENTO", ISENTO.isEmpty()},
                            {"GRATUITO", GRATUITO.isEmpty()},
                            {"CONFIRMADO", CONFIRMADO.isEmpty()},
                            {"REQUERENTE", REQUERENTE.isEmpty()},
                            {"REDUCAO_EMOL", REDUCAO_EMOL < Currency()}});
    return true;
}

void TAtos_movimentoCTR::DefineGeneratorFinal()
{
    // A key already set is kept, so a number is drawn from the generator only for a record that
    // has none yet.
    if (ID_MOVIMENTO <= 0)
        ID_MOVIMENTO = int(RetornaGenerator(*this, 1));
}

void TAtos_movimentoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                               QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                               QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT ID_MOVIMENTO, DATA, QTDE_ATOS, REDUCAO_EMOL, VALOR_UNITARIO, SEM_EFEITO, VALOR_SELO, SITUACAO_ENVIO, "
        "ISENTO, GRATUITO, REQUERENTE, LIVRO, FOLHA, ID_ATO, COMPUTADOR, USUARIO, CONFIRMADO, HORA_LANCOU, "
        "USUARIO_CONFIRMOU, HORA_CONFIRMOU, LOTE, PERMUTA, FOLHA_FINAL, PROTOCOLO, MOTIVO_SEM_EFEITO, MATRICULA, "
        "ORIGEM_LANCAMENTO, MATRICULA_RC, CODESCREVENTE");
    p_From = QStringLiteral("FROM ATOS_MOVIMENTO");
    p_WhereFixo.clear();
    // The key is declared as not accepting null, so this filter matches no row and the query opens
    // empty until another filter takes its place.
    p_WhereFiltro = QStringLiteral("WHERE ID_MOVIMENTO IS NULL");
    p_Order.clear();
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

// The pointer returned is never null, so it does not prove that a row was found: a code that fails
// SomenteNumeros skips the query and yields the object as constructed.
std::unique_ptr<TAtos_movimentoCTR> TAtos_movimentoCTR::CarregaObjeto(const QString& p_Codigo,
                                                                      const QString& p_Status,
                                                                      const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TAtos_movimentoCTR>();
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

// The key is not assigned here; it stays unset until DefineGeneratorFinal draws one.
std::unique_ptr<TAtos_movimentoCTR> TAtos_movimentoCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TAtos_movimentoCTR>();
    objeto->EXP_LIVRO_DIARIO = QStringLiteral("N");
    return objeto;
}

bool TAtos_movimentoCTR::AlteraMovimentoAto(TAtos_movimentoCTR& p_Objeto, int p_CodAtoTJ, TDataSetMemoria* p_CDSPartes,
                                            TDataSetMemoria* p_CDSValores)
{
    // Parties and bands are written from the datasets below, so the object's own detail lists are
    // emptied before it is handed to Atualizar.
    p_Objeto.PARTES.clear();
    p_Objeto.MOVFAIXA.clear();
    // Starts from an empty script, so that statements left by earlier work are not sent with this
    // change.
    InicializaScript();
    const QString onde = QStringLiteral(" WHERE ID_MOVIMENTO = ") + QString::number(p_Objeto.ID_MOVIMENTO) +
                         QLatin1Char(';');
    if (p_CDSPartes) {
        // The delete is queued ahead of the inserts; in the opposite order it would remove the new
        // rows too. A dataset that is given but has no rows therefore leaves the movement without
        // parties.
        AdicionaScript(QStringLiteral("DELETE FROM ATOS_PARTES") + onde);
        for (p_CDSPartes->Primeiro(); !p_CDSPartes->Fim(); p_CDSPartes->Proximo()) {
            TAtos_partesCTR parte;
            parte.ID_ATOSPARTES = 1;
            parte.ID_MOVIMENTO = p_Objeto.ID_MOVIMENTO;
            parte.NOME = p_CDSPartes->CampoPorNome(QStringLiteral("NOME")).ComoTexto().trimmed().left(120);
            parte.FIR_DIGITAL = p_CDSPartes->CampoPorNome(QStringLiteral("FIR_DIGITAL")).ComoTexto();
            if (!Inserir(parte)) {
                // Discards the delete and the inserts already queued, so that a half-built change
                // cannot be sent by a later write.
                InicializaScript();
                return false;
            }
        }
    }
    // The act is sought in the memory tables first and queried by its court code only when it is
    // not there. The query asks for just a few columns, so the other fields of ato cannot be
    // relied on after it.
    TAtos_TJCTR ato;
    if (!TDadosCartorioMemoria::GetInstance()->LocalizaRegistroAtoTJ(ato, p_CodAtoTJ))
        Consultar(ato, QString(), QString(), QStringLiteral("ID_ATO, VALOR, UTILIZA_SELO, COR_SELO, LETRA_SELO, POSSUI_FAIXA"),
                  QStringLiteral("CODIGO_ATO = ") + QString::number(p_CodAtoTJ));
    // Both conditions are needed to replace the bands. For an act whose POSSUI_FAIXA is not S,
    // stored bands remain untouched even when p_CDSValores is given.
    if (ato.POSSUI_FAIXA == QLatin1String("S") && p_CDSValores) {
        AdicionaScript(QStringLiteral("DELETE FROM ATOS_MOVFAIXA") + onde);
        for (p_CDSValores->Primeiro(); !p_CDSValores->Fim(); p_CDSValores->Proximo()) {
            TAtos_movfaixaCTR base;
            base.ID_ATOSMOVFAIXA = 1;
            base.ID_MOVIMENTO = p_Objeto.ID_MOVIMENTO;
            base.VALOR = p_CDSValores->CampoPorNome(QStringLiteral("VALOR")).ComoMoeda();
            // The document number is copied only for an exchange (PERMUTA S); otherwise the band
            // is stored without it, even if the dataset has one.
            if (p_Objeto.PERMUTA == QLatin1String("S"))
                base.CPF_CNPJ = p_CDSValores->CampoPorNome(QStringLiteral("CPF_CNPJ")).ComoTexto();
            if (!Inserir(base)) {
                InicializaScript();
                return false;
            }
        }
    }
    if (!Atualizar(p_Objeto, nullptr)) {
        InicializaScript();
        return false;
    }
    // The queued statements reach the database only here, so each earlier return leaves the stored
    // movement as it was.
    return GravaScriptNoBanco();
}

bool TAtos_movimentoCTR::PodeExcluirAto(int p_ID_Movimento, QString& p_Mensagem)
{
    // Cleared first so that an old reason is not taken for this answer. Without a client the
    // result is false and the message stays empty.
    p_Mensagem.clear();
    TDMClient* cliente = DMClient();
    return cliente && cliente->PodeExcluirAto(p_ID_Movimento, p_Mensagem);
}

bool TAtos_movimentoCTR::ExcluirMovimentoAto(int p_ID_Movimento, const QString&, const QString& p_TextoLibercao)
{
    // A seal the court already has as used must never go back to the stock.
    QString motivo;
    // Asked before the release, so that a supervisor is not called for a deletion that would be
    // refused anyway.
    if (!PodeExcluirAto(p_ID_Movimento, motivo)) {
        ExibeMensagem(0, motivo, MSG_AVISO);
        return false;
    }
    const QStringList pedido{QStringLiteral("0007"), QStringLiteral("/CLANÇAMENTO DE ATOS - EXCLUSÃO"),
                             QStringLiteral("/C") + p_TextoLibercao,
                             QStringLiteral("/IAutorizar exclusão de lançamento ato")};
    if (!TLiberatransacaoCTR::AutorizaTransacao(7, pedido))
        return false;
    // The statement names only ATOS_MOVIMENTO; this method sends no commands of its own for
    // details, links or seals. Having no server produces a text other than OK, so that case shares
    // the error path below.
    TDMServer* servidor = DMServer();
    const QString resposta =
        servidor ? servidor->DMS_ExecutaScriptNoBanco(QStringLiteral("DELETE FROM ATOS_MOVIMENTO WHERE ID_MOVIMENTO = ") +
                                                          QString::number(p_ID_Movimento) + QStringLiteral("; ") +
                                                          SeparadorScript(),
                                                      false)
                 : QStringLiteral("Sem conexão com o banco de dados.");
    if (resposta != QLatin1String("OK")) {
        ExibeMensagem(0,
                      QStringLiteral("Não foi possível excluir o lançamento deste ato!\r\nVerifique o problema e tente "
                                     "novamente.") +
                          resposta,
                      MSG_ERRO);
        return false;
    }
    ExibeMensagem(0,
                  QStringLiteral("O lançamento do ato foi excluido com sucesso!\r\nOs selos utilizados neste ato estão "
                                 "disponíveis novamente."),
                  MSG_INFORMACAO);
    return true;
}

bool TAtos_movimentoCTR::ValidaNumeroSelo(const QString& p_Selo)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return false;
    // A seal counts as valid here when it has been used, not when it is free. Failure to obtain a
    // dataset returns false silently, while an unknown number is reported to the user.
    auto ds = cliente->GetClientDataSet(
        QStringLiteral("SELECT S.ID_SELO, S.STATUS FROM SELO_ESTOQUE S WHERE (S.NUMERO = ") + QuotedStr(p_Selo) +
        QStringLiteral(")"));
    if (!ds)
        return false;
    if (ds->Vazio()) {
        ExibeMensagem(0, QStringLiteral("Selo não localizado."), MSG_INFORMACAO);
        return false;
    }
    // Only the first row decides, even if the number occurs more than once in the stock.
    ds->Primeiro();
    if (ds->CampoPorNome(QStringLiteral("STATUS")).ComoTexto() == QLatin1String("U"))
        return true;
    ExibeMensagem(0, QStringLiteral("Selo ainda não utilizado"), MSG_INFORMACAO);
    return false;
}

bool TAtos_movimentoCTR::GeraLogIncluirMovimento(int p_ID_Movimento, const QString& p_Informacao)
{
    return GeraLogMovimento(p_ID_Movimento, TUc_auditoriaCTR::OP_INCLUSAO, p_Informacao);
}

bool TAtos_movimentoCTR::GeraLogAlterarMovimento(int p_ID_Movimento, const QString& p_Informacao)
{
    return GeraLogMovimento(p_ID_Movimento, TUc_auditoriaCTR::OP_ALTERACAO, p_Informacao);
}

bool TAtos_movimentoCTR::GeraLogExcluirMovimento(int p_ID_Movimento, const QString& p_Informacao)
{
    return GeraLogMovimento(p_ID_Movimento, QStringLiteral("EXCLUSÃO"), p_Informacao);
}

// Shared by the three public log methods, which differ only in the operation text they pass.
bool TAtos_movimentoCTR::GeraLogMovimento(int p_ID_Movimento, const QString& p_Operacao, const QString& p_Informacao)
{
    // True here means that nothing had to be logged, not that a row exists: user 999999997 is
    // audited, 999999998 and above are not.
    if (TUsuarioLogado::UCIdUser >= 999999998)
        return true;
    TDMClient* cliente = DMClient();
    if (!cliente)
        return false;
    TUc_auditoriaCTR auditoria;
    // The key is drawn here because the row is built by hand and inserted directly, outside the
    // pending script.
    auditoria.ID_AUDITORIA = int(RetornaGenerator(auditoria, 1));
    auditoria.OPERACAO = p_Operacao;
    auditoria.TABELA = QStringLiteral("ATOS_MOVIMENTO");
    auditoria.APELIDO_AUDITORIA = QStringLiteral("ATOS_MOVIMENTO");
    // The key is stored as readable text: movement 42 gives "ID_MOVIMENTO = 42". Searches of the
    // audit by movement depend on this exact form.
    auditoria.CHAVE = QStringLiteral("ID_MOVIMENTO = ") + QString::number(p_ID_Movimento);
    // The time is requested through the client from the server, since workstation clocks may
    // disagree and would spoil the order of the audit rows.
    auditoria.DATAOPERACAO = cliente->RetornaData_HoraServidor(TDateTime::Agora(), false);
    auditoria.FORMULARIO = QStringLiteral("FrmMovimentoDiarioSIGEX");
    auditoria.COMPUTADOR = TInfoConexao::NomeComputador;
    auditoria.EMPRESADUXOR = QStringLiteral("01");
    auditoria.UCIDUSER = TUsuarioLogado::UCIdUser;
    auditoria.INFORMACAO = p_Informacao;
    return InsertDireto(auditoria, true, true);
}

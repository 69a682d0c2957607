/*
 * Holds the rules of a marriage record between the screens and the database: defaults and
 * numbering of a new one, checks before saving, the search query, the copying of screen sections
 * and the changes of status. A process and its later registration share the CASAMENTO table, told
 * apart by whether LIVROCASAMENTO is null. A new record starts with a previewed number that
 * DefineGeneratorFinal settles. Status changes ask for authorization first and only then write.
 * Calls to the client and server objects use the shared one when it exists and a local one
 * otherwise.
 */
#include "marriage/casamento/CasamentoCTR.h"

#include "acts/praticados/ConsultaAtosPraticados.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "core/base/Datas.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "shell/empresa/InfoEmpresa.h"
#include "users/liberacao/LiberatransacaoCTR.h"

#include <optional>

namespace {

QString Inteiro(int p_Valor)
{
    return QString::number(p_Valor);
}

// The same number appears in the LinhaNivel line of both requests and in NivelSituacao of Especie,
// so change them together.
bool AutorizaSituacao(const QStringList& p_Pedido)
{
    return TLiberatransacaoCTR::AutorizaTransacao(14, p_Pedido);
}

// Returns the shared client, or builds one inside the caller's optional when there is none. The
// reference then points into that optional, so the caller must declare it in a scope that outlasts
// the use.
TDMClient& Cliente(std::optional<TDMClient>& p_Proprio)
{
    if (TDMClient* c = DMClient())
        return *c;
    return p_Proprio.emplace();
}

}  // namespace

std::unique_ptr<TCasamentoCTR> TCasamentoCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                            const QString& p_ListaDeCampos)
{
    return CarregaPorCodigo<TCasamentoCTR>(p_Codigo, p_Status, p_ListaDeCampos);
}

std::unique_ptr<TCasamentoCTR> TCasamentoCTR::NovoRegistro()
{
    auto o = std::make_unique<TCasamentoCTR>();
    // Only a preview: the generator is asked with 0 here and with 1 in DefineGeneratorFinal. If it
    // answers 100, the new record shows process 101, and another record may still take that number
    // before this one is saved.
    o->m_ChavePrevia = int(RetornaGenerator(*o, 0)) + 1;
    o->PROCESSO = o->m_ChavePrevia;
    o->TIPOREGISTRO = QStringLiteral("R");
    o->DOCUMENTOSEXIGIDOS = QStringLiteral("1, 3 e 4");
    o->DATAPROCESSO = DataServidor::Valor().ParteData();
    o->REGIMEDEBENS = QStringLiteral("CP");
    o->TIPOCASAMENTO = QStringLiteral("C");
    o->LETRA_LIVRO = LETRA_LIVRO_B;
    o->LOCALCASAMENTO = QStringLiteral("T");
    for (QString* s : {&o->DISPENSAEDITAL, &o->GRATUITO, &o->AUTORIZADO, &o->COMUNITARIO, &o->JUDICIAL,
                       &o->ALTERADO_SIRC})
        *s = QStringLiteral("N");
    o->SITUACAOREGISTRO = QStringLiteral("A");
    o->CODLOCALIDADE = TCartorio::CodLocalidade;
    o->CODESCREVENTE = TCartorio::CodEscreventePadrao;
    o->CODCIDADE = TInfoEmpresa::CodCidade;
    o->CELEBRANTE = TCartorio::NomeCelebrante;
    o->NOMELOCALCASAMENTO = TCartorio::NomeLocalCasamento;
    o->HORACASAMENTO_IS_NULL = true;
    return o;
}

void TCasamentoCTR::DefineGeneratorFinal()
{
    // Takes a real number when there is none or when the previewed one was left alone; any other
    // positive number is kept. With a preview of 101, a PROCESSO of 101 is replaced by what the
    // generator gives, while 250 stays.
    if (PROCESSO <= 0 || PROCESSO == m_ChavePrevia)
        PROCESSO = int(RetornaGenerator(*this, 1));
    // With the preview cleared, a second call keeps the number: PROCESSO is positive and no longer
    // equal to the preview, so no further number is used up.
    m_ChavePrevia = 0;
}

bool TCasamentoCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion needs no valid data, so a record that would fail the checks can still be removed.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    if (!ValidaDadosCasamento())
        return false;
    DefineListasNulosCasamento();
    return true;
}

void TCasamentoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                          QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                          QString& p_FiltroInativo)
{
    // Registrations list book, page and term and know only CANCELADO and ATIVO; processes add
    // ENVIADO and PUBLICADO. In both, a code the CASE doesn't list reads as ATIVO.
    const bool registro = TipoCadastro == TTipoCadastro::tcCasamento;
    if (registro)
        p_Select = QStringLiteral(
            "SELECT O.NOMENOIVO, A.NOMENOIVA, PROCESSO,  CASE WHEN LETRA_LIVRO = 'B0' THEN 'B' ELSE 'B-Aux' END AS "
            "LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, MATRICULA, C.DATAREGISTRO, "
            "CASE WHEN SITUACAOREGISTRO = 'C' THEN 'CANCELADO' ELSE 'ATIVO' END AS SITUACAOREGISTRO, "
            "MOTIVOCANCELADO, JUDICIAL, O.NOVONOMENOIVO, A.NOVONOMENOIVA, O.NOMENOIVO_FONETICO, "
            "O.NOVONOMENOIVO_FONETICO, A.NOMENOIVA_FONETICO, A.NOVONOMENOIVA_FONETICO, ");
    else
        p_Select = QStringLiteral(
            "SELECT PROCESSO, O.NOMENOIVO, A.NOMENOIVA, CASE WHEN SITUACAOREGISTRO = 'C' THEN 'CANCELADO' WHEN "
            "SITUACAOREGISTRO = 'E' THEN 'ENVIADO' WHEN SITUACAOREGISTRO = 'P' THEN 'PUBLICADO' ELSE 'ATIVO' END AS "
            "SITUACAOREGISTRO, MOTIVO_SIT_PROCESSO, O.CODCIDADE, ");
    // Both column lists above end in a comma because these common columns are appended to them.
    // The extra columns for registrations, added after this, bring their own leading comma.
    p_Select += QStringLiteral(
        "DATAPROCESSO, DATACASAMENTO, HORACASAMENTO, "
        "CASE WHEN TIPOCASAMENTO = 'C' THEN 'Civil' "
        "WHEN TIPOCASAMENTO = 'R' THEN 'Religioso' "
        "WHEN TIPOCASAMENTO = 'U' THEN 'União Estável' END AS TIPOCASAMENTO, "
        "CASE WHEN REGIMEDEBENS = 'CP' THEN 'Comunhão Parcial de Bens' "
        "WHEN REGIMEDEBENS = 'CU' THEN 'Comunhão Universal de Bens' "
        "WHEN REGIMEDEBENS = 'PF' THEN 'Participação Final nos Aquestos' "
        "WHEN REGIMEDEBENS = 'SB' THEN 'Separação de Bens' "
        "WHEN REGIMEDEBENS = 'SO' THEN 'Separação Obrigatória de Bens' "
        "WHEN REGIMEDEBENS = 'NI' THEN 'Não Informado' END AS REGIMEDEBENS, "
        "LIVROEDITAL, FOLHAEDITAL, FVEDITAL, ORDEMEDITAL, MATRICULA_EDITAL, DATAPUBLICACAO, DATAHABILITACAO, "
        "GRATUITO, "
        "DDD, FONE, DDDOUTROFONE, OUTROFONE, "
        "HOMOAFETIVO, COMUNITARIO, HAB_OUTRA_SERVENTIA, CASA_OUTRA_SERVENTIA, EDITAL_OUTRA_SERVENTIA, "
        "NOMELOCALCASAMENTO, TIPOREGISTRO, CODLOCALIDADE, DATADIGITADO ");
    if (registro)
        p_Select += QStringLiteral(", ENVIADO_SIRC, ALTERADO_SIRC ");
    p_From = QStringLiteral(
        "FROM CASAMENTO C JOIN NOIVO O ON (C.CODNOIVO = O.CODNOIVO) JOIN NOIVA A ON (C.CODNOIVA = A.CODNOIVA)");
    p_WhereFixo = TipoCadastro == TTipoCadastro::tcProcesso ? QStringLiteral("WHERE (LIVROCASAMENTO IS NULL)")
                                                            : QStringLiteral("WHERE (LIVROCASAMENTO IS NOT NULL)");
    p_WhereFiltro = QStringLiteral("WHERE PROCESSO IS NULL");
    p_Order = QStringLiteral("ORDER BY PROCESSO");
    if (TipoCadastro == TTipoCadastro::tcProcesso) {
        // These compare with the words produced by the CASE above, not with the stored letters, so
        // a label changed there must be changed here too.
        p_FiltroAtivo = QStringLiteral("SITUACAOREGISTRO = 'ATIVO' ");
        p_FiltroInativo = QStringLiteral("SITUACAOREGISTRO = 'CANCELADO' OR SITUACAOREGISTRO = 'ENVIADO' ");
    } else {
        p_FiltroAtivo.clear();
        p_FiltroInativo.clear();
    }
}

bool TCasamentoCTR::Dados_DoRegistro_Para_Classe(TCasamentoCTR& o, const TDadosRegistroCasamento& p)
{
    return SecaoParaClasse([&] {
        o.LIVROCASAMENTO = p.Livro;
        o.FOLHACASAMENTO = p.Folha;
        o.ORDEMCASAMENTO = p.Termo;
        o.FRENTEVERSO = p.FrenteVerso;
        o.MATRICULA = p.Matricula;
        o.DATAREGISTRO = p.DataRegistro;
        // The book letter isn't read from the screen section: it is worked out from the marriage
        // type and the registration date, so a change of either has to recompute it.
        o.LETRA_LIVRO = RetornaLetra_Livro(p.TipoCasamento, p.DataRegistro);
        o.CODESCREVENTE = p.CodEscrevente;
        o.CODCIDADE = p.CidadeCasamento;
        o.CODLOCALIDADE = p.CodLocalidade;
        // An alteration sets type R whatever the screen holds; other operations keep the screen's
        // value.
        o.TIPOREGISTRO = p.Operacao == OP_ALTERAR ? QStringLiteral("R") : p.TipoRegistro;
        o.TIPOCASAMENTO = p.TipoCasamento;
        o.SITUACAOREGISTRO = p.SituacaoRegistro;
        o.MOTIVOCANCELADO = p.MotivoCancelado;
        o.HOMOAFETIVO = p.Homoafetivo;
        o.OBSERVACAO = p.Observacao;
        o.HAB_OUTRA_SERVENTIA = p.Hab_OutraServentia;
        o.MOTIVO_SIT_PROCESSO = p.Motivo_Sit_Processo;
        o.ID_MOVIMENTO = p.IDMovimento;
        o.CASA_OUTRA_SERVENTIA = p.Casamento_Outra_Serventia;
        o.EDITAL_OUTRA_SERVENTIA = p.Edital_Outra_Serventia;
        o.JUDICIAL = p.Judicial;
    });
}

// Copies the section first and checks the dates on the object afterwards, so when the date check
// returns false the object already holds the new values. A caller that goes on using it after a
// refusal must allow for that.
bool TCasamentoCTR::Dados_DoProcesso_Para_Classe(TCasamentoCTR& o, const TDadosProcessoCasamento& p)
{
    if (!SecaoParaClasse([&] {
            o.DATAPROCESSO = p.DataProcesso;
            o.DATAPUBLICACAO = p.DataPublicacao;
            o.DATAHABILITACAO = p.DataHabilitacao;
            o.DATATERMOVISTA = p.DataTermoVista;
            o.DATADIGITADO = p.DataDigitado;
            o.DATACASAMENTO = p.DataCasamento;
            HoraDaTela(p.HoraCasamento, o.HORACASAMENTO, o.HORACASAMENTO_SET_NULL);
            o.AUTORIZADO = p.Autorizado;
            o.DOCUMENTOSEXIGIDOS = p.DocumentosExig;
            o.GRATUITO = p.Gratuito;
            o.ANOTACAOREGIMEBENS = p.AnotacoesRegime;
            o.COMUNITARIO = p.Comunitario;
            o.DDD = p.DDD;
            o.FONE = p.Fone;
            o.DDDOUTROFONE = p.DDDOutroFone;
            o.OUTROFONE = p.OutroFone;
        }))
        return false;
    // The check needs all three dates; with one of them blank, such as a ceremony not yet dated,
    // the edital date passes unchecked.
    if (!o.DATAPUBLICACAO.Vazia() && !o.DATACASAMENTO.Vazia() && !o.DATAPROCESSO.Vazia()) {
        QString motivo;
        if (!ValidaData(motivo, o.DATAPUBLICACAO, o.DATAPROCESSO, o.DATACASAMENTO)) {
            ExibeMensagem(0, QStringLiteral("Data do Edital inválida."), MSG_INFORMACAO);
            return false;
        }
    }
    return true;
}

bool TCasamentoCTR::Dados_DoCasamento_Para_Classe(TCasamentoCTR& o, const TDadosCerimoniaCasamento& p)
{
    return SecaoParaClasse([&] {
        o.REGIMEDEBENS = p.RegimeBens;
        o.CELEBRANTE = p.Celebrante;
        o.IGREJA = p.Igreja;
        o.NOMELOCALCASAMENTO = p.NomeLocalCasamento;
        o.DATAAGENDAMENTO = p.DataAgendamento;
        o.TESTEMUNHAS = p.TestemunhaProcesso;
        o.TESTEMUNHACASAMENTO = p.TestemuhaCasamento;
    });
}

bool TCasamentoCTR::Dados_DoEdital_Para_Classe(TCasamentoCTR& o, const TDadosEditalCasamento& p)
{
    return SecaoParaClasse([&] {
        o.DISPENSAEDITAL = p.DispensaEdital;
        o.LIVROEDITAL = p.LivroEdital;
        o.FOLHAEDITAL = p.FolhaEdital;
        o.ORDEMEDITAL = p.OrdemEdital;
        o.FRENTEVERSO = p.FrenteVerso;
        o.CODJORNAL = p.CodJornal;
        o.VALORBASEFUNJEC = Currency::DeDouble(p.ValorBaseFUNJECC);
        o.BASEFUNJECCASAMENTO = Currency::DeDouble(p.BaseFUNJECCCasamento);
    });
}

// The start of the union is kept both as a date and as separate day, month and year, copied as
// given with no check here that they agree.
bool TCasamentoCTR::Dados_UniaoEstavel_Para_Classe(TCasamentoCTR& o, const TDadosUniaoEstavelCasamento& p)
{
    return SecaoParaClasse([&] {
        o.CODJUIZ = p.CodJuiz;
        o.NUMEROAUTOS = p.NumAutos;
        o.DATAINICIOUE = p.DataInicioUE;
        o.DIAINICIOUE = p.DiaInicioUE;
        o.MESINICIOUE = p.MesInicioUE;
        o.ANOINICIOUE = p.AnoInicioUE;
        o.DATAPROLATADAUE = p.DataProlatadaUE;
        o.DATAJULGADOUE = p.DataJulgadoUE;
        o.FOLHASENTENCAUE = p.FolhaSentecaUE;
    });
}

bool TCasamentoCTR::DefineSituacaoProcesso(TCasamentoCTR& p_oCasamento, const QString& p_NomeNoivo,
                                           const QString& p_NomeNoiva, const QString& p_ScriptJunto)
{
    const QString& s = p_oCasamento.SITUACAOREGISTRO;
    // The text serves only the authorization request. Code A, and any code not tested below, is
    // described as active.
    QString status = QStringLiteral("Status = Ativo");
    if (s == QLatin1String("C"))
        status = QStringLiteral("Status = Cancelado");
    else if (s == QLatin1String("E"))
        status = QStringLiteral("Status = Enviado outra Serventia");
    else if (s == QLatin1String("P"))
        status = QStringLiteral("Status = Edital de outra Serventia publicado");
    const QStringList pedido{
        TLiberatransacaoCTR::LinhaNivel(14),
        QStringLiteral("/IALTERAR SITUAÇÃO DE PROCESSO DE CASAMENTO: ") + status,
        QStringLiteral("/CNoivos: ") + Apara(p_NomeNoivo) + QStringLiteral(" e ") + Apara(p_NomeNoiva)};
    // A refusal returns before the status is written, though p_oCasamento keeps the new status the
    // caller put in it.
    if (!AutorizaSituacao(pedido))
        return false;
    std::optional<TDMClient> proprio;
    // The reason goes to MOTIVO_SIT_PROCESSO here, while DefineSituacaoRegistro reaches the same
    // client call with MOTIVOCANCELADO; the two columns keep the reasons of the process and of the
    // registration apart.
    return Cliente(proprio).DefineSituacaoRegistroCasamento(p_oCasamento.PROCESSO, s,
                                                            QStringLiteral("MOTIVO_SIT_PROCESSO"),
                                                            p_oCasamento.MOTIVO_SIT_PROCESSO, p_ScriptJunto);
}

bool TCasamentoCTR::DefineSituacaoRegistro(TCasamentoCTR& o, const QString& p_NomeNoivo, const QString& p_NomeNoiva,
                                           const QString& p_ScriptJunto)
{
    // Only A counts as active here; every other code is announced as inactive.
    const QString status = o.SITUACAOREGISTRO == QLatin1String("A") ? QStringLiteral("Status = Ativo")
                                                                    : QStringLiteral("Status = Inativo");
    const QStringList pedido{
        TLiberatransacaoCTR::LinhaNivel(14),
        QStringLiteral("/IALTERAR SITUAÇÃO DE REGISTRO DE CASAMENTO: ") + status,
        RegrasRegistroCivil::LinhaNumeracao(Inteiro(o.LIVROCASAMENTO), Inteiro(o.FOLHACASAMENTO), o.FRENTEVERSO,
                                            Inteiro(o.ORDEMCASAMENTO), false),
        QStringLiteral("/CNoivos: ") + Apara(p_NomeNoivo) + QStringLiteral(" e ") + Apara(p_NomeNoiva)};
    if (!AutorizaSituacao(pedido))
        return false;
    // Goes through the function stored in Especie, so code that holds only a TEspecieRegistro can
    // write the status in the same way.
    return Especie().GravaSituacao(o.PROCESSO, o.SITUACAOREGISTRO, o.MOTIVOCANCELADO, p_ScriptJunto);
}

const TEspecieRegistro& TCasamentoCTR::Especie()
{
    // Filled once, on the first call; later calls return the same const object, so nothing that
    // varies per record or per book belongs in it.
    static const TEspecieRegistro especie = [] {
        TEspecieRegistro e;
        e.Tabela = QStringLiteral("CASAMENTO");
        e.ColunaChave = QStringLiteral("PROCESSO");
        e.Apelido = QStringLiteral("C");
        e.ColunaLivro = QStringLiteral("LIVROCASAMENTO");
        e.ColunaFolha = QStringLiteral("FOLHACASAMENTO");
        e.ColunaTermo = QStringLiteral("ORDEMCASAMENTO");
        e.ColunasNome = {QStringLiteral("NOMENOIVO"), QStringLiteral("NOMENOIVA")};
        e.Sequencia = QStringLiteral("CASAMENTO");
        e.NomeRegistro = QStringLiteral("CASAMENTO");
        e.NomeRegistroAcentuado = e.NomeRegistro;
        e.NivelSituacao = 14;
        e.GrupoAtos = TGrupoAtos::Casamento;
        e.TabelaAto = tbrCASAMENTO;
        e.Averbacoes = AVERBACOES_CASAMENTO;
        e.ClasseAverbacao = QStringLiteral("TFrmAverbaCasamento");
        e.ClasseSituacao = QStringLiteral("TFrmSituacaoRegCasamento");
        e.TituloSituacao = QStringLiteral("Situação do Registro - Casamento");
        e.GrupoDadosSituacao = QStringLiteral(" Dados do Casamento");
        e.ColunasSituacao = QStringLiteral("PROCESSO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, "
                                           "SITUACAOREGISTRO, MOTIVOCANCELADO");
        e.NomesNoivos = true;
        e.Formulario = QStringLiteral("FrmProcessoCasamento");
        e.TextoTipo = QStringLiteral("Registro de Casamento");
        e.MostraAlteradoSIRC = false;
        // Captures nothing because it lives as long as the static; the local client, if one is
        // needed, lasts for a single call.
        e.GravaSituacao = [](int p_Codigo, const QString& p_Situacao, const QString& p_Motivo,
                             const QString& p_ScriptJunto) {
            std::optional<TDMClient> proprio;
            return Cliente(proprio).DefineSituacaoRegistroCasamento(
                p_Codigo, p_Situacao, QStringLiteral("MOTIVOCANCELADO"), p_Motivo, p_ScriptJunto);
        };
        return e;
    }();
    return especie;
}

TEspecieRegistro TCasamentoCTR::EspecieDoLivro(const QString& p_LetraLivro)
{
    // A copy, so the digit and the key of one book don't leak into the shared description.
    TEspecieRegistro e = Especie();
    e.DigitoLivro = ParametrosLivroCasamento(p_LetraLivro).TipoLivroCNJ;
    // Each book's claims: the book's letter comes after the locality.
    const QString letra = Apara(p_LetraLivro);
    // The letter is captured by value since the function outlives this call. Locality 3, letter
    // B0, book 12 and term 345 give "3/B0/12/345", so equal book and term numbers under two
    // letters get different keys.
    e.ChaveNumeracao = [letra](int p_CodLocalidade, int p_Livro, int p_Termo) {
        return QStringLiteral("%1/%2/%3/%4").arg(p_CodLocalidade).arg(letra).arg(p_Livro).arg(p_Termo);
    };
    return e;
}

void TCasamentoCTR::ProximoLivroFolhaCasamento(int p_CodLocalidade, int p_NumMaximoFolhas,
                                               const QString& p_ControlaFV, const QString& p_LetraLivro,
                                               int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV,
                                               int p_CodProcesso, TDateTime p_DataRegistro)
{
    std::optional<TDMClient> proprio;
    Cliente(proprio).ProximoLivroFolhaCasamento(p_CodLocalidade, p_NumMaximoFolhas, p_ControlaFV, p_LetraLivro,
                                                p_Livro, p_Folha, p_Termo, p_FV, p_CodProcesso, p_DataRegistro);
}

bool TCasamentoCTR::DesfazCasamento(int p_CodProcesso)
{
    std::optional<TDMClient> proprio;
    return Cliente(proprio).DesfazCasamento(p_CodProcesso);
}

bool TCasamentoCTR::AcertaLivroDepPrevio(int p_Processo)
{
    // Declared outside the if so that a server built there outlives the loop that uses the
    // pointer.
    std::optional<TDMServer> proprio;
    TDMServer* servidor = DMServer();
    if (!servidor)
        servidor = &proprio.emplace(false);
    // Runs the procedure once for H and then for C. For process 12 the first script is EXECUTE
    // PROCEDURE SP_CASA_DEPPREVIO(12, 'H'); followed by the separator. A reply other than exactly
    // OK ends the method, so a failure on H means C isn't run, and a failure on C comes after H
    // has already been sent.
    for (const char* tipo : {"H", "C"}) {
        const QString resposta = servidor->DMS_ExecutaScriptNoBanco(
            QStringLiteral("EXECUTE PROCEDURE SP_CASA_DEPPREVIO(") + Inteiro(p_Processo) + QStringLiteral(", ") +
                QuotedStr(QLatin1String(tipo)) + QStringLiteral("); ") + SeparadorScript(),
            false);
        if (resposta != QLatin1String("OK"))
            return false;
    }
    return true;
}

bool TCasamentoCTR::PodeImprimirDocumento(const QString& p_SituacaoRegistro, const QString& p_TipoRegistro,
                                          const QString& p_TextoOperacao)
{
    return RegrasRegistroCivil::PodeImprimirDocumento(p_SituacaoRegistro, p_TipoRegistro, p_TextoOperacao);
}

void TCasamentoCTR::VerAtosPraticados_Casamento(int p_CodProcesso, const QString& p_Nome, QString& p_NumSelo,
                                                int& p_CodAtoTJ)
{
    // Cleared first so that a value left by an earlier call can't pass for a result.
    p_NumSelo.clear();
    TConsultaAtosPraticados consulta;
    // Two ways to reach the acts: WHERE_1 goes by the process number on R, WHERE_2 by the movement
    // joined from CASAMENTO. The test ID_MOVIMENTO > 0 leaves out a marriage with no movement
    // recorded.
    consulta.JOIN_TABELA = QStringLiteral(" JOIN CASAMENTO F ON (F.ID_MOVIMENTO = M.ID_MOVIMENTO) ");
    consulta.WHERE_1 = QStringLiteral(" WHERE (R.PROCESSO = ") + Inteiro(p_CodProcesso) + QStringLiteral(") ");
    consulta.WHERE_2 = QStringLiteral(" WHERE (F.ID_MOVIMENTO > 0) AND (F.PROCESSO = ") + Inteiro(p_CodProcesso) +
                       QStringLiteral(") ");
    consulta.IDENTIFICACAO = QStringLiteral("CASAMENTO");
    consulta.NOMEPARTE = p_Nome;
    QString codAto;
    // The act's date is the program's server date, never the workstation's.
    TDateTime dataDoAto = DataServidor::Valor();
    consulta.ConsultaAtosPraticados(p_NumSelo, codAto, dataDoAto);
    // The code arrives as text; toInt turns an empty or non-numeric one into 0, so the caller
    // can't tell those cases from a real 0.
    p_CodAtoTJ = codAto.toInt();
}

/*
 * Holds the behaviour common to the annotations of births, deaths, marriages and Livro E, written
 * once as templates over the kind's class. Each kind supplies a descriptor through Tipo(), whose
 * member pointers and column names let the shared code reach the kind's own key, number and
 * registration date. Saving passes through PodeGravar, which settles the type, checks the dates
 * and the referenced registry number, works out the SIRC state and then lists the empty columns,
 * in that order. Deletion asks for a release and prepares the audit statements before it touches
 * the script, and printing reads the row again instead of using what the form shows.
 */
#include "livroe/averbacoes/AverbacaoCTR.h"

#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Processando.h"
#include "documents/redacao/NomesFrases.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/ModeloWord.h"
#include "documents/word/RotinasWord.h"
#include "entries/comum/DocumentosRegistroCivil.h"
#include "livroe/averbacoes/AverbaCasamentoCTR.h"
#include "livroe/averbacoes/AverbaLivroECTR.h"
#include "livroe/averbacoes/AverbaNascCTR.h"
#include "livroe/averbacoes/AverbaObitosCTR.h"
#include "users/audit/AuditoriaCadastro.h"
#include "users/audit/Uc_auditoriaCTR.h"
#include "shell/empresa/InfoEmpresa.h"
#include "users/liberacao/LiberatransacaoCTR.h"

#include <QStringList>

namespace {
// ExcluirAverbacao uses this both for the level line shown in the request and for the
// authorisation itself, so the two can't disagree.
constexpr int NIVEL_EXCLUSAO_AVERBACAO = 40;
}

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// values go by position in the order of TTipoAverbacao; neighbouring strings swapped by mistake
// would still compile. The three empty strings are the audit table, alias and form: with no table,
// ExcluirAverbacao makes no audit row of its own for births and relies on p_AuditoriaJunta for
// one.
const TTipoAverbacao<TAverbaNascCTR>& TAverbaNascCTR::Tipo()
{
    static const TTipoAverbacao<TAverbaNascCTR> tipo{
        &TAverbaNascCTR::CODNASCIMENTO, &TAverbaNascCTR::NUMAVERBANASC, &TAverbaNascCTR::DATA_REGISTRO_NASCIMENTO,
        QStringLiteral("CODNASCIMENTO"), QStringLiteral("NUMAVERBANASC"),
        QStringLiteral("Anterior a data do Registro de Nascimento."), false,
        QStringLiteral("/IEXCLUSÃO DE AVERBAÇÃO DE NASCIMENTO"), QString(), QString(), QString(),
        QStringLiteral("AVERBACAO_NASC.DOT"),
        QStringLiteral("O documento de impressão de averbação de Nascimento\rArquivo:  ")};
    return tipo;
}

// The one kind that names an audit table here, so ExcluirAverbacao builds an audit row for OBITO
// by itself, besides whatever the caller's function adds.
const TTipoAverbacao<TAverbaObitosCTR>& TAverbaObitosCTR::Tipo()
{
    static const TTipoAverbacao<TAverbaObitosCTR> tipo{
        &TAverbaObitosCTR::CODOBITO, &TAverbaObitosCTR::NUMAVERBAOBITO, &TAverbaObitosCTR::DATA_REGISTRO_OBITO,
        QStringLiteral("CODOBITO"), QStringLiteral("NUMAVERBAOBITO"),
        QStringLiteral("Anterior a data de Registro do Óbito"), false,
        QStringLiteral("/IEXCLUSÃO DE AVERBAÇÃO DE ÓBITO"), QStringLiteral("OBITO"), QStringLiteral("AVERBAOBITO"),
        QStringLiteral("FrmRegistroObito"), QStringLiteral("AVERBACAO_OBITO.DOT"),
        QStringLiteral("O documento de impressão de averbação de Óbito\r\nArquivo:  ")};
    return tipo;
}

// The marriage's key is PROCESSO, a name that breaks the COD pattern of the other three kinds; the
// conditions and the select take it from ColunaRegistro, so no shared code spells it out.
const TTipoAverbacao<TAverbaCasamentoCTR>& TAverbaCasamentoCTR::Tipo()
{
    static const TTipoAverbacao<TAverbaCasamentoCTR> tipo{
        &TAverbaCasamentoCTR::PROCESSO, &TAverbaCasamentoCTR::NUMAVERBACASA,
        &TAverbaCasamentoCTR::DATA_REGISTRO_CASAMENTO, QStringLiteral("PROCESSO"), QStringLiteral("NUMAVERBACASA"),
        QStringLiteral("Anterior a data de Registro do Casamento"), false,
        QStringLiteral("/IEXCLUSÃO DE AVERBAÇÃO DE CASAMENTO"), QString(), QString(), QString(),
        QStringLiteral("AVERBACAO_CASA.DOT"),
        QStringLiteral("O documento de impressão de averbação de Casamento\r\nArquivo:  ")};
    return tipo;
}

// The true value makes DefineEstadoSIRC leave ALTERADO_SIRC empty for an annotation never sent,
// which PreencheListas then lists as null. The other kinds store "N" in that case.
const TTipoAverbacao<TAverbaLivroECTR>& TAverbaLivroECTR::Tipo()
{
    static const TTipoAverbacao<TAverbaLivroECTR> tipo{
        &TAverbaLivroECTR::CODLIVROE, &TAverbaLivroECTR::NUMAVERBALIVROE, &TAverbaLivroECTR::DATA_REGISTRO_LIVROE,
        QStringLiteral("CODLIVROE"), QStringLiteral("NUMAVERBALIVROE"),
        QStringLiteral("Anterior a data do Registro no Livro E."), true,
        QStringLiteral("/IEXCLUSÃO DE AVERBAÇÃO DE LIVRO E"), QString(), QString(), QString(),
        QStringLiteral("AVERBACAO_LIVROE.DOT"),
        QStringLiteral("O documento de impressão de averbação de Livro E\rArquivo:  ")};
    return tipo;
}

// Runs while the kind's class builds its map, at the place of its first COLUNAS_COMUNS, so the
// order of the calls below becomes part of the table's column order.
template <class C>
void TAverbacaoCTR<C>::MapeiaTexto(TConstrutorMapa& c, const char* p_TituloData, const char* p_TituloTexto)
{
    using A = TAverbacaoCTR<C>;
    // The generic member pointer lets one helper map dates and strings alike. The column name is
    // given once and serves both the map and the TCampo, so the two stay equal.
    auto coluna = [&c](const char* p_Nome, auto A::*p_Membro, const TOpcoesCampo& p_Opcoes) {
        c.Coluna(p_Nome, p_Membro, TCampo(QString::fromLatin1(p_Nome), p_Opcoes));
    };
    // Captions hold accented letters and are read as UTF-8; read as Latin-1, "Descrição" would
    // come out garbled. Column names are plain ASCII, for which Latin-1 gives the same result.
    coluna("DATAREGISTRO", &A::DATAREGISTRO,
           {.Titulo = QString::fromUtf8(p_TituloData), .PodeSerNulo = false, .TamanhoColunaGrid = 16,
            .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    coluna("AVERBACAO", &A::AVERBACAO,
           {.Titulo = QString::fromUtf8(p_TituloTexto), .PodeSerNulo = false, .MostraNoGride = false,
            .TipoCampo = ftMemo});
    coluna("TIPO_AVERB_ANOT", &A::TIPO_AVERB_ANOT, {.Titulo = "Tipo", .Tamanho = 1, .TamanhoColunaGrid = 12});
    coluna("IMPRIME_NA_CERTIDAO", &A::IMPRIME_NA_CERTIDAO,
           {.Titulo = "Imprime na Certidão", .Tamanho = 1, .TamanhoColunaGrid = 19, .AlinhamentoGrid = "C"});
    coluna("DATA_DIGITADO", &A::DATA_DIGITADO,
           {.Titulo = "Data Digitado", .TamanhoColunaGrid = 13, .CampoTimeStamp = true, .AlinhamentoGrid = "C",
            .TipoCampo = ftDate});
}

// The second run of shared columns, placed by the kind's class after its own ones. All of them may
// stay empty, which is why PreencheListas treats each as optional.
template <class C>
void TAverbacaoCTR<C>::MapeiaMotivoSIRC(TConstrutorMapa& c)
{
    using A = TAverbacaoCTR<C>;
    auto coluna = [&c](const char* p_Nome, auto A::*p_Membro, const TOpcoesCampo& p_Opcoes) {
        c.Coluna(p_Nome, p_Membro, TCampo(QString::fromLatin1(p_Nome), p_Opcoes));
    };
    coluna("MOTIVO", &A::MOTIVO, {.Tamanho = 2, .MostraNoGride = false, .PermiteConsulta = false});
    coluna("DATA_MOTIVO", &A::DATA_MOTIVO,
           {.MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    coluna("PROCESSOJUDICIAL", &A::PROCESSOJUDICIAL, {.Tamanho = 30, .MostraNoGride = false, .PermiteConsulta = false});
    coluna("DATASENTENCAJUDICIAL", &A::DATASENTENCAJUDICIAL,
           {.MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    coluna("ENVIADO_SIRC", &A::ENVIADO_SIRC,
           {.Titulo = "Enviado SIRC", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .AlinhamentoGrid = "C",
            .TipoCampo = ftDate});
    coluna("MATRICULA_REF", &A::MATRICULA_REF, {.Titulo = "Matrícula Referenciada", .Tamanho = 32, .TamanhoColunaGrid = 40});
    coluna("ALTERADO_SIRC", &A::ALTERADO_SIRC,
           {.Titulo = "Atualizado SIRC", .Tamanho = 1, .TamanhoColunaGrid = 15, .AlinhamentoGrid = "C"});
}

// Besides naming the type for the messages, this changes the object: "V" and "R" lose their
// MATRICULA_REF. PodeGravar therefore calls it before validating that number, so a leftover
// reference from an annotation switched from "N" to "V" can't block the save. An empty or unknown
// type is also called "Averbação" but keeps its reference.
template <class C>
QString TAverbacaoCTR<C>::PalavraDoTipo()
{
    C& a = Eu();
    if (a.TIPO_AVERB_ANOT == QLatin1String("N"))
        return QStringLiteral("Anotação");
    // Only an anotação points at another entry.
    if (a.TIPO_AVERB_ANOT == QLatin1String("V")) {
        a.MATRICULA_REF.clear();
        return QStringLiteral("Averbação");
    }
    if (a.TIPO_AVERB_ANOT == QLatin1String("R")) {
        a.MATRICULA_REF.clear();
        return QStringLiteral("Retificação");
    }
    return QStringLiteral("Averbação");
}

// Stops at the first date that fails, shows one message and returns false; the object is not
// changed. The type's word is passed in so that the first two messages name what the clerk is
// typing.
template <class C>
bool TAverbacaoCTR<C>::ValidaDatas(const QString& p_Palavra)
{
    C& a = Eu();
    // An empty date is for the required-field check to name.
    if (a.DATAREGISTRO.Vazia())
        return true;
    // Only the day counts. With the server at 09:00 on 10 May, an annotation stamped 15:00 on the
    // same day passes, while one of 11 May is refused.
    const TDateTime data = a.DATAREGISTRO.ParteData();
    auto recusa = [](const QString& p_Texto) {
        ExibeMensagem(0, p_Texto, MSG_ERRO);
        return false;
    };
    // The server's date decides, so a workstation with a wrong clock neither blocks a valid date
    // nor lets a future one through.
    if (data > DataServidor::Valor().ParteData())
        return recusa(QStringLiteral("Data da ") + p_Palavra + QStringLiteral(" não permitida.\r\nSuperior a data atual."));
    // The member pointer picks the kind's own registration date. An annotation made on the very
    // day of the registration is accepted; one of the day before is not.
    if (data < (a.*C::Tipo().DataDoRegistro).ParteData())
        return recusa(QStringLiteral("Data da ") + p_Palavra + QStringLiteral(" não permitida.\r\n") +
                      C::Tipo().FimDataAnterior);
    // The reason and the court decision come before the annotation they lead to, so both are
    // measured against its date and not against today. The same day is allowed.
    if (a.DATA_MOTIVO.ParteData() > data)
        return recusa(QStringLiteral("Data do motivo não permitida.\r\nSuperior a data da Averbação."));
    if (a.DATASENTENCAJUDICIAL.ParteData() > data)
        return recusa(QStringLiteral("Data da sentença não permitida.\r\nSuperior a data da Averbação."));
    return true;
}

// Decides ALTERADO_SIRC from two things: whether the annotation was ever sent, and whether its
// content still equals the copy taken earlier. It has to follow the trimming and PalavraDoTipo,
// since a reference cleared there counts as a change in the comparison.
template <class C>
void TAverbacaoCTR<C>::DefineEstadoSIRC()
{
    C& a = Eu();
    if (a.ENVIADO_SIRC.Vazia()) {
        a.ALTERADO_SIRC = C::Tipo().AlteradoNuloSemEnvio ? QString() : QStringLiteral("N");
        return;
    }
    // Without the copy it was shown with, nothing says SIRC holds this content.
    const auto* copia = dynamic_cast<const C*>(CopiaAntiga());
    // Sent and changed gives "N". Sent and unchanged gives "S", unless the copy already had "N":
    // saving again without edits must not mark a pending change as delivered, so the field is left
    // alone.
    if (!copia || !ObjetosIguais(a, *copia))
        a.ALTERADO_SIRC = QStringLiteral("N");
    else if (copia->ALTERADO_SIRC != QLatin1String("N"))
        a.ALTERADO_SIRC = QStringLiteral("S");
}

// Sorts the empty fields into two lists: optional columns go to LISTA_NULOS, required ones to
// LISTA_NAO_NULOS. Both are cleared first, because a second save of the same object would
// otherwise keep names from the first. It must run after DefineEstadoSIRC, which may empty or fill
// ALTERADO_SIRC.
template <class C>
void TAverbacaoCTR<C>::PreencheListas()
{
    C& a = Eu();
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // Emptiness is read here, when the array is built. A CODESCREVENTE of 0 means no clerk and is
    // listed as null; the LEFT JOIN of the search still shows such a row. A new optional column
    // needs its line in this table.
    const std::pair<const char*, bool> opcionais[] = {
        {"TIPO_AVERB_ANOT", a.TIPO_AVERB_ANOT.isEmpty()},
        {"IMPRIME_NA_CERTIDAO", a.IMPRIME_NA_CERTIDAO.isEmpty()},
        {"DATA_DIGITADO", a.DATA_DIGITADO.Vazia()},
        {"CODESCREVENTE", a.CODESCREVENTE == 0},
        {"MOTIVO", a.MOTIVO.isEmpty()},
        {"DATA_MOTIVO", a.DATA_MOTIVO.Vazia()},
        {"PROCESSOJUDICIAL", a.PROCESSOJUDICIAL.isEmpty()},
        {"DATASENTENCAJUDICIAL", a.DATASENTENCAJUDICIAL.Vazia()},
        {"ENVIADO_SIRC", a.ENVIADO_SIRC.Vazia()},
        {"MATRICULA_REF", a.MATRICULA_REF.isEmpty()},
        {"ALTERADO_SIRC", a.ALTERADO_SIRC.isEmpty()},
    };
    for (const auto& [coluna, vazio] : opcionais)
        if (vazio)
            LISTA_NULOS << QString::fromLatin1(coluna);
    const TTipoAverbacao<C>& t = C::Tipo();
    // Zero stands for a key not given. The number of a new annotation passes the next test because
    // NovoRegistro sets it to 1, even though the database replaces it.
    if (a.*t.Registro == 0)
        LISTA_NAO_NULOS << t.ColunaRegistro;
    if (a.*t.Numero == 0)
        LISTA_NAO_NULOS << t.ColunaNumero;
    if (a.DATAREGISTRO.Vazia())
        LISTA_NAO_NULOS << QStringLiteral("DATAREGISTRO");
    // Text made only of blanks or line breaks counts as missing. The trimming is for this test
    // alone; the stored text keeps its spacing.
    if (a.AVERBACAO.trimmed().isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("AVERBACAO");
}

// The steps depend on each other: clean the values, settle the type, validate, then derive the
// SIRC state and the lists. A refusal returns before the last two, leaving the lists as they were,
// but the cleaned fields and a cleared reference stay changed.
template <class C>
bool TAverbacaoCTR<C>::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    C& a = Eu();
    a.MATRICULA_REF = Apara(a.MATRICULA_REF);
    a.ALTERADO_SIRC = Apara(a.ALTERADO_SIRC);
    const QString palavra = PalavraDoTipo();
    if (!ValidaDatas(palavra))
        return false;
    // An empty reference is accepted, even for an anotação; only a number that was typed has to be
    // valid.
    if (!a.MATRICULA_REF.isEmpty() && !ValidaMatricula(a.MATRICULA_REF)) {
        ExibeMensagem(0, QStringLiteral("Matrícula informada é inválida."), MSG_ERRO);
        return false;
    }
    DefineEstadoSIRC();
    PreencheListas();
    return true;
}

// Fills each of the caller's strings, so nothing from an earlier search remains.
template <class C>
void TAverbacaoCTR<C>::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                             QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                             QString& p_FiltroInativo)
{
    const TTipoAverbacao<C>& t = C::Tipo();
    // The CASE results keep the names of their columns, so the grid finds them under the mapped
    // names but shows words: 'N' appears as 'Anotação'. A type outside the three gives NULL, while
    // a null IMPRIME_NA_CERTIDAO reads 'Não'. CODESCREVENTE is in both joined tables and needs its
    // prefix; a new column with a name that ESCREVENTE also has would need one too.
    p_Select = QStringLiteral("SELECT ") + t.ColunaNumero +
               QStringLiteral(", DATAREGISTRO, CASE WHEN TIPO_AVERB_ANOT = 'V' THEN 'Averbação' WHEN TIPO_AVERB_ANOT = "
                              "'N' THEN 'Anotação' WHEN TIPO_AVERB_ANOT = 'R' THEN 'Retificação' END AS "
                              "TIPO_AVERB_ANOT,  CASE WHEN IMPRIME_NA_CERTIDAO = 'S' THEN 'Sim' ELSE 'Não' END AS "
                              "IMPRIME_NA_CERTIDAO, DATA_DIGITADO, E.NOME AS NOMEESCREVENTE, A.CODESCREVENTE, ") +
               t.ColunaRegistro +
               QStringLiteral(", AVERBACAO, MOTIVO, DATA_MOTIVO, PROCESSOJUDICIAL, DATASENTENCAJUDICIAL, ENVIADO_SIRC, "
                              "ALTERADO_SIRC");
    // An annotation saved by a user who is no clerk is listed too.
    p_From = QStringLiteral("FROM ") + Mapa().NomeTabela() +
             QStringLiteral(" A LEFT JOIN ESCREVENTE E ON (A.CODESCREVENTE = E.CODESCREVENTE)");
    p_WhereFixo.clear();
    // The column is part of the primary key and can't be null, so this filter by itself finds no
    // row.
    p_WhereFiltro = QStringLiteral("WHERE ") + t.ColunaRegistro + QStringLiteral(" IS NULL");
    p_Order = QStringLiteral("ORDER BY ") + t.ColunaNumero;
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

// The result is never a null pointer. A code that isn't all digits skips the query, and a caller
// learns whether a row was found by comparing the keys, as ImprimeAverbacao does.
template <class C>
std::unique_ptr<C> TAverbacaoCTR<C>::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                   const QString& p_ListaDeCampos, const QString& p_CondicaoWhere)
{
    auto a = std::make_unique<C>();
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*a, p_Codigo, p_Status, p_ListaDeCampos, p_CondicaoWhere);
    return a;
}

// The record's key and registration date are left for the caller to set before saving.
template <class C>
std::unique_ptr<C> TAverbacaoCTR<C>::NovoRegistro()
{
    auto a = std::make_unique<C>();
    (*a).*C::Tipo().Numero = 1;
    a->DATA_DIGITADO = DataServidor::Valor().ParteData();
    a->ENVIADO_SIRC = TDateTime();
    // For Livro E this "N" doesn't last: DefineEstadoSIRC empties it at save while ENVIADO_SIRC is
    // empty.
    a->ALTERADO_SIRC = QStringLiteral("N");
    return a;
}

// Everything that can be refused or fail early comes first: the release, the kind's audit text,
// the caller's audit text. Only then is the script started, so an early return leaves no
// half-built script behind.
template <class C>
bool TAverbacaoCTR<C>::ExcluirAverbacao(int p_Registro, int p_NumAverbacao, const QString& p_TextoAverbacao,
                                        const std::function<bool(QString& p_Script)>& p_AuditoriaJunta)
{
    const TTipoAverbacao<C>& t = C::Tipo();
    const QString numero = QString::number(p_NumAverbacao);
    const QString registro = QString::number(p_Registro);
    const QStringList pedido{TLiberatransacaoCTR::LinhaNivel(NIVEL_EXCLUSAO_AVERBACAO), t.TituloLiberacao,
                             QStringLiteral("/CNúmero da averbação: ") + numero,
                             QStringLiteral("/CAverbação: ") + p_TextoAverbacao};
    if (!TLiberatransacaoCTR::AutorizaTransacao(NIVEL_EXCLUSAO_AVERBACAO, pedido))
        return false;
    // Stays empty for kinds without an audit table, and that emptiness later decides whether a
    // statement is added.
    QString auditoria;
    if (!t.TabelaAuditoria.isEmpty() &&
        !ScriptAuditoria(TUc_auditoriaCTR::OP_EXCLUSAO, t.TabelaAuditoria, t.ApelidoAuditoria,
                         t.ColunaRegistro + QStringLiteral(" = ") + registro, t.FormularioAuditoria,
                         QStringLiteral("Exclusão de averbação nº ") + numero + QLatin1Char(' ') + t.ColunaRegistro +
                             QStringLiteral(" = ") + registro + QStringLiteral(" Conteúdo averbação: ") +
                             p_TextoAverbacao,
                         auditoria))
        return false;
    QString junta;
    if (p_AuditoriaJunta && !p_AuditoriaJunta(junta))
        return false;
    // The blank object only tells Excluir which table to use; the condition picks the row. Both
    // parts are needed, since number 2 exists under many records: " NUMAVERBAOBITO = 2 AND
    // CODOBITO = 7" hits just one.
    C averbacao;
    InicializaScript();
    if (!Excluir(averbacao, false, nullptr,
                 QLatin1Char(' ') + t.ColunaNumero + QStringLiteral(" = ") + numero + QStringLiteral(" AND ") +
                     t.ColunaRegistro + QStringLiteral(" = ") + registro))
        return false;
    if (!auditoria.isEmpty())
        AdicionaScript(auditoria);
    if (!junta.isEmpty())
        AdicionaScript(junta);
    // Delete and audit rows go to the database together, so an annotation can't vanish without its
    // trace.
    return GravaScriptNoBanco();
}

template <class C>
void TAverbacaoCTR<C>::ImprimeAverbacao(int p_Registro, int p_NumAverbacao)
{
    const TTipoAverbacao<C>& t = C::Tipo();
    const QString modelo =
        ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + QStringLiteral("MODELOS/") + t.ModeloImpressao;
    // From here on the path found is used, since the file on disk may be spelled in other letter
    // case than the name in the descriptor.
    const QString encontrado = LocalizaArquivoSemCaixa(modelo);
    if (encontrado.isEmpty()) {
        ExibeMensagem(0, t.InicioModeloAusente + modelo + QStringLiteral("\r") +
                             QStringLiteral(" não foi localizado na pasta Modelos."),
                      MSG_INFORMACAO);
        return;
    }
    // Closed on every way out, before any message.
    std::unique_ptr<TfrmProcessando> progresso(
        MostraProcessando(nullptr, QStringLiteral("Montando arquivo..."), true, 100));
    const QString registro = QString::number(p_Registro), numero = QString::number(p_NumAverbacao);
    // The condition names both key parts; the code alone would not tell the record's annotations
    // apart. If no row comes back the object doesn't carry the requested keys, and the test below
    // catches it. That test also refuses records of 0 or less, which a blank object could
    // otherwise match.
    const auto a = CarregaObjeto(registro, QString(), QString(),
                                 QLatin1Char(' ') + t.ColunaRegistro + QStringLiteral(" = ") + registro +
                                     QStringLiteral(" AND ") + t.ColunaNumero + QStringLiteral(" = ") + numero);
    // Deleted by another workstation since the list was read: nothing to print.
    if ((*a).*t.Registro != p_Registro || (*a).*t.Numero != p_NumAverbacao || p_Registro <= 0) {
        progresso.reset();
        ExibeMensagem(0, QStringLiteral("Nenhuma averbação selecionada para ser impressa."), MSG_INFORMACAO);
        return;
    }
    AvancaProcessando(20);
    TDocumentoWord doc;
    QString erro;
    if (!CarregaModeloWord(encontrado, doc, &erro)) {
        progresso.reset();
        ExibeMensagem(0, erro, MSG_ERRO);
        return;
    }
    AvancaProcessando(60);
    // One list entry for the one marker. Annotation 2 gives "Averbação Nº 2", the text on the next
    // line, and then the city, a hyphen, the state and the date on the last.
    QStringList texto{QStringLiteral("Averbação Nº ") + numero + QStringLiteral("\r\n") + a->AVERBACAO +
                      QStringLiteral("\r\n") + FormataNomeProprio(Apara(TInfoEmpresa::Cidade)) +
                      QLatin1Char('-') + TInfoEmpresa::Estado + QStringLiteral(", ") +
                      TextoDataDocumento(a->DATAREGISTRO)};
    AvancaProcessando(20);
    SubstituiTextoLongoWord_SL(doc, QStringLiteral("AVERBAÇÃO"), texto);
    AvancaProcessando(20);
    progresso.reset();
    EntregaDocumentoWord(doc, encontrado, p_Registro);
}

// The template bodies are in this .cpp, so other files can link only against the kinds
// instantiated here. A fifth kind needs its line as well as its Tipo().
template class TAverbacaoCTR<TAverbaNascCTR>;
template class TAverbacaoCTR<TAverbaObitosCTR>;
template class TAverbacaoCTR<TAverbaCasamentoCTR>;
template class TAverbacaoCTR<TAverbaLivroECTR>;

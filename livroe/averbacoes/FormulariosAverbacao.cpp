/*
 * Describes the four annotation forms as data: each class hands a fixed descriptor and its
 * annotation model to TFrmAverbacao, which does the work. The descriptors set captions, delete and
 * print rules, the SigEx query and the names used for SIRC and audit. RegistraFormulariosAverbacao
 * then registers each class under the name in its own descriptor, so a form can be created from
 * that name.
 */
#include "livroe/averbacoes/FormulariosAverbacao.h"

#include "core/widgets/RegistroFormularios.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "livroe/averbacoes/AverbaCasamentoCTR.h"
#include "livroe/averbacoes/AverbaLivroECTR.h"
#include "livroe/averbacoes/AverbaNascCTR.h"
#include "livroe/averbacoes/AverbaObitosCTR.h"

namespace {

// Constructed during static initialisation, whereas the descriptors copy it on the first call of
// Form(). A static object in another file that called Form() might run before this string exists.
const QString MEMO_TRES_TIPOS = QStringLiteral(" Averbação / Anotação / Retificação:");

}  // namespace

// Shared by all forms of this class and never changed after the first call. Designated
// initialisers must follow the order in which TFormAverbacao declares its members, so a new field
// goes at its declared place. Births alone turn on RegraPaginaExcluir and SigExRecusaAnotacao.
// ConsultaSigEx ends in "= " because the record's key is appended to it, and NomesSigEx must
// repeat the name columns that the query returns.
const TFormAverbacao& TFrmAverbaNascimento::Form()
{
    static const TFormAverbacao f{
        .Classe = QStringLiteral("TFrmAverbaNascimento"),
        .NomeObjeto = QStringLiteral("FrmAverbaNascimento"),
        .Titulo = QStringLiteral("Averbação Nascimento"),
        .TituloFaixa = QStringLiteral("AVERBAÇÃO NASCIMENTO"),
        .NomeExcluir = "ExcluirAverbao1",
        .RotuloMemo = MEMO_TRES_TIPOS,
        .Motivos = TMotivosAverbacao::Nascimento,
        .RegraPaginaExcluir = true,
        .ExcluirSoNaConsulta = true,
        .RecusaSuporteExcluir = true,
        .LegendaImprimir = QStringLiteral("Imprimir"),
        .DicaImprimir = QStringLiteral("Imprimir Averbação"),
        .SemSelecaoSigExEmCaixa = true,
        .SigExRecusaAnotacao = true,
        .ConsultaSigEx = QStringLiteral("SELECT LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, NOME FROM "
                                        "NASCIMENTO WHERE CODNASCIMENTO = "),
        .NomesSigEx = {QStringLiteral("NOME")},
        .LivroSigEx = QStringLiteral("NASCIMENTO"),
        .TabelaAto = tbrNASCIMENTO,
        .ModuloTexto = QStringLiteral("N"),
        .CampoTexto = QStringLiteral("SPDBTNAVERBANASC"),
        .TabelaSIRC = QStringLiteral("AVERBANASC"),
        .TextoTipoSIRC = QStringLiteral("Averbação/Anotação/Retificação de Nascimento"),
        .TabelaAuditoria = QStringLiteral("NASCIMENTO"),
        .ApelidoAuditoria = QStringLiteral("AVERBANASC"),
        .FormularioAuditoria = QStringLiteral("FrmRegistroNascimento"),
        .LinhasExtras = 0,
    };
    return f;
}

// Form() is static, so it can be called before the base is built, and its result outlives the
// form. The model given here has to be of the same kind as the descriptor; pairing births with
// another model would compile but mix two tables.
TFrmAverbaNascimento::TFrmAverbaNascimento(QWidget* p_Pai)
    : TFrmAverbacao(Form(), ClasseAverbacao<TAverbaNascCTR>(), p_Pai)
{
}

// The memo caption leaves out Retificação, hence its own text instead of the shared one.
// TabelaSIRC carries the table's name, AVERBAOBITOS, while the audit alias is AVERBAOBITO without
// the S; the table, alias and form names for the audit equal those in TAverbaObitosCTR::Tipo().
const TFormAverbacao& TFrmAverbaObito::Form()
{
    static const TFormAverbacao f{
        .Classe = QStringLiteral("TFrmAverbaObito"),
        .NomeObjeto = QStringLiteral("FrmAverbaObito"),
        .Titulo = QStringLiteral("Averbação Óbito"),
        .TituloFaixa = QStringLiteral("AVERBAÇÃO ÓBITO"),
        .NomeExcluir = "ExcluirAverbacao",
        .RotuloMemo = QStringLiteral(" Averbação / Anotação:"),
        .Motivos = TMotivosAverbacao::Obito,
        .RegraPaginaExcluir = false,
        .ExcluirSoNaConsulta = false,
        .RecusaSuporteExcluir = true,
        .LegendaImprimir = QStringLiteral("Imprimir"),
        .DicaImprimir = QString(),
        .SemSelecaoSigExEmCaixa = false,
        .SigExRecusaAnotacao = false,
        .ConsultaSigEx =
            QStringLiteral("SELECT LIVROOBITO, FOLHAOBITO, ORDEMOBITO, NOME FROM OBITO WHERE CODOBITO = "),
        .NomesSigEx = {QStringLiteral("NOME")},
        .LivroSigEx = QStringLiteral("OBITO"),
        .TabelaAto = tbrOBITO,
        .ModuloTexto = QStringLiteral("O"),
        .CampoTexto = QStringLiteral("BTBTNAVERBAOBITO"),
        .TabelaSIRC = QStringLiteral("AVERBAOBITOS"),
        .TextoTipoSIRC = QStringLiteral("Averbação/Anotação/Retificação de Óbito"),
        .TabelaAuditoria = QStringLiteral("OBITO"),
        .ApelidoAuditoria = QStringLiteral("AVERBAOBITO"),
        .FormularioAuditoria = QStringLiteral("FrmRegistroObito"),
        .LinhasExtras = 0,
    };
    return f;
}

TFrmAverbaObito::TFrmAverbaObito(QWidget* p_Pai)
    : TFrmAverbacao(Form(), ClasseAverbacao<TAverbaObitosCTR>(), p_Pai)
{
}

// A marriage has two people, so the query joins NOIVO and NOIVA and NomesSigEx lists two columns.
// Both are inner joins: if either spouse's row is missing, the query returns nothing.
// TIPOCASAMENTO comes along only in this query. The prefix C. on PROCESSO ties the appended key to
// the marriage table.
const TFormAverbacao& TFrmAverbaCasamento::Form()
{
    static const TFormAverbacao f{
        .Classe = QStringLiteral("TFrmAverbaCasamento"),
        .NomeObjeto = QStringLiteral("FrmAverbaCasamento"),
        .Titulo = QStringLiteral("Averbação Casamento"),
        .TituloFaixa = QStringLiteral("AVERBAÇÃO DE CASAMENTO"),
        .NomeExcluir = "ExcluirAverbacao",
        .RotuloMemo = MEMO_TRES_TIPOS,
        .Motivos = TMotivosAverbacao::Casamento,
        .RegraPaginaExcluir = false,
        .ExcluirSoNaConsulta = false,
        .RecusaSuporteExcluir = true,
        .LegendaImprimir = QStringLiteral("Imprimir"),
        .DicaImprimir = QString(),
        .SemSelecaoSigExEmCaixa = true,
        .SigExRecusaAnotacao = false,
        .ConsultaSigEx = QStringLiteral(
            "SELECT C.LIVROCASAMENTO, C.FOLHACASAMENTO, C.ORDEMCASAMENTO, C.TIPOCASAMENTO, O.NOMENOIVO, A.NOMENOIVA "
            "FROM CASAMENTO C JOIN NOIVO O ON (C.CODNOIVO = O.CODNOIVO) JOIN NOIVA A ON (C.CODNOIVA = A.CODNOIVA) "
            "WHERE C.PROCESSO = "),
        .NomesSigEx = {QStringLiteral("NOMENOIVO"), QStringLiteral("NOMENOIVA")},
        // The book kind is the marriage's own format, handed over by the opener.
        .LivroSigEx = QString(),
        .TabelaAto = tbrCASAMENTO,
        .ModuloTexto = QStringLiteral("C"),
        .CampoTexto = QStringLiteral("BTBTNAVERBACASAMENTO"),
        .TabelaSIRC = QStringLiteral("AVERBACASAMENTO"),
        .TextoTipoSIRC = QStringLiteral("Averbação/Anotação/Retificação de Casamento"),
        .TabelaAuditoria = QStringLiteral("CASAMENTO"),
        .ApelidoAuditoria = QStringLiteral("AVERBACASAMENTO"),
        .FormularioAuditoria = QStringLiteral("FrmProcessoCasamento"),
        .LinhasExtras = 1,
    };
    return f;
}

TFrmAverbaCasamento::TFrmAverbaCasamento(QWidget* p_Pai)
    : TFrmAverbacao(Form(), ClasseAverbacao<TAverbaCasamentoCTR>(), p_Pai)
{
}

// An entry in Livro E can have several people in CLIENTELIVROE, and the join yields a row for
// each; FIRST 1 keeps one, so three people still give one book, sheet and order. No ORDER BY says
// whose name it is. The print caption and hint are empty, and RecusaSuporteExcluir is false here
// alone.
const TFormAverbacao& TFrmAverbaLivroE::Form()
{
    static const TFormAverbacao f{
        .Classe = AverbacaoRegistro::CLASSE_LIVROE,
        .NomeObjeto = QStringLiteral("FrmAverbaLivroE"),
        .Titulo = QStringLiteral("Averbação Livro E"),
        .TituloFaixa = QStringLiteral("AVERBAÇÃO LIVRO E"),
        .NomeExcluir = "ExcluirAverbao1",
        .RotuloMemo = MEMO_TRES_TIPOS,
        .Motivos = TMotivosAverbacao::PeloTipoLivroE,
        .RegraPaginaExcluir = false,
        .ExcluirSoNaConsulta = true,
        .RecusaSuporteExcluir = false,
        .LegendaImprimir = QString(),
        .DicaImprimir = QString(),
        .SemSelecaoSigExEmCaixa = false,
        .SigExRecusaAnotacao = false,
        .ConsultaSigEx = QStringLiteral(
            "SELECT FIRST 1 E.LIVRO, E.FOLHA, E.ORDEM, CLI.NOME FROM LIVROE E JOIN CLIENTELIVROE L ON (E.CODLIVROE = "
            "L.CODLIVROE) JOIN CLIENTE CLI ON (L.CODCLIENTE = CLI.CODCLIENTE) WHERE L.CODLIVROE = "),
        .NomesSigEx = {QStringLiteral("NOME")},
        .LivroSigEx = QStringLiteral("LIVROE"),
        .TabelaAto = tbrLIVROE,
        // No standard texts of its own.
        .ModuloTexto = QString(),
        .CampoTexto = QString(),
        .TabelaSIRC = QStringLiteral("AVERBALIVROE"),
        .TextoTipoSIRC = QStringLiteral("Averbação/Anotação/Retificação do Livro E"),
        .TabelaAuditoria = QStringLiteral("LIVROE"),
        .ApelidoAuditoria = QStringLiteral("AVERBALIVROE"),
        .FormularioAuditoria = QStringLiteral("FrmAverbaLivroE"),
        .LinhasExtras = 2,
    };
    return f;
}

// The class name in this descriptor comes from a constant of AverbacaoRegistro, so code that uses
// that constant and the registration below agree on the spelling.
TFrmAverbaLivroE::TFrmAverbaLivroE(QWidget* p_Pai)
    : TFrmAverbacao(Form(), ClasseAverbacao<TAverbaLivroECTR>(), p_Pai)
{
}

// Has to run before a form is asked for by its class name. Taking each name from Form() keeps
// registration and descriptor equal and, as a side effect, builds the four descriptors now. A new
// annotation form needs its line here.
void RegistraFormulariosAverbacao()
{
    RegistraClasseFormulario<TFrmAverbaNascimento>(TFrmAverbaNascimento::Form().Classe);
    RegistraClasseFormulario<TFrmAverbaObito>(TFrmAverbaObito::Form().Classe);
    RegistraClasseFormulario<TFrmAverbaCasamento>(TFrmAverbaCasamento::Form().Classe);
    RegistraClasseFormulario<TFrmAverbaLivroE>(TFrmAverbaLivroE::Form().Classe);
}

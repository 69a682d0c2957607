#include "livroe/averbacoes/FormulariosAverbacao.h"

#include "core/widgets/RegistroFormularios.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "livroe/averbacoes/AverbaCasamentoCTR.h"
#include "livroe/averbacoes/AverbaLivroECTR.h"
#include "livroe/averbacoes/AverbaNascCTR.h"
#include "livroe/averbacoes/AverbaObitosCTR.h"

namespace {

const QString MEMO_TRES_TIPOS = QStringLiteral(" Averbação / Anotação / Retificação:");
const QString TITULO_TEXTO = QStringLiteral(" - Texto padronizado averbações");

}  // namespace

const TFormAverbacao& TFrmAverbaNascimento::Form()
{
    static const TFormAverbacao f{
        QStringLiteral("TFrmAverbaNascimento"), QStringLiteral("FrmAverbaNascimento"),
        QStringLiteral("Averbação Nascimento"), QStringLiteral("AVERBAÇÃO NASCIMENTO"), "ExcluirAverbao1",
        MEMO_TRES_TIPOS, TMotivosAverbacao::Nascimento, true, true, true, QStringLiteral("Imprimir"),
        QStringLiteral("Imprimir Averbação"), true, true,
        QStringLiteral("SELECT LIVRONASCIMENTO, FOLHANASCIMENTO, ORDEMNASCIMENTO, NOME FROM NASCIMENTO WHERE "
                       "CODNASCIMENTO = "),
        {QStringLiteral("NOME")}, QStringLiteral("NASCIMENTO"), tbrNASCIMENTO, QStringLiteral("N"),
        QStringLiteral("SPDBTNAVERBANASC"), QStringLiteral("AVERBANASC"),
        QStringLiteral("Averbação/Anotação/Retificação de Nascimento"), QStringLiteral("NASCIMENTO"),
        QStringLiteral("AVERBANASC"), QStringLiteral("FrmRegistroNascimento"), 0};
    return f;
}

TFrmAverbaNascimento::TFrmAverbaNascimento(QWidget* p_Pai)
    : TFrmAverbacao(Form(), ClasseAverbacao<TAverbaNascCTR>(), p_Pai)
{
}

const TFormAverbacao& TFrmAverbaObito::Form()
{
    static const TFormAverbacao f{
        QStringLiteral("TFrmAverbaObito"), QStringLiteral("FrmAverbaObito"), QStringLiteral("Averbação Óbito"),
        QStringLiteral("AVERBAÇÃO ÓBITO"), "ExcluirAverbacao", QStringLiteral(" Averbação / Anotação:"),
        TMotivosAverbacao::Obito, false, false, true, QStringLiteral("Imprimir"), QString(), false, false,
        QStringLiteral("SELECT LIVROOBITO, FOLHAOBITO, ORDEMOBITO, NOME FROM OBITO WHERE CODOBITO = "),
        {QStringLiteral("NOME")}, QStringLiteral("OBITO"), tbrOBITO, QStringLiteral("O"),
        QStringLiteral("BTBTNAVERBAOBITO"), QStringLiteral("AVERBAOBITOS"),
        QStringLiteral("Averbação/Anotação/Retificação de Óbito"), QStringLiteral("OBITO"),
        QStringLiteral("AVERBAOBITO"), QStringLiteral("FrmRegistroObito"), 0};
    return f;
}

TFrmAverbaObito::TFrmAverbaObito(QWidget* p_Pai)
    : TFrmAverbacao(Form(), ClasseAverbacao<TAverbaObitosCTR>(), p_Pai)
{
}

const TFormAverbacao& TFrmAverbaCasamento::Form()
{
    static const TFormAverbacao f{
        QStringLiteral("TFrmAverbaCasamento"), QStringLiteral("FrmAverbaCasamento"),
        QStringLiteral("Averbação Casamento"), QStringLiteral("AVERBAÇÃO DE CASAMENTO"), "ExcluirAverbacao",
        MEMO_TRES_TIPOS, TMotivosAverbacao::Casamento, false, false, true, QStringLiteral("Imprimir"), QString(),
        true, false,
        QStringLiteral("SELECT C.LIVROCASAMENTO, C.FOLHACASAMENTO, C.ORDEMCASAMENTO, C.TIPOCASAMENTO, O.NOMENOIVO, "
                       "A.NOMENOIVA FROM CASAMENTO C JOIN NOIVO O ON (C.CODNOIVO = O.CODNOIVO) JOIN NOIVA A ON "
                       "(C.CODNOIVA = A.CODNOIVA) WHERE C.PROCESSO = "),
        {QStringLiteral("NOMENOIVO"), QStringLiteral("NOMENOIVA")}, QString(), tbrCASAMENTO, QStringLiteral("C"),
        QStringLiteral("BTBTNAVERBACASAMENTO"), QStringLiteral("AVERBACASAMENTO"),
        QStringLiteral("Averbação/Anotação/Retificação de Casamento"), QStringLiteral("CASAMENTO"),
        QStringLiteral("AVERBACASAMENTO"), QStringLiteral("FrmProcessoCasamento"), 1};
    return f;
}

TFrmAverbaCasamento::TFrmAverbaCasamento(QWidget* p_Pai)
    : TFrmAverbacao(Form(), ClasseAverbacao<TAverbaCasamentoCTR>(), p_Pai)
{
}

const TFormAverbacao& TFrmAverbaLivroE::Form()
{
    static const TFormAverbacao f{
        QStringLiteral("TFrmAverbaLivroE"), QStringLiteral("FrmAverbaLivroE"), QStringLiteral("Averbação Livro E"),
        QStringLiteral("AVERBAÇÃO LIVRO E"), "ExcluirAverbao1", MEMO_TRES_TIPOS, TMotivosAverbacao::PeloTipoLivroE,
        false, true, false, QString(), QString(), false, false,
        QStringLiteral("SELECT FIRST 1 E.LIVRO, E.FOLHA, E.ORDEM, CLI.NOME FROM LIVROE E JOIN CLIENTELIVROE L ON "
                       "(E.CODLIVROE = L.CODLIVROE) JOIN CLIENTE CLI ON (L.CODCLIENTE = CLI.CODCLIENTE) WHERE "
                       "L.CODLIVROE = "),
        {QStringLiteral("NOME")}, QStringLiteral("LIVROE"), tbrLIVROE, QString(), QString(),
        QStringLiteral("AVERBALIVROE"), QStringLiteral("Averbação/Anotação/Retificação do Livro E"),
        QStringLiteral("LIVROE"), QStringLiteral("AVERBALIVROE"), QStringLiteral("FrmAverbaLivroE"), 2};
    return f;
}

TFrmAverbaLivroE::TFrmAverbaLivroE(QWidget* p_Pai)
    : TFrmAverbacao(Form(), ClasseAverbacao<TAverbaLivroECTR>(), p_Pai)
{
}

void RegistraFormulariosAverbacao()
{
    RegistraClasseFormulario<TFrmAverbaNascimento>(TFrmAverbaNascimento::Form().Classe);
    RegistraClasseFormulario<TFrmAverbaObito>(TFrmAverbaObito::Form().Classe);
    RegistraClasseFormulario<TFrmAverbaCasamento>(TFrmAverbaCasamento::Form().Classe);
    RegistraClasseFormulario<TFrmAverbaLivroE>(AverbacaoRegistro::CLASSE_LIVROE);
}

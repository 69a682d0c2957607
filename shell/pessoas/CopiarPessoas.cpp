/*
 * Opens a modal people search and copies the chosen row into fields that the form beside the
 * button reads through the getters. A click goes to OnClick when the form set one, otherwise
 * straight to the search. The form fills NOME_A_PESQUISAR before the search and checks Result()
 * after it, since the fields are written only when a row was captured.
 */
#include "shell/pessoas/CopiarPessoas.h"

#include "core/data/DataSetMemoria.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/ListasNomeadas.h"

#include <QCheckBox>
#include <QStyle>

#include <memory>

namespace {

// Paired by position with the columns of SELECT, 32 on each side: a column added or moved in one
// must be added or moved in the other, or the grid shows values under the wrong title. A title may
// not contain a comma, which is the separator.
const QString TITULOS = QStringLiteral(
    "Nome, Código, CPF, Nascimento, RG, Órgão RG, UF RG, Expedição RG, CNH, CNH UF, CNH Exp., CNH Valid., "
    "Outro Documento, Endereço, Nº, Complemento, Bairro, CEP, Cidade Res., Sexo, Profissão, Estado Civil, "
    "Naturalidade, País, Pai, Mãe, DDD1, Telefone1, DDD2, Telefone2, Tipo Registro, Email");

const QString SELECT = QStringLiteral(
    "SELECT NOME, CODIGO, CPF, DATANASC, RG, RG_SIGLAORGAO, RG_UF, RG_DATA_EXPEDICAO, CNH, CNH_UF, CNH_DATAEXP, "
    "CNH_VALIDADE, DOCUMENTO, ENDERECO, NUMEROPREDIO, COMPLEMENTO, BAIRRO, CEP, CIDADERESID, SEXO, PROFISSAO, "
    "ESTADOCIVIL, CIDADENASC, CODNACAO, NOMEPAI, NOMEMAE, DDD1, TELEFONE1, DDD2, TELEFONE2, TIPO, EMAIL");

const QString FROM_VAZIO = QStringLiteral("FROM SP_COPIARPESSOAS('@#!')");

}  // namespace

TCopiarPessoas::TCopiarPessoas(QWidget* p_Pai)
    : QPushButton(p_Pai)
{
    setObjectName(QStringLiteral("CopiarPessoas"));
    resize(26, 26);
    setToolTip(QStringLiteral("Copiar dados de pessoas"));
    setFlat(true);
    setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    setLayoutDirection(Qt::RightToLeft);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    fonte.setBold(true);
    setFont(fonte);
    setStyleSheet(QStringLiteral("QPushButton { color: #ffffff; padding: 0px; }"));
    setFocusPolicy(Qt::NoFocus);
    // OnClick replaces the search rather than adding to it, so a handler that wants the search
    // calls BtBtnCopiarPessoasClick itself.
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            OnClick();
        else
            BtBtnCopiarPessoasClick();
    });
}

QStringList TCopiarPessoas::TitulosColunas()
{
    QStringList titulos;
    // Trimming drops the blank left after each comma: "Nome, Código" gives "Nome" and "Código".
    for (const QString& t : TITULOS.split(QLatin1Char(',')))
        titulos << t.trimmed();
    return titulos;
}

void TCopiarPessoas::BtBtnCopiarPessoasClick()
{
    // Cleared before anything can fail, so a cancelled search or an exception leaves Result()
    // false. The other fields keep what an earlier capture put there.
    FResult = false;
    std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(QStringLiteral("TFrmConsulta")));
    auto* consulta = qobject_cast<TFrmConsulta*>(janela.get());
    if (!consulta)
        throw EClasseNaoEncontrada(QStringLiteral("TFrmConsulta"));
    // The two-argument setParent keeps the window flags; with the parent alone the search would
    // become a child drawn inside the form. A button without a parent is its own window() and is
    // not used as owner.
    if (QWidget* dono = window(); dono && dono != this)
        consulta->setParent(dono, consulta->windowFlags());
    consulta->setWindowTitle(QStringLiteral("Consulta - Pessoas"));
    consulta->CDSConsulta().Fecha();
    consulta->CDSConsulta().DefineNomeProvedor(QStringLiteral("DSP_CONSULTA1"));

    QStringList linhasTitulo;
    const QStringList titulos = TitulosColunas();
    // Titles are numbered from 1: COLUNA_1=Nome up to COLUNA_32=Email.
    for (int i = 0; i < titulos.size(); ++i)
        linhasTitulo << QStringLiteral("COLUNA_%1=%2").arg(i + 1).arg(titulos.at(i));
    consulta->JvMultiStrHolderConsulta->AdicionaItem(QStringLiteral("TITULO GRID"), linhasTitulo);
    consulta->ChkBxQualquerCampo->setVisible(false);
    consulta->ChkBxQualquerCampo->setChecked(false);

    consulta->JvMultiStrHolderConsulta->AdicionaItem(
        QStringLiteral("SQL SELECT"),
        {QStringLiteral("SELECT=") + SELECT, QStringLiteral("FROM=") + FROM_VAZIO, QStringLiteral("WHERE_FIXO="),
         QStringLiteral("WHERE_FILTRO="), QStringLiteral("ORDER_BY=ORDER BY NOME"), QStringLiteral("PRIMARY_KEY=")});
    consulta->JvMultiStringHolderProcedure->AdicionaItem(QStringLiteral("CAMPOS CONSULTA SP"),
                                                         {QStringLiteral("QUANTIDADE=0")});
    // The name travels as an entry of its own, while the FROM text with a parameter only carries
    // the :PARAMETRO1 placeholder.
    consulta->JvMultiStringHolderProcedure->AdicionaItem(
        QStringLiteral("PROCEDURE"),
        {QStringLiteral("FROM VAZIO=") + FROM_VAZIO,
         QStringLiteral("FROM COM PARÂMETRO=FROM SP_COPIARPESSOAS(:PARAMETRO1)"),
         QStringLiteral("NOME_A_PESQUISAR=") + NOME_A_PESQUISAR});

    ExibeModal(*consulta);

    // A Tag of 1 marks a captured row; with anything else the fields stay untouched.
    if (Tag(consulta) != 1)
        return;
    FResult = true;
    // The data set belongs to the search window, which is destroyed when this method returns, so
    // each value is copied out here. Columns are found by name, so each name read below must stay
    // in SELECT. CODIGO and TIPO are searched but not copied.
    const TDataSetMemoria& ds = consulta->CDSConsulta();
    const auto texto = [&ds](const char* p_Coluna) { return ds.CampoPorNome(QLatin1String(p_Coluna)).ComoTexto().trimmed(); };
    const auto data = [&ds](const char* p_Coluna) { return ds.CampoPorNome(QLatin1String(p_Coluna)).ComoDataHora(); };
    const auto inteiro = [&ds](const char* p_Coluna) { return ds.CampoPorNome(QLatin1String(p_Coluna)).ComoInteiro(); };
    FNOME = texto("NOME");
    FCPF = texto("CPF");
    FDATANASC = data("DATANASC");
    FRG = texto("RG");
    FRG_SIGLAORGAO = texto("RG_SIGLAORGAO");
    FRG_UF = texto("RG_UF");
    FRG_DATA_EXPEDICAO = data("RG_DATA_EXPEDICAO");
    FCNH = texto("CNH");
    FCNH_UF = texto("CNH_UF");
    FCNH_DATAEXP = data("CNH_DATAEXP");
    FCNH_VALIDADE = data("CNH_VALIDADE");
    FDOCUMENTO = texto("DOCUMENTO");
    FENDERECO = texto("ENDERECO");
    FNUMEROPREDIO = texto("NUMEROPREDIO");
    FCOMPLEMENTO = texto("COMPLEMENTO");
    FBAIRRO = texto("BAIRRO");
    FCEP = texto("CEP");
    // The two cities and the country are copied as integer codes, not as names.
    FCIDADERESID = inteiro("CIDADERESID");
    FSEXO = texto("SEXO");
    FPROFISSAO = texto("PROFISSAO");
    FESTADOCIVIL = texto("ESTADOCIVIL");
    FCIDADENASC = inteiro("CIDADENASC");
    FCODNACAO = inteiro("CODNACAO");
    FNOMEPAI = texto("NOMEPAI");
    FNOMEMAE = texto("NOMEMAE");
    FDDD1 = texto("DDD1");
    FTELEFONE1 = texto("TELEFONE1");
    FDDD2 = texto("DDD2");
    FTELEFONE2 = texto("TELEFONE2");
    FEMAIL = texto("EMAIL");
}

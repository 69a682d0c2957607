/*
 * Carries one small-register record between its object and the screen. Controller_Para_Tela
 * replaces the object with a loaded or new one and then fills the edits; Tela_Para_Controller
 * reads them back into that same object. Descendants join in through MostraCampos and LeCampos,
 * which run once the object is in place.
 */
#include "registers/pequenos/FrmCadastroNome.h"

#include "core/base/Texto.h"
#include "registers/pequenos/RegistroSimples.h"
#include "shell/controls/QZ_TextEdit.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

TFrmCadastroNome::TFrmCadastroNome(const TDescricaoCadastroNome& p_Descricao, TFabrica p_Vazio, TFabrica p_Novo,
                                   TCarrega p_Carrega, QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
    , m_Descricao(p_Descricao)
    , m_Vazio(std::move(p_Vazio))
    , m_Novo(std::move(p_Novo))
    , m_Carrega(std::move(p_Carrega))
{
    setObjectName(QString::fromUtf8(p_Descricao.objeto));
    setWindowTitle(QString::fromUtf8(p_Descricao.titulo));
    QWidget* fundo = ScrlBxFundoTela->widget();
    EditNome = new TQZ_TextEdit(fundo);
    EditNome->setObjectName(QString::fromUtf8(p_Descricao.editNome));
    EditNome->DefineCharCase(ecUpperCase);
    EditNome->setMaxLength(p_Descricao.tamanhoNome);
    EditNome->QZ_Label()->setText(QString::fromUtf8(p_Descricao.legendaNome));
    m_Grade = new QGridLayout;
    m_Grade->setColumnMinimumWidth(0, 150);
    m_Grade->setColumnStretch(3, 1);
    m_Grade->addWidget(EditNome, 0, 1, 1, 3);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addLayout(m_Grade);
    coluna->addStretch(1);
    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QString::fromUtf8(p_Descricao.grupoDireitos));
}

// The cast holds because gvo_Objeto is filled here from factories that return TRegistroSimples
// objects. It must not be called before FormCreate has set the object.
TRegistroSimples& TFrmCadastroNome::Objeto() const { return static_cast<TRegistroSimples&>(*gvo_Objeto); }

void TFrmCadastroNome::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    gvo_Objeto = m_Vazio();
}

void TFrmCadastroNome::AtualizaLblEdtCodigo()
{
    if (m_Descricao.mostraChaveGravada)
        LblEdtCodigo->setText(QString::number(Objeto().Chave()));
}

// Finds the key column by its mapped name and gives 0 if the column is absent or the search is
// closed or empty.
int TFrmCadastroNome::ChaveSelecionada()
{
    const QString chave = TModel::RetornaChaveTabelaObjeto(Objeto());
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(chave);
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoInteiro() : 0;
}

void TFrmCadastroNome::Controller_Para_Tela()
{
    // An alteration reloads the whole record by key, since the search row may lack columns: the
    // cemetery query, for one, omits CODCIDADE.
    if (go_Operacao == opEdicao)
        gvo_Objeto = m_Carrega(QString::number(ChaveSelecionada()));
    else
        gvo_Objeto = m_Novo();
    LblEdtCodigo->setText(QString::number(Objeto().Chave()));
    EditNome->setText(Apara(Objeto().Valor(QString::fromUtf8(m_Descricao.colunaNome)).toString()));
    MostraCampos();
    EditNome->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmCadastroNome::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    // The number shown for a new record is not kept: an inclusion sets -1, and an alteration takes
    // the selected row's key again.
    Objeto().DefineChave(go_Operacao == opInclusao ? -1 : ChaveSelecionada());
    Objeto().DefineValor(QString::fromUtf8(m_Descricao.colunaNome), EditNome->text());
    LeCampos();
}

void TFrmCadastroNome::GeraListagem()
{
    if (m_Descricao.listagem)
        CriaListagemNoPainel(QString::fromLatin1(m_Descricao.listagem));
}
